#include "projectwindow/log_dial.h"

#include "platform/files/durable_file.h"

namespace fer {

bool TLogDial::Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type)
{
    FLines << ref.leftJustified(28, QLatin1Char(' ')) + msg;
    return true;
}

bool TLogDial::SaveToFile() const
{
    if (FLogName.isEmpty())
        return false;
    QByteArray text;
    for (const QString& line : FLines)
        text += line.toUtf8() + "\r\n";
    return platform::WriteFileAtomically(FLogName, text);
}

} // namespace fer
