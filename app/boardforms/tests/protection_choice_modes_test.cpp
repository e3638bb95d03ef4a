// The choice modes of a board's incoming devices.
#include "boardforms/protection_choice_modes.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

TEST(ProtectionChoiceModes, TheModeIsNormalisedAfterEveryChange)
{
    const struct {
        uint8_t mode;
        bool forced;
        uint8_t protTab, modeTab;
        bool backup;
        uint8_t wantMode;
        bool wantForced, rowsShown, familyEnabled;
    } cases[] = {
        {0, false, 1, 1, false, 0, false, true, true},  // automatic economic choice
        {0, true, 1, 1, false, 1, true, true, true},    // a forced device stays the user's choice
        {3, true, 1, 1, false, 3, false, false, false}, // out of catalogue drops the forcing
        {2, true, 1, 1, false, 2, true, false, false},  // the costing tool keeps it
        {7, false, 1, 1, false, 0, false, true, true},  // beyond the four modes: automatic
        {1, false, 14, 1, false, 1, false, false, false}, // kind 14 has no catalogue rows
        {1, false, 1, 3, false, 1, false, true, false}, // backup-only board: normal family not forced here
        {1, false, 1, 1, true, 1, false, true, false},  // normal-only board: same for the backup
        {1, false, 1, 2, true, 1, false, true, true},
    };
    for (const auto& c : cases) {
        const TModeChoix r = MajModeChoix(c.mode, c.forced, c.protTab, c.modeTab, c.backup);
        EXPECT_EQ(r.mode, c.wantMode) << int(c.mode) << " " << c.forced;
        EXPECT_EQ(r.forced, c.wantForced) << int(c.mode) << " " << c.forced;
        EXPECT_EQ(r.rowsShown, c.rowsShown) << int(c.mode) << " " << int(c.protTab);
        EXPECT_EQ(r.familyEnabled, c.familyEnabled) << int(c.mode) << " " << int(c.modeTab) << " " << c.backup;
    }
}

TEST(ProtectionChoiceModes, ALockedBoardOffersNoModeAndTheCostingToolOnlyWhenLinked)
{
    const TModesMenu locked = PpModesState(true, 1, true);
    EXPECT_EQ(locked.checked, -1);
    for (bool e : locked.enabled)
        EXPECT_FALSE(e);
    const TModesMenu open = PpModesState(false, 3, false);
    EXPECT_EQ(open.checked, 3);
    EXPECT_TRUE(open.enabled[0] && open.enabled[1] && open.enabled[3]);
    EXPECT_FALSE(open.enabled[2]);
    EXPECT_EQ(PpModesState(false, 9, false).checked, 0);
}

} // namespace
} // namespace fer
