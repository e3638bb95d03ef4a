#include "mainwindow/about_box_texts.h"

#include "mainwindow/startup_configuration.h"
#include "platform/registry/registry.h"

#include <QStringList>

namespace fer {

QString InstalledVersionText(const TInstalledVersion& v)
{
    if (!v.hasVersion || !v.hasRevision)
        return {};
    QString text = QStringLiteral("Version installée ") + v.Version + QLatin1Char('.') + v.Revision;
    QStringList parts;
    if (v.hasUpdatePack && v.UpdatePack != QLatin1String("0"))
        parts << QStringLiteral("SP ") + v.UpdatePack;
    if (v.hasCurrentPatch && v.CurrentPatch != QLatin1String("0"))
        parts << QStringLiteral("UP ") + v.CurrentPatch;
    if (!parts.isEmpty())
        text += QStringLiteral(" (") + parts.join(QStringLiteral(" — ")) + QLatin1Char(')');
    return text;
}

QString ProgramVersionText(const QString& fileVersion, const TInstalledVersion& v)
{
    if (fileVersion == v.Version + QLatin1Char('.') + v.Revision)
        return {};
    return QStringLiteral("Version du programme ") + fileVersion;
}

TInstalledVersion ReadInstalledVersion()
{
    TInstalledVersion v;
    for (const platform::HKEY root : {platform::HKEY::HKEY_LOCAL_MACHINE, platform::HKEY::HKEY_CURRENT_USER}) {
        try {
            platform::TRegistry reg(root);
            if (!reg.OpenKeyReadOnly(VersionRegKey()))
                continue;
            const auto read = [&reg](const char* name, QString& value, bool& present) {
                present = reg.ValueExists(QLatin1String(name));
                if (present)
                    value = reg.ReadString(QLatin1String(name));
            };
            read("Version", v.Version, v.hasVersion);
            read("Revision", v.Revision, v.hasRevision);
            read("UpdatePack", v.UpdatePack, v.hasUpdatePack);
            read("CurrentPatch", v.CurrentPatch, v.hasCurrentPatch);
            return v;
        } catch (const std::exception&) {
            v = TInstalledVersion{};
        }
    }
    return v;
}

} // namespace fer
