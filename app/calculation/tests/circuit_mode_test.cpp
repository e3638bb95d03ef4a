// The supply mode a circuit's distribution allows, and the largest of three values.
#include "calculation/small_routines.h"
#include "document/idx.h"
#include "records/rec_cir.h"
#include "sample_project_fixture.h"

using namespace fer;
using namespace fer::test;

namespace {

struct ModeCase {
    uint8_t modeTab, modeCir, expected;
};

struct CircuitMode : SampleProjectTest {};

TEST_F(CircuitMode, TakesTheModeItsBoardAllows)
{
    // Each row reads board mode, circuit mode, result: {1, 3, 1} is a forbidden mode replaced by
    // the board's, {2, 3, 3} an allowed one kept. Board mode 0 restricts nothing.
    const ModeCase cases[] = {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {2, 1, 1}, {2, 2, 2}, {2, 3, 3},
                              {3, 1, 3}, {3, 2, 3}, {3, 3, 3}, {0, 2, 2}};
    // The item belongs to the document, so a mode set through this pointer is what CorrigeModeCir
    // finds under the board's name.
    TIdx* tgbt = doc->TableauxItems().GetIdx(doc->TableauxItems().NoItem("TGBT"));
    ASSERT_NE(tgbt, nullptr);
    for (const ModeCase& c : cases) {
        tgbt->Distrib.ModeSecTab = c.modeTab;
        TRecCir rec{};
        rec.DataSais.TabAmont.setText("TGBT");
        rec.DataSais.ModeCir = c.modeCir;
        CorrigeModeCir(*doc, rec);
        EXPECT_EQ(rec.DataSais.ModeCir, c.expected) << int(c.modeTab) << "/" << int(c.modeCir);
    }
    // No distribution bears this name, so there is no mode to impose and the circuit keeps its 2.
    TRecCir orphan{};
    orphan.DataSais.TabAmont.setText("NULLEPART");
    orphan.DataSais.ModeCir = 2;
    CorrigeModeCir(*doc, orphan);
    EXPECT_EQ(orphan.DataSais.ModeCir, 2);
}

TEST_F(CircuitMode, UpstreamMemoIsForgotten)
{
    // One switch and one flag, on opposite sides, get values that the reset must change; -1 stands
    // for no switch.
    doc->FRecFer.GNoInBaseInterN = 4;
    doc->FRecFer.IsIbSupIrthAmontS = true;
    RazMemoAmont(*doc);
    EXPECT_EQ(doc->FRecFer.GNoInBaseInterN, -1);
    EXPECT_EQ(doc->FRecFer.GNoInBaseInterS, -1);
    EXPECT_FALSE(doc->FRecFer.IsIbSupIrthAmontN);
    EXPECT_FALSE(doc->FRecFer.IsIbSupIrthAmontS);
}

TEST(MaxDe3, LaterPositionWinsTies)
{
    int rang = 0;
    EXPECT_FLOAT_EQ(MaxDe3Rang(rang, 1, 1, 1), 1);
    // Only a tie for the largest value moves the position: 1, 1, 1 gives 3, while the equal
    // smaller values of 2, 1, 1 leave it at 1.
    EXPECT_EQ(rang, 3);
    EXPECT_FLOAT_EQ(MaxDe3Rang(rang, 2, 1, 1), 2);
    EXPECT_EQ(rang, 1);
    EXPECT_FLOAT_EQ(MaxDe3Rang(rang, 1, 3, 2), 3);
    EXPECT_EQ(rang, 2);
}

} // namespace
