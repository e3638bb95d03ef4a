/*
 * Creates and destroys the two modules the whole program shares, kept in one function-local static
 * and published to other code as raw pointers. Creation also plugs functions into the sizing,
 * pick-list and choice-list services, and teardown empties those slots before the data module
 * goes. In between, the folder functions pass the main window's folders to the data module, which
 * needs them before it opens its databases.
 */
#include "mainwindow/program_modules.h"

#include "calculation/small_routines.h"
#include "projectwindow/result_context.h"
#include "protection/breaker_auto_choice.h"
#include "protection/breaker_list_form.h"
#include "protection/switch_list_form.h"
#include "sizing/candidate_simulation_install.h"
#include "sizing/quick_entry_rules_install.h"

#include "catalogues/print_module.h"
#include "controls/images_module.h"
#include "platform/paths/install_layout.h"
#include "services/folders.h"
#include "mainwindow/splash_box.h"
#include "mainwindow/startup_configuration.h"

#include <memory>

namespace fer {

namespace {
// Sole owner of both modules. The setters only lend out raw pointers, so a pointer has to be
// withdrawn before its module is reset.
struct Modules {
    std::unique_ptr<TPrintModule1> data;
    std::unique_ptr<TImagesModule> images;
};
Modules& modules()
{
    static Modules m;
    return m;
}
} // namespace

void CreateProgramModules()
{
    Modules& m = modules();
    // Each module is made only when absent, so a repeated call leaves an existing one and its
    // hooks untouched.
    if (!m.data) {
        m.data = std::make_unique<TPrintModule1>();
        m.data->FCurrentLanguage = AppLanguage.toUpper();
        m.data->FCurrentLanguageShort = m.data->FCurrentLanguage;
        // Before the main window exists the field labels come from the
        // configuration folder found at start-up.
        m.data->Folders.startupCFG = StartupCfgFolder;
        m.data->SplashStatus = [](const QString& text) { TSplashBox::SetStatus(text); };
        SetPrintModule1(m.data.get());
        // The names of the sizing criteria: the pick list of the circuit's criterion field.
        SizingCriteriaNames() = [] { return CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")); };
        // The switch and breaker choice lists a user chooses in, and the simulation of their
        // candidates by the sizing.
        SwitchChoiceListService() = ShowChoixInterrupteur;
        // A request without a circuit answers false before the list is shown; the test also guards
        // the dereference of r.Cir in the same expression.
        BreakerChoiceListService() = [](TProjectDocument& doc, TBreakerListRequest& r, bool& selected) {
            return r.Cir && ShowChoixDisjoncteur(doc, r.Poles, r.IsTab, r.FirstPage, *r.Cir, selected, r.IsSecours,
                                                 r.Params);
        };
        InstallCandidateSimulation();
        // The calculation's rules the quick-entry sheet applies after a changed cell.
        InstallQuickEntryRules();
    }
    if (!m.images) {
        m.images = std::make_unique<TImagesModule>();
        m.images->LoadImageLists(platform::installDataDir() + QStringLiteral("/Icons"));
        m.images->DataModuleCreate(TImagesModule::ScreenDpi());
        SetImagesModule(m.images.get());
    }
}

void FreeProgramModules()
{
    Modules& m = modules();
    if (m.images) {
        // The published pointer is cleared first, so that no reader can pick up an image module
        // that is being destroyed.
        SetImagesModule(nullptr);
        m.images.reset();
    }
    if (m.data) {
        // CloseAll runs while the module is still published and its services are still in place;
        // the object itself is destroyed last, once nothing set here leads to it.
        m.data->CloseAll();
        SizingCriteriaNames() = nullptr;
        SwitchChoiceListService() = nullptr;
        BreakerChoiceListService() = nullptr;
        RetireCandidateSimulation();
        RetireQuickEntryRules();
        SetPrintModule1(nullptr);
        m.data.reset();
    }
}

TDataModuleFolders MainWindowDataFolders(bool mdbExclusive)
{
    TDataModuleFolders f;
    f.mainWindow = true;
    f.repCFG = Folders().RepCFG();
    f.repBase = Folders().RepBase();
    f.startupCFG = StartupCfgFolder;
    f.mdbExclusive = mdbExclusive;
    return f;
}

void SyncDataModuleFolders(bool mdbExclusive)
{
    if (TPrintModule1* module = PrintModule1())
        module->Folders = MainWindowDataFolders(mdbExclusive);
}

void OpenProgramDatabases(bool mdbExclusive, const QString& language)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return;
    // Folders and language must be set before OpenDataBase. They replace the values given at
    // creation, when only the start-up configuration folder was known.
    module->Folders = MainWindowDataFolders(mdbExclusive);
    module->FCurrentLanguage = language.toUpper();
    module->OpenDataBase();
}

QString OpenDatabasesFailureMessage(const QString& error)
{
    // The error text is filled in last, so a sequence such as "%1" inside it stays as it is and is
    // not taken for a place marker.
    return QStringLiteral("%1 (Code: %2)\r%3")
        .arg(QStringLiteral("Erreur au chargement de Pravelo"))
        .arg(1011)
        .arg(error);
}

} // namespace fer
