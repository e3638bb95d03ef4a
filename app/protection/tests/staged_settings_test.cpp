// Settings and clearing times read on the shipped DIZI catalogues.
#include "calcrules/manufacturer_files.h"
#include "curves/prot_graph_data.h"
#include "protection/breaker_steps.h"
#include "protection/circuit_magnetic_setting.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QString Base() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/"; }

class StagedSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        pf.DtaCons = &dta;
        pf.RepBase = Base();
    }
    TDtaCons dta;
    TProtFiles pf;
};

} // namespace

TEST_F(StagedSettings, ShortCircuitSettingsOfTheBreakers)
{
    double coef = 0, lo = 0, hi = 0;
    EXPECT_EQ(GetReglagesMagDisj(pf, nullptr, "DiziModulaires.dmi", "DZC16", 0, 2, 16, 50, coef, lo, hi), 80);
    EXPECT_EQ(lo, 80);
    EXPECT_EQ(hi, 160);
    EXPECT_DOUBLE_EQ(coef, 1);
    EXPECT_EQ(GetReglagesMagDisj(pf, nullptr, "DiziModulaires.dmi", "DZC16", 0, 2, 16, 120, coef, lo, hi), 120);
    // Not in the file: the setting asked for, the default coefficient.
    EXPECT_EQ(GetReglagesMagDisj(pf, nullptr, "DiziModulaires.dmi", "NONE", 0, 2, 16, 120, coef, lo, hi), 120);
    EXPECT_DOUBLE_EQ(coef, 1.2);
    // An electronic unit: Isd in multiples of Ir, fitted to its steps.
    std::unique_ptr<TCrans> crans;
    TReglagesCrans steps{};
    steps.NoCranPasCRt = 7;
    ASSERT_TRUE(LoadCransProt(crans, pf, 1, "DiziBoitiers.dug", steps, "DZE250"));
    EXPECT_EQ(steps.NoCranPasCRt, 7);
    EXPECT_EQ(GetReglagesMagDisj(pf, crans.get(), "DiziBoitiers.dug", "DZE250", 0, 1, 200, 5000, coef, lo, hi), 2000);
    EXPECT_EQ(lo, 300);
    EXPECT_EQ(hi, 2000);
    EXPECT_DOUBLE_EQ(coef, 1.2);
    TCrans* first = crans.get();
    ASSERT_TRUE(LoadCransProt(crans, pf, 1, "DiziBoitiers.dug", steps, "DZE400"));
    EXPECT_EQ(crans.get(), first); // same maker and files: kept, switched to the breaker
    EXPECT_EQ(crans->IDDisjoncteur(), "DZE400");
    // A thermal-magnetic unit has no step table; another kind drops the object.
    EXPECT_FALSE(LoadCransProt(crans, pf, 1, "DiziBoitiers.dug", steps, "DZM100"));
    EXPECT_EQ(steps.NoCranPasCRt, 0);
    EXPECT_FALSE(LoadCransProt(crans, pf, 11, "DiziInter.itr", steps, "DZI40"));
    EXPECT_EQ(crans, nullptr);
}

TEST_F(StagedSettings, ClearingTimesOnTheCharacteristics)
{
    TCourbesEnMemoire mem;
    TTypDIS c16;
    TEnTeteDis h;
    ASSERT_GT(GetTypDisByRef(pf, "DiziModulaires.dmi", 2, false, c16, h, "DZC16"), 0);
    TCurveRequest r;
    r.Kind = 2;
    r.File = "DiziModulaires.dmi";
    r.Number = c16.CrbesDecl;
    const TProtGraphData breaker = GetProtGraphData(mem, Base(), r, 16);
    ASSERT_TRUE(breaker.HasCurve);
    bool hasTime = false;
    EXPECT_LE(TempsCoupureCourbe(breaker, 160, hasTime), double(0.1f)); // single-precision readings
    EXPECT_TRUE(hasTime);
    EXPECT_NEAR(GetTempsCoupureCourbeMs(breaker, 160, hasTime), 100, 1);
    TCurveRequest f;
    f.Kind = 7;
    f.File = "DiziGG.fsb";
    f.NameText = "63";
    const TProtGraphData fuse = GetProtGraphData(mem, Base(), f, 63);
    EXPECT_NEAR(TempsCoupureCourbe(fuse, 400, hasTime), 1.77, 0.005);
    // No curve is no time, not a time of 0.
    r.Number = 99999;
    const TProtGraphData none = GetProtGraphData(mem, Base(), r, 16);
    EXPECT_FALSE(none.HasCurve);
    EXPECT_EQ(TempsCoupureCourbe(none, 160, hasTime), 0);
    EXPECT_FALSE(hasTime);
    EXPECT_EQ(TempsCoupureCourbe(fuse, 0, hasTime), 0);
    EXPECT_FALSE(hasTime);
}

TEST_F(StagedSettings, MagneticThresholdOfAChosenBreakerOnlyForBreakerKinds)
{
    const struct {
        int numPRCC;
        const char* file;
        const char* ref;
        int base;
        double asked, current;
        double magnetique, coef;
    } cases[] = {
        // No protection found: both values as they were.
        {0, "DiziModulaires.dmi", "DZC16", 2, 50, 16, 50, 7},
        // A moulded-case breaker: its setting fitted to its range, its tolerance.
        {1, "DiziBoitiers.dug", "DZE250", 1, 5000, 200, 2000, 1.2},
        // A modular breaker (kind 2) keeps no threshold, but its tolerance.
        {1, "DiziModulaires.dmi", "DZC16", 2, 50, 16, 0, 1},
        // Not in the file: the threshold asked for, the default coefficient.
        {1, "DiziBoitiers.dug", "NONE", 1, 1200, 200, 1200, 1.2},
    };
    for (const auto& c : cases) {
        double magnetique = c.asked, coef = 7;
        GetReglageMagCir(pf, nullptr, c.numPRCC, c.file, c.ref, c.base, magnetique, coef, c.current);
        EXPECT_DOUBLE_EQ(magnetique, c.magnetique) << c.ref << " kind " << c.base;
        EXPECT_DOUBLE_EQ(coef, c.coef) << c.ref << " kind " << c.base;
    }
}
