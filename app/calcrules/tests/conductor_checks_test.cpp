/*
 * Exercises three rules: the section a neutral or PE may have against its phases, the permission
 * to use a reduced conductor, and the energy a receiver withstands against what its protection
 * lets through. The tests set up a circuit record `rec`, the calculation record behind `can()` and
 * the window's options, then call the rule with the window. Besides the returned values and the
 * fields written back to `rec`, they read the messages gathered in `shown`. Energies and clearing
 * times come through the hooks of `LectureI2t()`, which a test replaces with lambdas.
 */
#include "sizing_fixture.h"

#include "calcrules/conductor_checks.h"

namespace fer::calctest {
namespace {

class ConductorChecks : public SizingFixture {
protected:
    void SetUp() override
    {
        SizingFixture::SetUp();
        rec.DataForc.SPH = rec.DataForc.SN = 10;
        rec.DataForc.NBCPH = rec.DataForc.NBCN = 1;
    }
    void TearDown() override
    {
        // The hooks are reached through an accessor and outlive the test, and one test installs a
        // lambda that captures its local variables by reference. Resetting them here keeps a later
        // test from calling into a dead stack frame or inheriting an energy it did not set.
        LectureI2t() = TLectureI2t{};
        SizingFixture::TearDown();
    }
};

TEST_F(ConductorChecks, ReducedConductorBelowTheReductionThresholdOfTheFrenchStandard)
{
    can().DefVar.IsC15100France = true;
    can().DefVar.NrmFrequence = 50;
    // The threshold is taken from the catalogue, so the rows below follow its value. The assertion
    // after it stops the test if the constant is missing, since a threshold of 0 would turn the
    // rows into zeros.
    const double cu = cables().Constante(TFerCables::cteSMinRedCu);
    ASSERT_GT(cu, 1);
    // Up to the threshold the conductor must at least equal the phase: 0.6 of it fails, and so
    // does cu / 4 under a phase of cu / 2. Above the threshold, half the phase section passes. A
    // conductor of 0 passes at any rate with the phase at the threshold, and one larger than the
    // phase is accepted.
    const struct {
        double phase, conductor;
        bool ok;
    } rows[] = {{cu, cu, true},          {cu, cu * 0.6, false}, {cu, 0, true},
                {cu / 2, cu / 4, false}, {cu * 2, cu, true},    {cu / 2, cu, true}};
    rec.DataSais.AmeCable = 1;
    for (const auto& r : rows) {
        rec.DataForc.SPH = float(r.phase);
        EXPECT_EQ(VerifSectionNPE(*window, rec, 1, false, r.conductor), r.ok) << r.phase << " / " << r.conductor;
    }
    EXPECT_TRUE(shown.isEmpty()) << "not reported when not asked";
    rec.DataForc.SPH = float(cu);
    EXPECT_FALSE(VerifSectionNPE(*window, rec, 1, true, cu * 0.6));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], "La section du neutre et/ou du PE ne peut pas être inférieure à celle des phases.");
    // From here one condition is lifted at a time and then restored, with the section that was
    // just refused, so each pass can only come from that condition.
    can().DefVar.NrmFrequence = 0;
    EXPECT_TRUE(VerifSectionNPE(*window, rec, 1, true, cu * 0.6)) << "no frequency set";
    can().DefVar.NrmFrequence = 50;
    can().DefVar.IsC15100France = false;
    EXPECT_TRUE(VerifSectionNPE(*window, rec, 1, true, cu * 0.6));
}

TEST_F(ConductorChecks, ForcedSingleCorePhaseNotAboveAReducedNeutral)
{
    // The refusal needs all of these together: this standard, single-core cables, a forced phase
    // section and a neutral below it. Each later case undoes one of them and expects a pass.
    can().DefVar.CODE_NORME = 122;
    can().CabPol = UNIPOL;
    rec.DataForc.SPHForce = true;
    rec.DataForc.SPH = 95;
    rec.DataForc.SN = 50;
    EXPECT_FALSE(VerifSectionNPE(*window, rec, 1, false, 50));
    rec.DataForc.SN = 95;
    EXPECT_TRUE(VerifSectionNPE(*window, rec, 1, false, 95));
    rec.DataForc.SN = 50;
    rec.DataForc.SPHForce = false;
    EXPECT_TRUE(VerifSectionNPE(*window, rec, 1, false, 50)) << "a section the sizing chose";
    rec.DataForc.SPHForce = true;
    can().CabPol = MULTIPOL;
    EXPECT_TRUE(VerifSectionNPE(*window, rec, 1, false, 50));
    can().CabPol = UNIPOL;
    can().DefVar.CODE_NORME = 13;
    EXPECT_TRUE(VerifSectionNPE(*window, rec, 1, false, 50));
}

TEST_F(ConductorChecks, ReducedSectionAllowedByProtectionAndParallelCount)
{
    can().MaxCondParalManu = 4;
    // The parallel count is compared with the limit of 4 set above, which is itself allowed: 4
    // conductors pass and 5 fail. Neutral protection 3 refuses the reduction where 0, 2 and 12
    // permit it, and protection 7 refuses it where 1 accepts.
    const struct {
        int nbCond, protNeutre, fictive, kind;
        bool demiNe;
        bool expected;
    } rows[] = {{1, 0, 1, 5, false, true},  {1, 2, 1, 5, false, true},  {1, 3, 1, 5, false, false},
                {1, 12, 1, 5, false, true}, {1, 0, 7, 5, false, false}, {1, 0, 19, 6, false, true},
                {1, 0, 20, 5, true, true},  {5, 0, 1, 5, false, false}, {4, 0, 1, 5, false, true}};
    for (const auto& r : rows) {
        can().ProtFictiveCir = uint8_t(r.fictive);
        can().DefVar.IsDemiNeAutorSansDecl = r.demiNe;
        EXPECT_EQ(IsSectionReduiteAutorisee(*window, r.nbCond, r.protNeutre, r.kind, 95), r.expected)
            << r.nbCond << " " << r.protNeutre << " " << r.fictive << " " << r.kind;
    }
    // Done last because the catalogue is not put back. The arguments are those of the first row,
    // which was accepted, so the refusal comes from the absent catalogue alone.
    window->FerCables.reset();
    can().ProtFictiveCir = 1;
    EXPECT_FALSE(IsSectionReduiteAutorisee(*window, 1, 0, 5, 95)) << "no catalogue, no reduction";
}

TEST_F(ConductorChecks, AdmissibleEnergyOfTheReceiverAgainstAFuse)
{
    rec.DataResult.ICCMaxAv = 2; // kA
    rec.I2tAdm = 1e6;
    window->FOptCalc.OptCalcProt.LimitationFus = true;
    double letThrough = 0;
    LectureI2t().I2tCourbe = [&](TProjectDocument&, const TRecCir&, double current, double& i2t) {
        // The short-circuit current is stored in kA but the hook must receive amperes: 2 kA
        // arrives as 2000.
        EXPECT_DOUBLE_EQ(current, 2000);
        i2t = letThrough;
        return true;
    };
    can().ProtFictiveCir = 18;
    const struct {
        // The let-through energy is held against the admissible one divided by 1.2, here about 833
        // 333 A²s. The first two rows sit 1 A²s on either side of that limit.
        double energy;
        bool flagged;
    } rows[] = {{1e6 / 1.2 - 1, false}, {1e6 / 1.2 + 1, true}, {2e6, true}};
    for (const auto& r : rows) {
        letThrough = r.energy;
        shown.clear();
        VerifI2tRecepteur(*window, rec);
        EXPECT_EQ(bool(rec.I2tURSupI2tRec), r.flagged) << r.energy;
        EXPECT_EQ(shown.size(), r.flagged ? 1 : 0);
    }
    EXPECT_TRUE(shown[0].startsWith("L'I²t laissé passé par la protection (2000000.0 A²s) est supérieure à l'I²t "
                                    "admissible du récepteur (1000000.0 A²s)"));

    // With receiver kind 6 the downstream board's 5e5 A²s counts as well. A let-through of 5e5
    // exceeds 5e5 / 1.2 but would pass against the circuit's own 1e6 / 1.2, so the message proves
    // that the board's value was used. The mark left by the last row must also be cleared by the
    // call.
    rec.DataSais.TypRecepteur = 6;
    TRecTab aval = Board("TD2", "");
    aval.DebR.tRec = 26;
    aval.I2tAdm = 5e5;
    fer().Aval = TTRec::from(aval);
    letThrough = 5e5;
    shown.clear();
    VerifI2tRecepteur(*window, rec);
    EXPECT_FALSE(rec.I2tURSupI2tRec) << "a board feeder is reported, not marked";
    ASSERT_EQ(shown.size(), 1) << "the board's smaller value counts";
    EXPECT_TRUE(shown[0].contains("(500000.0 A²s)"));
    EXPECT_EQ(rec.I2tAdm, 1e6) << "the circuit's own value stays";
}

TEST_F(ConductorChecks, UnknownLetThroughEnergyIsNeverAPass)
{
    rec.DataResult.ICCMaxAv = 2;
    rec.I2tAdm = 1e6;
    can().ProtFictiveCir = 19;
    // Without fuse limitation the energy is worked out from the current and a clearing time, and
    // no hook supplies one yet.
    window->FOptCalc.OptCalcProt.LimitationFus = false;
    VerifI2tRecepteur(*window, rec);
    EXPECT_TRUE(rec.I2tURSupI2tRec) << "no clearing time: not shown to withstand";
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains("Prise en compte de la limitation fusible"));
    EXPECT_TRUE(shown[1].contains("n'a pas pu être vérifié"));

    // The hook reports success but gives 0 s. Taken literally that would mean no energy at all and
    // a pass, so the rule must treat it as unknown.
    LectureI2t().TempsCoupure = [](TProjectDocument&, const TRecCir&, double, double& t) {
        t = 0;
        return true;
    };
    shown.clear();
    VerifI2tRecepteur(*window, rec);
    EXPECT_TRUE(rec.I2tURSupI2tRec) << "a time of 0 s is no clearing time";
    LectureI2t().TempsCoupure = [](TProjectDocument&, const TRecCir&, double, double& t) {
        t = 0.1;
        return true;
    };
    shown.clear();
    VerifI2tRecepteur(*window, rec);
    EXPECT_FALSE(rec.I2tURSupI2tRec) << "2000² × 0.1 s = 4e5 A²s, below 1e6 / 1.2";
    EXPECT_EQ(shown.size(), 1) << "the fuse-limitation notice only";
}

TEST_F(ConductorChecks, OtherProtectionsClearTheAdmissibleEnergy)
{
    rec.I2tAdm = 1e6;
    can().ProtFictiveCir = 1;
    rec.DataSais.ProtBase = 1;
    VerifI2tRecepteur(*window, rec);
    EXPECT_EQ(rec.I2tAdm, 0);
    // The previous call cleared the value, so it is set again before each case that needs a fresh
    // start.
    rec.I2tAdm = 1e6;
    can().DefVar.CODE_NORME = 122;
    VerifI2tRecepteur(*window, rec);
    EXPECT_EQ(rec.I2tAdm, 1e6) << "a breaker without I²t curve keeps it under these standards";
    LectureI2t().AvecCourbeI2t = [](TProjectDocument&, const TRecCir&) { return true; };
    VerifI2tRecepteur(*window, rec);
    EXPECT_EQ(rec.I2tAdm, 0);
    rec.I2tAdm = 1e6;
    rec.DataSais.ProtBase = 7;
    // The curve hook is removed so that the clearing below can only come from the protection code
    // 7.
    LectureI2t().AvecCourbeI2t = nullptr;
    VerifI2tRecepteur(*window, rec);
    EXPECT_EQ(rec.I2tAdm, 0) << "not a breaker";
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
} // namespace fer::calctest
