// The four installation-design standards: constants, methods, factors and
// the published figures of their admissible-current tables.
#include <gtest/gtest.h>

#include <vector>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_standard_install_design.h"
#include "standard_holder.h"

namespace qv::elec {
namespace {

namespace BT = QVElecBasicTools;

using testing_support::StandardHolder;

// Holds the installation-design standards to literal expected values, reading them only through
// their query methods. Each test creates its own StandardHolder for the id it needs, so no state
// passes from one test to another. A figure is checked by fetching a table with GetIzTable and
// then looking up a conductor size in it, mostly through this helper, or by walking the rows up to
// the one whose size is 0. Output variables are usually seeded with values that cannot be right
// answers, so a call that leaves them unwritten is noticed, and failed calls are expected to reset
// them to zero.
double IzOf(const QVCableIzData* t, eConductorSize size)
{
    // No table figure is negative, so if the lookup leaves iz unwritten the caller's comparison
    // fails as well.
    double iz = -1.0;
    // EXPECT is required here: the ASSERT macros return without a value, which does not compile in
    // a function returning double. After a failed lookup the helper therefore still returns iz,
    // and the caller reports a second failure.
    EXPECT_EQ(BT::FindIzFromSize(size, t, iz), QVE_S_OK) << size;
    return iz;
}

// Expected values for one standard. The cases below fill it by position, and many neighbouring
// fields are doubles, so a new field must go in at the same place in all rows; two swapped doubles
// would still compile.
struct Constants {
    uint16_t id, series;
    bool formulas;
    double maxSection;
    // Only the third limit is a field, because the first two are expected to be the same for the
    // four standards and are written as literals in the test.
    double third;
    uint16_t maxParallel;
    std::vector<double> frequencies;
    double cu, al, frequency, tolerance;
    // parts is also the highest valid part number, as parts count from 1; the test uses parts + 1
    // as its first invalid part.
    uint16_t count, parts;
};

TEST(InstallDesignStandards, Constants)
{
    // The series is not derivable from the id: 1001 is its own series, while 1012 belongs to 1003,
    // 1022 to 1002 and 1051 to 1050.
    const Constants cases[] = {
        {1001, 1001, true, 2000.0, 1000.0, 8, {60, 50}, 0.01851, 0.02941, 50, 0, 20, 2},
        {1012, 1003, false, 1200.0, 245000.0, 8, {60, 50}, 0.017241, 0.028264, 50, 5, 14, 4},
        {1022, 1002, true, 630.0, 1000.0, 8, {60, 50}, 0.01851, 0.02941, 50, 5, 12, 2},
        {1051, 1050, false, 1013.0, 1000.0, 20, {60}, 0.017241, 0.028264, 60, 0, 6, 5},
    };
    for (const Constants& c : cases) {
        SCOPED_TRACE(c.id);
        StandardHolder s(c.id);
        // The calls below go through the holder's pointer, so a null must stop here. ASSERT leaves
        // the whole test, which means the standards after this one in the list are not checked
        // either.
        ASSERT_NE(s.std_, nullptr);
        EXPECT_EQ(s->GetStandardID(), c.id);
        EXPECT_EQ(s->GetFamilyID(), 1000);
        EXPECT_EQ(s->GetSeriesID(), c.series);
        EXPECT_TRUE(s->SupportsIzTables());
        EXPECT_EQ(s->SupportsIzFormulas(), c.formulas);
        EXPECT_DOUBLE_EQ(s->GetMaxConductorSection(), c.maxSection);
        EXPECT_EQ(s->GetFirstLimit(), 100000.0);
        EXPECT_EQ(s->GetSecondLimit(), 10000.0);
        EXPECT_EQ(s->GetThirdLimit(), c.third);
        EXPECT_EQ(s->GetMaxParallelConductorCount(), c.maxParallel);
        // The vector starts with an entry of its own to show that GetSupportedFrequencies appends
        // and does not clear. For 1051 the result must be {1.0, 60}, for the others {1.0, 60, 50},
        // in that order.
        std::vector<double> f{1.0};
        EXPECT_EQ(s->GetSupportedFrequencies(f), QVE_S_OK);
        std::vector<double> expected{1.0};
        expected.insert(expected.end(), c.frequencies.begin(), c.frequencies.end());
        EXPECT_EQ(f, expected);
        EXPECT_EQ(s->GetCopperResistivity(), c.cu);
        EXPECT_EQ(s->GetAluminiumResistivity(), c.al);
        EXPECT_EQ(s->GetFrequency(), c.frequency);
        EXPECT_EQ(s->GetDefaultIzTolerance(), c.tolerance);
        EXPECT_EQ(s->GetCountValue(), c.count);
        EXPECT_EQ(s->GetIzTablePartCount(), c.parts);
        // The same two variables serve both calls: material 2 must fill them with the aluminium
        // resistivity and 20.0, then the unknown material 3 must set them back to 0.0, so a stale
        // value cannot be mistaken for a result.
        double rho = -1, t = -1;
        EXPECT_EQ(s->GetResistivity(2, rho, t), QVE_S_OK);
        EXPECT_EQ(rho, c.al);
        EXPECT_EQ(t, 20.0);
        EXPECT_EQ(s->GetResistivity(3, rho, t), QVE_E_UNKNOWN_MATERIAL);
        EXPECT_EQ(rho, 0.0);
        EXPECT_EQ(t, 0.0);
        // Seeded with 9 so that the zeros expected after the failed call must have been written by
        // it. For 1001, with 2 parts, the call asks for part 3.
        uint16_t hi = 9, mats = 9;
        EXPECT_EQ(s->GetIzTableLayout(static_cast<uint16_t>(c.parts + 1), hi, mats), QVE_E_NOT_FOUND);
        EXPECT_EQ(hi, 0);
        EXPECT_EQ(mats, 0);
    }
}

// Every published table rises with the size and ends with its marker.
TEST(InstallDesignStandards, EveryTableIsOrderedAndTerminated)
{
    // Needs no expected figures: it checks the shape of the tables that lookups and row walks
    // depend on, so a newly added column is covered as soon as the layout reports it.
    for (uint16_t id : {1001, 1012, 1022, 1051}) {
        StandardHolder s(id);
        int tables = 0;
        for (uint16_t part = 1; part <= s->GetIzTablePartCount(); ++part) {
            uint16_t hi = 0, mats = 0;
            ASSERT_EQ(s->GetIzTableLayout(part, hi, mats), QVE_S_OK);
            // Runs from 0 to one past the highest column the layout reports, so columns just
            // outside the range are tried too; a null there is simply skipped.
            for (uint16_t col = 0; col <= hi + 1; ++col) {
                // Tries 0 to 3 whatever mats says, since the standards do not use this argument
                // alike: 1001 has no table for material 3, while 1051 returns its tables for other
                // values too.
                for (uint16_t mat = 0; mat <= 3; ++mat) {
                    const QVCableIzData* t = s->GetIzTable(part, col, mat);
                    if (t == nullptr)
                        continue;
                    // Counts the combinations that returned a table, not distinct tables, as one
                    // table may be returned for several materials.
                    ++tables;
                    // An empty column is a valid table whose first row is already the end row. It
                    // must carry the cut-short mark, which tells it apart from a column that does
                    // not exist and comes back as null.
                    if (t->size == 0) { // a column whose figures the engine does not hold
                        EXPECT_EQ(t->marks, QV_IZROW_CUT_SHORT) << id << " " << part << "/" << col;
                        continue;
                    }
                    int rows = 0;
                    for (const QVCableIzData* r = t; r->size != 0; ++r, ++rows) {
                        // Bounds the walk: if an end row were missing, the loop would otherwise
                        // run on past the array. It also limits a column to 64 rows.
                        ASSERT_LT(rows, 64);
                        EXPECT_GT(r->iz, 0.0);
                        if (r != t) {
                            // Compares the size codes directly, so the codes themselves must rise
                            // with the conductor. For the American sizes this means 14 AWG ranks
                            // below 12 AWG although its gauge number is higher.
                            EXPECT_GT(r->size, (r - 1)->size) << id << " " << part << "/" << col;
                            EXPECT_GT(r->iz, (r - 1)->iz) << id << " " << part << "/" << col << " row " << rows;
                        }
                    }
                    // rows now indexes the end row, whose size is 0; its current must be 0 as
                    // well.
                    EXPECT_EQ(t[rows].iz, 0.0);
                }
            }
        }
        // Without this the test would pass without checking a row if GetIzTable returned null
        // throughout.
        EXPECT_GT(tables, 0) << id;
    }
}

TEST(Iec60364, PublishedFigures)
{
    StandardHolder s(1001);
    struct Row {
        uint16_t part, column, material;
        double section, iz;
    };
    // Takes the ends of several columns and a few sizes between them, which shows up a column that
    // is shifted, cut or swapped with its neighbour. At 240 mm² copper, for instance, column 12
    // holds 641 and column 13 holds 679.
    const Row rows[] = {
        {1, 2, 1, 1.5, 13},
        {1, 2, 1, 2.5, 17.5},
        {1, 6, 1, 1.5, 17},
        {1, 6, 1, 240, 380},
        {1, 10, 1, 1.5, 23},
        {1, 10, 1, 240, 538},
        {1, 13, 1, 25, 161},
        {1, 13, 1, 240, 679},
        {1, 13, 2, 25, 121},
        {1, 13, 2, 240, 530},
        {2, 3, 1, 1.5, 22},
        {2, 3, 1, 300, 408},
        {2, 3, 2, 2.5, 22},
        {2, 3, 2, 300, 313},
        {2, 5, 1, 1.5, 26},
        {2, 5, 1, 300, 474},
        // Column 12 (E, XLPE, 2 loaded) and 13 (F, XLPE, 2 loaded) against Tables B.52.12/B.52.13.
        {1, 12, 1, 1.5, 26},
        {1, 12, 1, 16, 115},
        {1, 12, 1, 95, 352},
        {1, 12, 1, 240, 641},
        {1, 13, 1, 95, 377},
        {1, 13, 1, 150, 504},
        {1, 12, 2, 2.5, 28},
        {1, 12, 2, 150, 346},
        {1, 12, 2, 185, 397},
        {1, 12, 2, 240, 470},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.part << "/" << r.column << "/" << r.material << " " << r.section);
        const QVCableIzData* t = s->GetIzTable(r.part, r.column, r.material);
        // The lookup below needs a table, so a missing column ends the test here with the trace
        // naming its part, column and material.
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(IzOf(t, MetricSize(r.section)), r.iz);
    }
    // Columns 2 to 4 stop at 25 mm², column 5 at 120 mm²; outside a table no value is read.
    double iz = -1.0;
    // A size outside the column is an error, not a cue to take the nearest row: 35 mm² lies just
    // above the 25 mm² end of column 2. The output must change from -1.0 to 0.0.
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(35), s->GetIzTable(1, 2, 1), iz), QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(iz, 0.0);
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(150), s->GetIzTable(1, 5, 1), iz), QVE_E_SIZE_NOT_IN_TABLE);
    // The lower end is checked too: column 13 starts at 25 mm², so 1.5 mm² is not found.
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(1.5), s->GetIzTable(1, 13, 1), iz), QVE_E_SIZE_NOT_IN_TABLE);
    // A column or material the standard does not have gives a null table, unlike a missing size,
    // which is an error from the lookup in an existing table.
    EXPECT_EQ(s->GetIzTable(1, 1, 1), nullptr);
    EXPECT_EQ(s->GetIzTable(1, 14, 1), nullptr);
    EXPECT_EQ(s->GetIzTable(2, 2, 1), nullptr);
    EXPECT_EQ(s->GetIzTable(1, 6, 3), nullptr);
    // Sizes that no single combination's figure gives are derived: column 10
    // copper holds 1.5 to 240 mm² without a marked row (25 mm² from B.52.12 E,
    // 185 mm² from B.52.3 B1); aluminium column 10 2.5 to 240 mm².
    EXPECT_EQ(IzOf(s->GetIzTable(1, 10, 1), MetricSize(25)), 127);
    EXPECT_EQ(IzOf(s->GetIzTable(1, 10, 1), MetricSize(185)), 449);
    const QVCableIzData* col10 = s->GetIzTable(1, 10, 1);
    // Must be an ASSERT, since the loop and the index 14 below rely on 15 rows being there. The
    // count leaves out the end row, so index 14 is the last real size, 240 mm².
    ASSERT_EQ(BT::GatIzTableItemsCount(col10), 15);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(col10[i].marks, 0u) << i;
    EXPECT_EQ(col10[14].size, MetricSize(240));
    EXPECT_EQ(IzOf(s->GetIzTable(1, 10, 2), MetricSize(16)), 77);
    // One row fewer than copper, because aluminium starts at 2.5 mm² and not at 1.5 mm².
    EXPECT_EQ(BT::GatIzTableItemsCount(s->GetIzTable(1, 10, 2)), 14);
    // Part 2 holds the method D1 figures (B.52.2 copper 240 mm² 336 A).
    EXPECT_EQ(IzOf(s->GetIzTable(2, 3, 1), MetricSize(240)), 336);
}

TEST(Iec60364, InstallationMethods)
{
    // The short name printed in the standard and the engine's id are separate numbers: "36" has id
    // 25 and "73" has id 48. Passing one where the other is expected selects a different method.
    StandardHolder s(1001);
    for (const char* name : {"70", "71", "72", "73"})
        EXPECT_EQ(s->GetInstallationMethodType(name), 2) << name;
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("36"), 25);
    EXPECT_EQ(s->GetInstallationMethodType("36"), 1);
    // Gaps in the numbering, the empty string and plain text all give 0, which stands for no
    // method in both the id and the type lookup.
    for (const char* name : {"13", "14", "17", "80", "", "abc"}) {
        EXPECT_EQ(s->GetInstallationMethodIDFromShortName(name), 0) << name;
        EXPECT_EQ(s->GetInstallationMethodType(name), 0) << name;
    }
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName(nullptr), 0);
    // Names are read leniently for this standard: the leading space and the trailing letter are
    // passed over and 4 is found. The 1022 tests below expect "3 " to be refused, so the parsing
    // cannot simply be shared.
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName(" 4x"), 4);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("73"), 48);
    // The braced uint16_t selects the overload that takes an id and not the one that takes a name.
    // Ids 44 and 45 sit on either side of the change from type 1 to type 2.
    EXPECT_EQ(s->GetInstallationMethodType(uint16_t{45}), 2);
    EXPECT_EQ(s->GetInstallationMethodType(uint16_t{44}), 1);
    EXPECT_EQ(s->GetInstallationMethodType(uint16_t{0}), 0);
}

TEST(Iec60364, GroupingFactors)
{
    StandardHolder s(1001);
    // Fixes the other conditions so that only the method id and the number of circuits vary. The
    // method here is the engine's id, not the short name.
    auto f = [&](uint16_t method, uint16_t n) {
        return s->GetParallelGroupingFactor(n, 2, IzInstallConditions{400.0, 3, method, 1, 0});
    };
    // Row 1 of Table B.52.17 (method 1).
    const double row1[] = {1.00, 0.80, 0.70, 0.65, 0.60, 0.57, 0.54, 0.52, 0.50};
    for (uint16_t n = 1; n <= 9; ++n)
        EXPECT_EQ(f(1, n), row1[n - 1]) << n;
    // Beyond 9 circuits a count takes the next larger published column: 12 gives 0.45, while 13
    // already takes the 16-circuit factor 0.41. Rounding down would give too high a current.
    EXPECT_EQ(f(1, 12), 0.45);
    EXPECT_EQ(f(1, 13), 0.41);
    EXPECT_EQ(f(1, 20), 0.38);
    // Past the last column the answer is 0.0, meaning no factor exists. It must stay distinct from
    // 1.0, which means no reduction.
    EXPECT_EQ(f(1, 21), 0.0);
    // A single circuit does not imply 1.0: row 3 starts at 0.95.
    EXPECT_EQ(f(16, 1), 0.95); // row 3
    EXPECT_EQ(f(15, 7), 0.72); // row 2, 6 and 7 share
    // The end of the range depends on the row: this one stops at 9 circuits, so 10 gives 0.0 where
    // method 1 still has a factor.
    EXPECT_EQ(f(15, 10), 0.0);
    EXPECT_EQ(f(47, 2), 0.75); // B.52.18
    EXPECT_EQ(f(47, 13), 0.32);
    EXPECT_EQ(f(25, 5), 1.0); // method 36: none
    // Ids outside the method list, 0 below it and 49 just above the last id 48, give 1.0 and not
    // an error, so an unresolved method leaves the current unreduced.
    EXPECT_EQ(f(0, 5), 1.0);
    EXPECT_EQ(f(49, 5), 1.0);
    EXPECT_EQ(s->GetParallelArrangementFactor(4, 1, IzInstallConditions{}), 1.0);
}

TEST(Iec60364, ReactanceAndTemperatureCoefficient)
{
    StandardHolder s(1001);
    double x = -1, f = -1;
    // With 2 as the first argument the layout is not examined, as 77 is accepted. With 1 it
    // counts: 0x102 and 4 give different reactances and 3 is refused.
    EXPECT_EQ(s->GetLinearReactance(2, 77, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00008);
    EXPECT_EQ(f, 50.0);
    EXPECT_EQ(s->GetLinearReactance(1, 0x102, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00009);
    EXPECT_EQ(s->GetLinearReactance(1, 4, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00013);
    // x and f still hold the results of the successful call before, so the zeros below show that a
    // failure clears both.
    EXPECT_EQ(s->GetLinearReactance(1, 3, x, f), QVE_E_UNKNOWN_LAYOUT);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(f, 0.0);
    double a = -1, t = -1;
    EXPECT_EQ(s->GetTemperatureCoefficient(2, a, t), QVE_S_OK);
    EXPECT_EQ(a, 0.004);
    EXPECT_EQ(t, 20.0);
    EXPECT_EQ(s->GetTemperatureCoefficient(0, a, t), QVE_E_UNKNOWN_MATERIAL);
    EXPECT_EQ(a, 0.0);
}

TEST(NfC15100, MethodsTablesAndFactors)
{
    StandardHolder s(1022);
    // Letters match in either case here, but the whole name must match: "3 " with its trailing
    // space is unknown.
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("3a"), 4);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("3A"), 4);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("16"), 0);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("22a"), 19);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("11"), 9);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("81"), 42);
    EXPECT_EQ(s->GetInstallationMethodType("81"), 3);
    EXPECT_EQ(s->GetInstallationMethodType("61"), 2);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("82"), 0);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("3 "), 0);

    struct Row {
        uint16_t part, column, material;
        double section, iz;
    };
    const Row rows[] = {{1, 1, 1, 1.5, 15.5}, {1, 2, 1, 1.5, 17.5}, {1, 3, 1, 1.5, 18.5}, {1, 4, 1, 1.5, 19.5},
                        {1, 5, 1, 1.5, 22},   {1, 6, 1, 1.5, 23},   {1, 7, 1, 1.5, 24},   {1, 8, 1, 1.5, 26},
                        {1, 1, 1, 120, 239},  {1, 9, 1, 25, 161},   {1, 9, 1, 630, 1254}, {1, 9, 2, 25, 121},
                        {1, 9, 2, 630, 996},  {2, 1, 1, 1.5, 26},   {2, 2, 1, 1.5, 32},   {2, 3, 1, 1.5, 31},
                        {2, 4, 1, 1.5, 37},   {2, 1, 1, 300, 480},  {2, 1, 2, 10, 57},    {2, 1, 2, 300, 371}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.part << "/" << r.column << "/" << r.material << " " << r.section);
        const QVCableIzData* t = s->GetIzTable(r.part, r.column, r.material);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(IzOf(t, MetricSize(r.section)), r.iz);
    }
    // The first row shows where a column begins: aluminium in column 2 starts at 10 mm².
    EXPECT_EQ(s->GetIzTable(1, 2, 2)->size, MetricSize(10));
    // Column 3 (E, PVC, 3 loaded) holds the published B.52.10/11 E figures,
    // aluminium from 10 mm².
    ASSERT_NE(s->GetIzTable(1, 3, 2), nullptr);
    EXPECT_EQ(s->GetIzTable(1, 3, 2)->size, MetricSize(10));
    EXPECT_EQ(IzOf(s->GetIzTable(1, 3, 2), MetricSize(150)), 245);
    EXPECT_EQ(IzOf(s->GetIzTable(1, 3, 1), MetricSize(300)), 497);
    EXPECT_EQ(s->GetIzTable(1, 3, 3), nullptr);
    // Method D keeps only its reference rows; column 9 holds F from 25 to 630 mm².
    double none = -1.0;
    // This column has rows at 1.5 and 300 mm², yet 16 mm² between them must be reported as absent
    // and not interpolated.
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(16), s->GetIzTable(2, 1, 1), none), QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(none, 0.0);
    // The variable was reset to 0.0 by the failed lookup, so 940 has to come from this call.
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(400), s->GetIzTable(1, 9, 1), none), QVE_S_OK);
    EXPECT_EQ(none, 940);
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(630), s->GetIzTable(1, 9, 1), none), QVE_S_OK);
    EXPECT_EQ(s->GetIzTable(2, 5, 1), nullptr);

    auto grouping = [&](uint16_t method, uint16_t n) {
        return s->GetParallelGroupingFactor(n, 2, IzInstallConditions{400.0, 3, method, 1, 0});
    };
    EXPECT_EQ(grouping(1, 7), 0.55);
    EXPECT_EQ(grouping(1, 13), 0.40);
    EXPECT_EQ(grouping(1, 21), 0.0);
    EXPECT_EQ(grouping(10, 3), 0.76);
    EXPECT_EQ(grouping(16, 4), 1.0);

    // The two sets differ only in bit 0x100 of the layout, 2 against 0x102, so any difference in
    // the factors below is due to that bit.
    IzInstallConditions plain{400.0, 3, 12, 2, 0}, accepted{400.0, 3, 12, 0x102, 0};
    // The bit lifts the 0.8 reduction for a first argument of 2, and 4 with 4 also gives 1.0, but
    // 3 with 1 keeps 0.8 even with the bit set.
    EXPECT_EQ(s->GetParallelArrangementFactor(2, 1, plain), 0.8);
    EXPECT_EQ(s->GetParallelArrangementFactor(2, 1, accepted), 1.0);
    EXPECT_EQ(s->GetParallelArrangementFactor(4, 4, accepted), 1.0);
    EXPECT_EQ(s->GetParallelArrangementFactor(3, 1, accepted), 0.8);
    EXPECT_EQ(s->GetParallelArrangementFactor(1, 1, plain), 1.0);
    // The second argument matters in its own right: 5 with 2 needs no reduction, while 1 with 8 is
    // reduced to 0.8 although 1 with 1 is not.
    EXPECT_EQ(s->GetParallelArrangementFactor(5, 2, plain), 1.0);
    EXPECT_EQ(s->GetParallelArrangementFactor(1, 8, plain), 0.8);

    double x = -1, f = -1;
    // Layout 3 is valid here although standard 1001 refuses it, so the accepted layouts belong to
    // each standard.
    EXPECT_EQ(s->GetLinearReactance(1, 3, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00013);
    EXPECT_EQ(s->GetLinearReactance(4, 3, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00008);
    // Has an error code of its own, different from the unknown-layout code that 1001 returns, so
    // callers can tell the two cases apart.
    EXPECT_EQ(s->GetLinearReactance(8, 1, x, f), QVE_E_NO_LAYOUT_REACTANCE);
}

TEST(NfC13200, MethodsTablesAndFactors)
{
    StandardHolder s(1012);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("3a"), 1);
    // The letter is part of the name: "3a" exists and a bare "3" does not fall back to it.
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("3"), 0);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("60"), 16);
    EXPECT_EQ(s->GetInstallationMethodType("60"), 2);
    EXPECT_EQ(s->GetInstallationMethodType("81"), 3);
    // Here 0 is a valid third argument and 2 is not, unlike 1001, where the tables are read with 1
    // and 2.
    EXPECT_EQ(IzOf(s->GetIzTable(1, 1, 0), MetricSize(16)), 120);
    EXPECT_EQ(IzOf(s->GetIzTable(1, 1, 1), MetricSize(300)), 718);
    EXPECT_EQ(IzOf(s->GetIzTable(1, 2, 0), MetricSize(300)), 627);
    EXPECT_EQ(IzOf(s->GetIzTable(2, 1, 0), MetricSize(10)), 78);
    EXPECT_EQ(IzOf(s->GetIzTable(2, 1, 0), MetricSize(240)), 550);
    EXPECT_EQ(IzOf(s->GetIzTable(2, 4, 0), MetricSize(240)), 410);
    EXPECT_EQ(IzOf(s->GetIzTable(3, 3, 0), MetricSize(10)), 48);
    EXPECT_EQ(IzOf(s->GetIzTable(4, 1, 0), MetricSize(1200)), 1480);
    EXPECT_EQ(IzOf(s->GetIzTable(4, 3, 0), MetricSize(16)), 126);
    EXPECT_EQ(IzOf(s->GetIzTable(4, 8, 0), MetricSize(1200)), 945);
    EXPECT_EQ(s->GetIzTable(1, 1, 2), nullptr);
    EXPECT_EQ(s->GetIzTable(4, 9, 0), nullptr);
    // Only the reference rows are held: the sizes between them are absent.
    double iz = -1.0;
    // Asking for a size between two reference rows must fail; a caller gets no estimate from the
    // neighbouring rows.
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(25), s->GetIzTable(1, 1, 0), iz), QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(iz, 0.0);
    EXPECT_EQ(BT::FindIzFromSize(MetricSize(630), s->GetIzTable(4, 1, 0), iz), QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(BT::GatIzTableItemsCount(s->GetIzTable(4, 3, 0)), 1);
    EXPECT_EQ(BT::GatIzTableItemsCount(s->GetIzTable(1, 3, 0)), 0); // aluminium in air: no figure
    auto grouping = [&](uint16_t method, uint16_t n) {
        return s->GetParallelGroupingFactor(n, 2, IzInstallConditions{20000.0, 3, method, 1, 0});
    };
    // Even one circuit is reduced to 0.80 for this method. The ranges end at different counts:
    // method 1 goes on to 20 circuits, method 16 stops at 12, and both give 0.0 one step further.
    EXPECT_EQ(grouping(1, 1), 0.80);
    EXPECT_EQ(grouping(1, 20), 0.40);
    EXPECT_EQ(grouping(1, 21), 0.0);
    EXPECT_EQ(grouping(16, 12), 0.35);
    EXPECT_EQ(grouping(16, 13), 0.0);
    EXPECT_EQ(grouping(9, 13), 1.0);
    double x = -1, f = -1;
    EXPECT_EQ(s->GetLinearReactance(4, 0, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00015);
    EXPECT_EQ(s->GetLinearReactance(2, 0, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00008);
}

TEST(Nec2014, MethodsTablesAndCoefficients)
{
    StandardHolder s(1051);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("AIR"), 6);
    EXPECT_EQ(s->GetInstallationMethodType("AIR"), 1);
    EXPECT_EQ(s->GetInstallationMethodType("UGD"), 2);
    // Names are compared exactly for this standard: lower case and a trailing space are both
    // refused, unlike 1022, which accepts either case.
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("air"), 0);
    EXPECT_EQ(s->GetInstallationMethodIDFromShortName("UGB "), 0);
    EXPECT_EQ(s->GetInstallationMethodType(uint16_t{7}), 0);

    // Has no material field because the metal is not chosen by that argument here: the loop passes
    // 9 throughout and still gets its tables. The column selects the figures instead.
    struct Row {
        uint16_t part, column;
        eConductorSize size;
        double iz;
    };
    const Row rows[] = {
        {1, 1, AwgSize(14), 15}, {1, 1, AwgSize(12), 20}, {1, 1, AwgZerosSize(4), 195}, {1, 1, KcmilSize(2000), 555},
        {1, 3, AwgSize(18), 14}, {1, 2, AwgSize(12), 25}, {1, 6, KcmilSize(500), 350},  {1, 5, AwgSize(12), 20},
        {2, 1, AwgSize(14), 25}, {3, 1, AwgSize(14), 34}, {5, 1, AwgSize(8), 57},       {1, 3, KcmilSize(1000), 615},
        {1, 3, AwgSize(14), 25},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.part << "/" << r.column << " " << r.size);
        EXPECT_EQ(IzOf(s->GetIzTable(r.part, r.column, 9), r.size), r.iz);
    }
    // Columns 4 and 1 start at different sizes, 12 and 14 AWG, so the first row cannot be assumed
    // to be the same size across a part.
    EXPECT_EQ(s->GetIzTable(1, 4, 0)->size, AwgSize(12));
    EXPECT_EQ(s->GetIzTable(1, 1, 0)->size, AwgSize(14));
    EXPECT_EQ(s->GetIzTable(1, 7, 0), nullptr);
    EXPECT_EQ(s->GetIzTable(3, 5, 0), nullptr);
    // 16 AWG at 90 °C and the other tables' rows have no published figure.
    double none = -1.0;
    EXPECT_EQ(BT::FindIzFromSize(AwgSize(16), s->GetIzTable(1, 3, 0), none), QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(BT::FindIzFromSize(AwgSize(12), s->GetIzTable(2, 1, 0), none), QVE_E_SIZE_NOT_IN_TABLE);
    EXPECT_EQ(BT::FindIzFromSize(AwgSize(14), s->GetIzTable(4, 1, 0), none), QVE_E_SIZE_NOT_IN_TABLE);

    // t is both input and output: it carries the temperature asked for, and 0.0 comes back as 20.0
    // with the coefficient for that temperature. It therefore has to be set again before each call
    // that needs another temperature.
    double a = -1, t = 0.0;
    EXPECT_EQ(s->GetTemperatureCoefficient(1, a, t), QVE_S_OK);
    EXPECT_EQ(a, 0.004);
    EXPECT_EQ(t, 20.0);
    t = 75.0;
    EXPECT_EQ(s->GetTemperatureCoefficient(2, a, t), QVE_S_OK);
    EXPECT_EQ(a, 0.0033);
    t = 90.0;
    EXPECT_EQ(s->GetTemperatureCoefficient(1, a, t), QVE_E_TEMP_COEFF);
    EXPECT_EQ(a, 0.0);
    // Moves t off 90.0, which is refused by itself, so that the error below can only come from
    // material 3.
    t = 20.0;
    EXPECT_EQ(s->GetTemperatureCoefficient(3, a, t), QVE_E_UNKNOWN_MATERIAL);
    double x = -1, f = -1;
    EXPECT_EQ(s->GetLinearReactance(9, 9, x, f), QVE_S_OK);
    EXPECT_EQ(x, 0.00015);
    EXPECT_EQ(f, 60.0);
    EXPECT_EQ(s->GetParallelGroupingFactor(5, 1, IzInstallConditions{}), 1.0);
}

} // namespace
} // namespace qv::elec

namespace qv::elec {
namespace {

// IEC 60364-5-52 Tables B.52.17 (rows 1, 2 and 4) and B.52.18 (touching), as
// published: n, factor.
TEST(Iec60364, GroupingFactorsMatchThePublishedTables)
{
    StandardHolder s(1001);
    struct Row {
        const char* method; // a method of the row
        uint16_t n;
        double factor;
    };
    // Lists only the circuit counts the tables print; the counts between them, such as 13, are
    // covered by the GroupingFactors test.
    const Row rows[] = {
        {"1", 1, 1.00},  {"1", 2, 0.80},  {"1", 3, 0.70},   {"1", 4, 0.65},   {"1", 5, 0.60},   {"1", 6, 0.57},
        {"1", 7, 0.54},  {"1", 8, 0.52},  {"1", 9, 0.50},   {"1", 12, 0.45},  {"1", 16, 0.41},  {"1", 20, 0.38},
        {"20", 1, 1.00}, {"20", 2, 0.85}, {"20", 3, 0.79},  {"20", 4, 0.75},  {"20", 5, 0.73},  {"20", 6, 0.72},
        {"20", 7, 0.72}, {"20", 8, 0.71}, {"20", 9, 0.70},  {"31", 1, 1.00},  {"31", 2, 0.88},  {"31", 3, 0.82},
        {"31", 4, 0.77}, {"31", 5, 0.75}, {"31", 6, 0.73},  {"31", 7, 0.73},  {"31", 8, 0.72},  {"31", 9, 0.72},
        {"72", 2, 0.75}, {"72", 3, 0.65}, {"72", 4, 0.60},  {"72", 5, 0.55},  {"72", 6, 0.50},  {"72", 7, 0.45},
        {"72", 8, 0.43}, {"72", 9, 0.41}, {"72", 12, 0.36}, {"72", 16, 0.32}, {"72", 20, 0.29},
    };
    for (const Row& r : rows) {
        // An unknown name would give id 0, whose factor is 1.0. The rows with one circuit would
        // then still pass, so it is the rows with a factor below 1.00 that prove the name was
        // resolved.
        const uint16_t id = s->GetInstallationMethodIDFromShortName(r.method);
        EXPECT_EQ(s->GetParallelGroupingFactor(r.n, 2, IzInstallConditions{400.0, 3, id, 1, 0}), r.factor)
            << r.method << " n=" << r.n;
    }
}

} // namespace
} // namespace qv::elec

namespace qv::elec {
namespace {

// One column to compare row by row. rows must start at the table's first size and leave out none,
// because the comparison goes by position; it may stop before the table does.
struct Column {
    uint16_t standard, part, column, material;
    std::vector<std::pair<eConductorSize, double>> rows; // as published
};

// Whole columns against the published tables they reproduce.
TEST(InstallDesignStandards, ColumnsMatchThePublishedTables)
{
    // Converts plain mm² pairs into the engine's size codes, so metric columns can be written as
    // printed. The American columns call the size functions themselves.
    const auto mm = [](std::initializer_list<std::pair<double, double>> rows) {
        std::vector<std::pair<eConductorSize, double>> out;
        for (const auto& [s, iz] : rows)
            out.emplace_back(MetricSize(s), iz);
        return out;
    };
    const std::vector<std::pair<double, double>> eXlpe2Cu = {
        {1.5, 26}, {2.5, 36}, {4, 49},   {6, 63},    {10, 86},   {16, 115},  {25, 149}, {35, 185},
        {50, 225}, {70, 289}, {95, 352}, {120, 410}, {150, 473}, {185, 542}, {240, 641}}; // B.52.12, E
    const std::vector<std::pair<double, double>> fXlpe2Cu = {
        {25, 161},  {35, 200},  {50, 242},  {70, 310}, {95, 377},
        {120, 437}, {150, 504}, {185, 575}, {240, 679}}; // B.52.12, F
    std::vector<Column> columns;
    // Added with no rows and filled through columns.back(), which refers to this entry only until
    // the next push_back.
    columns.push_back({1001, 1, 12, 1, {}});
    for (const auto& r : eXlpe2Cu)
        columns.back().rows.emplace_back(MetricSize(r.first), r.second);
    columns.push_back({1001, 1, 13, 1, {}});
    for (const auto& r : fXlpe2Cu)
        columns.back().rows.emplace_back(MetricSize(r.first), r.second);
    columns.push_back({1022, 1, 9, 1,
                       mm({{25, 161},
                           {35, 200},
                           {50, 242},
                           {70, 310},
                           {95, 377},
                           {120, 437},
                           {150, 504},
                           {185, 575},
                           {240, 679},
                           {300, 783}})});
    // NEC Table 310.15(B)(16), copper 75 °C.
    columns.push_back({1051, 1, 2, 1, {{AwgSize(14), 20},      {AwgSize(12), 25},      {AwgSize(10), 35},
                                       {AwgSize(8), 50},       {AwgSize(6), 65},       {AwgSize(4), 85},
                                       {AwgSize(3), 100},      {AwgSize(2), 115},      {AwgSize(1), 130},
                                       {AwgZerosSize(1), 150}, {AwgZerosSize(2), 175}, {AwgZerosSize(3), 200},
                                       {AwgZerosSize(4), 230}, {KcmilSize(250), 255},  {KcmilSize(300), 285},
                                       {KcmilSize(350), 310},  {KcmilSize(400), 335},  {KcmilSize(500), 380},
                                       {KcmilSize(600), 420},  {KcmilSize(700), 460},  {KcmilSize(750), 475},
                                       {KcmilSize(800), 490},  {KcmilSize(900), 520},  {KcmilSize(1000), 545},
                                       {KcmilSize(1250), 590}, {KcmilSize(1500), 625}, {KcmilSize(1750), 650},
                                       {KcmilSize(2000), 665}}});
    // NEC Table 310.15(B)(16), aluminium 90 °C.
    columns.push_back(
        {1051, 1, 6, 2, {{AwgSize(12), 25},      {AwgSize(10), 35},      {AwgSize(8), 45},       {AwgSize(6), 55},
                         {AwgSize(4), 75},       {AwgSize(3), 85},       {AwgSize(2), 100},      {AwgSize(1), 115},
                         {AwgZerosSize(1), 135}, {AwgZerosSize(2), 150}, {AwgZerosSize(3), 175}, {AwgZerosSize(4), 205},
                         {KcmilSize(250), 230},  {KcmilSize(300), 260},  {KcmilSize(350), 280},  {KcmilSize(400), 305},
                         {KcmilSize(500), 350},  {KcmilSize(600), 385},  {KcmilSize(700), 425},  {KcmilSize(750), 435},
                         {KcmilSize(800), 445},  {KcmilSize(900), 480},  {KcmilSize(1000), 500}, {KcmilSize(1250), 545},
                         {KcmilSize(1500), 585}, {KcmilSize(1750), 615}, {KcmilSize(2000), 630}}});
    for (const Column& c : columns) {
        SCOPED_TRACE(testing::Message() << c.standard << " " << c.part << "/" << c.column);
        StandardHolder s(c.standard);
        const QVCableIzData* t = s->GetIzTable(c.part, c.column, c.material);
        ASSERT_NE(t, nullptr);
        // Guards the indexing below against running past the table. Only a lower bound is
        // possible: column 9 of 1022 is listed here up to 300 mm² but continues to 630 mm².
        ASSERT_GE(BT::GatIzTableItemsCount(t), c.rows.size()); // a column may go on beyond the published rows
        for (size_t i = 0; i < c.rows.size(); ++i) {
            // Comparing by index and not by lookup also catches an extra or missing row, since
            // each later row would then be out of step.
            EXPECT_EQ(t[i].size, c.rows[i].first) << i;
            EXPECT_EQ(t[i].iz, c.rows[i].second) << i;
        }
    }
}

} // namespace
} // namespace qv::elec
