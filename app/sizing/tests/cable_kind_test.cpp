// The cable kind changes between the passes of the link sizing.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/cable_kind.h"

namespace fer::sizingtest {
namespace {

class CableKind : public LinkFixture {};

TEST_F(CableKind, MultiCoreCablesInParallelGetASeparateProtectiveConductor)
{
    rec.DataSais.CabContenu = TContenu::tc3PT;
    rec.DataForc.NBCPH = 2;
    rec.CirOptions.NbCabPEC = 0;
    EXPECT_TRUE(BasculeUnipolaire(*window, rec));
    EXPECT_EQ(can().CabPol, TSEPAREE);
    // The first call left can().CabPol at TSEPAREE, so the same record now asks for nothing new.
    // The return value tells whether this call made a change, not which kind is in force.
    EXPECT_FALSE(BasculeUnipolaire(*window, rec)) << "already separate";
}

TEST_F(CableKind, MixedModeSwitchesToSingleCoreAboveItsLimit)
{
    rec.DataSais.CabContenu = TContenu::tc3PN;
    rec.DataSais.CabMode = TModePol::MIXTE;
    rec.DataForc.SPH = 240;
    window->FOptCalc.OptCalcCab.SMaxMulti = 185;
    EXPECT_TRUE(BasculeUnipolaire(*window, rec));
    EXPECT_EQ(can().CabPol, UNIPOL);
    // The first half left the kind at UNIPOL. It is put back by hand so that 150, under the limit
    // of 185, is judged from a multi-core start.
    can().CabPol = MULTIPOL;
    rec.DataForc.SPH = 150;
    EXPECT_FALSE(BasculeUnipolaire(*window, rec));
}

TEST_F(CableKind, PenBelowItsMinimumSection)
{
    rec.DataSais.CabContenu = TContenu::tc3PPEN;
    rec.DataForc.SPH = 6;
    EXPECT_FALSE(AdapteTypeCable(*window, rec, MULTIPOL, 1));
    EXPECT_EQ(rec.DataForc.SPH, 10);
    EXPECT_EQ(rec.DataForc.SN, 10);
    EXPECT_EQ(rec.DataForc.SPE, 10);
    EXPECT_EQ(can().SPHX, 10);
    // The call above raised 6 to 10 for the phase, neutral and protective conductors. The same 6
    // is entered again as forced, so now the conflict is reported and not corrected.
    rec.DataForc.SPHForce = true;
    rec.DataForc.SPH = 6;
    EXPECT_FALSE(AdapteTypeCable(*window, rec, MULTIPOL, 1));
    EXPECT_EQ(can().IErrDon, 48);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("en TNC (C40)")) << shown[0].toStdString();
    EXPECT_EQ(rec.DataForc.SPH, 6) << "a forced section stays";
}

} // namespace
} // namespace fer::sizingtest
