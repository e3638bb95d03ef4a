/*
 * Checks what adding, rewriting and renaming circuits does to their marks, GUIDs and the names
 * derived from them. The tests put records into a small project through the fixture's Add, which
 * returns a rank counted from 1, and change them with WriteRecord. They then look in two places:
 * the index entry from GetIdx and the record read back from the file with Read.
 * ExpectEntriesMatchRecords closes most tests by holding the two against each other. Preferences
 * and taken numbers are set before a record is added, because names are chosen during that call.
 */
#include "circuit_fixture.h"

#include "helpers/fer_exceptions.h"

namespace fer::circuittest {
namespace {

// With C1 and C2 taken, a third circuit asking for C1 becomes C3. It sits on TD1, so a circuit
// mark is unique across boards, not per board.
TEST_F(CircuitFixture, NewCircuitWithATakenMarkGetsTheNextFreeMarkOfItsKind)
{
    Add(Circuit("C1", "TGBT"));
    Add(Circuit("C2", "TGBT"));
    TRecCir clash = Circuit("C1", "TD1");
    clash.CirEx.GUID.setText("{NEW}");
    const int p = Add(clash);
    EXPECT_EQ(circuits().GetIdx(p)->Repere.text(), "C3");
    EXPECT_EQ(Read(circuits(), p).DataSais.RepCir.text(), "C3") << "the record in the file carries the new mark";
    EXPECT_EQ(Read(circuits(), 1).DataSais.RepCir.text(), "C1");
    EXPECT_EQ(circuits().GetIdx(1)->Cir.TabAmont.text(), "TGBT");
    ExpectEntriesMatchRecords();
}

// An existing circuit written back: under its own mark it keeps it; under
// the mark of another circuit it keeps its own when its GUID is its entry's,
// else it takes the next free mark.
TEST_F(CircuitFixture, ACircuitWrittenBackUnderAMarkKeepsOrChangesItByItsGuid)
{
    // Marks compare without regard to case: C2 rewritten as c2 does not clash with itself and
    // takes the new spelling, while c1 clashes with C1. In the last case the GUID is not the
    // entry's, so C2 is not given back and the next free mark is C3.
    struct Case {
        const char* mark;
        const char* guid; // "" its own
        const char* kept;
    } cases[] = {{"C2", "", "C2"}, {"c2", "", "c2"}, {"C1", "", "C2"}, {"c1", "", "C2"}, {"C1", "{G-C1}", "C3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " " + c.guid);
        TearDown(); // a fresh project for each case
        SetUp();
        Add(Circuit("C1", "TGBT"));
        const int p = Add(Circuit("C2", "TGBT"));
        TRecCir r = Read(circuits(), p);
        r.DataSais.RepCir.setText(c.mark);
        if (*c.guid)
            r.CirEx.GUID.setText(c.guid);
        ASSERT_TRUE(Store().WriteRecord(circuits(), p, &r));
        EXPECT_EQ(Read(circuits(), p).DataSais.RepCir.text(), c.kept);
        EXPECT_EQ(Read(circuits(), 1).DataSais.RepCir.text(), "C1");
        ExpectEntriesMatchRecords();
    }
}

TEST_F(CircuitFixture, SupplyNameIsNoCircuitMarkUnlessTheCircuitAlreadyHadOne)
{
    // The supply's mark is refused whatever its case; the new circuit takes the first automatic
    // mark, C1.
    const int p = Add(Circuit("src", "TGBT"));
    EXPECT_EQ(circuits().GetIdx(p)->Repere.text(), "C1");
    // An existing circuit renamed to the supply's name keeps its mark.
    TRecCir r = Read(circuits(), p);
    r.DataSais.RepCir.setText("SRC");
    ASSERT_TRUE(Store().WriteRecord(circuits(), p, &r));
    EXPECT_EQ(Read(circuits(), p).DataSais.RepCir.text(), "C1");
    ExpectEntriesMatchRecords();
}

// With FConserverRepere off, a new record gets a new GUID and loses its link. With it on, the
// record keeps its GUID unless that is empty or another circuit carries it.
TEST_F(CircuitFixture, NewRecordsGetNewGuidsUnlessTheyKeepFreeOnes)
{
    window->FConserverRepere = false;
    TRecCir a = Circuit("C1", "TGBT");
    a.LinkedCir.setText("{L}");
    const int p = Add(a);
    const TRecCir stored = Read(circuits(), p);
    const QString guid = stored.CirEx.GUID.text();
    // The braced text form of a GUID: 32 digits, 4 hyphens and 2 braces.
    EXPECT_EQ(guid.size(), 38);
    EXPECT_TRUE(guid.startsWith('{') && guid.endsWith('}'));
    EXPECT_NE(guid, "{G-C1}");
    EXPECT_TRUE(stored.LinkedCir.isEmpty());
    window->FConserverRepere = true;
    TRecCir b = Circuit("C2", "TGBT");
    b.CirEx.GUID.setText(guid); // already carried by C1
    const int q = Add(b);
    EXPECT_NE(Read(circuits(), q).CirEx.GUID.text(), guid);
    const int k = Add(Circuit("C3", "TGBT"));
    EXPECT_EQ(Read(circuits(), k).CirEx.GUID.text(), "{G-C3}");
    TRecCir none = Circuit("C4", "TGBT");
    none.CirEx.GUID.clear();
    EXPECT_EQ(Read(circuits(), Add(none)).CirEx.GUID.text().size(), 38);
    ExpectEntriesMatchRecords();
}

// In the state tsInitialize, Add takes records as the file has them, so clashes that would be
// resolved for a new circuit stay, and an unnamed fed distribution stays unnamed.
TEST_F(CircuitFixture, ReadingAFileKeepsClashingMarksAndGuidsAndNamesNoDistribution)
{
    window->SetDocState(tsInitialize);
    for (int i = 0; i < 2; ++i) {
        TRecCir c = Feeder("C1", "TGBT", "", 6);
        c.CirEx.GUID.setText("{SAME}");
        // Calls the list itself with a rank and a file offset: the fixed part, then i whole
        // records. Add may change the record passed in, as b2 below shows, so c is checked
        // afterwards.
        circuits().Add(circuits().Count() + 1, kFixedPartSize + i * kSizeRecCir, c);
        EXPECT_EQ(c.DataSais.RepCir.text(), "C1");
        EXPECT_EQ(c.CirEx.GUID.text(), "{SAME}");
        EXPECT_TRUE(c.CtrlX2.RepAval.isEmpty());
    }
    EXPECT_EQ(circuits().Count(), 2);
    EXPECT_EQ(circuits().GetIdx(2)->IdxSeek, kFixedPartSize + kSizeRecCir);
    EXPECT_FALSE(bool(circuits().GetIdx(2)->Nouveau));
    // Two busbars of one mark: the second one gets an automatic busbar name.
    window->FOptGen.OptPrefix.PrefixBase.JdbIdentiqueCir = true;
    TRecCir b1 = Busbar("B5", "TGBT", "");
    circuits().Add(circuits().Count() + 1, kFixedPartSize + 2 * kSizeRecCir, b1);
    // Busbar names are still made unique here: b1 took B5 from its mark, so b2 falls back to the
    // automatic JDB1, and its receiver mark follows.
    TRecCir b2 = Busbar("B5", "TGBT", "");
    circuits().Add(circuits().Count() + 1, kFixedPartSize + 3 * kSizeRecCir, b2);
    EXPECT_EQ(b1.CtrlX2.JdBAval.text(), "B5");
    EXPECT_EQ(b2.CtrlX2.JdBAval.text(), "JDB1");
    EXPECT_EQ(b2.CtrlX2.RepRecept.text(), "JDB1");
}

// With JdbIdentiqueCir on, an unnamed busbar takes its circuit's mark, B5. That uses up no JDB
// number, so the automatic name of B6 starts at JDB1.
TEST_F(CircuitFixture, BusbarNamedAfterItsMarkWhenThePreferenceSaysSo)
{
    window->FOptGen.OptPrefix.PrefixBase.JdbIdentiqueCir = true;
    EXPECT_EQ(Read(circuits(), Add(Busbar("B5", "TGBT", ""))).CtrlX2.JdBAval.text(), "B5");
    window->FOptGen.OptPrefix.PrefixBase.JdbIdentiqueCir = false;
    EXPECT_EQ(Read(circuits(), Add(Busbar("B6", "TGBT", ""))).CtrlX2.JdBAval.text(), "JDB1");
    ExpectEntriesMatchRecords();
}

// The cable mark comes out as C1, the mark just given to the unnamed circuit, so the circuit mark
// must be settled first. The OLD in the record is overwritten.
TEST_F(CircuitFixture, NewCircuitGetsCableAndReceiverMarks)
{
    window->FOptGen.OptPrefix.PrefixEquip.CableIdentiqueCir = true;
    circuits().UsedNumbersRepRecept()->SetNamePrefix("R");
    TRecCir c = Circuit("", "TGBT");
    c.DataSais.Longueur = 30;
    c.DataSais.RepereCable.setText("OLD");
    const TRecCir r = Read(circuits(), Add(c));
    EXPECT_EQ(r.DataSais.RepCir.text(), "C1");
    EXPECT_EQ(r.DataSais.RepereCable.text(), "C1");
    EXPECT_EQ(r.CtrlX2.RepRecept.text(), "R1");
    // A busbar takes no cable mark; its receiver mark is its busbar name.
    TRecCir b = Busbar("", "TGBT", "J4");
    b.DataSais.Longueur = 30;
    const TRecCir rb = Read(circuits(), Add(b));
    EXPECT_EQ(rb.DataSais.RepereCable.text(), "");
    EXPECT_EQ(rb.CtrlX2.RepRecept.text(), "J4");
    // Other items drop the busbar and distribution names they carry.
    TRecCir o = Circuit("C9", "TGBT");
    o.CtrlX2.JdBAval.setText("X");
    o.CtrlX2.RepAval.setText("Y");
    const TRecCir ro = Read(circuits(), Add(o));
    EXPECT_TRUE(ro.CtrlX2.JdBAval.isEmpty());
    EXPECT_TRUE(ro.CtrlX2.RepAval.isEmpty());
    ExpectEntriesMatchRecords();
}

// One call of NommerDistribution with the state it depends on. boardDigits is the width the number
// is padded to: 12 gives TD12 with 2 and TD012 with 3.
struct NamingCase {
    const char* label;
    const char* repCir;
    uint8_t kind;
    uint8_t boardDigits;
    int boardTaken; // 0: none
    int kanTaken;
    const char* kanPrefix;
    const char* boardNamed; // a board already carrying that name, or empty
    const char* supply;
    const char* expected;
};

class Naming : public CircuitFixture, public ::testing::WithParamInterface<NamingCase> {};

TEST_P(Naming, FedDistributionTakesTheCircuitsNumberWhenFree)
{
    const NamingCase& c = GetParam();
    window->Tableaux().UsedNumbers()->SetPrefixFormat(c.boardDigits);
    window->KanaPrefs().UsedNumbers()->SetNamePrefix(c.kanPrefix);
    if (c.boardTaken)
        window->Tableaux().UsedNumbers()->SetUsed(c.boardTaken, true);
    if (c.kanTaken)
        window->KanaPrefs().UsedNumbers()->SetUsed(c.kanTaken, true);
    if (*c.boardNamed)
        Add(Board(c.boardNamed, "ZZ"));
    window->FNormale->FData.Repere.setText(c.supply);
    EXPECT_EQ(circuits().NommerDistribution(c.repCir, c.kind), c.expected);
}

// The number in C12 is reused behind the prefix of the kind: kind 7 draws on the trunkings, 6 and
// 9 on the boards, so a taken board number 12 does not prevent KA12. When the name is taken, even
// by a trunking sharing the prefix TD, or is the supply's mark, the first free number gives TD01.
// A mark with another prefix, such as X5, is used as it stands unless a board has it.
INSTANTIATE_TEST_SUITE_P(
    Table, Naming,
    ::testing::Values(NamingCase{"Free12", "C12", 6, 2, 0, 0, "KA", "", "SRC", "TD12"},
                      NamingCase{"Free12ThreeDigits", "C12", 6, 3, 0, 0, "KA", "", "SRC", "TD012"},
                      NamingCase{"Taken12", "C12", 6, 2, 12, 0, "KA", "", "SRC", "TD01"},
                      NamingCase{"Transformer", "C7", 9, 1, 0, 0, "KA", "", "SRC", "TD7"},
                      NamingCase{"Trunking", "C12", 7, 2, 12, 0, "KA", "", "SRC", "KA12"},
                      NamingCase{"SamePrefixesTakenInTrunkings", "C12", 6, 2, 0, 12, "TD", "", "SRC", "TD01"},
                      NamingCase{"OtherMarkKept", "X5", 6, 2, 0, 0, "KA", "", "SRC", "X5"},
                      NamingCase{"OtherMarkOfABoard", "X5", 6, 2, 0, 0, "KA", "X5", "SRC", "TD01"},
                      NamingCase{"BuiltNameIsTheSupply", "C12", 6, 2, 0, 0, "KA", "", "TD12", "TD01"},
                      NamingCase{"SupplyMarkEnds", "SRC", 6, 2, 0, 0, "KA", "", "SRC", "TD01"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CircuitFixture, NewFeederNamesItsDistributionAndKeepsAFreeName)
{
    window->Tableaux().UsedNumbers()->SetPrefixFormat(2);
    const int p = Add(Feeder("C12", "TGBT", ""));
    TRecCir r = Read(circuits(), p);
    EXPECT_EQ(r.CtrlX2.RepAval.text(), "TD12");
    EXPECT_EQ(r.CtrlX2.RepRecept.text(), "TD12");
    EXPECT_EQ(circuits().GetIdx(p)->Cir.RepAval.text(), "TD12");
    // A second feeder asking for the name of another board's feeder gets its own.
    Add(Board("TD12", "C12"));
    // TD12 is already fed by C12, so C13 gets the name built from its own number instead.
    const int q = Add(Feeder("C13", "TGBT", "TD12"));
    EXPECT_EQ(Read(circuits(), q).CtrlX2.RepAval.text(), "TD13");
    // A rewrite keeps the name.
    ASSERT_TRUE(Store().WriteRecord(circuits(), p, &r));
    EXPECT_EQ(Read(circuits(), p).CtrlX2.RepAval.text(), "TD12");
    ExpectEntriesMatchRecords();
}

// The name J1 is repeated in the mark of the associated busbar and in JdbAmont of the items below
// it, so a rename must rewrite those records too. Items match by board and name: C2 is on TD1 and
// must not move.
TEST_F(CircuitFixture, RenamedBusbarCarriesItsNameToItsAssociatedBusbarAndToItsItems)
{
    const int b = Add(Busbar("B1", "TGBT", "J1"));
    Add(Associated("J1", "TGBT", "B1", 1, 12));
    const int c = Add(Circuit("C1", "TGBT", 2, "J1"));
    const int other = Add(Circuit("C2", "TD1", 2, "J1"));
    TRecCir r = Read(circuits(), b);
    r.CtrlX2.JdBAval.setText("J9");
    ASSERT_TRUE(Store().WriteRecord(circuits(), b, &r));
    EXPECT_EQ(circuits().GetIdx(b)->Cir.JdBAval.text(), "J9");
    EXPECT_EQ(asso().GetIdx(1)->Repere.text(), "J9");
    EXPECT_EQ(Read(asso(), 1).DataSais.RepCir.text(), "J9");
    EXPECT_EQ(Read(circuits(), c).DataSais.JdbAmont.text(), "J9");
    EXPECT_EQ(Read(circuits(), other).DataSais.JdbAmont.text(), "J1") << "another board's busbar";
    ExpectEntriesMatchRecords();
}

TEST_F(CircuitFixture, RenamedBusbarWithoutAssociatedBusbarMovesTheItemsOnItsOldName)
{
    // Named after its circuit, and named otherwise.
    const int b2 = Add(Busbar("B2", "TGBT", "B2"));
    const int on2 = Add(Circuit("C1", "TGBT", 2, "B2"));
    const int b3 = Add(Busbar("B3", "TGBT", "J3"));
    const int on3 = Add(Circuit("C2", "TGBT", 2, "J3"));
    // B2 is named after its own mark, B3 is not. In both cases the items have to be found by the
    // old busbar name, with no associated busbar involved.
    for (const auto& [bar, name] : {std::pair{b2, "J7"}, std::pair{b3, "J8"}}) {
        TRecCir r = Read(circuits(), bar);
        r.CtrlX2.JdBAval.setText(name);
        ASSERT_TRUE(Store().WriteRecord(circuits(), bar, &r));
    }
    EXPECT_EQ(Read(circuits(), on2).DataSais.JdbAmont.text(), "J7");
    EXPECT_EQ(Read(circuits(), on3).DataSais.JdbAmont.text(), "J8") << "no item left on a busbar that is gone";
    ExpectEntriesMatchRecords();
}

// Clearing the mark asks for an automatic name, and none fits. After the exception the entry, the
// lookup by mark, the dictionary and the record in the file must all still say C2.
TEST_F(CircuitFixture, FailedNamingLeavesAnExistingCircuitItsEntry)
{
    Add(Circuit("C1", "TGBT"));
    Add(Circuit("C2", "TGBT"));
    // No name of this prefix fits in 25 characters.
    circuits().UsedCirNumbers()->DefaultNames().SetNamePrefix(QString(25, QLatin1Char('P')));
    TRecCir r = Read(circuits(), 2);
    r.DataSais.RepCir.clear();
    EXPECT_THROW(Store().WriteRecord(circuits(), 2, &r), EFerFile);
    ASSERT_EQ(circuits().Count(), 2) << "the circuit stays in the index, its record stays in the file";
    EXPECT_EQ(circuits().GetIdx(2)->Repere.text(), "C2");
    EXPECT_EQ(circuits().NoItem("C2"), 2);
    EXPECT_TRUE(circuits().Dic().ItemExists("C2"));
    EXPECT_EQ(Read(circuits(), 2).DataSais.RepCir.text(), "C2");
    // A new circuit that cannot be named is not indexed at all.
    TRecCir n = Circuit("", "TGBT");
    EXPECT_THROW(Store().AddRecord(circuits(), &n), EFerFile);
    EXPECT_EQ(circuits().Count(), 2);
    ExpectEntriesMatchRecords();
}

TEST_F(CircuitFixture, AssociatedUpkeep)
{
    Add(Circuit("C1", "TGBT"));
    // Set on the entry in memory and not in the record: the associated circuit has to take its
    // state from the entry of C1.
    circuits().GetIdx(1)->Etat = 8;
    TRecCir a = Associated("A1", "TGBT", "C1", 0, 12);
    // The two values differ, so the 3 expected below shows that the entry's ModeCir comes from
    // NumArr.
    a.DataUnif.NumArr = 3;
    a.DataSais.ModeCir = 1;
    const int p = Add(a);
    const TIdx* e = asso().GetIdx(p);
    EXPECT_EQ(e->Cir.PosCirAss, 1) << "an associated busbar's rank is at least 1";
    EXPECT_EQ(e->Cir.ModeCir, 3);
    EXPECT_EQ(e->Etat, 8) << "the state of its circuit";
    EXPECT_EQ(Read(asso(), p).DataUnif.PosCirAss, 1);
    // A mark is unique on its board only.
    const int q = Add(Associated("A1", "TD1", "C1"));
    EXPECT_EQ(asso().GetIdx(q)->Repere.text(), "A1");
    const int k = Add(Associated("A1", "TGBT", "C1"));
    EXPECT_EQ(asso().GetIdx(k)->Repere.text(), "A2");
    EXPECT_EQ(Read(asso(), k).DataSais.RepCir.text(), "A2");
    // Capacity errors are shown, nothing is indexed.
    TRecCir far = Associated("A9", "TGBT", "C1");
    // The refusal is told by the return value 3 and one message, without an exception; the count
    // stays at the three items added above.
    EXPECT_EQ(asso().MajIdx(0, 0, &far), 3);
    EXPECT_EQ(asso().Count(), 3);
    EXPECT_EQ(shown.size(), 1);
}

} // namespace
} // namespace fer::circuittest
