/*
 * Pins the conductor-size codes and the lookup helpers built on them: code to section, text to
 * code, area to size, and current to size in ampacity tables. Sizes travel as plain integer codes
 * in which 0 means no size, and the searches return a status beside their output arguments. The
 * last test covers the small flag, count and validity helpers.
 */
#include <gtest/gtest.h>

#include "kelvra/qve_elec_basic_tools.h"

using namespace qv::elec;
namespace bt = qv::elec::QVElecBasicTools;

TEST(ConductorSizes, SectionsOfCodes)
{
    // The nominal size and the section can differ: 50 mm2 counts as 47.5. Sizes outside the
    // series, such as 3 mm2, and unknown codes give 0.
    struct Case {
        eConductorSize size;
        double mm2;
    } cases[] = {{MetricSize(0.5), 0.5},   {MetricSize(50), 47.5},
                 {MetricSize(240), 240},   {MetricSize(2500), 2500},
                 {AwgSize(18), 0.823},     {AwgSize(1), 42.41},
                 {AwgZerosSize(4), 107.2}, {KcmilSize(250), 127},
                 {KcmilSize(2000), 1013},  {0, 0.0},
                 {MetricSize(3), 0.0},     {1234567, 0.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(bt::SectionFromSize(c.size), c.mm2) << c.size;
    // The numeric codes are fixed here too. A metric code is 1000000 plus a hundred times the
    // size, so 50 gives 1005000; a kcmil code is 3000000 plus ten times the size.
    EXPECT_EQ(MetricSize(50), 1005000u);
    EXPECT_EQ(AwgSize(18), 2000820u);
    EXPECT_EQ(KcmilSize(2000), 3020000u);
}

TEST(ConductorSizes, TextParsing)
{
    // A comma works as the decimal sign, and a unit may follow the number. Zeros can be written
    // out or as a count over 0, from 1/0 to 4/0, so "000" equals 3/0. A bare "0" followed by a
    // space is refused, although "240 mm2" is accepted.
    struct Case {
        const char* text;
        eCondSizeDescriptionSystem system;
        eConductorSize expected;
    } cases[] = {
        {"1.5", CSDS_METRIC, MetricSize(1.5)},
        {"1,5", CSDS_METRIC, MetricSize(1.5)},
        {"2,5", CSDS_METRIC, MetricSize(2.5)},
        {"0,75", CSDS_METRIC, MetricSize(0.75)},
        {"1.0", CSDS_METRIC, 0},
        {"3", CSDS_METRIC, 0},
        {"2.0", CSDS_METRIC, 0},
        {"240", CSDS_METRIC, 1024000},
        {"240 mm2", CSDS_METRIC, 1024000},
        {"0", CSDS_AWG_KCMIL, AwgZerosSize(1)},
        {"1/0", CSDS_AWG_KCMIL, AwgZerosSize(1)},
        {"4/0", CSDS_AWG_KCMIL, AwgZerosSize(4)},
        {"000", CSDS_AWG_KCMIL, AwgZerosSize(3)},
        {"5/0", CSDS_AWG_KCMIL, 0},
        {"2/1", CSDS_AWG_KCMIL, 0},
        {"0 ", CSDS_AWG_KCMIL, 0},
        {"12", CSDS_AWG_KCMIL, AwgSize(12)},
        {"500 kcmil", CSDS_AWG_KCMIL, KcmilSize(500)},
        {"5", CSDS_AWG_KCMIL, 0},
        {"240", CSDS_NONE, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bt::SizeFromText(c.text, c.system), c.expected) << c.text;
    // Null text gives no size rather than a crash.
    EXPECT_EQ(bt::SizeFromText(nullptr, CSDS_METRIC), 0u);
}

TEST(ConductorSizes, AreaSearches)
{
    // Starts at a non-zero value so that the failed search is seen to clear it.
    eConductorSize size = 99;
    EXPECT_EQ(bt::FindNearestCondSizeFromArea(50.0, qv::mp::AREA_UNIT_MM2, 0.0, CSDS_METRIC, size), QVE_E_NOT_FOUND);
    EXPECT_EQ(size, 0u);
    // The tolerance is a percentage of the requested area: 5 % of 50 is 2.5, which just reaches
    // the 47.5 section.
    EXPECT_EQ(bt::FindNearestCondSizeFromArea(50.0, qv::mp::AREA_UNIT_MM2, 5.0, CSDS_METRIC, size), QVE_S_OK);
    EXPECT_EQ(size, MetricSize(50));
    EXPECT_EQ(bt::FindNearestCondSizeFromArea(47.5, qv::mp::AREA_UNIT_MM2, 0.0, CSDS_METRIC, size), QVE_S_OK);
    EXPECT_EQ(size, MetricSize(50));
    // 0.0331 square inches is AWG 12 (3.31 mm2 = 0.00513 in2): use 1/0 instead, 53.49 mm2 = 0.08291 in2.
    EXPECT_EQ(bt::FindNearestCondSizeFromArea(0.08291, qv::mp::AREA_UNIT_SQ_INCH, 1.0, CSDS_AWG_KCMIL, size), QVE_S_OK);
    EXPECT_EQ(size, AwgZerosSize(1));
    EXPECT_EQ(bt::FindCondSizeAboveArea(17.0, qv::mp::AREA_UNIT_MM2, 0.0, CSDS_METRIC, size), QVE_S_OK);
    // The result is the next size up, since 16 mm2 lies below the requested 17.
    EXPECT_EQ(size, MetricSize(25));
    // A tolerance above 100 %, an unknown area unit and a missing size system are each rejected as
    // parameters.
    EXPECT_EQ(bt::FindCondSizeAboveArea(17.0, qv::mp::AREA_UNIT_MM2, 101.0, CSDS_METRIC, size), QVE_E_INVALID_PARAM);
    EXPECT_EQ(bt::FindCondSizeAboveArea(17.0, static_cast<qv::mp::eAreaUnitType>(5), 1.0, CSDS_METRIC, size),
              QVE_E_INVALID_PARAM);
    EXPECT_EQ(bt::FindCondSizeAboveArea(17.0, qv::mp::AREA_UNIT_MM2, 1.0, CSDS_NONE, size), QVE_E_INVALID_PARAM);
    EXPECT_EQ(size, 0u);
}

TEST(IzTables, Lookups)
{
    // A row with size 0 ends a table, so no length is passed. The 4 and 6 mm2 rows share 32 A on
    // purpose, to give a tie.
    const QVCableIzData table[] = {{MetricSize(1.5), 0, 18.0}, {MetricSize(2.5), 0, 24.0}, {MetricSize(4), 0, 32.0},
                                   {MetricSize(6), 0, 32.0},   {MetricSize(10), 0, 100.0}, {0, 0, 0.0}};
    const QVCableIzData empty[] = {{0, 0, 0.0}};
    eConductorSize size = 0;
    double iz = 0.0;
    EXPECT_EQ(bt::FindSizeFromIwithTol(100.0, 5.0, table, size, iz), QVE_S_OK);
    EXPECT_EQ(size, MetricSize(10));
    EXPECT_EQ(bt::FindSizeFromIwithTol(105.0, 5.0, table, size, iz), QVE_S_OK); // 100 A covers 105 A at 5 %
    // The 100 A row stretched by 5 % reaches 105, so 106 finds nothing and the size is cleared.
    EXPECT_EQ(bt::FindSizeFromIwithTol(106.0, 5.0, table, size, iz), QVE_E_NO_ROW_COVERS_CURRENT);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(bt::FindSizeFromIwithTol(20.0, 0.0, table, MetricSize(25), 0, size, iz), QVE_E_NO_ROW_COVERS_CURRENT);
    // The size argument after the table is a lower limit. Without it 20 A would take 2.5 mm2 at 24
    // A; the limit moves the choice to 4 mm2.
    EXPECT_EQ(bt::FindSizeFromIwithTol(20.0, 0.0, table, MetricSize(4), 0, size, iz), QVE_S_OK);
    EXPECT_EQ(size, MetricSize(4));
    // The next argument is an upper limit: 50 A needs the 10 mm2 row, which lies beyond 6 mm2.
    EXPECT_EQ(bt::FindSizeFromIwithTol(50.0, 0.0, table, 0, MetricSize(6), size, iz), QVE_E_NO_ROW_COVERS_CURRENT);
    EXPECT_EQ(bt::FindSizeFromIB(20.0, table, size, iz), QVE_S_OK);
    EXPECT_EQ(size, MetricSize(2.5));
    EXPECT_EQ(bt::FindIzFromSize(MetricSize(4), table, iz), QVE_S_OK);
    EXPECT_DOUBLE_EQ(iz, 32.0);
    EXPECT_EQ(bt::FindIzFromSize(MetricSize(16), table, iz), QVE_E_SIZE_NOT_IN_TABLE);
    // Size 0 must not match the end row, so it gets an error of its own.
    EXPECT_EQ(bt::FindIzFromSize(0, table, iz), QVE_E_IZ_TABLE_EMPTY);
    EXPECT_EQ(bt::FindIzFromSize(MetricSize(4), empty, iz), QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(bt::GatIzTableItemsCount(table), 5);
    EXPECT_EQ(bt::GatIzTableItemsCount(empty), 0);
    EXPECT_EQ(bt::FindMaxIzFromTable(empty, iz), QVE_E_IZ_TABLE_EMPTY);
    const QVCableIzData ties[] = {{MetricSize(4), 0, 32.0}, {MetricSize(6), 0, 32.0}, {0, 0, 0.0}};
    EXPECT_EQ(bt::FindMaxIzFromTable(ties, iz, size), QVE_S_OK);
    // Among equal currents the first row wins, which is the smaller size here.
    EXPECT_EQ(size, MetricSize(4));
    EXPECT_EQ(bt::GetConductorSizeSystemOfCableFamilly(table), CSDS_METRIC);
    EXPECT_EQ(bt::GetConductorSizeSystemFromSize(KcmilSize(500)), CSDS_AWG_KCMIL);
}

TEST(BasicTools, FlagsAndEnumerations)
{
    // The entries 0 and 32 add no bit; only 3 and 31 show up in the result.
    EXPECT_EQ(bt::ListToFlags32({0, 3, 31, 32}), 0x80000008u);
    // The old entry 7 must be gone afterwards, so the call replaces the list instead of appending.
    std::vector<uint32_t> bits{7};
    EXPECT_EQ(bt::Flags32ToList(0x80000009u, bits), QVE_S_OK);
    EXPECT_EQ(bits, (std::vector<uint32_t>{0, 3, 31}));
    // The second argument decides whether one more conductor counts as loaded: 4 with it, 3
    // without.
    EXPECT_EQ(bt::LoadedConductorCount(4, 1), 4);
    EXPECT_EQ(bt::LoadedConductorCount(4, 0), 3);
    EXPECT_EQ(bt::LoadedConductorCount(6, 0), 0);
    EXPECT_EQ(bt::ConductorCount(3), 5);
    EXPECT_TRUE(bt::ContainsPE(4));
    EXPECT_EQ(bt::PowerSupplyType(20), 10);
    EXPECT_EQ(bt::PowerSupplyType(10), 0);
    EXPECT_DOUBLE_EQ(bt::UnitTypeFactor(9), 745.6998901367188);
    EXPECT_DOUBLE_EQ(bt::UnitTypeFactor(10), 735.498779296875);
    EXPECT_TRUE(bt::IsValidConductorLayout(0x102));
    EXPECT_FALSE(bt::IsValidConductorLayout(0x101));
    EXPECT_TRUE(bt::IsValidConductorLayout(30));
    EXPECT_FALSE(bt::IsValidCosPhiElec(0.0));
    // Of two neighbouring values the higher is valid and the lower is not, so a plain upper limit
    // would not pass.
    EXPECT_TRUE(bt::IsValidInsulatingMaterial(16));
    EXPECT_FALSE(bt::IsValidInsulatingMaterial(15));
}
