// The zoom of the general diagram: cells of a percentage of the 30-pixel
// reference (never below 2), the fit into the window, the track bar's scale,
// the steps and the items of the zoom list.
#include "generaldiagram/general_zoom.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(GeneralZoom, CellsOfAZoomAndBack)
{
    const struct {
        double zoom;
        int cell;
    } cases[] = {{50, 15}, {5, 2}, {1, 2}, {75, 22}, {100, 30}, {200, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(CellOfZoom(c.zoom, 30), c.cell) << c.zoom;
    EXPECT_EQ(ZoomOfCell(15, 30), 50);
    EXPECT_EQ(ZoomOfCell(3, 30), 10);
    EXPECT_EQ(GeneralTrackBarPosition(90, 30), 167);
    EXPECT_EQ(GeneralTrackBarPosition(15, 30), 50);
    EXPECT_EQ(LabelWidthOfZoom(50, 120, 96), 60);
    EXPECT_EQ(LabelWidthOfZoom(100, 120, 144), 180);
}

TEST(GeneralZoom, TheFitTakesTheSmallerOfWidthAndHeight)
{
    const TFitZoom fit = CalcZoomGlobal(QSize(600, 300), 40, 80, 30);
    EXPECT_EQ(fit.cell, 3);
    EXPECT_EQ(fit.zoom, 10);
    EXPECT_EQ(CalcZoomGlobal(QSize(10, 10), 400, 400, 30).cell, 2);
    EXPECT_EQ(CalcZoomGlobal(QSize(900, 900), 0, 0, 30).cell, 900);
    // Label columns of 60 pixels between cells of 30: 40 columns take 60 cell widths.
    EXPECT_EQ(CalcZoomGlobal(QSize(600, 3000), 40, 10, 30, true, 60, 30).cell, 10);
}

TEST(GeneralZoom, StepsStopAtTheirLimits)
{
    EXPECT_EQ(ZoomStepCell(12, true), 14);
    EXPECT_EQ(ZoomStepCell(400, true), 400);
    EXPECT_EQ(ZoomStepCell(5, false), 5);
    EXPECT_EQ(ZoomStepCell(30, false), 24);
}

TEST(GeneralZoom, TheListAndItsTexts)
{
    const QStringList items = GeneralZoomItems(false);
    ASSERT_EQ(items.size(), 13);
    EXPECT_EQ(items.front(), "10%");
    EXPECT_EQ(items.at(9), "100%");
    EXPECT_EQ(items.at(11), "200%");
    EXPECT_EQ(items.back(), kZoomFitItem);
    EXPECT_EQ(GeneralZoomItems(true).back(), kZoomCustomItem);
    EXPECT_EQ(ZoomOfItem(" 150 %"), 150);
    EXPECT_EQ(ZoomOfItem("abc"), 100);
    EXPECT_EQ(ZoomOfItem(""), 100);
}

TEST(GeneralZoom, ABlockDrawnInZoomWindowModeFillsTheWindow)
{
    struct Case {
        QSize client;
        int columns, rows, cell;
    };
    const Case cases[] = {
        {QSize(900, 600), 3, 3, 200},  // the rows limit: 600 / 3
        {QSize(900, 600), 10, 2, 90},  // the columns limit
        {QSize(900, 600), 2, 2, 0},    // two by two: the end cell is only made active
        {QSize(900, 600), 1, 40, 15},  // one column, many rows: still a block
        {QSize(10, 10), 30, 30, 0},    // not even a pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZoomToBlockCell(c.client, c.columns, c.rows), c.cell) << c.columns << "x" << c.rows;
}
