/*
 * Checks how the state of a circuit is worked out, stored and spread through a distribution. The
 * state lives twice, in the index entry (Etat) and in the file record (EtatCir), and the tests
 * watch both. Many set an entry directly to create a condition upstream or downstream, then ask
 * for the shown state or let SetEtatCir merge a new one. Others start a marking pass on a board or
 * busbar and look at which records became 2, to recalculate. The later ones follow the descent
 * through busbars and feeders, including a loop.
 */
#include "circuit_fixture.h"
#include "editing/distrib_recalc.h"

namespace fer::circuittest {
namespace {

// TGBT carries C1, F1 and B1 directly, with C2 on B1's busbar J1; F1 feeds TD1, which carries C3.
// The tests address these by position, so the order of the Add calls in SetUp must not change, and
// further circuits start at 6.
class States : public CircuitFixture {
protected:
    void SetUp() override
    {
        CircuitFixture::SetUp();
        Add(Board("TGBT", ""));
        Add(Board("TD1", "F1"));
        Add(Circuit("C1", "TGBT"));          // 1
        Add(Feeder("F1", "TGBT", "TD1"));    // 2
        Add(Busbar("B1", "TGBT", "J1"));     // 3
        Add(Circuit("C2", "TGBT", 2, "J1")); // 4
        Add(Circuit("C3", "TD1"));           // 5
    }
    // A reference into the index: assigning through it changes the entry and leaves the file
    // record as it was, unlike what Stored reads.
    TIdx& Entry(int i) { return *circuits().GetIdx(i); }
    TIdx& BoardEntry(int i) { return *window->Tableaux().GetIdx(i); }
    uint8_t Stored(int i) { return Read(circuits(), i).DataResult.EtatCir; }
};

TEST_F(States, ShownStateTakesWhatIsUpstreamAndDownstream)
{
    EXPECT_EQ(circuits().GetEtatCir(1), 0);
    BoardEntry(1).Etat = 2;
    EXPECT_EQ(circuits().GetEtatCir(1), 2) << "a board to recalculate";
    EXPECT_EQ(circuits().EtatAmontCir(1), 0) << "a board in state 2 does not count upstream";
    // Each condition is put back to 0 before the next, otherwise the board's state would still
    // show on the circuits below.
    BoardEntry(1).Etat = 0;
    Entry(3).Etat = 2;
    EXPECT_EQ(circuits().EtatAmontCir(4), 2) << "the busbar above";
    EXPECT_EQ(circuits().GetEtatCir(4), 2);
    Entry(3).Etat = 0;
    // Board 2 is TD1, fed by circuit 2, so its error reaches the feeder from downstream.
    BoardEntry(2).Etat = 16;
    EXPECT_EQ(circuits().GetEtatCir(2), 16) << "a feeder whose fed board is in error";
    EXPECT_EQ(circuits().EtatAvalCirPrim(2), 16);
    BoardEntry(1).Etat = 16;
    EXPECT_EQ(circuits().EtatAmontCir(1), 16);
    Add(Circuit("C9", "NOWHERE"));
    EXPECT_EQ(circuits().GetEtatCir(6), 16) << "no upstream distribution";
    // A position with no entry answers 16, the same as a circuit whose board does not exist.
    EXPECT_EQ(circuits().GetEtatCir(99), 16);
}

// One row of the merge: the state offered, what may alter it, and the state expected in both
// record and entry.
struct MergeCase {
    const char* label;
    uint8_t state;
    bool locked;
    uint16_t error;
    // The error may also come from this text: with error at 0, "Erreur 27" in a locked circuit
    // gives 16, just as error 27 does.
    const char* cableText;
    uint8_t busbarState; // of the busbar the circuit sits on
    uint8_t stored;
};

class Merge : public States, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, StoredStateOfACircuit)
{
    const MergeCase& c = GetParam();
    // Circuit 4 sits on J1, the busbar of entry 3, so this sets the state directly above it.
    Entry(3).Etat = c.busbarState;
    TRecCir r = Read(circuits(), 4);
    r.DataSais.Verrou = c.locked;
    r.IErreurCir = c.error;
    r.DataResult.Cable.setText(c.cableText);
    circuits().SetEtatCir(r, c.state, 4);
    EXPECT_EQ(r.DataResult.EtatCir, c.stored);
    EXPECT_EQ(Entry(4).Etat, c.stored);
}

// A busbar in state 2 or 16 lowers the circuit to 2, so an error above is not copied as an error;
// a busbar in state 8 changes nothing. For a locked circuit, errors 43 and 48 give 4, error 27
// gives 16 and error 5 gives 8. Without an error, or without the lock, the offered state 2 stays.
// The labels become test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Table, Merge,
                         ::testing::Values(MergeCase{"Plain", 4, false, 0, "", 0, 4},
                                           MergeCase{"BelowRecalcBusbar", 4, false, 0, "", 2, 2},
                                           MergeCase{"BelowBusbarInError", 0, false, 0, "", 16, 2},
                                           MergeCase{"BelowProtectionBusbar", 4, false, 0, "", 8, 4},
                                           MergeCase{"LockedError43", 2, true, 43, "", 0, 4},
                                           MergeCase{"LockedError48", 16, true, 48, "", 0, 4},
                                           MergeCase{"LockedError27", 2, true, 27, "", 0, 16},
                                           MergeCase{"LockedOtherError", 2, true, 5, "", 0, 8},
                                           MergeCase{"LockedErrorInText", 2, true, 0, "Erreur 27", 0, 16},
                                           MergeCase{"LockedNoError", 2, true, 0, "3G2.5", 0, 2},
                                           MergeCase{"UnlockedError", 2, false, 27, "", 0, 2}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(States, OnlyTheBusbarsAboveACircuitGiveItTheirState)
{
    Add(Busbar("B2", "TGBT", "J2", "J1")); // 6, on J1
    Add(Circuit("C4", "TGBT", 2, "J2"));   // 7, on J2
    // J1 is in error and J2 hangs from it, so C4 on J2 has to climb two busbars to meet the error.
    Entry(3).Etat = 16;
    TRecCir r = Read(circuits(), 1);
    circuits().SetEtatCir(r, 4, 1);
    EXPECT_EQ(r.DataResult.EtatCir, 4) << "a circuit on the board itself, beside a busbar in error";
    // With a null record the busbar names come from the entry; with position 0 they come from the
    // record. When both are given the record wins, as the last check of this test shows.
    EXPECT_EQ(circuits().GetEtatJdbFils(1, nullptr), 0);
    EXPECT_EQ(circuits().GetEtatJdbFils(0, &r), 0);
    EXPECT_EQ(circuits().GetEtatJdbFils(99, nullptr), 0) << "no entry";
    EXPECT_EQ(circuits().GetEtatJdbFils(7, nullptr), 2) << "the error two busbars up";
    r = Read(circuits(), 7);
    EXPECT_EQ(circuits().GetEtatJdbFils(0, &r), 2) << "the record's busbar names serve";
    circuits().SetEtatCir(r, 0, 7);
    EXPECT_EQ(r.DataResult.EtatCir, 2);
    r.DataSais.JdbAmont.clear();
    EXPECT_EQ(circuits().GetEtatJdbFils(7, &r), 0) << "the record's empty busbar, not the entry's";
}

TEST_F(States, StateOfACircuitWithoutBoardOrEntryStaysInTheRecord)
{
    TRecCir r = Circuit("X", "");
    // Position 0 means there is no entry to update, so the state offered ends up in the record
    // alone.
    circuits().SetEtatCir(r, 4, 0);
    EXPECT_EQ(r.DataResult.EtatCir, 4);
    r = Circuit("NOTINDEXED", "TGBT");
    circuits().SetEtatCir(r, 8, 0);
    EXPECT_EQ(r.DataResult.EtatCir, 8);
}

TEST_F(States, AssociatedItemsFollowTheirCircuit)
{
    // A2 sits on another board than C1 and still follows it, because the link is the owner's name
    // and not the board.
    Add(Associated("A1", "TGBT", "C1"));
    Add(Associated("A2", "TD1", "C1"));
    Add(Associated("A3", "TGBT", "SRC"));
    TRecCir r = Read(circuits(), 1);
    r.DataResult.EtatCir = 8;
    // Writing the circuit also carries its state 8 to the entries and records of its associated
    // items.
    ASSERT_TRUE(window->EcritCir(1, r, true, nullptr));
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(asso().GetIdx(i)->Etat, 8);
        EXPECT_EQ(Read(asso(), i).DataResult.EtatCir, 8);
    }
    // A position raised by kCirAssOffset gives the state of the circuit itself, asked through the
    // associated list.
    EXPECT_EQ(asso().GetEtatCir(1 + kCirAssOffset), circuits().GetEtatCir(1));
    // An associated item of a supply shows the supply's mark to recalculate.
    EXPECT_EQ(asso().GetEtatCir(3), 0);
    window->FNormale->FData.ARecalculer = true;
    EXPECT_EQ(asso().GetEtatCir(3), 2);
    // Given the owner's name, SetEtatAss stores the state in the record and in the entry of A3.
    asso().SetEtatAss("SRC", 2);
    EXPECT_EQ(Read(asso(), 3).DataResult.EtatCir, 2);
    EXPECT_EQ(asso().GetIdx(3)->Etat, 2);
    ExpectEntriesMatchRecords();
}

TEST_F(States, MarkingItemsToRecalculateLeavesThoseAlreadyMarked)
{
    TRecCir r = Read(circuits(), 1);
    r.DataResult.EtatCir = 2;
    // C1 is put in state 2 before the counter is installed, so this write is not counted.
    ASSERT_TRUE(window->EcritCir(1, r, true, nullptr));
    TWriteCounter counter;
    window->SetUndoRecorder(&counter);
    // The empty busbar name covers the whole board, so C2 on J1 is marked too, while C3 on TD1 is
    // not.
    circuits().SetARecalCir("TGBT", "");
    // The counter is a local object, so the window must let go of it before the test ends.
    window->SetUndoRecorder(nullptr);
    EXPECT_EQ(counter.writes.count(circuits().GetIdx(1)->IdxSeek), 0u) << "already to recalculate";
    for (const int i : {2, 3, 4}) {
        EXPECT_EQ(Entry(i).Etat, 2) << i;
        EXPECT_EQ(Stored(i), 2) << i;
    }
    EXPECT_EQ(Stored(5), 0) << "another board";
    int notCalc = 0;
    EXPECT_EQ(circuits().GetNbCirs("TGBT", notCalc), 4);
    EXPECT_EQ(notCalc, 4);
    EXPECT_TRUE(circuits().DistAsCirNotCalc("TGBT"));
    EXPECT_FALSE(circuits().DistAsCirNotCalc("TD1"));
    ExpectEntriesMatchRecords();
}

TEST_F(CircuitFixture, CountOfNotCalculatedItems)
{
    // States 2 and 16 both count as not calculated and 0 does not, hence two of the three.
    for (const uint8_t s : {0, 2, 16}) {
        TRecCir c = Circuit(QStringLiteral("C%1").arg(s), "TGBT");
        c.DataResult.EtatCir = s;
        Add(c);
    }
    int notCalc = 0;
    EXPECT_EQ(circuits().GetNbCirs("TGBT", notCalc), 3);
    EXPECT_EQ(notCalc, 2);
}

TEST_F(States, BusbarItemsAndFedDistributionsToRecalculate)
{
    Entry(3).Etat = 4;
    // Marks what hangs from the busbar of entry 3: C2 on J1 becomes 2, while C1, directly on the
    // board, keeps 0.
    circuits().SetEtatChild(3);
    EXPECT_EQ(Stored(4), 2);
    EXPECT_EQ(Stored(1), 0);
    // Everything fed from the board's busbars, with the fed distributions named to the callback.
    Add(Feeder("F2", "TGBT", "TD2", 6)); // 6
    TRecCir f = Read(circuits(), 6);
    // Feeder has no busbar argument, so F2 is moved onto J1 by changing its record and writing it
    // back.
    f.DataSais.JdbAmont.setText("J1");
    ASSERT_TRUE(window->EcritCir(6, f, true, nullptr));
    QStringList called;
    circuits().BouclageDeJdb()->clear();
    // The list holds the busbars already passed and must begin with the starting one, here the
    // empty name for the board itself.
    circuits().BouclageDeJdb()->append("");
    circuits().ARecalJdbAval(
        "TGBT", "", [&](TProjectDocument&, const QString& d, bool n) { called << d + (n ? "+" : "-"); }, 1);
    // F1 hangs from the board and F2 from J1, so TD2 is reached one busbar further down in the
    // same pass.
    EXPECT_EQ(called, (QStringList{"TD1+", "TD2+"}));
    EXPECT_EQ(Stored(2), 2);
    EXPECT_EQ(Stored(3), 2);
    EXPECT_EQ(Stored(6), 2);
    EXPECT_FALSE(circuits().FbBoucleJdb);
    ExpectEntriesMatchRecords();
}

TEST_F(CircuitFixture, BusbarLoopEndsTheRecalculationDescent)
{
    // B1 gives J1 and hangs from J2, B2 gives J2 and hangs from J1. Starting at J1 the descent
    // finds B2, goes on to J2, finds B1 and is led back to J1, already in the list. It then raises
    // the flag and ends, with both circuits marked.
    Add(Busbar("B1", "TGBT", "J1", "J2"));
    Add(Busbar("B2", "TGBT", "J2", "J1"));
    circuits().BouclageDeJdb()->clear();
    circuits().BouclageDeJdb()->append("J1");
    circuits().ARecalJdbAval("TGBT", "J1", nullptr, 1);
    EXPECT_TRUE(circuits().FbBoucleJdb);
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(Read(circuits(), i).DataResult.EtatCir, 2);
}

} // namespace
} // namespace fer::circuittest

namespace fer::circuittest {
namespace {

// Here the callback does real work: from J1 the descent marks F1, names its board TD1, and
// ARecalDistribution then marks C1 there. The earlier test merely recorded the names, so it left
// the fed boards alone.
TEST_F(CircuitFixture, DocumentCallbackMarksTheFedDistributionsCircuits)
{
    Add(Board("TGBT", ""));
    Add(Board("TD1", "F1"));
    Add(Busbar("B1", "TGBT", "J1"));
    Add(Feeder("F1", "TGBT", "TD1"));
    TRecCir f = Read(circuits(), 2);
    f.DataSais.JdbAmont.setText("J1");
    // F1 must be on J1 before the descent starts, because only what hangs from that busbar is
    // followed.
    ASSERT_TRUE(window->EcritCir(2, f, true, nullptr));
    Add(Circuit("C1", "TD1"));
    circuits().BouclageDeJdb()->clear();
    circuits().BouclageDeJdb()->append("J1");
    circuits().ARecalJdbAval(
        "TGBT", "J1", [](TProjectDocument& doc, const QString& d, bool n) { ARecalDistribution(doc, d, n); }, 1);
    EXPECT_EQ(Read(circuits(), 2).DataResult.EtatCir, 2);
    EXPECT_EQ(Read(circuits(), 3).DataResult.EtatCir, 2) << "the circuit of the fed board";
    EXPECT_EQ(Read(circuits(), 1).DataResult.EtatCir, 0) << "the busbar itself is not on J1";
}

} // namespace
} // namespace fer::circuittest
