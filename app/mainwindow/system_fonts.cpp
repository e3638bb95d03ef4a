#include "mainwindow/system_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace fer {

QFont SystemFontProbe() { return QFont(QStringLiteral("Arial"), 8); }

bool SystemFontsPresent()
{
    // A family without its own files takes the configured substitute: the
    // size does not change which family that is.
    return !QFontDatabase::families().isEmpty() && !QFontInfo(SystemFontProbe()).family().isEmpty();
}

} // namespace fer
