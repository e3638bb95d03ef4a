/*
 * Lends a field another language's pick list and later puts its own back. The caller holds the
 * former list as one newline-joined string, and a null pointer from TraduitPickList makes
 * RestaurePickList do nothing.
 */
#include "catalogues/translated_pick_lists.h"

#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "controls/field_classes_ex.h"
#include "platform/dataset/field.h"

namespace fer {

bool IsProgramLanguage(const QString& language)
{
    // Without a print module the program's language is taken as French, so "fra" and "FR" both
    // match.
    const TPrintModule1* module = PrintModule1();
    const QString program = module ? module->FCurrentLanguage : QStringLiteral("FRA");
    const QString shortCode = module ? module->FCurrentLanguageShort : QStringLiteral("FR");
    return language.compare(program, Qt::CaseInsensitive) == 0 || language.compare(shortCode, Qt::CaseInsensitive) == 0;
}

IPickListField* TraduitPickList(platform::TField& field, const QString& currentLanguage, QString& sPickList,
                                const QString& pickList)
{
    if (pickList.isEmpty() || IsProgramLanguage(currentLanguage))
        return nullptr;
    auto* pick = dynamic_cast<IPickListField*>(&field);
    if (!pick)
        return nullptr;
    // The former list has to be read before SetPickList replaces it.
    sPickList = pick->PickList().join(QLatin1Char('\n'));
    pick->SetPickList(PickListLines(pickList));
    return pick;
}

void RestaurePickList(IPickListField* fieldPickList, const QString& sPickList)
{
    // Splitting an empty text would give one blank entry, hence the separate empty list.
    if (fieldPickList)
        fieldPickList->SetPickList(sPickList.isEmpty() ? QStringList() : sPickList.split(QLatin1Char('\n')));
}

} // namespace fer
