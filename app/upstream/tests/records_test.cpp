// The defaults of the upstream data and the overload current of a fuse.
#include "upstream/upstream_walk.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// Fields are first set away from their defaults so that Clear has something to undo. The mark
// RepereProtA is the exception: it must survive.
TEST(UpstreamRecords, AClearedGatheringHasNoProtectionAndRatiosOfOne)
{
    TCAmontReseau a;
    a.FData.ProtA = 1;
    a.FData.RepereProtA = "Q1";
    a.FData.KUA = 2;
    a.FDDRTrouve = true;
    a.FIsASIValideN = false;
    a.Clear();
    EXPECT_EQ(a.FData.ProtA, 15);
    EXPECT_EQ(a.FData.ProtSurchA, 15);
    EXPECT_EQ(a.FData.PolProtA, 1);
    EXPECT_EQ(a.FData.ProtUCA, 1);
    EXPECT_EQ(a.FData.KUA, 1);
    EXPECT_EQ(a.FData.KUAmAv, 1);
    EXPECT_EQ(a.FData.NbreMinProtParalA, 1);
    EXPECT_EQ(a.FData.NbreMaxProtParalA, 1);
    EXPECT_TRUE(a.FData.CrbesTCOkA);
    EXPECT_FALSE(a.FDDRTrouve);
    EXPECT_TRUE(a.FIsASIValideN);
    EXPECT_EQ(a.FData.RepereProtA, "Q1") << "the base device's mark stays until another is found";
}

// Kind 7 gives the same 110 with or without an i2 of 160. Kind 19 takes i2 for the year 2020 but
// 1.1 × 100 = 110 for 2021.
TEST(UpstreamRecords, OverloadCurrentOfAFuseWithConventionalFusingCurrent)
{
    struct Case {
        uint8_t kind;
        double incc, i2;
        int annee;
        double expected; // A, 3 s.f.
    };
    for (const Case& c : {Case{7, 10, 0, 0, 13.0}, Case{7, 100, 0, 0, 110}, Case{7, 100, 160, 0, 110},
                          Case{19, 100, 160, 2020, 160}, Case{19, 100, 160, 2021, 110}, Case{20, 100, 160, 2021, 110},
                          Case{7, 16, 0, 0, 17.6}}) {
        const double v = InSurchDecFusible(c.kind, 1, c.incc, c.i2, c.annee);
        // Scales to three significant figures: 13 gives p = 10, 110 gives p = 1. The current must
        // be above zero for the logarithm.
        const double p = std::pow(10.0, 2 - std::floor(std::log10(v)));
        EXPECT_DOUBLE_EQ(std::round(v * p) / p, c.expected) << int(c.kind) << " " << c.incc << " " << c.annee;
    }
    // 1.3 × 10 = 13, then doubled by the ratio of 2.
    EXPECT_DOUBLE_EQ(InSurchDecFusible(7, 2, 10, 0, 0), 26) << "× the ratio";
}

} // namespace
} // namespace fer
