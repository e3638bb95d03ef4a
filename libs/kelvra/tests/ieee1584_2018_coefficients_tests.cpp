// Every cell of the compiled-in IEEE 1584-2018 coefficient tables against the
// published tables (Tables 1, 2, 3, 4, 5 and 7), read from the data file.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "standards/ieee_1584_2018/ieee1584_2018_coefficients.h"

namespace qv::elec::detail {
namespace {

using Row = std::vector<std::string>;
using Sections = std::map<std::string, std::vector<Row>>;

// Sections are keyed by their whole heading line, brackets included. The first line after a
// heading that is neither blank nor a # comment holds the column captions and is dropped. A file
// that cannot be opened gives an empty map, because the loop never runs; the caller has to assert
// on that.
Sections ReadTables()
{
    std::ifstream in(KELVRA_IEEE1584_2018_TSV);
    Sections out;
    std::string line, section;
    bool header = false;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == '[') {
            section = line;
            header = true;
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        Row cells;
        std::stringstream ss(line);
        std::string cell;
        // Two tabs in a row give an empty cell, but a tab at the end of the line gives none:
        // "a\t\tb" is three cells, "a\t" is one.
        while (std::getline(ss, cell, '\t'))
            cells.push_back(cell);
        out[section].push_back(cells);
    }
    return out;
}

// Returns the first match, as a pointer into `s` that is good only while the map lives and stays
// unchanged. A missing section and a missing row both give nullptr.
const Row* Find(const Sections& s, const std::string& section, const std::string& key0, const std::string& key1 = "")
{
    const auto it = s.find(section);
    if (it == s.end())
        return nullptr;
    for (const Row& r : it->second)
        if (!r.empty() && r[0] == key0 && (key1.empty() || (r.size() > 1 && r[1] == key1)))
            return &r;
    return nullptr;
}

// The cells from `first` on, as numbers, must equal `values` exactly.
void ExpectCells(const Row* row, size_t first, const double* values, size_t count, const std::string& what)
{
    ASSERT_NE(row, nullptr) << what;
    // Checked before the loop indexes the row, so a missing or surplus column fails here: Table 1
    // rows need 2 labels + 10 values = 12 cells. A failed ASSERT leaves only this helper, and the
    // test goes on with the next row.
    ASSERT_EQ(row->size(), first + count) << what;
    for (size_t i = 0; i < count; ++i)
        EXPECT_EQ(values[i], std::stod((*row)[first + i])) << what << " k" << (i + 1);
}

TEST(Ieee1584_2018Coefficients, EveryCellMatchesThePublishedTables)
{
    const Sections t = ReadTables();
    ASSERT_FALSE(t.empty());
    const struct {
        uint16_t code;
        const char* name;
    } configs[] = {{EC_VCB, "VCB"}, {EC_VCBB, "VCBB"}, {EC_HCB, "HCB"}, {EC_VOA, "VOA"}, {EC_HOA, "HOA"}};
    int cells = 0;
    for (const auto& c : configs) {
        const ConfigCoeffs2018* k = FindConfigCoeffs2018(c.code);
        ASSERT_NE(k, nullptr) << c.name;
        const std::string n = c.name;
        ExpectCells(Find(t, "[table1_arcing_current]", n, "0.6"), 2, k->arc600.k, 10, n + " Iarc 600 V");
        ExpectCells(Find(t, "[table1_arcing_current]", n, "2.7"), 2, k->arc2700.k, 10, n + " Iarc 2700 V");
        ExpectCells(Find(t, "[table1_arcing_current]", n, "14.3"), 2, k->arc14300.k, 10, n + " Iarc 14300 V");
        ExpectCells(Find(t, "[table2_arcing_current_variation]", n), 1, k->variation, 7, n + " VarCf");
        ExpectCells(Find(t, "[table3_energy_boundary_600V]", n), 1, k->energy600.k, 13, n + " E 600 V");
        ExpectCells(Find(t, "[table4_energy_boundary_2700V]", n), 1, k->energy2700.k, 13, n + " E 2700 V");
        ExpectCells(Find(t, "[table5_energy_boundary_14300V]", n), 1, k->energy14300.k, 13, n + " E 14300 V");
        // Three arcing rows of 10, 7 variation cells and three energy rows of 13 make 76 per
        // configuration.
        cells += 30 + 7 + 39;
        const Row* typical = Find(t, "[table7_enclosure_correction]", "Typical", n);
        const Row* shallow = Find(t, "[table7_enclosure_correction]", "Shallow", n);
        // Table 7 names the box type first and the configuration second. Having a "Typical" row
        // there is what marks a configuration as boxed.
        EXPECT_EQ(k->enclosure.inBox, typical != nullptr) << n;
        if (typical != nullptr) {
            ExpectCells(typical, 2, k->enclosure.typical, 3, n + " typical box");
            ExpectCells(shallow, 2, k->enclosure.shallow, 3, n + " shallow box");
            cells += 6;
        }
    }
    // 380 + 18 = 398 holds only if exactly three of the five configurations have enclosure rows.
    EXPECT_EQ(cells, 5 * 76 + 3 * 6);
    // Codes without a table entry must give nullptr, not a neighbouring configuration.
    EXPECT_EQ(FindConfigCoeffs2018(50), nullptr);
    EXPECT_EQ(FindConfigCoeffs2018(56), nullptr);
}

TEST(Ieee1584_2018Coefficients, EnclosureEquationConstants)
{
    // A and B of the equivalent width and height (VCB 4/20, VCBB 10/24, HCB 10/22).
    const struct {
        uint16_t code;
        double a, b;
    } cases[] = {{EC_VCB, 4, 20}, {EC_VCBB, 10, 24}, {EC_HCB, 10, 22}};
    for (const auto& c : cases) {
        const ConfigCoeffs2018* k = FindConfigCoeffs2018(c.code);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->enclosure.a, c.a) << c.code;
        EXPECT_EQ(k->enclosure.b, c.b) << c.code;
    }
}

} // namespace
} // namespace qv::elec::detail
