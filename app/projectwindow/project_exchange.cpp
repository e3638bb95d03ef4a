#include "projectwindow/project_exchange.h"


#include "catalogues/print_module.h"
#include "exchange/exchange_history.h"
#include "exchange/forms/import_form.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/dialogs/unattended.h"
#include "boardforms/transformer_feeder_load.h"
#include "boards/list_distributions.h"
#include "boards/tab_names.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "editing/delete_distrib.h"
#include "editing/imported_distrib_completion.h"
#include "exchange/import_by_model.h"
#include "calcrules/method_lists.h"
#include "exchange/import_summary.h"
#include "projectwindow/network_check.h"
#include "projectwindow/distribution_compose.h"
#include "projectwindow/internal_protection_refs.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/record_datasets_io.h"
#include "projectwindow/selected_circuit.h"
#include "services/folders.h"
#include "services/main_window_services.h"

#include <new>
#include <QFileInfo>
#include <QLineEdit>
#include <algorithm>

namespace fer {

std::function<std::optional<QString>(TMDIChild&, TJvKprFerDataset&, platform::TField&, TJvKprFerDataset*)>
    ExchangePrintedText;
std::function<int(TImportFrm&)> ImportFormHook;

void TProjectExchange::FillRecordDataset(TJvKprFerDataset& dataset, TJvKprFerDataset* second, const QStringList* marks,
                                         int kind, bool withAssociated)
{
    fer::FillRecordDataset(FWindow, dataset, second, marks, kind, withAssociated, false);
}

std::optional<QString> TProjectExchange::PrintedText(TJvKprFerDataset& dataset, platform::TField& field,
                                                     TJvKprFerDataset* other)
{
    return ExchangePrintedText ? ExchangePrintedText(FWindow, dataset, field, other) : std::nullopt;
}

void TProjectExchange::Log(const QString& ref, const QString& text, int kind)
{
    static const TMsgDlgType types[] = {mtWarning, mtError, mtInformation, mtCustom, mtCustom, mtTrace};
    // While an exchange runs its messages go to the log, never to a message box.
    if (TLogDial* log = FWindow.LogDial())
        log->AddLogLine(TLogDial::WarningLine(ref, text), types[std::clamp(kind, 0, 5)]);
}

QString TProjectExchange::ProjectFolder() const
{
    if (FWindow.IsNewFile() || FWindow.FileName().isEmpty())
        return Folders().UNCRepAFR();
    return QFileInfo(FWindow.FileName()).absolutePath() + QLatin1Char('/');
}

int TProjectExchange::DistributionCount() const { return FWindow.FInfos.nbTabs + FWindow.FInfos.nbKans; }

QStringList TProjectExchange::DistributionMarks() const
{
    QStringList marks;
    TMDIChild& w = FWindow;
    for (int i = 1; i <= w.Tableaux().Count(); ++i)
        if (const TIdx* idx = w.Tableaux().GetIdx(i))
            marks << idx->Repere.text();
    for (int i = 1; i <= w.KanaPrefs().Count(); ++i)
        if (const TIdx* idx = w.KanaPrefs().GetIdx(i))
            marks << idx->Repere.text();
    return marks;
}

std::vector<TExchangeProject::TScopeNode> TProjectExchange::ScopeNodes()
{
    std::vector<TScopeNode> nodes;
    for (bool normal : {true, false}) {
        if (!normal && !FWindow.SecoursExiste())
            continue;
        const TSource* source = FWindow.Source(normal);
        if (!source)
            continue;
        const QString ref = source->FData.Repere.text();
        const int root = int(nodes.size());
        nodes.push_back({ref, -1, true});
        const QString first = FWindow.TabSuivCir(ref);
        if (first.isEmpty())
            continue;
        for (const TElTreeNode& n : ComposeElTree(FWindow, first, SupplySetOf(normal), true, TTriSens::tsAscending,
                                                   TTriNodes::tnSchema, 6))
            nodes.push_back({n.name, n.parent < 0 ? root : root + 1 + n.parent, false});
    }
    return nodes;
}

TGestionExchangeHistory& TProjectExchange::Journal() { return TGestionExchangeHistory::Of(&FWindow); }

bool TProjectExchange::CanModify() const { return !FWindow.GetModifInterdite(); }

void TProjectExchange::BeginUndo(const QString& name)
{
    if (FUndoDepth++ == 0) {
        FStepsBefore = FWindow.FProjectUndo ? std::optional<QStringList>(FWindow.FProjectUndo->Journal().ListeUndo())
                                            : std::nullopt;
        FTabsBefore = FWindow.TabSet1;
    }
    FWindow.BeginUndo(name);
}

void TProjectExchange::EndUndo()
{
    FWindow.EndUndo();
    if (FUndoDepth > 0)
        --FUndoDepth;
}

bool TProjectExchange::UndoImport()
{
    if (FUndoDepth != 0 || !FStepsBefore || !FWindow.FProjectUndo)
        return false;
    TFerUndo& journal = FWindow.FProjectUndo->Journal();
    // Only a step the run recorded is undone, never one before it.
    if (journal.ListeUndo() == *FStepsBefore || journal.ListeUndo().isEmpty())
        return false;
    const QStringList recorded = journal.ListeUndo();
    journal.Undo(1);
    FStepsBefore.reset();
    if (journal.ListeUndo() == recorded)
        return false;
    // The records come back where they were, their tabs too (a tab the run
    // took away comes back at the end): the tabs as they stood, then any other.
    QStringList tabs;
    for (const QString& tab : FTabsBefore)
        if (TabNamesHold(FWindow.TabSet1, tab) && !TabNamesHold(tabs, tab))
            tabs << tab;
    for (const QString& tab : std::as_const(FWindow.TabSet1))
        if (!TabNamesHold(tabs, tab))
            tabs << tab;
    if (tabs != FWindow.TabSet1) {
        FWindow.TabSet1 = tabs;
        FWindow.MajFSection(QString(), QString(), 1);
    }
    return true;
}

TProjectDocument* TProjectExchange::Document() { return &FWindow; }

std::optional<QStringList> TProjectExchange::FieldValues(const QString& code, const QString& field)
{
    // A circuit's installation method is one of its standard's, which the
    // calculation looks it up among.
    if (code.compare(QLatin1String("CI"), Qt::CaseInsensitive) == 0 &&
        field.compare(QLatin1String("Pose"), Qt::CaseInsensitive) == 0) {
        const QStringList codes = CodesModePose(FWindow);
        if (!codes.isEmpty())
            return codes;
    }
    return std::nullopt;
}

bool TProjectExchange::WriteInfos() { return FWindow.EcritInfosAfrProp(); }

bool TProjectExchange::WriteOptions() { return FWindow.EcritConfig(); }

float TProjectExchange::TransformerFeederLoad(const TRecCir& feeder)
{
    // Computed into a scratch record: the import writes the transformer itself.
    TRecTab scratch{};
    scratch.TabData.RepTab = feeder.CtrlX2.RepAval;
    return scratch.TabData.RepTab.text().trimmed().isEmpty() ? 0.0f : MajConsoTrBT(FWindow, feeder, &scratch);
}

void TProjectExchange::CompleteUpstreamData(const QStringList& boards, const QStringList& busbars)
{
    fer::CompleteUpstreamData(FWindow, boards, busbars);
}

namespace {

// The findings of the checks that end an import join its log section: the
// log takes every warning, no message box opens in the middle of the run.
class TLogOnlyScope {
public:
    explicit TLogOnlyScope(TLogDial* log) : FLog(log), FWas(log && log->LogOnly)
    {
        if (FLog)
            FLog->LogOnly = true;
    }
    ~TLogOnlyScope()
    {
        if (FLog)
            FLog->LogOnly = FWas;
    }
    TLogOnlyScope(const TLogOnlyScope&) = delete;
    TLogOnlyScope& operator=(const TLogOnlyScope&) = delete;

private:
    TLogDial* FLog;
    bool FWas;
};

} // namespace

bool TProjectExchange::AfterImport()
{
    const TLogOnlyScope logOnly(FWindow.LogDial());
    // A backup supply left without a main board by the import is removed.
    if (FWindow.SecoursExiste() && FWindow.RepereTGBTS().isEmpty())
        SupprimeScr(FWindow);
    // Devices forced by family and rating take their reference from their file.
    MajRefInterneProt(FWindow);
    const bool treeOk = !FWindow.CheckArbo(true);
    VerificationReseau(FWindow, false);
    if (FWindow.RebuildTreeView)
        FWindow.RebuildTreeView();
    // The work view shows the records written, and the results window and
    // the editing bar the selected circuit as the import left it.
    FWindow.RafraichitVueActive();
    ShowSelectedCircuitAgain(FWindow);
    FWindow.SetAffModified(true);
    return treeOk;
}

void TProjectExchange::BeginLog(const QString& title)
{
    // The run's warnings go to the log, unconfirmed: the log-writing options
    // are set for the run and given back at its end.
    if (TMainWindowServices* main = MainWindowServices()) {
        FOldCalcAuto = main->GetCalcAuto();
        TOptCalcAuto options = *FOldCalcAuto;
        options.AvecRapport = true;
        options.ValiderAlertes = false;
        main->SetCalcAuto(options);
    }
    if (TLogDial* log = FWindow.LogDial())
        log->StartLog(title);
}

void TProjectExchange::EndLog()
{
    if (TLogDial* log = FWindow.LogDial())
        log->StopLog();
    if (TMainWindowServices* main = MainWindowServices(); main && FOldCalcAuto)
        main->SetCalcAuto(*FOldCalcAuto);
    FOldCalcAuto.reset();
}

void TProjectExchange::Progress(const QString& text, int position, int maximum)
{
    TMainWindowServices* main = MainWindowServices();
    if (!main)
        return;
    if (text.isEmpty()) {
        main->ProgressEnd();
        return;
    }
    main->Progress(text, maximum);
    main->ProgressStep(position);
}

namespace {

// Every project window answers the exchanges of the other subsystems.
const bool s_exchangeFactory = (ExchangeProjectFactory() = [](TProjectDocument& doc)
                                    -> std::unique_ptr<TExchangeProject> {
                                    auto* window = qobject_cast<TMDIChild*>(&doc);
                                    if (!window)
                                        return nullptr;
                                    return std::make_unique<TProjectExchange>(*window);
                                },
                                true);

// The model the last import/export dialog had focused, for the next one.
QString& RememberedModel()
{
    static QString name;
    return name;
}

} // namespace

std::function<QString()> ExchangeModelsPassword;

namespace {

// Shift held as the command starts: the administrator of the models gives
// his password and every model may then be changed. No password set: none
// is right.
bool AdministratorUnlocks(QWidget* owner)
{
    bool ok = false;
    const QString typed = platform::GetText(owner, QStringLiteral("Mot de passe"), QStringLiteral("Mot de passe :"),
                                            QLineEdit::Password, QString(), &ok);
    if (!ok)
        return false;
    const QString expected = ExchangeModelsPassword ? ExchangeModelsPassword() : QString();
    if (expected.isEmpty() || typed != expected) {
        MessageDlgEx(QStringLiteral("Mauvais mot de passe"), mtError, btn(mbOK), 0, owner);
        return false;
    }
    return true;
}

} // namespace

void ShowImport(TMDIChild* window, QWidget* owner, const std::function<int(TImportFrm&)>& prepare, bool administrator)
{
    TPrintModule1* module = PrintModule1();
    if (!module)
        return;
    try {
        if (!module->TranslateDataBase.isOpen())
            module->TranslateDataBase.open();
        const bool unlock = administrator && AdministratorUnlocks(owner);
        TImpExpModels models(module->TranslateDataBase, module->FCurrentLanguage);
        std::optional<TProjectExchange> project;
        if (window)
            project.emplace(*window);
        TImportFrm form(models, project ? &*project : nullptr, module->FCurrentLanguage, owner);
        if (unlock) {
            form.ToujoursAutoriserModifs = true;
            form.Reload();
        }
        form.SetModelExport(RememberedModel());
        form.ImportModel = [&](const TImpExpModel& model) {
            if (!project)
                return;
            TImportByModel import(*project, models, module->FCurrentLanguage);
            import.Execute(model);
            form.FDataOk = import.DataOk;
            // The run ends with what it did and what it refused, and where its report is.
            if (import.Ran())
                MessageDlgEx(ImportEndText(import.Marks(), import.Problems, import.Deleted),
                             import.Problems.isEmpty() ? mtInformation : mtWarning, btn(mbOK), 0, &form);
        };
        if (prepare)
            prepare(form);
        else if (ImportFormHook)
            ImportFormHook(form);
        else
            platform::ExecDialog(form);
        RememberedModel() = form.ModelExport();
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
    }
}

bool ImportExportAveugle(TMDIChild& window, const QString& modelName, int action, QWidget* owner)
{
    return ImportExportAveugle(window, modelName, action, owner, action == kAveugleExport);
}

bool ImportExportAveugle(TMDIChild& window, const QString& modelName, int action, QWidget* owner, bool exportWanted,
                         QStringList* problems)
{
    if (modelName.isEmpty())
        return false;
    TPrintModule1* module = PrintModule1();
    if (!module)
        return false;
    try {
        if (!module->TranslateDataBase.isOpen())
            module->TranslateDataBase.open();
        TImpExpModels models(module->TranslateDataBase, module->FCurrentLanguage);
        TProjectExchange project(window);
        TImportFrm form(models, &project, module->FCurrentLanguage, owner);
        if (action == kAveugleExport && window.FVersInitiale == tv_NewDoc) {
            MessageDlgEx(QStringLiteral("Veuillez enregistrer l'affaire pour pouvoir l'exporter"), mtError, btn(mbOK), 0,
                         owner);
            return false;
        }
        form.SetModelExport(modelName);
        if (form.ModelExport() != modelName) {
            if (action != 0)
                MessageDlgEx(QStringLiteral(" Le modèle d'exportation \"%1\" n'existe pas").arg(modelName), mtError,
                             btn(mbOK), 0, owner);
            return false;
        }
        // A model of both operations runs the one asked.
        form.ChoixExportImport = [exportWanted] { return exportWanted ? 0 : 1; };
        form.ImportModel = [&](const TImpExpModel& model) {
            TImportByModel import(project, models, module->FCurrentLanguage);
            try {
                import.Execute(model);
            } catch (...) {
                if (problems)
                    *problems << import.Problems;
                throw;
            }
            form.FDataOk = import.DataOk;
            if (problems)
                *problems << import.Problems;
            // An import that refused or left out a part of its files says so
            // as the dialog's does: in the window, or on stderr where nobody
            // is at the screen. A batch run tells it its own way, in the line
            // of its end.
            if (!exportWanted && import.Ran() && !import.Problems.isEmpty() &&
                !(platform::Unattended::active() && window.GetIsModeCompare()))
                MessageDlgEx(ImportEndText(import.Marks(), import.Problems, import.Deleted), mtWarning, btn(mbOK), 0,
                             owner);
        };
        form.ExecModelExecute();
        return form.FDataOk;
    } catch (const std::bad_alloc&) {
        // An input that asks more memory than there is: the import is dropped, and said.
        const QString text = QStringLiteral("Importation \"%1\" abandonnée : mémoire insuffisante").arg(modelName);
        ShowMessageEx(text);
        if (problems)
            *problems << text;
        return false;
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
        if (problems)
            *problems << QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace fer
