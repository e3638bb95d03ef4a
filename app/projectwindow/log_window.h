#pragma once
// The calculation log tool window's content: the project's warnings and trace
// lines, each written against its reference, shown as they come.
#include "projectwindow/log_dial.h"

#include <QPlainTextEdit>

namespace fer {

class TLogWindow : public QPlainTextEdit, public TLogDial {
    Q_OBJECT
public:
    explicit TLogWindow(QWidget* parent = nullptr);
    bool Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type) override;
};

} // namespace fer
