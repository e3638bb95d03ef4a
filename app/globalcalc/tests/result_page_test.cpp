// The line page of the calculation dialog: the text it holds, the positions
// its cursor gives, what the mouse and the keys select and copy, and that a
// paint draws only the lines in view.
#include "globalcalc/result_page.h"
#include "platform/testing/test_application.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <memory>

using namespace fer;

namespace {

// The position of line `line`, column `column` in the text the lines make joined by '\n'.
qsizetype JoinedPosition(const QStringList& lines, int line, int column)
{
    qsizetype position = 0;
    for (int i = 0; i < line; ++i)
        position += lines[i].size() + 1;
    return position + column;
}

// A page shown on the offscreen screen, of a given size.
struct ShownPage {
    std::unique_ptr<TResultPage> page = std::make_unique<TResultPage>();
    explicit ShownPage(QSize size = QSize(320, 200))
    {
        page->resize(size);
        page->show();
        // The pending show and resize events must be handled first, as the tests read positions
        // and scroll ranges that depend on the final size.
        QApplication::processEvents();
    }
    // Mouse events go to the viewport, where a scroll area receives them; keys go to the page
    // itself.
    QWidget* View() const { return page->viewport(); }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // As Qt reports it, a move has no button of its own and only lists those held, while a
        // release no longer lists the button let go. A drag is recognised by the held buttons, so
        // these must be right.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(at), QPointF(View()->mapToGlobal(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : buttons, modifiers);
        // sendEvent returns once the event is handled, so the event can live on the stack and a
        // test can check the result on its next line.
        QApplication::sendEvent(View(), &e);
    }
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
    }
    void DoubleClick(QPoint at)
    {
        // Qt delivers a double click as press, release, double-click event, release. A press sent
        // right after this at the same point acts as the third click.
        Click(at);
        Mouse(QEvent::MouseButtonDblClick, at);
        Mouse(QEvent::MouseButtonRelease, at);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(page.get(), &e);
    }
    // A point just right of the boundary before `column` of `line`, measured
    // with the font's metrics from where the line starts on the viewport.
    QPoint PointOf(int line, int column) const
    {
        // cursorRect gives viewport coordinates that follow the scrolling, so the caller must
        // first scroll the line into view. Lines with tabs would need another measure than
        // horizontalAdvance.
        const QRect start = page->cursorRect(page->LineStart(line));
        const QFontMetricsF fm(page->font());
        const qreal x = start.x() + fm.horizontalAdvance(page->Lines()[line].left(column));
        return QPoint(qRound(x), start.center().y());
    }
};

struct ResultPage : ::testing::Test {
    // A QApplication must exist before the first widget is made.
    void SetUp() override { platform::test_support::app(); }
};

const QStringList kLines{"Distribution: TGBT.", "", "Circuit: `C3`.  (Circuit conforme).", "Ib:    12.5A.", "",
                         "", "Fin."};

TEST_F(ResultPage, HoldsTheAppendedLinesAsOneText)
{
    struct Case {
        const char* what;
        std::vector<QStringList> blocks;
        QStringList lines;
    };
    // No block at all and one empty line both have a text length of 0, yet only the first leaves
    // the page empty. An empty block adds no line. CR LF counts as one break, and a break at the
    // end of a string opens a further, empty line.
    const std::vector<Case> cases{
        {"nothing", {}, {}},
        {"one empty line", {{""}}, {""}},
        {"empty lines at the edges of blocks", {{""}, {"", "a", ""}, {""}}, {"", "", "a", "", ""}},
        {"blocks in order", {{"a", "b"}, {}, {"c"}}, {"a", "b", "c"}},
        {"line breaks inside a line",
         {{"a\nb", "c\r\nd", "e\rf", QStringLiteral("g\u2029h"), QStringLiteral("i\u2028j"), "k\n"}},
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", ""}},
        {"tabs and other scripts", {{"a\tb", QStringLiteral("\u05d0\u05d1 \u00e9\u0301"), QStringLiteral("\U0001F600")}},
         {"a\tb", QStringLiteral("\u05d0\u05d1 \u00e9\u0301"), QStringLiteral("\U0001F600")}},
    };
    for (const Case& c : cases) {
        TResultPage page;
        for (const QStringList& block : c.blocks)
            page.AppendLines(block);
        EXPECT_EQ(page.Lines(), c.lines) << c.what;
        EXPECT_EQ(page.toPlainText(), c.lines.join('\n')) << c.what;
        // Lengths are in UTF-16 units, as QString counts them: the emoji counts for 2.
        EXPECT_EQ(page.TextLength(), c.lines.join('\n').size()) << c.what;
        EXPECT_EQ(page.isEmpty(), c.lines.isEmpty()) << c.what;
    }
    TResultPage page;
    page.setPlainText("x\n\ny");
    EXPECT_EQ(page.Lines(), (QStringList{"x", "", "y"}));
    page.appendPlainText("z");
    EXPECT_EQ(page.toPlainText(), "x\n\ny\nz");
    // An empty text leaves no line at all, unlike appending one empty string, which leaves one.
    page.setPlainText(QString());
    EXPECT_TRUE(page.isEmpty());
    page.AppendLines({"q"});
    page.clear();
    EXPECT_TRUE(page.isEmpty());
    EXPECT_EQ(page.TextLength(), 0);
}

TEST_F(ResultPage, EveryPositionIsItsPlaceInTheJoinedText)
{
    TResultPage page;
    // Appending in two blocks checks that the line starts of the second carry on from the end of
    // the first.
    page.AppendLines(kLines.mid(0, 3));
    page.AppendLines(kLines.mid(3));
    const QString text = kLines.join('\n');
    for (int line = 0; line < kLines.size(); ++line) {
        EXPECT_EQ(page.LineStart(line), JoinedPosition(kLines, line, 0)) << line;
        // Every column of the line, its end included, belongs to the line.
        for (int column = 0; column <= kLines[line].size(); ++column) {
            const qsizetype position = JoinedPosition(kLines, line, column);
            ASSERT_EQ(page.LineAt(position), line) << line << ":" << column;
            // At the column equal to the line's length the joined text holds the line break, or
            // ends, so there is no character to compare.
            if (column < kLines[line].size()) {
                EXPECT_EQ(text[position], kLines[line][column]);
            }
        }
    }
    EXPECT_EQ(page.LineAt(-1), -1);
    // The text's size itself is still a valid position, the end of the last line; one more is
    // outside.
    EXPECT_EQ(page.LineAt(text.size() + 1), -1) << "past the end";
    EXPECT_EQ(TResultPage().LineAt(0), -1) << "an empty page holds no line";
}

TEST_F(ResultPage, AClickPutsTheCursorOnTheCharacterClicked)
{
    ShownPage shown;
    TResultPage& page = *shown.page;
    QStringList lines = kLines;
    // Enough lines to overflow the view, so that clicks can also be tried after scrolling.
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("Circuit: `C%1`.").arg(i);
    page.AppendLines(lines);
    QApplication::processEvents();
    int moves = 0;
    QObject::connect(&page, &TResultPage::cursorPositionChanged, [&] { ++moves; });
    struct Case {
        int scroll, line, column;
    };
    for (const Case c : {Case{0, 2, 11}, Case{0, 0, 0}, Case{0, 0, 15}, Case{0, 3, 7}, Case{0, 3, 13}, Case{0, 1, 0},
                         Case{150, 160, 10}, Case{150, 151, 3}}) {
        page.verticalScrollBar()->setValue(c.scroll);
        const int before = moves;
        shown.Click(shown.PointOf(c.line, c.column));
        EXPECT_EQ(page.cursorPosition(), JoinedPosition(lines, c.line, c.column)) << c.line << ":" << c.column;
        EXPECT_FALSE(page.hasSelection());
        EXPECT_EQ(moves, before + 1) << "one signal for a move";
    }
    // Past a line's end: the end of that line; below the last line: the last line.
    page.verticalScrollBar()->setValue(0);
    shown.Click(QPoint(page.viewport()->width() - 2, page.cursorRect(page.LineStart(0)).center().y()));
    EXPECT_EQ(page.cursorPosition(), JoinedPosition(lines, 0, int(lines[0].size())));
    page.verticalScrollBar()->setValue(page.verticalScrollBar()->maximum());
    shown.Click(QPoint(1, page.viewport()->height() - 1));
    EXPECT_EQ(page.LineAt(page.cursorPosition()), lines.size() - 1);
    // Replacing the text puts the cursor back at the start, and says so.
    const int before = moves;
    // The cursor stands on the last line here, so going back to 0 is a real move and must give its
    // signal.
    page.clear();
    EXPECT_EQ(page.cursorPosition(), 0);
    EXPECT_EQ(moves, before + 1);
}

TEST_F(ResultPage, TheMouseAndTheKeysCopyWhatIsSelected)
{
    ShownPage shown;
    TResultPage& page = *shown.page;
    page.AppendLines(kLines);
    const QString text = kLines.join('\n');
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Drag {
        int line1, column1, line2, column2;
    };
    // Forwards, backwards, across empty lines, from a line's end.
    for (const Drag d : {Drag{0, 3, 0, 12}, Drag{3, 6, 0, 14}, Drag{2, 10, 6, 2}, Drag{0, 19, 2, 0}, Drag{4, 0, 5, 0}}) {
        // Emptied before each drag, so a copy that did nothing cannot pass on the text of the drag
        // before.
        clipboard->clear();
        shown.Mouse(QEvent::MouseButtonPress, shown.PointOf(d.line1, d.column1));
        shown.Mouse(QEvent::MouseMove, shown.PointOf(d.line2, d.column2));
        shown.Mouse(QEvent::MouseButtonRelease, shown.PointOf(d.line2, d.column2));
        const qsizetype a = JoinedPosition(kLines, d.line1, d.column1), b = JoinedPosition(kLines, d.line2, d.column2);
        const QString expected = text.mid(std::min(a, b), std::abs(b - a));
        EXPECT_EQ(page.selectedText(), expected);
        EXPECT_EQ(page.cursorPosition(), b) << "the cursor is the end the mouse moved";
        shown.Key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard->text(), expected);
    }
    // Shift+click extends the selection from where it started.
    shown.Click(shown.PointOf(2, 9));
    shown.Click(shown.PointOf(3, 4), Qt::ShiftModifier);
    EXPECT_EQ(page.selectedText(), QStringLiteral("`C3`.  (Circuit conforme).\nIb: "));
    // A double click takes the word, a third click the line with its line break.
    shown.DoubleClick(shown.PointOf(2, 11));
    EXPECT_EQ(page.selectedText(), "C3");
    // Only the press is sent: the button stays down so that the next move continues the
    // line-by-line selection.
    shown.Mouse(QEvent::MouseButtonPress, shown.PointOf(2, 11));
    EXPECT_EQ(page.selectedText(), kLines[2] + '\n');
    // Dragging on after a triple click goes line by line.
    shown.Mouse(QEvent::MouseMove, shown.PointOf(3, 2));
    EXPECT_EQ(page.selectedText(), kLines[2] + '\n' + kLines[3] + '\n') << qPrintable(page.selectedText());
    shown.Mouse(QEvent::MouseButtonRelease, shown.PointOf(3, 2));
    // Ctrl+A, and the context menu: copy only with a selection.
    shown.Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(page.selectedText(), text);
    clipboard->clear();
    std::unique_ptr<QMenu> menu(page.createStandardContextMenu());
    ASSERT_EQ(menu->actions().size(), 3);
    // The test finds the entries by place: copy comes first, select all last.
    QAction* copy = menu->actions().first();
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(clipboard->text(), text);
    shown.Click(shown.PointOf(0, 1));
    // The menu is made again because the click has dropped the selection, and the new one must
    // show copy disabled.
    menu.reset(page.createStandardContextMenu());
    EXPECT_FALSE(menu->actions().first()->isEnabled());
    EXPECT_TRUE(menu->actions().last()->isEnabled());
    menu->actions().last()->trigger();
    EXPECT_EQ(page.selectedText(), text);
}

TEST_F(ResultPage, AParentGetsTheKeysThePageDoesNotUse)
{
    ShownPage shown;
    TResultPage& page = *shown.page;
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines << QString::number(i);
    page.AppendLines(lines);
    QScrollBar* bar = page.verticalScrollBar();
    // A shown page follows its end as lines arrive, so it has to be brought back to the top before
    // the arrows are tried.
    bar->setValue(0);
    shown.Key(Qt::Key_Down);
    EXPECT_EQ(bar->value(), 1) << "the arrows scroll";
    shown.Key(Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    shown.Key(Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(page.cursorPosition(), 0) << "the keys move no cursor";
    // Built here and not through Key(), because the accepted flag is read after delivery. Qt
    // offers a key event to the parent widget when the child leaves it ignored.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&page, &escape);
    EXPECT_FALSE(escape.isAccepted()) << "Escape is the form's";
}

TEST_F(ResultPage, APaintDrawsOnlyTheLinesInView)
{
    ShownPage shown(QSize(320, 200));
    TResultPage& page = *shown.page;
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("Circuit: `C%1`.  (Circuit conforme).").arg(i);
    page.AppendLines(lines);
    QApplication::processEvents();
    QScrollBar* bar = page.verticalScrollBar();
    const int inView = bar->pageStep();
    // Without a real page step the bounds below would prove little.
    ASSERT_GT(inView, 3);
    // The bar's value is the index of the top line: were 12 lines in view, the maximum would be
    // 9988.
    EXPECT_EQ(bar->maximum(), 10000 - inView) << "the bar counts lines";
    for (const int top : {0, 5000, bar->maximum()}) {
        bar->setValue(top);
        // repaint() draws at once, whereas update() would only queue a paint, so the lines read
        // next are those of this position.
        page.viewport()->repaint();
        const auto [first, count] = page.LastPaintedLines();
        EXPECT_EQ(first, top);
        EXPECT_GE(count, inView);
        EXPECT_LE(count, inView + 2) << "a line cut at the bottom at most";
        // At the maximum this leaves no room for an extra line: first is 10000 - inView, so the
        // count must be exactly inView.
        EXPECT_LE(first + count, 10000);
    }
}

TEST_F(ResultPage, TheViewFollowsTheEndWhileItShowsTheLastLine)
{
    ShownPage shown;
    TResultPage& page = *shown.page;
    QScrollBar* bar = page.verticalScrollBar();
    for (int block = 0; block < 5; ++block)
        page.AppendLines(QStringList(40, QStringLiteral("line %1").arg(block)));
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "followed from the start";
    // Any position short of the maximum counts as scrolled up; going back to the maximum below
    // makes the view follow again.
    bar->setValue(10);
    page.AppendLines(QStringList(40, "more"));
    EXPECT_EQ(bar->value(), 10) << "the user scrolled up: the view stays";
    bar->setValue(bar->maximum());
    page.AppendLines({"last"});
    EXPECT_EQ(bar->value(), bar->maximum());
    // A page out of sight (another tab) keeps its place.
    TResultPage hidden;
    hidden.resize(320, 200);
    // 100 lines do not fit in 200 pixels, so a value of 0 shows that the page did not follow its
    // end.
    hidden.AppendLines(QStringList(100, "x"));
    EXPECT_EQ(hidden.verticalScrollBar()->value(), 0);
}

TEST_F(ResultPage, TheHorizontalBarReachesTheEndOfTheWidestLine)
{
    ShownPage shown(QSize(200, 150));
    TResultPage& page = *shown.page;
    const QString wide = QStringLiteral("Câble: U1000 R2V 3G2.5 mm² ") + QString(40, 'W') + QStringLiteral(" fin.");
    const QString tabbed = QStringLiteral("a\t\t\t\t\t\t\t\t\t\tb");
    const QFontMetricsF fm(page.font());
    for (const QString& line : {wide, tabbed}) {
        page.clear();
        // The long line stands between short ones, so the range must come from the widest line and
        // not from the first or last. clear() must also forget the width of the previous round, or
        // the upper bound could fail.
        page.AppendLines({"short", line, "short"});
        QApplication::processEvents();
        // The rightmost pixel that scrolling can bring into view, counted from the left edge of
        // the content.
        const int reach = page.horizontalScrollBar()->maximum() + page.viewport()->width();
        QTextLayout layout(line, page.font());
        QTextOption option;
        // Must equal the tab distance the page draws with. Each tab jumps to the next multiple of
        // 80, so the tabbed line is wide with only two visible letters, and a sum of character
        // widths would miss that.
        option.setTabStopDistance(80);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const qreal width = layout.lineAt(0).naturalTextWidth();
        EXPECT_GE(reach, width) << qPrintable(line);
        EXPECT_LE(reach, width + 24) << "no more than the margins and a rounding";
        page.horizontalScrollBar()->setValue(page.horizontalScrollBar()->maximum());
        const QRect end = page.cursorRect(page.LineStart(1) + line.size());
        EXPECT_LE(end.x(), page.viewport()->width()) << "the end of the line comes into view";
    }
}

} // namespace
