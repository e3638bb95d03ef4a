// Which record writes change what lies upstream of other circuits: an end
// circuit's does not, a feeder's, a busbar circuit's or a board's does (the
// upstream gatherings kept until then are not used again).
#include "circuit_fixture.h"

#include "calcrules/upstream_reads.h"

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

// A circuit written over one that other circuits hung on changes what lies
// upstream of them too: a feeder turned into an end circuit, a busbar circuit
// that no longer feeds its busbar. An end circuit written over an end circuit
// does not.
TEST_F(UpstreamWrites, ACircuitThatWasAFeederChangesTheUpstreamWhenWrittenBack)
{
    ASSERT_GT(Add(Board("TD1", "SRC")), 0);
    const auto endCircuit = [](TRecCir c) {
        c.DataSais.TypRecepteur = 1;
        c.CtrlX2.RepAval.clear();
        c.CtrlX2.JdBAval.clear();
        return c;
    };
    const struct {
        const char* label;
        TRecCir before, after;
        bool upstream;
    } cases[] = {
        {"board feeder made a motor", Feeder("F1", "TD1", "TD2", 6), endCircuit(Feeder("F1", "TD1", "TD2", 6)), true},
        {"trunking feeder made a motor", Feeder("F2", "TD1", "KA1", 7), endCircuit(Feeder("F2", "TD1", "KA1", 7)), true},
        {"busbar circuit made a motor", Busbar("J1", "TD1", "JDB1"), endCircuit(Busbar("J1", "TD1", "JDB1")), true},
        {"motor made a board feeder", Circuit("C4", "TD1", 1), Feeder("C4", "TD1", "TD3", 6), true},
        {"socket circuit made a motor", Circuit("C5", "TD1", 2), Circuit("C5", "TD1", 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const int index = Add(c.before);
        ASSERT_GT(index, 0);
        TRecCir rec = c.after;
        const uint32_t before = window->FUpstreamVersion;
        ASSERT_TRUE(window->EcritCir(index, rec, false, nullptr));
        EXPECT_EQ(window->FUpstreamVersion != before, c.upstream);
    }
}

// While a calculation run keeps the earth network of a board's feeder for the
// board's circuits, the feeder written back as an end circuit (its earth
// network changed with it) is read again: the circuits of its former board
// see what the project now holds.
TEST_F(UpstreamWrites, TheFormerBoardOfAFeederWrittenBackAsAnEndCircuitReadsItAgain)
{
    ASSERT_GT(Add(Board("TD1", "SRC")), 0);
    ASSERT_GT(Add(Board("TD2", "F1")), 0);
    TRecCir feeder = Feeder("F1", "TD1", "TD2", 6);
    feeder.ReseauTerre.Rte = 1.5f;
    const int index = Add(feeder);
    ASSERT_GT(index, 0);
    const TFeederEarthScope run;
    TResTerre earth{};
    ASSERT_TRUE(upstreamreads::FeederEarth(*window, TMarkKey(QStringLiteral("F1")), earth));
    EXPECT_FLOAT_EQ(earth.Rte, 1.5f);
    TRecCir rec{};
    ASSERT_TRUE(window->LitCir(index, rec));
    rec.DataSais.TypRecepteur = 1;
    rec.CtrlX2.RepAval.clear();
    rec.ReseauTerre.Rte = 4.0f;
    ASSERT_TRUE(window->EcritCir(index, rec, false, nullptr));
    // What TD2 is fed by, as its circuits read it.
    TRecTab td2{};
    ASSERT_TRUE(window->LitTab(window->Tableaux().NoItem(QStringLiteral("TD2")), td2));
    ASSERT_TRUE(upstreamreads::FeederEarth(*window, TMarkKey(td2.TabData.CircAmontN), earth));
    EXPECT_FLOAT_EQ(earth.Rte, 4.0f) << "the kept feeder's earth network was read";
}

} // namespace
