// The busbars a circuit of the utility's domain (NF C 14-100) may hang on.
#include "editing/c14100_exclusions.h"
#include "editing_fixture.h"

#include <gtest/gtest.h>

using namespace fer;
using namespace fer::edittest;

// The four numbers of a row go to C14100BusbarAccepts in the order of its parameters. Rows that
// differ in one number show which one decides: {2, 1, 1, 6} passes and {2, 1, 7, 6} fails on
// protBase, while {3, 4, 0, 1} passes and {3, 4, 0, 2} fails on kind.
TEST(C14100Busbars, ABusbarTakesTheCircuitsOfItsNetworkAndOfTheNetworksItAllows)
{
    struct Case {
        uint8_t busbar, circuit, protBase, kind;
        bool accepted;
    };
    const Case cases[] = {
        {2, 2, 0, 2, true},  // the same network
        {1, 3, 0, 2, true},  {1, 4, 0, 2, true},  {1, 2, 0, 2, false},
        {2, 3, 0, 2, true},  {2, 1, 1, 6, true},  {2, 1, 7, 6, false},
        {3, 1, 1, 2, true},  {3, 2, 0, 2, true},  {3, 4, 0, 1, true}, {3, 4, 0, 5, true}, {3, 4, 0, 2, false},
        {4, 1, 0, 2, true},  {4, 3, 0, 2, true},  {4, 2, 0, 2, false},
        {0, 1, 1, 1, false}, // a busbar of no known network takes nothing else
    };
    // The uint8_t values are streamed as int, since a stream would print them as characters.
    for (const Case& c : cases)
        EXPECT_EQ(C14100BusbarAccepts(c.busbar, c.circuit, c.protBase, c.kind), c.accepted)
            << int(c.busbar) << " <- " << int(c.circuit) << " prot " << int(c.protBase) << " kind " << int(c.kind);
}

namespace {

class C14100BusbarList : public EditFixture {
protected:
    // TGBT of network `boardType`, with the busbars JB1 (network 3) and JB2 (network 1).
    void Build(uint8_t boardType)
    {
        TRecTab tgbt = Tab("TGBT", "SRC");
        tgbt.TypeReseau = TTypeReseau(boardType);
        const int board = Add(tgbt);
        ASSERT_GT(board, 0);
        // The item in the list has a network of its own beside the record's, so both get the same
        // value.
        window->TableauxItems().GetIdx(board)->TypeReseau = boardType;
        // A monitored-power connection.
        window->FNormale->FData.NatSource = 6;
        // A busbar exists here through a feeder on TGBT whose JdBAval names it; the item of that
        // feeder (FJB1, FJB2) carries the busbar's network.
        for (const auto& [mark, type] : {std::pair{"JB1", 3}, std::pair{"JB2", 1}}) {
            TRecCir feeder = Cir(QStringLiteral("F") + mark, "TGBT", 10);
            feeder.CtrlX2.JdBAval.setText(mark);
            const int at = Add(feeder);
            ASSERT_GT(at, 0);
            window->Circuits().GetIdx(at)->TypeReseau = uint8_t(type);
        }
        SetTabName(*window, "TGBT");
    }
    // This record is handed straight to the filter and is not added to the project.
    static TRecCir Utility()
    {
        TRecCir rec = Cir("C1", "TGBT");
        rec.TypeReseau = TTypeReseau::tr_AutreReferentiel;
        return rec;
    }
};

} // namespace

TEST_F(C14100BusbarList, IncompatibleBusbarsLeaveTheListWhoseFormStays)
{
    Build(2);
    // A known value, so that the last check can tell whether the filter calls changed it.
    window->FFiltreStyles = 0;
    // JB9 has no busbar item: the board's network (2) judges it.
    QString tabs = QStringLiteral("\tJB1\tJB2\tJB9");
    // The list starts with a separator, and that empty first entry has to survive the removal of
    // JB2.
    window->ListJdbForC14100(tabs, Utility(), QLatin1Char('\t'));
    EXPECT_EQ(tabs, "\tJB1\tJB9");
    QString lines = QStringLiteral("JB1\r\nJB2\r\nJB9");
    // The entries are separated by line breaks though a comma is passed. JB2 goes with its own
    // line break, so no blank line is left between JB1 and JB9.
    window->ListJdbForC14100(lines, Utility(), QLatin1Char(','));
    EXPECT_EQ(lines, "JB1\r\nJB9");
    EXPECT_EQ(window->FFiltreStyles, 0) << "the project's style filter stays";
}

TEST_F(C14100BusbarList, OutsideTheDomainEveryBusbarStays)
{
    // JB2 has the same network as in the test above, where it was removed; with a board of network
    // 1 the list comes back untouched.
    Build(1);
    QString tabs = QStringLiteral("\tJB1\tJB2");
    window->ListJdbForC14100(tabs, Utility(), QLatin1Char('\t'));
    EXPECT_EQ(tabs, "\tJB1\tJB2");
}
