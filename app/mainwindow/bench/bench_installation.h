#pragma once
// What the start-up benchmarks set up alike: a registry and a home folder of
// their own under the run's temporary folder, and the program's version.
#include "helpers/program_identity.h"

#include <QByteArray>
#include <QDir>
#include <QString>

namespace fer::bench {

// Points the registry and the home folder under `root` (the registry folder made).
inline void UsePrivateRegistry(const QString& root)
{
    qputenv("FERLAN_REGISTRY_DIR", (root + QStringLiteral("/registry")).toLocal8Bit());
    qputenv("HOME", (root + QStringLiteral("/home")).toLocal8Bit());
    QDir().mkpath(root + QStringLiteral("/registry"));
}

// Sets the program's version for the run and gives its registry key.
inline QString UseProgramVersion()
{
    VersionKey = QStringLiteral("5.16");
    ProgramVersion = QStringLiteral("5.16.0.21");
    return QStringLiteral("Software\\Lumet\\pravelo\\5.16");
}

} // namespace fer::bench
