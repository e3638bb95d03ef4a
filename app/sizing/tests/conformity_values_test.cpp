#include "calcrules/tests/calc_fixture.h"

#include "sizing/conformity_values.h"

namespace fer::calctest {
namespace {

class Conformity : public CalcFixture {
protected:
    void SetUp() override
    {
        CalcFixture::SetUp();
        rec = Circuit("C1", "TD1", 5);
        rec.DataSais.CabContenu = TContenu::tc3PNT;
        rec.DataSais.Longueur = 100;
        rec.DataResult.IBC = 50;
        rec.DataHors.KSurC = 1;
        rec.CirConformite.InSurchToler = 68; // Iz of B.52.4 PVC B1 16 mm²
    }
    TRecCir rec{};
};

TEST_F(Conformity, OverloadConditionsOfABreakerAndOfAgGFuse)
{
    const struct {
        int kind;
        float insur, incc, i2;
        float irth;
        bool izIn, iz145;
    } rows[] = {
        {2, 63, 630, 1.45f * 63, 63.0f, false, false},       // C63: 91.4 A ≤ 1.45 × 68 = 98.6 A
        {7, 0, 63, 100.8f, 63 * 100.8f / 1.45f / 63, true, true}, // gG 63: I2 100.8 A
    };
    for (const auto& r : rows) {
        rec.DataSais.ProtBase = uint8_t(r.kind);
        rec.DataForc.INSUR = r.insur;
        rec.DataForc.INCC = r.incc;
        rec.DataForc.ProtCalibre = 63;
        rec.CirConformite.I2Prot = r.i2;
        CalculConformiteCir(*window, rec, 0);
        EXPECT_NEAR(rec.CirConformite.IrthForce, r.irth, 0.05) << r.kind;
        EXPECT_EQ(bool(rec.CirConformite.Iz_In), r.izIn) << r.kind;
        EXPECT_EQ(bool(rec.CirConformite.Iz145_I2), r.iz145) << r.kind;
        EXPECT_FALSE(rec.CirConformite.Irth_Ib) << r.kind;
    }
}

TEST_F(Conformity, ShortCircuitsDoNotTouchTheOverloadFlagsOfAShortLink)
{
    rec.DataSais.ProtBase = 7;
    rec.DataForc.INCC = 63;
    rec.DataForc.ProtCalibre = 63;
    rec.CirConformite.I2Prot = 100.8f;
    rec.DataSais.Longueur = 0;
    rec.CirConformite.Iz145_I2 = false;
    CalculConformiteCir(*window, rec, 0);
    EXPECT_FALSE(rec.CirConformite.Iz145_I2) << "0.1 m or less keeps the flag as it was";
}

TEST(ThermalStressCompare, FusesFlagTheMinimumCurrentOnlyBeyondFiveSeconds)
{
    const struct {
        double tMin, i2tMin;
        bool flag;
    } rows[] = {{4.0, 100 * 100 * 4.0, false}, {6.0, 1.1 * 30000, true}, {-1, 1.1 * 30000, true}};
    for (const auto& r : rows) {
        TContrainteConducteur c;
        c.fusible = true;
        c.etatCalcule = true;
        c.ks2 = 30000;
        c.iMin = 100;
        c.tMin = r.tMin;
        CompareContrainteThermique(c);
        EXPECT_DOUBLE_EQ(c.i2tMin, r.i2tMin) << r.tMin;
        EXPECT_EQ(c.flagMin, r.flag) << r.tMin;
    }
    TContrainteConducteur c;
    c.fusible = true;
    c.etatCalcule = false;
    c.ks2 = 30000;
    c.iMin = 100;
    c.tMin = 6;
    CompareContrainteThermique(c);
    EXPECT_FALSE(c.flagMin) << "a circuit of state 0 gets no flag";
    EXPECT_DOUBLE_EQ(c.i2tMin, 33000) << "the value is still stored";
}

TEST(ThermalStressCompare, BreakersAtTheMinimumAndMaximumCurrents)
{
    TContrainteConducteur c;
    c.etatCalcule = true;
    c.ks2 = 29756; // 1.5 mm² copper PVC
    c.iMin = 400;
    c.tMin = 0.01;
    c.iMag = 630;
    c.iAmont = 2000;
    c.tAmont = 0.01;
    c.iMax = 2000;
    c.tMax = 0.01;
    CompareContrainteThermique(c);
    EXPECT_TRUE(c.flagMag) << "the minimum current is under the magnetic threshold";
    EXPECT_TRUE(c.flagMax) << "2000² × 0.01 = 40000 > 29756";
    c = TContrainteConducteur{};
    c.etatCalcule = true;
    c.ks2 = 82656;
    c.iMin = 700;
    c.tMin = 0.01;
    c.iMag = 630;
    c.iAmont = c.iMax = 2000;
    c.tAmont = c.tMax = 0.01;
    CompareContrainteThermique(c);
    EXPECT_FALSE(c.flagMag);
    EXPECT_FALSE(c.flagMax);
    c.tMax = -1;
    c.i2tMax = 0;
    CompareContrainteThermique(c);
    EXPECT_TRUE(c.flagMax) << "a time that cannot be read never passes";
}

} // namespace
} // namespace fer::calctest
