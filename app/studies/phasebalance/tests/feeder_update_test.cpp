// What a balanced board B1 takes from its feeding circuit, side by side:
// the allowed current of each network's balance after the board's pass of
// one network, for a board fed by one circuit in both networks and by one in
// a network alone.
#include "three_phase_board_fixture.h"

#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/feeder_update.h"

namespace fer::undotest {
namespace {

class FeederUpdate : public ThreePhaseBoardFixture {};

// A board fed by one circuit in both networks may draw the larger allowed
// current on either side: both sides take it, whichever network's pass
// found it. A board fed in one network keeps the other side's own.
TEST_F(FeederUpdate, ABoardFedInBothNetworksTakesTheLargerAllowedCurrentOnBothSides)
{
    const struct {
        const char* what;
        uint8_t mode;    // the network of the pass: 1 normal, 3 backup
        uint8_t modeCir; // the feeder's networks: 1 normal, 2 both
        float normal, backup, feeder;
        float expectedNormal, expectedBackup;
    } cases[] = {
        {"both networks, the normal pass, the feeder's current larger", 1, 2, 100, 50, 80, 80, 80},
        {"both networks, the normal pass, the backup side's larger", 1, 2, 100, 120, 80, 120, 120},
        {"both networks, the backup pass", 3, 2, 100, 50, 80, 100, 80},
        {"the normal network alone", 1, 1, 100, 50, 80, 80, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TDistRec board;
        ASSERT_TRUE(board.Lit(*window, QStringLiteral("B1")));
        board.SetIAutorise(false, c.normal);
        board.SetIAutorise(true, c.backup);
        board.Ecrit(*window);
        TRecCir feeder = Circuit(QStringLiteral("F1"), QStringLiteral("SRC"), 6);
        feeder.DataSais.CabContenu = TContenu::tc3PNT;
        feeder.DataSais.CosPhi = 0.9f;
        feeder.DataSais.ModeCir = c.modeCir;
        feeder.DataResult.IBC = c.feeder;
        const TCumulLig none{};
        // Interactive, no current written: the pass sets the balance alone.
        MajCircuitAmont(*window, board, c.mode, feeder, none, false, true, false);
        TDistRec stored;
        ASSERT_TRUE(stored.Lit(*window, QStringLiteral("B1")));
        EXPECT_FLOAT_EQ(stored.IAutorise(false), c.expectedNormal);
        EXPECT_FLOAT_EQ(stored.IAutorise(true), c.expectedBackup);
        if (c.expectedNormal == c.expectedBackup) {
            // Nothing summed on either side: the same current available on both.
            EXPECT_FLOAT_EQ(stored.IDispo(true), stored.IDispo(false));
        }
    }
}

} // namespace
} // namespace fer::undotest
