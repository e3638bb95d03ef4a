// The neutral rules of the link sizing: its overload current and section
// check, the neutral and PE following the phases, the symmetry advice.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/neutral_checks.h"

namespace fer::sizingtest {
namespace {

class NeutralChecks : public LinkFixture {};

TEST_F(NeutralChecks, OverloadCurrentByNeutralProtection)
{
    struct Case {
        int protNeutre, harmo;
        double expected;
    };
    rec.DataResult.IBC = 40;
    rec.CirConformite.I2Prot = 100;
    can().KHarmo = 1.5f;
    // 58 is 1.45 × the 40 A load; 50 is half of I2Prot; 100 is I2Prot unchanged. KHarmo counts
    // only with harmonic type 3: 100 / 2 × 1.5 = 75, while type 1 ignores it.
    for (const Case c : {Case{3, 1, 58}, Case{5, 1, 58}, Case{6, 1, 50}, Case{0, 1, 100}, Case{6, 3, 75}}) {
        rec.CtrlX1.ProtNeutre = uint8_t(c.protNeutre);
        rec.DataSais.TypeHarmoniq = uint8_t(c.harmo);
        EXPECT_NEAR(CalculISurchNeutreProt(*window, rec), c.expected, 1e-4) << c.protNeutre << " " << c.harmo;
    }
}

TEST_F(NeutralChecks, ThinNeutralIsReportedOnceWhenForced)
{
    rec.CtrlX1.ProtNeutre = 2;
    // The neutral must withstand 145 A, far beyond 1.5 mm² but within reach of 95 mm².
    rec.ConfHarmoV5.I2ProtNe = float(1.45 * 100);
    rec.DataForc.NBCN = 1;
    rec.DataForc.SN = 1.5f;
    TErreursSignalees set;
    EXPECT_FALSE(VerifSectionNeutre(*window, rec, set, true, true));
    EXPECT_EQ(can().IErrDon, 48);
    EXPECT_TRUE(shown.isEmpty()) << "a calculated neutral: the code without a message";
    // Forcing the section changes only the reporting: the check fails with code 48 either way, but
    // now there is a message. The shared error set keeps the second call from showing it again.
    rec.DataForc.SNForce = true;
    EXPECT_FALSE(VerifSectionNeutre(*window, rec, set, true, true));
    EXPECT_FALSE(VerifSectionNeutre(*window, rec, set, true, true));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("La section forcée du neutre est trop faible (C48)"));
    rec.DataForc.SN = 95;
    EXPECT_TRUE(VerifSectionNeutre(*window, rec, set, true, true));
    // Without neutral protection the required section is 0, so even the 1.5 mm² set here is
    // enough.
    rec.CtrlX1.ProtNeutre = 0;
    rec.DataForc.SN = 1.5f;
    EXPECT_DOUBLE_EQ(SectionNeutreRequise(*window, rec, false), 0) << "an unprotected neutral without harmonics";
}

TEST_F(NeutralChecks, NeutralAndPEFollowThePhases)
{
    InitEtatCalculCir(*window, rec); // 3P+N+PE
    // The record and the calculation state must hold the same phases, 3 × 120 mm², before the
    // neutral and PE are derived from them.
    rec.DataForc.NBCPH = can().NBCPHX = 3;
    rec.DataForc.SPH = can().SPHX = 120;
    can().CabPol = UNIPOL;
    rec.CirOptions.NbCabPEC = 0;
    AjusteNeutrePE(*window, rec);
    EXPECT_EQ(can().SPEX, 120);
    EXPECT_EQ(can().NBCPEX, 1) << "one PE beside single-core phases";
    EXPECT_EQ(can().SNX, 120);
    EXPECT_EQ(can().NBCNX, 3);
    // In multi-core cable each cable brings its own PE, so three in parallel give three PE
    // conductors where single-core phases shared one.
    can().CabPol = MULTIPOL;
    AjusteNeutrePE(*window, rec);
    EXPECT_EQ(can().NBCPEX, 3);
    // Without this flag the PE would fall back to the phase's 120 mm².
    can().PEplusGros = true;
    can().SPEX = 185;
    AjusteNeutrePE(*window, rec);
    EXPECT_EQ(can().SPEX, 185) << "an enlarged PE stays";
}

TEST_F(NeutralChecks, ForcedValuesStay)
{
    TCirResultForc f{};
    // Each field has its own flag. Only the phase section is forced, so it keeps 50 instead of 70,
    // while the unforced count goes from 9 to 2 and the neutral takes 35.
    f.SPHForce = true;
    f.SPH = 50;
    f.NBCPH = 9;
    can().SPHX = 70;
    can().NBCPHX = 2;
    can().SNX = 35;
    CopieSectionsCalculees(can(), f);
    EXPECT_EQ(f.SPH, 50);
    EXPECT_EQ(f.NBCPH, 2);
    EXPECT_EQ(f.SN, 35);
}

TEST_F(NeutralChecks, SymmetryAdviceNamesTheConductorsConcerned)
{
    can().CabPol = UNIPOL;
    can().DefVar.CODE_NORME = 1;
    window->FOptCalc.OptCalcCab.AppliquerFs = true;
    // The criterion decides which conductors are named: the phases for "#2", the neutral for "#4".
    // The count of those conductors must also exceed one, which is why a single phase conductor
    // gives no advice.
    rec.DataResult.Critere.setText("#2");
    rec.DataForc.NBCPH = 1;
    VerifCoefSymetrie(*window, rec, false);
    EXPECT_TRUE(shown.isEmpty()) << "one phase conductor";
    rec.DataForc.NBCPH = 3;
    VerifCoefSymetrie(*window, rec, false);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("Ph : ")) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains("Ne : "));
    // NBCPH is still 3 at this point, so the absence of "Ph" comes from the criterion and not from
    // the count. Messages add up in shown, hence the second entry.
    rec.DataResult.Critere.setText("#4");
    rec.DataSais.TypeHarmoniq = 3;
    rec.DataForc.NBCN = 2;
    VerifCoefSymetrie(*window, rec, false);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("Ne : ")) << shown[1].toStdString();
    EXPECT_FALSE(shown[1].contains("Ph"));
}

} // namespace
} // namespace fer::sizingtest
