// The upstream-fuse selectivity tables.
#include "protection/fuse_selectivity.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The label becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores only.
struct SelCase {
    const char* label;
    bool aMUpstream;
    float amont;
    float gG;
    float aM;
};

class FuseSelectivityRows : public ::testing::TestWithParam<SelCase> {};

TEST_P(FuseSelectivityRows, GivesTheLargestSelectiveRatings)
{
    const SelCase& c = GetParam();
    TFuseSelectivity tables;
    FillFuseSelectivityTables(tables);
    // The upstream kind picks the table and the rating picks the row; the row's two columns are
    // the limits for a gG and an aM fuse downstream. The null check must stop the test, since the
    // row is read next.
    const TSelRow* row = FindSelRow(c.aMUpstream ? tables.aMAmont : tables.gGAmont, c.amont);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->gG, c.gG);
    EXPECT_EQ(row->aM, c.aM);
}

INSTANTIATE_TEST_SUITE_P(Tables, FuseSelectivityRows,
                         ::testing::Values(SelCase{"gG4", false, 4, 1, 1}, SelCase{"gG900", false, 900, 630, 400},
                                           SelCase{"gG1000", false, 1000, 630, 400},
                                           SelCase{"gG1800", false, 1800, 1250, 800}, SelCase{"aM4", true, 4, 4, 2},
                                           SelCase{"aM200", true, 200, 160, 120}, SelCase{"aM900", true, 900, 500, 630},
                                           SelCase{"aM1800", true, 1800, 1000, 1250}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(FuseSelectivity, AbsentRatingsMatchNoRowAndTheLastRowStaysZero)
{
    TFuseSelectivity tables;
    FillFuseSelectivityTables(tables);
    EXPECT_EQ(FindSelRow(tables.gGAmont, 300), nullptr);
    EXPECT_EQ(FindSelRow(tables.aMAmont, 300), nullptr);
    // The spare row 28 holds a rating of 0, so a plain search over all rows would match it; the
    // look-up must not.
    EXPECT_EQ(FindSelRow(tables.gGAmont, 0), nullptr);
    EXPECT_EQ(tables.gGAmont[28].amont, 0.0f);
    EXPECT_EQ(tables.aMAmont[28].aM, 0.0f);
    // Ratings rise strictly down both tables.
    for (int i = 1; i < 28; ++i) {
        // Rows 0 to 27 only: the zero of row 28 would break the rise.
        EXPECT_GT(tables.gGAmont[i].amont, tables.gGAmont[i - 1].amont) << i;
        EXPECT_EQ(tables.aMAmont[i].amont, tables.gGAmont[i].amont) << i;
    }
}

} // namespace
