#include "projectwindow/log_window.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace fer {

TLogWindow::TLogWindow(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("LogDialLines"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    IsShown = [this] { return isVisible(); };
}

void TLogWindow::LineAdded(const TLogLine& line)
{
    QTextCharFormat f;
    f.setForeground(line.type == 0 ? QColor(Qt::blue) : line.type == 1 ? QColor(Qt::red) : QColor(Qt::black));
    f.setFontWeight(line.type <= 1 || line.type >= 5 ? QFont::Bold : QFont::Normal);
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    if (!document()->isEmpty() || document()->blockCount() > 1 || !document()->firstBlock().text().isEmpty())
        c.insertBlock();
    c.insertText((line.type <= 3 ? QStringLiteral("• ") : QString()) + line.text, f);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TLogWindow::LinesReset()
{
    clear();
    for (const TLogLine& l : Entries())
        LineAdded(l);
}

} // namespace fer
