/*
 * Checks the start call of the spread library: four zeros give a nonzero result, also when
 * repeated, and mark it started, while a one in any position gives 0.
 */
#include "platform/spread/spread_library.h"

#include <gtest/gtest.h>

using namespace platform::spread;

namespace {

TEST(SpreadSheetProc, TheZeroStartCallStartsTheLibraryAndMayBeRepeated)
{
    EXPECT_NE(SpreadSheetProc(0, 0, 0, 0), 0);
    EXPECT_TRUE(SpreadLibraryStarted());
    EXPECT_NE(SpreadSheetProc(0, 0, 0, 0), 0);
}

TEST(SpreadSheetProc, OtherArgumentsAreNotUnderstood)
{
    EXPECT_EQ(SpreadSheetProc(1, 0, 0, 0), 0);
    EXPECT_EQ(SpreadSheetProc(0, 1, 0, 0), 0);
    EXPECT_EQ(SpreadSheetProc(0, 0, 1, 0), 0);
    EXPECT_EQ(SpreadSheetProc(0, 0, 0, 1), 0);
}

} // namespace
