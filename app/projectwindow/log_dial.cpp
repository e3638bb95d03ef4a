#include "projectwindow/log_dial.h"

namespace fer {

bool TLogDial::Warning(const QString& ref, const QString& msg, int helpNumber, TMsgDlgType type)
{
    FLines << ref.leftJustified(28, QLatin1Char(' ')) + msg;
    return true;
}

} // namespace fer
