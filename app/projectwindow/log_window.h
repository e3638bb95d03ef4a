#pragma once
// The calculation log tool window's content: the log's lines, each in the
// colour and weight of its message type, shown as they come.
#include "projectwindow/log_dial.h"

#include <QPlainTextEdit>

namespace fer {

class TLogWindow : public QPlainTextEdit, public TLogDial {
    Q_OBJECT
public:
    explicit TLogWindow(QWidget* parent = nullptr);

protected:
    void LineAdded(const TLogLine& line) override;
    void LinesReset() override;
};

} // namespace fer
