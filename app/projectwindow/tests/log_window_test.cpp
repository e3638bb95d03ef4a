// The log tool window: a line after a quiet moment shows at once; lines that
// follow it closely go into the page together, all of them, in order.
#include "projectwindow/log_window.h"

#include "platform/testing/test_application.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace fer;

namespace {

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
    w.AddLogLine(QStringLiteral("premier"), 0);
    EXPECT_EQ(PageLines(w), (QStringList{QStringLiteral("• premier")})) << "after a quiet moment: at once";
    for (int i = 1; i <= 200; ++i)
        w.AddLogLine(QStringLiteral("C%1\tCircuit conforme").arg(i), i % 2);
    EXPECT_LT(PageLines(w).size(), 201) << "a burst waits for the next moment";
    // Within the interval the events bring the rest, and nothing comes twice.
    QElapsedTimer waited;
    waited.start();
    while (PageLines(w).size() < 201 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QStringList lines = PageLines(w);
    ASSERT_EQ(lines.size(), 201);
    EXPECT_EQ(lines[1], QStringLiteral("• C1\tCircuit conforme"));
    EXPECT_EQ(lines[200], QStringLiteral("• C200\tCircuit conforme"));
    EXPECT_EQ(w.Entries().size(), 201u);
}

} // namespace
