/*
 * Tests the calculations around an earth fault: the k factor of a conductor, how long it
 * withstands a fault current, the touch voltage along the protective path, the forced PEN sections
 * and the let-through energy. They build on one another, since the k factor enters the admissible
 * duration. The tests change the window and the record supplied by the fixture, so a setting made
 * in a test holds for its later calls. Tests whose figures depend on k therefore fix the
 * insulation temperature first.
 */
#include "calcrules/tests/sizing_fixture.h"

#include "sizing/earth_path.h"
#include "sizing/clearing_time.h"

#include <cmath>

namespace fer::calctest {
namespace {

// The tolerance is 0.5 % of the expected value, for example 0.768 ± 0.0038. An expected value of 0
// would leave no tolerance at all.
#define EXPECT_3SF(value, expected) EXPECT_NEAR((value), (expected), std::fabs(expected) * 0.005)

class EarthPath : public SizingFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first so that the settings below have the last word.
        SizingFixture::SetUp();
        can().DefVar.BCENELEC = true;
        can().DefVar.IsTypeMarine85 = false;
        can().DefVar.RefCalculIk.setText("");
        can().CabPol = MULTIPOL;
    }
    // The temperature is set through the insulation's label, and the assertion confirms that the
    // label was understood. A value other than 90 selects the PVC label, so anything but 70 or 90
    // fails here. A failed assertion leaves this helper only; the calling test goes on.
    void TempMax(int t)
    {
        cables().GetTempMaxAdm(t == 90 ? QStringLiteral("PR (90°C)") : QStringLiteral("PVC (70°C)"));
        ASSERT_EQ(cables().TempMaxPose(), t);
    }
};

TEST_F(EarthPath, KFactorsOfTheStandardTable)
{
    const struct {
        int temp, metal, kind, peKind;
        bool multi;
        double section;
        float k;
        const char* what;
    } rows[] = {
        {70, 1, 1, 0, true, 16, 115, "Cu PVC"},
        {90, 1, 1, 0, true, 16, 143, "Cu XLPE"},
        {90, 1, kCondPE, 1, false, 16, 176, "separate PE at 90 °C"},
        {70, 2, 1, 0, true, 400, 68, "Al PVC above 300 mm²"},
        {70, 2, 1, 0, true, 300, 76, "Al PVC at 300 mm²"},
        {70, 1, 1, 0, true, 400, 103, "Cu PVC above 300 mm²"},
        {70, 1, kCondPE, 1, false, 300, 143, "separate PE at 70 °C"},
        {70, 1, kCondPE, 2, false, 16, 159, "separate PE kind 2"},
        {70, 1, kCondPE, 2, true, 16, 115, "PE in a multi-core cable is incorporated"},
        {70, 3, 1, 0, true, 16, 68, "metal without a row"},
    };
    for (const auto& r : rows) {
        TempMax(r.temp);
        can().CabPol = r.multi ? MULTIPOL : UNIPOL;
        EXPECT_FLOAT_EQ(KCondNorme(*window, r.metal, r.kind, r.section, r.peKind), r.k) << r.what;
    }
}

TEST_F(EarthPath, KFactorVariantsAndOtherFamilies)
{
    TempMax(70);
    can().DefVar.CODE_NORME = 84;
    EXPECT_FLOAT_EQ(KCondNorme(*window, 1, 1, 16, 0), 111);
    EXPECT_FLOAT_EQ(KCondNorme(*window, 2, 1, 16, 0), 73.6f);
    can().DefVar.CODE_NORME = 9;
    EXPECT_FLOAT_EQ(KCondNorme(*window, 2, 1, 16, 0), 115);
    // From here the settings pile up: 90 °C and IsTypeMarine85 hold to the end, then BCENELEC goes
    // off and the cable becomes single-core. Moving one of these lines changes the row that the
    // later expectations read.
    can().DefVar.CODE_NORME = 13;
    TempMax(90);
    can().DefVar.IsTypeMarine85 = true;
    EXPECT_FLOAT_EQ(KCondNorme(*window, 1, 1, 16, 0), 134);
    can().DefVar.BCENELEC = false;
    EXPECT_FLOAT_EQ(KCondNorme(*window, 2, 1, 16, 0), 94);
    can().CabPol = UNIPOL;
    EXPECT_FLOAT_EQ(KCondNorme(*window, 1, kCondPE, 16, 2), 174);
    EXPECT_FLOAT_EQ(KCondNorme(*window, 1, kCondPE, 16, 0), 0) << "a case the table does not list";
}

TEST_F(EarthPath, AluminiumCableWithCopperPETakesTheCopperRow)
{
    TempMax(90);
    can().CabPol = UNIPOL;
    rec.DataSais.AmeCable = 4;
    rec.CirOptions.PECondTC = 1;
    // Here the metal comes from the record and not from an argument. 176 is the separate copper PE
    // at 90 °C, while 94 for the live conductors is an aluminium value.
    EXPECT_FLOAT_EQ(CalculKCond(*window, rec, kCondPE, 16), 176);
    EXPECT_FLOAT_EQ(CalculKCond(*window, rec, 1, 16), 94) << "the live conductors stay aluminium";
}

TEST_F(EarthPath, AdmissibleDurationOfAFaultCurrent)
{
    TempMax(70);
    // (115 × 16 / 2100)² = 0.768 s; at 759 A the 5 s cap.
    EXPECT_3SF(CalculRapportZTerre(*window, rec, 1, 2100, 16, 1), 0.768);
    // (115 × 16 / 759)² is about 5.9 s, so the cap applies. Zero, negative and tiny currents must
    // also end at 5 and not in a division by zero or a huge duration.
    EXPECT_FLOAT_EQ(CalculRapportZTerre(*window, rec, 1, 759, 16, 1), 5);
    EXPECT_FLOAT_EQ(CalculRapportZTerre(*window, rec, 1, 0, 16, 1), 5);
    EXPECT_FLOAT_EQ(CalculRapportZTerre(*window, rec, 1, -3, 16, 1), 5);
    EXPECT_FLOAT_EQ(CalculRapportZTerre(*window, rec, 1, 1e-3, 16, 1), 5);
    EXPECT_3SF(CalculRapportZTerre(*window, rec, 0, 2100, 16, 1), 0.768) << "a count of 0 counts as 1";
    // 4200 A over two conductors is 2100 A in each, hence the same 0.768 s.
    EXPECT_3SF(CalculRapportZTerre(*window, rec, 2, 4200, 16, 1), 0.768) << "the current shares between parallels";
}

TEST_F(EarthPath, TouchVoltageOfTheProtectivePath)
{
    rec.CtrlX1.ID = 500;
    rec.DataForc.SPE = 16;
    rec.DataForc.NBCPE = 1;
    can().RPEAmontN = 0.01f;
    can().RPEAmontS = 0.05f;
    // With TabAEquipot on, the upstream path is left out and the result is the circuit's own
    // share. It is taken first because the expectations below add the upstream part to it: 500 ×
    // 0.01 = 5 V, or 500 × 0.05 = 25 V.
    window->FOptCalc.OptCalc.TabAEquipot = true;
    const float own = TensionContactCir(*window, rec);
    ASSERT_GT(own, 0);
    window->FOptCalc.OptCalc.TabAEquipot = false;
    rec.DataSais.ModeCir = 1;
    EXPECT_NEAR(TensionContactCir(*window, rec), own + 500 * 0.01, 1e-3);
    rec.DataSais.ModeCir = 2;
    EXPECT_NEAR(TensionContactCir(*window, rec), own + 500 * 0.05, 1e-3) << "the larger upstream path";
    rec.DataSais.ModeCir = 3;
    EXPECT_NEAR(TensionContactCir(*window, rec), own + 500 * 0.01, 1e-3) << "the normal path";
}

TEST_F(EarthPath, TouchVoltageWithoutAnInstallationMethodIsTheUpstreamPathAlone)
{
    rec.CtrlX1.ID = 500;
    rec.DataForc.SPE = 16;
    rec.DataForc.NBCPE = 1;
    can().RPEAmontN = 0.01f;
    window->FOptCalc.OptCalc.TabAEquipot = false;
    rec.DataSais.ModeCir = 1;
    // Shows that the fixture's own method adds to the 5 V of the upstream path, so a drop to
    // exactly 5 V below can only come from the changed Pose.
    ASSERT_GT(TensionContactCir(*window, rec), 500 * 0.01f + 1e-3f) << "the fixture's method";
    const struct {
        const char* pose;
        bool own; // the circuit's own protective conductor counts
    } cases[] = {{"", false}, {"/", false}, {" / ", false}, {"//", true}, {"13", true}, {"/ 1", true}};
    for (const auto& c : cases) {
        rec.DataSais.Pose.setText(QString::fromLatin1(c.pose));
        const float u = TensionContactCir(*window, rec);
        if (c.own) {
            EXPECT_GT(u, 500 * 0.01f + 1e-3f) << c.pose;
        } else {
            EXPECT_FLOAT_EQ(u, 500 * 0.01f) << c.pose;
        }
    }
}

TEST_F(EarthPath, BareCopperEarthNetworkDropsThePEOfTheContents)
{
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_CuNuTe;
    rec.DataSais.CabContenu = TContenu::tc3PPEN;
    TElementResTerre cp{};
    cp.Long = 0;
    cp.Nbre = 1;
    cp.SectionCu = 25;
    rec.ReseauTerre.CP = cp;
    rec.CtrlX1.ID = 500;
    EXPECT_FLOAT_EQ(TensionContactCir(*window, rec), 0) << "an element of length 0";
    // Computing the voltage also changes the record: the contents lose their PE, from tc3PPEN to
    // tc3PN.
    EXPECT_EQ(rec.DataSais.CabContenu, TContenu::tc3PN);
    cp.Long = 100;
    cp.XTeParM = 0;
    // cp is a local value, so its new length reaches the record only through this second
    // assignment.
    rec.ReseauTerre.CP = cp;
    rec.DataHors.IfMax = 1000;
    window->FOptCalc.OptCalcCab.KRho1Te = 1.2f;
    // Length over section is 100 / 25 = 4, applied to the copper resistance divided by 1000.
    const double r = can().DefVar.R0_20_CU / 1000.0 * 100 / 25;
    const TResTerre res = rec.ReseauTerre;
    // The larger product wins: 500 × 1.2 r = 600 r loses to 1000 r, while in the next call 1000 ×
    // 1.2 r = 1200 r beats 500 r.
    EXPECT_NEAR(CalculZResTerre(*window, res, 500, 1000), 1000 * r, 1e-3) << "IfMax × R is the larger";
    EXPECT_NEAR(CalculZResTerre(*window, res, 1000, 500), 1000 * 1.2 * r, 1e-3) << "ID × KRho1Te·R is the larger";
}

TEST_F(EarthPath, ReleasesForcedConductorsThePENContentsDoNotKeep)
{
    rec.DataSais.CabContenu = TContenu::tc3PPEN;
    rec.DataSais.ProtUC = 3;
    rec.DataForc.SNForce = rec.DataForc.SPEForce = rec.DataForc.NBCNForce = rec.DataForc.NBCPEForce = true;
    rec.DataForc.SN = rec.DataForc.SPE = 25;
    AjusteForcagePEN(*window, rec);
    EXPECT_EQ(rec.DataSais.ProtUC, 1) << "no residual-current device on a PEN";
    EXPECT_TRUE(rec.DataForc.SNForce && rec.DataForc.SPEForce) << "equal forced sections are kept";
    // 16 against 25 can no longer be one PEN conductor, so all four forcings are released
    // together, the counts included.
    rec.DataForc.SPE = 16;
    AjusteForcagePEN(*window, rec);
    EXPECT_FALSE(rec.DataForc.SNForce || rec.DataForc.SPEForce || rec.DataForc.NBCNForce || rec.DataForc.NBCPEForce);

    rec.DataSais.CabContenu = TContenu::tc3P;
    // The previous step released these flags, so they are set again to give the 3P case something
    // to release.
    rec.DataForc.SNForce = rec.DataForc.SPEForce = true;
    AjusteForcagePEN(*window, rec);
    EXPECT_FALSE(rec.DataForc.SNForce || rec.DataForc.SPEForce) << "no neutral nor PE in 3P";
}

TEST_F(EarthPath, LetThroughEnergyWithoutACurveIsUnknownNotZeroPass)
{
    // No device files loaded: neither a limitation curve nor a clearing time.
    can().ProtFictiveCir = 2;
    rec.DataSais.ProtBase = 2;
    QString message;
    // Starts at 0 so that the check below proves the unknown marker is written even though the
    // call returns false.
    double t = 0;
    EXPECT_FALSE(GetTempsCoupureArc(*window, rec, kTempsProtCircuit, false, 630, t));
    EXPECT_EQ(t, kTempsCoupureInconnu);
    // A result of 0 does not say why: the message tells a missing curve at 630 A from the absence
    // of current, where it stays empty.
    EXPECT_FLOAT_EQ(CalculI2tLimite(*window, 2, rec, message, 630), 0);
    EXPECT_EQ(message, "Contrainte thermique: La courbe temps/courant est absente.");
    message.clear();
    EXPECT_FLOAT_EQ(CalculI2tLimite(*window, 2, rec, message, 0), 0);
    EXPECT_TRUE(message.isEmpty()) << "no current, nothing to say";
}

TEST_F(EarthPath, LetThroughEnergyReadOnTheEnergyCurve)
{
    can().ProtFictiveCir = 1;
    // The curve runs from (1, 10) to (10, 100), with currents in kA. On log scales its slope is 1,
    // so 5 kA reads 50, which times 1000 gives 50000 A²s.
    TDataCourbe c{};
    c.Num = 1;
    TPointCourbe p{};
    p.x = 1;
    p.y = 10;
    c.PtData.set(1, p);
    p.x = 10;
    p.y = 100;
    c.PtData.set(2, p);
    can().DonCrbeI2t = c;
    QString message;
    // 800 A is 0.8 kA, left of the first point at 1. The calculation then turns to the clearing
    // time, which is not available either, hence the same message as without a curve.
    EXPECT_FLOAT_EQ(CalculI2tLimite(*window, 1, rec, message, 800), 0) << "below the curve's first current";
    EXPECT_EQ(message, "Contrainte thermique: La courbe temps/courant est absente.") << "then by the clearing time";
    message.clear();
    const float e = CalculI2tLimite(*window, 1, rec, message, 5000);
    EXPECT_NEAR(e, 50 * 1000, 1) << "log-log read at 5 kA, in A²s";
    EXPECT_TRUE(message.isEmpty());
}

} // namespace
} // namespace fer::calctest
