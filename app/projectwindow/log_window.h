#pragma once
// The calculation log tool window's content: the log's lines, each in the
// colour and weight of its message type, shown as they come: a line that
// follows the last shown by less than 50 ms waits and goes with the others
// of that moment, in one edit of the page. While the window is hidden the
// lines only wait (nothing is laid out that nobody sees); they go into the
// page, all of them in order, when it shows. Each line keeps its own tab
// stops, as the index listing's columns need.
#include "projectwindow/log_dial.h"

#include <QElapsedTimer>
#include <QTextEdit>
#include <QTimer>

namespace fer {

class TLogWindow : public QTextEdit, public TLogDial {
    Q_OBJECT
public:
    explicit TLogWindow(QWidget* parent = nullptr);
    // The waiting lines into the page now, shown or not.
    void FlushLines();
    // The log's lines not in the page yet.
    size_t WaitingLines() const { return Entries().size() - FInPage; }

protected:
    void LineAdded(const TLogLine& line) override;
    void LinesReset() override;
    void showEvent(QShowEvent* event) override;

private:
    static constexpr int kIntervalMs = 50;
    QList<QTextOption::Tab> TabPositions(const TLogLine& line) const;
    // How many of the log's lines (from the first) the page holds.
    size_t FInPage = 0;
    QElapsedTimer FShown;
    QTimer FFlush;
};

} // namespace fer
