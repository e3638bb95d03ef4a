// The correction factors as the circuit sheet's fields set them.
#include "circuits/tests/circuit_fixture.h"

#include "circuitsheet/circuit_form_model.h"
#include "circuitsheet/correction_factors.h"

namespace fer::circuittest {
namespace {

// Setters change one factor in the model's RecCir, and the tests read the result back from there:
// the field itself, the cumulated factor KCumule and the state EtatCir. FirstInit has to load the
// circuit before a setter is called. On a locked circuit the setters leave the record as it was.
// The complementary factor is checked without a model, on a bare TCirCoefs, as KAutreDe works from
// the total, the influences and the standard's family alone.
TEST(CorrectionFactors, TheComplementaryFactorLeavesTheOtherFactorOnceTheInfluencesAreTakenOut)
{
    struct Case {
        const char* what;
        bool be2, be3, an3, resSol;
        float kResSol;
        const char* famille;
        float expected;
    };
    // With a total of 1, BE3 counts 0.8 under RGIE-AREI (1 / 0.8 = 1.25) but 0.85 under NFC. The
    // last case multiplies out to about 2.77, with BE2 set and leaving no trace.
    const Case cases[] = {
        {"none", false, false, false, false, 0, "NFC", 1.0f},
        {"BE3, Belgian rules", false, true, false, false, 0, "RGIE-AREI", 1.25f},
        {"BE3 elsewhere", false, true, false, false, 0, "NFC", 1 / 0.85f},
        {"BE2 changes nothing", true, false, false, false, 0, "NFC", 1.0f},
        {"AN3", false, false, true, false, 0, "NFC", 1 / 0.85f},
        {"soil resistivity", false, false, false, true, 0.5f, "NFC", 2.0f},
        {"all", true, true, true, true, 0.5f, "NFC", 1 / 0.85f / 0.85f / 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TCirCoefs k{};
        k.BE2 = c.be2;
        k.BE3 = c.be3;
        k.AN3 = c.an3;
        k.ResSol = c.resSol;
        k.KResSol = c.kResSol;
        EXPECT_NEAR(KAutreDe(1.0f, k, QLatin1String(c.famille)), c.expected, 1e-5);
    }
}

class CorrectionFactorFields : public CircuitFixture {
protected:
    // The factors start at 1 so that KCumule shows the one factor a test changes, and EtatCir at 0
    // so that a 2 found later was written by the setter.
    TRecCir Circuit1()
    {
        TRecCir c = Circuit("C3", "TGBT", 1);
        c.DataSais.KT = 1;
        c.DataSais.KN = 1;
        c.DataSais.KexP = 1;
        c.DataHors.KDesequil = 1;
        c.KNeuCharge = 1;
        c.DataResult.EtatCir = 0;
        c.DataHors.KSurC = 1;
        return c;
    }
};

TEST_F(CorrectionFactorFields, ALoadedNeutralTakesTheStandardsFactorIntoTheTotal)
{
    TCirFormModel m(*window);
    m.FirstInit(Circuit1(), 3, false);
    window->FRecCan.DefVar.KNeutre = 0;
    SetNeutreCharge(m, true);
    EXPECT_TRUE(m.RecCir.DataSais.IsNeCharge);
    EXPECT_FLOAT_EQ(m.RecCir.KNeuCharge, 0.86f) << "a standard without a factor: 0.86";
    EXPECT_FLOAT_EQ(m.RecCir.CirCoefs.KCumule, 0.86f);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
    // The box is already checked here: setting it again must still fetch the standard's factor
    // anew, 0.9 in place of 0.86.
    window->FRecCan.DefVar.KNeutre = 0.9f;
    SetNeutreCharge(m, true);
    EXPECT_FLOAT_EQ(m.RecCir.KNeuCharge, 0.9f);
    SetNeutreCharge(m, false);
    EXPECT_FLOAT_EQ(m.RecCir.KNeuCharge, 1.0f);
    EXPECT_FLOAT_EQ(m.RecCir.CirCoefs.KCumule, 1.0f);
}

TEST_F(CorrectionFactorFields, TheOverloadForcingHoldsOnlyAboveTheMinimumAndUncheckedGoesBackToIt)
{
    TCirFormModel m(*window);
    m.FirstInit(Circuit1(), 3, false);
    EXPECT_FALSE(SetKSurCForce(m, true, 1.0f)) << "a factor at its minimum is not forced";
    m.RecCir.DataHors.KSurC = 1.25f;
    EXPECT_TRUE(SetKSurCForce(m, true, 1.0f));
    EXPECT_TRUE(m.RecCir.DataHors.KSurCForce);
    // Unchecking takes the minimum passed in, not the forced value: 1.25 becomes 2.
    EXPECT_FALSE(SetKSurCForce(m, false, 2.0f));
    EXPECT_FLOAT_EQ(m.RecCir.DataHors.KSurC, 2.0f) << "the minimum the standard raised";
    EXPECT_FALSE(m.RecCir.DataHors.KSurCForce);
    EXPECT_EQ(m.RecCir.DataResult.EtatCir, 2);
}

TEST_F(CorrectionFactorFields, ALockedCircuitKeepsItsFactors)
{
    TRecCir c = Circuit1();
    c.DataSais.Verrou = true;
    TCirFormModel m(*window);
    m.FirstInit(c, 3, false);
    SetKExp(m, 0.7f);
    SetNeutreCharge(m, true);
    EXPECT_FLOAT_EQ(m.RecCir.DataSais.KexP, 1.0f);
    EXPECT_FALSE(m.RecCir.DataSais.IsNeCharge);
    // 1.5 is above the minimum of 1, which would be enough to force an unlocked circuit, so the
    // refusal comes from the lock.
    m.RecCir.DataHors.KSurC = 1.5f;
    EXPECT_FALSE(SetKSurCForce(m, true, 1.0f));
    QString error;
    EXPECT_FALSE(AppliqueTemperature(m, 40, TPlageTemperature{0, 60, 30}, error));
    EXPECT_FLOAT_EQ(m.RecCir.DataSais.KT, 1.0f);
}

} // namespace
} // namespace fer::circuittest
