// The grid's painting and pointer work: the busy cursor on a full repaint, the
// host's decoration after the cells, owner-drawn cells, the print of the client
// area, the panning mark and cursors, and a character typed in the cell editor.
#include "controls/fspread8.h"
#include "controls/grid_cursors.h"
#include "helpers/busy_cursor.h"
#include "platform/spread/ss_api.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace fer;
using namespace platform::spread;

namespace {

// AppInit comes first among the fixture's bases, so the application exists before the QWidget
// member is built. Base classes are constructed before members, and Qt does not allow a widget
// without an application.
struct AppInit {
    AppInit() { platform::test_support::app(); }
};

// The grid is a child of the form, which deletes it along with its other children. The fixture
// therefore holds only a plain pointer and has no clean-up of its own.
struct PaintGrid : AppInit, ::testing::Test {
    QWidget form;
    TFSpread8* grid;
    PaintGrid()
    {
        auto* layout = new QVBoxLayout(&form);
        grid = new TFSpread8(&form);
        layout->addWidget(grid);
        grid->Columns()->Add()->cEdit()->SetMaxLength(10);
        grid->Columns()->Add()->cEdit()->SetMaxLength(10);
        grid->UpdateColumns();
        grid->SetMaxRows(200);
        grid->SetMaxCols(2);
        // Column 1 holds the row number as text and column 2 stays empty. Two hundred rows do not
        // fit in a form 300 pixels high, which leaves the panning test something to scroll.
        for (int32_t r = 1; r <= 200; ++r)
            grid->SetData(1, r, QString::number(r));
        grid->SetMaxEditRows(200);
        grid->SetActiveCell({1, 1});
        form.resize(400, 300);
        // The form has to be visible and its events processed before a test starts, because
        // QWidget::repaint() paints nothing on a hidden widget and the viewport has its real size
        // only after layout.
        form.show();
        QApplication::processEvents();
    }
    QWidget* viewport() const { return grid->View()->viewport(); }
    // The window is activated first, because Qt gives the keyboard focus only to a widget in the
    // active window. The events are then processed so that the focus change has taken effect on
    // return.
    void focus(QWidget* w)
    {
        form.activateWindow();
        w->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    // The cell editor the view opens on the current cell.
    QWidget* editCell(int32_t row)
    {
        // The view takes the focus before the current cell moves and the editor opens. Callers
        // check the result for null before they use it.
        focus(grid->View());
        grid->SetActiveCell({1, row});
        QApplication::processEvents();
        return grid->View()->openEditor();
    }
    // Sends a key press straight to the widget and returns once it is handled, so the text can be
    // checked on the next line. No release follows; the character travels in the event's text, not
    // in the key code.
    void type(QWidget* w, Qt::Key key, const QString& text)
    {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &e);
    }
};

struct RepaintCase {
    const char* name;
    int w10, h10; // tenths of the client area repainted
    bool busy;
};

class RepaintSize : public ::testing::TestWithParam<RepaintCase> {};

// Both sides must be almost completely covered. Nine tenths each way gives 450 x 270 of 500 x 300,
// which is not enough, and 500 x 150 fails on its height alone. The client size is a multiple of
// ten, so the division loses nothing.
TEST_P(RepaintSize, BusyCursorOnlyWhenNearlyEverythingIsRepainted)
{
    const RepaintCase& c = GetParam();
    const QSize client(500, 300);
    EXPECT_EQ(
        TCustomFSpread8::IsFullRepaint(QRect(0, 0, client.width() * c.w10 / 10, client.height() * c.h10 / 10), client),
        c.busy);
}

// The generator names each test after its case. GoogleTest needs these names to be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Rectangles, RepaintSize,
                         ::testing::Values(RepaintCase{"Whole", 10, 10, true},
                                           RepaintCase{"NinetyPercent", 9, 9, false},
                                           RepaintCase{"WideButLow", 10, 5, false},
                                           RepaintCase{"TallButNarrow", 2, 10, false}),
                         [](const ::testing::TestParamInfo<RepaintCase>& i) { return std::string(i.param.name); });

TEST_F(PaintGrid, DecorationAfterTheCellsWithTheBusyCursorOnAFullRepaint)
{
    std::vector<std::pair<QRect, int>> painted; // rectangle, busy-cursor depth
    // The depth is read inside the handler, since the busy cursor is over again by the time
    // repaint() returns.
    grid->OnPaint = [&](TCustomFSpread8*, QPainter&, const QRect& r) { painted.emplace_back(r, BusyCursorDepth()); };
    // Taken as a baseline, so that the checks measure only what this repaint adds.
    const int depth = BusyCursorDepth();
    viewport()->repaint();
    ASSERT_FALSE(painted.empty());
    // The host gets the repainted rectangle grown by two pixels on each side. For the single cell
    // further down, (10, 10, 40, 12) becomes (8, 8, 44, 16).
    EXPECT_EQ(painted.back().first, viewport()->rect().adjusted(-2, -2, 2, 2));
    EXPECT_EQ(painted.back().second, depth + 1);
    EXPECT_EQ(BusyCursorDepth(), depth); // over once painted
    // One cell: no busy cursor.
    painted.clear();
    viewport()->repaint(QRect(10, 10, 40, 12));
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back().first, QRect(8, 8, 44, 16));
    EXPECT_EQ(painted.back().second, depth);
    // Not while an update is running.
    painted.clear();
    grid->BeginUpdate();
    viewport()->repaint();
    // No events are processed between EndUpdate and the check, so the list shows that neither the
    // repaint nor EndUpdate called the handler directly.
    grid->EndUpdate();
    EXPECT_TRUE(painted.empty());
}

TEST_F(PaintGrid, PrintOfTheClientAreaHoldsTheDecoration)
{
    // A red square in viewport coordinates serves as the mark to look for in the print.
    grid->OnPaint = [](TCustomFSpread8*, QPainter& p, const QRect&) { p.fillRect(QRect(100, 100, 6, 6), Qt::red); };
    QImage image(grid->View()->size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels; the white fill makes sure that red can only come from the
    // print.
    image.fill(Qt::white);
    QPainter painter(&image);
    grid->PrintClient(painter);
    painter.end();
    // The image has the size of the whole view, while the square was drawn relative to the
    // viewport. The point (102, 102), inside the square, is therefore mapped to the view before
    // its pixel is read.
    const QPoint corner = viewport()->mapTo(grid->View(), QPoint(102, 102));
    EXPECT_EQ(image.pixelColor(corner), QColor(Qt::red));
}

TEST_F(PaintGrid, DecorationLayerIsNoCellEditor)
{
    QWidget* editor = editCell(2);
    // Null is ruled out first, so a failure of the cast below means that a widget of another kind
    // was returned.
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(qobject_cast<QLineEdit*>(editor), nullptr);
}

TEST_F(PaintGrid, OwnerDrawnCellsAreDrawnByTheHost)
{
    TSS_CellType ct;
    // SetTypeOwnerDraw only fills in the cell type; SSSetCellType then gives it to column 2, row
    // 3.
    grid->SetTypeOwnerDraw(ct, 0);
    SSSetCellType(grid->Handle(), 2, 3, &ct);
    grid->SetData(2, 3, QStringLiteral("drawn"));
    std::vector<std::pair<int32_t, QString>> calls;
    grid->OnDrawItem = [&](TCustomFSpread8*, int32_t col, int32_t row, intptr_t dc, const QRect& rect, int32_t,
                           const QString& data) {
        // Column and row are packed into one number: column 2, row 3 gives 2003. With 200 rows, no
        // two cells share a value.
        calls.emplace_back(col * 1000 + row, data);
        EXPECT_NE(dc, 0);
        EXPECT_FALSE(rect.isEmpty());
    };
    viewport()->repaint();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().first, 2003);
    EXPECT_EQ(calls.front().second, QStringLiteral("drawn"));
    // The packet's answer: 1 when the host drew, 0 when it raised or has no handler.
    calls.clear();
    QImage image(20, 20, QImage::Format_ARGB32);
    QPainter painter(&image);
    SS_DrawItemPacket p;
    p.Col = 2, p.Row = 3;
    // The packet carries the painter's address as an integer, so image and painter must live until
    // the last notification below.
    p.DC = reinterpret_cast<intptr_t>(&painter);
    p.Rect[2] = 20, p.Rect[3] = 10;
    EXPECT_EQ(grid->spreadNotify(SpreadMessage::DrawItem, reinterpret_cast<intptr_t>(&p)), 1);
    grid->OnDrawItem = [](TCustomFSpread8*, int32_t, int32_t, intptr_t, const QRect&, int32_t, const QString&) {
        // The exception has to be caught inside spreadNotify and turned into the answer 0. If it
        // got through, the test would fail.
        throw std::runtime_error("no");
    };
    EXPECT_EQ(grid->spreadNotify(SpreadMessage::DrawItem, reinterpret_cast<intptr_t>(&p)), 0);
    grid->OnDrawItem = nullptr;
    EXPECT_EQ(grid->spreadNotify(SpreadMessage::DrawItem, reinterpret_cast<intptr_t>(&p)), 0);
}

// Only the signs of dx and dy choose the cursor: (-3, 4) gives up-right just as (-1, 1) would. A
// positive dy means up and a positive dx means left.
struct PanCursorCase {
    const char* name;
    int32_t dx, dy;
    int cursor;
    const char* resource;
};

class PanCursors : public ::testing::TestWithParam<PanCursorCase> {};

TEST_P(PanCursors, NineDirections)
{
    const PanCursorCase& c = GetParam();
    EXPECT_EQ(TCustomFSpread8::PanCursor(c.dx, c.dy), c.cursor);
    EXPECT_EQ(ScreenCursorName(c.cursor), QString::fromLatin1(c.resource));
}

INSTANTIATE_TEST_SUITE_P(Directions, PanCursors,
                         ::testing::Values(PanCursorCase{"Still", 0, 0, 11, "crPanning"},
                                           PanCursorCase{"Up", 0, 1, 12, "crPanning_N"},
                                           PanCursorCase{"Down", 0, -2, 13, "crPanning_S"},
                                           PanCursorCase{"Left", 1, 0, 14, "crPanning_W"},
                                           PanCursorCase{"UpLeft", 2, 1, 15, "crPanning_NW"},
                                           PanCursorCase{"DownLeft", 1, -1, 16, "crPanning_SW"},
                                           PanCursorCase{"Right", -1, 0, 17, "crPanning_E"},
                                           PanCursorCase{"UpRight", -3, 4, 18, "crPanning_NE"},
                                           PanCursorCase{"DownRight", -1, -1, 19, "crPanning_SE"}),
                         [](const ::testing::TestParamInfo<PanCursorCase>& i) { return std::string(i.param.name); });

TEST_F(PaintGrid, PanningShowsItsMarkAndScrolls)
{
    // Panning is switched on before the middle button goes down, as the press is what brings up
    // the mark.
    grid->SetPanning(true);
    const QPoint start(100, 100);
    QMouseEvent press(QEvent::MouseButtonPress, start, viewport()->mapToGlobal(start), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &press);
    EXPECT_TRUE(grid->PanMarkVisible());
    // The mark is centred on the press: a 24-pixel square starting at 89 ends at 112, and
    // QRect::center() rounds the middle down to 100.
    EXPECT_EQ(grid->PanMarkGeometry(), QRect(89, 89, 24, 24));
    EXPECT_EQ(viewport()->cursor().shape(), ScreenCursor(11).shape());
    // The mouse 60 pixels below the start: three lines down, doubled.
    const int top = grid->View()->verticalScrollBar()->value();
    grid->PanTo(start + QPoint(0, 60));
    EXPECT_EQ(grid->View()->verticalScrollBar()->value(), top + 6);
    EXPECT_EQ(viewport()->cursor().shape(), ScreenCursor(13).shape());
    EXPECT_TRUE(grid->PanMarkVisible());
    // The mark stays at the point of the press although the rows beneath it have scrolled.
    EXPECT_EQ(grid->PanMarkGeometry(), QRect(89, 89, 24, 24));
    // Qt reports the buttons still held after the event, hence NoButton here and MiddleButton in
    // the press.
    QMouseEvent release(QEvent::MouseButtonRelease, start, viewport()->mapToGlobal(start), Qt::MiddleButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &release);
    EXPECT_FALSE(grid->PanMarkVisible());
}

TEST_F(PaintGrid, TypedCharacterReplacesTheOneAfterTheCaret)
{
    auto* line = qobject_cast<QLineEdit*>(editCell(2));
    ASSERT_NE(line, nullptr);
    line->setText("1234");
    // The caret stands between 2 and 3, so the 9 takes the place of the 3.
    line->setCursorPosition(2);
    type(line, Qt::Key_9, "9");
    EXPECT_EQ(line->text(), "1294");
    // At the end the character is added; a selection is replaced as it stands.
    line->setCursorPosition(4);
    type(line, Qt::Key_5, "5");
    EXPECT_EQ(line->text(), "12945");
    line->setSelection(0, 2);
    type(line, Qt::Key_X, "x");
    EXPECT_EQ(line->text(), "x945");
    // The host sees the character and may change or take it.
    grid->OnKeyPress = [](TCustomFSpread8*, QChar& k) {
        if (k == u'a')
            k = u'b';
        else if (k == u'z')
            k = QChar(0);
    };
    // With the caret at the start, the b that the handler puts in place of a overwrites the x.
    line->setCursorPosition(0);
    type(line, Qt::Key_A, "a");
    EXPECT_EQ(line->text(), "b945");
    type(line, Qt::Key_Z, "z");
    EXPECT_EQ(line->text(), "b945");
}

} // namespace
