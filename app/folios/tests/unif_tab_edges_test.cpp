// The texts and arrows at the edges of a board-diagram folio: the board's
// name over the first and last columns, the busbar names and arrows on a
// following folio of the same board.
#include "folios/unif_tab_edges.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Round numbers make the expected positions easy to derive. Columns are 200 apart, while rows step
// by SizeSymb (60), not by the cell height of 70. The texts sit 6 below the top of their row: row
// 1 gives 50 + 6 = 56, row 5 gives 50 + 4 * 60 + 6 = 296 and row 8 gives 50 + 7 * 60 + 6 = 476.
TUnifLayout Grid()
{
    TUnifLayout l;
    l.DebDraw = QPoint(100, 50);
    l.Cell = QSize(200, 70);
    l.SizeSymb = 60;
    return l;
}

// Rows 8 (the column's own busbar) and 5 hold busbar-level symbols.
std::optional<QString> Busbars(int row, bool lowest)
{
    // The "?" marks an answer to the wrong question: row 8 must be asked with `lowest` true and
    // row 5 with it false. A wrong flag then shows up as a text mismatch instead of passing
    // unnoticed.
    if (row == 8)
        return lowest ? QStringLiteral("JDB1") : QStringLiteral("?");
    if (row == 5)
        return lowest ? QStringLiteral("?") : QStringLiteral("JDB0");
    // Rows without a busbar-level symbol give no value, and the cases expect no busbar text for
    // them.
    return std::nullopt;
}

// One call of EdgeTexts and the marks it must give. Texts and arrows are compared by position, so
// their order in a case matters: left edge before right edge, row 8 before row 5, and the arrow of
// row 1 ahead of the busbar arrows.
struct EdgeCase {
    const char* label;
    int page, p;
    bool continues, last, sameBefore;
    std::vector<std::tuple<const char*, int, int, bool>> texts; // text, x, y, right-aligned
    std::vector<int> arrowRows;
};

} // namespace

TEST(UnifTabEdges, TheBoardAndBusbarNamesGoWhereTheColumnMeetsAnEdge)
{
    // x of a left edge: 100 + 60 + (p - 1) * 200; of the page's right edge: 100 - 60 + 4 * 200 = 840.
    const std::vector<EdgeCase> cases = {
        {"FirstColumnOfTheFirstFolio", 1, 1, false, false, false, {{"TGBT", 160, 56, false}}, {}},
        {"AnInnerColumnWritesNothing", 2, 2, false, false, true, {}, {}},
        {"FollowingFolioOfTheSameBoard",
         2,
         1,
         false,
         false,
         true,
         {{"TGBT", 160, 56, false}, {"JDB1", 160, 476, false}, {"JDB0", 160, 296, false}},
         {1, 8, 5}},
        {"FollowingFolioOfAnotherBoard", 2, 1, false, false, false, {{"TGBT", 160, 56, false}}, {}},
        {"ALastThirdColumnThatEndsTheBoard", 1, 3, false, true, false, {}, {}},
        {"ALastFourthColumnThatEndsTheBoard", 1, 4, false, true, false, {{"TGBT", 840, 56, true},
                                                                           {"JDB1", 840, 476, true},
                                                                           {"JDB0", 840, 296, true}}, {}},
        {"ALastColumnThatContinues", 1, 2, true, true, false, {{"TGBT", 840, 56, true},
                                                                 {"JDB1", 840, 476, true},
                                                                 {"JDB0", 840, 296, true}}, {}},
        {"ALoneColumnThatContinuesOnTheFirstFolio", 1, 1, true, true, false, {{"TGBT", 160, 56, false},
                                                                                {"TGBT", 840, 56, true},
                                                                                {"JDB1", 840, 476, true},
                                                                                {"JDB0", 840, 296, true}}, {}},
        {"ALoneColumnThatContinuesAfterTheSameBoard", 3, 1, true, true, true, {{"TGBT", 160, 56, false},
                                                                                 {"JDB1", 160, 476, false},
                                                                                 {"JDB0", 160, 296, false},
                                                                                 {"TGBT", 840, 56, true},
                                                                                 {"JDB1", 840, 476, true},
                                                                                 {"JDB0", 840, 296, true}}, {1, 8, 5}},
    };
    const TUnifLayout l = Grid();
    for (const EdgeCase& c : cases) {
        // The folio has 4 columns, which puts the right edge at 840 whichever column the marks
        // come from: column 2 of a board that continues writes there just as column 4 does.
        const TEdgeMarks m = EdgeTexts(l, 4, 10, c.page, c.p, c.continues, c.last, QStringLiteral("TGBT"),
                                       c.sameBefore, Busbars);
        EXPECT_EQ(m.FontHeight, 20) << c.label;
        // The counts must agree before the loop, which indexes both lists with the same `i`.
        ASSERT_EQ(m.Texts.size(), c.texts.size()) << c.label;
        for (size_t i = 0; i < c.texts.size(); ++i) {
            const auto& [text, x, y, right] = c.texts[i];
            EXPECT_EQ(m.Texts[i].Text, QString::fromLatin1(text)) << c.label << " " << i;
            EXPECT_EQ(m.Texts[i].At, QPoint(x, y)) << c.label << " " << i;
            EXPECT_EQ(m.Texts[i].AlignRight, right) << c.label << " " << i;
        }
        ASSERT_EQ(m.Arrows.size(), c.arrowRows.size()) << c.label;
        for (size_t i = 0; i < c.arrowRows.size(); ++i) {
            // The row's symbol square (left 100 + 70 + (p - 1) * 200) moved left by 20, one unit taller each way.
            const int top = 50 + (c.arrowRows[i] - 1) * 60;
            // For column 1 and row 8, top is 50 + 7 * 60 = 470, so the arrow's rectangle is (150,
            // 469), 60 wide and 62 high.
            EXPECT_EQ(m.Arrows[i], QRect(150 + (c.p - 1) * 200, top - 1, 60, 62)) << c.label << " " << i;
        }
    }
}

TEST(UnifTabEdges, AnArrowPointsRightFromTheMiddleThirdOfItsSquare)
{
    // The base stands at x = 10 + 60 = 70 and the tip 20 further right, at mid-height 20 + 62 / 2
    // = 51. The first point is repeated at the end to close the outline.
    const std::vector<QPoint> a = ArrowPoints(QRect(10, 20, 60, 62));
    const std::vector<QPoint> want = {{70, 39}, {70, 63}, {90, 51}, {70, 39}};
    EXPECT_EQ(a, want);
}
