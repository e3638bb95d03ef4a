#include "mainwindow/startup_configuration.h"

#include "helpers/instance_check.h"
#include "helpers/language_module.h"
#include "helpers/program_identity.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QStandardPaths>

namespace fer {

int TraceLevel = 0;
QString ProgramLanguage;

QString OptionsRegKey() { return ProductRegKey + QLatin1Char('\\') + VersionKey + QStringLiteral("\\Options"); }

QString StartupTraceFile()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    return dir + QStringLiteral("/Pravelo_trace.txt");
}

void StartupConfigurationInit()
{
    if (OtherInstanceRunning)
        return;
    TraceLevel = 0;
    platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
    if (reg.OpenKeyReadOnly(OptionsRegKey()) && reg.ValueExists(QStringLiteral("TraceLevel"))) {
        try {
            TraceLevel = reg.ReadInteger(QStringLiteral("TraceLevel"));
        } catch (const platform::ERegistryException&) {
            TraceLevel = 0;
        }
    }
    ProgramLanguage = GetExeLocaleOverride(true);
    if (ProgramLanguage.isEmpty())
        ProgramLanguage = QStringLiteral("FRA");
}

} // namespace fer
