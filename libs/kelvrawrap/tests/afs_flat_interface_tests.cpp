// Conventions of the arc-flash flat functions: handles, data blocks, value
// ids, the clearing-time callback, PPE categories and approach boundaries.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "afs_test_support.h"
#include "kelvrawrap/conductor_size_functions.h"
#include "kelvrawrap/unit_conversion_functions.h"

using namespace afs_test;

namespace {

// Status codes expected below: kInvalid for a refused argument or an unusable clearing time,
// kMissing when the engine lacks the model a call needs, kNotImpl for a value id the calculation
// model does not know.
const int32_t kInvalid = Code(0x800A0005u);
const int32_t kMissing = Code(0x800A0007u);
const int32_t kNotImpl = Code(0x80020003u);

// A valid low-voltage study (IEEE 1584-2018 switchgear, breaker).
AFSDataBlock LvStudy()
{
    AFSDataBlock b = Given({2, 480.0, 30000.0, 51, 32.0, 609.6});
    AFSSizingData& d = b.data.sizing;
    // Kind 1 is a breaker. Type 2 with trip unit 1 has device equations in the 2002 edition at 480
    // V, so a test that needs the clearing time to be asked for there must change the type.
    d.deviceKind = 1;
    d.deviceRating = 800.0;
    d.deviceType = 2;
    d.tripUnitType = 1;
    return b;
}

} // namespace

// Each row gives the two standard ids, whether a handle comes back, and the result count. The
// count follows the calculation model: 2 with one, 0 for the 4001 engine that has none, and 0 for
// a null handle.
TEST(AfsHandles, CreationByStandardIds)
{
    struct {
        int32_t arcFlash, safety;
        bool created;
        int32_t cases;
    } cases[] = {{3001, 4001, true, 2},           {3002, 4002, true, 2},  {3001, 4002, true, 2},
                 {0x10000 + 3002, 4001, true, 2}, // low 16 bits decide
                 {4001, 4001, true, 0},           // no calculation model
                 {3000, 4001, false, 0},          {3001, 4000, false, 0}, {9999, 4001, false, 0}};
    for (const auto& c : cases) {
        HAFSEngine h = CreateAFSEngineInstance(c.arcFlash, c.safety);
        EXPECT_EQ(h != nullptr, c.created) << c.arcFlash << "/" << c.safety;
        EXPECT_EQ(AFS_GetArcFlashStudyCaseResultCount(h), c.cases);
        DestroyAFSEngineInstance(h);
    }
}

TEST(AfsHandles, WithoutCalculationModel)
{
    Engine e(4002, 4001);
    ASSERT_NE(e.get(), nullptr);
    AFSDataBlock b = LvStudy();
    EXPECT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), kMissing);
    AFSStudyCaseResult r;
    EXPECT_EQ(AFS_GetArcFlashStudyCaseResultFromIndex(e.get(), 0, &r), kMissing);
    double v = 7.0;
    // Without a model there is nothing to pass an unknown id on to, so the answer is kInvalid. The
    // same id on an engine with a model gives kNotImpl.
    EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), 999, &v), kInvalid);
    EXPECT_EQ(v, 7.0);
}

TEST(AfsHandles, NullForeignAndDestroyedHandlesAreRefused)
{
    HAFSEngine destroyed = CreateAFSEngineInstance(3002, 4002);
    // Destroyed before the loop, while the next engine is created after it: an engine created in
    // between could be given the same address, and the stale handle would then name a live object.
    DestroyAFSEngineInstance(destroyed);
    int foreignObject = 0;
    const HAFSEngine bad[] = {nullptr, destroyed, reinterpret_cast<HAFSEngine>(&foreignObject)};
    for (HAFSEngine h : bad) {
        AFSDataBlock b = LvStudy();
        double d = 1.5;
        uint16_t u = 7;
        EXPECT_EQ(AFS_SetSizingDataValues(h, &b), kInvalid);
        EXPECT_EQ(AFS_GetSizingDataValues(h, &b), kInvalid);
        EXPECT_EQ(AFS_SetSizingDataValue_double(h, 1, 400.0), kInvalid);
        EXPECT_EQ(AFS_SetSizingDataValue_uint16(h, 6, 2), kInvalid);
        EXPECT_EQ(AFS_GetSizingDataValue_double(h, 1, &d), kInvalid);
        EXPECT_EQ(AFS_GetSizingDataValue_uint16(h, 6, &u), kInvalid);
        EXPECT_EQ(d, 1.5);
        EXPECT_EQ(u, 7);
        EXPECT_EQ(AFS_DoArcFlashSizing(h), kInvalid);
        EXPECT_EQ(AFS_GetArcFlashStudyCaseResultCount(h), 0);
        AFSStudyCaseResult r;
        // Filled with 0xAB so that the comparison shows the failing call zeroing the whole struct.
        // The single-value getters behave otherwise: they leave d and u at 1.5 and 7.
        std::memset(&r, 0xAB, sizeof(r));
        EXPECT_EQ(AFS_GetArcFlashStudyCaseResultFromIndex(h, 0, &r), kInvalid);
        const AFSStudyCaseResult zero{};
        EXPECT_EQ(std::memcmp(&r, &zero, sizeof(r)), 0);
        AFSApproachBoundary ab[4];
        EXPECT_EQ(AFS_GetShockProtectionApproachBoundaries(h, 480.0, 1, ab, 4), kInvalid);
        AFS_InstallCallbackFunc(h, nullptr, nullptr);
        AFS_RemoveCallbackFunc(h);
        AFS_SetCallbackCallerData(h, nullptr);
        DestroyAFSEngineInstance(h); // a second destroy does nothing
    }
    Engine e(3002, 4002);
    EXPECT_EQ(AFS_SetSizingDataValues(e.get(), nullptr), kInvalid);
    EXPECT_EQ(AFS_GetSizingDataValues(e.get(), nullptr), kInvalid);
    EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), 1, nullptr), kInvalid);
    EXPECT_EQ(AFS_GetArcFlashStudyCaseResultFromIndex(e.get(), 0, nullptr), kInvalid);
    EXPECT_EQ(AFS_GetShockProtectionApproachBoundaries(e.get(), 480.0, 1, nullptr, 4), kInvalid);
}

TEST(AfsDataBlock, VersionsAndLayouts)
{
    Engine e(3002, 4002);
    AFSDataBlock b = LvStudy();
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    for (uint32_t version : {2u, 4u}) {
        AFSDataBlock other = Block();
        // A block of version 2 or 4 is accepted but not loaded, and the status does not tell the
        // caller so; the 480 V read back below shows that the earlier inputs stayed.
        other.version = version;
        EXPECT_EQ(AFS_SetSizingDataValues(e.get(), &other), kOk); // succeeds, changes nothing
    }
    EXPECT_DOUBLE_EQ(ReadBack(e.get()).voltage, 480.0);
    AFSDataBlock bad = LvStudy();
    bad.layout = 3;
    EXPECT_EQ(AFS_SetSizingDataValues(e.get(), &bad), kInvalid);
    EXPECT_EQ(AFS_GetSizingDataValues(e.get(), &bad), kInvalid);
    // Layout 0 clears the inputs and reads nothing.
    AFSDataBlock none = Block();
    none.layout = AFS_LAYOUT_NONE;
    EXPECT_EQ(AFS_SetSizingDataValues(e.get(), &none), kOk);
    const AFSSizingData cleared = ReadBack(e.get());
    EXPECT_EQ(cleared.voltage, 0.0);
    EXPECT_EQ(cleared.currentFactor, 1.0);
    EXPECT_EQ(cleared.deviceRating, 0.0); // device kind 0: the device part is not read back...
    double rating = 0.0;
    EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), 11, &rating), kOk);
    EXPECT_DOUBLE_EQ(rating, 800.0); // ...but the engine kept it
}

TEST(AfsDataBlock, RatioZeroBecomesOneAndOutputsAreNotLoaded)
{
    Engine e(3002, 4002);
    AFSDataBlock b = LvStudy();
    // Zero stands for a ratio not given. The energy and category are results, so the values 99 and
    // 19 put in the block must not show up as if a sizing had run.
    b.data.sizing.currentFactor = 0.0;
    b.data.sizing.incidentEnergy = 99.0;
    b.data.sizing.ppeCategory = 19;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    const AFSSizingData out = ReadBack(e.get());
    EXPECT_EQ(out.currentFactor, 1.0);
    EXPECT_EQ(out.incidentEnergy, 0.0);
    EXPECT_EQ(out.ppeCategory, 0);
}

TEST(AfsDataBlock, DevicePartFollowsTheDeviceKind)
{
    Engine e(3002, 4002);
    AFSDataBlock b = LvStudy();
    AFSSizingData& d = b.data.sizing;
    d.deviceVoltage = 480.0;
    d.deviceDatum1 = 1.0;
    d.deviceDatum2 = 2.0;
    d.deviceDatum3 = 3.0;
    d.deviceDatum4 = 4.0;
    d.deviceDatum5 = 5.0;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    AFSSizingData out = ReadBack(e.get());
    EXPECT_EQ(out.tripUnitType, 1);
    EXPECT_EQ(out.deviceDatum5, 5.0);
    // A fuse load carries rating, class, voltage and the first two data only.
    d.deviceKind = 2;
    d.deviceRating = 125.0;
    d.deviceType = 1181;
    // The values 9 and 33 differ from the breaker's 1 and 3, so the reads below can tell the
    // outcomes apart: a trip unit not read back gives 0, one wrongly loaded gives 9, one kept
    // gives 1.
    d.tripUnitType = 9;
    d.deviceDatum3 = 33.0;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    out = ReadBack(e.get());
    EXPECT_EQ(out.deviceRating, 125.0);
    EXPECT_EQ(out.deviceType, 1181);
    EXPECT_EQ(out.tripUnitType, 0);   // not read back for a fuse
    EXPECT_EQ(out.deviceDatum3, 0.0); // likewise
    uint16_t trip = 0;
    EXPECT_EQ(AFS_GetSizingDataValue_uint16(e.get(), 102, &trip), kOk);
    EXPECT_EQ(trip, 1); // the engine kept the breaker's value
}

TEST(AfsDataBlock, LegacyLayout)
{
    Engine e(3001, 4001);
    AFSDataBlock b = Block();
    b.layout = AFS_LAYOUT_LEGACY;
    AFSLegacySizingData& l = b.data.legacy;
    l.voltage = 480.0;
    l.boltedFaultCurrent = 20000.0;
    l.workingDistance = 610.0;
    l.boundaryEnergy = 5.0;
    l.deviceKind = 2;
    l.clearingTimeSource = 0;
    l.arcDuration = 0.1;
    l.deviceRating = 200.0;
    l.deviceType = 201;
    l.tripUnitType = 5;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    // The legacy layout has no equipment class.
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(0x800A0200u));
    ASSERT_EQ(AFS_SetSizingDataValue_uint16(e.get(), 6, 2), kOk);
    ASSERT_EQ(AFS_SetSizingDataValue_uint16(e.get(), 8, 2), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    AFSDataBlock back = Block();
    back.layout = AFS_LAYOUT_LEGACY;
    // Zeroed first, so a field the call leaves alone reads 0. tripUnitType ends as 0 although 5
    // was loaded, because the device is a fuse.
    std::memset(&back.data, 0, sizeof(back.data));
    ASSERT_EQ(AFS_GetSizingDataValues(e.get(), &back), kOk);
    EXPECT_EQ(back.data.legacy.arcDuration, 0.1); // the result duration
    EXPECT_NEAR(back.data.legacy.incidentEnergy, 9.9719194875, 1e-8);
    EXPECT_EQ(back.data.legacy.ppeCategory, 11);
    EXPECT_EQ(back.data.legacy.tripUnitType, 0); // fuse: not carried
    EXPECT_EQ(back.data.legacy.deviceType, 201);
}

TEST(AfsValues, SingleValueIds)
{
    Engine e(3002, 4002);
    // The rating is written only for a breaker or a fuse.
    double rating = -1;
    EXPECT_EQ(AFS_SetSizingDataValue_double(e.get(), 11, 400.0), kOk);
    EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), 11, &rating), kOk);
    EXPECT_EQ(rating, 0.0);
    // Id 10 is the device kind. It has to be set before the rating, or the rating is dropped
    // without an error.
    EXPECT_EQ(AFS_SetSizingDataValue_uint16(e.get(), 10, 2), kOk);
    EXPECT_EQ(AFS_SetSizingDataValue_double(e.get(), 11, 400.0), kOk);
    EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), 11, &rating), kOk);
    EXPECT_EQ(rating, 400.0);
    // 101 and 151 name one field.
    uint16_t v = 0;
    EXPECT_EQ(AFS_SetSizingDataValue_uint16(e.get(), 151, 1012), kOk);
    EXPECT_EQ(AFS_GetSizingDataValue_uint16(e.get(), 101, &v), kOk);
    EXPECT_EQ(v, 1012);
    // Every listed id reads back what was written.
    for (uint16_t id : {1, 2, 3, 4, 5, 7, 12, 13, 14, 15, 103, 104, 105, 200, 201, 202, 203}) {
        double out = 0;
        EXPECT_EQ(AFS_SetSizingDataValue_double(e.get(), id, 0.5 + id), kOk) << id;
        EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), id, &out), kOk) << id;
        EXPECT_EQ(out, 0.5 + id) << id;
    }
    // Writing 11 to id 10 here leaves a device kind that is neither breaker nor fuse, so the
    // rating check has to stay ahead of this loop.
    for (uint16_t id : {6, 8, 9, 10, 51, 52, 101, 102}) {
        uint16_t out = 0;
        EXPECT_EQ(AFS_SetSizingDataValue_uint16(e.get(), id, static_cast<uint16_t>(id + 1)), kOk) << id;
        EXPECT_EQ(AFS_GetSizingDataValue_uint16(e.get(), id, &out), kOk) << id;
        EXPECT_EQ(out, id + 1) << id;
    }
    // Unknown ids go to the calculation model; a failing getter leaves out alone.
    double d = 3.25;
    uint16_t u = 9;
    // Ids belong to one value type: 6 is a uint16 id and 1 a double id, so each counts as unknown
    // in the other setter.
    EXPECT_EQ(AFS_SetSizingDataValue_double(e.get(), 6, 1.0), kNotImpl);
    EXPECT_EQ(AFS_SetSizingDataValue_uint16(e.get(), 1, 1), kNotImpl);
    EXPECT_EQ(AFS_GetSizingDataValue_double(e.get(), 999, &d), kNotImpl);
    EXPECT_EQ(AFS_GetSizingDataValue_uint16(e.get(), 999, &u), kNotImpl);
    EXPECT_EQ(d, 3.25);
    EXPECT_EQ(u, 9);
}

TEST(AfsClearingTime, MissingTimeIsAnErrorNotZeroEnergy)
{
    for (int32_t edition : {3001, 3002}) {
        // No callback installed and no given duration: no energy for an arc
        // that would have cleared at once.
        Engine e(edition, 4001);
        AFSDataBlock b = LvStudy();
        b.data.sizing.deviceType = 3; // no breaker equations: the 2002 edition needs a time too
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), kInvalid) << edition;
        // Category 0 marks a run without a result. A calculated energy of zero would give code 10,
        // so the two cannot be mixed up.
        EXPECT_EQ(ReadBack(e.get()).ppeCategory, 0);

        // The host finds no time (answers 0x80020001), or writes 0, a negative
        // value or NaN as time.
        for (double t : {0.0, -0.2, std::nan("")}) {
            // A new host for each time: the previous one has gone out of scope, so its replacement
            // must be installed before the next sizing calls it.
            Host host;
            host.time = [t](double) { return t; };
            host.InstallOn(e.get());
            EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), kInvalid) << edition << " t=" << t;
            EXPECT_EQ(ReadBack(e.get()).incidentEnergy, 0.0);
        }
    }
}

TEST(AfsClearingTime, ExceptionInTheHostIsAFailedQuery)
{
    Engine e(3002, 4002);
    // The lambda captures nothing and so converts to a plain function pointer. Its exception has
    // to be stopped inside the library and come back as the same kInvalid as a missing time; if it
    // escaped, the test would fail.
    AFS_InstallCallbackFunc(
        e.get(), [](AFSDeviceQuery*) -> int32_t { throw std::runtime_error("device curve not loaded"); }, nullptr);
    AFSDataBlock b = LvStudy();
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), kInvalid);
}

// Sources 0, 2 and 3 use the given 0.08 s and ask nothing. Source 1 asks the host twice, for the
// full and the reduced arcing current, and takes its 0.25 s although a duration is also given.
TEST(AfsClearingTime, SourceOfTheDuration)
{
    Engine e(3002, 4002);
    Host host;
    host.time = [](double) { return 0.25; };
    host.InstallOn(e.get());
    AFSDataBlock b = LvStudy();
    b.data.sizing.arcDuration = 0.08;
    struct {
        uint16_t source;
        size_t queries;
        double caseDuration, reported;
    } cases[] = {{1, 2, 0.25, 0.25}, {0, 0, 0.08, 0.08}, {2, 0, 0.08, 0.08}, {3, 0, 0.08, -1}};
    for (const auto& c : cases) {
        // One host serves all rows. Without this, the two queries of source 1 would still be
        // counted for source 0, which expects none.
        host.seen.clear();
        b.data.sizing.clearingTimeSource = c.source;
        ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
        // Id 201 is the reported duration. Putting -1 there before the run shows whether the run
        // touched it: source 3 ends with 0, not 0.08 and not -1.
        ASSERT_EQ(AFS_SetSizingDataValue_double(e.get(), 201, -1.0), kOk);
        ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk) << c.source;
        EXPECT_EQ(host.seen.size(), c.queries) << c.source;
        EXPECT_DOUBLE_EQ(StudyCase(e.get(), 0).arcDuration, c.caseDuration) << c.source;
        double reported = 0;
        AFS_GetSizingDataValue_double(e.get(), 201, &reported);
        // Source 3 leaves id 201 as it was (IEEE 1584-2018 clears it first).
        EXPECT_DOUBLE_EQ(reported, c.source == 3 ? 0.0 : c.reported) << c.source;
    }
    // Unknown device kind when a time is needed.
    b.data.sizing.clearingTimeSource = 1;
    b.data.sizing.deviceKind = 3;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), Code(0x800A0204u));
}

TEST(AfsClearingTime, CallerDataAndRemoval)
{
    Engine e(3002, 4002);
    Host first, second;
    first.InstallOn(e.get());
    // The callback stays the one installed by first; it finds its host through the caller data, so
    // both queries are recorded by second and none by first.
    AFS_SetCallbackCallerData(e.get(), &second);
    AFSDataBlock b = LvStudy();
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    EXPECT_TRUE(first.seen.empty());
    ASSERT_EQ(second.seen.size(), 2u);
    EXPECT_EQ(second.seen[0].callerData, &second);
    AFS_RemoveCallbackFunc(e.get());
    EXPECT_EQ(AFS_DoArcFlashSizing(e.get()), kInvalid); // no time any more
    EXPECT_EQ(second.seen.size(), 2u);
}

TEST(AfsPpe, CategoriesOfTheResult)
{
    // The given duration scales the energy: E(t) = E(0.1 s) x t / 0.1.
    Engine e(3001, 4001);
    AFSDataBlock b = LvStudy();
    b.data.sizing.clearingTimeSource = 0;
    b.data.sizing.arcDuration = 0.1;
    b.data.sizing.voltage = 480.0;
    b.data.sizing.boltedFaultCurrent = 20000.0;
    b.data.sizing.workingDistance = 610.0;
    b.data.sizing.gapSource = 0;
    b.data.sizing.deviceKind = 0;
    ASSERT_EQ(AFS_SetSizingDataValues(e.get(), &b), kOk);
    ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
    const double calAt100ms = ReadBack(e.get()).incidentEnergy / 4.184;
    // Each limit is tried a millionth below and above. The limit itself is not tried, since
    // rounding in t could put the energy on either side.
    const double below = 1.0 - 1e-6, above = 1.0 + 1e-6;
    struct {
        double cal;
        uint16_t code;
    } cases[] = {{0.5, 10},          {1.2 * below, 10},  {1.2 * above, 11},  {4.0 * below, 11},
                 {4.0 * above, 12},  {8.0 * below, 12},  {8.0 * above, 13},  {25.0 * below, 13},
                 {25.0 * above, 14}, {40.0 * below, 14}, {40.0 * above, 19}, {120.0, 19}};
    for (const auto& c : cases) {
        // Energy is proportional to time, so the duration can aim at a category: with 2.4 cal/cm2
        // at 0.1 s, a target of 4.0 needs 0.1 x 4.0 / 2.4 = 0.167 s.
        const double t = 0.1 * c.cal / calAt100ms;
        ASSERT_EQ(AFS_SetSizingDataValue_double(e.get(), 4, t), kOk);
        ASSERT_EQ(AFS_DoArcFlashSizing(e.get()), kOk);
        EXPECT_EQ(ReadBack(e.get()).ppeCategory, c.code) << c.cal;
        EXPECT_EQ(StudyCase(e.get(), 0).ppeCategory, c.code) << c.cal;
    }
}

TEST(AfsBoundaries, ApproachBoundariesByEdition)
{
    // Kinds 11, 12, 2 and 3 come in this order; with 4002 the fourth entry is empty. Units 1 and
    // 11 have rounded values of their own: at 13800 V kind 12 gives 1500 and 60, while 1500 / 25.4
    // is 59.06. At 240 V kind 2 is 0 with 4001 but 300 with 4002.
    struct {
        int32_t safety;
        double voltage;
        uint16_t unit;
        uint16_t kinds[4];
        double distances[4];
    } cases[] = {
        {4001, 480, 11, {11, 12, 2, 3}, {120, 42, 12, 1}},
        {4001, 240, 1, {11, 12, 2, 3}, {3000, 1000, 0, 0}},
        {4002, 240, 1, {11, 12, 2, 0}, {3000, 1000, 300, 0}},
        {4002, 120, 1, {11, 12, 2, 0}, {3000, 1000, 0, 0}},
        {4001, 13800, 1, {11, 12, 2, 3}, {3000, 1500, 700, 200}},
        {4001, 13800, 11, {11, 12, 2, 3}, {120, 60, 26, 7}},
        {4002, 400000, 1, {11, 12, 2, 0}, {5800, 5800, 3600, 0}},
        {4001, 900000, 1, {11, 12, 2, 3}, {0, 0, 0, 0}}, // above the tables: zero, still success
        {4001, 30, 1, {11, 12, 2, 3}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Engine e(3002, c.safety);
        AFSApproachBoundary out[5];
        // The 0xCD filling makes untouched memory visible: the entry past the fourth must come
        // back as zeros, up to the stated capacity of 5.
        std::memset(out, 0xCD, sizeof(out));
        ASSERT_EQ(AFS_GetShockProtectionApproachBoundaries(e.get(), c.voltage, c.unit, out, 5), kOk);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(out[i].kind, c.kinds[i]) << c.voltage << " #" << i;
            EXPECT_NEAR(out[i].distance, c.distances[i], 1e-9) << c.voltage << " #" << i;
            if (c.kinds[i] != 0) {
                EXPECT_EQ(out[i].unit, c.unit);
            }
        }
        const AFSApproachBoundary zero{};
        EXPECT_EQ(std::memcmp(&out[4], &zero, sizeof(zero)), 0);
    }
    Engine e(3001, 4001);
    // A shorter array gets the first entries and still reports success; a capacity of 0 is
    // refused.
    AFSApproachBoundary two[2];
    ASSERT_EQ(AFS_GetShockProtectionApproachBoundaries(e.get(), 480, 1, two, 2), kOk);
    EXPECT_EQ(two[0].kind, 11);
    EXPECT_EQ(two[1].kind, 12);
    EXPECT_EQ(AFS_GetShockProtectionApproachBoundaries(e.get(), 480, 1, two, 0), kInvalid);
    AFSApproachBoundary unit0[1];
    ASSERT_EQ(AFS_GetShockProtectionApproachBoundaries(e.get(), 480, 0, unit0, 1), kOk);
    EXPECT_EQ(unit0[0].unit, 1);
    EXPECT_DOUBLE_EQ(unit0[0].distance, 3000.0);
    // A calculation id in the second position creates an engine without a safety model, so the
    // boundaries answer kMissing.
    Engine noSafety(3002, 3001);
    EXPECT_EQ(AFS_GetShockProtectionApproachBoundaries(noSafety.get(), 480, 1, two, 2), kMissing);
}

TEST(ConductorSizeFunctions, Table)
{
    // In list 1 the codes here are 1000000 + 100 x mm2, so 16 gives 1001600. 16.5 is 3.1 % above
    // 16 and has no match, yet 47.6 is taken as 50 although 4.8 % below: the tolerance is not one
    // symmetric percentage.
    EXPECT_EQ(QV_GetCondSizeFromAreaMM2(16.1, 1), 1001600u);
    EXPECT_EQ(QV_GetCondSizeFromAreaMM2(16.5, 1), 0u);
    EXPECT_EQ(QV_GetCondSizeFromAreaMM2(47.6, 1), 1005000u);
    EXPECT_EQ(QV_GetCondSizeFromAreaMM2(16.0, 3), 0u);
    EXPECT_EQ(QV_GetCondSizeFromAreaInch2(0.0206, 2), 2000940u); // 13.29 mm2: AWG 6 (13.3 mm2)
    EXPECT_EQ(QV_GetCondSizeFromText("95", 1), 1009500u);
    EXPECT_EQ(QV_GetCondSizeFromText("2/0", 2), 2001002u);
    EXPECT_EQ(QV_GetCondSizeFromText(nullptr, 1), 0u);
    EXPECT_DOUBLE_EQ(QV_GetAreaMM2FromSize(3005000u), 253.0);
    EXPECT_DOUBLE_EQ(QV_GetAreaMM2FromSize(42u), 0.0);
}

TEST(UnitConversionFunctions, Factors)
{
    // EXPECT_DOUBLE_EQ allows 4 units in the last place, which covers the rounding of a division
    // such as 609.6 / 25.4 = 24.
    EXPECT_DOUBLE_EQ(ConvertInch2Millimeter(1.0), 25.4);
    EXPECT_DOUBLE_EQ(ConvertMillimeter2Inch(609.6), 24.0);
    EXPECT_DOUBLE_EQ(ConvertFoot2Meter(10.0), 3.048);
    EXPECT_DOUBLE_EQ(ConvertMeter2Foot(3.048), 10.0);
    EXPECT_DOUBLE_EQ(ConvertEnergyCal2Joule(1.2), 5.0208);
    EXPECT_DOUBLE_EQ(ConvertEnergyJoule2Cal(4.184), 1.0);
}
