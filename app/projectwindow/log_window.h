#pragma once
// The calculation log tool window's content: the log's lines, each in the
// colour and weight of its message type, shown as they come: a line that
// follows the last shown by less than 50 ms waits and goes with the others
// of that moment, in one edit of the page. Each line keeps its own tab
// stops, as the index listing's columns need.
#include "projectwindow/log_dial.h"

#include <QElapsedTimer>
#include <QTextEdit>
#include <QTimer>

#include <vector>

namespace fer {

class TLogWindow : public QTextEdit, public TLogDial {
    Q_OBJECT
public:
    explicit TLogWindow(QWidget* parent = nullptr);
    // The waiting lines into the page now.
    void FlushLines();

protected:
    void LineAdded(const TLogLine& line) override;
    void LinesReset() override;

private:
    static constexpr int kIntervalMs = 50;
    QList<QTextOption::Tab> TabPositions(const TLogLine& line) const;
    std::vector<TLogLine> FPending;
    QElapsedTimer FShown;
    QTimer FFlush;
};

} // namespace fer
