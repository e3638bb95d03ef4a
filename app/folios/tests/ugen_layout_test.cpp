// The scale and the pages of the general diagram folios.
#include "folios/ugen_layout.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(UGenLayout, TheScaleGivesTheCellSide)
{
    struct Case {
        int echelle;
        double side;
    };
    for (const Case& c : std::vector<Case>{{0, 6}, {4, 30}, {8, 54}, {9, 60}, {10, 90}, {11, 120}})
        EXPECT_DOUBLE_EQ(ComputeUGenLayout(10, 10, 1000, 1000, c.echelle, 60, false, 0).pCellSizeEx, c.side)
            << c.echelle;
    // Above 12 the scale is the fit: never a cell of 0, never a division by 0.
    const TUGenLayout above = ComputeUGenLayout(10, 10, 1000, 500, 200, 60, false, 0);
    EXPECT_DOUBLE_EQ(above.pCellSizeEx, ComputeUGenLayout(10, 10, 1000, 500, 12, 60, false, 0).pCellSizeEx);
    EXPECT_GT(above.pCellSize, 0);
    EXPECT_EQ(PrintScaleOf(13), 12);
    // The fit never goes below 4.
    EXPECT_DOUBLE_EQ(ComputeUGenLayout(5000, 10, 1000, 500, 12, 60, false, 0).pCellSizeEx, 4);
    // An empty grid or drawing area still lays out one page.
    const TUGenLayout empty = ComputeUGenLayout(0, 0, 0, 0, 12, 60, false, 0);
    EXPECT_EQ(empty.Pages(), 1);
    EXPECT_GE(empty.pCellSize, 1);
}

TEST(UGenLayout, PagesRunAcrossThenDownAndHoldWholeRows)
{
    // 90 columns of 30 over 1000 units: 33 cells a page, three pages across; 50 rows over 900: 30 a page, two down.
    const TUGenLayout l = ComputeUGenLayout(90, 50, 1000, 900, 4, 60, false, 0);
    EXPECT_EQ(l.NbCellsX, 33);
    EXPECT_EQ(l.NbCellsY, 30);
    EXPECT_EQ(l.NbPagesX, 3);
    EXPECT_EQ(l.NbPagesY, 2);
    int px = 0, py = 0;
    const QRect p5 = PageCells(l, 5, 90, 50, &px, &py);
    EXPECT_EQ(px, 2) << "page 5 is the second across on the second row";
    EXPECT_EQ(py, 2);
    EXPECT_EQ(p5, QRect(QPoint(34, 31), QPoint(66, 50)));
    // The rows of a page fit its height whole.
    EXPECT_LE(l.NbCellsY * l.pCellSize, 900);
    // A diagram narrower than a page: one page across, the grid cut to its columns.
    const TUGenLayout narrow = ComputeUGenLayout(8, 5, 1000, 900, 4, 60, false, 0);
    EXPECT_EQ(narrow.NbPagesX, 1);
    EXPECT_EQ(narrow.NbCellsX, 8);
}

TEST(UGenLayout, LabelColumnsAlternateWithCellColumns)
{
    const TUGenLayout l = ComputeUGenLayout(20, 10, 1200, 900, 9, 60, true, 2.0);
    EXPECT_EQ(l.pCellSize, 60);
    EXPECT_EQ(l.pCellSizeEtiq, 120);
    EXPECT_EQ(ColumnLeft(l, 1, true), 0);
    EXPECT_EQ(ColumnLeft(l, 2, true), 60);
    EXPECT_EQ(ColumnLeft(l, 3, true), 180);
    EXPECT_EQ(ColumnWidth(l, 2, true), 120);
    EXPECT_EQ(ColumnWidth(l, 3, true), 60);
    EXPECT_EQ(ColumnLeft(l, 3, false), 120);
}

TEST(UGenLayout, AdjacentConnectionCellsOfADxfExportJoinIntoRuns)
{
    // Column 2: rows 1-5 one after the other, then a gap and rows 7-8;
    // column 3: one line of its own; row 4: connections in columns 4-6 and 8.
    const std::vector<TConnectionCell> cells = {
        {2, 3, true}, {2, 1, true}, {2, 2, true}, {2, 5, true}, {2, 4, true}, {2, 8, true}, {2, 7, true},
        {3, 1, true}, {5, 4, false}, {4, 4, false}, {6, 4, false}, {8, 4, false},
    };
    const std::vector<TConnectionRun> runs = ConnectionRuns(cells);
    struct Want {
        int fx, fy, lx, ly;
        bool vertical;
    };
    const Want want[] = {
        {2, 1, 2, 5, true}, {2, 7, 2, 8, true}, {3, 1, 3, 1, true}, {4, 4, 6, 4, false}, {8, 4, 8, 4, false},
    };
    ASSERT_EQ(runs.size(), std::size(want));
    for (size_t i = 0; i < runs.size(); ++i) {
        const TConnectionCell &f = cells[runs[i].First], &l = cells[runs[i].Last];
        EXPECT_EQ(runs[i].Vertical, want[i].vertical) << i;
        EXPECT_EQ(QRect(QPoint(f.X, f.Y), QPoint(l.X, l.Y)),
                  QRect(QPoint(want[i].fx, want[i].fy), QPoint(want[i].lx, want[i].ly)))
            << i;
    }
    EXPECT_TRUE(ConnectionRuns({}).empty());
}

// A template that sizes itself shrinks to the cells a page holds, never grows.
TEST(UGenLayout, ASelfSizingTemplateShrinksToThePagesCells)
{
    // 8 columns of 60 over 1000 units, 5 rows of 60 over 900, the template at scale 0.5.
    const TUGenLayout l = ComputeUGenLayout(8, 5, 1000, 900, 9, 60, false, 0);
    struct Case {
        const char* label;
        bool calcWidth, calcHeight;
        int width, height;
        TTemplateFit want;
    };
    for (const Case& c : std::vector<Case>{
             {"width", true, false, 2970, 2100, {960, 2100, true}},   // 8 × 60 / 0.5
             {"height", false, true, 2970, 2100, {2970, 600, true}},  // 5 × 60 / 0.5
             {"both", true, true, 2970, 2100, {960, 600, true}},
             {"neither", false, false, 2970, 2100, {2970, 2100, false}},
             {"already narrower", true, true, 900, 500, {900, 500, false}},
         }) {
        const TTemplateFit fit = FitTemplateToUGen(l, false, 0.5, c.width, c.height, c.calcWidth, c.calcHeight);
        EXPECT_EQ(fit.Width, c.want.Width) << c.label;
        EXPECT_EQ(fit.Height, c.want.Height) << c.label;
        EXPECT_EQ(fit.Changed, c.want.Changed) << c.label;
    }
    // With label columns a pair of columns is a cell and a label wide; a scale of 0 is taken as 1.
    const TUGenLayout labels = ComputeUGenLayout(8, 5, 1000, 900, 9, 60, true, 2.0);
    EXPECT_EQ(FitTemplateToUGen(labels, true, 0, 5000, 5000, true, false).Width,
              (labels.NbCellsX / 2) * (60 + 120));
}
