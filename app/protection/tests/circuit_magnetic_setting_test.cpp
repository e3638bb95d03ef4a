// The magnetic threshold of a chosen breaker, read on the shipped catalogues.
#include "protection/circuit_magnetic_setting.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QString Base() { return QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Base")) + "/"; }

class CircuitMagneticSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        pf.DtaCons = &dta;
        pf.RepBase = Base();
    }
    TDtaCons dta;
    TProtFiles pf;
};

TEST_F(CircuitMagneticSetting, FittedToTheChosenBreakerOnlyForBreakerKinds)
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

} // namespace
