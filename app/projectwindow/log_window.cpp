/*
 * Copies the log's entries into the page incrementally, with a count of those already there
 * marking where the next copy starts. A new line either triggers that copy at once or arms a
 * single-shot timer, and showing the widget runs it too. These paths share one flush, so entries
 * keep their order and none is inserted twice.
 */
#include "projectwindow/log_window.h"

#include <QScrollBar>
#include <algorithm>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace fer {

TLogWindow::TLogWindow(QWidget* parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("LogDialLines"));
    setReadOnly(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setAcceptRichText(false);
    // A read-only page offers no undo: its lines are not recorded for one.
    document()->setUndoRedoEnabled(false);
    IsShown = [this] { return isVisible(); };
    FFlush.setSingleShot(true);
    connect(&FFlush, &QTimer::timeout, this, [this] { FlushLines(); });
}

void TLogWindow::LineAdded(const TLogLine&)
{
    // A hidden page takes its lines when it shows.
    if (!isVisible())
        return;
    if (!FShown.isValid() || FShown.hasExpired(kIntervalMs)) {
        FlushLines();
        return;
    }
    // A line arriving 20 ms after the last flush waits 30 ms; later ones find the timer running
    // and join it without postponing it.
    if (!FFlush.isActive())
        FFlush.start(int(std::max<qint64>(1, kIntervalMs - FShown.elapsed())));
}

// At 96 dpi a stop at 36 points lands at 36 * 96 / 72 = 48 pixels.
QList<QTextOption::Tab> TLogWindow::TabPositions(const TLogLine& line) const
{
    // Points to pixels of the page.
    const double scale = logicalDpiY() / 72.0;
    QList<QTextOption::Tab> tabs;
    for (const int p : line.tabs.empty() ? DefaultLogTabs() : line.tabs)
        tabs << QTextOption::Tab(p * scale, QTextOption::LeftTab);
    return tabs;
}

void TLogWindow::FlushLines()
{
    // A direct call may come while the timer is pending; this flush takes its lines too.
    FFlush.stop();
    const std::vector<TLogLine>& entries = Entries();
    if (FInPage >= entries.size())
        return;
    FShown.start();
    QTextCursor c(document());
    c.beginEditBlock();
    c.movePosition(QTextCursor::End);
    for (size_t i = FInPage; i < entries.size(); ++i) {
        const TLogLine& line = entries[i];
        QTextCharFormat f;
        f.setForeground(line.type == 0 ? QColor(Qt::blue) : line.type == 1 ? QColor(Qt::red) : QColor(Qt::black));
        f.setFontWeight(line.type <= 1 || line.type >= 5 ? QFont::Bold : QFont::Normal);
        QTextBlockFormat block;
        block.setTabPositions(TabPositions(line));
        if (!document()->isEmpty() || document()->blockCount() > 1 || !document()->firstBlock().text().isEmpty())
            c.insertBlock(block);
        else
            c.setBlockFormat(block);
        c.insertText((line.type <= 3 ? QStringLiteral("• ") : QString()) + line.text, f);
    }
    c.endEditBlock();
    FInPage = entries.size();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TLogWindow::LinesReset()
{
    clear();
    // The count must return to zero with the page, or the next flush would skip the first entries.
    FInPage = 0;
    if (isVisible())
        FlushLines();
}

void TLogWindow::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    FlushLines();
}

} // namespace fer
