#include "circuitsheet/external_influences.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(ExternalInfluences, TheTickedRisksMultiplyTheOtherCorrections)
{
    const struct {
        const char* famille;
        bool be2, be3, an3;
        double kAutre, kExp;
    } cases[] = {
        {"", true, false, false, 0.9, 0.9},          // fire: factor 1
        {"", false, true, true, 1, 0.85 * 0.85},     // explosion and sun
        {"RGIE-AREI", false, true, true, 1, 0.8 * 0.85},
        {"", false, false, true, 0.5, 0.425},
        {"", false, false, false, 1, 1},
    };
    for (const auto& k : cases) {
        TCoeffCirModel m;
        m.BE2 = k.be2;
        m.BE3 = k.be3;
        m.AN3 = k.an3;
        m.KAutre = k.kAutre;
        m.FormShow(QString::fromLatin1(k.famille));
        EXPECT_DOUBLE_EQ(m.KExp, k.kExp) << k.famille << k.be2 << k.be3 << k.an3;
    }
}

TEST(ExternalInfluences, TheOtherCorrectionsAbsorbTheLimitsOfKExp)
{
    TCoeffCirModel m;
    m.KAutre = 5;
    m.FormShow(QString());
    EXPECT_DOUBLE_EQ(m.KExp, 2);
    EXPECT_DOUBLE_EQ(m.KAutre, 2);
    m.BE3 = true;
    m.KAutre = 0.1;
    m.Recalcule();
    EXPECT_DOUBLE_EQ(m.KExp, 0.1);
    EXPECT_DOUBLE_EQ(m.KAutre, 0.1 / 0.85);
}

TEST(ExternalInfluences, BuriedMethodsHaveNoSunAndOthersNoSoilFactor)
{
    TCoeffCirModel buried;
    buried.FPoseEnterree = true;
    buried.AN3 = true;
    buried.ResSol = true;
    buried.KResSol = 0.8;
    buried.FormShow(QString());
    EXPECT_FALSE(buried.AN3);
    EXPECT_DOUBLE_EQ(buried.KExp, 0.8);
    buried.ResSol = false;
    buried.Recalcule();
    EXPECT_DOUBLE_EQ(buried.KResSol, 1) << "an unticked soil factor is 1";
    TCoeffCirModel air;
    air.ResSol = true;
    air.KResSol = 0.8;
    air.AN3 = true;
    air.FormShow(QString());
    EXPECT_FALSE(air.ResSol);
    EXPECT_DOUBLE_EQ(air.KResSol, 1);
    EXPECT_DOUBLE_EQ(air.KExp, 0.85);
}

} // namespace
} // namespace fer
