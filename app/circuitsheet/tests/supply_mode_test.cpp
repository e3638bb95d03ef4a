// The feeding mode of a circuit chosen on its sheet, and the board it feeds
// following it side by side.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/supply_mode.h"

namespace fer::circuittest {
namespace {

using SupplyMode = CircuitFixture;

TEST_F(SupplyMode, TheBoardFedTakesItsFeederOnTheSidesOfTheMode)
{
    const struct {
        int mode;
        uint8_t protN, ucN, protS, ucS;
        const char *feederN, *feederS;
        uint8_t afterN, afterUcN, afterS, afterUcS, modeTab;
    } cases[] = {
        // Both sides: the normal kind copied to the backup side, or the backup
        // one to the normal side, 15 and 1 when neither is valid.
        {2, 1, 3, 0, 0, "", "", 1, 3, 1, 3, 2},
        {2, 0, 0, 7, 2, "", "", 7, 2, 7, 2, 2},
        {2, 0, 0, 0, 9, "", "", 15, 1, 15, 1, 2},
        // Normal only: the backup side fed by the same circuit is cleared.
        {1, 0, 0, 7, 2, "", "C5", 15, 1, 15, 0, 1},
        // Backup only, the normal side fed by another circuit: both kept, two feeders.
        {3, 1, 3, 0, 0, "C9", "", 1, 3, 15, 1, 2},
    };
    for (const auto& k : cases) {
        TRecTab tab = Board("TD1", "TGBT");
        tab.TabData.ProtTabN = k.protN, tab.TabData.ProtUCN = k.ucN;
        tab.TabData.ProtTabS = k.protS, tab.TabData.ProtUCS = k.ucS;
        tab.TabData.CircAmontN.setText(QString::fromUtf8(k.feederN));
        tab.TabData.CircAmontS.setText(QString::fromUtf8(k.feederS));
        AppliqueModeAuTableau(tab, k.mode, "C5", "Local 2");
        const TTabData& d = tab.TabData;
        SCOPED_TRACE(testing::Message() << k.mode << " " << int(k.protN) << "/" << int(k.protS));
        EXPECT_EQ(d.ProtTabN, k.afterN);
        EXPECT_EQ(d.ProtUCN, k.afterUcN);
        EXPECT_EQ(d.ProtTabS, k.afterS);
        EXPECT_EQ(d.ProtUCS, k.afterUcS);
        EXPECT_EQ(tab.HorsData.ModeTab, k.modeTab);
        EXPECT_EQ(d.PtTab.text(), "Local 2");
        if (k.mode != 3) {
            EXPECT_EQ(d.CircAmontN.text(), "C5");
        }
        if (k.mode != 1) {
            EXPECT_EQ(d.CircAmontS.text(), "C5");
        }
    }
}

TEST_F(SupplyMode, AModeChosenOnAFeederReachesTheBoardAndTheCircuitIsToRecalculate)
{
    TRecCir feeder = Feeder("C5", "TGBT", "TD1");
    feeder.DataSais.ModeCir = 1;
    const int no = Add(feeder);
    TRecTab board = Board("TD1", "TGBT");
    board.DebR.tRec = 26;
    board.TabData.CircAmontN.setText("C5");
    board.TabData.ProtTabN = 1;
    board.TabData.ProtUCN = 3;
    window->FRecFer.Aval = TTRec::from(board);
    TCirFormModel m(*window);
    m.FirstInit(Read(circuits(), no), no, false);
    EXPECT_FALSE(SetModeCir(m, 1)) << "the same mode";
    ASSERT_TRUE(SetModeCir(m, 2));
    EXPECT_EQ(m.RecCir.DataSais.ModeCir, 2);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    const TTabData& d = window->FRecFer.Aval.Tab.TabData;
    EXPECT_EQ(d.CircAmontS.text(), "C5");
    EXPECT_EQ(d.ProtTabS, 1);
    EXPECT_EQ(d.ProtUCS, 3);
    EXPECT_EQ(window->FRecFer.Aval.Tab.HorsData.ModeTab, 2);
}

} // namespace
} // namespace fer::circuittest
