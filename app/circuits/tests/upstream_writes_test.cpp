// Which record writes change what lies upstream of other circuits: an end
// circuit's does not, a feeder's, a busbar circuit's or a board's does (the
// upstream gatherings kept until then are not used again).
#include "circuit_fixture.h"

using namespace fer;

namespace {

class UpstreamWrites : public circuittest::CircuitFixture {};

TEST_F(UpstreamWrites, OnlyWhatFeedsOtherCircuitsChangesTheUpstream)
{
    ASSERT_GT(Add(Board("TD1", "SRC")), 0);
    const struct {
        const char* label;
        TRecCir rec;
        bool upstream;
    } cases[] = {
        {"socket circuit", Circuit("C1", "TD1", 2), false},
        {"lighting circuit", Circuit("C2", "TD1", 3), false},
        {"motor", Circuit("C3", "TD1", 1), false},
        {"board feeder", Feeder("F1", "TD1", "TD2", 6), true},
        {"trunking feeder", Feeder("F2", "TD1", "KA1", 7), true},
        {"transformer feeder", Feeder("F3", "TD1", "TR1", 9), true},
        {"busbar circuit", Busbar("J1", "TD1", "JDB1"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const int index = Add(c.rec);
        ASSERT_GT(index, 0);
        TRecCir rec{};
        ASSERT_TRUE(window->LitCir(index, rec));
        const uint32_t before = window->FUpstreamVersion;
        // (A change that marks nothing on the board: the board's own write would count.)
        rec.DataSais.zDesiCir.setText(QStringLiteral("Renamed"));
        ASSERT_TRUE(window->EcritCir(index, rec, false, nullptr));
        EXPECT_EQ(window->FUpstreamVersion != before, c.upstream);
    }
    // A board written is upstream of its circuits.
    TRecTab board{};
    ASSERT_TRUE(window->LitTab(1, board));
    const uint32_t before = window->FUpstreamVersion;
    board.TabData.UsTab = 230;
    window->EcritTab(1, board);
    EXPECT_NE(window->FUpstreamVersion, before);
}

} // namespace
