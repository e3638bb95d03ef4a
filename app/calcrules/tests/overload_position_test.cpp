/*
 * Checks where a circuit's thermal overload protection is placed and whether its conductors suit
 * the supply above it. A fixture builds an upstream side and a circuit record `rec`; the tests
 * change a few codes on either, call a rule function, then read the outcome from `rec`, the
 * calculation state and the message list `shown`. Steps within a test work on the same record, so
 * a value set or corrected early still holds later and their order matters.
 */
#include "calc_fixture.h"

#include "calcrules/overload_position.h"
#include "calculation/c_amont.h"
#include "platform/dialogs/dialog_test_hook.h"

namespace fer::calctest {
namespace {

class OverloadPosition : public CalcFixture {
protected:
    // The base SetUp comes first because FAmont is hung on `window`. Upstream codes of 1 describe
    // a device that does protect against overloads; tests put 11 or 12 there to take that
    // protection away.
    void SetUp() override
    {
        CalcFixture::SetUp();
        window->FAmont = std::make_unique<TCAmont>();
        window->FAmont->FSchemaA = 3;
        window->FAmont->FData.ProtA = 1;
        window->FAmont->FData.ProtSurchA = 1;
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.ProtUC = 1;
    }
    TDonAmont& amont() { return window->FAmont->FData; }
    TRecCir rec{};
};

TEST_F(OverloadPosition, UpstreamOverloadProtection)
{
    EXPECT_TRUE(ChercheProtSurchargeAmont(*window, rec, false, true));
    amont().ProtA = 11;
    amont().ProtSurchA = 11;
    EXPECT_FALSE(ChercheProtSurchargeAmont(*window, rec, false, true));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Aucune protection contre les surcharges"));
    // With the last argument false the answer is still false but the count stays at 1, so that
    // argument governs the reporting and not the result.
    EXPECT_FALSE(ChercheProtSurchargeAmont(*window, rec, false, false));
    EXPECT_EQ(shown.size(), 1) << "neither dialog nor log";
}

TEST_F(OverloadPosition, DefaultPositionsByBaseAndReceiver)
{
    // Positions met here: 1 is the circuit's own device, 2 upstream, 3 downstream or in the
    // receiver, 5 the drive. `rec` is not reset between calls, so receiver type 6, set midway,
    // still applies to the steps after it.
    rec.DataSais.ProtBase = 1;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 1);
    EXPECT_TRUE(shown.isEmpty());
    rec.DataSais.ProtBase = 11;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 2) << "a switch: upstream";
    rec.DataSais.ProtBase = 15;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 3) << "integrated in the receiver";
    rec.DataSais.TypRecepteur = 6;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 2);
    // Receiver type 6 gave 2 while the upstream device protected. With 12 in both upstream codes
    // the position becomes 3, and this change is reported.
    amont().ProtA = 12;
    amont().ProtSurchA = 12;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 3);
    EXPECT_TRUE(shown.last().contains("sera assurée par la protection thermique en Aval"));
    // Besides choosing position 5, the drive case must clear IsCalcCC and KDeclFusForc, so both
    // are raised beforehand.
    rec.CirVariateur = true;
    amont().IsAlimVariatA = true;
    rec.IsCalcCC = true;
    rec.DataSais.ProtBase = 18;
    rec.KDeclFusForc = true;
    AvertProtThermiqueAmont(*window, rec, false);
    EXPECT_EQ(rec.PosThermique, 5);
    EXPECT_FALSE(rec.IsCalcCC);
    EXPECT_FALSE(rec.KDeclFusForc);
}

TEST_F(OverloadPosition, ImpossiblePositionsAreCorrected)
{
    // A set bit n in `s` bars position n, the reverse of what the function's name suggests. For
    // base 1, bits 1 and 3 stay clear and 0, 2, 4, 5 and 6 are set, so a record holding 0 or 4 is
    // moved to 1.
    std::bitset<256> s;
    rec.DataSais.ProtBase = 1;
    rec.PosThermique = 0;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 1);
    EXPECT_TRUE(s.test(2) && s.test(4) && s.test(5) && s.test(0) && s.test(6) && !s.test(1) && !s.test(3));
    rec.PosThermique = 4;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 1);

    // Position 1 is written back before each call because the previous call replaced it. The
    // replacement depends on both sides: base 15 gives 2 with ProtSurchA 1 and 3 with ProtSurchA
    // 12, while base 10 gives 4.
    rec.DataSais.ProtBase = 15;
    rec.PosThermique = 1;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 2) << "an upstream device with overload protection";
    EXPECT_FALSE(s.test(2));
    amont().ProtSurchA = 12;
    rec.PosThermique = 1;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 3);
    rec.DataSais.ProtBase = 10;
    rec.PosThermique = 1;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 4);
    rec.StyleSpec = 2;
    rec.PosThermique = 5;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 5) << "style 2 may take the drive position";
    // PosTherVariatA 3 leaves a stored 5 alone but turns a stored 2 into 5.
    amont().PosTherVariatA = 3;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 5);
    rec.PosThermique = 2;
    PositionsThermiquesPossibles(*window, rec, s);
    EXPECT_EQ(rec.PosThermique, 5) << "2 is the drive's here: 5 instead";
}

TEST_F(OverloadPosition, UpstreamDriveCurrentTakenAsOverloadSetting)
{
    rec.DataSais.ProtBase = 15;
    rec.StyleSpec = 2;
    rec.PosThermique = 2;
    // Different figures for the two upstream currents show which one lands in INSUR:
    // PosTherVariatA 3 takes IBVariatA (42), 1 takes InSurSurchA (63).
    amont().IBVariatA = 42;
    amont().InSurSurchA = 63;
    amont().PosTherVariatA = 3;
    EXPECT_TRUE(ProtThermiqueAmontApplicable(*window, rec));
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 42);
    amont().PosTherVariatA = 1;
    EXPECT_TRUE(ProtThermiqueAmontApplicable(*window, rec));
    EXPECT_FLOAT_EQ(rec.DataForc.INSUR, 63);
    // Back to base 1, the circuit has its own device and the upstream setting no longer applies.
    rec.DataSais.ProtBase = 1;
    EXPECT_FALSE(ProtThermiqueAmontApplicable(*window, rec));
}

TEST_F(OverloadPosition, LeastFaultCurrent)
{
    // A zero means no value and is skipped rather than taken as the minimum: {400, 0, 0} gives
    // 400, {0, 0, 250} gives 250, and 0 comes out only when the three are zero.
    const struct {
        float icc1, icc2, id, expected;
    } rows[] = {{0, 500, 0, 500},     {400, 500, 0, 400}, {400, 0, 0, 400}, {400, 500, 300, 300},
                {400, 500, 600, 400}, {0, 0, 0, 0},       {0, 0, 250, 250}};
    for (const auto& r : rows) {
        rec.CtrlX1.ICC1 = r.icc1, rec.CtrlX1.ICC2Min = r.icc2, rec.CtrlX1.ID = r.id;
        EXPECT_EQ(GetIccMinCir(*window, rec), r.expected) << r.icc1 << " " << r.icc2 << " " << r.id;
    }
    // ID is the smallest of the three here, so 300 shows it was counted and 400 that it was left
    // out. FSchemaA 2 on either the main or the backup side is enough to leave it out.
    rec.CtrlX1.ICC1 = 400, rec.CtrlX1.ICC2Min = 500, rec.CtrlX1.ID = 300;
    window->FAmont->FSchemaA = 2;
    EXPECT_EQ(GetIccMinCir(*window, rec), 400) << "TT: the earth-fault current is not taken";
    window->FAmont->FSchemaA = 3;
    window->FAmontS = std::make_unique<TCAmont>();
    window->FAmontS->FSchemaA = 2;
    EXPECT_EQ(GetIccMinCir(*window, rec), 400) << "TT on the backup side";
    window->FAmontS->FSchemaA = 3;
    EXPECT_EQ(GetIccMinCir(*window, rec), 300);
}

TEST_F(OverloadPosition, ConductorChecksAgainstTheEarthingSystem)
{
    rec.DataSais.CabContenu = TContenu::tc3PPEN;
    window->FAmont->FSchemaA = 2;
    VerifConducteursCir(*window, rec);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("(C25)"));
    EXPECT_EQ(can().IErrDon, 25);

    shown.clear();
    // Two faults at once, reported in the order C22 then C24. The call also repairs the record:
    // the forced SPE of 16 returns to 0, its flag drops, and MULTI_et_T becomes MULTI.
    window->FAmont->FSchemaA = 1;
    rec.DataSais.CabContenu = TContenu::tc3PN;
    rec.DataSais.CabMode = TModePol::MULTI_et_T;
    rec.DataForc.SPE = 16;
    rec.DataForc.SPEForce = true;
    VerifConducteursCir(*window, rec);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains("(C22)"));
    EXPECT_TRUE(shown[1].contains("(C24)"));
    EXPECT_EQ(rec.DataForc.SPE, 0);
    EXPECT_FALSE(rec.DataForc.SPEForce);
    EXPECT_EQ(rec.DataSais.CabMode, TModePol::MULTI);

    shown.clear();
    window->FAmont->FAsiTrouveN = true;
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    VerifConducteursCir(*window, rec);
    EXPECT_TRUE(shown.isEmpty()) << "an earth network and a UPS upstream";
}

TEST_F(OverloadPosition, ForcedConductorsOfAMixedArrangement)
{
    // 35 is the largest multicore section. A forced phase of 16 fits and gives MULTI, 0 gives
    // UNI_Trefle, and 50 exceeds it: the user is asked, unless the circuit is locked, which gives
    // UNI_Trefle without a question.
    window->FOptCalc.OptCalcCab.SMaxMulti = 35;
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    const struct {
        float phase;
        bool locked;
        int answer;
        TModePol expected;
        bool asked;
    } rows[] = {{16, false, 0, TModePol::MULTI, false},     {0, false, 0, TModePol::UNI_Trefle, false},
                {50, false, mrYes, TModePol::UNI_Trefle, true}, {50, false, mrNo, TModePol::MULTI, true},
                {50, true, 0, TModePol::UNI_Trefle, false}};
    for (const auto& r : rows) {
        shown.clear();
        // The dialog hook's list is not cleared between rows, so only entries from this index on
        // belong to the current row.
        const auto before = platform::DialogTestHook::shown().size();
        // An answer is queued just for the rows that expect the question; a queued answer nobody
        // takes could otherwise reach a later dialog.
        if (r.answer != 0)
            platform::DialogTestHook::push(r.answer);
        rec.DataSais.CabMode = TModePol::MIXTE;
        rec.DataForc.SPHForce = true;
        rec.DataForc.SPH = r.phase;
        rec.DataSais.Verrou = r.locked;
        VerifConducteursCir(*window, rec);
        EXPECT_EQ(rec.DataSais.CabMode, r.expected) << r.phase << " locked " << r.locked;
        bool asked = false;
        for (auto i = before; i < platform::DialogTestHook::shown().size(); ++i)
            asked = asked || (platform::DialogTestHook::shown()[i].content +
                              platform::DialogTestHook::shown()[i].instruction)
                                 .contains("(C85)");
        EXPECT_EQ(asked, r.asked) << r.phase;
        // The C65 message is expected for the rows below 35 (16 and 0) and not for 50.
        EXPECT_EQ(shown.size() == 1 && shown[0].contains("(C65)"), r.phase < 35) << r.phase;
    }
    rec.DataSais.CabMode = TModePol::MIXTE;
    rec.DataForc.SPHForce = false;
    VerifConducteursCir(*window, rec);
    EXPECT_EQ(rec.DataSais.CabMode, TModePol::MIXTE) << "nothing forced";
}

TEST_F(OverloadPosition, ConductorsTheUpstreamBoardCannotGiveAreTakenFromIt)
{
    TRecTab board = Board("TD1", "");
    board.DebR.tRec = 26;
    board.HorsData.ContenuTab = TContenu::tc3PT;
    fer().Amont = TTRec::from(board);
    rec.DataSais.ProtUC = 2;
    int calls = 0;
    // Replaces the service that reassigns the conductors, counting its calls and writing tc3PT, so
    // the test sees when the check asks for an adaptation without running the real one.
    window->EditServices.AffectPolNwCir = [&](TRecCir& r, TPhase, uint8_t, bool, bool) {
        ++calls;
        r.DataSais.CabContenu = TContenu::tc3PT;
    };
    // Adapted when the circuit wants something the board lacks: a neutral under tc3PT, or three
    // phases under tc2PT. A circuit needing less than the board offers, such as tc1PT under tc2PT,
    // is left alone.
    const struct {
        TContenu contenu, upstream;
        bool adapted;
    } rows[] = {{TContenu::tc3PNT, TContenu::tc3PT, true}, {TContenu::tcPN, TContenu::tc3PT, true},
                {TContenu::tc3PT, TContenu::tc2PT, true},  {TContenu::tc3PT, TContenu::tc3PNT, false},
                {TContenu::tcPNT, TContenu::tc3PNT, false}, {TContenu::tc1PT, TContenu::tc2PT, false}};
    for (const auto& r : rows) {
        shown.clear();
        calls = 0;
        // The upstream record is rebuilt after the board changes, so the check reads this row's
        // contents.
        board.HorsData.ContenuTab = r.upstream;
        fer().Amont = TTRec::from(board);
        rec.DataSais.CabContenu = r.contenu;
        can().IErrDon = 0;
        VerifConducteursCir(*window, rec);
        EXPECT_EQ(calls, r.adapted ? 1 : 0) << int(r.contenu) << " under " << int(r.upstream);
        const bool c7 = !shown.isEmpty() && shown.last().contains("(C7)");
        // The tc3PT row under tc2PT is adapted too, but without the C7 message; its contents are
        // already what the lambda assigns.
        EXPECT_EQ(c7, r.adapted && r.contenu != TContenu::tc3PT) << int(r.contenu) << " under " << int(r.upstream);
        EXPECT_EQ(can().IErrDon, 0) << "the error number is not kept";
    }
}

} // namespace
} // namespace fer::calctest
