// The log tool window: a line after a quiet moment shows at once; lines that
// follow it closely go into the page together, all of them, in order; a
// hidden window's lines wait and all come, in order, when it shows.
#include "projectwindow/log_window.h"

#include "platform/testing/test_application.h"
#include "platform/testing/state_wait.h"

#include <QCoreApplication>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// Returns one entry per text block. An empty QTextDocument still has one block, so an empty page
// gives a list holding one empty string; the exact counts below therefore also show that no blank
// block is left in front of the first line.
QStringList PageLines(const TLogWindow& w)
{
    QStringList out;
    for (QTextBlock b = w.document()->firstBlock(); b.isValid(); b = b.next())
        out << b.text();
    return out;
}

TEST(LogWindow, ABurstOfLinesGoesIntoThePageTogetherInOrder)
{
    platform::test_support::app();
    TLogWindow w;
    w.show();
    w.AddLogLine(QStringLiteral("premier"), 0);
    EXPECT_EQ(PageLines(w), (QStringList{QStringLiteral("• premier")})) << "after a quiet moment: at once";
    for (int i = 1; i <= 200; ++i)
        w.AddLogLine(QStringLiteral("C%1\tCircuit conforme").arg(i), i % 2);
    // The check leaves open how many of the 200 lines are already in the page, because that
    // depends on how fast the loop ran against the window's interval.
    EXPECT_LT(PageLines(w).size(), 201) << "a burst waits for the next moment";
    // Within the interval the events bring the rest, and nothing comes twice.
    platform::test_support::EventsUntil([&w] { return PageLines(w).size() >= 201; });
    const QStringList lines = PageLines(w);
    // 201 is "premier" plus the 200 numbered lines. The assertion stops the test here on a shorter
    // page, since the checks below index up to lines[200].
    ASSERT_EQ(lines.size(), 201);
    // The second argument alternated between 1 and 0 through i % 2, so C1 went in with 1 and C200
    // with 0; both get the bullet in front of their text.
    EXPECT_EQ(lines[1], QStringLiteral("• C1\tCircuit conforme"));
    EXPECT_EQ(lines[200], QStringLiteral("• C200\tCircuit conforme"));
    EXPECT_EQ(w.Entries().size(), 201u);
}

TEST(LogWindow, AHiddenWindowsLinesWaitAndAllComeInOrderWhenItShows)
{
    platform::test_support::app();
    TLogWindow w;
    w.show();
    // A line added with 4 gets no bullet, unlike those added with 0, 1 or 2, so the expected text
    // is the bare word.
    w.AddLogLine(QStringLiteral("avant"), 4);
    ASSERT_EQ(PageLines(w), (QStringList{QStringLiteral("avant")}));
    w.hide();
    w.AddLogLine(QStringLiteral("C1\tCircuit conforme"), 2);
    // The stops change twice while lines wait. Each waiting line has to carry the stops in force
    // when it was added; reading them at the moment of layout would give all three lines the
    // default stops set last.
    w.SetTabStops({35, 65, 110});
    w.AddLogLine(QStringLiteral("\t1\t2"), 4);
    w.SetDefTabsLength();
    w.AddLogLine(QStringLiteral("C2\tCircuit erroné"), 1);
    // Anything already due gets its chance to run here. Without this call the next check could
    // pass merely because the event loop had not turned.
    QCoreApplication::processEvents();
    EXPECT_EQ(PageLines(w), (QStringList{QStringLiteral("avant")})) << "nothing laid out while hidden";
    EXPECT_EQ(w.WaitingLines(), 3u);
    EXPECT_EQ(w.Lines().size(), 4) << "the log itself has every line";
    w.show();
    // No events are processed between show() and this check, so showing the window has to bring
    // the waiting lines in by itself, not through a later timer.
    EXPECT_EQ(PageLines(w), (QStringList{QStringLiteral("avant"), QStringLiteral("• C1\tCircuit conforme"),
                                         QStringLiteral("\t1\t2"), QStringLiteral("• C2\tCircuit erroné")}));
    EXPECT_EQ(w.WaitingLines(), 0u);
    // Stops are given in points and laid out in pixels. At 96 dpi the scale is 96 / 72 = 1.333, so
    // stop 35 lies at about 46.7 pixels; dividing by the scale and rounding gives 35 back.
    const double scale = w.logicalDpiY() / 72.0;
    const QList<QTextOption::Tab> tabs = w.document()->findBlockByNumber(2).blockFormat().tabPositions();
    ASSERT_EQ(tabs.size(), 3);
    EXPECT_EQ(int(std::lround(tabs[0].position / scale)), 35) << "a waiting line keeps its own stops";
    // The colour is read from the first fragment of the block, which begins with the bullet. This
    // line was added with 1, and that is what makes it red.
    EXPECT_EQ(w.document()->findBlockByNumber(3).begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
    // Cleared while hidden: the page starts again from nothing when shown.
    w.hide();
    w.Clear();
    w.AddLogLine(QStringLiteral("après"), 4);
    w.show();
    // Neither the old lines nor an empty block may precede the new one, so Clear must leave a page
    // whose first block takes the next line.
    EXPECT_EQ(PageLines(w), (QStringList{QStringLiteral("après")}));
}

TEST(LogWindow, EachLineIsLaidOutOnItsOwnTabStops)
{
    platform::test_support::app();
    // This window is not shown at all; FlushLines puts the waiting lines into the page without it.
    TLogWindow w;
    w.AddLogLine(QStringLiteral("C1\tCircuit conforme"), 2);
    w.SetTabStops({35, 65, 110});
    w.AddLogLine(QStringLiteral("\t1\t2\t3"), 4);
    w.SetDefTabsLength();
    w.AddLogLine(QStringLiteral("C2\tCircuit conforme"), 2);
    w.FlushLines();
    const double scale = w.logicalDpiY() / 72.0;
    // Each line is one block, so the block number is the line's place in the log: 0 and 2 were
    // added under the default stops, 1 under the listing's own. Positions are turned back from
    // pixels to whole points to compare with the values passed in.
    const auto stops = [&](int block) {
        std::vector<int> out;
        for (const QTextOption::Tab& t : w.document()->findBlockByNumber(block).blockFormat().tabPositions())
            out.push_back(int(std::lround(t.position / scale)));
        return out;
    };
    EXPECT_EQ(stops(0), DefaultLogTabs());
    EXPECT_EQ(stops(1), (std::vector<int>{35, 65, 110}));
    EXPECT_EQ(stops(2), DefaultLogTabs());
    // The text after the listing's first tab starts at its first stop.
    QTextBlock listing = w.document()->findBlockByNumber(1);
    w.document()->documentLayout();
    const QTextLine line = listing.layout()->lineAt(0);
    ASSERT_TRUE(line.isValid());
    // The listing has no bullet, so character 0 is the tab and cursor position 1 stands just
    // before the "1". The tolerance of 1.5 pixels absorbs rounding in the layout.
    EXPECT_NEAR(line.cursorToX(1), 35 * scale, 1.5);
}

TEST(LogWindow, ThePageKeepsItsLinesWithoutRecordingThemForAnUndo)
{
    platform::test_support::app();
    TLogWindow w;
    w.show();
    // i % 3 runs through 1, 2 and 0, so the page receives lines of three kinds, each with its
    // bullet.
    for (int i = 1; i <= 50; ++i)
        w.AddLogLine(QStringLiteral("C%1\tCircuit conforme").arg(i), i % 3);
    w.FlushLines();
    const QStringList lines = PageLines(w);
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines[0], QStringLiteral("• C1\tCircuit conforme"));
    EXPECT_EQ(lines[49], QStringLiteral("• C50\tCircuit conforme"));
    EXPECT_FALSE(w.document()->isUndoAvailable()) << "a read-only page has nothing to undo";
    EXPECT_EQ(w.document()->availableUndoSteps(), 0);
    // Cleared and written again: the page holds only the new lines.
    w.Clear();
    w.AddLogLine(QStringLiteral("après"), 4);
    w.FlushLines();
    EXPECT_EQ(PageLines(w), (QStringList{QStringLiteral("après")}));
    // Clearing and writing again must not leave an undo step either, or the removed lines could be
    // brought back.
    EXPECT_FALSE(w.document()->isUndoAvailable());
}

} // namespace
