/*
 * Checks the grid control through its cell interface: values read as dates, numbers and text,
 * selection, frozen rows and columns, nested updates, colours, borders, widths, notes, editing and
 * files. Each test gets a new grid of 4 columns and 30 rows, and cells are named column first,
 * counted from 1. Most tests write through a setter and read back through the matching getter,
 * since the control may change, refuse or ignore a value on the way.
 */
#include "controls/fspread8.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/testing/test_application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using namespace platform::spread;

namespace {

// The application exists before any widget member of a fixture.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// The base classes are built in order and before the members, so the application exists when form
// is made. The form is declared before the grid because it is its parent; the grid is then
// destroyed first and leaves the form, which does not delete it again.
struct GridCells : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8 grid{&form};
    GridCells()
    {
        grid.resize(600, 300);
        grid.SetMaxCols(4);
        grid.SetMaxRows(30);
    }
};

TEST_F(GridCells, SelectBlockOfWholeColumnsStartsAtRowOne)
{
    // -1 as a row stands for the whole column. It reads back as 1 in the upper corner but stays -1
    // in the lower one.
    ASSERT_TRUE(grid.SetSelectBlock({2, -1}, {3, -1}));
    TSS_CellCoord ul, lr;
    ASSERT_TRUE(grid.GetSelectBlock(ul, lr));
    EXPECT_EQ(ul.Row, 1);
    EXPECT_EQ(ul.Col, 2);
    EXPECT_EQ(lr.Row, -1);
    EXPECT_EQ(grid.SelBlock().UL.Row, 1);
    EXPECT_TRUE(grid.IsCellSelected(3, 17));
    // Column 9 lies beyond the 4 of this grid.
    EXPECT_FALSE(grid.SetSelectBlock({9, 1}, {9, 1}));
}

TEST_F(GridCells, DatesAndTimesAsText)
{
    EXPECT_EQ(grid.GetDate(1, 1), 0);
    EXPECT_EQ(grid.GetTime(1, 1), 0);
    ASSERT_TRUE(grid.SetDate(1, 2, 45658.75)); // 2025-01-01, the time part is dropped
    EXPECT_EQ(grid.GetDate(1, 2), 45658);
    ASSERT_TRUE(grid.SetTime(1, 3, 0.5));
    EXPECT_DOUBLE_EQ(grid.GetTime(1, 3), 0.5);
    grid.SetData(1, 4, "pas une date");
    // Text that is no date raises an error, unlike the numbers, which fall back to 0; an empty
    // cell gives 0 in both cases.
    EXPECT_THROW(grid.GetDate(1, 4), platform::EConvertError);
}

TEST_F(GridCells, NumbersOfTheWrongKindFallBackToZero)
{
    EXPECT_EQ(grid.GetFloat(1, 1), 0);
    EXPECT_EQ(grid.GetInteger(1, 1), 0);
    grid.SetData(1, 1, "abc");
    EXPECT_EQ(grid.GetFloat(1, 1), 0);
    EXPECT_EQ(grid.GetInteger(99, 99), 0);
    EXPECT_FALSE(grid.SetFloat(1, 1, std::nan("")));
    EXPECT_EQ(grid.GetColWidth(99), 0);
    // Outside the grid, a width in pixels is -1 while the plain width is 0, so callers cannot test
    // both in the same way.
    EXPECT_EQ(grid.GetColWidthInPixels(99), -1);
    TFSpread8 empty(&form);
    // Start at 7 to show that both are set to 0 even when the call returns false.
    int32_t c = 7, r = 7;
    EXPECT_FALSE(empty.GetLastValidCell(c, r));
    EXPECT_EQ(c, 0);
    EXPECT_EQ(r, 0);
}

TEST_F(GridCells, ActiveCellAndRows)
{
    EXPECT_TRUE(grid.SetCellActive(1, 1));
    // Changes the row and keeps the column; SetActiveCol does the reverse.
    grid.SetActiveRow(5);
    EXPECT_EQ(grid.ActiveCell(), (TSS_CellCoord{1, 5}));
    grid.SetActiveCol(3);
    EXPECT_EQ(grid.ActiveCell(), (TSS_CellCoord{3, 5}));
    EXPECT_FALSE(grid.SetCellActive(40, 1));
}

TEST_F(GridCells, FreezingDrawsAndRemovesTheSeparatorLine)
{
    grid.SetColsFrozen(2);
    int32_t type = 0, style = 0;
    TColor color = 0;
    // Row 17 is just a sample: the line runs along the right side of the last frozen column, and
    // unfreezing takes it away.
    grid.GetCellBorder(2, 17, type, style, color);
    EXPECT_EQ(type & SS_BORDER_RIGHT, SS_BORDER_RIGHT);
    EXPECT_EQ(style, 1);
    grid.SetColsFrozen(0);
    grid.GetCellBorder(2, 17, type, style, color);
    EXPECT_EQ(type, 0);
    grid.SetRowsFrozen(1);
    grid.GetCellBorder(3, 1, type, style, color);
    EXPECT_EQ(type & SS_BORDER_BOTTOM, SS_BORDER_BOTTOM);
    EXPECT_EQ(grid.RowsFrozen(), 1);
}

TEST_F(GridCells, UpdatesNestAndOnlyTheLastEndRedraws)
{
    grid.BeginUpdate();
    grid.BeginUpdate();
    grid.BeginUpdate();
    grid.EndUpdate();
    grid.EndUpdate();
    // Three calls to begin and two to end leave one update open, so drawing is still off.
    EXPECT_FALSE(grid.ReDraw());
    EXPECT_TRUE(grid.NoRepaint());
    grid.EndUpdate();
    EXPECT_TRUE(grid.ReDraw());
    grid.EndUpdate(); // at 0: ignored
    EXPECT_EQ(grid.UpdateCount(), 0);
    grid.BeginUpdate();
    grid.CancelUpdate();
    EXPECT_EQ(grid.UpdateCount(), 0);
}

TEST_F(GridCells, ScrollBarTrackReadsBackAndVirtualTopIgnoresWrites)
{
    for (TScrollBarTrack t : {TScrollBarTrack::sbTrackBoth, TScrollBarTrack::sbTrackVertical,
                              TScrollBarTrack::sbTrackHorizontal, TScrollBarTrack::sbTrackOff}) {
        grid.SetSrollBarTrack(t);
        EXPECT_EQ(grid.SrollBarTrack(), t);
    }
    const int32_t top = grid.VirtualCurTop();
    // The value can be read, but writing it has no effect and raises no error.
    grid.SetVirtualCurTop(top + 10);
    EXPECT_EQ(grid.VirtualCurTop(), top);
}

TEST_F(GridCells, CellColoursTakeTheGridDefaultsAndTheNoColourValue)
{
    grid.SetCellColor(2, 2, 0x00FF00, 0x0000FF);
    // -1 asks for the grid's own colours, which read back as plain RGB values and not as -1.
    ASSERT_TRUE(grid.SetCellColor(2, 2, -1, -1));
    TColor back = 0, fore = 0;
    grid.GetCellColor(2, 2, back, fore);
    EXPECT_EQ(back, SysColorToRGB(clWindow));
    EXPECT_EQ(fore, SysColorToRGB(clWindowText));
    grid.SetCellColor(3, 3, TColor(0x8000FFFF), 0x123456);
    grid.GetCellColor(3, 3, back, fore);
    EXPECT_EQ(back, SysColorToRGB(clWindow)); // -1 reached the library: the grid's colour stays
    EXPECT_EQ(fore, 0x123456);
}

TEST_F(GridCells, SameBorderIsNotSentAgainEvenWithAnotherColour)
{
    ASSERT_TRUE(grid.SetCellBorder(1, 1, SS_BORDER_LEFT, 1, 0x0000FF));
    // Returns true without sending anything: the type and style are those already set, and the
    // colour is not compared, so the first colour stays.
    ASSERT_TRUE(grid.SetCellBorder(1, 1, SS_BORDER_LEFT, 1, 0x00FF00));
    int32_t type = 0, style = 0;
    TColor color = 0;
    grid.GetCellBorder(1, 1, type, style, color);
    EXPECT_EQ(color, 0x0000FF);
}

TEST_F(GridCells, StretchingShareTheRoomThenOnePixelEach)
{
    // 300 less 40 leaves 260, which is 110 more than the 150 in use. Each column gains 36, and the
    // 2 pixels left go to the first two: 87, 87, 86.
    EXPECT_EQ(TCustomFSpread8::StretchWidths(300, 40, {50, 50, 50}), (std::vector<int32_t>{87, 87, 86}));
    EXPECT_TRUE(TCustomFSpread8::StretchWidths(300, 40, {}).empty());
}

TEST_F(GridCells, WidthFromDataHonoursTheMinimum)
{
    grid.SetMaxEditRows(1);
    grid.SetData(1, 1, "ab");
    // The text "ab" needs less than 60 pixels, so the minimum decides.
    grid.SetWidthFromDataF(1, 1, 60, false);
    EXPECT_EQ(grid.GetColWidthInPixels(1), 60);
    grid.SetMaxEditRows(0);
    grid.SetWidthFromDataF(2, 2, 0, false);
    // With no minimum and an empty cell, the width is that of two spaces in the header font.
    EXPECT_EQ(grid.GetColWidthInPixels(2), grid.TextWidthPixels("  ", grid.FontHeaders()));
}

TEST_F(GridCells, NotesAndFonts)
{
    EXPECT_TRUE(grid.GetCellNote(1, 1).isEmpty());
    grid.SetCellNote(1, 1, "voir note");
    EXPECT_EQ(grid.GetCellNote(1, 1), "voir note");
    QFont big("Arial", 14);
    grid.SetFontHeaders(big);
    // One setter serves both kinds of header: the first check reads a column's header, the next a
    // row's.
    EXPECT_EQ(grid.GetFont(-1, SS_HEADER).pointSize(), 14);
    EXPECT_EQ(grid.GetFont(SS_HEADER, 3).pointSize(), 14);
    grid.SetFontCells(QFont("Arial", 11));
    EXPECT_EQ(grid.GetFont(2, 2).pointSize(), 11);
}

TEST_F(GridCells, UserEditingSendsTheChangeNotification)
{
    std::vector<std::pair<int32_t, int32_t>> changes;
    grid.OnChange = [&](TCustomFSpread8*, int32_t c, int32_t r) { changes.emplace_back(c, r); };
    auto* model = grid.View()->tableModel();
    // The model counts from 0 with the row first, so index (2, 1) is column 2, row 3 of the grid.
    ASSERT_TRUE(model->setData(model->index(2, 1), "saisie", Qt::EditRole));
    EXPECT_EQ(grid.GetData(2, 3), "saisie");
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], (std::pair<int32_t, int32_t>{2, 3}));
    // A locked cell of a protected grid takes nothing.
    grid.SetLock(1, 1, true);
    // The lock is set on the cell and protection on the whole grid; the refusal is tested with
    // both on.
    grid.SetProtect(true);
    EXPECT_FALSE(model->setData(model->index(0, 0), "x", Qt::EditRole));
}

TEST_F(GridCells, SheetListTakesAtMostTheCountedNames)
{
    QByteArray block;
    // Each name is UTF-16 with its end mark, hence size plus one, at two bytes a character. A
    // further empty character closes the list.
    for (QString n : {"A", "B", "C", "D"})
        block.append(reinterpret_cast<const char*>(n.utf16()), (n.size() + 1) * 2);
    block.append(2, '\0');
    // The block holds four names but the count is 3, so D is left out; a count of 0 gives no list
    // at all.
    auto list = TCustomFSpread8::SheetNamesFromBlock(block, 3);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(TCustomFSpread8::SheetNamesFromBlock(block, 0));
}

TEST_F(GridCells, FilesOfTheGrid)
{
    QTemporaryDir dir;
    const QString text = dir.filePath("a.txt");
    grid.SetData(1, 1, "x");
    ASSERT_TRUE(grid.SaveToTextFile(0, text, "", ";", "\r\n", ""));
    int16_t handle = 0;
    // The file exists but is plain text, so no sheet list can be read from it.
    EXPECT_FALSE(grid.GetExcelSheetList(text, handle, ""));
    EXPECT_FALSE(grid.SaveToFile("", false));
    const QString book = dir.filePath("b.xlsx");
    grid.SetData(2, 2, "Départ");
    ASSERT_TRUE(grid.SaveToExcel(book, "Circuits", ""));
    TFSpread8 other(&form);
    // Read into a second grid, so the value can only come from the file; the grid's own format is
    // tested the same way below.
    ASSERT_TRUE(other.OpenExcelFile(book, "Circuits", ""));
    EXPECT_EQ(other.GetData(2, 2), "Départ");
    const QString mdl = dir.filePath("Template.mdl");
    ASSERT_TRUE(grid.SaveToFile(mdl, false));
    TFSpread8 third(&form);
    ASSERT_TRUE(third.LoadFromFile(mdl));
    EXPECT_EQ(third.GetData(2, 2), "Départ");
}

} // namespace
