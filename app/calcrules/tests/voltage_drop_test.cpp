/*
 * These tests pin the voltage drop routines to figures worked out from the conductor resistance,
 * and check the limits, warnings and cleared results around them. The fixture gives each drop test
 * a fresh circuit and the board feeding it, so a test changes one input at a time and puts it back
 * before the next case. Expected drops are percentages of the phase-to-neutral voltage, or of the
 * battery's end voltage. The last test stands apart: it checks that the sine of the power factor
 * does not depend on which value was asked before.
 */
#include "calc_fixture.h"

#include "calcrules/cable_state.h"
#include "calcrules/impedances.h"
#include "calcrules/voltage_drop.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer::calctest {
namespace {

class VoltageDrop : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = MultiCoreCircuit("C1", "TD1", 10);
        FeedFromTD1(rec, board);
    }
    double Drop() { return ChuteTensionCir(*window, 1, rec, 10); }
    // The resistance of the run per metre at the drop's temperature case.
    double RPerMetre() { return CalculRConducteur(*window, rec, 4, false, "13", 1, 10, 1); }
    TRecCir rec{};
    TRecTab board{};
};

TEST_F(VoltageDrop, ThreePhaseDropIsTakenOnThePhaseToNeutralVoltage)
{
    // The resistance per metre times 100 is that of the 100 m run, and the expected drop is I × R
    // over 231 V, in percent.
    const double r = RPerMetre() * 100;
    EXPECT_NEAR(Drop(), 20 * r * 100 / 231, 1e-3) << "resistive load: I R on Uo";
    rec.DataSais.CabContenu = TContenu::tcPN;
    InitEtatCalculCir(*window, rec);
    EXPECT_NEAR(Drop(), 2 * 20 * r * 100 / 231, 2e-3) << "single phase: b = 2";
    // Between two phases the loop is 2R on 400 V. Put on 231 V, which is 400 / √3, the same drop
    // needs the factor 2 / √3, about 1.155, instead of 2.
    rec.DataSais.CabContenu = TContenu::tc2P;
    EXPECT_NEAR(Drop(), 2 / std::sqrt(3.0) * 20 * r * 100 / 231, 2e-3) << "two phases: b = 2/√3";
}

TEST_F(VoltageDrop, ArithmeticFailuresGiveNoDropAndANegativeRadicandTheApproximateOne)
{
    const double r = RPerMetre() * 100;
    // A current so large that the exact formula's radicand turns negative: I·R.
    rec.DataResult.IBC = 40000;
    // At 2000 times the 20 A of the other cases the percentage is huge, so the tolerance below is
    // relative, one part in ten thousand.
    const double approximate = 40000 * r * 100 / 231;
    EXPECT_NEAR(Drop(), approximate, approximate * 1e-4);
    rec.DataResult.IBC = 20;
    rec.DataSais.CosPhi = NAN;
    EXPECT_EQ(Drop(), 0) << "no power factor";
    EXPECT_EQ(rec.CtrlX2.DUCir, 0);
    rec.DataSais.CosPhi = 1;
    board.TabData.UsTab = 0;
    // The board is handed to the upstream record again after its voltage is set to 0. The power
    // factor is back at 1 by then, so the voltage alone accounts for the result.
    fer().Amont = TTRec::from(board);
    EXPECT_EQ(Drop(), 0) << "no voltage";
    EXPECT_EQ(rec.CtrlX2.DUCir, 0);
}

TEST_F(VoltageDrop, RingUtilityLineAndNoCheck)
{
    const double open = Drop();
    rec.CirBoucle = true;
    EXPECT_NEAR(Drop(), open / 2, 1e-9);
    rec.CirBoucle = false;
    rec.CirCalcule = TTypeCalcul::tc_HorsEtude;
    // The reason mixes small and capital letters, an accented capital included, and must still be
    // recognised.
    rec.MotifNonCalcul.setText("liaison distributeur d'ÉNERGIE");
    EXPECT_EQ(Drop(), 0) << "a utility connection line outside the study";
    rec.CirCalcule = TTypeCalcul::tc_Complet;
    rec.DataSais.Longueur = 0;
    EXPECT_EQ(Drop(), 0);
    rec.DataSais.Longueur = 100;
    rec.IsCalcDU = false;
    // Leftover values go in first, so the zeros below prove that the call clears both fields when
    // no check is asked, and does not merely leave them alone.
    rec.DeltaUFinLig = 99;
    rec.DeltaUV = 9;
    EXPECT_EQ(CalculDUCir(*window, rec, false), 0);
    EXPECT_EQ(rec.DeltaUFinLig, 0);
    EXPECT_EQ(rec.DeltaUV, 0);
}

TEST_F(VoltageDrop, SinglePhaseCircuitUnderAThreePhaseBoardEndsOn230Volts)
{
    rec.DataSais.CabContenu = TContenu::tcPN;
    InitEtatCalculCir(*window, rec);
    const double du = CalculDUCir(*window, rec, false);
    ASSERT_GT(du, 0);
    // The end voltage is whole volts while DeltaUV keeps the fraction: a drop of 2 % is 4.6 V,
    // rounded to 5, so the line ends on 225 V.
    EXPECT_EQ(rec.DeltaUFinLig, 230 - int(std::nearbyint(230 * du / 100)));
    EXPECT_NEAR(rec.DeltaUV, 230 * du / 100, 1e-4);
}

TEST_F(VoltageDrop, BatteryCircuitCountsTheReturnConductorAndNoReactance)
{
    window->FNormale->FData.NatSource = 8;
    window->FNormale->FData.UnFinDech = 216;
    rec.DataSais.CabContenu = TContenu::tc1P;
    // With a power factor of 0.5, any use of it or of the reactance would move the result away
    // from the plain 2 × I × R on 216 V expected below.
    rec.DataSais.CosPhi = 0.5f;
    rec.DataSais.CabMode = TModePol::UNI_Separe;
    InitEtatCalculCir(*window, rec);
    const double r = RPerMetre() * 100;
    EXPECT_NEAR(Drop(), 20 * 2 * r * 100 / 216, 1e-3);
}

TEST_F(VoltageDrop, ReceiversSpreadAlongTheLine)
{
    // Where receivers and circuit have the same contents, the rows fit (n + 1) / 2n: with two
    // receivers half the current travels the whole line and half stops midway, so (1 + 0.5) / 2 =
    // 0.75. Single-phase receivers on a three-phase circuit go above 1.
    const struct {
        TContenu circuit, receivers;
        int16_t n;
        double k;
    } rows[] = {{TContenu::tc3PNT, TContenu::tcPN, 3, 1.5},    {TContenu::tc3PNT, TContenu::tcPN, 4, 1.875},
                {TContenu::tc3PNT, TContenu::tc3PNT, 2, 0.75}, {TContenu::tc3PNT, TContenu::tc3PNT, 1, 1},
                {TContenu::tcPN, TContenu::tcPN, 2, 0.75},     {TContenu::tcPN, TContenu::tcPN, 1, 1}};
    for (const auto& r : rows) {
        rec.DataSais.CabContenu = r.circuit;
        rec.ContenuRecepteur = r.receivers;
        rec.DataSais.NbRecept = r.n;
        EXPECT_DOUBLE_EQ(CoefRepartitionRecepteurs(rec), r.k) << int(r.circuit) << " " << r.n;
    }
}

TEST_F(VoltageDrop, DiversityFactorWarning)
{
    rec.DataSais.Dist1erRecep = 100;
    rec.DataSais.KFoison = 1;
    VerifDURepartie(*window, rec, false);
    EXPECT_TRUE(shown.isEmpty()) << "one receiver at the end: k = 1";
    // With the first receiver at distance 0 and a receiver count of 0, the factor asked for is
    // 2.00, so the entered 1 is too small and one message is shown.
    rec.DataSais.Dist1erRecep = 0;
    rec.DataSais.NbRecept = 0;
    VerifDURepartie(*window, rec, false);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("devrait être ≥ 2.00 au lieu de 1.00 entré.")) << shown[0].toStdString();
}

TEST_F(VoltageDrop, StartingDropNamesTheComparedLimit)
{
    rec.DataSais.TypRecepteur = 1;
    rec.CtrlX2.IDsurIN = 6;
    rec.CtrlX2.CosPhiD = 0.35f;
    rec.DataForc.SPH = 1.5f;
    can().DefVar.DU_DEMARRAGE = 10;
    const double d = ChuteTensionDemarrage(*window, rec);
    ASSERT_GT(d, 10);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("supérieure à 10 % (C84)")) << shown[0].toStdString();
    // The end voltage at starting is rounded to whole volts like the running one: a drop of 12 %
    // would be 48 V and leave 352 V.
    EXPECT_EQ(rec.DeltaUDemFinLig, 400 - int(std::nearbyint(400 * d / 100)));
    // Another receiver type has no starting drop, and the current ratio of 6 set above must be
    // cleared along with the end voltage.
    rec.DataSais.TypRecepteur = 2;
    EXPECT_EQ(ChuteTensionDemarrage(*window, rec), 0);
    EXPECT_EQ(rec.CtrlX2.IDsurIN, 0);
    EXPECT_EQ(rec.DeltaUDemFinLig, 0);
}

TEST_F(VoltageDrop, LimitsOfPublicAndPrivateSupplies)
{
    // Without a document the third argument comes back as the limit. The calls below pass 0 there,
    // so their results come from the kind of supply: 3 and 5 % for one, three points more for the
    // other.
    EXPECT_EQ(GetDUMaxOption(nullptr, 3, 7), 7);
    window->FNormale->FData.NatSource = 3;
    EXPECT_EQ(GetDUMaxOption(window.get(), 3, 0), 3);
    EXPECT_EQ(GetDUMaxOption(window.get(), 5, 0), 5);
    window->FNormale->FData.NatSource = 1;
    EXPECT_EQ(GetDUMaxOption(window.get(), 3, 0), 6);
    EXPECT_EQ(GetDUMaxOption(window.get(), 5, 0), 8);
}

} // namespace
} // namespace fer::calctest

namespace fer::calctest {
namespace {

TEST(PowerFactorSine, EverySineIsTheOneWorkedOutAfterAnyOther)
{
    // In an order that asks some values twice running and others after another.
    const double cosPhis[] = {0.8, 0.8, 0.85, 0.8, 1.0, 1.0, -0.0, 0.0, -0.0, 1.2, 1.0, -1.5, -1.0, 0.3, 0.3, 0.8};
    for (const double c : cosPhis) {
        const double attendu = std::sin(std::acos(std::clamp(c, -1.0, 1.0)));
        const double s = SinusPhi(c);
        EXPECT_EQ(std::memcmp(&s, &attendu, sizeof s), 0) << c;
    }
    EXPECT_TRUE(std::isnan(SinusPhi(std::nan(""))));
    EXPECT_TRUE(std::isnan(SinusPhi(std::nan(""))));
    EXPECT_EQ(SinusPhi(1.0), 0.0) << "a NaN asked before is no answer for a number";
}

} // namespace
} // namespace fer::calctest
