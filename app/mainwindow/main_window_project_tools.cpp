// The project tools' commands of the main window: the typical blocks'
// deletion and the assignment of one value to many circuits.
#include "exchange/forms/exchange_history_form.h"
#include "mainwindow/main_window.h"

#include "catalogues/catalogue_files_form.h"
#include "catalogues/std_power_panels.h"
#include "projectwindow/consumption_class_check.h"
#include "mainwindow/catalogue_file_printing.h"
#include "services/folders.h"
#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "circuits/list_indices.h"
#include "circuits/project_styles.h"
#include "circuits/revision_indices_form.h"
#include "circuits/srapide.h"
#include "circuits/style_manager_form.h"
#include "circuits/style_service.h"
#include "controls/fspread8.h"
#include "controls/grid_rows.h"
#include "controls/works.h"
#include "editing/assignments.h"
#include "platform/dialogs/modal_dialogs.h"
#include "platform/window_messages.h"
#include "projectwindow/enclosure_sheet_edit.h"
#include "projectwindow/erase_marks_dialog.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/rename_objects_dialog.h"
#include "records/rec_cir.h"
#include "settings/assign_form.h"
#include "settings/rising_main_form.h"
#include "settings/save_history_form.h"
#include "helpers/message_dialogs.h"
#include "platform/sql/sql_connection.h"
#include "print/framework/wait_window.h"
#include "protection/manufacturer_file.h"
#include "editing/network_types.h"
#include "document/source_data.h"

#include <exception>

namespace fer {

namespace {

// Registers the main window's project tools and runs them. setUpProjectToolCommands fills two
// tables: ProjectCommandHooks for commands handed a project reference, m_commandHandlers for
// commands whose project pointer may be null. The assignment command goes through three steps:
// AffecterInit gathers the lists and current values, the form fills a TAffecterModel, and
// ApplyAssignments hands the chosen values to the project and its active view. A form hook, where
// one is set, answers in place of the modal dialog.
QStringList PickListOr(const QString& table, const QString& field, const QStringList& fallBack)
{
    const QStringList lines = OrvoPickList(table, field);
    // An empty pick list gives way to fallBack, so the supply modes still offer three items; a
    // caller that passes {} simply gets an empty list.
    return lines.isEmpty() ? fallBack : lines;
}

// Whether the active view has a selection or its cursor on an element.
bool SelectionPossible(TMDIChild& child)
{
    // With 12 circuit rows, a cursor on row 12 is enough, while on row 13 a block must be
    // selected.
    if (auto* sheet = dynamic_cast<TSRapide*>(child.ActiveWorkView()))
        return sheet->SpreadCircuits->IsBlockSelected() || sheet->SpreadCircuits->ActiveRow() <= sheet->Rows().Count();
    // The cast of a null view also gives null, so having no active view ends here and answers
    // false.
    return child.ActiveWorkView() != nullptr;
}

} // namespace

// The order of modesAlim and reseauxTerre is more than display: ApplyAssignments derives the
// assigned code from the position of the chosen item, so a reordered list would assign other
// codes.
TAffecterModel::TInit AffecterInit(TMDIChild& child)
{
    TAffecterModel::TInit init;
    // Empty parts are dropped: "A\r\nB\r\n" gives two indices without a blank third one, and an
    // empty text gives an empty list.
    init.indices = child.Indices().ListeIndiceRevision().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    init.indiceCourant = child.FInfos.IndiceG.text();
    init.modesAlim = PickListOr(QStringLiteral("CI"), QStringLiteral("ModeCir"),
                                {QStringLiteral("Normal"), QStringLiteral("Normal et secours"), QStringLiteral("Secours")});
    init.reseauxTerre = PickListOr(QStringLiteral("GEN"), QStringLiteral("TypeResTerre"),
                                   {QStringLiteral("Aucun"), QStringLiteral("Mesuré"), QStringLiteral("Cuivre nu")});
    init.secoursExiste = child.SecoursExiste();
    init.selectionPossible = SelectionPossible(child);
    return init;
}

// Apply tells whether an item is to be assigned at all, Ticked the value it gets. An item applied
// but unticked is therefore switched off, while one not applied keeps its present state. Each
// applied item makes its own pass, so one acceptance can leave several undo texts.
void ApplyAssignments(TMainFerlan5& main, TMDIChild& child, const TAffecterModel& m)
{
    const std::uint8_t scope = std::uint8_t(m.Etendue());
    TWorks* view = child.ActiveWorkView();
    // Carries one integer and one callback to the view's Affectation over the chosen scope.
    // Without an active view it does nothing, and the other assignments go on.
    auto each = [&](int32_t value, const QString& undoText, const std::function<bool(TRecCir&, int32_t, int32_t)>& fn) {
        if (view)
            view->Affectation(scope, value, undoText, fn);
    };
    if (m.Apply(arVerrouAffaire)) {
        // The project lock goes through the registered commands instead of being set here; value()
        // gives an empty function for an unregistered name, and the step is then passed over.
        const QString command = m.Ticked(arVerrouAffaire) ? QStringLiteral("ActOutilVerrouille")
                                                          : QStringLiteral("ActOutilDeverrouille");
        if (auto hook = main.ProjectCommandHooks.value(command))
            hook(child);
    }
    // Sent straight to the view as a message, with the scope and then 1 or 0, so unlike the
    // assignments made through each it carries no undo text.
    if (m.Apply(arVerrouCircuits) && view)
        view->Message(platform::WM_LOCK_CIRCUITS, scope, m.Ticked(arVerrouCircuits) ? 1 : 0);
    if (m.Apply(arForceProtCir))
        each(m.Ticked(arForceProtCir), QStringLiteral("Forçage de la protection des circuits"),
             [&child](TRecCir& rec, int32_t num, int32_t v) { return ForceProtCir(child, rec, num, v != 0); });
    if (m.Apply(arForceCables))
        each(m.Ticked(arForceCables), QStringLiteral("Forçage des conducteurs de câbles"),
             [&child](TRecCir& rec, int32_t num, int32_t v) { return ForceCable(child, rec, num, v != 0); });
    if (m.Apply(arForceProtTab))
        ForceProtTab(child, scope, m.Ticked(arForceProtTab));
    if (m.Apply(arIndice)) {
        const QString indice = m.Indice();
        // A text cannot travel as the integer value, so the lambda holds its own copy of indice
        // and the 0 passed along is ignored.
        each(0, QStringLiteral("Indice de révision"),
             [&child, indice](TRecCir& rec, int32_t num, int32_t) { return AffecterIndiceRev(child, rec, num, indice); });
    }
    // The items count from 0 and the codes from 1: the first item, "Normal" in the fallback list,
    // gives 1 and the third, "Secours", gives 3.
    if (m.Apply(arModeAlim))
        each(m.ModeAlim() + 1, QStringLiteral("Mode d'alimentation du circuit"),
             [&child](TRecCir& rec, int32_t num, int32_t v) { return AffecterModeAlim(child, rec, num, std::uint8_t(v)); });
    // The earth network's codes are 0 (none), 1 (measured) and 2 (bare copper): the item index itself.
    if (m.Apply(arReseauTerre))
        each(m.ReseauTerre(), QStringLiteral("Réseau de terre du circuit"),
             [&child](TRecCir& rec, int32_t num, int32_t v) { return AffecterReseauTerre(child, rec, num, std::uint8_t(v)); });
    // There is no on or off here: Apply alone starts the removal, and the callback ignores the 1.
    if (m.Apply(arSupprConso))
        each(1, QStringLiteral("Suppression de la consommation des circuits distribution et sous jeux de barre"),
             [&child](TRecCir& rec, int32_t num, int32_t) { return SupprimerConso(child, rec, num); });
    child.RafraichitVueActive();
}

// The command can be started without a project, hence the null test. A project closed to changes
// is refused before the form opens, so nothing is entered in vain.
void TMainFerlan5::ActOutilAffecterExecute(TMDIChild* target)
{
    if (!target || target->GetModifInterdite())
        return;
    // The lambda binds the project, which the form's one-argument callback does not carry. With no
    // creator set, an empty function is passed, because a lambda wrapped around nothing would
    // still look callable to the form.
    TAffecterFrm form(AffecterInit(*target), RevisionIndexCreator ? [this, target](const QString& name) {
        return RevisionIndexCreator(*target, name);
    } : std::function<bool(const QString&)>(), this);
    if (AffecterFormHook) {
        if (!AffecterFormHook(form))
            return;
    } else if (platform::ExecDialog(form) != QDialog::Accepted) {
        return;
    }
    ApplyAssignments(*this, *target, form.Model());
}

// Needs a current distribution with a name, since the new rising main is prepared against it.
void TMainFerlan5::ActDistColonneExecute(TMDIChild& child)
{
    if (child.GetModifInterdite() || child.FCurDistrib.FName.isEmpty())
        return;
    // A temporary circuit record, never added to the project. Only its upstream board and receiver
    // type are filled, enough to ask IsProtBaseModifiable before any circuit exists.
    TRecCir probe{};
    probe.DataSais.TabAmont.setText(child.FCurDistrib.FName);
    probe.DataSais.TypRecepteur = 6;
    const TColonneInput start = ColonneFirstInit(child, IsProtBaseModifiable(child, probe));
    // A project without a normal source counts as not battery-fed.
    const bool battery = child.SourceNormale() && child.SourceNormale()->FData.NatSource == kSourceBatterie;
    TColonneLabels labels;
    labels.protections = PickListOr(QStringLiteral("CI"), QStringLiteral("ProtBase"), {});
    labels.contacts = PickListOr(QStringLiteral("CI"), QStringLiteral("ProtUC"), {});
    labels.conducteurs = PickListOr(QStringLiteral("CI"), QStringLiteral("CabContenu"), {});
    TColonneForm form(start, battery, labels, this);
    if (ColonneFormHook) {
        if (!ColonneFormHook(form))
            return;
    } else if (platform::ExecDialog(form) != QDialog::Accepted) {
        return;
    }
    // Kept so that the selector can be put back after the creation. SetSourceSelectorIndex ignores
    // an index beyond the selector's current count, so a shortened list does no more than leave
    // the selection as it is.
    const int source = SourceSelectorIndex();
    SetBusy(true);
    // Lives until the method returns, so the view's refresh and the tree's rebuilding also fall
    // under it.
    TWaitLevel wait(QStringLiteral("Création d'une colonne montante"), true);
    CreateRisingMain(child, form.Input(), [](const QString& msg, int percent) { AttenteProgression(msg, percent); });
    SetSourceSelectorIndex(source);
    SetBusy(false);
    child.RafraichitVueActive();
    if (child.RebuildTreeView)
        child.RebuildTreeView();
}

void TMainFerlan5::ActOutilSaveHistoryExecute(TMDIChild& child)
{
    // A project without a configuration database, or whose database has no SaveHistory table, has
    // nothing to show and the command ends silently.
    if (!child.DB_CFG || !child.DB_CFG->tableExists(QStringLiteral("SaveHistory")))
        return;
    try {
        TSaveHistoryModel model(*child.DB_CFG);
        TSaveHistoryFrm form(model, PickListOr(QStringLiteral("ETD"), QStringLiteral("Status"), {}), this);
        const bool ok = SaveHistoryFormHook ? SaveHistoryFormHook(form) : platform::ExecDialog(form) == QDialog::Accepted;
        if (!ok) {
            model.Reject();
            return;
        }
        // Only a true answer from Accept marks the project as modified; otherwise its flag stays
        // as it was.
        if (model.Accept())
            child.SetAffModified(true);
    } catch (const std::exception& e) {
        MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
    }
}

// Inserting under a name already present replaces the entry, so the last registration wins. The
// lambdas hold this window's pointer and must not be called after it is gone.
void TMainFerlan5::setUpProjectToolCommands()
{
    ProjectCommandHooks.insert(QStringLiteral("ActOutilSaveHistory"), [this](TMDIChild& child) { ActOutilSaveHistoryExecute(child); });
    // The exchange journal: every kind, or the prints alone.
    for (const auto& [name, view] : {std::pair{"ActOutilExchangeHistory", TIOType::ioInconnu},
                                     std::pair{"ActFilePrintingHistory", TIOType::ioPrinter}})
        ProjectCommandHooks.insert(QString::fromLatin1(name), [this, view](TMDIChild& child) {
            // Caught inside the handler because an exception must not travel up through Qt's event
            // loop.
            try {
                ShowExchangeHistory(this, TGestionExchangeHistory::Of(&child), view);
            } catch (const std::exception& e) {
                MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
            }
        });
    ProjectCommandHooks.insert(QStringLiteral("ActDistColonne"), [this](TMDIChild& child) { ActDistColonneExecute(child); });
    ProjectCommandHooks.insert(QStringLiteral("ActDistFicheFabArmoire"),
                               [this](TMDIChild& child) { InformationsArmoire(child, this); });
    // The ban on changes is tested in the lambda itself, whereas ActDistColonne tests it inside
    // its own method.
    ProjectCommandHooks.insert(QStringLiteral("ActDistGestionBorniers"), [](TMDIChild& child) {
        if (!child.GetModifInterdite())
            child.GereBorniers();
    });
    // Works without a project: a block leaves the typical-block file.
    m_commandHandlers.insert(QStringLiteral("ActCirBlockDel"), [this](TMDIChild*) { ActCirBlockDelExecute(); });
    // The assignment form reaches this through ActOutilAffecterExecute, which has already refused
    // a project closed to changes, so no test is repeated here. A new caller has to make that test
    // itself.
    RevisionIndexCreator = [this](TMDIChild& child, const QString& name) {
        return ShowRevisionIndices(child, child.Indices(), name, this);
    };
    ProjectCommandHooks.insert(QStringLiteral("ActOutilRevision"), [this](TMDIChild& child) {
        if (!child.GetModifInterdite())
            ShowRevisionIndices(child, child.Indices(), QString(), this);
    });
    ProjectCommandHooks.insert(QStringLiteral("ActOutilRenommer"), [this](TMDIChild& child) { ActOutilRenommer(child, this); });
    ProjectCommandHooks.insert(QStringLiteral("ActOutilSupprimeReperes"),
                               [this](TMDIChild& child) { ActOutilSupprimeReperes(child, this); });
    m_commandHandlers.insert(QStringLiteral("ActOutilAffecter"),
                             [this](TMDIChild* target) { ActOutilAffecterExecute(target); });
    // The styles of the project in front, else those of the program's library.
    m_commandHandlers.insert(QStringLiteral("ActOutilStyles"), [this](TMDIChild* target) {
        try {
            // The project's own service, which its windows read: what the
            // manager changes shows there at once.
            TStyleDef* own = target ? ProjectStyleDef(*target) : nullptr;
            // Made only when the project has no service of its own, so exactly one of own and made
            // is set. It lives to the end of the try block, past the manager's return.
            std::unique_ptr<TStyleDef> made = own ? nullptr : std::make_unique<TStyleDef>(target);
            TSymboles* symbols = target && target->Bibliot() ? target->Bibliot() : Symboles();
            ShowStylesManager(this, target, own ? *own : *made, symbols);
            // Every list of styles is read again from its file.
            if (TStyleDef* library = TStyleDef::Global())
                library->ResetStyleLists();
            // Comes after the lists are reset, so that the circuit is shown again from the styles
            // just read.
            if (target && target->ShowSelectedCircuit)
                target->ShowSelectedCircuit();
        } catch (const std::exception& e) {
            MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        }
    });
    // The catalogue files of the program's folders, with or without a project;
    // what was saved there is read again by the catalogue lists.
    m_commandHandlers.insert(QStringLiteral("ActOutilBase"), [this](TMDIChild* target) {
        // A frequency of 0 counts only once a standard is set: standard present with 0 gives true,
        // with 50 false, and an empty standard gives false whatever the frequency.
        const bool dc = target && !target->FRecCan.DefVar.NORME.text().isEmpty() &&
                        target->FRecCan.DefVar.NrmFrequence == 0;
        try {
            InstallCatalogueFilePrinter();
            // The classes show their receiver kinds by the built-in styles' names.
            ReceiverKindName() = [](int kind) {
                // Looked up at each call, not captured, so the lambda holds no pointer to the
                // styles. Without them the number stands as text: kind 6 shows as "6".
                TStyleDef* styles = TStyleDef::Global();
                return styles ? styles->TypRecepteur2StyleStd(uint8_t(kind)) : QString::number(kind);
            };
            ClassesSavedHook() = [](TCfgDocument& project) {
                // A document that is not a project window is passed over, as the check needs a
                // TMDIChild.
                if (auto* child = dynamic_cast<TMDIChild*>(&project))
                    CheckClasseConso(*child);
            };
            // The reloading depends on a true answer: the program's own maker files are refreshed
            // first, then those of each open project that has a loading function.
            if (ShowFichiersDB(this, Folders().RepBase(), Folders().RepCFG(), CatalogueMaintenanceCode(), dc, target)) {
                RefreshFichiersConstructeurs();
                // Every open project reads its makers' files again.
                for (TMDIChild* child : ProjectWindows())
                    if (child->ChargeFichiersConstructeur)
                        child->ChargeFichiersConstructeur(*child);
            }
        } catch (const std::exception& e) {
            MessageDlgEx(QString::fromUtf8(e.what()), mtError, mbOK, 0);
        }
    });
}

} // namespace fer
