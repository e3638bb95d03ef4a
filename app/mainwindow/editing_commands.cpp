// The editing commands of the main window.
#include "mainwindow/editing_commands.h"

#include "controls/liste_choix.h"
#include "circuits/srapide.h"
#include "mainwindow/command_rules.h"
#include "controls/fspread8.h"
#include "platform/window_messages.h"
#include "editing/backup_redirect.h"
#include "editing/circuit_insertion.h"
#include "editing/circuit_sort.h"
#include "editing/delete_distrib.h"
#include "mainwindow/main_window.h"
#include "projectwindow/backup_board_dialog.h"
#include "projectwindow/columns_mask_dialog.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/supply_view.h"
#include "services/main_window_services.h"

#include <QGuiApplication>
#include <algorithm>

namespace fer {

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

} // namespace

void InstallEditingCommands(TMainFerlan5& main)
{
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
        if (!child.SecoursExiste())
            return;
        SupprimeScr(child);
        child.RafraichitVueActive();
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
    main.ProjectCommandHooks.insert(QStringLiteral("ActCirNew"), [](TMDIChild& child) {
        const QString style = child.GetSelectorStyle ? child.GetSelectorStyle() : QString();
        if (CirNew(child, style) > 0)
            child.RafraichitVueActive();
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
    main.ViewCommandState = [sheetOf](TMDIChild& child, TCommandContext& c) {
        if (TSRapide* sheet = sheetOf(child)) {
            const TLockCommands locks = sheet->LockCommands();
            c.lockEnabled = locks.lock;
            c.unlockEnabled = locks.unlock;
            c.circuitSelected = sheet->IsCircuitSelected();
            c.blockSelected = sheet->SpreadCircuits->IsBlockSelected();
            c.pasting = sheet->SpreadCircuits->inPaste();
        }
    };
    for (const bool lock : {true, false})
        main.ProjectCommandHooks.insert(lock ? QStringLiteral("ActCirVerrouille") : QStringLiteral("ActCirDeverrouiller"),
                                        [sheetOf, lock](TMDIChild& child) {
                                            if (TSRapide* sheet = sheetOf(child))
                                                sheet->Message(platform::WM_LOCK_CIRCUITS, 0, lock ? 1 : 0);
                                        });
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditSheetFind"), [sheetOf](TMDIChild& child) {
        if (TSRapide* sheet = sheetOf(child))
            sheet->Rechercher();
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditSheetFindMore"), [sheetOf](TMDIChild& child) {
        if (TSRapide* sheet = sheetOf(child))
            sheet->RechercherEncore();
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
    main.ProjectCommandHooks.insert(QStringLiteral("ActDistTri"), [](TMDIChild& child) {
        TriDistribCommand(child, child.ShowGrid() == TShowVision::tvTableur);
        child.RafraichitVueActive();
    });
    // The masked columns of the sheet, or of the route list when the routes are shown.
    main.ProjectCommandHooks.insert(QStringLiteral("ActDispCols"), [](TMDIChild& child) {
        MasqueColonnes(child, child.ShowGrid() == TShowVision::tvChemins ? 1 : 0);
    });
    // The source selector: the installation shown from the normal or the backup supply.
    main.ProjectCommandHooks.insert(QStringLiteral("ActSrcCur"), [](TMDIChild& child) {
        const TMainWindowServices* services = MainWindowServices();
        ChangeCurrentSource(child, services ? services->SourceSelectorIndex() : 0);
    });
    main.ProjectCommandHooks.insert(QStringLiteral("ActEditUndo"), [](TMDIChild& child) {
        if (child.FProjectUndo && child.FProjectUndo->Journal().Count() > 0)
            child.FProjectUndo->Journal().Undo(1);
        child.RafraichitVueActive();
    });
    main.UndoActionNames = [](TMDIChild& child) {
        QStringList names = child.FProjectUndo ? child.FProjectUndo->Journal().ListeUndo() : QStringList();
        std::reverse(names.begin(), names.end());
        return names;
    };
    main.UndoActions = [](TMDIChild& child, int count) {
        if (child.FProjectUndo && count > 0)
            child.FProjectUndo->Journal().Undo(std::min(count, child.FProjectUndo->Journal().Count()));
        child.RafraichitVueActive();
    };
}

} // namespace fer
