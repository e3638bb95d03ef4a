// Small rules of the routes window and of the load-schedule sheet: the
// header cells of the routes grid, the ribbon tab the routes view gives way
// to, sizes at other resolutions, and the first row a template's formula sums.
#include "studies/routes/forms/cheminements.h"
#include "studies/loadschedule/load_schedule_sheet.h"
#include "studies/routes/forms/route_grid_headers.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(RouteGridHeaders, RowNumbersAndHeadingsWithTheActiveOnesHighlighted)
{
    struct Case {
        int col, row, activeCol, activeRow;
        const char* text;
        bool highlighted;
    };
    const Case cases[] = {
        {0, 7, 3, 7, "7", true},        // the active row's number
        {0, 8, 3, 7, "8", false},
        {1, 0, 1, 7, "Tenant", true},   // the active column's heading
        {3, 0, 1, 7, "Δ X", false},
        {23, 0, 1, 7, "L Segment", false},
        {24, 0, 24, 7, "", true},       // beyond the headings: empty
    };
    for (const Case& c : cases) {
        const TRouteHeaderCell cell = RouteHeaderCell(c.col, c.row, c.activeCol, c.activeRow);
        EXPECT_EQ(cell.Text, QString::fromUtf8(c.text)) << c.col << "," << c.row;
        EXPECT_EQ(cell.Highlighted, c.highlighted) << c.col << "," << c.row;
    }
    // Red 255, green 192, blue 111 as a colour reference.
    EXPECT_EQ(kRouteHeaderHighlight & 0xFF, 255u);
    EXPECT_EQ((kRouteHeaderHighlight >> 8) & 0xFF, 192u);
    EXPECT_EQ((kRouteHeaderHighlight >> 16) & 0xFF, 111u);
}

TEST(RoutesView, LeavingGoesHomeOnlyFromATabAfterTheComplementTab)
{
    EXPECT_EQ(RibbonTabOnLeaving(9, 8), QStringLiteral("dxRibbonAccueil"));
    EXPECT_TRUE(RibbonTabOnLeaving(8, 8).isEmpty()); // the complement tab itself
    EXPECT_TRUE(RibbonTabOnLeaving(4, 8).isEmpty()); // the routes' tab: the low-voltage tab comes back
    EXPECT_TRUE(RibbonTabOnLeaving(-1, 8).isEmpty());
    EXPECT_TRUE(RibbonTabOnLeaving(9, -1).isEmpty());
    EXPECT_EQ(DpiScaled(120, 96), 120);
    EXPECT_EQ(DpiScaled(120, 144), 180);
    EXPECT_EQ(DpiScaled(16, 120), 20);
}

TEST(LoadScheduleSheet, TheFormulasFirstSummedRow)
{
    const std::pair<const char*, int> cases[] = {
        {"=SUM(F12:F40)", 12}, {"=SOMME(D5:D19)", 5}, {"=ROUND(SUM(AB123:AB200),2)", 123},
        {"=SUM(F12)", 0},      {"=F12+F13", 0},      {"=SUM(F:F)", 0},
    };
    for (const auto& [formula, row] : cases)
        EXPECT_EQ(LigneDeFormule(QString::fromLatin1(formula)), row) << formula;
}
