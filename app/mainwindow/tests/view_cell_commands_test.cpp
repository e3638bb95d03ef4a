// The views of the sample's project window hand their active cell to the
// main window's commands: in the quick-entry sheet, the board diagram and the
// general diagram a cell of each kind the view shows made active gives the
// commands the states of the rules' table; the synoptic group leaves them
// off, and the results window leaves them as the view shown has them.
#include "boarddiagram/board_model.h"
#include "boarddiagram/unif_tab.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "command_cell_table.h"
#include "controls/fspread8.h"
#include "generaldiagram/unif_gen.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/navigation_groups.h"
#include "projectwindow/project_window.h"
#include "projectwindow/results_window.h"
#include "projectwindow/tool_windows.h"
#include "projectwindow/work_views.h"
#include "sample_projects_fixture.h"

#include <QAction>
#include <cstring>

using namespace fer;
using namespace fer::test_support;

namespace {

class ViewCellCommands : public SampleProjectsFixture {
protected:
    void SetUp() override
    {
        SampleProjectsFixture::SetUp();
        answerDialogsWith(mrNo);
    }
    // The project window of the sample, shown in the main window.
    TMDIChild& opened()
    {
        shown();
        TMDIChild* child = openedCopy(QStringLiteral("cellules.afr"));
        EXPECT_NE(child, nullptr);
        return *child;
    }
    // After a cell was made active: the kind the main window was told, and
    // each command of the table as the menus show it, against the rules over
    // what the main window knows and, for those that follow the cell alone
    // in this project, against the table.
    void expectCommandsFollow(TMDIChild& child, const TCommandView& view, int kind, const std::string& where)
    {
        window->UpdateMenuItems();
        const TCommandContext c = window->CommandContext(&child);
        EXPECT_EQ(c.activeCell, kind) << where;
        for (const TCellRow& row : CellRows()) {
            const QString name = QString::fromLatin1(row.command);
            QAction* a = window->Command(name);
            ASSERT_NE(a, nullptr) << row.command;
            EXPECT_EQ(std::optional<bool>(a->isEnabled()), CommandEnabled(name, c)) << row.command << " at " << where;
            // The commands that read nothing but the cell (and the project's
            // editable, several-board, AC state) here.
            static const QStringList byCellAlone = {"ActCirEdit",  "ActCirTri",       "ActCirInsertAsso",
                                                    "ActDistInfo", "ActDistOnduleur", "ActDistEquilibrage"};
            if (byCellAlone.contains(name) && c.curDistIsTab) {
                EXPECT_EQ(a->isEnabled(), CellState(row, view, kind)) << row.command << " at " << where;
            }
        }
    }
    TCommandView viewOf(TShowVision v) const
    {
        for (const TCommandView& view : CommandViews())
            if (!view.synoptic && view.view == v)
                return view;
        return {};
    }
};

// The general diagram: C2's device cell, TGBT's and TD1's busbars, the supply,
// an empty cell, each made active as a click makes it.
TEST_F(ViewCellCommands, TheGeneralDiagramsActiveCellRulesTheCommands)
{
    TMDIChild& child = opened();
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifGen"), &child);
    ASSERT_EQ(child.ShowGrid(), TShowVision::tvUnifGen);
    auto* general = dynamic_cast<TUnifGen*>(WorkView(child, TShowVision::tvUnifGen));
    ASSERT_TRUE(general && general->FDiagram);
    const TGeneralDiagram& d = *general->FDiagram;
    const auto activate = [&](int col, int row) {
        general->UnifGenGrid->SetActiveCell({col, row});
        general->SelectCell(col, row);
    };
    // The first cell of each kind the diagram shows, and an empty cell with nothing on its left.
    QList<int> kindsSeen;
    for (int row = 1; row <= general->UnifGenGrid->MaxRows(); ++row)
        for (int col = 2; col <= general->UnifGenGrid->MaxCols(); ++col) {
            const int kind = GetActiveCellType(d, col, row);
            const bool emptyAlone = kind == ckNone && GetActiveCellType(d, col - 1, row) == ckNone &&
                                    !d.CirData.CirDataFindItem(col, row);
            if (kindsSeen.contains(kind) || (kind == ckNone && !emptyAlone))
                continue;
            kindsSeen << kind;
            activate(col, row);
            expectCommandsFollow(child, viewOf(TShowVision::tvUnifGen), kind,
                                 "cell " + std::to_string(col) + "," + std::to_string(row));
        }
    for (int kind : {int(ckNone), int(ckCircuit), int(ckDistrib), int(ckSupplyN)})
        EXPECT_TRUE(kindsSeen.contains(kind)) << "no cell of kind " << kind;

    // C2's device cell: "Editer..." (Ctrl+E) opens C2's sheet.
    const TCir* c2 = d.CollCir.FindCir(QStringLiteral("C2"));
    ASSERT_TRUE(c2);
    const TCirData* device = d.CirData.FindItemByIndex(c2->NoIndex);
    ASSERT_TRUE(device);
    activate(device->X, device->Y + 2);
    window->UpdateMenuItems();
    QAction* edit = window->Command(QStringLiteral("ActCirEdit"));
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(window->Command(QStringLiteral("ActCirTri"))->isEnabled());
    EXPECT_FALSE(window->Command(QStringLiteral("ActDistInfo"))->isEnabled());
    int opened = 0;
    child.SaisCir = [&opened](int num) {
        opened = num;
        return false;
    };
    edit->trigger();
    EXPECT_EQ(opened, child.Circuits().NoItem(QStringLiteral("C2")));

    // A busbar's cell: the distribution's commands; "Circuit amont" for TD1 (fed by C5), not for TGBT.
    const auto busbar = [&](const QString& name) -> const TCirData* {
        const TCirData* bus = nullptr;
        d.CirData.ForEach([&](const TCirData& c) {
            const TCir* n = bus || GetActiveCellType(d, c.X, c.Y) != ckDistrib ? nullptr : NodeOfIndex(d, c.Index);
            if (n && n->NomTab == name)
                bus = &c;
        });
        return bus;
    };
    for (const char* board : {"TGBT", "TD1"}) {
        SCOPED_TRACE(board);
        const TCirData* bus = busbar(QString::fromLatin1(board));
        ASSERT_TRUE(bus);
        activate(bus->X, bus->Y);
        window->UpdateMenuItems();
        EXPECT_EQ(child.FCurDistrib.FName, QString::fromLatin1(board));
        for (const char* on : {"ActDistInfo", "ActDistOnduleur", "ActDistEquilibrage", "ActCirNew", "ActCirInsert"})
            EXPECT_TRUE(window->Command(QString::fromLatin1(on))->isEnabled()) << on;
        EXPECT_FALSE(window->Command(QStringLiteral("ActCirEdit"))->isEnabled());
        EXPECT_FALSE(window->Command(QStringLiteral("ActDistAval"))->isEnabled());
        EXPECT_EQ(window->Command(QStringLiteral("ActCirAmont"))->isEnabled(), std::strcmp(board, "TD1") == 0);
    }
    // C5 feeds TD1: "Distribution aval" from its cell.
    const TCir* c5 = d.CollCir.FindCir(QStringLiteral("C5"));
    ASSERT_TRUE(c5);
    const TCirData* feeder = d.CirData.FindItemByIndex(c5->NoIndex);
    ASSERT_TRUE(feeder);
    activate(feeder->X, feeder->Y);
    window->UpdateMenuItems();
    EXPECT_TRUE(window->Command(QStringLiteral("ActDistAval"))->isEnabled());

    // The results window focused: the commands stay those of the diagram's cell.
    auto* frame = qobject_cast<TProjectWindow*>(child.parent());
    ASSERT_TRUE(frame && frame->ToolWindows() && frame->ToolWindows()->Results());
    const TCommandContext before = window->CommandContext(&child);
    frame->ToolWindows()->Results()->setFocus();
    window->UpdateMenuItems();
    EXPECT_EQ(window->CommandContext(&child).activeCell, before.activeCell);
    EXPECT_TRUE(window->Command(QStringLiteral("ActDistAval"))->isEnabled());

    // The synoptic group: every command of the table off, whatever the diagram's cell.
    frame->SetActiveGroup(NBGroupSynoptique);
    QCoreApplication::processEvents();
    window->UpdateMenuItems();
    const TCommandView synoptic{QStringLiteral("Synoptique"), TShowVision::tvUnifGen, true};
    for (const TCellRow& row : CellRows())
        EXPECT_EQ(window->Command(QString::fromLatin1(row.command))->isEnabled(), CellState(row, synoptic, ckCircuit))
            << row.command;
}

// The sheet: a circuit's row is a circuit's cell, the entry row none.
TEST_F(ViewCellCommands, TheSheetsActiveRowRulesTheCommands)
{
    TMDIChild& child = opened();
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispTableur"), &child);
    auto* sheet = dynamic_cast<TSRapide*>(WorkView(child, TShowVision::tvTableur));
    ASSERT_NE(sheet, nullptr);
    sheet->SpreadCircuits->SetActiveCell({1, 2});
    expectCommandsFollow(child, viewOf(TShowVision::tvTableur), ckCircuit, "row 2");
    sheet->SpreadCircuits->SetActiveCell({1, sheet->SpreadCircuits->MaxEditRows() + 1});
    expectCommandsFollow(child, viewOf(TShowVision::tvTableur), ckNone, "the entry row");
}

// The board diagram: its incoming column is the board's cell, a circuit's
// column a circuit's cell, a column past the circuits none.
TEST_F(ViewCellCommands, TheBoardDiagramsActiveColumnRulesTheCommands)
{
    TMDIChild& child = opened();
    window->ActDispActiveWorkExecute(QStringLiteral("ActDispUnifTab"), &child);
    auto* board = dynamic_cast<TUnifTab*>(WorkView(child, TShowVision::tvUnifTab));
    ASSERT_TRUE(board && board->FModel);
    const int columns = board->FModel->SymbScr.Count();
    ASSERT_GT(columns, board->FModel->FNbIdxArr);
    ASSERT_GE(board->FModel->FNbIdxArr, 1);
    board->UnifTabGrid->SetActiveCell({1, 1});
    expectCommandsFollow(child, viewOf(TShowVision::tvUnifTab), ckDistrib, "the incoming column");
    board->UnifTabGrid->SetActiveCell({board->FModel->FNbIdxArr + 1, 1});
    expectCommandsFollow(child, viewOf(TShowVision::tvUnifTab), ckCircuit, "the first circuit's column");
    if (board->UnifTabGrid->MaxCols() > columns) {
        board->UnifTabGrid->SetActiveCell({columns + 1, 1});
        expectCommandsFollow(child, viewOf(TShowVision::tvUnifTab), ckNone, "past the circuits");
    }
}

} // namespace
