// Blocks dropped inside the board diagram: which drops are taken, symbols
// moved in their column, circuit columns moved in one undoable step.
#include "boarddiagram/column_moves.h"

#include "boarddiagram/assoc_moves.h"
#include "boarddiagram/board_model.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "document/tests/circuit_records.h"
#include "document/tests/sample_project_fixture.h"
#include "editing/diagram_order.h"
#include "projectwindow/project_undo.h"
#include "symbols/base_dao.h"

#include <cstring>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>

using namespace fer;

namespace {

const QString kShippedConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

// Opens the sample project on distribution TGBT with a board model and an undo journal. A test
// adds its extra circuits first and then calls Open(), because the columns are laid out there;
// later changes to the document show in the columns after Rebuild().
struct ColumnMoves : test::SampleProjectTest {
    std::unique_ptr<TBoardDiagram> model;
    std::unique_ptr<TProjectUndo> undo;

    // Takes mark, main circuit and position: {"A2", "C4", 2} gives A2 as the second associated
    // circuit to the right of C4. The main circuit's mark goes into RepAval, which ties the two
    // together.
    void AddAssociated(const std::vector<std::tuple<const char*, const char*, int>>& circuits)
    {
        for (const auto& [mark, base, position] : circuits) {
            TRecCir a{};
            a.DebR.tRec = 11;
            a.DataSais.RepCir.setText(mark);
            a.DataSais.TabAmont.setText("TGBT");
            a.DataSais.TypRecepteur = 11;
            a.CtrlX2.RepAval.setText(base);
            // The position is signed: positive values stand right of the main circuit, negative
            // ones left of it.
            a.DataUnif.PosCirAss = int8_t(position);
            TRecordStore(*doc).AddRecord(doc->CircuitsAsso(), &a);
        }
    }
    // The order matters: the document is made operational before its Dao() is used, the
    // configuration folder is set before anything is drawn, and the distribution is chosen before
    // the model's columns are built from it.
    void Open()
    {
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        doc->Dao()->FRepCfg = kShippedConfig;
        undo = std::make_unique<TProjectUndo>(*doc, dir.filePath("afr.und"));
        ASSERT_TRUE(SetCurrentDistribution(*doc, QStringLiteral("TGBT")));
        model = std::make_unique<TBoardDiagram>(*doc);
        Rebuild();
    }
    // Lays out the columns and then loads each one. LoadCir counts columns from 1, while
    // SymbScr.At counts from 0.
    void Rebuild()
    {
        model->BuildDonDist(true);
        for (int c = 1; c <= model->SymbScr.Count(); ++c)
            model->LoadCir(c);
    }
    // The model and the undo journal are built on *doc, so both go before the base fixture's
    // TearDown deals with the document.
    void TearDown() override
    {
        model.reset();
        undo.reset();
        test::SampleProjectTest::TearDown();
    }
    // Marks from left to right. Entry 0 is the incoming column, which is why the tests compare
    // mid(1).
    QStringList Names() const
    {
        QStringList n;
        for (int i = 0; i < model->SymbScr.Count(); ++i)
            n << model->SymbScr.At(i).Name;
        return n;
    }
    // Column number counted from 1, as the drops use it: with the plain sample C1 is 2. An unknown
    // mark gives 0, since indexOf returns -1.
    int Column(const char* mark) const { return int(Names().indexOf(QString::fromLatin1(mark))) + 1; }
    // A row of -1 on both ends means the whole column is dragged, not a cell.
    static TColumnDrop Whole(int col, int newCol) { return TColumnDrop{col, -1, col, -1, newCol, -1, newCol, -1}; }
    static TColumnDrop Cell(int col, int row, int newCol, int newRow)
    {
        return TColumnDrop{col, row, col, row, newCol, newRow, newCol, newRow};
    }
    QStringList Steps() const { return undo->Journal().ListeUndo(); }
    // Circuit CJ1 of TGBT feeding busbar JDB1.
    TRecCir AddBusbar() { return test_support::AddBusbarCircuit(*doc); }
};

// The line counts its rows from 1 and the article ids from 0. Row r starts with symbol 10r and id
// 100r, so after any move an id must still be ten times its symbol; a shift applied to just one of
// the two arrays would show.
TEST(SymbolMoves, ASymbolMovedUpPushesTheRowsBetweenDownWithTheirArticles)
{
    TSymbolLine line;
    int32_t ids[10];
    for (int r = 1; r <= 10; ++r) {
        line[r] = uint8_t(10 * r);
        ids[r - 1] = 100 * r;
    }
    // Symbol 70 leaves row 7 for row 3, and the symbols of rows 3 to 6 each go down one row; rows
    // 1, 2 and 8 to 10 stay.
    MoveSymbolInLine(line, ids, 7, 3);
    const uint8_t up[10] = {10, 20, 70, 30, 40, 50, 60, 80, 90, 100};
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(line[r], up[r - 1]) << r;
        EXPECT_EQ(ids[r - 1], up[r - 1] * 10) << r;
    }
    // And back down again.
    MoveSymbolInLine(line, ids, 3, 7);
    // The opposite move restores the first state exactly, so no symbol or id was lost on the way.
    for (int r = 1; r <= 10; ++r) {
        EXPECT_EQ(line[r], 10 * r) << r;
        EXPECT_EQ(ids[r - 1], 100 * r) << r;
    }
    // Rows outside the line change nothing.
    MoveSymbolInLine(line, ids, 11, 2);
    MoveSymbolInLine(line, ids, 0, 2);
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(line[r], 10 * r) << r;
}

TEST_F(ColumnMoves, DropsAreTakenOrRefusedByWhatIsDraggedAndWhere)
{
    // Gives eight columns: the incoming one is 1, C1 to C4 are 2 to 5, A1 and A2 are 6 and 7, C5
    // is 8. The drops below are easiest to follow with these numbers.
    AddAssociated({{"A1", "C4", 1}, {"A2", "C4", 2}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "C4", "A1", "A2", "C5"}));
    const int n = model->SymbScr.Count();
    const int c3 = Column("C3");
    struct Case {
        const char* what;
        TColumnDrop drop;
        int width;
        TColumnDropKind kind;
        int newCol; // where the drop lands after acceptance
    } cases[] = {
        {"circuit onto circuit", Whole(Column("C2"), Column("C4")), 1, TColumnDropKind::CircuitMove, Column("C4")},
        {"two columns at once", Whole(Column("C2"), Column("C4")), 2, TColumnDropKind::Cancel, Column("C4")},
        {"circuit onto the incoming column", Whole(Column("C2"), 1), 1, TColumnDropKind::Cancel, 1},
        {"beyond the last column", Whole(Column("C2"), n + 1), 1, TColumnDropKind::Cancel, n + 1},
        {"the incoming column dragged", Whole(1, Column("C2")), 1, TColumnDropKind::Cancel, Column("C2")},
        {"a column that does not exist", Whole(n + 1, Column("C2")), 1, TColumnDropKind::Cancel, Column("C2")},
        // Onto an associated circuit: the nearest circuit towards the origin.
        {"C5 onto A1, only associated circuits between", Whole(Column("C5"), Column("A1")), 1, TColumnDropKind::Cancel,
         Column("A1")},
        {"C1 onto A1 to its right", Whole(Column("C1"), Column("A1")), 1, TColumnDropKind::CircuitMove, Column("C4")},
        {"C2 onto A2 to its right", Whole(Column("C2"), Column("A2")), 1, TColumnDropKind::CircuitMove, Column("C4")},
        {"associated circuit", Whole(Column("A2"), Column("C2")), 1, TColumnDropKind::AssociatedMove, Column("C2")},
        {"associated circuit after the last", Whole(Column("A2"), n + 1), 1, TColumnDropKind::AssociatedMove, n + 1},
        // Cells.
        {"symbol up its column", Cell(c3, 7, c3, 3), 1, TColumnDropKind::SymbolMove, c3},
        {"symbol onto the receiver", Cell(c3, 2, c3, 10), 1, TColumnDropKind::Cancel, c3},
        {"symbol into the text row", Cell(c3, 2, c3, 11), 1, TColumnDropKind::Cancel, c3},
        {"symbol onto another column", Cell(c3, 2, Column("C4"), 2), 1, TColumnDropKind::Cancel, Column("C4")},
    };
    // The loop variable is not const because AcceptColumnDrop may change the drop: C1 (column 2)
    // dropped on A1 (column 6) comes back with NewCol 5, the place of C4. The refused drops here
    // keep the column they had.
    for (Case& c : cases) {
        EXPECT_EQ(AcceptColumnDrop(*model, c.drop, c.width), c.kind) << c.what;
        EXPECT_EQ(c.drop.NewCol, c.newCol) << c.what;
    }
}

TEST_F(ColumnMoves, ACircuitOntoAnAssociatedCircuitWithNoCircuitBetweenIsRefused)
{
    AddAssociated({{"A1", "C1", 1}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "A1", "C2", "C3", "C4", "C5"}));
    // C2 is column 4 and A1 column 3. Looking from A1 back towards C2 finds no circuit to land on,
    // although C1 lies just beyond A1.
    TColumnDrop drop = Whole(Column("C2"), Column("A1"));
    EXPECT_EQ(AcceptColumnDrop(*model, drop, 1), TColumnDropKind::Cancel);
}

TEST_F(ColumnMoves, ACircuitDraggedAfterAnotherIsOneUndoableMove)
{
    AddAssociated({{"A1", "C3", 1}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "A1", "C4", "C5"}));
    // Taken after Open(), so steps recorded while opening are not counted as the move's.
    const QStringList before = Steps();
    // From column 3 to column 6. A circuit dragged to the right lands after its target: C2 ends
    // behind C4.
    TColumnDrop drop = Whole(Column("C2"), Column("C4"));
    ASSERT_EQ(AcceptColumnDrop(*model, drop, 1), TColumnDropKind::CircuitMove);
    const TColumnDropResult result = ExecuteColumnDrop(*model, TColumnDropKind::CircuitMove, drop);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.rebuild);
    // The move changes the document; the model's columns show the new order once they are built
    // again, as result.rebuild asks.
    Rebuild();
    // The associated circuit keeps following its circuit.
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C3", "A1", "C4", "C2", "C5"}));
    // Moving C2 past two circuits and an associated one must still be a single entry, or one undo
    // would bring back only part of the order.
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_EQ(Steps().last(), QStringLiteral("Déplacer"));
    // Takes the move back in the document, so the columns are rebuilt once more before they are
    // compared.
    undo->HandleUndoMessage(0);
    Rebuild();
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "A1", "C4", "C5"}));
    EXPECT_EQ(Steps(), before);
}

TEST_F(ColumnMoves, ACircuitDraggedLeftTakesTheTargetsPlace)
{
    Open();
    // From column 6 to column 3. Dragged to the left, the circuit lands before its target, the
    // reverse of a move to the right.
    TColumnDrop drop = Whole(Column("C5"), Column("C2"));
    ASSERT_EQ(AcceptColumnDrop(*model, drop, 1), TColumnDropKind::CircuitMove);
    EXPECT_TRUE(ExecuteColumnDrop(*model, TColumnDropKind::CircuitMove, drop).changed);
    Rebuild();
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C5", "C2", "C3", "C4"}));
}

TEST_F(ColumnMoves, ASymbolMovedInACircuitColumnIsWrittenUnlessTheCircuitIsLocked)
{
    Open();
    const int c3 = Column("C3");
    // The line as drawn: the breaker in row 2, the line down to the contents.
    const TSymbolLine line = model->SymbScr.At(c3 - 1).ColLine;
    // If rows 2 and 5 held the same symbol, the check on row 5 below would pass without any move.
    ASSERT_NE(line[2], line[5]);
    TColumnDrop drop = Cell(c3, 2, c3, 5);
    ASSERT_EQ(AcceptColumnDrop(*model, drop, 1), TColumnDropKind::SymbolMove);
    const QStringList before = Steps();
    EXPECT_TRUE(ExecuteColumnDrop(*model, TColumnDropKind::SymbolMove, drop).changed);
    // Read again from the document, not from the model, so this proves that the move was written.
    TRecCir now{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), now));
    const TSymbolLine moved = TSymbolLine::From(now.DataUnif.Symboles);
    // The symbol of row 2 goes to row 5, and rows 3 to 5 move up by one: the old row 3 is now in
    // row 2, the old row 5 in row 4.
    EXPECT_EQ(moved[5], line[2]);
    EXPECT_EQ(moved[2], line[3]);
    EXPECT_EQ(moved[4], line[5]);
    // The model's column already agrees with the document, without a Rebuild().
    EXPECT_EQ(model->SymbScr.At(c3 - 1).ColLine, moved);
    ASSERT_EQ(Steps().size(), before.size() + 1);
    EXPECT_TRUE(Steps().last().startsWith(QStringLiteral("Saisie circuit")));

    // Locked: nothing changes, and the step opened is closed.
    now.DataSais.Verrou = true;
    doc->EcritCir(QStringLiteral("C3"), now, nullptr);
    Rebuild();
    // Taken after the lock is written and the columns rebuilt, so that neither can be mistaken for
    // a step of the refused move.
    const QStringList afterMove = Steps();
    drop = Cell(c3, 5, c3, 2);
    // AcceptColumnDrop is not asked here: the lock is checked when the move is executed.
    EXPECT_FALSE(ExecuteColumnDrop(*model, TColumnDropKind::SymbolMove, drop).changed);
    TRecCir locked{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), locked));
    EXPECT_EQ(TSymbolLine::From(locked.DataUnif.Symboles), moved);
    EXPECT_EQ(Steps(), afterMove) << "an empty step leaves nothing to undo";
    // The step was closed: the next move is a step of its own.
    const int c4 = Column("C4");
    // C4 is not locked. Had the refused move left its step open, this one could have joined it
    // instead of adding exactly one entry.
    drop = Cell(c4, 2, c4, 5);
    ASSERT_EQ(AcceptColumnDrop(*model, drop, 1), TColumnDropKind::SymbolMove);
    EXPECT_TRUE(ExecuteColumnDrop(*model, TColumnDropKind::SymbolMove, drop).changed);
    EXPECT_EQ(Steps().size(), afterMove.size() + 1);
}

TEST_F(ColumnMoves, AnAssociatedCircuitMovedIsWrittenAndItsGroupRenumbered)
{
    AddAssociated({{"A1", "C4", 1}, {"A2", "C4", 2}});
    Open();
    ASSERT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "C4", "A1", "A2", "C5"}));
    // A2 onto its main circuit: just left of it.
    TColumnDrop drop = Whole(Column("A2"), Column("C4"));
    ASSERT_EQ(AcceptColumnDrop(*model, drop, 1), TColumnDropKind::AssociatedMove);
    const TColumnDropResult result = ExecuteColumnDrop(*model, TColumnDropKind::AssociatedMove, drop);
    EXPECT_TRUE(result.changed);
    EXPECT_TRUE(result.rebuild);
    Rebuild();
    EXPECT_EQ(Names().mid(1), QStringList({"C1", "C2", "C3", "A2", "C4", "A1", "C5"}));
    // The group went from positions 1 and 2 to -1 and 1: A2 now stands left of C4, and A1 remains
    // the first on its right.
    EXPECT_EQ(AssoPosition(*model, Column("A2")), -1);
    EXPECT_EQ(AssoPosition(*model, Column("A1")), 1);
}

// The return carries the busbar's own mark, JDB1, and names the feeding circuit CJ1 in RepAval.
// RebuildBusbarAssoLine is given the busbar's circuit and has to find that associated record, draw
// its line and store it.
TEST_F(ColumnMoves, ABusbarsReturnHasItsLineBuiltAgainAndNoOtherCircuitReachesOne)
{
    const TRecCir jdb = AddBusbar();
    // Its return, with a line never drawn.
    TRecCir back{};
    back.DebR.tRec = 12;
    back.DataSais.TypRecepteur = 12;
    back.DataSais.RepCir.setText("JDB1");
    back.DataSais.TabAmont.setText("TGBT");
    back.CtrlX2.RepAval.setText("CJ1");
    // AddRecord gives an item number above 0 when the record was taken.
    ASSERT_GT(TRecordStore(*doc).AddRecord(doc->CircuitsAsso(), &back), 0);
    Open();
    const int item = doc->CircuitsAsso().NoItem(QStringLiteral("JDB1"), QStringLiteral("TGBT"));
    ASSERT_GT(item, 0);
    // The diagram drew the return already: its line is cleared again.
    TRecCir stored{};
    ASSERT_TRUE(doc->LitCirAss(item, stored));
    // With the stored line all zero, any symbol found after the call must come from the rebuild
    // and not from the drawing done in Open().
    std::memset(stored.DataUnif.Symboles, 0, sizeof stored.DataUnif.Symboles);
    ASSERT_TRUE(doc->EcritCirAss(item, stored));
    // Gives the return's column counted from 1, or 0 when there is none to refresh; hence the test
    // before At(col - 1), which would otherwise get -1.
    const int col = RebuildBusbarAssoLine(*model, jdb);
    ASSERT_TRUE(doc->LitCirAss(item, stored));
    EXPECT_NE(TSymbolLine::From(stored.DataUnif.Symboles), TSymbolLine{}) << "the line is written back";
    if (col > 0) {
        EXPECT_EQ(model->SymbScr.At(col - 1).Name, QStringLiteral("JDB1"));
        // The column is marked as not loaded, because what it holds predates the line just
        // written.
        EXPECT_FALSE(model->SymbScr.At(col - 1).IsLoaded);
    }
    // Another circuit feeds no return.
    TRecCir c3{};
    ASSERT_TRUE(doc->LitCir(QStringLiteral("C3"), c3));
    EXPECT_EQ(RebuildBusbarAssoLine(*model, c3), 0);
}

} // namespace
