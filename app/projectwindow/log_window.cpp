#include "projectwindow/log_window.h"

namespace fer {

TLogWindow::TLogWindow(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("LogDialLines"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

bool TLogWindow::Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type)
{
    const bool result = TLogDial::Warning(ref, msg, helpNumber, type);
    if (!Lines().isEmpty())
        appendPlainText(Lines().last());
    return result;
}

} // namespace fer
