// The verification's own services: the neutral step and the grouping factor
// of parallel conductors come from the link sizing, on the shipped catalogue.
#include "link_fixture.h"

#include "records/rec_cir.h"
#include "sizing/verification_services.h"

namespace fer::sizingtest {
namespace {

class VerificationServices : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        ResetVerifServices();
    }
    void TearDown() override
    {
        ResetVerifServices();
        LinkFixture::TearDown();
    }
    // A 3P+N+PE circuit of single-core copper conductors, 1 × phase section,
    // its neutral as large as its phases, protected by a four-pole breaker.
    void FeederOf(float section)
    {
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.Longueur = 40;
        rec.DataSais.ProtBase = 1;
        rec.CtrlX1.ProtNeutre = 4;
        rec.IsCalcSI = false;
        rec.IsCalcCC = false;
        can().CabPol = UNIPOL;
        can().NPresent = true;
        can().NBCPHX = can().NBCNX = can().NBCPEX = 1;
        can().SPHX = can().SNX = section;
        can().SPEX = section / 2;
        can().NumCab = can().NumCabN = cables().Sections().GetNumSectNorme(section, false, false, {});
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        rec.DataForc.SPH = rec.DataForc.SN = section;
        rec.DataForc.SPE = section / 2;
    }
};

TEST_F(VerificationServices, TheNeutralStepAndTheGroupingFactorAreInstalled)
{
    EXPECT_TRUE(bool(VerifServices().DimensionneNeutre));
    EXPECT_TRUE(bool(VerifServices().KDesequilibre));
}

TEST_F(VerificationServices, TheNeutralStepReducesTheNeutralWhereTheProjectAllowsIt)
{
    const double reduit = cables().Sections().GetSecRedNormeReel(95, false);
    ASSERT_GT(reduit, 0);
    ASSERT_LT(reduit, 95);
    struct Case {
        bool projectAllows;
        int poles;
        double neutral;
    };
    // A protected neutral (4P4D) goes down to the reduced section of the
    // phase when the project allows it; 4P3D keeps it at the phase section.
    for (const Case c : {Case{true, 4, reduit}, Case{false, 4, 95}, Case{true, 5, 95}}) {
        FeederOf(95);
        can().IsOptGenNeRed = c.projectAllows;
        rec.CtrlX1.ProtNeutre = uint8_t(c.poles);
        VerifServices().DimensionneNeutre(*window, rec);
        EXPECT_NEAR(rec.DataForc.SN, c.neutral, 1e-3) << c.projectAllows << " poles " << c.poles;
        EXPECT_EQ(rec.DataForc.SPH, 95.0f);
        EXPECT_EQ(rec.DataForc.NBCN, 1);
    }
}

TEST_F(VerificationServices, GroupingFactorOfThePhaseConductors)
{
    struct Case {
        int16_t n;
        uint8_t avec;
        const char* critere;
        float expected;
    };
    can().DefVar.CODE_NORME = 13;
    can().CabPol = UNIPOL;
    const Case cases[] = {
        {3, 0, "#2", 0.8f}, {2, 0, "#2", 1.0f}, {3, 0, "#1", 1.0f}, {1, 1, "", 0.8f}, {4, 1, "#3", 0.8f},
    };
    for (const Case& c : cases) {
        rec.DataForc.NBCPH = c.n;
        rec.DataHors.AvecCoefDes = c.avec;
        rec.DataResult.Critere.setText(QString::fromLatin1(c.critere));
        EXPECT_EQ(VerifServices().KDesequilibre(*window, rec), c.expected) << c.n << " " << c.critere;
    }
}

TEST_F(VerificationServices, AMissingServiceIsNamedInTheLogAsWritten)
{
    VerifServices().KDesequilibre = nullptr;
    rec.DataSais.RepCir.setText("C9");
    ServiceAbsent(*window, rec, "le coefficient de déséquilibre");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().contains(QString::fromUtf8("le coefficient de déséquilibre non disponible")))
        << shown.last().toStdString();
}

} // namespace
} // namespace fer::sizingtest
