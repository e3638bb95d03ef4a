// One value given to many circuits: which circuits each assignment refuses,
// what it writes, and the boards' protections forced as one undo step.
#include "editing/assignments.h"
#include "editing_fixture.h"

#include "boards/board_list.h"
#include "records/rec_tab.h"

using namespace fer;
using namespace fer::edittest;

namespace {

// These tests follow one pattern: read a circuit by its mark, change the local record, write it
// back, then call the function under test with a fresh reading. Results are checked on what the
// project holds afterwards, so a function that only altered its argument would fail.
class Assignments : public EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        Sample();
    }
    int Number(const char* mark) { return window->Circuits().NoItem(QString::fromLatin1(mark)); }
    TRecCir Read(const char* mark)
    {
        TRecCir rec{};
        window->LitCir(Number(mark), rec);
        return rec;
    }
    // Goes straight to the store rather than through EcritCir, so a test can seed a state without
    // the work a normal commit does. The cast is there because WriteRecord takes a pointer to a
    // record that is not const.
    void Write(const char* mark, const TRecCir& rec) { Store().WriteRecord(window->Circuits(), Number(mark), const_cast<TRecCir*>(&rec)); }
};

// A circuit whose protection was chosen (calibre set) in a plain state.
TRecCir WithDevice(TRecCir rec)
{
    // These three values make the record that the Plain row shows to be forceable. Other rows
    // spoil one of them, such as a calibre of 0 or a ProtBase of 15, and expect a refusal.
    rec.DataForc.ProtCalibre = 16;
    rec.DataSais.ProtBase = 1;
    rec.DataResult.EtatCir = 0;
    return rec;
}

TEST_F(Assignments, TheProtectionIsForcedOnlyOnACircuitThatCanTakeIt)
{
    // A row varies the ready record with `set` and passes `force`; `changed` is the expected
    // return value, and the last two fields are the expected stored state.
    struct Case {
        const char* name;
        std::function<void(TRecCir&)> set;
        bool force;
        bool changed;
        bool forcedAfter;
        std::uint8_t etatAfter;
    };
    // Plain succeeds, so a refused row can be put down to the field it changes. Releasing is not
    // neutral: ReleasedToRecalculate goes from EtatCir 0 to 2, while LockedRelease keeps both its
    // forcing and its 0.
    const std::vector<Case> cases = {
        {"Plain", [](TRecCir&) {}, true, true, true, 0},
        {"ToRecalculate", [](TRecCir& r) { r.DataResult.EtatCir = 2; }, true, false, false, 2},
        {"ReleasedToRecalculate", [](TRecCir& r) { r.DataForc.ProtecForce = true; }, false, true, false, 2},
        {"AlreadyForced", [](TRecCir& r) { r.DataForc.ProtecForce = true; }, true, false, true, 0},
        {"NoDevice", [](TRecCir& r) { r.DataForc.ProtCalibre = 0; }, true, false, false, 0},
        {"NoProtection", [](TRecCir& r) { r.DataSais.ProtBase = 15; }, true, false, false, 0},
        {"ChoiceByHand", [](TRecCir& r) { r.CtrlX1.ModeChoixProtec = 2; }, true, false, false, 0},
        {"LockedRelease", [](TRecCir& r) { r.DataForc.ProtecForce = true; r.DataSais.Verrou = true; }, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRecCir rec = WithDevice(Read("C1"));
        // The rows share C1 and each leaves its state in the project, so these fields are reset
        // before `set` runs. Without this the forcing left by Plain would still be there in
        // ToRecalculate, which expects false.
        rec.DataForc.ProtecForce = false;
        rec.DataSais.Verrou = false;
        rec.CtrlX1.ModeChoixProtec = 0;
        c.set(rec);
        Write("C1", rec);
        rec = Read("C1");
        EXPECT_EQ(ForceProtCir(*window, rec, Number("C1"), c.force), c.changed);
        // Reads the circuit again instead of looking at `rec`, which the call may have changed
        // without writing it.
        const TRecCir stored = Read("C1");
        EXPECT_EQ(bool(stored.DataForc.ProtecForce), c.forcedAfter);
        EXPECT_EQ(stored.DataResult.EtatCir, c.etatAfter);
    }
}

TEST_F(Assignments, ConductorsAreForcedOnlyWithAStandardSection)
{
    TRecCir rec = Read("C2");
    EXPECT_FALSE(ForceCable(*window, rec, Number("C2"), true)) << "no standard phase section yet";
    // The text is the only thing changed between the refused call and the accepted one, so the
    // missing standard section is what caused the refusal.
    rec.SPhNorme.setText(QStringLiteral("2.5"));
    Write("C2", rec);
    rec = Read("C2");
    ASSERT_TRUE(ForceCable(*window, rec, Number("C2"), true));
    const TRecCir stored = Read("C2");
    // One call sets the six flags together; a conductor left out would show here.
    for (bool flag : {bool(stored.DataForc.NBCPHForce), bool(stored.DataForc.SPHForce), bool(stored.DataForc.NBCNForce),
                      bool(stored.DataForc.SNForce), bool(stored.DataForc.NBCPEForce), bool(stored.DataForc.SPEForce)})
        EXPECT_TRUE(flag);
    // The release must start from the forced record, so it is read again first.
    rec = Read("C2");
    ASSERT_TRUE(ForceCable(*window, rec, Number("C2"), false));
    EXPECT_EQ(Read("C2").DataResult.EtatCir, 2) << "released: to recalculate";
}

TEST_F(Assignments, ARevisionIndexIsCutToFourCharactersAndTheSameIndexIsNotRewritten)
{
    TRecCir rec = Read("C3");
    // The index has six characters and the field keeps four: "REV-B2" becomes "REV-".
    ASSERT_TRUE(AffecterIndiceRev(*window, rec, Number("C3"), QStringLiteral("REV-B2")));
    EXPECT_EQ(Read("C3").CtrlX2.Indice.text(), "REV-");
    EXPECT_EQ(window->Circuits().GetIdx(Number("C3"))->Cir.Indice.text(), "REV-") << "the index entry follows";
    rec = Read("C3");
    // "rev-" equals the stored "REV-" when case is ignored, so the call reports no change.
    EXPECT_FALSE(AffecterIndiceRev(*window, rec, Number("C3"), QStringLiteral("rev-")));
    rec = Read("C4");
    rec.DataSais.Verrou = true;
    Write("C4", rec);
    rec = Read("C4");
    EXPECT_FALSE(AffecterIndiceRev(*window, rec, Number("C4"), QStringLiteral("B")));
    EXPECT_TRUE(Read("C4").CtrlX2.Indice.isEmpty());
}

TEST_F(Assignments, TheEarthNetworkDropsThePeConductorAndIsRefusedWithoutOne)
{
    TRecCir rec = Read("C1");
    // The same circuit and kind are accepted below once PresenceReseauTerre is set, so only the
    // project option explains this refusal.
    EXPECT_FALSE(AffecterReseauTerre(*window, rec, Number("C1"), 2)) << "the project declares no earth network";
    window->FOptCalc.OptCalcCab.PresenceReseauTerre = true;
    rec = Read("C1");
    // Guards the later check: the change to P+N proves something only if the circuit has its PE
    // conductor at the start.
    ASSERT_EQ(rec.DataSais.CabContenu, TContenu::tcPNT);
    ASSERT_TRUE(AffecterReseauTerre(*window, rec, Number("C1"), 2));
    const TRecCir stored = Read("C1");
    EXPECT_EQ(std::uint8_t(stored.ReseauTerre.TypeResTerre), 2);
    EXPECT_EQ(stored.DataSais.CabContenu, TContenu::tcPN) << "bare copper: P+N+PE becomes P+N";
    EXPECT_EQ(stored.DataResult.EtatCir, 2);
    rec = Read("C1");
    EXPECT_FALSE(AffecterReseauTerre(*window, rec, Number("C1"), 2)) << "the same kind again";
    EXPECT_FALSE(AffecterReseauTerre(*window, rec, Number("C1"), 3)) << "no such kind";
    TRecCir busbar = Read("C2");
    // The type is set on the local record and not stored, so a refusal based on it comes from the
    // argument and not from the project.
    busbar.DataSais.TypRecepteur = 10;
    EXPECT_FALSE(AffecterReseauTerre(*window, busbar, Number("C2"), 1));
}

TEST_F(Assignments, RemovingTheConsumptionOfAFeederEmptiesTheFedBoardsAvailableCurrent)
{
    TRecCir c5 = Read("C5");
    c5.DataSais.Consommation.setText(QStringLiteral("40 A"));
    c5.DataResult.IBC = 40;
    Write("C5", c5);
    TTRec td1{};
    ASSERT_TRUE(window->LitTabKan(QStringLiteral("TD1"), td1));
    // A value other than zero is planted in the fed board, so that the zero read at the end must
    // come from the call.
    td1.Tab.BilanData.IAutoriseTab = 63;
    window->EcritTabKan(QStringLiteral("TD1"), td1);
    TRecCir plain = Read("C1");
    // The circuit is given a consumption so that an empty text cannot be the reason for the
    // refusal.
    plain.DataSais.Consommation.setText(QStringLiteral("10 A"));
    EXPECT_FALSE(SupprimerConso(*window, plain, Number("C1"))) << "not a distribution feeder";
    c5 = Read("C5");
    ASSERT_TRUE(SupprimerConso(*window, c5, Number("C5")));
    EXPECT_TRUE(Read("C5").DataSais.Consommation.isEmpty());
    EXPECT_EQ(Read("C5").DataResult.IBC, 0.0f);
    ASSERT_TRUE(window->LitTabKan(QStringLiteral("TD1"), td1));
    EXPECT_EQ(td1.Tab.BilanData.IAutoriseTab, 0.0f);
    EXPECT_TRUE(window->FaEquilibrer);
}

TEST_F(Assignments, ForcingEveryBoardIsOneStepThatSkipsBoardsWithoutProtectionAndUndoes)
{
    for (const char* name : {"TGBT", "TD1"}) {
        TTRec t{};
        ASSERT_TRUE(window->LitTabKan(QString::fromLatin1(name), t));
        // Here 15 stands for a board without protection, as the last checks show. The comparison
        // goes through std::string to compare the characters and not two pointers.
        t.Tab.TabData.ProtTabN = name == std::string("TGBT") ? 15 : 1;
        window->EcritTabKan(QString::fromLatin1(name), t);
    }
    // Taken after the boards are prepared, so the undo must return to this state and not to the
    // bare sample.
    const undotest::Snapshot before = Take();
    const int steps = undo->Journal().ListeUndo().size();
    EXPECT_TRUE(ForceProtTab(*window, 2, true));
    ASSERT_EQ(undo->Journal().ListeUndo().size(), steps + 1);
    EXPECT_EQ(undo->Journal().ListeUndo().last(), "Forçage de la protection des tableaux");
    TTRec tgbt{}, td1{};
    window->LitTabKan(QStringLiteral("TGBT"), tgbt);
    window->LitTabKan(QStringLiteral("TD1"), td1);
    EXPECT_FALSE(tgbt.Tab.NSData.ProtecForceN) << "no protection to force";
    EXPECT_TRUE(td1.Tab.NSData.ProtecForceN);
    undo->HandleUndoMessage(0);
    EXPECT_EQ(Take(), before);
}

TEST_F(Assignments, ACapacitorBankIsFoundInItsSupplyModeOrInBoth)
{
    TRecCir bank = Cir(QStringLiteral("C8"), QStringLiteral("TD1"), 8);
    // A bank in mode 3 answers a search for mode 3 and not one for mode 1. The board name is given
    // in lower case to show that case does not count.
    bank.DataSais.ModeCir = 3;
    Add(bank);
    EXPECT_FALSE(DistribContientCondo(*window, 1, QStringLiteral("td1")));
    EXPECT_TRUE(DistribContientCondo(*window, 3, QStringLiteral("td1")));
    EXPECT_FALSE(DistribContientCondo(*window, 3, QStringLiteral("TGBT")));
}

} // namespace
