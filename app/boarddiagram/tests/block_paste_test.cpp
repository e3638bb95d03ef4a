// A block of circuits pasted on the board diagram: after the empty column it
// follows the circuit the diagram shows last, whatever the list's order.
#include "boarddiagram/block_clipboard.h"

#include "boarddiagram/board_model.h"
#include "calculated_sample.h"
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "records/tt_rec.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Holds the diagram under test beside the sample document; a test calls Show before Column or
// Number, since both read what Show prepares.
struct BlockPaste : test::CalculatedSample {
    std::unique_ptr<TBoardDiagram> model;

    // Makes the given board current before the diagram is built, because BuildDonDist lays out the
    // columns of the document's current board.
    void Show(const char* board)
    {
        OpenCopy();
        ASSERT_TRUE(SetCurrentDistribution(*doc, QString::fromLatin1(board)));
        model = std::make_unique<TBoardDiagram>(*doc);
        model->BuildDonDist(true);
    }
    // The model was built on *doc, so it goes before the base fixture takes down its own state.
    void TearDown() override
    {
        model.reset();
        test::CalculatedSample::TearDown();
    }
    // Returns the grid column, counted from 1, while SymbScr counts from 0: a mark at index 3
    // gives column 4. The result is 0 when no column bears the mark.
    int Column(const char* mark) const
    {
        for (int i = 0; i < model->SymbScr.Count(); ++i)
            if (model->SymbScr.At(i).Name == QLatin1String(mark))
                return i + 1;
        return 0;
    }
    // Position in the project's circuit list, not on the diagram, looked up for the current board.
    // It must be read again after a paste, which shifts the circuits behind the inserted one.
    int Number(const char* mark) { return doc->Circuits().NoItem(QString::fromLatin1(mark), doc->FCurDistrib.FName); }
};

} // namespace

TEST_F(BlockPaste, TheLastColumnShowingACircuitOfTheDistributionIsFoundFromTheRight)
{
    Show("TGBT");
    const uint16_t c2 = uint16_t(Number("C2")), c4 = uint16_t(Number("C4"));
    // Takes the first circuit fed by another board than TGBT; circuit numbers start at 1, so 0 can
    // mean that none was found.
    int other = 0;
    for (int n = 1; n <= doc->Circuits().Count() && other == 0; ++n) {
        TRecCir rec{};
        if (doc->LitCir(n, rec) && rec.DataSais.TabAmont.text() != QStringLiteral("TGBT"))
            other = n;
    }
    ASSERT_GT(other, 0);
    struct Case {
        const char* name;
        // Entry 0 is the number of columns to consider, the circuit numbers follow from left to
        // right. So {1, c2, c4} looks at c2 alone, and {9, c4} stops at the single column present.
        TColumnOrder columns;
        int expected;
    } cases[] = {
        {"no columns", {}, 0},
        {"none counted", {0, c2}, 0},
        {"the last column", {2, c2, c4}, c4},
        {"an associated circuit last", {3, c2, c4, uint16_t(kAssocCirBase + 1)}, c4},
        {"another board's circuit last", {3, c4, c2, uint16_t(other)}, c2},
        {"beyond the count", {1, c2, c4}, c2},
        {"a count beyond the columns", {9, c4}, c4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LastCircuitOfColumns(*doc, c.columns), c.expected);
    }
}

TEST_F(BlockPaste, APasteOnTheEmptyColumnFollowsTheCircuitShownLast)
{
    Show("TGBT");
    const int n = model->SymbScr.Count();
    const int c4 = Column("C4"), c5 = Column("C5");
    ASSERT_EQ(c5, n);
    ASSERT_EQ(c4, n - 1);
    // The diagram shows C5 before C4 (as a busbar's circuits follow their busbar).
    const TUserData fourth = model->SymbScr.GetItems(c4 - 1);
    // Swaps the two shown columns and leaves the circuit list alone: C4 now stands last on the
    // diagram while C5 still has the higher number. That difference tells the two possible
    // insertion points apart.
    model->SymbScr.SetItems(c4 - 1, model->SymbScr.GetItems(c5 - 1));
    model->SymbScr.SetItems(c5 - 1, fourth);
    TCirArray records;
    SelBloc2CirArray(*model, Column("C1"), Column("C1"), false, records);
    ASSERT_EQ(records.Count(), 1);
    // Both numbers are read before the paste, as the insertion changes them.
    const int numberC4 = Number("C4"), numberC5 = Number("C5");
    ASSERT_EQ(numberC5, numberC4 + 1);
    QString message;
    ASSERT_TRUE(PasteCirArray(*model, records, n + 1, 1, n + 1, true, n + 1, message));
    EXPECT_TRUE(message.isEmpty());
    // The copy went in right after C4, before C5.
    EXPECT_EQ(Number("C4"), numberC4);
    // The shift by one proves the insertion point: a copy added after C5 would have left C5's
    // number as it was.
    EXPECT_EQ(Number("C5"), numberC5 + 1);
    // The slot behind C4 must hold the new record, so it is checked to be on TGBT and not to be C5
    // itself.
    TRecCir pasted{};
    ASSERT_TRUE(doc->LitCir(numberC4 + 1, pasted));
    EXPECT_EQ(pasted.DataSais.TabAmont.text(), QStringLiteral("TGBT"));
    EXPECT_NE(pasted.DataSais.RepCir.text(), QStringLiteral("C5"));
}

TEST_F(BlockPaste, AColumnGivesItsItemNumberAndNoneBeyondTheList)
{
    Show("TGBT");
    const int n = model->SymbScr.Count();
    ASSERT_GT(n, 2);
    const int c2 = Column("C2");
    struct Case {
        const char* name;
        // Grid column counted from 1; 0 is the row header. Columns without an item give 0, which
        // is no valid circuit number.
        int col;
        int expected;
    } cases[] = {
        {"a circuit column", c2, Number("C2")},
        {"the last column", n, model->SymbScr.At(n - 1).wNoCir},
        {"the empty column after the last", n + 1, 0},
        {"far beyond", n + 50, 0},
        {"the row header", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetNoCirCol(*model, c.col), c.expected);
    }
    // The column order a paste passes: the count, then each column's number, left to right.
    const TColumnOrder order = ColumnOrderOf(*model);
    // The leading count takes index 0, so a grid column indexes its own number directly, without
    // the usual minus one.
    ASSERT_EQ(order.size(), size_t(n + 1));
    EXPECT_EQ(order[0], n);
    EXPECT_EQ(order[size_t(c2)], Number("C2"));
}
