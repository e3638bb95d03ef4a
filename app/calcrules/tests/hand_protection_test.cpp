/*
 * Checks how a protective device chosen by hand is judged against the currents it must carry and
 * break, first on a circuit, then on the side of a board. The tests start from a conforming record
 * and alter a few fields, so the verdict can be traced to them. A refused device makes the
 * VerifParam functions return true and adds one French message to the fixture's `shown` list; on a
 * circuit the state also becomes 8. The board check goes through a circuit image built from the
 * board's fields.
 */
#include "calcrules/tests/calc_fixture.h"

#include "calcrules/hand_protection.h"

namespace fer::calctest {
namespace {

class HandProtection : public CalcFixture {
protected:
    // A C63 breaker chosen by hand for 50 A.
    static TRecCir HandBreaker()
    {
        // The base values conform: a rating of 63 A carries 50 A, the overload setting does not
        // exceed that rating, and the short-circuit setting of 630 A lies above it. The test rows
        // rely on this, since a fault here would hide the effect of their change.
        TRecCir rec = MultiCoreCircuit("C1", "TD1", 16);
        rec.CtrlX1.ModeChoixProtec = 3;
        rec.DataSais.ProtBase = 2;
        rec.IsCalcCI = rec.IsCalcCC = true;
        rec.IsVerifIcu = true;
        rec.DataForc.ProtCalibre = 63;
        rec.DataForc.INSUR = 63;
        rec.DataForc.INCC = 630;
        rec.DataResult.IBC = 50;
        rec.DataHors.KSurC = 1;
        // 6 alone and 25 with an association: a row that sets PdC_Ik passes while the second
        // figure is higher, and fails once it is brought down to 6.
        rec.CtrlX1.PCProtection = 6;
        rec.CtrlX1.PCAssocie = 25;
        return rec;
    }
};

TEST_F(HandProtection, SettingsRatingAndFlagsOfAHandChosenBreaker)
{
    const struct {
        const char* name;
        void (*change)(TRecCir&);
        bool nonConforme;
    } rows[] = {
        {"fits", [](TRecCir&) {}, false},
        {"rating below Ib", [](TRecCir& r) { r.DataResult.IBC = 70; }, true},
        {"overload above the rating", [](TRecCir& r) { r.DataForc.INSUR = 70; }, true},
        {"short-circuit setting below the overload one", [](TRecCir& r) { r.DataForc.INCC = 50; }, true},
        {"rating 0: settings and flags only", [](TRecCir& r) { r.DataForc.ProtCalibre = 0; r.DataResult.IBC = 500; },
         false},
        {"persons protection not met", [](TRecCir& r) { r.CirConformite.Id_Irm = true; }, true},
        {"persons flag without the checks it belongs to",
         [](TRecCir& r) { r.CirConformite.Id_Irm = true; r.IsCalcCI = r.IsCalcCC = false; }, false},
        {"breaking capacity, association available", [](TRecCir& r) { r.CirConformite.PdC_Ik = true; }, false},
        {"breaking capacity, no association",
         [](TRecCir& r) { r.CirConformite.PdC_Ik = true; r.CtrlX1.PCAssocie = 6; }, true},
        {"breaking capacity with and without association",
         [](TRecCir& r) { r.CirConformite.PdC_Ik = r.CirConformite.PdCFilia_Ik = true; }, true},
        {"single-pole capacity by association", [](TRecCir& r) { r.CirConformite.PdCMono_Ik = true;
                                                                   r.ConformiteIcuUniAsso = true; }, true},
    };
    for (const auto& r : rows) {
        // A fresh record per row, because the check writes EtatCir: a state of 8 left over would
        // falsify the next row.
        TRecCir rec = HandBreaker();
        r.change(rec);
        shown.clear();
        EXPECT_EQ(VerifParamProtManuelle(*window, rec), r.nonConforme) << r.name;
        EXPECT_EQ(rec.DataResult.EtatCir, r.nonConforme ? 8 : 0) << r.name;
        EXPECT_EQ(shown.size(), r.nonConforme ? 1 : 0) << r.name;
        if (r.nonConforme && !shown.isEmpty()) {
            EXPECT_EQ(shown[0], "Un ou des paramètres de la protection du circuit ne sont pas conformes.");
        }
    }
}

TEST_F(HandProtection, AnAutomaticChoiceOrAFailedCircuitIsNeverReported)
{
    for (const uint8_t mode : {0, 1, 2}) {
        TRecCir rec = HandBreaker();
        rec.CtrlX1.ModeChoixProtec = mode;
        // 500 A against a rating of 63 A would be reported in mode 3, so the false result comes
        // from the mode.
        rec.DataResult.IBC = 500;
        rec.CirConformite.Irth_Ib = true;
        EXPECT_FALSE(VerifParamProtManuelle(*window, rec)) << int(mode);
    }
    for (const uint8_t etat : {2, 4, 16}) {
        TRecCir rec = HandBreaker();
        // A circuit already in state 2, 4 or 16 keeps that state; replacing it by 8 would lose the
        // earlier result.
        rec.DataResult.EtatCir = etat;
        rec.DataResult.IBC = 500;
        EXPECT_FALSE(VerifParamProtManuelle(*window, rec)) << int(etat);
        EXPECT_EQ(rec.DataResult.EtatCir, etat);
    }
    EXPECT_TRUE(shown.isEmpty());
}

// Here true means that the device holds, the reverse of the VerifParam functions. The peak
// compared with PdFDisj is the smaller of the limited and the upstream one: with 45 and 40, 40 is
// tested, so 35 fails and 40, being equal, passes.
TEST_F(HandProtection, LimitationOfASwitchAgainstTheUpstreamPeak)
{
    window->FOptCalc.OptCalcProt.VerifPdFInter = true;
    const struct {
        float inSurchToler, ipLim, ipAmont, pdf;
        bool ok;
    } rows[] = {
        {0, 30, 40, 35, true},       // the limited peak is what the switch sees: 35 ≥ 30
        {0, 30, 40, 25, false},      // a limited peak above the switch's withstand fails
        {0, 45, 40, 35, false},      // no limitation: the prospective peak 40 against 35
        {0, 45, 40, 40, true},
        {20.69f, 30, 40, 25, true},  // 1.45 × 20.69 = 30.0: the tolerated current short-cuts the test
        {0, 30, 40, 0, true},        // no withstand given: nothing to compare
    };
    for (const auto& r : rows) {
        TRecCir rec = HandBreaker();
        rec.DataSais.ProtBase = 11;
        rec.CirConformite.InSurchToler = r.inSurchToler;
        rec.CirConformite.IpLimAmont = r.ipLim;
        rec.IpAmont = r.ipAmont;
        rec.CirEx.PdFDisj = r.pdf;
        EXPECT_EQ(VerifLimitationProtManuelle(*window, rec), r.ok)
            << r.inSurchToler << " " << r.ipLim << " " << r.ipAmont << " " << r.pdf;
    }
    // These are the values of the failing row, a limited peak of 30 against 25. The results of
    // true below therefore come from the condition just switched off, and the last call shows that
    // the record still fails once the check applies.
    TRecCir rec = HandBreaker();
    rec.DataSais.ProtBase = 11;
    rec.CirConformite.IpLimAmont = 30;
    rec.IpAmont = 40;
    rec.CirEx.PdFDisj = 25;
    window->FOptCalc.OptCalcProt.VerifPdFInter = false;
    EXPECT_TRUE(VerifLimitationProtManuelle(*window, rec)) << "option off";
    rec.IsVerifIcu = false;
    window->FOptCalc.OptCalcProt.VerifPdFInter = true;
    EXPECT_TRUE(VerifLimitationProtManuelle(*window, rec)) << "breaking capacities not verified";
    rec.IsVerifIcu = true;
    rec.DataSais.ProtBase = 2;
    EXPECT_TRUE(VerifLimitationProtManuelle(*window, rec)) << "a breaker outside a marine standard";
    can().DefVar.IsTypeMarine = true;
    EXPECT_FALSE(VerifLimitationProtManuelle(*window, rec)) << "a marine standard checks every kind";
}

TEST_F(HandProtection, BoardSideImageAndItsCheck)
{
    TRecTab t = TnBoard("TD1", "C1");
    t.NSData.ModeChoixProtecN = 3;
    t.TabData.ProtTabN = 2;
    t.NSData.CalProtN = 63;
    t.NSData.InSurchProtN = 63;
    t.NSData.INCCProtN = 630;
    t.NSData.ICCMaxTabTriN = 12000;
    t.NSData.IDTabN = 9000;
    t.TabEx.Ik2MaxN = 10000;
    t.HorsData.PdCNominal_N = 10;
    t.TabEx.IpLimN = 29;
    t.IsVerifIcu = true;
    TRecCir image{};
    ImageProtTableau(t, 1, image, 50);
    EXPECT_EQ(image.DataSais.RepCir.text(), "TD1");
    EXPECT_EQ(image.CtrlX1.ModeChoixProtec, 3);
    // The board holds this current in amperes and the image in kiloamperes: 12000 becomes 12,
    // which can be compared with the breaking capacity of 10.
    EXPECT_FLOAT_EQ(image.DataResult.ICCMaxAm, 12.0f);
    EXPECT_FLOAT_EQ(image.CirConformite.InSurchToler, 0.29f);
    EXPECT_TRUE(image.CirConformite.PdC_Ik) << "10 kA under 12 kA";
    EXPECT_TRUE(image.CirConformite.PdCFilia_Ik);
    EXPECT_FLOAT_EQ(image.DataResult.IBC, 50);

    // VerifParamProtTableau reads the board from fer(), not from the local `t`, so `t` has to be
    // stored again after each change below.
    fer().Aval = TTRec::from(t);
    EXPECT_TRUE(VerifParamProtTableau(*window, 1, 50)) << "a breaker that cannot break 12 kA";
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "Un ou des paramètres de la protection du circuit ne sont pas conformes.");
    EXPECT_EQ(fer().Aval.Tab.HorsData.ErroneTab, 0) << "the board record is not changed";

    t.HorsData.PdCNominal_N = 25;
    fer().Aval = TTRec::from(t);
    shown.clear();
    EXPECT_FALSE(VerifParamProtTableau(*window, 1, 50));
    EXPECT_TRUE(shown.isEmpty());

    t.NSData.ModeChoixProtecN = 1;
    // The capacity goes back under the fault current on purpose: the side would be refused if its
    // choice mode were still 3.
    t.HorsData.PdCNominal_N = 10;
    ImageProtTableau(t, 1, image, 50);
    EXPECT_EQ(image.CtrlX1.ModeChoixProtec, 0);
    fer().Aval = TTRec::from(t);
    EXPECT_FALSE(VerifParamProtTableau(*window, 1, 50)) << "a side chosen by the program";
}

} // namespace
} // namespace fer::calctest
