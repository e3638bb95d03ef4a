// The project window's print and graph-export parameters, checked against
// the configuration database before they are handed out.
#include "projectwindow/mdi_child.h"

#include "catalogues/print_module.h"
#include "editing/print_parameters.h"
#include "services/app_language.h"
#include "settings/language_table.h"

namespace fer {

namespace {

// The configuration database, when the program has it open.
platform::SqlConnection* ConfigDatabase()
{
    TPrintModule1* module = PrintModule1();
    // Null covers both a missing module and a closed database; callers then hand out the settings
    // unchecked.
    return module && module->TranslateDataBase.isOpen() ? &module->TranslateDataBase : nullptr;
}

TOptPrintAfr Checked(platform::SqlConnection& cfg, const TOptPrintAfr& p, bool graphExport)
{
    const TLangues& langues = TLangues::Instance();
    const QString name = langues.GetNameFromLocaleID(langues.GetLocaleIDFromExt(AppLanguage));
    return ValidatedParamImp(cfg, p, AppLanguage, name, graphExport);
}

} // namespace

// Checks the settings once and keeps the result. With the database closed the flag stays false, so
// a later call tries again.
TOptPrintAfr TMDIChild::GetParamImp()
{
    if (FParamImpControled)
        return FParamImp;
    if (platform::SqlConnection* cfg = ConfigDatabase()) {
        FParamImp = Checked(*cfg, FParamImp, false);
        FParamImpControled = true;
    }
    return FParamImp;
}

void TMDIChild::SetParamImp(const TOptPrintAfr& value)
{
    FParamImp = value;
    // A new value has not been checked, so the next GetParamImp must validate it.
    FParamImpControled = false;
}

TOptExportGraph TMDIChild::GetParamExpGraph()
{
    if (!FParamExpGraph) {
        FParamExpGraph.emplace();
        // Seeded only on first use: a later SetParamImp does not reach export settings that
        // already exist.
        FParamExpGraph->OptPrint = FParamImp;
    }
    // No flag here, unlike GetParamImp: each call with the database open checks again and stores
    // the result.
    if (platform::SqlConnection* cfg = ConfigDatabase())
        FParamExpGraph->OptPrint = Checked(*cfg, FParamExpGraph->OptPrint, true);
    return *FParamExpGraph;
}

void TMDIChild::SetParamExpGraph(const TOptExportGraph& value) { FParamExpGraph = value; }

} // namespace fer
