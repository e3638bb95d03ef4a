#pragma once
// What the start-up benchmarks set up alike: a registry and a home folder of
// their own under the run's temporary folder, and the program's version.
#include "helpers/program_identity.h"
#include "platform/registry/registry.h"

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

// Registers the program as installed for the run: its configuration and base
// folders, its folio templates (`folios`; empty: a folder of the run's own)
// and the other data folders under `root`, the default standard; the users'
// keys are made again from them.
inline void RegisterInstallation(const QString& versionKey, const QString& root, const QString& config,
                                 const QString& base, const QString& folios = QString())
{
    platform::TRegistryBatch batch(platform::HKEY::HKEY_LOCAL_MACHINE);
    platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
    lm.OpenKey(versionKey, true);
    lm.WriteString(QStringLiteral("ResetUsersKeys"), QStringLiteral("True"));
    lm.OpenKey(versionKey + QStringLiteral("\\FRA"), true);
    lm.WriteString(QStringLiteral("CFG"), config);
    lm.WriteString(QStringLiteral("BASE"), base);
    for (const char* k : {"FOLIOS", "LABELS", "ORVOSCHEMA"}) {
        QString folder = root + QStringLiteral("/") + QLatin1String(k) + QStringLiteral("/");
        if (QLatin1String(k) == QLatin1String("FOLIOS") && !folios.isEmpty())
            folder = folios;
        QDir().mkpath(folder);
        lm.WriteString(QLatin1String(k), folder);
    }
    lm.WriteString(QStringLiteral("DefaultNorme"), QStringLiteral("C1510002"));
    batch.Commit();
}

} // namespace fer::bench
