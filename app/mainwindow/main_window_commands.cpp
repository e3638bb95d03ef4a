// The main window's commands: each action runs through RunCommand, which
// finds its project window (the sender when it is one and the command takes
// it, else the active one); the command states are applied in one pass
// (UpdateMenuItems); the active project window's changes refresh them.
#include "mainwindow/main_window.h"

#include "document/cfg_side_files.h"
#include "projectwindow/project_tree.h"
#include "sources/hv_jet_source.h"
#include "mainwindow/help_links.h"
#include "folios/exchange_printed_text.h"
#include "exchange/forms/migration_vxl_form.h"
#include "projectwindow/project_exchange.h"
#include "projectwindow/terminal_block_list.h"
#include "exchange/exchange_history.h"
#include "projectwindow/project_layout_import.h"
#include "exchange/layout/implant_form.h"
#include "mainwindow/bim_new_project.h"
#include "mainwindow/window_arrangement.h"
#include "mainwindow/window_list_menu.h"
#include "catalogues/cmd_editor_link.h"
#include "mainwindow/project_save_dialog.h"
#include "mainwindow/project_file_delete.h"

#include "projectwindow/circuit_navigation.h"
#include "projectwindow/mdi_child.h"
#include "document/project_window_routines.h"
#include "helpers/busy_cursor.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_identity.h"
#include "mainwindow/command_rules.h"
#include "mainwindow/command_state.h"
#include "mainwindow/document_opening.h"
#include "services/folders.h"
#include "mainwindow/ribbon_layout.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "controls/works.h"
#include "projectwindow/work_views.h"
#include "generaldiagram/unif_gen.h"
#include "studies/routes/forms/cheminements.h"
#include "boards/list_distributions.h"
#include "sources/source.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScopedValueRollback>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>

namespace fer {

namespace {

// The frame is found through the child's QObject parent. A null child, or a parent of another
// type, gives null, so callers test the result before they use it.
TProjectWindow* frameOf(TMDIChild* child)
{
    return child ? qobject_cast<TProjectWindow*>(child->parent()) : nullptr;
}

constexpr int kGroupStudy = NBGroupEtude;
constexpr int kGroupInfos = NBGroupInfos;
constexpr int kGroupSynoptic = NBGroupSynoptique;
constexpr int kGroupRoutes = NBGroupChemins;

} // namespace

// Gathers in one pass the plain values the command rules work on; UpdateMenuItems hands the result
// to ApplyCommandStates. The order matters in places: editable and curDistFound are set before
// newCir and fedByCircuit, which are built from them, and view is set before the blocks that look
// up the view shown.
TCommandContext TMainFerlan5::CommandContext(TMDIChild* child) const
{
    TCommandContext c;
    c.busy = GetBusy();
    c.printing = InPrinting();
    c.projectWindows = static_cast<int>(ProjectWindows().size());
    c.passerelleVXL = m_settings.PasserelleVXL;
    c.exportAuto = m_settings.ExportLumetVisible;
    c.helpDoc = !HelpDocFileName(Folders().RepDoc()).isEmpty();
    c.distributorPage = Folders().PageDistributeurExiste();
    c.editSymbActive = FEditSymbActive;
    // Without a project only the application-wide fields above are filled and the others keep
    // their defaults. Everything below may therefore use child without testing it again; a field
    // that must also hold with no project open belongs above this line.
    if (!child)
        return c;
    c.p = true;
    c.operational = child->DocState() == tsOperational;
    if (TProjectWindow* frame = frameOf(child)) {
        const int group = frame->ActiveGroup();
        c.study = group == kGroupStudy;
        c.infoGroup = group == kGroupInfos;
        // The selected node is tested for null first. Otherwise, with nothing selected and no
        // project node, two null pointers would compare equal and the flag would come out true.
        c.infoProjectNode = c.infoGroup && frame->ProjectTree().SelectedNode() &&
                            frame->ProjectTree().SelectedNode() == frame->ProjectTree().GetNodeAffaire();
        c.routesGroup = group == kGroupRoutes;
        c.synopticGroup = group == kGroupSynoptic;
        c.networkGroup = IsGroupeReseauElecActive(group);
        c.node = frame->DistributionTree() && frame->DistributionTree()->currentItem() != nullptr;
    }
    c.editable = !child->ModifInterdite();
    // The two lists are counted together: one entry in the first and none in the second gives 1
    // and false, one entry in each gives 2 and true.
    c.dists = child->Tableaux().Count() + child->KanaPrefs().Count() > 1;
    // This flag and the next need a normal source. Without FNormale both are false, so a false
    // noDC alone does not tell that NatSource is 8.
    c.noDC = child->FNormale && child->FNormale->FData.NatSource != 8;
    c.monitoredSupply = child->FNormale && child->FNormale->FData.NatSource == 6;
    c.hasBackup = child->SecoursExiste();
    c.view = child->ShowGrid();
    if (c.view == TShowVision::tvChemins)
        if (auto* routes = dynamic_cast<TCheminements*>(WorkView(*child, TShowVision::tvChemins))) {
            // Reached only when the routes view is the one shown and the cast succeeds; otherwise
            // both route flags keep their defaults.
            c.routesPending = routes->RecalcPending();
            c.routesCalculable = routes->ChemCalculEnabled();
        }
    c.modified = child->AffModified() || child->HasPendingEdits();
    c.isNew = child->FVersInitiale == tv_NewDoc;
    c.canUndo = child->FProjectUndo && child->FProjectUndo->Journal().Count() > 0;
    c.sessionMEA = child->FSessionMEA != 0;
    // The normal source must exist with a NatSource other than 8. A backup rules the export out
    // only when SecoursExiste holds, FSecours is set and its NatSource is 8. A normal source at 6
    // with no backup gives true; the same one with a backup at 8 gives false.
    c.nemExport = child->FNormale && child->FNormale->FData.NatSource != 8 &&
                  !(child->SecoursExiste() && child->FSecours && child->FSecours->FData.NatSource == 8);
    c.deviceDatabase = QFileInfo::exists(GetDevFileName(child->TmpFileName()));
    if (child->DB_CFG) {
        try {
            // Both lookups may throw, and the catch keeps such a failure from abandoning the whole
            // context. A field not yet assigned at the throw keeps its default. The table lookup
            // below runs only when the project's option for the save history is active.
            c.exchangeEntries = TGestionExchangeHistory::Of(child).NbEntryOf(kAllIOTypes) > 0;
            c.saveHistory = child->FOptGen.OptEnregAfr.SaveHistoryActive &&
                            child->DB_CFG->tableExists(QStringLiteral("SaveHistory"));
        } catch (const std::exception&) {
            // An unreadable configuration database offers neither journal.
        }
    }
    c.terminalBlocks = child->GestionBorniers().Count();
    // Both parts are needed: a distribution name and a positive index. An index of 0 counts as not
    // found even when a name is set, which also turns newCir and fedByCircuit off.
    c.curDistFound = !child->FCurDistrib.FName.isEmpty() && child->CurTabIdx().IdxDist > 0;
    c.curDistIsTab = child->CurTabIdx().TypeDist == 26;
    c.curDistIsTransfo = child->CurTabIdx().TypeDist == 28;
    c.curDistHasCircuits = child->CirDistrib().size() > 1;
    // Circuits may be created in the current distribution of an editable project.
    c.newCir = c.editable && c.curDistFound;
    const TRecCir cir = child->CurrentCir();
    c.onScreenKind = cir.DataSais.TypRecepteur;
    c.onScreenRef = !cir.DataSais.RepCir.text().isEmpty();
    c.neighbours = CirPredSuccAvailable(*child);
    if (QAction* find = Command(QStringLiteral("ActCirFind")))
        c.findChecked = find->isChecked();
    // The distribution is fed by a circuit on the side shown: "Circuit amont" reaches it.
    c.fedByCircuit = c.curDistFound && UpstreamCircuitNumber(*child) > 0;
    // What the view shown knows of its active cell, selection and locks.
    if (TWorks* shownView = WorkView(*child, c.view)) {
        // The state is read once and copied field by field, so the fields agree with one another.
        // When the project has no view of the kind shown, they all keep their defaults.
        const TViewCommandState v = shownView->CommandState();
        c.activeCell = v.activeCell;
        c.leftCell = v.leftCell;
        c.circuitSelected = v.circuitSelected;
        c.blockSelected = v.blockSelected;
        c.lockEnabled = v.lockEnabled;
        c.unlockEnabled = v.unlockEnabled;
        c.pasting = v.pasting;
        c.boardActiveCol = v.activeColumn;
        c.boardColumns = v.columns;
    }
    return c;
}

// The sender wins only when the command is sender-aware and the sender is a project window. A menu
// or tool bar action passes a null sender through RunCommand and so falls back to the active
// project, which may be null.
TMDIChild* TMainFerlan5::CommandTarget(const QString& name, QObject* sender) const
{
    if (IsSenderAware(name))
        if (auto* child = qobject_cast<TMDIChild*>(sender))
            return child;
    return ActiveChild();
}

void TMainFerlan5::RunCommand(const QString& name, QObject* sender)
{
    TMDIChild* target = CommandTarget(name, sender);
    // Handlers that dereference their argument untested, such as the one for ActFileSave, count on
    // this test. A name that RunsWithoutProject accepts needs a handler that copes with a null
    // project, as ActImpExpSPAC's does with its own check.
    if (!target && !RunsWithoutProject(name))
        return;
    const auto own = m_commandHandlers.constFind(name);
    try {
        // Only the first match runs: the window's own table, then CommandHooks, then
        // ProjectCommandHooks, whose entries take a reference and so need a project. A hook
        // registered under a name already in the window's table is not reached. A name found
        // nowhere does nothing, but the states are still refreshed.
        if (own != m_commandHandlers.cend())
            own.value()(target);
        else if (CommandHooks.contains(name))
            CommandHooks.value(name)(target);
        else if (target && ProjectCommandHooks.contains(name))
            ProjectCommandHooks.value(name)(*target);
    } catch (const EFerFileSilence&) {
    } catch (const EFerFileExit&) {
    } catch (const EFerError& e) {
        // Handlers are tried in order, so the two empty ones above end a command without a message
        // before this one can show its text.
        ShowMessageEx(e.message(), this);
    } catch (const std::exception& e) {
        // Nothing crosses the event loop.
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    }
    // Runs after a normal end and after a caught exception alike, so a failed command leaves no
    // base distribution behind and the surfaces follow whatever it changed before it stopped.
    FCurUnifGenBaseUGenItemIndex = -1;
    UpdateMenuItems();
}

// Fills the handler table, installs the hooks and lists, then connects each action of the surfaces
// to RunCommand. It must run once, after the surfaces are built: an action added to them later is
// not connected by this loop, and a second run would connect each action twice and run its command
// twice per click.
void TMainFerlan5::wireCommands()
{
    // The table is keyed by the action's name, which must match its key in the surfaces exactly.
    // Inserting a name again replaces the earlier handler.
    const auto on = [this](const char* name, std::function<void(TMDIChild*)> handler) {
        m_commandHandlers.insert(QString::fromLatin1(name), std::move(handler));
    };
    on("ActFileNew1", [this](TMDIChild*) { ActFileNew1Execute(); });
    on("ActFileNew", [this](TMDIChild*) { ActFileNewExecute(); });
    on("ActSrcNouvelleAffaireAPartir", [this](TMDIChild* c) {
        if (c)
            ActSrcNouvelleAffaireAPartirExecute(*c);
    });
    on("ActFileOpen", [this](TMDIChild*) { ActFileOpenExecute(); });
    on("ActFileSave", [this](TMDIChild* c) { ActFileSaveExecute(*c); });
    on("ActFileSaveAs", [this](TMDIChild* c) { ActFileSaveAsExecute(*c); });
    on("ActFileSaveMdl", [this](TMDIChild* c) { ActFileSaveAsExecute(*c, true); });
    // Goes through the sub-window's close, not a direct deletion, so the window gets its close
    // event and can still refuse.
    on("ActFileClose", [this](TMDIChild* c) {
        if (QMdiSubWindow* sub = SubWindowOf(c))
            sub->close();
    });
    on("ActFileExit", [this](TMDIChild*) { close(); });
    on("ActDispFerDess", [this](TMDIChild*) { ActDispFerDessExecute(); });
    on("ActFileDelete", [this](TMDIChild*) { ActFileDeleteExecute(); });
    on("ActFileEnvoyer", [this](TMDIChild* c) { SendByMail(*c); });
    // The empty handler has an effect: it makes HasCommandHandler true, so DisableUnbuiltCommands
    // does not turn the action off.
    on("ActFirst", [](TMDIChild*) {});
    on("ActFilePreview", [this](TMDIChild* c) { ActFilePreviewExecute(*c); });
    on("ActFilePrint", [this](TMDIChild* c) { ActFilePrintExecute(*c); });
    on("ActFilePageSetup", [this](TMDIChild* c) { ActFilePageSetupExecute(c); });
    on("ActPrintDocument", [this](TMDIChild* c) { ShowPrintManagement(c, 0); });
    on("ActPrintDossiers", [this](TMDIChild* c) { ShowPrintManagement(c, 1); });
    on("ActPrintLangues", [this](TMDIChild*) { ShowPrintManagement(nullptr, 2); });
    on("ActFileArchiver", [this](TMDIChild* c) { ActFileArchiverExecute(*c); });
    on("ActFileeTransmit", [this](TMDIChild* c) { ActFileeTransmitExecute(*c); });
    on("ActImpExpGraph", [this](TMDIChild* c) { ActImpExpGraphExecute(c); });
    InstallExchangePrintedText();
    on("ActMigrationVXL", [this](TMDIChild* c) {
        if (c)
            ShowMigrationVersVXL(*c, this);
    });
    InstallLayoutImportHost();
    LayoutImportHost().NewProjectFromBim = [this](const TSourcesBim& sources) -> TProjectDocument* {
        return NouvelleAffaireFromBim(*this, sources);
    };
    // HV design projects are read through the read-only Jet reader.
    OuvreAffaireHT = OpenHVJetProject;
    on("ActImpExpImplant", [this](TMDIChild* c) {
        if (c)
            Implantation(c, QString(), false, false, this);
    });
    on("ActImpFBim", [this](TMDIChild* c) {
        // Started with "/FBIM": the file box is read-only; with "/AFR" a
        // project whose file does not exist yet is saved after the import.
        const bool startup = !m_pendingBim.isEmpty();
        TProjectDocument* target = Implantation(c, m_pendingBim, true, startup, this);
        // The project to save is the one the import returns, which need not be the active one. The
        // cast gives null when nothing was returned, and then nothing is saved.
        auto* child = dynamic_cast<TMDIChild*>(target);
        if (child && startup && !m_pendingTemplate.isEmpty() && !QFileInfo::exists(child->FileName()))
            ActFileSaveExecute(*child);
        // Cleared only after the import and the save test have read them. A path left here would
        // make the next ActImpFBim from the menu count as a startup run, with its file box
        // read-only.
        m_pendingBim.clear();
        m_pendingTemplate.clear();
    });
    on("ActImpExpSPAC", [this](TMDIChild* c) {
        if (c)
            SPAC(*c, this);
    });
    on("ActCirCalcul", [this](TMDIChild* c) { ActCirCalculExecute(c); });
    on("ActHelpTips", [this](TMDIChild*) { ShowTips(); });
    on("ActWindowCascade", [this](TMDIChild*) { CascadeProjectWindows(*m_mdi); });
    on("ActWindowTileHorizontal", [this](TMDIChild*) { TileProjectWindows(*m_mdi, Qt::Horizontal); });
    on("ActWindowTileVertical", [this](TMDIChild*) { TileProjectWindows(*m_mdi, Qt::Vertical); });
    on("ActWindowArrangeAll", [this](TMDIChild*) { m_mdi->tileSubWindows(); });
    if (QMenu* list = m_surfaces.menus.value(QStringLiteral("dxBarListWindows")))
        InstallWindowListMenu(*list, *m_mdi);
    createFontBoxes();
    // The command editor's reports reach the open projects.
    SetCmdEditorListener([this](const QString& project, const QString& operation, const QString& line) {
        return CmdEditorUpdate(project, operation, line);
    });
    // The "Environnement" bar's window list: the same list, dropped from its button.
    if (QAction* workspace = Command(QStringLiteral("WorkspaceItem")); workspace && !workspace->menu()) {
        auto* list = new QMenu(QStringLiteral("Liste des fenêtres"), this);
        list->setObjectName(QStringLiteral("dxBarWorkspaceList"));
        InstallWindowListMenu(*list, *m_mdi);
        // An action with a menu counts as handled in HasCommandHandler, so this also keeps the
        // button on without an entry in the handler table. The instant popup below makes a plain
        // click drop the list; a tool button's default mode wants a long press for it.
        workspace->setMenu(list);
        if (QToolBar* bar = m_surfaces.toolbars.value(QStringLiteral("dxBarWhorkspace")))
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(workspace)))
                button->setPopupMode(QToolButton::InstantPopup);
    }
    wireViewCommands();

    for (auto it = m_surfaces.actions.cbegin(); it != m_surfaces.actions.cend(); ++it) {
        const QString name = it.key();
        // The name is captured by value because the iterator does not outlive the loop. The null
        // sender makes the active project the target.
        connect(it.value(), &QAction::triggered, this, [this, name] { RunCommand(name, nullptr); });
    }
    if (m_surfaces.curSrc)
        connect(m_surfaces.curSrc, &QComboBox::currentIndexChanged, this, [this](int) {
            // currentIndexChanged also fires for changes made by code, such as the
            // setCurrentIndex(0) in UpdateMenuItems. Without this guard such a change would run
            // ActSrcCur as if the user had chosen it, and RunCommand would start another refresh
            // inside the current one.
            if (!m_activatingForm && !m_inUpdateMenu)
                RunCommand(QStringLiteral("ActSrcCur"), nullptr);
        });
    if (m_surfaces.curDist)
        connect(m_surfaces.curDist, &QComboBox::activated, this, [this](int) {
            if (!m_activatingForm && !m_inUpdateMenu)
                RunCommand(QStringLiteral("ActDistCur"), nullptr);
        });
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { ActiveFormChange(nullptr); });
}

// Merges a burst of requests into one refresh. The zero timer fires once control is back in the
// event loop, so ten keys released before then cost one pass, not ten.
void TMainFerlan5::ScheduleCommandUpdate()
{
    if (m_updateScheduled)
        return;
    m_updateScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Lowered before the refresh, not after it, so that a request made during the refresh
        // queues a new pass and is not lost.
        m_updateScheduled = false;
        UpdateMenuItems();
    });
}

void TMainFerlan5::UpdateMenuItems()
{
    // A refresh refused here is dropped, not queued: whoever ends a busy period, a print or a
    // dialog must see that another one follows. That is why ActFileSaveExecute brings the busy
    // level down before it calls this method.
    if (!FerlanInitialized || InPrinting() || GetBusy() || m_appClosing || GetIsDlgEnCours())
        return;
    // Raised while the selectors are written, so that their signals are not taken for choices of
    // the user. The flag is lowered again before the schematic items and the menus are updated.
    m_inUpdateMenu = true;
    TMDIChild* child = ActiveChild();
    const TCommandContext c = CommandContext(child);
    // Must come before the selectors below, which read the enabled states this call has just set
    // on ActSrcCur and ActDistCur.
    ApplyCommandStates(c);
    CheckViewActions(child);
    // The selectors follow the active project.
    QAction* curSrc = Command(QStringLiteral("ActSrcCur"));
    if (m_surfaces.curSrc && curSrc && !curSrc->isEnabled())
        m_surfaces.curSrc->setCurrentIndex(0);
    QAction* curDist = Command(QStringLiteral("ActDistCur"));
    // A disabled ActDistCur empties the box. An enabled one shows the name of the current
    // distribution, written only when the text differs and not while the project is still at
    // tsInitialize.
    if (m_surfaces.curDist && curDist) {
        if (!curDist->isEnabled())
            m_surfaces.curDist->clear();
        else if (child && child->DocState() != tsInitialize && !child->FCurDistrib.FName.isEmpty() &&
                 m_surfaces.curDist->currentText() != child->FCurDistrib.FName)
            m_surfaces.curDist->setEditText(child->FCurDistrib.FName);
    }
    m_inUpdateMenu = false;
    UpdateSchematiqueItems();
    // The menu groups.
    UpdateMainMenus();
    updateFrameTitle();
}

void TMainFerlan5::ApplyCommandStates(const TCommandContext& c)
{
    for (const QString& name : RuledCommands()) {
        QAction* a = m_surfaces.actions.value(name);
        if (!a)
            continue;
        // No value means the command has no answer from the rules and its state is left alone. A
        // rule saying yes is skipped for a command already turned off for want of a handler; a
        // rule saying no is applied in any case. On the first pass such a command may go on here,
        // and DisableUnbuiltCommands then turns it off and records it.
        const std::optional<bool> enabled = CommandEnabled(name, c);
        // A command still without a handler stays off (below) rather than
        // going on and off again: its buttons and menus hear of no change.
        if (enabled && !(*enabled && m_unbuiltOff.contains(name) && !HasCommandHandler(name)))
            a->setEnabled(*enabled);
    }
    DisableUnbuiltCommands();
}

bool TMainFerlan5::HasCommandHandler(const QString& name) const
{
    if (m_commandHandlers.contains(name) || CommandHooks.contains(name) || ProjectCommandHooks.contains(name))
        return true;
    const QAction* a = m_surfaces.actions.value(name);
    // An action that opens a menu needs no handler of its own.
    return a && a->menu();
}

// Looks the handlers up anew on each pass, since hooks may be filled in after the window is built.
// m_unbuiltOff holds just the names turned off here, so a command disabled for another reason is
// not turned on by mistake.
void TMainFerlan5::DisableUnbuiltCommands()
{
    for (const QString& name : AllCommandNames()) {
        QAction* a = m_surfaces.actions.value(name);
        // The selectors of the ribbon show the project's state; their own rules drive them.
        if (!a || IsRibbonSelector(name))
            continue;
        // When a handler has appeared, the name leaves the set whether or not it has a rule. A
        // ruled command is not switched on here: ApplyCommandStates no longer skips it and gives
        // it the state its rule wants.
        if (!HasCommandHandler(name)) {
            a->setEnabled(false);
            m_unbuiltOff.insert(name);
        } else if (m_unbuiltOff.remove(name) && !RuledCommands().contains(name)) {
            // Built since: a command without a rule of its own is on again.
            a->setEnabled(true);
        }
    }
}

// Called with a null sender when the MDI area activates a window. It compares the project now in
// front with the last one recorded, refuses the change while busy, and otherwise moves the
// selectors, the current folder and the command states over to the new project.
void TMainFerlan5::ActiveFormChange(QObject* sender)
{
    if (m_appClosing)
        return;
    auto* given = qobject_cast<TMDIChild*>(sender);
    TMDIChild* now = given ? given : ActiveChild();
    const bool changed = now != m_lastActiveChild;
    // The last project is looked up in the list of open windows before it is used, so one that has
    // closed since is not brought back.
    if (GetBusy() && changed && m_lastActiveChild && ProjectWindows().contains(m_lastActiveChild)) {
        // Busy: the previous project window stays in front.
        if (QMdiSubWindow* sub = SubWindowOf(m_lastActiveChild)) {
            // Activating the sub-window can signal this method again. By then the project in front
            // equals m_lastActiveChild, so nothing has changed and the nested call does not switch
            // windows again. The flag keeps the selectors from running commands meanwhile.
            m_activatingForm = true;
            m_mdi->setActiveSubWindow(sub);
            m_activatingForm = false;
        }
        return;
    }
    if (!now || changed)
        activeChildChanged(now);
    // The floating tool windows are those of the project in front: the others' hide.
    if (now && changed)
        PostHideInactiveToolWindows();
    // A repeated activation of the project in front still refreshes the commands. A sender that is
    // the last recorded project but no longer the active one does not.
    if (changed || (now && now == ActiveChild())) {
        // While the menus follow the window, the base distribution is the one its general diagram shows.
        const auto* general = now ? dynamic_cast<const TUnifGen*>(WorkView(*now, TShowVision::tvUnifGen)) : nullptr;
        // Holds only for the length of the refresh that follows, then goes back to -1. It is also
        // -1 when the project has no general diagram or that diagram has no selector.
        FCurUnifGenBaseUGenItemIndex = general && general->BaseUGen ? general->BaseUGen->currentIndex() : -1;
        UpdateMenuItems();
        FCurUnifGenBaseUGenItemIndex = -1;
    }
    updateFrameTitle();
}

void TMainFerlan5::activeChildChanged(TMDIChild* now)
{
    // The earlier value is put back at the end, not simply false, so that a call made while a
    // refresh holds the flag leaves it raised for the rest of that refresh.
    const bool inUpdate = m_inUpdateMenu;
    m_inUpdateMenu = true;
    // ActiveFormChange detects a change against this value, so it must be recorded for a null
    // project too.
    m_lastActiveChild = now;
    if (!now) {
        fillSectionCombo(nullptr);
    } else {
        selCrbFrmFollows(now);
        const QString file = now->FileName();
        // The process's current folder follows the project: "/a/b/x.afr" gives "/a/b", while an
        // unnamed project or another document type gives the projects folder. SaveAsFolder and
        // ActFileDeleteExecute start from it. A folder that does not exist leaves the current one
        // as it was.
        const QString folder =
            now->FTypDoc == Doc_Afr && !file.isEmpty() ? QFileInfo(file).absolutePath() : Folders().RepAFR();
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            QDir::setCurrent(folder);
        fillSectionCombo(now);
    }
    m_inUpdateMenu = inUpdate;
}

void TMainFerlan5::updateFrameTitle()
{
    const QMdiSubWindow* sub = m_mdi ? m_mdi->activeSubWindow() : nullptr;
    const QString title = QString::fromUtf8(kMainWindowTitle);
    // The project's name joins the title only when its window is maximized. Both texts go into one
    // arg call, so a "%1" or "%2" inside the project's title is not replaced in its turn.
    if (sub && sub->isMaximized() && !sub->windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("%1 - [%2]").arg(title, sub->windowTitle()));
    else
        setWindowTitle(title);
}

// ---- saving ----

bool TMainFerlan5::NeedsSaveAs(const TMDIChild& child)
{
    // New, an as-built installation, an archive, a file of another era, or a
    // temporary or backup file: never written over in place.
    const QString name = child.FileName();
    // One condition is enough, and the endings match in either case. ActFileSaveExecute uses the
    // answer to choose between writing in place and asking for a name; ActFileSaveAsExecute uses
    // it to refuse the short path when the same name is chosen again.
    return child.FVersInitiale == tv_NewDoc || child.FVersInitiale == tv_CorruptFile || child.FAffaireInstallee ||
           child.FTypDoc == Doc_Archive || child.FVersInitiale != tv_Ferlan5 ||
           name.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".~afr"), Qt::CaseInsensitive);
}

// Returns true only when the project was written. Exceptions are shown here and come out as false,
// so a caller can tell from the result alone whether it may go on.
bool TMainFerlan5::ActFileSaveExecute(TMDIChild& child)
{
    BeginBusyCursor();
    bool saved = false;
    try {
        // Emptied first because ActFileSaveAsExecute gives this name back to the project on
        // cancel. A name left by an earlier archive would otherwise be put on this project.
        m_oldFileName.clear();
        if (child.FTypDoc == Doc_Archive) {
            m_oldFileName = child.FileName();
            // With FCountNewDoc at 3 the archive becomes "Document3" in its own folder, which lets
            // ProposedSaveName offer the project's title instead. NeedsSaveAs is true for an
            // archive, so the save dialog always follows.
            child.ForceFileName(QDir(QFileInfo(child.FileName()).absolutePath())
                                    .filePath(QStringLiteral("Document%1").arg(FCountNewDoc)));
        }
        if (NeedsSaveAs(child)) {
            saved = ActFileSaveAsExecute(child);
        } else {
            QString name;
            saved = child.WriteFile(name);
            // A file that cannot be written (read-only, its folder gone, a
            // full disk): another name, when the user asks for it.
            if (!saved && child.TakeSaveAsWanted())
                saved = ActFileSaveAsExecute(child);
        }
    } catch (const EFerError& e) {
        ShowMessageEx(e.message(), this);
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()), this);
    }
    // Busy periods nest, so the level is brought down until none is left, including any a failed
    // write did not close. This also ends a period the caller opened before the save.
    while (GetBusy())
        SetBusy(false);
    FCurUnifGenBaseUGenItemIndex = -1;
    EndBusyCursor();
    UpdateMenuItems();
    return saved;
}

QString TMainFerlan5::SaveAsFolder(bool model) const
{
    // The projects folder by preference; else the current folder (the active
    // project's own, see activeChildChanged), unless that is a templates or a
    // working-copy folder.
    if (m_settings.UseRepAff)
        return Folders().RepAFR();
    const QString current = QDir::currentPath();
    const auto inside = [&current](const QString& folder) {
        // An empty folder must be refused first: any path contains the empty string, so an unset
        // configuration folder would make each current folder count as a templates folder.
        return !folder.isEmpty() &&
               current.toUpper().contains(QDir::cleanPath(QDir::fromNativeSeparators(folder)).toUpper());
    };
    const QString templates = Folders().GetRepCFG().isEmpty() ? QString()
                                                              : QDir::cleanPath(Folders().GetRepCFG() + QStringLiteral("../Template"));
    // Saving a model lifts only the templates exclusion; a working-copy folder is refused in both
    // cases.
    if ((!model && inside(templates)) || inside(GetTempPathForAfr()))
        return Folders().RepAFR();
    return current;
}

// Only a default name starting with "Document" gives way to the project's title. Characters that
// file names cannot hold become dashes, so "Lot A/B" is proposed as "Lot A-B". The title brings no
// extension; ActFileSaveAsExecute adds it to the chosen name.
QString TMainFerlan5::ProposedSaveName(const TMDIChild& child) const
{
    QString proposed = QFileInfo(child.FileName()).fileName();
    const QString title = child.FInfos.Affaire.text();
    if (!title.isEmpty() && proposed.startsWith(QLatin1String("Document"))) {
        proposed = title;
        for (const QChar bad : QStringLiteral("\\/:*?\"<>|"))
            proposed.replace(bad, QLatin1Char('-'));
    }
    return proposed;
}

// Asks for a name, checks it, then writes. A cancel, a refused name and a failed write all return
// false. ChooseSaveName, when set, stands in for the dialog and receives the same proposed path.
bool TMainFerlan5::ActFileSaveAsExecute(TMDIChild& child, bool asModel)
{
    const bool mayReplace = child.FVersInitiale == tv_NewDoc || child.FVersInitiale == tv_Ferlan5;
    QString folder = SaveAsFolder(asModel || child.FTypDoc == Doc_Mdl);
    if (asModel)
        folder = QDir::cleanPath(Folders().GetRepCFG() + QStringLiteral("../Template"));
    QString proposed =
        asModel ? QFileInfo(child.FileName()).completeBaseName() + QStringLiteral(".mdl") : ProposedSaveName(child);
    QString chosen;
    bool accepted = false;
    if (ChooseSaveName) {
        accepted = ChooseSaveName(chosen, QDir(folder).filePath(proposed), mayReplace);
    } else {
        // A folder the project cannot be named in keeps the dialog open; the models go to their folder.
        TProjectSaveDialog dialog(this, QDir(folder).filePath(proposed));
        // The overwrite question would serve no purpose: when mayReplace is false an existing file
        // is refused further down, whatever the user answers.
        if (!mayReplace)
            dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        if (asModel || child.FTypDoc == Doc_Mdl)
            dialog.selectNameFilter(QStringLiteral("Modèles Pravelo (*.mdl)"));
        accepted = platform::ExecDialog(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        if (accepted)
            chosen = dialog.selectedFiles().constFirst();
    }
    if (!accepted) {
        if (!m_oldFileName.isEmpty())
            child.ForceFileName(m_oldFileName);
        return false;
    }
    try {
        // Choosing the project's own name amounts to a plain save and skips the checks below,
        // among them the one on existing files.
        if (!asModel && !NeedsSaveAs(child) && SameFileName(chosen, child.FileName())) {
            QString none;
            return child.WriteFile(none);
        }
        const QString ext = QFileInfo(chosen).suffix().toLower();
        // Only the part after the last dot is compared, so "Tour 1.2" has the suffix "2" and
        // becomes "Tour 1.2.afr".
        if (ext != QLatin1String("afr") && ext != QLatin1String("mdl"))
            chosen += QStringLiteral(".afr");
        // The type follows the name really chosen, not asModel: a model saved as "x.afr" becomes
        // an ordinary project, and then it also enters the recent files.
        child.FTypDoc = chosen.endsWith(QLatin1String(".mdl"), Qt::CaseInsensitive) ? Doc_Mdl : Doc_Afr;
        // A recovered or converted project never replaces a file.
        if (!mayReplace && QFileInfo::exists(chosen))
            throw EFerError(QStringLiteral("Impossible d'enregistrer le fichier \r%1\r\rUn fichier d'affaire récupéré "
                                           "ne peut remplacer un fichier existant.\rChangez le nom du fichier ou le "
                                           "dossier de destination.")
                                .arg(chosen));
        // These errors are thrown to reach the catch at the end of this method, which shows the
        // text and returns false.
        if (QFileInfo::exists(chosen) && !QFileInfo(chosen).isWritable())
            throw EFerError(QStringLiteral("Impossible d'enregistrer le fichier \r%1\r\rLe fichier d'affaire "
                                           "sélectionné est en cours d'utilisation.\rChangez le nom du fichier ou le "
                                           "dossier de destination.")
                                .arg(chosen));
        // A project converted read only is prepared as the user says (being
        // studied or built) before it takes its new name; cancelling writes nothing.
        if (!IsModeCompare() && child.ModifInterdite() &&
            (child.FOrigineVersion.Version != child.FAutentic.Version ||
             child.FOrigineVersion.Revision != child.FAutentic.Revision) &&
            !child.UpdateAfrBeforeSave())
            return false;
        // Raised only around the write. The catch below lowers it too, since an exception jumps
        // over the normal reset.
        m_openAfterFromSaveAs = true;
        QString target = chosen;
        const bool written = child.WriteFile(target);
        m_openAfterFromSaveAs = false;
        // Written nowhere: another name, when the user asks for it (a few times at most).
        static int retries = 0;
        // The counter is shared by the nested calls and the rollback restores it as each returns.
        // It runs 0, 1, 2, 3, and at 3 no further call is made, so one command asks for a name
        // four times at most.
        if (!written && child.TakeSaveAsWanted() && retries < 3) {
            const QScopedValueRollback nested(retries, retries + 1);
            return ActFileSaveAsExecute(child, asModel);
        }
        if (written && child.FTypDoc != Doc_Mdl)
            AddRecentFile(child.FileName().isEmpty() ? target : child.FileName());
        // The window is titled after the name it was saved under.
        if (written)
            child.ForceFileName(child.FileName());
        if (QMdiSubWindow* sub = SubWindowOf(&child)) {
            sub->setWindowTitle(child.Caption());
            if (TProjectWindow* frame = frameOf(&child))
                frame->setWindowTitle(child.Caption());
        }
        FCurUnifGenBaseUGenItemIndex = -1;
        return written;
    } catch (const std::exception& e) {
        m_openAfterFromSaveAs = false;
        const auto* fer = dynamic_cast<const EFerError*>(&e);
        ShowMessageEx(fer ? fer->message() : QString::fromUtf8(e.what()), this);
        return false;
    }
}

// Nothing is deleted until the user has confirmed, the name ends in ".afr" and no open project
// uses the file. ChooseFileToDelete, when set, replaces the file box.
void TMainFerlan5::ActFileDeleteExecute()
{
    QString name;
    if (ChooseFileToDelete)
        name = ChooseFileToDelete();
    else
        name = platform::GetOpenFileName(this, QString(), QDir::currentPath(), kOpenCommandFilter);
    if (name.isEmpty())
        return;
    if (MessageDlgEx(QStringLiteral("Supprimer l'affaire :\r%1").arg(name), mtConfirmation, mbYes | mbNo, 0, this) !=
        mrYes)
        return;
    // Only a project file is deleted (with its side files): anything else is left and the user told so.
    if (!name.endsWith(QLatin1String(".afr"), Qt::CaseInsensitive)) {
        ShowMessageEx(QStringLiteral("Le fichier '%1' n'est pas une affaire Pravelo").arg(name), this);
        return;
    }
    // An open project is not deleted under its window.
    for (TMDIChild* child : ProjectWindows())
        if (SameFileName(child->FileName(), name)) {
            ShowMessageEx(QStringLiteral("Le fichier %1 est déjà ouvert").arg(name), this);
            return;
        }
    if (!EffaceAff(name))
        ShowMessageEx(QStringLiteral("Impossible de supprimer l'affaire :\r%1").arg(name), this);
}

void TMainFerlan5::SendByMail(TMDIChild& child)
{
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (mailer.isEmpty()) {
        ShowMessageEx(QStringLiteral("Aucun client de messagerie n'est disponible pour envoyer l'affaire."), this);
        return;
    }
    // The project file itself is attached (the mail client copies it).
    const QString file = child.FileName();
    // What is sent is the file on disk, so a project not yet saved has nothing to attach, and
    // changes not yet saved in the window are not part of the message.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        ShowMessageEx(QStringLiteral("Enregistrez l'affaire avant de l'envoyer."), this);
        return;
    }
    // The arguments go as a list, not as one command line, so a path with spaces stays one
    // argument.
    QProcess::startDetached(mailer, {QStringLiteral("--attach"), file});
}

// False means that no drawing program is set or that it could not be started; true says only that
// the process started, as nothing waits for it.
bool TMainFerlan5::ActDispFerDessExecute()
{
    const QString& program = UtilitaireFerlanDessin();
    if (program.isEmpty())
        return false;
    // Started directly with its arguments (no shell): the path comes from the settings.
    return QProcess::startDetached(program,
                                   DrawingModuleArguments(m_drawingModule, GetFileVersionInfoStr(program, vkFileVersion)));
}

// Builds the same arguments ActDispFerDessExecute starts the program with, so a change to one
// belongs in the other. The list is empty when no program is set.
QStringList TMainFerlan5::DrawingEditorArguments() const
{
    const QString& program = UtilitaireFerlanDessin();
    return program.isEmpty() ? QStringList()
                             : DrawingModuleArguments(m_drawingModule, GetFileVersionInfoStr(program, vkFileVersion));
}

} // namespace fer
