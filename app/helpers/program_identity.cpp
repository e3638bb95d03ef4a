#include "helpers/program_identity.h"

#include "platform/paths/install_layout.h"
#include "platform/version_block.h"

#include <QFileInfo>

namespace fer {

QString ProgramVersion;
int16_t VersionMajor = 0;
int16_t VersionMinor = 0;
int16_t VersionRelease = 0;
int16_t VersionBuild = 0;
QString VersionKey;

QString GetFileVersionInfoStr(const QString& fileName, int keyIndex)
{
    if (keyIndex < 0 || keyIndex >= platform::kVersionKeyCount || fileName.isEmpty())
        return QString();
    // Only the running program's own file carries the build's version block.
    const QFileInfo target(fileName);
    const QFileInfo self(platform::programFilePath());
    if (!target.exists() || target.canonicalFilePath() != self.canonicalFilePath())
        return QString();
    return platform::programVersionBlock(self.fileName()).values[static_cast<size_t>(keyIndex)];
}

QString GetExeVersionInfo(int keyIndex) { return GetFileVersionInfoStr(platform::programFilePath(), keyIndex); }

QString TruncVersion(const QString& text, int n)
{
    if (n < 1)
        n = 1;
    QString t = text;
    t.remove(QLatin1Char(' '));
    auto cut = [&](QChar sep) {
        if (!text.contains(sep))
            return;
        while (t.count(sep) >= n)
            t.truncate(t.lastIndexOf(sep));
    };
    cut(QLatin1Char('.'));
    cut(QLatin1Char(','));
    return t;
}

void DecodeVersion(const QString& text, int16_t& major, int16_t& minor, int16_t& release, int16_t& build)
{
    major = minor = release = build = 0;
    int16_t* outs[] = {&major, &minor, &release, &build};
    const QStringList fields = text.split(QLatin1Char('.'));
    for (int i = 0; i < fields.size() && i < 4; ++i) {
        bool ok = false;
        const int v = fields.at(i).trimmed().toInt(&ok);
        if (!ok)
            return;
        *outs[i] = static_cast<int16_t>(v);
    }
}

void InitProgramIdentity()
{
    ProgramVersion = GetExeVersionInfo(vkFileVersion);
    DecodeVersion(ProgramVersion, VersionMajor, VersionMinor, VersionRelease, VersionBuild);
    VersionKey = TruncVersion(ProgramVersion, 2);
}

} // namespace fer
