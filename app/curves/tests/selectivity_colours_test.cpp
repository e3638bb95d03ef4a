/*
 * Checks that GetSelectivityColors copies the colours of the current main window services into the
 * shared SelectivityCurveColours. Both are global state, so the test puts back the services
 * pointer after the copy.
 */
#include "curves/selectivity_colours.h"
#include "services/main_window_services.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

class ColourServices : public TMainWindowServices {
public:
    uint32_t ColorSelAval() const override { return 0x123456; }
    uint32_t ColorLimitation() const override { return 0xABCDEF; }
};

TEST(GetSelectivityColors, CopiesTheMainWindowsColours)
{
    EXPECT_EQ(SelectivityCurveColours().Amont, 0x800000u);
    EXPECT_EQ(SelectivityCurveColours().Coller, 0x808000u);
    ColourServices services;
    TMainWindowServices* saved = MainWindowServices();
    SetMainWindowServices(&services);
    GetSelectivityColors();
    SetMainWindowServices(saved);
    EXPECT_EQ(SelectivityCurveColours().Aval, 0x123456u);
    EXPECT_EQ(SelectivityCurveColours().Limitation, 0xABCDEFu);
    EXPECT_EQ(SelectivityCurveColours().CoordProt, 0x800000u);
    // The defaults are put back, since a later test could expect them, as the first two checks
    // here do.
    SelectivityCurveColours() = TSelectivityCurveColours{};
}

} // namespace
