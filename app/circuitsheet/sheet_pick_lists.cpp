#include "circuitsheet/sheet_pick_lists.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"

#include <exception>

namespace fer {

QStringList SheetPickList(const QString& table, const QString& field)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return {};
    try {
        return PickListLines(module->ListOfFieldOrvo(table, field, false, module->FCurrentLanguageShort));
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace fer
