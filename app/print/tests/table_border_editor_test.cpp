// The table borders as the composition's "Bordures" tab edits them: lines
// reached by a click, styles given and taken back, selections and colours.
#include "print/documents/table_border_editor.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

const QSize kClient(200, 120); // the table from (15, 15) to (185, 105)

TEST(TableBorders, TheLeftEdgeClickedTwiceWithTheDottedStyleTakesItThenLosesIt)
{
    TDocParam row;
    TTableBorderEditor e(row);
    e.ChooseStyle(2);
    ASSERT_TRUE(e.Click(QPoint(16, 60), kClient, false));
    EXPECT_EQ(e.TypBord, 2);
    EXPECT_EQ(e.Selection, TTableBorderEditor::elBorder);
    ASSERT_TRUE(e.Click(QPoint(16, 60), kClient, false));
    EXPECT_EQ(e.TypBord, 0);
}

TEST(TableBorders, BothMiddleLinesShiftSelectedTakeTheThickStyleInTheCurrentColour)
{
    TDocParam row;
    TTableBorderEditor e(row);
    e.ChooseColour(0x0000ff);
    ASSERT_TRUE(e.Click(QPoint(100, 30), kClient, true));
    ASSERT_TRUE(e.Click(QPoint(50, 60), kClient, true));
    EXPECT_EQ(e.Selection, TTableBorderEditor::elVertical | TTableBorderEditor::elHorizontal);
    e.ChooseStyle(7);
    EXPECT_EQ(e.TypVLine, 7);
    EXPECT_EQ(e.TypHLine, 7);
    EXPECT_EQ(e.ClVLine, 0x0000ffu);
    EXPECT_EQ(e.TypBord, row.TypBord) << "the border is not selected";
    // Shift on a selected line takes it out.
    ASSERT_TRUE(e.Click(QPoint(100, 30), kClient, true));
    EXPECT_EQ(e.Selection, TTableBorderEditor::elHorizontal);
}

TEST(TableBorders, AColourAloneChangesNoLineAndAStyleThenRecoloursTheSelection)
{
    TDocParam row;
    row.ClBord = 0x111111;
    TTableBorderEditor e(row);
    e.Selection = TTableBorderEditor::elBorder;
    e.ChooseColour(0x00ff00);
    EXPECT_EQ(e.ClBord, 0x111111u);
    e.ChooseStyle(3);
    EXPECT_EQ(e.ClBord, 0x00ff00u);
    EXPECT_EQ(e.TypBord, 3);
}

TEST(TableBorders, AClickAwayFromEveryLineChangesNothingAndAnUnchangedEditorWritesNothing)
{
    TDocParam row;
    TTableBorderEditor e(row);
    e.ChooseStyle(5);
    // 4 pixels off the left edge and well away from the middle lines.
    EXPECT_FALSE(e.Click(QPoint(15 + 4, 30), kClient, false));
    EXPECT_EQ(TTableBorderEditor::ElementAt(QPoint(11, 30), kClient), TTableBorderEditor::elNone);
    TDocParam saved = row;
    EXPECT_FALSE(e.Save(saved));
    EXPECT_TRUE(e.Click(QPoint(185, 60), kClient, false));
    EXPECT_TRUE(e.Save(saved));
    EXPECT_EQ(saved.TypBord, 5);
}

} // namespace
