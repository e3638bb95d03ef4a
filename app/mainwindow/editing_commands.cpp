// The editing commands of the main window.
#include "mainwindow/editing_commands.h"

#include "boarddiagram/unif_tab.h"
#include "controls/liste_choix.h"
#include "circuits/srapide.h"
#include "mainwindow/command_rules.h"
#include "controls/fspread8.h"
#include "controls/works.h"
#include "platform/window_messages.h"
#include "editing/backup_redirect.h"
#include "editing/circuit_insertion.h"
#include "editing/circuit_sort.h"
#include "mainwindow/distribution_tree_sort.h"
#include "mainwindow/project_info_command.h"
#include "editing/backup_supply_removal.h"
#include "editing/delete_distrib.h"
#include "editing/distribution_locks.h"
#include "mainwindow/main_window.h"
#include "mainwindow/recovery_panel.h"
#include "projectwindow/backup_board_dialog.h"
#include "projectwindow/circuit_navigation.h"
#include "projectwindow/columns_mask_dialog.h"
#include "projectwindow/distribution_info.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/supply_view.h"
#include "projectwindow/work_views.h"
#include "services/main_window_services.h"
#include "studies/routes/forms/cheminements.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <algorithm>

namespace fer {

namespace {
// The editing bar of the window that frames `child`, none without a frame.
TEditingBar* EditingBarOf(TMDIChild& child)
{
    auto* frame = qobject_cast<TProjectWindow*>(child.parent());
    return frame ? frame->EditingBar() : nullptr;
}
} // namespace

std::function<bool(const QStringList& names, const QString& current, QString& chosen)> ChooseDistributionToDelete;

namespace {

bool ChooseFromList(TMDIChild& child, const QStringList& names, QString& chosen)
{
    if (ChooseDistributionToDelete)
        return ChooseDistributionToDelete(names, child.FCurDistrib.FName, chosen);
    if (names.isEmpty())
        return false;
    int row = 1;
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(child.FCurDistrib.FName, Qt::CaseInsensitive) == 0)
            row = i + 1;
    if (!ExecListeChoix(&child, 200, row, {}, {}, nullptr, -1, -1, names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), QString(),
                        QStringLiteral("Supprimer une distribution")))
        return false;
    chosen = names.value(row - 1);
    return !chosen.isEmpty();
}

// The distributions the deletion offers: the tab captions, else the lists.
QStringList Distributions(TMDIChild& child)
{
    QStringList names = child.Views.DistribTabs ? child.Views.DistribTabs() : child.TabSet1;
    if (names.isEmpty()) {
        for (int i = 1; i <= child.TableauxItems().Count(); ++i)
            names << child.TableauxItems().GetIdx(i)->Repere.text();
        for (int i = 1; i <= child.KanaPrefsItems().Count(); ++i)
            names << child.KanaPrefsItems().GetIdx(i)->Repere.text();
    }
    return names;
}

enum class TEditOperation { Cut, Copy, Paste, Delete };

// The standard edit operation of a text control; Delete is its key.
void SendToControl(QWidget* target, TEditOperation op)
{
    if (!target)
        return;
    switch (op) {
    case TEditOperation::Cut: QMetaObject::invokeMethod(target, "cut"); break;
    case TEditOperation::Copy: QMetaObject::invokeMethod(target, "copy"); break;
    case TEditOperation::Paste: QMetaObject::invokeMethod(target, "paste"); break;
    case TEditOperation::Delete: {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        break;
    }
    }
}

TCustomFSpread8* GridOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<TCustomFSpread8*>(w))
            return grid;
    return nullptr;
}

// 1. Cut and delete with the focus in the recovered-documents list delete its selected rows.
bool DeletesRecoveredDocuments(TMainFerlan5& main, TEditOperation op)
{
    if (op != TEditOperation::Cut && op != TEditOperation::Delete)
        return false;
    TRecoveryPanel* panel = main.RecoveryPanel();
    if (!panel || !panel->isVisible() || !panel->List()->hasFocus())
        return false;
    const std::vector<int> rows = panel->SelectedRows();
    if (!rows.empty() && panel->DeleteRows)
        panel->DeleteRows(rows);
    return true;
}

// 3. The project's work view shown does the work; a delete that went through refreshes it.
void RunOnWorkView(TMDIChild& child, TEditOperation op)
{
    TWorks* view = child.ActiveWorkView();
    if (!view)
        return;
    switch (op) {
    case TEditOperation::Cut: view->DoCut(); break;
    case TEditOperation::Copy: view->DoCopy(); break;
    case TEditOperation::Paste: view->DoPaste(); break;
    case TEditOperation::Delete:
        if (view->DoDelete() && child.ShowGrid() != TShowVision::tvUnifGen)
            child.SendDocActive(platform::WM_REFRESH_VIEW, 1, -1);
        break;
    }
}

// 4. A dialog's grid with the focus works on its own selection.
bool RunOnDialogGrid(TEditOperation op)
{
    TCustomFSpread8* grid = GridOf(QApplication::focusWidget());
    if (!grid)
        return false;
    switch (op) {
    case TEditOperation::Cut: grid->CutToClipBoard(); break;
    case TEditOperation::Copy: grid->CopyToClipBoard(); break;
    case TEditOperation::Paste: grid->PasteFromClipBoard(); break;
    case TEditOperation::Delete: grid->Del(); break;
    }
    return true;
}

// Where Edition's cut, copy, paste and delete go, in this order.
void RouteEditCommand(TMainFerlan5& main, TMDIChild* child, TEditOperation op)
{
    if (main.GetBusy())
        return;
    if (DeletesRecoveredDocuments(main, op))
        return;
    if (!child)
        return;
    if (!main.GetIsDlgEnCours()) {
        RunOnWorkView(*child, op);
        return;
    }
    if (RunOnDialogGrid(op))
        return;
    // 5. Any other control with the focus: its own edit operation.
    SendToControl(QApplication::focusWidget(), op);
}

} // namespace

void InstallEditingCommands(TMainFerlan5& main)
{
    const struct {
        const char* name;
        TEditOperation op;
    } edits[] = {{"ActEditCut", TEditOperation::Cut},
                 {"ActEditCopy", TEditOperation::Copy},
                 {"ActEditPaste", TEditOperation::Paste},
                 {"ActEditSuppr", TEditOperation::Delete}};
    for (const auto& e : edits)
        main.CommandHooks.insert(QString::fromLatin1(e.name),
                                 [&main, op = e.op](TMDIChild* child) { RouteEditCommand(main, child, op); });
    main.ProjectCommandHooks.insert(QStringLiteral("ActDistDel"), [](TMDIChild& child) {
        const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
        const bool forced = keys.testFlag(Qt::ShiftModifier) && keys.testFlag(Qt::ControlModifier);
        EffaceDistrib(child, QString(), forced, [&child](const QStringList&, QString& chosen) {
            return ChooseFromList(child, Distributions(child), chosen);
        });
        child.RafraichitVueActive();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActSrcNormale"), [](TMDIChild& child) {
        child.EditSource(true);
        child.RafraichitVueActive();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActSrcSecours"), [](TMDIChild& child) {
        child.EditSource(false);
        child.RafraichitVueActive();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActSrcDelSecours"), [](TMDIChild& child) {
        if (DeleteSecours(child))
            child.RafraichitVueActive();
    });
    // The circuit navigation: previous, next, upstream circuit, downstream distribution.
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirPred"), [](TMDIChild& child) { CirPred(child); });
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirSucc"), [](TMDIChild& child) { CirSucc(child); });
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirAmont"), [](TMDIChild& child) { CirAmont(child); });
    // "Informations..." and "Connecter un onduleur...": the current
    // distribution's form, the second on its UPS page.
    for (const auto& [name, page] : {std::pair{"ActDistInfo", ""}, std::pair{"ActDistOnduleur", "TSASI"}})
        main.ProjectCommandHooks.insert(QString::fromLatin1(name), [page = QString::fromLatin1(page)](TMDIChild& child) {
            if (InfoCurDistrib(child, page))
                child.RafraichitVueActive();
        });
    main.ProjectCommandHooks.insert(QStringLiteral("ActDistAval"), [](TMDIChild& child) {
        if (TWorks* view = child.ActiveWorkView())
            view->DistributionAval();
    });
    // The locks of the current distribution's circuits and of the whole project.
    for (const auto& [name, value] : {std::pair{"ActDistVerrou", true}, std::pair{"ActDistDeverrouille", false}})
        main.ProjectCommandHooks.insert(QString::fromLatin1(name), [value](TMDIChild& child) {
            VerrouTab(child, child.FCurDistrib.FName, value);
        });
    for (const auto& [name, value] :
         {std::pair{"ActOutilVerrouille", true}, std::pair{"ActOutilDeverrouille", false}})
        main.ProjectCommandHooks.insert(QString::fromLatin1(name), [value](TMDIChild& child) {
            VerrouAfr(child, value);
        });
    // "Raccordement du secours": the board of the selected backup feeder, or the
    // redirection of the backup supply.
    main.ProjectCommandHooks.insert(QStringLiteral("ActSrcRaccordSecours"), [](TMDIChild& child) {
        if (!child.SecoursExiste())
            return;
        RattacheSecours(child, false, [&child](const QString& current, const QString& proposed) {
            return ChooseBackupBoard(child, current, proposed);
        });
        child.RafraichitVueActive();
    });
    // "Nouveau": the dialog "Nouveau circuit" of the project window's bar
    // (a window without its bar makes one circuit of the selector's style).
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirNew"), [](TMDIChild& child) {
        if (TEditingBar* bar = EditingBarOf(child)) {
            if (bar->CirNew() > 0)
                child.RafraichitVueActive();
            return;
        }
        const QString style = child.GetSelectorStyle ? child.GetSelectorStyle() : QString();
        if (CirNew(child, style) > 0)
            child.RafraichitVueActive();
    });
    // "Insérer": the bar's toggle pressed, the style list drops down.
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirInsert"), [](TMDIChild& child) {
        TEditingBar* bar = EditingBarOf(child);
        if (!bar || child.ModifInterdite())
            return;
        bar->NewCircuit()->setChecked(true);
        bar->BtnNewCirClick();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirTri"), [](TMDIChild& child) {
        TriCirsCommand(child, child.FCurDistrib.FName, child.ShowGrid() == TShowVision::tvTableur);
        child.RafraichitVueActive();
    });
    // The quick-entry sheet's commands: locks and the search, when it is the view shown.
    const auto sheetOf = [](TMDIChild& child) {
        return child.ShowGrid() == TShowVision::tvTableur && child.FWorks[0]
                   ? dynamic_cast<TSRapide*>(child.FWorks[0])
                   : nullptr;
    };
    // The board diagram's page commands, at its active column.
    const auto boardOf = [](TMDIChild& child) {
        return child.ShowGrid() == TShowVision::tvUnifTab
                   ? dynamic_cast<TUnifTab*>(WorkView(child, TShowVision::tvUnifTab))
                   : nullptr;
    };
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditPgBreak"), [boardOf](TMDIChild& child) {
        if (TUnifTab* board = boardOf(child))
            board->SautDePage();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActMaintenanceRedessCir"), [boardOf](TMDIChild& child) {
        if (TUnifTab* board = boardOf(child))
            board->RedrawCir(false, QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    });
    // An associated circuit at the board diagram's active column, after it when Shift is down.
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirInsertAsso"), [](TMDIChild& child) {
        if (child.ModifInterdite())
            return;
        const bool after = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
        child.SendDocActive(platform::WM_INSERT_ASSOCIATED, 0, after ? 1 : 0);
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditInsPg"), [boardOf](TMDIChild& child) {
        if (TUnifTab* board = boardOf(child))
            board->InsertPage();
    });
    // The locks of the circuits the view shown has selected (the sheet, the board or the general diagram).
    for (const bool lock : {true, false})
        main.ProjectCommandHooks.insert(lock ? QStringLiteral("ActCirVerrouille") : QStringLiteral("ActCirDeverrouiller"),
                                        [lock](TMDIChild& child) {
                                            if (!child.ModifInterdite())
                                                child.SendDocActive(platform::WM_LOCK_CIRCUITS, 0, lock ? 1 : 0);
                                        });
    // The routes grid searches too while the cable routes are shown.
    const auto routesOf = [](TMDIChild& child) {
        return child.ShowGrid() == TShowVision::tvChemins
                   ? dynamic_cast<TCheminements*>(WorkView(child, TShowVision::tvChemins))
                   : nullptr;
    };
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditSheetFind"), [sheetOf, routesOf](TMDIChild& child) {
        if (TSRapide* sheet = sheetOf(child))
            sheet->Rechercher();
        else if (TCheminements* routes = routesOf(child))
            routes->Rechercher();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditSheetFindMore"), [sheetOf, routesOf](TMDIChild& child) {
        if (TSRapide* sheet = sheetOf(child))
            sheet->RechercherEncore();
        else if (TCheminements* routes = routesOf(child))
            routes->RechercherEncore();
    });
    // Typical blocks: the sheet's selected block saved, a chosen block inserted at its active row.
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirBlockNew"), [sheetOf](TMDIChild& child) {
        if (TSRapide* sheet = sheetOf(child))
            sheet->SaveTypicalBlock();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirBlockIns"), [sheetOf, &main](TMDIChild& child) {
        TSRapide* sheet = sheetOf(child);
        if (!sheet)
            return;
        if (const int number = main.ChooseTypicalBlock(); number > 0)
            sheet->InsertTypicalBlock(number);
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActFileProperties"), [](TMDIChild& child) { ShowInfos(child); });
    // The distribution tree's sort, chosen in "Trier les distributions".
    main.ProjectCommandHooks.insert(QStringLiteral("ActDistTri"),
                                    [&main](TMDIChild& child) { ActDistTriExecute(main, child); });
    // The masked columns of the sheet, or of the route list when the routes are shown.
    main.ProjectCommandHooks.insert(QStringLiteral("ActDispCols"), [](TMDIChild& child) {
        MasqueColonnes(child, child.ShowGrid() == TShowVision::tvChemins ? 1 : 0);
    });
    // The source selector: the installation shown from the normal or the backup supply.
    main.ProjectCommandHooks.insert(QStringLiteral("ActSrcCur"), [](TMDIChild& child) {
        const TMainWindowServices* services = MainWindowServices();
        ChangeCurrentSource(child, services ? services->SourceSelectorIndex() : 0);
    });
    // "Editer...": the circuit selected in the view shown.
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirEdit"), [](TMDIChild& child) {
        if (TWorks* view = WorkView(child, child.ShowGrid()))
            view->EditCir();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditUndo"), [&main](TMDIChild& child) {
        if (main.GetBusy())
            return;
        // The sheet leaves its cell editor first, then the project undoes its last action.
        if (TWorks* view = child.FWorks[0])
            view->CommitPendingEdit();
        if (child.FProjectUndo && child.FProjectUndo->Journal().Count() > 0)
            child.FProjectUndo->HandleUndoMessage(0);
        child.RafraichitVueActive();
    });
    main.UndoActionNames = [](TMDIChild& child) {
        QStringList names = child.FProjectUndo ? child.FProjectUndo->Journal().ListeUndo() : QStringList();
        std::reverse(names.begin(), names.end());
        return names;
    };
    main.UndoActions = [](TMDIChild& child, int count) {
        if (TWorks* view = child.FWorks[0])
            view->CommitPendingEdit();
        if (child.FProjectUndo && count > 0)
            child.FProjectUndo->Journal().Undo(std::min(count, child.FProjectUndo->Journal().Count()));
        child.RafraichitVueActive();
    };
}

} // namespace fer
