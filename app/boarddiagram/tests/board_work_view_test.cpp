// The board diagram as a work view, without a window: the columns an
// assignment covers and whom it reaches, the circuit band of a block, the
// frozen columns, the records of a block and the picture of a block.
#include "boarddiagram/block_picture.h"
#include "boarddiagram/board_drops.h"
#include "boarddiagram/board_model.h"
#include "boarddiagram/board_work_view.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset.h"
#include "document/tests/sample_project_fixture.h"
#include "editing/diagram_order.h"
#include "helpers/rec_array.h"
#include "records/tt_rec.h"
#include "symbols/base_dao.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

const QString kShippedConfig = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/");

// Columns count from 1 in the calls and in Column, while SymbScr.At counts from 0, hence the - 1
// wherever the two meet. Most helpers read the model, so a test calls Open before using them.
struct BoardWorkView : test::SampleProjectTest {
    std::unique_ptr<TBoardDiagram> model;
    void Open(const char* board = "TGBT")
    {
        doc->SetDocState(tsOperational);
        ASSERT_TRUE(doc->Dao());
        doc->Dao()->FRepCfg = kShippedConfig;
        ASSERT_TRUE(SetCurrentDistribution(*doc, QString::fromLatin1(board)));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
        // Every column is loaded here, so the tests start from a diagram whose circuits have all
        // been through LoadCir.
        for (int c = 1; c <= model->SymbScr.Count(); ++c)
            model->LoadCir(c);
    }
    void TearDown() override
    {
        // The model was built on *doc, so it is released before the base fixture takes its own
        // teardown steps.
        model.reset();
        test::SampleProjectTest::TearDown();
    }
    // Returns 0 for a mark that is not in the diagram, which no real column can be. A caller that
    // subtracts 1 for SymbScr.At needs a mark that is present.
    int Column(const char* mark) const
    {
        for (int i = 0; i < model->SymbScr.Count(); ++i)
            if (model->SymbScr.At(i).Name == QLatin1String(mark))
                return i + 1;
        return 0;
    }
    // The test on Column keeps a missing mark from reaching SymbScr.At(-1); it gives number 0
    // instead.
    int Number(const char* mark) const { return Column(mark) ? model->SymbScr.At(Column(mark) - 1).wNoCir : 0; }
    TTRec Record(const char* mark)
    {
        TRecCir rec{};
        EXPECT_TRUE(doc->LitCir(QString::fromLatin1(mark), rec)) << mark;
        return TTRec::from(rec);
    }
    // Writes a circuit's style, consumption and length.
    void SetBand(const char* mark, const char* style, const char* consumption, int16_t length)
    {
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(QString::fromLatin1(mark), rec));
        rec.DataSais.Style.setText(QString::fromUtf8(style));
        rec.DataSais.Consommation.setText(QString::fromLatin1(consumption));
        rec.DataSais.Longueur = length;
        // The write goes by the circuit's number, which Number takes from the model, so the mark
        // must be in the open diagram.
        ASSERT_TRUE(doc->EcritCir(Number(mark), rec, false, nullptr));
    }
};

TEST_F(BoardWorkView, AnAssignmentCoversTheSelectionTheBoardsCircuitsOrNothingOnAnEmptyDiagram)
{
    // BuildDonDist has not been called on this model, so it has no columns. The range asked for, 3
    // to 5, comes back as 1 to 1 and not as a reversed or empty range.
    TBoardDiagram empty(*doc);
    const TColumnRange none = AffectationColumns(empty, 0, 3, 5);
    EXPECT_EQ(none.first, 1);
    EXPECT_EQ(none.last, 1);
    Open();
    const int n = model->SymbScr.Count();
    ASSERT_EQ(n, 6); // SOURCE, C1-C5
    // With extent 0 the selection is clipped at both ends, so 0 to 99 becomes 1 to 6. Extent 1
    // ignores the selection and starts at column 2, leaving out the SOURCE column.
    struct Case {
        int extent, sel1, sel2, first, last;
    } cases[] = {
        {0, 3, 4, 3, 4},   // the selected columns
        {0, 0, 99, 1, 6},  // clipped to the diagram
        {0, 2, 2, 2, 2},   // the active column alone
        {1, 3, 3, 2, 6},   // every circuit column, whatever is selected
    };
    for (const Case& c : cases) {
        const TColumnRange r = AffectationColumns(*model, c.extent, c.sel1, c.sel2);
        EXPECT_EQ(r.first, c.first) << c.extent << " " << c.sel1;
        EXPECT_EQ(r.last, c.last) << c.extent << " " << c.sel1;
    }
}

TEST_F(BoardWorkView, AnAssignmentReachesTheCircuitsOfItsColumnsOnlyAndShowsThoseItChanged)
{
    Open();
    std::vector<int> reached;
    const int c3 = Number("C3");
    const auto affect = [&](TRecCir& rec, int32_t num, int32_t value) {
        EXPECT_EQ(value, 7);
        // The callback is handed the circuit's own record.
        TRecCir stored{};
        EXPECT_TRUE(doc->LitCir(int(num), stored));
        EXPECT_EQ(rec.DataSais.RepCir.text(), stored.DataSais.RepCir.text());
        reached.push_back(num);
        // The callback's result says whether the circuit changed. Only C3 answers true, so only C3
        // may come back in the list although five circuits are reached.
        return num == c3;
    };
    // The flags are all raised first, so that a false one afterwards can only come from
    // ApplyAffectation. It lowers the flag of a changed circuit's column and leaves the others up.
    for (int c = 1; c <= model->SymbScr.Count(); ++c)
        model->SymbScr.At(c - 1).IsLoaded = true;
    // The incoming column of the supply is no circuit.
    const std::vector<int> shown = ApplyAffectation(*model, 0, 1, model->SymbScr.Count(), 7, affect);
    EXPECT_EQ(reached, (std::vector<int>{Number("C1"), Number("C2"), c3, Number("C4"), Number("C5")}));
    EXPECT_EQ(shown, std::vector<int>{c3});
    EXPECT_FALSE(model->SymbScr.At(Column("C3") - 1).IsLoaded);
    EXPECT_TRUE(model->SymbScr.At(Column("C2") - 1).IsLoaded);

    // The whole project: every circuit, each shown again.
    reached.clear();
    // Extent 2 goes through the document's circuits and not the diagram's columns, so the 0, 0
    // selection has no effect. Here the callback's false does not matter: each circuit is returned
    // and C2's column loses its loaded flag.
    const std::vector<int> all = ApplyAffectation(
        *model, 2, 0, 0, 1, [&](TRecCir&, int32_t num, int32_t) {
            reached.push_back(num);
            return false;
        });
    EXPECT_EQ(int(reached.size()), doc->Circuits().Count());
    EXPECT_EQ(all, reached);
    EXPECT_FALSE(model->SymbScr.At(Column("C2") - 1).IsLoaded);
}

// The band shows the values of the block's first circuit and adds a bit for each value that
// differs within the block: 2 for the style, 4 for the consumption, 8 for the length.
TEST_F(BoardWorkView, TheBandFlagsWhatTheBlocksCircuitsDoNotShare)
{
    Open();
    SetBand("C2", "Éclairage", "100", 20);
    SetBand("C3", "éclairage", "100", 20);
    SetBand("C4", "ÉCLAIRAGE", "250", 20);
    // C4 consumes 250 against 100 for the other two, which gives 4, yet the text shown stays C2's
    // 100. The style comparison has to ignore case for accented letters too, as É and é are in
    // play.
    TBlockBand band = BlockBand(*model, Column("C2"), Column("C4"));
    EXPECT_EQ(band.style, QStringLiteral("Éclairage"));
    EXPECT_EQ(band.consumption, QStringLiteral("100"));
    EXPECT_EQ(band.length, QStringLiteral("20"));
    // The styles differ only by their letter case.
    EXPECT_EQ(band.flags, 4);
    SetBand("C4", "Prises", "100", 35);
    band = BlockBand(*model, Column("C2"), Column("C4"));
    // Prises against Éclairage gives 2 and a length of 35 against 20 gives 8, while the
    // consumption is back to 100 and its bit is gone.
    EXPECT_EQ(band.flags, 2 | 8);
    SetBand("C4", "Éclairage", "100", 20);
    EXPECT_EQ(BlockBand(*model, Column("C2"), Column("C4")).flags, 0);
    // A block from the incoming column: no circuit to show.
    band = BlockBand(*model, 1, 1);
    EXPECT_TRUE(band.style.isEmpty());
    EXPECT_EQ(band.flags, 0);
}

// An option that freezes as many columns as there are, or more, falls back to the incoming
// columns: 50 of 20 gives 2 and 20 of 20 gives 1. At 19 of 20 one column can still scroll, so the
// option holds. A negative option freezes nothing.
TEST(BoardFrozenColumns, TheOptionFreezesItsColumnsOrTheIncomingOnesWhenItLeavesNothingToScroll)
{
    struct Case {
        int option, columns, incoming, frozen;
    } cases[] = {{0, 20, 1, 0}, {3, 20, 1, 3}, {50, 20, 2, 2}, {20, 20, 1, 1}, {19, 20, 1, 19}, {-1, 20, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(FrozenColumns(c.option, c.columns, c.incoming), c.frozen) << c.option << " of " << c.columns;
}

TEST_F(BoardWorkView, ABlockWithAFeederGivesItsCircuitsAndTheBoardItFeeds)
{
    Open();
    TCirArray records;
    // A last column of -1 runs the block to the end of the diagram, here C4 and C5. The record of
    // the board fed follows the circuits, which makes three.
    SelectBlock2CirArray(*model, Column("C4"), -1, records);
    ASSERT_EQ(records.Count(), 3);
    EXPECT_EQ(records.Items(0).Cir.DataSais.RepCir.text(), QStringLiteral("C4"));
    EXPECT_EQ(records.Items(1).Cir.DataSais.RepCir.text(), QStringLiteral("C5"));
    const TTRec fed = records.Items(2);
    EXPECT_TRUE(fed.recordType() == 26 || fed.recordType() == 28) << int(fed.recordType());
    // The incoming column gives its line as a record of its own, before C1.
    SelectBlock2CirArray(*model, 1, Column("C1"), records);
    ASSERT_EQ(records.Count(), 2);
    EXPECT_EQ(records.Items(1).Cir.DataSais.RepCir.text(), QStringLiteral("C1"));
}

TEST_F(BoardWorkView, TheDistributionsRecordGoesAloneIntoItsDataset)
{
    Open();
    ASSERT_TRUE(model->FerDSTabs && model->FerDSKans);
    TRecTab tab = doc->DonDist.Tab;
    // The number given with the record tells which dataset takes it: 26 goes to FerDSTabs and 27
    // to FerDSKans. The other dataset is emptied as well, so the second call must remove what the
    // first one stored.
    UpdateFerDSDistribution(*model, &tab, 26);
    EXPECT_EQ(model->FerDSTabs->RecordCount(), 1);
    EXPECT_EQ(model->FerDSKans->RecordCount(), 0);
    TRecKan kan{};
    UpdateFerDSDistribution(*model, &kan, 27);
    EXPECT_EQ(model->FerDSTabs->RecordCount(), 0);
    EXPECT_EQ(model->FerDSKans->RecordCount(), 1);
}

TEST_F(BoardWorkView, ThePictureOfABlockHasItsColumnsWidthAndTheDiagramsHeight)
{
    Open();
    TCirArray records;
    for (const char* mark : {"C2", "C3", "C4"})
        records.Add(Record(mark));
    TBlockPicture picture;
    ASSERT_TRUE(GetImage(*model, records, false, picture));
    // A plain column is 30 wide, so three make 90. With pictures each takes 90 and the width
    // becomes 270, while the column count stays at 3.
    EXPECT_EQ(picture.width, 90);
    EXPECT_EQ(picture.height, 390);
    EXPECT_EQ(picture.columns, 3);
    const QStringList texts = picture.page.Texts();
    for (const char* mark : {"C2", "C3", "C4"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(mark))) << mark;
    // C1 stands just left of the block in the diagram, so finding its name would mean that the
    // page had drawn more than the block.
    EXPECT_FALSE(texts.contains(QStringLiteral("C1")));
    // With the pictures shown a column is three cells wide.
    ASSERT_TRUE(GetImage(*model, records, true, picture));
    EXPECT_EQ(picture.width, 270);
    EXPECT_EQ(picture.columns, 3);
    EXPECT_FALSE(picture.page.SaveToEmf().isEmpty());
}

TEST_F(BoardWorkView, ABlockPictureStartsAtItsFirstCircuitAndStopsAtItsBoard)
{
    Open("TD1");
    TBlockPicture picture;
    // A board's record first: the picture starts at the first circuit found.
    TCirArray fromBoard;
    TTRec board{};
    ASSERT_TRUE(doc->LitTabKan(QStringLiteral("TD1"), board));
    // The board's own record matches no circuit column and is passed over, so three records give
    // two columns, C6 and C7.
    fromBoard.Add(board);
    fromBoard.Add(Record("C6"));
    fromBoard.Add(Record("C7"));
    ASSERT_TRUE(GetImage(*model, fromBoard, false, picture));
    EXPECT_EQ(picture.columns, 2);
    EXPECT_TRUE(picture.page.Texts().contains(QStringLiteral("C6")));
    // The last item found belongs to another board (the feeder of TD1's incoming column): the first column alone.
    TCirArray mixed;
    // C5 feeds TD1 and is found in its incoming column, before C6. The block therefore cannot run
    // from its first to its last item and shrinks to C6, one column of 30.
    mixed.Add(Record("C6"));
    mixed.Add(Record("C5"));
    ASSERT_TRUE(GetImage(*model, mixed, false, picture));
    EXPECT_EQ(picture.columns, 1);
    EXPECT_EQ(picture.width, 30);
    // Nothing of the block in the diagram: no picture, no size.
    TRecCir stranger{};
    stranger.DebR.tRec = 1;
    stranger.DataSais.RepCir.setText("ZZ9");
    TCirArray none;
    none.Add(TTRec::from(stranger));
    // The picture still holds the result of the call before, so the zeros below show that a failed
    // call resets the size as well as returning false.
    EXPECT_FALSE(GetImage(*model, none, false, picture));
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.columns, 0);
    EXPECT_FALSE(GetImage(*model, TCirArray(), false, picture));
}

// The last argument, 6, is the number of columns, so column 7 is the empty one and 8 lies past it.
// The empty column takes styles and circuits but no symbol or picture, as these need a circuit to
// sit on. Row 11, the text row, refuses both objects tried there.
TEST(BoardDrops, EachObjectIsTakenOnTheColumnsAndRowsItMayGoTo)
{
    struct Case {
        const char* what;
        TDropKind kind;
        int col, row;
        bool accepted;
    } cases[] = {
        {"a style on the empty column", TDropKind::CircuitStyle, 7, 3, true},
        {"circuits on the empty column", TDropKind::Circuits, 7, 1, true},
        {"a symbol on the empty column", TDropKind::PaletteSymbol, 7, 3, false},
        {"a picture on the empty column", TDropKind::Picture, 7, 3, false},
        {"a symbol on a circuit", TDropKind::PaletteSymbol, 4, 9, true},
        {"a style past the empty column", TDropKind::CircuitStyle, 8, 3, false},
        {"a picture on the text row", TDropKind::Picture, 3, 11, false},
        {"a style on the text row", TDropKind::CircuitStyle, 3, 11, false},
        {"nothing of interest", TDropKind::None, 3, 3, false},
        {"no column", TDropKind::Circuits, 0, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoverAccepted(c.kind, c.col, c.row, 6), c.accepted) << c.what;
}

// Over the active cell the countdown goes back to 10. Elsewhere a cell seen whole ends it at once,
// a partly seen one takes off 1 and a hidden one 2. From 1 a hidden cell gives -1, so a check for
// exactly 0 would miss the end.
TEST(BoardDrops, TheActiveCellFollowsAtOnceOverACellSeenWholeAndLaterOverOthers)
{
    struct Case {
        int countdown;
        bool onActive;
        TCellSight sight;
        int after;
    } cases[] = {
        {4, true, TCellSight::Hidden, 10},
        {10, false, TCellSight::Whole, 0},
        {10, false, TCellSight::Partial, 9},
        {10, false, TCellSight::Hidden, 8},
        {1, false, TCellSight::Hidden, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoverCountdown(c.countdown, c.onActive, c.sight), c.after) << c.countdown << " " << int(c.sight);
    using platform::spread::TSS_CellCoord;
    // With 6 columns a sideways step stays within 1 to 7, the seventh being the empty column, and
    // a downward step stops at row 10. From row 11 even a sideways step is refused, though column
    // 5 exists.
    struct Edge {
        TSS_CellCoord active;
        int dx;
        bool down;
        TSS_CellCoord next;
    } edges[] = {
        {{6, 3}, 1, false, {7, 3}},   // on to the empty column
        {{7, 3}, 1, false, {7, 3}},   // not past it
        {{1, 3}, -1, false, {1, 3}},  // nor before the first
        {{4, 3}, -1, false, {3, 3}},
        {{4, 9}, 0, true, {4, 10}},
        {{4, 10}, 0, true, {4, 10}},
        {{4, 11}, 1, false, {4, 11}}, // from the text row nothing moves
    };
    for (const Edge& e : edges)
        EXPECT_EQ(CellBeyondEdge(e.active, e.dx, e.down, 6), e.next) << e.active.Col << "," << e.active.Row;
    // The two cells have to agree in both column and row: 3, 5 against 3, 4 differs by the row
    // alone and is refused.
    EXPECT_TRUE(DropActs({3, 4}, {3, 4}));
    EXPECT_FALSE(DropActs({3, 5}, {3, 4}));
}

} // namespace
