// Searching a column or a row of cells for a text.
#include "platform/spread/spread_view.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

struct SearchCase {
    // Also serves as the generated test's name suffix, so it has to be unique and hold only
    // letters, digits or underscores.
    const char* name;
    bool byColumn;
    int32_t start;
    const char* text;
    // As the cases use it: 0 compares whole cells in any case, 2 accepts a part of the cell, 8
    // minds the case, and 10 is 8 + 2.
    int16_t flags;
    // The row found when byColumn is set, the column otherwise; -1 when nothing matches.
    int32_t expected;
};
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, FirstMatchAfterTheStart)
{
    platform::test_support::app();
    SpreadView view;
    HSS h = view.sheet();
    SSSetMaxCols(h, 5);
    SSSetMaxRows(h, 10);
    // Column 2 and row 3 hold the same texts at the same positions.
    const char* texts[] = {"Câble", "câble cuivre", "Disjoncteur", "CÂBLE"};
    // Texts go to positions 2 to 5. The column and the row cross at column 2, row 3, where the
    // write for i = 1 comes last and leaves "câble cuivre".
    for (int i = 0; i < 4; ++i) {
        SSSetData(h, 2, i + 2, QString::fromUtf8(texts[i]));
        SSSetData(h, i + 2, 3, QString::fromUtf8(texts[i]));
    }
    const SearchCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    // The start itself is not searched: "câble" from row 2 gives 5, though row 2 holds "Câble". A
    // start of 0 therefore takes in the first cell.
    const int32_t got =
        c.byColumn ? SSSearchCol(h, 2, c.start, -1, text, c.flags) : SSSearchRow(h, 3, c.start, -1, text, c.flags);
    EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Flags, SearchTest,
                         ::testing::Values(SearchCase{"WholeCellAnyCase", true, 0, "câble", 0, 2},
                                           SearchCase{"WholeCellAfterTheStart", true, 2, "câble", 0, 5},
                                           SearchCase{"WholeCellCaseSensitive", true, 0, "CÂBLE", 8, 5},
                                           SearchCase{"PartOfTheCell", true, 2, "cuivre", 2, 3},
                                           SearchCase{"PartCaseSensitiveMisses", true, 0, "CUIVRE", 10, -1},
                                           SearchCase{"NoneAfterTheLast", true, 5, "câble", 0, -1},
                                           SearchCase{"RowWholeCell", false, 0, "disjoncteur", 0, 4},
                                           SearchCase{"RowPartAfterTheStart", false, 2, "âble", 2, 3},
                                           SearchCase{"RowNoMatch", false, 0, "fusible", 2, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnhancedHeaderColours, KeptAsGiven)
{
    platform::test_support::app();
    SpreadView view;
    HSS h = view.sheet();
    const SSColor ten[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const SSColor six[6] = {11, 12, 13, 14, 15, 16};
    ASSERT_TRUE(SSSetEnhancedColumnHeaderColors(h, ten));
    ASSERT_TRUE(SSSetEnhancedCornerColors(h, six));
    // Zero-filled, so the checks below pass only if the getters wrote the arrays.
    SSColor back[10] = {}, corner[6] = {};
    ASSERT_TRUE(SSGetEnhancedColumnHeaderColors(h, back));
    ASSERT_TRUE(SSGetEnhancedCornerColors(h, corner));
    EXPECT_EQ(back[9], 10);
    EXPECT_EQ(corner[0], 11);
    // A null sheet handle is answered with false.
    EXPECT_FALSE(SSSetEnhancedRowHeaderColors(nullptr, ten));
}

} // namespace
