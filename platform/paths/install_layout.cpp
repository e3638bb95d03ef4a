/*
 * Derives each folder from the running program's path: its folder, then one level up for the root,
 * then fixed names below that.
 */
#include "platform/paths/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString programFilePath()
{
    // Qt needs the application object for this; earlier callers get the target of the /proc link.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString programDir() { return QFileInfo(programFilePath()).absolutePath(); }

QString installRoot() { return QDir::cleanPath(programDir() + QStringLiteral("/..")); }

QString installEtcDir() { return installRoot() + QStringLiteral("/etc"); }

QString installDataDir() { return installRoot() + QStringLiteral("/share/ferlan"); }

} // namespace platform
