// Every row of the compiled-in admissible-current tables against the
// published figures (copies in data/: iec60364-5-52-capacities.tsv and
// nec-ampacity.tsv). A row is either the published figure of a combination
// that its column serves, or one of the reference rows that the engine's
// interface fixes (listed here); nothing else. The simplified IEC table also
// holds derived cells (listed here with the rows they come from).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "kelvra/qve_elec_basic_tools.h"
#include "kelvra/qve_standard_install_design.h"
#include "published_capacities.h"
#include "standard_holder.h"

namespace qv::elec {
namespace {

namespace BT = QVElecBasicTools;

using testing_support::StandardHolder;

using testing_support::KeyOf;
using testing_support::ReadCapacities;
using Key = testing_support::CapacityKey;
using Column = testing_support::CapacityColumn;
// Compares the admissible-current tables that a standard returns from GetIzTable with figures
// parsed from tab-separated files and with lists kept in the code. CheckTable walks from the held
// rows to the figures, so no unexplained row passes, and CheckComplete walks from the figures to
// the rows, so no gap passes inside a column's range. ReferenceRows takes precedence over the
// published figures in both directions. Tables are arrays ended by a row of size 0, and currents
// are compared as exact doubles. An empty table satisfies both helpers, so the tests also check
// row counts or size lists.
std::vector<std::string> Fields(const std::string& line) { return testing_support::TabFields(line); }

// Reference rows: (standard, part, column, material, size) -> Iz.
using RefKey = std::tuple<uint16_t, uint16_t, uint16_t, uint16_t, eConductorSize>;
const std::map<RefKey, double>& ReferenceRows()
{
    // Built once by the lambda and then shared. Callers compare an iterator from one call with
    // end() from another, which works only because each call returns the same map.
    static const std::map<RefKey, double> rows = [] {
        std::map<RefKey, double> r;
        // Metric sections go through MetricSize so that the key holds the same size code as a
        // table row. Assigning through operator[] means that a key entered twice keeps the last
        // current without notice.
        auto m = [&](uint16_t id, uint16_t part, uint16_t col, uint16_t mat, double section, double iz) {
            r[RefKey{id, part, col, mat, MetricSize(section)}] = iz;
        };
        // IEC 60364-5-52.
        m(1001, 1, 2, 1, 1.5, 13), m(1001, 1, 2, 1, 2.5, 17.5), m(1001, 1, 6, 1, 1.5, 17), m(1001, 1, 6, 1, 240, 380);
        m(1001, 1, 10, 1, 1.5, 23), m(1001, 1, 10, 1, 240, 538), m(1001, 1, 13, 1, 25, 161),
            m(1001, 1, 13, 1, 240, 679);
        m(1001, 1, 13, 2, 25, 121), m(1001, 1, 13, 2, 240, 530), m(1001, 2, 3, 1, 1.5, 22), m(1001, 2, 3, 1, 300, 408);
        m(1001, 2, 3, 2, 2.5, 22), m(1001, 2, 3, 2, 300, 313), m(1001, 2, 5, 1, 1.5, 26), m(1001, 2, 5, 1, 300, 474);
        // NF C 15-100.
        const double first[] = {15.5, 17.5, 18.5, 19.5, 22, 23, 24, 26};
        // Column c takes first[c - 1]: column 1 starts at 15.5 A and column 8 at 26 A, both for
        // 1.5 mm².
        for (uint16_t c = 1; c <= 8; ++c)
            m(1022, 1, c, 1, 1.5, first[c - 1]);
        m(1022, 1, 1, 1, 120, 239), m(1022, 1, 9, 1, 25, 161), m(1022, 1, 9, 1, 630, 1254);
        m(1022, 1, 9, 2, 25, 121), m(1022, 1, 9, 2, 630, 996);
        m(1022, 2, 1, 1, 1.5, 26), m(1022, 2, 1, 1, 300, 480), m(1022, 2, 1, 2, 10, 57), m(1022, 2, 1, 2, 300, 371);
        m(1022, 2, 2, 1, 1.5, 32), m(1022, 2, 3, 1, 1.5, 31), m(1022, 2, 4, 1, 1.5, 37);
        // NF C 13-200 (material 0: the column tells the metal).
        m(1012, 1, 1, 0, 16, 120), m(1012, 1, 1, 0, 300, 718), m(1012, 1, 2, 0, 16, 126), m(1012, 1, 2, 0, 300, 627);
        m(1012, 2, 1, 0, 10, 78), m(1012, 2, 1, 0, 240, 550), m(1012, 2, 4, 0, 10, 67), m(1012, 2, 4, 0, 240, 410);
        m(1012, 3, 3, 0, 10, 48), m(1012, 3, 3, 0, 240, 345), m(1012, 4, 1, 0, 16, 120), m(1012, 4, 1, 0, 1200, 1480);
        m(1012, 4, 3, 0, 16, 126), m(1012, 4, 8, 0, 16, 101), m(1012, 4, 8, 0, 1200, 945);
        // NEC outside Table 310.15(B)(16) (material 0: the column tells the metal).
        r[RefKey{1051, 1, 3, 0, AwgSize(18)}] = 14;
        r[RefKey{1051, 2, 1, 0, AwgSize(14)}] = 25;
        r[RefKey{1051, 3, 1, 0, AwgSize(14)}] = 34;
        r[RefKey{1051, 5, 1, 0, AwgSize(8)}] = 57;
        return r;
    }();
    return rows;
}

// Checks every row of one table: a reference row, or the published figure
// of one of the combinations. Returns the number of rows checked.
int CheckTable(uint16_t id, uint16_t part, uint16_t col, uint16_t mat, const QVCableIzData* t,
               const std::vector<const Column*>& published)
{
    int rows = 0;
    // The table carries no length; the row of size 0 ends it and is not counted. An empty table
    // therefore returns 0 and raises no failure.
    for (const QVCableIzData* r = t; r->size != 0; ++r, ++rows) {
        // The expectations below print only currents, so the trace adds which standard, part,
        // column, material and size failed.
        SCOPED_TRACE(testing::Message() << id << " " << part << "/" << col << "/" << mat << " size " << r->size);
        // A reference row is settled here and never reaches the published figures. For example, 25
        // mm² copper in part 1, column 13 of standard 1001 must hold 161, whatever the data file
        // says.
        const auto ref = ReferenceRows().find(RefKey{id, part, col, mat, r->size});
        if (ref != ReferenceRows().end()) {
            EXPECT_EQ(r->iz, ref->second);
            continue;
        }
        // One match at the same size is enough, since a column may serve several combinations with
        // different figures. With an empty list nothing can match, so callers pass {} to demand
        // that a table holds reference rows only.
        bool found = false;
        for (const Column* c : published) {
            const auto it = c->find(r->size);
            if (it != c->end() && it->second == r->iz)
                found = true;
        }
        EXPECT_TRUE(found) << "Iz " << r->iz << " is neither a published figure nor a reference row";
    }
    return rows;
}

// A column that serves a single combination holds all its published figures
// between its first and last row.
void CheckComplete(const QVCableIzData* t, const Column& published, uint16_t id, uint16_t part, uint16_t col,
                   uint16_t mat)
{
    // An empty table has no first size, so there is no range to compare.
    if (t->size == 0)
        return;
    // The last size is found by walking to the end row. The range test below compares size codes,
    // so it relies on them rising along the table.
    eConductorSize last = t->size;
    for (const QVCableIzData* r = t; r->size != 0; ++r)
        last = r->size;
    // Published sizes before the first row or after the last are skipped, because a column may
    // cover a shorter range than the standard's table. Only gaps and wrong values inside the range
    // fail.
    for (const auto& [size, iz] : published) {
        if (size < t->size || size > last)
            continue;
        // A reference row may differ from the published figure, and CheckTable has its own
        // comparison for it.
        if (ReferenceRows().count(RefKey{id, part, col, mat, size}) != 0)
            continue;
        // Starting from -1 keeps a lookup that leaves the value untouched from matching a
        // published current by accident.
        double held = -1.0;
        EXPECT_EQ(BT::FindIzFromSize(size, t, held), QVE_S_OK) << id << " " << part << "/" << col << " " << size;
        EXPECT_EQ(held, iz) << id << " " << part << "/" << col << " " << size;
    }
}

// The combinations that each simplified-table column serves.
const std::map<uint16_t, std::vector<std::string>>& kIecColumns = testing_support::IecSimplifiedColumns();
// NF C 15-100 methods B (= B1), C, E and F.
const std::map<uint16_t, std::vector<std::string>> kNfColumns = {
    {1, {"B1 PVC 3"}},
    {2, {"B1 PVC 2", "C PVC 3"}},
    {3, {"E PVC 3"}},
    {4, {"B1 PR 3", "C PVC 2", "F PVC 3"}},
    {5, {"C PR 3", "E PVC 2"}},
    {6, {"B1 PR 2", "E PR 3", "F PVC 2"}},
    {7, {"C PR 2", "F PR 3"}},
    {8, {"E PR 2"}},
    {9, {"F PR 2"}},
};

// Adds the rows checked to the caller's counter instead of returning them, because ASSERT_NE needs
// a function that returns void. A failed assertion leaves only this function, so the caller still
// goes on to test its row count.
void CheckSimplified(uint16_t id, const std::map<uint16_t, std::vector<std::string>>& columns, int& checked)
{
    // The pointers collected in published refer into this map, so it has to live until both
    // helpers have run.
    const auto capacities = ReadCapacities();
    StandardHolder s(id);
    for (const auto& [col, combinations] : columns) {
        // Material 1 is copper and 2 is aluminium, in the table request and in the metal name
        // alike.
        for (uint16_t mat : {1, 2}) {
            const std::string metal = mat == 1 ? "Cu" : "Al";
            std::vector<const Column*> published;
            for (const std::string& c : combinations) {
                const auto it = capacities.find(KeyOf(c, metal));
                // A combination without a column in the data file is left out. If none remains,
                // only reference rows can pass CheckTable.
                if (it != capacities.end())
                    published.push_back(&it->second);
            }
            const QVCableIzData* t = s->GetIzTable(1, col, mat);
            ASSERT_NE(t, nullptr) << id << " " << col << " " << mat;
            checked += CheckTable(id, 1, col, mat, t, published);
            // With several combinations a row may hold the figure of any of them, so completeness
            // against one would fail wrongly. IEC column 2 serves only A2 PVC 3 and is checked;
            // column 3 serves two and is not.
            if (combinations.size() == 1 && !published.empty())
                CheckComplete(t, *published[0], id, 1, col, mat);
        }
    }
}

// The reader silently skips rows with fewer than seven fields, so a damaged file could leave too
// little to compare with. The minimum number of columns catches that, and the single known figure,
// 50 A for 10 mm², confirms the order of the fields.
TEST(PublishedFigures, CapacitiesFileIsRead)
{
    const auto capacities = ReadCapacities();
    EXPECT_GE(capacities.size(), 60u);
    EXPECT_EQ(capacities.at(Key{"B.52.4", "PVC", "3", "Cu", "B1"}).at(MetricSize(10)), 50);
}

// Derived cells pass here as well, since the smallest figure of a column's combinations is itself
// a published one. The minimum count matters because shortened or empty tables would otherwise
// pass; RangeOf and kMetricSizes together describe 283 cells.
TEST(PublishedFigures, Iec60364SimplifiedTable)
{
    int checked = 0;
    CheckSimplified(1001, kIecColumns, checked);
    EXPECT_GE(checked, 230);
}

// Size ranges of the simplified table's columns, in mm².
struct ColumnRange {
    // Both metals end at the same section and differ only in where they start. The limits are
    // inclusive.
    double cuFirst, alFirst, last;
};
// The bands are tested in rising order, so each needs only its upper column number. Any column
// above 12 gets the last range. Column 5 in aluminium runs from 2.5 to 120 mm², which is 11 sizes.
ColumnRange RangeOf(uint16_t column)
{
    if (column <= 4)
        return {1.5, 2.5, 25};
    if (column == 5)
        return {1.5, 2.5, 120};
    if (column <= 12)
        return {1.5, 2.5, 240};
    return {25, 25, 240};
}

// Must stay in rising order, because the sizes picked from it are compared with the table's rows
// in sequence. 300 lies beyond every limit that RangeOf returns and so is never expected.
const double kMetricSizes[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120, 150, 185, 240, 300};

// Cells that the published figures of the column's combinations give only
// jointly: each takes the smallest published figure among its column's
// combinations at that size and metal; `from` names the published rows that
// carry that smallest figure.
struct DerivedCell {
    uint16_t column, material;
    double section;
    // Written exactly as NameOf builds it, table then method, because it is compared as text. Rows
    // that tie for the smallest figure are joined by a comma and a space, in the order of the
    // column's combinations.
    const char* from;
};
// Each cell may be listed once and must be met by a held row. A repeated cell would collapse into
// one map entry, leaving the count of derived cells seen one short of the array's length.
const DerivedCell kDerivedCells[] = {
    {7, 1, 1.5, "B.52.10/11 E"},
    {7, 1, 2.5, "B.52.10/11 E"},
    {7, 1, 4, "B.52.10/11 E"},
    {7, 1, 6, "B.52.10/11 E"},
    {7, 1, 25, "B.52.10/11 E"},
    {7, 1, 35, "B.52.10/11 E"},
    {7, 1, 50, "B.52.10/11 E"},
    {7, 1, 70, "B.52.5 B2"},
    {7, 1, 95, "B.52.5 B2"},
    {7, 1, 120, "B.52.5 B2"},
    {7, 2, 2.5, "B.52.10/11 E"},
    {7, 2, 4, "B.52.10/11 E"},
    {7, 2, 6, "B.52.10/11 E"},
    {7, 2, 10, "B.52.10/11 E"},
    {7, 2, 16, "B.52.10/11 E"},
    {7, 2, 25, "B.52.10/11 E"},
    {7, 2, 35, "B.52.10/11 E"},
    {7, 2, 50, "B.52.10/11 E"},
    {7, 2, 70, "B.52.10/11 E"},
    {7, 2, 95, "B.52.10/11 E"},
    {7, 2, 120, "B.52.10/11 E"},
    {7, 2, 150, "B.52.5 B2"},
    {7, 2, 185, "B.52.5 B2"},
    {7, 2, 240, "B.52.5 B2"},
    {9, 2, 6, "B.52.10/11 E"},
    {9, 2, 10, "B.52.10/11 E"},
    {10, 1, 25, "B.52.12/13 E"},
    {10, 1, 35, "B.52.12/13 E"},
    {10, 1, 50, "B.52.12/13 E"},
    {10, 1, 70, "B.52.12/13 E"},
    {10, 1, 95, "B.52.12/13 E"},
    {10, 1, 120, "B.52.12/13 E"},
    {10, 1, 150, "B.52.3 B1"},
    {10, 1, 185, "B.52.3 B1"},
    {10, 2, 2.5, "B.52.12/13 E"},
    {10, 2, 4, "B.52.12/13 E"},
    {10, 2, 6, "B.52.12/13 E"},
    {10, 2, 10, "B.52.12/13 E"},
    {10, 2, 16, "B.52.12/13 E"},
    {10, 2, 25, "B.52.12/13 E"},
    {10, 2, 35, "B.52.12/13 E"},
    {10, 2, 50, "B.52.12/13 E"},
    {10, 2, 70, "B.52.12/13 E"},
    {10, 2, 95, "B.52.12/13 E"},
    {10, 2, 120, "B.52.12/13 E"},
    {10, 2, 150, "B.52.12/13 E"},
    {10, 2, 185, "B.52.12/13 E"},
    {10, 2, 240, "B.52.12/13 E"},
};

// Leaves out insulation, loaded conductors and metal: the key of "E PVC 3" becomes "B.52.10/11 E".
std::string NameOf(const Key& k) { return std::get<0>(k) + " " + std::get<4>(k); }

// Every size of every column's range, copper and aluminium, has its row, and
// the row is a reference row, a published figure of one of the column's
// combinations, or a derived cell; a derived cell holds the smallest figure of
// the combinations and comes from the rows it names.
TEST(PublishedFigures, Iec60364SimplifiedTableHasEveryCellOfItsRanges)
{
    const auto capacities = ReadCapacities();
    std::map<std::tuple<uint16_t, uint16_t, eConductorSize>, std::string> derived;
    // The section is turned into a size code here so that the lookup by r->size below can find it.
    for (const DerivedCell& d : kDerivedCells)
        derived[{d.column, d.material, MetricSize(d.section)}] = d.from;
    StandardHolder s(1001);
    size_t derivedSeen = 0;
    for (const auto& [col, combinations] : kIecColumns) {
        for (uint16_t mat : {1, 2}) {
            const std::string metal = mat == 1 ? "Cu" : "Al";
            const QVCableIzData* t = s->GetIzTable(1, col, mat);
            ASSERT_NE(t, nullptr);
            const ColumnRange range = RangeOf(col);
            const double first = mat == 1 ? range.cuFirst : range.alFirst;
            std::vector<eConductorSize> expectedSizes;
            // Both limits come from the same literals as the list, so the exact comparisons
            // include the end sizes.
            for (double section : kMetricSizes)
                if (section >= first && section <= range.last)
                    expectedSizes.push_back(MetricSize(section));
            std::vector<eConductorSize> held;
            for (const QVCableIzData* r = t; r->size != 0; ++r) {
                held.push_back(r->size);
                EXPECT_EQ(r->marks, 0u) << "column " << col << " " << metal << " " << r->size;
            }
            // Comparing the whole sequences catches a missing size, an extra one, a repeated one
            // and a wrong order at once.
            EXPECT_EQ(held, expectedSizes) << "column " << col << " " << metal;
            for (const QVCableIzData* r = t; r->size != 0; ++r) {
                SCOPED_TRACE(testing::Message() << "column " << col << " " << metal << " size " << r->size);
                // The published figures of the column's combinations at this size.
                std::vector<std::pair<double, std::string>> figures;
                // Gathers the figure of each combination that has one at this size, with its
                // source. The list may stay empty, which only a reference row may get away with.
                for (const std::string& c : combinations) {
                    const Key k = KeyOf(c, metal);
                    const auto it = capacities.find(k);
                    if (it == capacities.end())
                        continue;
                    const auto f = it->second.find(r->size);
                    if (f != it->second.end())
                        figures.emplace_back(f->second, NameOf(k));
                }
                const auto ref = ReferenceRows().find(RefKey{1001, 1, col, mat, r->size});
                const auto d = derived.find({col, mat, r->size});
                // The order of the cases matters: a reference row is judged by its fixed value
                // alone, then the derived cells are tried, and only what is left must equal a
                // published figure.
                if (ref != ReferenceRows().end()) {
                    EXPECT_EQ(r->iz, ref->second) << "reference row";
                    // A cell listed both ways would never reach the derived branch, so it is
                    // reported here directly.
                    EXPECT_EQ(d, derived.end()) << "a reference row is not derived";
                } else if (d != derived.end()) {
                    ++derivedSeen;
                    // The next line reads the first figure, so an empty list has to stop the test.
                    ASSERT_FALSE(figures.empty()) << "derived from " << d->second;
                    double smallest = figures.front().first;
                    for (const auto& f : figures)
                        smallest = std::min(smallest, f.first);
                    // Collects every source that carries the smallest figure, not just the first.
                    // If B2 and E tied in column 7, the text would be "B.52.5 B2, B.52.10/11 E"
                    // and a cell naming only one of them would fail.
                    std::string from;
                    for (const auto& f : figures)
                        if (f.first == smallest)
                            from += (from.empty() ? "" : ", ") + f.second;
                    EXPECT_EQ(r->iz, smallest) << "derived from " << d->second;
                    EXPECT_EQ(from, d->second) << "derived from " << d->second;
                } else {
                    // Only whether a match exists counts; with several matches the last name is
                    // kept.
                    std::string published;
                    for (const auto& f : figures)
                        if (f.first == r->iz)
                            published = f.second;
                    EXPECT_FALSE(published.empty())
                        << "Iz " << r->iz << " is neither published, derived nor a reference row";
                }
            }
        }
    }
    // Fails when a listed cell has no row, for instance because its size lies outside the table,
    // which the loop over held rows cannot notice.
    EXPECT_EQ(derivedSeen, std::size(kDerivedCells));
}

TEST(PublishedFigures, Iec60364MethodD1)
{
    const auto capacities = ReadCapacities();
    StandardHolder s(1001);
    // Indexed by column minus 3: column 3 is two loaded conductors with PVC and column 6 is three
    // with XLPE.
    const char* tables[] = {"B.52.2 PVC 2", "B.52.4 PVC 3", "B.52.3 XLPE 2", "B.52.5 XLPE 3"};
    int checked = 0;
    for (uint16_t col = 3; col <= 6; ++col) {
        std::stringstream ss(tables[col - 3]);
        std::string table, insulation, loaded;
        ss >> table >> insulation >> loaded;
        for (uint16_t mat : {1, 2}) {
            // at() throws if the data file lacks the column, so a missing D1 column fails the test
            // instead of comparing with an empty one.
            const Column& published = capacities.at(Key{table, insulation, loaded, mat == 1 ? "Cu" : "Al", "D1"});
            const QVCableIzData* t = s->GetIzTable(2, col, mat);
            ASSERT_NE(t, nullptr);
            checked += CheckTable(1001, 2, col, mat, t, {&published});
            CheckComplete(t, published, 1001, 2, col, mat);
            // CheckComplete ignores published sizes outside the held range; equal counts close
            // that gap at both ends.
            EXPECT_EQ(BT::GatIzTableItemsCount(t), published.size()) << col << " " << mat;
        }
    }
    EXPECT_EQ(checked, 4 * 16 + 4 * 15); // the published D1 rows: copper 1.5, aluminium 2.5 to 300 mm²
}

// The column list writes the insulation as PR, which KeyOf turns into XLPE, so the figures of the
// IEC data file serve this standard too.
TEST(PublishedFigures, NfC15100)
{
    int checked = 0;
    CheckSimplified(1022, kNfColumns, checked);
    EXPECT_GE(checked, 150);
    // Method D: reference rows only.
    StandardHolder s(1022);
    // Columns 2 to 4 have no aluminium reference rows, so their aluminium tables pass only when
    // empty.
    for (uint16_t col = 1; col <= 4; ++col)
        for (uint16_t mat : {1, 2})
            CheckTable(1022, 2, col, mat, s->GetIzTable(2, col, mat), {});
}

// ReferenceRows lists 15 rows for standard 1012, and no published figures are offered. The total
// therefore shows that the rows are held as well as allowed, while columns without a reference row
// must exist but be empty.
TEST(PublishedFigures, NfC13200HoldsReferenceRowsOnly)
{
    StandardHolder s(1012);
    int rows = 0;
    for (uint16_t part = 1; part <= 4; ++part) {
        for (uint16_t col = 1; col <= (part == 4 ? 8 : 4); ++col) {
            const QVCableIzData* t = s->GetIzTable(part, col, 0);
            ASSERT_NE(t, nullptr);
            rows += CheckTable(1012, part, col, 0, t, {});
        }
    }
    EXPECT_EQ(rows, 15);
}

// stoi reads the leading digits and stops at the first other character, so the suffix has to be
// looked for separately: "4/0" gives 4 and goes to AwgZerosSize, where plain "4" goes to AwgSize.
// Text that does not start with a number throws.
eConductorSize NecSize(const std::string& text)
{
    const int n = std::stoi(text);
    if (text.find("kcmil") != std::string::npos)
        return KcmilSize(n);
    if (text.find("/0") != std::string::npos)
        return AwgZerosSize(n);
    return AwgSize(n);
}

TEST(PublishedFigures, NecTable310_15B16AndReferenceRows)
{
    std::ifstream in(std::string(FERLAN_TEST_DATA_DIR) + "/nec-ampacity.tsv");
    ASSERT_TRUE(in.good());
    std::vector<Column> columns(6);
    std::string line;
    bool block = false, header = false;
    while (std::getline(in, line)) {
        // A line starting with a bracket opens a new block and ends the previous one, so the
        // figures of other blocks are never read.
        if (!line.empty() && line[0] == '[') {
            block = line == "[nec_310_16_allowable_ampacity]";
            header = true;
            continue;
        }
        // Skipped before the heading test, so comments or blank lines between the block name and
        // its column headings do not use up the header flag.
        if (!block || line.empty() || line[0] == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        const auto f = Fields(line);
        // Field 0 is the size and fields 1 to 6 are the currents of columns 1 to 6. A dash means
        // no figure, and the size is then absent from that column instead of being stored as zero.
        for (size_t c = 0; c < 6; ++c)
            if (f[1 + c] != "-")
                columns[c][NecSize(f[0])] = std::stod(f[1 + c]);
    }
    // If the block name were not found, the columns would stay empty and the completeness loop
    // below would have nothing to check.
    ASSERT_EQ(columns[0].size(), 28u);
    StandardHolder s(1051);
    int rows = 0;
    for (uint16_t col = 1; col <= 6; ++col) {
        const QVCableIzData* t = s->GetIzTable(1, col, 0);
        rows += CheckTable(1051, 1, col, 0, t, {&columns[col - 1]});
        // Every published row is held.
        for (const auto& [size, iz] : columns[col - 1]) {
            // Checked without the range limits of CheckComplete, so a table that starts late or
            // stops early fails too.
            double held = -1.0;
            EXPECT_EQ(BT::FindIzFromSize(size, t, held), QVE_S_OK) << col << " " << size;
            EXPECT_EQ(held, iz) << col << " " << size;
        }
    }
    // The sum is 166. The extra row passes CheckTable through the reference row of column 3, 14 A.
    EXPECT_EQ(rows, 28 * 3 + 27 * 3 + 1); // copper 90 °C also holds 18 AWG
    // Part 2 has six columns and the others four. No reference row is listed for part 4, so its
    // tables pass only when empty.
    for (uint16_t part = 2; part <= 5; ++part)
        for (uint16_t col = 1; col <= (part == 2 ? 6 : 4); ++col)
            CheckTable(1051, part, col, 0, s->GetIzTable(part, col, 0), {});
}

} // namespace
} // namespace qv::elec
