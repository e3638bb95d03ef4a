// The main window unit's preparations: palette sizes at the screen's
// resolution, the two program cursors beside the grid cursors.
#include "controls/grid_cursors.h"
#include "mainwindow/main_window_unit.h"
#include "platform/testing/test_application.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Checks what PrepareMainWindowUnit sets up: the two symbol palette sizes, which are 32 and 50 at
// 96 dots per inch and are scaled by dpi / 96, and the two program cursors, which must live beside
// those of the grids.
struct PaletteCase {
    const char* name;
    int dpi;
    int small, large;
};

class PaletteSizes : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteSizes, FollowTheScreen)
{
    platform::test_support::app();
    const PaletteCase& c = GetParam();
    PrepareMainWindowUnit(c.dpi);
    EXPECT_EQ(SymbolPaletteSmall(), c.small);
    EXPECT_EQ(SymbolPaletteLarge(), c.large);
    // The sizes stay in force between calls, so those of 96 dots per inch are put back for the
    // tests that follow.
    PrepareMainWindowUnit(96);
}

// At 120 the large size is 50 * 120 / 96 = 62.5, which gives 63; cutting off the fraction would
// give 62.
INSTANTIATE_TEST_SUITE_P(Screens, PaletteSizes,
                         ::testing::Values(PaletteCase{"At96", 96, 32, 50}, PaletteCase{"At120", 120, 40, 63},
                                           PaletteCase{"At144", 144, 48, 75},
                                           // 50 * 110 / 96 = 57.29; 32 * 110 / 96 = 36.67
                                           PaletteCase{"At110Rounds", 110, 37, 57}),
                         [](const ::testing::TestParamInfo<PaletteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(MainWindowUnit, CursorsJoinTheGridCursors)
{
    platform::test_support::app();
    PrepareMainWindowUnit(96);
    // Registered second on purpose: it must not drop the two cursors already in place.
    RegisterGridCursors();
    EXPECT_EQ(ScreenCursor(kCursorDragCopy).shape(), Qt::DragCopyCursor);
    EXPECT_EQ(ScreenCursor(kCursorHandGrab).shape(), Qt::OpenHandCursor);
    // The grid cursors are still registered after the program's own.
    EXPECT_EQ(ScreenCursor(11).shape(), Qt::SizeAllCursor);
    EXPECT_EQ(RequiredAuxiliariesFormat(), QStringLiteral("FERLAN5 RequiredAuxiliaries FORMAT"));
}

} // namespace
