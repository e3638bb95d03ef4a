// IEEE 1584-2018 through the flat functions, against a separate evaluation of
// the published equations and tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>

#include "afs_test_support.h"
#include "ieee1584_2018_reference.h"

using namespace afs_test;

namespace {

const std::map<std::string, ref2018::Coefficients>& Tables()
{
    static const auto tables = ref2018::Load(std::string(FERLAN_TEST_DATA_DIR) + "/ieee1584-2018-coefficients.tsv");
    return tables;
}

uint16_t ConfigCode(const std::string& name)
{
    static const std::map<std::string, uint16_t> codes{
        {"VCB", 51}, {"VCBB", 52}, {"HCB", 53}, {"VOA", 54}, {"HOA", 55}};
    return codes.at(name);
}

// Inverse-time device: the larger the current, the sooner it clears.
double InverseTime(double currentA) { return std::clamp(1500.0 / currentA, 0.02, 2.0); }

struct Case2018 {
    ref2018::Inputs in;
    uint16_t equipmentClass;
    double factor;
};

void ExpectNear(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

void PrintTo(const Case2018& c, std::ostream* os)
{
    *os << c.in.config << " " << c.in.v << " kV " << c.in.ibf << " kA " << c.in.h << " x " << c.in.w << " x "
        << c.in.depth << " mm";
}

// A case's name: configuration, voltage, current and its place in the table.
std::string CaseName(const ::testing::TestParamInfo<Case2018>& info)
{
    const Case2018& c = info.param;
    return c.in.config + "_" + std::to_string(int(c.in.v * 1000.0 + 0.5)) + "V_" + std::to_string(int(c.in.ibf)) +
           "kA_" + std::to_string(info.index);
}

} // namespace

class Ieee2018Cases : public ::testing::TestWithParam<Case2018> {};

TEST_P(Ieee2018Cases, MatchesSeparateEvaluation)
{
    const Case2018& c = GetParam();
    Engine e(3002, 4002);
    Host host;
    host.time = InverseTime;
    host.InstallOn(e.get());

    AFSDataBlock b = Given({c.equipmentClass, c.in.v * 1000.0, c.in.ibf * 1000.0, ConfigCode(c.in.config), c.in.gap,
                            c.in.d, c.in.h, c.in.w, c.in.depth});
    AFSSizingData& d = b.data.sizing;
    d.deviceKind = 1;
    d.deviceRating = 630.0;
    d.currentFactor = c.factor;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);

    const ref2018::Result r = ref2018::Evaluate(Tables().at(c.in.config), c.in, c.factor, InverseTime);
    const ref2018::CaseResult& chosen = r.full.energy > r.reduced.energy ? r.full : r.reduced;
    const AFSSizingData out = ReadBack(e.get());
    ExpectNear(out.arcingCurrent, chosen.iarc * 1000.0, "arcing current");
    ExpectNear(out.arcDurationResult, chosen.tMs / 1000.0, "arc duration");
    ExpectNear(out.incidentEnergy, chosen.energy, "incident energy");
    ExpectNear(out.boundary, chosen.boundary, "boundary");

    const AFSStudyCaseResult full = StudyCase(e.get(), 0);
    const AFSStudyCaseResult reduced = StudyCase(e.get(), 1);
    EXPECT_EQ(full.caseCode, 2);
    EXPECT_EQ(reduced.caseCode, 3);
    ExpectNear(full.arcingCurrent, r.full.iarc * 1000.0, "full arcing current");
    ExpectNear(full.incidentEnergy, r.full.energy, "full energy");
    ExpectNear(full.boundary, r.full.boundary, "full boundary");
    ExpectNear(reduced.arcingCurrent, r.reduced.iarc * 1000.0, "reduced arcing current");
    ExpectNear(reduced.arcDuration, r.reduced.tMs / 1000.0, "reduced duration");
    ExpectNear(reduced.incidentEnergy, r.reduced.energy, "reduced energy");
    ExpectNear(reduced.boundary, r.reduced.boundary, "reduced boundary");
    EXPECT_LT(reduced.arcingCurrent, full.arcingCurrent);

    // The host was asked for both cases, with the arcing current times the factor.
    ASSERT_EQ(host.seen.size(), 2u);
    EXPECT_EQ(host.seen[0].code, AFS_QUERY_BREAKER);
    ExpectNear(host.seen[0].breaker.current, r.full.iarc * 1000.0 * c.factor, "queried full current");
    ExpectNear(host.seen[1].breaker.current, r.reduced.iarc * 1000.0 * c.factor, "queried reduced current");
}

INSTANTIATE_TEST_SUITE_P(
    AllConfigurations, Ieee2018Cases,
    ::testing::Values(
        // Low voltage, the equations up to 600 V.
        Case2018{{"VCB", 0.48, 35, 32, 609.6, 610, 610, 254}, 2, 1.0},
        Case2018{{"VCB", 0.48, 20, 25, 457.2, 500, 500, 200}, 4, 1.0},   // shallow enclosure
        Case2018{{"VCB", 0.48, 20, 25, 457.2, 500, 500, 203.2}, 4, 1.0}, // shallow at the deepest
        Case2018{{"VCBB", 0.208, 10, 25, 457.2, 508, 508, 508}, 3, 1.0},
        Case2018{{"HCB", 0.48, 20, 25, 457.2, 400, 400, 200}, 4, 0.8}, // shallow, reduced query current
        Case2018{{"VOA", 0.48, 40, 32, 609.6, 0, 0, 0}, 1, 1.0}, Case2018{{"HOA", 0.24, 5, 32, 457.2, 0, 0, 0}, 1, 1.0},
        Case2018{{"VCB", 0.6, 30, 32, 609.6, 500, 500, 200}, 2, 1.0}, // 600 V: typical, not shallow
        // Between 600 V and 2.7 kV: X3.
        Case2018{{"VCBB", 1.0, 20, 104, 914.4, 700, 700, 700}, 2, 1.0},
        Case2018{{"HOA", 2.7, 10, 104, 914.4, 0, 0, 0}, 1, 1.0},
        Case2018{{"HCB", 2.4, 12, 104, 914.4, 1300, 1300, 1300}, 2, 1.0},
        // Above 2.7 kV: X2.
        Case2018{{"VCB", 4.16, 15, 104, 914.4, 1143, 762, 762}, 2, 1.0},
        Case2018{{"VCB", 4.16, 15, 104, 914.4, 1400, 762, 762}, 2, 1.0}, // height above the 49 in cap
        Case2018{{"HCB", 4.16, 30, 104, 914.4, 900, 700, 700}, 3, 1.0},
        Case2018{{"VCBB", 13.8, 25, 152, 914.4, 1400, 1400, 1400}, 2, 1.0},
        Case2018{{"VOA", 13.8, 20, 152, 914.4, 0, 0, 0}, 1, 0.9},
        Case2018{{"HOA", 14.3, 40, 152, 914.4, 0, 0, 0}, 1, 1.0}),
    CaseName);

// The medium-voltage sample calculation of the standard's annex (4.16 kV,
// VCB, 15 kA, 104 mm gap, 914.4 mm working distance, 1143 x 762 x 762 mm
// enclosure, 197 ms). Expected values worked out separately from the
// published equations and coefficients, rounded: Iarc600 = 11.117 kA,
// Iarc2700 = 12.816 kA, Iarc14300 = 14.116 kA, Iarc = X2 = 12.979 kA,
// CF = 1.2838 (W1 = 27.632 in for 762 mm at 4.16 kV, H1 = 1143 x 0.03937 = 45.0 in).
TEST(Ieee2018WorkedExample, MediumVoltageVcb)
{
    Engine e(3002, 4002);
    AFSDataBlock b = Given({2, 4160.0, 15000.0, 51, 104.0, 914.4, 1143.0, 762.0, 762.0, 0.197});
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    const AFSStudyCaseResult full = StudyCase(e.get(), 0);
    EXPECT_NEAR(full.arcingCurrent / 1000.0, 12.979, 0.0005);
    EXPECT_NEAR(full.incidentEnergy, 12.152, 0.0005); // J/cm2
    EXPECT_NEAR(full.boundary, 1606.0, 0.5);          // mm
    EXPECT_NEAR(full.arcDuration, 0.197, 1e-12);
    // 12.152 J/cm2 = 2.904 cal/cm2: category code 11.
    EXPECT_EQ(full.ppeCategory, 11);
}

TEST(Ieee2018WorkedExample, LowVoltageVcbByHand)
{
    // 480 V VCB, 35 kA, 32 mm, 609.6 mm, 610 x 610 x 254 mm, 61.3 ms.
    // By hand: Iarc600 = 26.890 kA, Iarc = 1 / sqrt((0.6/0.48)^2 (1/26.890^2 -
    // (0.36 - 0.2304) / (0.36 x 35^2))) = 24.242 kA; typical box of 610 mm:
    // W1 = H1 = EES = 610 x 0.03937 = 24.016 in,
    // CF = -0.000302 x 24.016^2 + 0.03441 x 24.016 + 0.4325 = 1.0847; E = 9.560 J/cm2.
    Engine e(3002, 4002);
    AFSDataBlock b = Given({2, 480.0, 35000.0, 51, 32.0, 609.6, 610.0, 610.0, 254.0, 0.0613});
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    const AFSStudyCaseResult full = StudyCase(e.get(), 0);
    EXPECT_NEAR(full.arcingCurrent, 24241.65, 0.01);
    EXPECT_NEAR(full.incidentEnergy, 9.5601068, 1e-6);
    EXPECT_NEAR(full.boundary, 912.15759, 1e-4);
    // With one given duration for both cases the final result is the case of
    // the higher energy.
    const AFSStudyCaseResult reduced = StudyCase(e.get(), 1);
    EXPECT_NEAR(reduced.arcingCurrent, 21253.78, 0.01);
    const AFSSizingData out = ReadBack(e.get());
    EXPECT_DOUBLE_EQ(out.incidentEnergy, std::max(full.incidentEnergy, reduced.incidentEnergy));
}

TEST(Ieee2018, OrientationChoosesConfiguration)
{
    // Open air with orientation 2 runs as HOA (no enclosure correction, whatever
    // the enclosure); a switchgear with orientation 1 as VCB.
    struct {
        uint16_t equipmentClass, orientation;
        const char* config;
        double h, w, depth;
    } cases[] = {{1, 2, "HOA", 300, 300, 100},
                 {1, 1, "VOA", 0, 0, 0},
                 {2, 1, "VCB", 610, 610, 254},
                 {3, 2, "HCB", 610, 610, 254}};
    for (const auto& c : cases) {
        Engine e(3002, 4002);
        AFSDataBlock b = Given({c.equipmentClass, 480.0, 25000.0, c.orientation, 32.0, 609.6, c.h, c.w, c.depth, 0.1});
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk) << c.config;
        const ref2018::Result r = ref2018::Evaluate(
            Tables().at(c.config), {c.config, 0.48, 25, 32, 609.6, c.h, c.w, c.depth}, 1.0, [](double) { return 0.1; });
        EXPECT_NEAR(StudyCase(e.get(), 0).incidentEnergy, r.full.energy, 1e-9) << c.config;
    }
}

TEST(Ieee2018, TypicalGapWrittenBack)
{
    struct {
        uint16_t equipmentClass;
        double voltage, gap;
    } cases[] = {{2, 480, 32}, {3, 480, 25}, {4, 480, 25}, {5, 480, 13}, {2, 4160, 104}, {3, 13800, 152}};
    for (const auto& c : cases) {
        Engine e(3002, 4002);
        AFSDataBlock b = Given({c.equipmentClass, c.voltage, 20000.0, 51, 0.0, 609.6, 0, 0, 0, 0.1});
        b.data.sizing.gapSource = 0;
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
        double gap = 0;
        EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), 7, &gap), kOk);
        EXPECT_DOUBLE_EQ(gap, c.gap) << c.equipmentClass << " " << c.voltage;
    }
}

TEST(Ieee2018, RangeChecksGiveTheirCodes)
{
    struct {
        const char* what;
        void (*change)(AFSSizingData&);
        uint32_t code;
    } cases[] = {
        {"voltage 100 V", [](AFSSizingData& d) { d.voltage = 100.0; }, 0x800A01FEu},
        {"voltage NaN", [](AFSSizingData& d) { d.voltage = std::nan(""); }, 0x800A01FEu},
        {"voltage infinite", [](AFSSizingData& d) { d.voltage = INFINITY; }, 0x800A01FEu},
        {"current 0.1 A", [](AFSSizingData& d) { d.boltedFaultCurrent = 0.1; }, 0x800A01FFu},
        {"current infinite", [](AFSSizingData& d) { d.boltedFaultCurrent = INFINITY; }, 0x800A01FFu},
        {"class 0", [](AFSSizingData& d) { d.equipmentClass = 0; }, 0x800A0200u},
        {"class 6", [](AFSSizingData& d) { d.equipmentClass = 6; }, 0x800A0200u},
        {"gap 0", [](AFSSizingData& d) { d.gap = 0.0; }, 0x800A0208u},
        {"distance 0", [](AFSSizingData& d) { d.workingDistance = 0.0; }, 0x800A0201u},
        {"distance NaN", [](AFSSizingData& d) { d.workingDistance = std::nan(""); }, 0x800A0201u},
        {"factor 1.5", [](AFSSizingData& d) { d.currentFactor = 1.5; }, 0x800A020Eu},
        {"factor NaN", [](AFSSizingData& d) { d.currentFactor = std::nan(""); }, 0x800A020Eu},
        {"height negative", [](AFSSizingData& d) { d.enclosureHeight = -1.0; }, 0x800A020Bu},
        {"width NaN", [](AFSSizingData& d) { d.enclosureWidth = std::nan(""); }, 0x800A020Cu},
        {"depth infinite", [](AFSSizingData& d) { d.enclosureDepth = INFINITY; }, 0x800A020Du},
        {"configuration 56", [](AFSSizingData& d) { d.electrodeConfig = 56; }, 0x800A0005u},
        {"open air, typical gap",
         [](AFSSizingData& d) {
             d.equipmentClass = 1;
             d.gapSource = 0;
         },
         0x800A000Au},
        {"given duration 0", [](AFSSizingData& d) { d.arcDuration = 0.0; }, 0x800A0005u},
        {"given duration NaN", [](AFSSizingData& d) { d.arcDuration = std::nan(""); }, 0x800A0005u},
    };
    for (const auto& c : cases) {
        Engine e(3002, 4002);
        AFSDataBlock b = Given({2, 480.0, 20000.0, 51, 32.0, 609.6, 0, 0, 0, 0.1});
        c.change(b.data.sizing);
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(c.code)) << c.what;
        const AFSSizingData out = ReadBack(e.get());
        EXPECT_EQ(out.incidentEnergy, 0.0) << c.what;
        EXPECT_EQ(out.ppeCategory, 0) << c.what;
    }
}

TEST(Ieee2018, ArcingCurrentsTheModelCannotGiveAreRefused)
{
    // Far beyond the ranges of the published tables, an arcing-current
    // polynomial or the variation factor turns negative; the energy of such a
    // current would silently count as 0 (or pull the interpolation down), so
    // the calculation is refused instead of reported.
    struct {
        const char* what;
        uint16_t equipmentClass, config;
        double voltage, current, gap;
    } refused[] = {
        {"VCB 480 V 250 kA: 600 V row negative", 2, 51, 480.0, 250000.0, 32.0},
        {"VCB 4.16 kV 160 kA: 2700 V row negative", 2, 51, 4160.0, 160000.0, 104.0},
        {"VCBB 25 kV: variation factor above 2", 2, 52, 25000.0, 20000.0, 152.0},
    };
    for (const auto& c : refused) {
        Engine e(3002, 4002);
        AFSDataBlock b = Given({c.equipmentClass, c.voltage, c.current, c.config, c.gap, 914.4, 0, 0, 0, 0.1});
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(0x80020052u)) << c.what;
        const AFSSizingData out = ReadBack(e.get());
        EXPECT_EQ(out.incidentEnergy, 0.0) << c.what;
        EXPECT_EQ(out.ppeCategory, 0) << c.what;
    }
    // The edges of the published ranges still compute.
    struct {
        uint16_t config;
        double voltage, current, gap;
    } computed[] = {{51, 480.0, 106000.0, 32.0},
                    {51, 15000.0, 65000.0, 152.0},
                    {52, 15000.0, 65000.0, 152.0},
                    {53, 600.0, 106000.0, 25.0},
                    {55, 208.0, 500.0, 10.0}};
    for (const auto& c : computed) {
        Engine e(3002, 4002);
        AFSDataBlock b = Given({2, c.voltage, c.current, c.config, c.gap, 914.4, 0, 0, 0, 0.1});
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), kOk) << c.config << " " << c.voltage << " V " << c.current << " A";
        EXPECT_GT(ReadBack(e.get()).incidentEnergy, 0.0) << c.config << " " << c.voltage;
    }
}
