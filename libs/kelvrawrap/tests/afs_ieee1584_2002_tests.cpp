// IEEE 1584-2002 through the flat functions: the empirical method, the
// circuit-breaker and fuse equations, the theoretical method above 15 kV.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "afs_test_support.h"

using namespace afs_test;

namespace {

// Straightforward evaluation of the 2002 empirical equations (kV, kA, mm, s).
struct Ref2002 {
    // Current in kA, energy in J/cm2, boundary in mm; the library reports amperes, so the tests
    // multiply ia by 1000.
    double ia, energy, boundary;
};

double Ia2002(double v, double ibf, double g, int cls)
{
    // Above 1 kV the arcing current depends on the bolted current alone: 20 kA gives 10^(0.00402 +
    // 0.983 x 1.30103) = 19.18 kA. Gap and class no longer matter.
    if (v > 1.0)
        return std::pow(10.0, 0.00402 + 0.983 * std::log10(ibf));
    const double k = cls == 1 ? -0.153 : -0.097;
    const double l = std::log10(ibf);
    return std::pow(10.0, k + 0.662 * l + 0.0966 * v + 0.000526 * g + 0.5588 * v * l - 0.00304 * g * l);
}

double Exponent2002(double v, int cls)
{
    // Indexed by class 1 to 5; entry 0 is a filler. The zeros for classes 3 and 4 above 1 kV mean
    // that there is no exponent, and General2002 must not be called for them, because it divides
    // by x.
    static const double lv[6] = {0, 2.0, 1.473, 1.641, 1.641, 2.0};
    static const double mv[6] = {0, 2.0, 0.973, 0, 0, 2.0};
    return v <= 1.0 ? lv[cls] : mv[cls];
}

// Takes kV, mm, J/cm2, kA and seconds. The normalised energy holds for 0.2 s and 610 mm and is
// then scaled by time and distance. The boundary comes from solving the same equation for the
// distance at which the energy is eb: with x = 2 and four times eb at d, it lies at 2d.
Ref2002 General2002(double v, double ibf, double g, int cls, int grounding, double d, double eb, double ia, double t)
{
    const double k1 = cls == 1 ? -0.792 : -0.555;
    // Grounding 2 lowers the energy by the factor 10^-0.113 = 0.77; the other groundings share the
    // value 0.
    const double k2 = grounding == 2 ? -0.113 : 0.0;
    const double en = 4.184 * std::pow(10.0, k1 + k2 + 1.081 * std::log10(ia) + 0.0011 * g);
    const double cf = v <= 1.0 ? 1.5 : 1.0;
    const double x = Exponent2002(v, cls);
    const double e = cf * en * (t / 0.2) * std::pow(610.0, x) / std::pow(d, x);
    const double db = std::pow(cf * en * (t / 0.2) * std::pow(610.0, x) / eb, 1.0 / x);
    return {ia, e, db};
}

// Takes volts and amperes, unlike the reference functions. The boundary energy 5.0 J/cm2 is
// repeated by hand in the tests that compute a boundary, so a change here has to be made there
// too. The clearing time and the gap are left to the caller.
AFSDataBlock Base2002(double voltage, double ibf, uint16_t cls, uint16_t grounding, double distance)
{
    AFSDataBlock b = Block();
    AFSSizingData& d = b.data.sizing;
    d.equipmentClass = cls;
    d.voltage = voltage;
    d.boltedFaultCurrent = ibf;
    d.grounding = grounding;
    d.electrodeConfig = 1;
    d.workingDistance = distance;
    d.boundaryEnergy = 5.0;
    return b;
}

void ExpectRel(double actual, double expected, const char* what)
{
    // The tolerance of 1e-9 is relative for values above 1 and absolute below, so an expected
    // value near 0 does not ask for an impossible precision: 11217 A may differ by 1.1e-5 A, an
    // energy of 0.3 by 1e-9.
    EXPECT_NEAR(actual, expected, 1e-9 * std::max(1.0, std::fabs(expected))) << what;
}

} // namespace

TEST(Ieee2002WorkedExample, LowVoltageSwitchgearByHand)
{
    // 480 V switchgear, solidly grounded, 20 kA, typical gap 32 mm, 610 mm,
    // 0.1 s. By hand: lg Ia = -0.097 + 0.662 lg 20 + 0.0966 x 0.48 + 0.000526 x 32
    // + 0.5588 x 0.48 lg 20 - 0.00304 x 32 lg 20, Ia = 11.217 kA; En = 13.296
    // J/cm2; E = 1.5 x 13.296 x 0.5 = 9.972 J/cm2 (2.383 cal/cm2);
    // DB = (1.5 x 13.296 x 0.5 x 610^1.473 / 5)^(1/1.473) = 974.69 mm.
    Engine e(3001, 4001);
    AFSDataBlock b = Base2002(480.0, 20000.0, 2, 2, 610.0);
    b.data.sizing.clearingTimeSource = 0;
    b.data.sizing.arcDuration = 0.1;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    const AFSSizingData out = ReadBack(e.get());
    EXPECT_DOUBLE_EQ(out.gap, 32.0);
    // Equal durations: the full current's energy is the higher one.
    EXPECT_NEAR(out.arcingCurrent, 11217.217186, 1e-5);
    EXPECT_NEAR(out.incidentEnergy, 9.9719194875, 1e-8);
    EXPECT_NEAR(out.boundary, 974.68883632, 1e-6);
    EXPECT_DOUBLE_EQ(out.arcDurationResult, 0.1);
    EXPECT_EQ(out.ppeCategory, 11); // 2.383 cal/cm2
    // Case 1 uses 85 % of the arcing current. Time and distance are equal, so its energy is
    // 0.85^1.081 = 0.839 of the full one: 8.365 instead of 9.972 J/cm2.
    const AFSStudyCaseResult reduced = StudyCase(e.get(), 1);
    EXPECT_NEAR(reduced.arcingCurrent, 0.85 * 11217.217186, 1e-5);
    EXPECT_NEAR(reduced.incidentEnergy, 8.3652826961, 1e-8);
}

struct General2002Case {
    double voltage, ibf;
    uint16_t cls, grounding;
    double distance;
    double gap; // 0: typical
    double typicalGap;
};

std::ostream& operator<<(std::ostream& os, const General2002Case& c)
{
    return os << c.voltage << " V, class " << c.cls << ", " << c.ibf << " A";
}

class Ieee2002General : public ::testing::TestWithParam<General2002Case> {};

TEST_P(Ieee2002General, MatchesSeparateEvaluation)
{
    const General2002Case& c = GetParam();
    Engine e(3001, 4001);
    Host host;
    // A step at 15 kA lets the lower current win. The 30 kA row of class 3 gives 16.76 kA and 0.05
    // s in full, but 14.25 kA and 0.4 s reduced, so the reduced energy is 8 x 0.839 = 6.7 times
    // the full one and must be reported.
    host.time = [](double currentA) { return currentA > 15000.0 ? 0.05 : 0.4; };
    host.InstallOn(e.get());
    AFSDataBlock b = Base2002(c.voltage, c.ibf, c.cls, c.grounding, c.distance);
    b.data.sizing.gapSource = c.gap > 0 ? 1 : 0;
    b.data.sizing.gap = c.gap;
    b.data.sizing.deviceKind = 2; // fuse of a class without equations: general method
    b.data.sizing.deviceType = 201;
    b.data.sizing.deviceRating = 250.0;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);

    const double v = c.voltage / 1000.0, ibf = c.ibf / 1000.0;
    const double g = c.gap > 0 ? c.gap : c.typicalGap;
    const double iaFull = Ia2002(v, ibf, g, c.cls);
    // The reference uses the same time function as the engine, which takes amperes, hence the
    // factor 1000. Calling the lambda directly records nothing, so host.seen still holds the
    // engine's two queries alone.
    const double tFull = host.time(iaFull * 1000.0), tRed = host.time(0.85 * iaFull * 1000.0);
    const Ref2002 full = General2002(v, ibf, g, c.cls, c.grounding, c.distance, 5.0, iaFull, tFull);
    const Ref2002 red = General2002(v, ibf, g, c.cls, c.grounding, c.distance, 5.0, 0.85 * iaFull, tRed);

    const AFSSizingData out = ReadBack(e.get());
    EXPECT_DOUBLE_EQ(out.gap, g);
    // The engine reports the case with more energy, not the one with more current, and the four
    // outputs below must come from that same case.
    const Ref2002& chosen = full.energy > red.energy ? full : red;
    ExpectRel(out.arcingCurrent, chosen.ia * 1000.0, "arcing current");
    ExpectRel(out.incidentEnergy, chosen.energy, "energy");
    ExpectRel(out.boundary, chosen.boundary, "boundary");
    ExpectRel(out.arcDurationResult, full.energy > red.energy ? tFull : tRed, "duration");
    const AFSStudyCaseResult r0 = StudyCase(e.get(), 0), r1 = StudyCase(e.get(), 1);
    ExpectRel(r0.incidentEnergy, full.energy, "full energy");
    ExpectRel(r1.incidentEnergy, red.energy, "reduced energy");
    ExpectRel(r1.arcDuration, tRed, "reduced duration");
    ASSERT_EQ(host.seen.size(), 2u);
    EXPECT_EQ(host.seen[0].code, AFS_QUERY_FUSE);
    EXPECT_DOUBLE_EQ(host.seen[0].fuse.rating, 250.0);
    EXPECT_EQ(host.seen[0].fuse.fuseClass, 201);
    EXPECT_DOUBLE_EQ(host.seen[0].fuse.systemVoltage, c.voltage);
    ExpectRel(host.seen[1].fuse.current, 0.85 * iaFull * 1000.0, "reduced query current");
}

// The rows of 700 A and 106000 A sit on the limits of the accepted range; 699 A and 106001 A are
// refused in the range test below. Above 1 kV the rows keep to classes 1, 2 and 5, which have a
// distance exponent.
INSTANTIATE_TEST_SUITE_P(ClassesAndGroundings, Ieee2002General,
                         ::testing::Values(General2002Case{480, 20000, 1, 1, 610, 0, 40}, // open air, typical gap 40 mm
                                           General2002Case{480, 20000, 2, 2, 610, 0, 32}, // switchgear
                                           General2002Case{480, 30000, 3, 3, 455, 0, 25}, // MCC
                                           General2002Case{208, 10000, 4, 2, 455, 0, 25}, // panelboard
                                           General2002Case{600, 15000, 5, 1, 455, 0, 13}, // cable
                                           General2002Case{480, 700, 4, 2, 455, 25, 0},   // smallest current
                                           General2002Case{480, 106000, 2, 2, 610, 32, 0}, // largest current
                                           General2002Case{4160, 10000, 1, 1, 910, 0, 102},
                                           General2002Case{4160, 25000, 2, 3, 910, 0, 102},
                                           General2002Case{13800, 20000, 2, 2, 910, 0, 153},
                                           General2002Case{13800, 8000, 5, 1, 455, 0, 13}),
                         [](const ::testing::TestParamInfo<General2002Case>& info) {
                             const General2002Case& c = info.param;
                             // GoogleTest wants names of letters, digits and underscores, and no
                             // two alike. The int casts avoid the decimal point of 480.000000, and
                             // the index keeps rows with equal data apart: the first is
                             // 480V_20000A_class1_0.
                             return std::to_string(int(c.voltage)) + "V_" + std::to_string(int(c.ibf)) + "A_class" +
                                    std::to_string(c.cls) + "_" + std::to_string(info.index);
                         });

TEST(Ieee2002, MotorControlCentreAbove1kVHasNoDistanceExponent)
{
    Engine e(3001, 4001);
    AFSDataBlock b = Base2002(4160.0, 20000.0, 3, 2, 455.0);
    // The given gap and duration carry the run past the checks that would stop it earlier, so the
    // first code is the one for the missing exponent.
    b.data.sizing.gapSource = 1;
    b.data.sizing.gap = 104.0;
    b.data.sizing.clearingTimeSource = 0;
    b.data.sizing.arcDuration = 0.2;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(0x800A0209u));
    // Without a given gap, the preparation fails first: no typical gap.
    b.data.sizing.gapSource = 0;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(0x800A000Au));
}

struct DeviceCase {
    const char* what;
    uint16_t kind, type, tripUnit;
    double rating, voltage, ibf;
    double calAt457; // expected energy of the device equation, cal/cm2 at 457 mm
};

std::ostream& operator<<(std::ostream& os, const DeviceCase& c) { return os << c.what; }

class Ieee2002Devices : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(Ieee2002Devices, DeviceEquationFillsFullCaseOnly)
{
    const DeviceCase& c = GetParam();
    Engine e(3001, 4001);
    Host host;
    host.InstallOn(e.get());
    AFSDataBlock b = Base2002(c.voltage, c.ibf, 4, 2, 455.0); // panelboard: x = 1.641
    AFSSizingData& d = b.data.sizing;
    d.deviceKind = c.kind;
    d.deviceType = c.type;
    d.tripUnitType = c.tripUnit;
    d.deviceRating = c.rating;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk) << c.what;
    EXPECT_TRUE(host.seen.empty()) << c.what; // the equations hold the clearing time
    const double e457 = c.calAt457 * 4.184;
    // Moves the energy from 457 mm to the 455 mm working distance, a factor of 1.0072, and then
    // solves for 5 J/cm2. For the 0.25 cal/cm2 row, 1.046 J/cm2 becomes 1.054, and the boundary is
    // 455 x (1.054 / 5)^(1 / 1.641) = 176 mm, inside the working distance.
    const double energy = std::pow(457.0 / 455.0, 1.641) * e457;
    const double boundary = 455.0 * std::pow(energy / 5.0, 1.0 / 1.641);
    const AFSSizingData out = ReadBack(e.get());
    ExpectRel(out.incidentEnergy, energy, c.what);
    ExpectRel(out.boundary, boundary, c.what);
    ExpectRel(out.arcingCurrent, Ia2002(c.voltage / 1000.0, c.ibf / 1000.0, 25.0, 4) * 1000.0, c.what);
    // Case 1 keeps its place and its code 3 but holds no current or energy, so a caller must not
    // read it as a calculated result. Its category is 10, not the 0 of a failed run.
    const AFSStudyCaseResult reduced = StudyCase(e.get(), 1);
    EXPECT_EQ(reduced.caseCode, 3);
    EXPECT_EQ(reduced.arcingCurrent, 0.0);
    EXPECT_EQ(reduced.incidentEnergy, 0.0);
    EXPECT_EQ(reduced.ppeCategory, 10); // the category of a zero energy
}

// Breaker rows are linear in the bolted current in kA: 0.045 x 30 + 0.13 = 1.48 cal/cm2 for the
// first. Fuse rows pick a formula by rating and current, and more current can mean less energy:
// class L 1000 A gives 11.20 at 15.7 kA but 5.16 at 30 kA.
INSTANTIATE_TEST_SUITE_P(
    BreakersAndFuses, Ieee2002Devices,
    ::testing::Values(
        DeviceCase{"MCCB TM 100-400 A 480 V", 1, 2, 1, 400, 480, 30000, 0.045 * 30 + 0.13},
        DeviceCase{"MCCB M 100-400 A 600 V", 1, 2, 2, 250, 600, 30000, 0.065 * 30 + 0.04},
        DeviceCase{"MCCB TM 600-1200 A 480 V", 1, 2, 1, 800, 480, 50000, 0.053 * 50 + 0.38},
        DeviceCase{"MCCB TM 600-1200 A 690 V", 1, 2, 1, 1200, 690, 60000, 0.08 * 60 + 0.09},
        DeviceCase{"MCCB E,I 600-1200 A 480 V", 1, 2, 13, 1000, 480, 50000, 0.09 * 50 + 0.324},
        // Published equation for this row at 575-600 V: 0.468 Ibf + 4.600 J/cm2.
        DeviceCase{"MCCB E,I 600-1200 A 600 V", 1, 2, 13, 1000, 600, 60000, 0.112 * 60 + 4.600 / 4.184},
        DeviceCase{"MCCB E,I 600-1200 A 575 V, low fault", 1, 2, 13, 600, 575, 20000, 0.112 * 20 + 1.09942638623},
        DeviceCase{"MCCB 1600-6000 A 480 V", 1, 2, 13, 2000, 480, 80000, 0.107 * 80 + 0.72},
        DeviceCase{"ICCB 1600-6000 A 600 V", 1, 4, 1, 3200, 575, 100000, 0.164 * 100 + 0.04},
        DeviceCase{"LVPCB E,I 480 V", 1, 1, 13, 800, 480, 40000, 0.15 * 40 + 0.88},
        DeviceCase{"LVPCB E,S 600 V", 1, 5, 12, 4000, 600, 80000, 1.64 * 80 + 0.519},
        DeviceCase{"class L 1000 A at 15.7 kA", 2, 1012, 0, 1000, 480, 15700, 14.226 - 0.1928 * 15.7},
        DeviceCase{"class L 1000 A at 30 kA", 2, 1012, 0, 1000, 480, 30000, 0.0143 * 900 - 1.3919 * 30 + 34.045},
        DeviceCase{"class L 700 A at 50 kA", 2, 1012, 0, 700, 600, 50000, 0.25},
        DeviceCase{"class L 1400 A at 40 kA", 2, 1012, 0, 1400, 480, 40000, 71.303 - 1.5504 * 40},
        DeviceCase{"class L 1800 A at 70 kA", 2, 1012, 0, 1800, 480, 70000, 57.917 - 0.5177 * 70},
        DeviceCase{"class RK1 100 A at 1 kA", 2, 1181, 0, 100, 480, 1000, 13.565 - 11.176 * 1.0},
        DeviceCase{"class RK1 200 A at 2 kA", 2, 1181, 0, 200, 480, 2000, 13.721 - 4.2628 * 2.0},
        DeviceCase{"class RK1 400 A at 4 kA", 2, 1181, 0, 400, 480, 4000, 96.808 - 19.053 * 4.0},
        DeviceCase{"class RK1 600 A at 15 kA", 2, 1181, 0, 600, 600, 15000, 0.6}));

// The rows leave the reach of the device equations in different ways, such as class L at 15 kA,
// where the suite above uses its equation at 15.7 kA. Falling back is no error: the run succeeds,
// with a time query for both currents and a filled reduced case.
TEST(Ieee2002, DevicesOutsideTheirEquationsUseTheGeneralMethod)
{
    struct {
        const char* what;
        uint16_t kind, type, tripUnit;
        double rating, voltage, ibf, trip1, trip2;
        double expectedQueryCount;
    } cases[] = {
        {"class L 1000 A at 15 kA", 2, 1012, 0, 1000, 480, 15000, 0, 0, 2},
        {"RK1 at 700 V", 2, 1181, 0, 100, 700, 10000, 0, 0, 2},
        {"breaker of 50 A: trip 1300 A, no table row", 1, 2, 1, 50, 480, 20000, 0, 0, 2},
        {"breaker at 520 V: no voltage column", 1, 2, 1, 400, 520, 30000, 0, 0, 2},
        {"breaker type 3", 1, 3, 1, 400, 480, 30000, 0, 0, 2},
        {"fault below the instantaneous trip", 1, 2, 1, 400, 480, 3000, 0, 0, 2},
        {"trip current 105 decides", 1, 2, 1, 400, 480, 20000, 20000, 0, 2},
    };
    for (const auto& c : cases) {
        Engine e(3001, 4001);
        Host host;
        host.InstallOn(e.get());
        AFSDataBlock b = Base2002(c.voltage, c.ibf, 4, 2, 455.0);
        AFSSizingData& d = b.data.sizing;
        d.deviceKind = c.kind;
        d.deviceType = c.type;
        d.tripUnitType = c.tripUnit;
        d.deviceRating = c.rating;
        d.deviceDatum3 = c.trip1;
        d.deviceDatum2 = c.trip2;
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk) << c.what;
        EXPECT_EQ(host.seen.size(), c.expectedQueryCount) << c.what;
        EXPECT_GT(StudyCase(e.get(), 1).incidentEnergy, 0.0) << c.what;
    }
}

TEST(Ieee2002, BreakerQueryCarriesTheDevice)
{
    Engine e(3001, 4001);
    Host host;
    host.InstallOn(e.get());
    AFSDataBlock b = Base2002(400.0, 10000.0, 2, 2, 610.0);
    AFSSizingData& d = b.data.sizing;
    d.deviceKind = 1;
    d.deviceType = 3; // no breaker equations
    d.tripUnitType = 11;
    d.deviceRating = 63.0;
    // The factor scales the current the device sees: 400 V and 10 kA give an arcing current of
    // 5581 A, so the query carries 2790 A.
    d.currentFactor = 0.5;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    ASSERT_EQ(host.seen.size(), 2u);
    const AFSBreakerQuery& q = host.seen[0].breaker;
    EXPECT_EQ(host.seen[0].code, AFS_QUERY_BREAKER);
    EXPECT_EQ(host.seen[0].callerData, &host);
    EXPECT_DOUBLE_EQ(q.rating, 63.0);
    EXPECT_EQ(q.breakerType, 3);
    EXPECT_EQ(q.tripUnitType, 11);
    EXPECT_DOUBLE_EQ(q.systemVoltage, 400.0);
    EXPECT_DOUBLE_EQ(q.current, Ia2002(0.4, 10.0, 32.0, 2) * 1000.0 * 0.5);
    EXPECT_EQ(q.clearingTime, 0.0);
}

TEST(Ieee2002, HighVoltageTheoreticalMethod)
{
    // 34.5 kV, 10 kA, 910 mm, 0.1 s: E = 2.142e6 x 34.5 x 10 x 0.1 / 910^2.
    Engine e(3001, 4001);
    Host host;
    host.time = [](double) { return 0.1; };
    host.InstallOn(e.get());
    AFSDataBlock b = Base2002(34500.0, 10000.0, 1, 2, 910.0);
    b.data.sizing.gapSource = 1;
    b.data.sizing.gap = 300.0;
    b.data.sizing.deviceKind = 1;
    b.data.sizing.currentFactor = 0.85;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    const AFSSizingData out = ReadBack(e.get());
    EXPECT_NEAR(out.incidentEnergy, 89.239222316, 1e-8);
    // The same formula solved for the distance at 5 J/cm2: sqrt(2.142e6 x 34.5 x 10 x 0.1 / 5) =
    // 3844.45 mm.
    EXPECT_NEAR(out.boundary, 3844.4505459, 1e-6);
    EXPECT_DOUBLE_EQ(out.arcingCurrent, 10000.0);
    EXPECT_DOUBLE_EQ(out.arcDurationResult, 0.1);
    ASSERT_EQ(host.seen.size(), 1u);
    EXPECT_DOUBLE_EQ(host.seen[0].breaker.current, 10000.0); // bolted current, without the factor
    EXPECT_EQ(out.ppeCategory, 13);                          // 21.3 cal/cm2
    // Without a given gap the typical gap above 15 kV is 0.
    b.data.sizing.gapSource = 0;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    // The typical gap is subject to the same check as a given one, so 0 gives the code that a
    // given gap of 0 has.
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(0x800A0208u));
}

TEST(Ieee2002, RangeChecksGiveTheirCodes)
{
    // Each row spoils one valid study in one respect, so the code can come from that alone. NaN
    // would pass a range test written as v < low or v > high, because both comparisons are false.
    // The duration rows share 0x800A0005 with a missing clearing time.
    struct {
        const char* what;
        void (*change)(AFSSizingData&);
        uint32_t code;
    } cases[] = {
        {"voltage 207 V", [](AFSSizingData& d) { d.voltage = 207.0; }, 0x800A01FEu},
        {"voltage NaN", [](AFSSizingData& d) { d.voltage = std::nan(""); }, 0x800A01FEu},
        {"current 699 A", [](AFSSizingData& d) { d.boltedFaultCurrent = 699.0; }, 0x800A01FFu},
        {"current 106001 A", [](AFSSizingData& d) { d.boltedFaultCurrent = 106001.0; }, 0x800A01FFu},
        {"current NaN", [](AFSSizingData& d) { d.boltedFaultCurrent = std::nan(""); }, 0x800A01FFu},
        {"class 0", [](AFSSizingData& d) { d.equipmentClass = 0; }, 0x800A0200u},
        {"grounding 0", [](AFSSizingData& d) { d.grounding = 0; }, 0x800A0203u},
        {"grounding 4", [](AFSSizingData& d) { d.grounding = 4; }, 0x800A0203u},
        {"given gap 0",
         [](AFSSizingData& d) {
             d.gapSource = 1;
             d.gap = 0.0;
         },
         0x800A0208u},
        {"factor 0 (taken as 1) then -1", [](AFSSizingData& d) { d.currentFactor = -1.0; }, 0x800A020Eu},
        {"distance 0", [](AFSSizingData& d) { d.workingDistance = 0.0; }, 0x800A0201u},
        {"distance infinite", [](AFSSizingData& d) { d.workingDistance = INFINITY; }, 0x800A0201u},
        {"boundary energy 0.05", [](AFSSizingData& d) { d.boundaryEnergy = 0.05; }, 0x800A0202u},
        {"boundary energy infinite", [](AFSSizingData& d) { d.boundaryEnergy = INFINITY; }, 0x800A0202u},
        {"given duration 0", [](AFSSizingData& d) { d.arcDuration = 0.0; }, 0x800A0005u},
        {"given duration negative", [](AFSSizingData& d) { d.arcDuration = -0.1; }, 0x800A0005u},
    };
    for (const auto& c : cases) {
        Engine e(3001, 4001);
        AFSDataBlock b = Base2002(480.0, 20000.0, 2, 2, 610.0);
        b.data.sizing.clearingTimeSource = 0;
        b.data.sizing.arcDuration = 0.1;
        // Applied last, so a row can override the duration set just above; in the other order, the
        // rows with a duration of 0 or -0.1 would run with 0.1 and succeed.
        c.change(b.data.sizing);
        // Loading accepts the out-of-range values; they are refused when the sizing runs.
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(c.code)) << c.what;
        EXPECT_EQ(ReadBack(e.get()).incidentEnergy, 0.0) << c.what;
    }
}
