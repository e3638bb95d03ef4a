#include "user_files.h"

#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"
#include "records/certify.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace dosmaru {

namespace {

const char* const kFixedKinds[] = {".wpa", ".fbt", ".bib", ".blk", ".sty", ".std"};

// `folder` joined with `name` by "/", the existing spelling found whatever
// the letter case of each part; empty when nothing exists there.
QString existing(const QString& folder, const QString& name)
{
    const QString path = platform::normaliseSeparators(folder + QLatin1Char('/') + name);
    return platform::findPathIgnoringCase(path);
}

QStringList iniFiles(const QString& folder)
{
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : entries)
        if (info.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
            files << info.absoluteFilePath();
    return files;
}

// A whole copy: written beside the target and renamed, so that a failed copy
// leaves the earlier file as it was.
bool copyReplacing(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return out.commit();
}

} // namespace

TUserFiles::TUserFiles(const TSwitches& switches)
    : m_product(switches.Value(QStringLiteral("/P")))
    , m_version(switches.Value(QStringLiteral("/V")))
    , m_dataFolder(switches.Value(QStringLiteral("/D")))
    , m_operation(switches.Value(QStringLiteral("/T")))
{
    m_languages = ListItems(switches.Value(QStringLiteral("/L")));
    for (const QString& kind : ListItems(switches.Value(QStringLiteral("/F"))))
        if (!kind.isEmpty())
            m_kinds << kind;
}

void TUserFiles::Run()
{
    if (m_operation.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
        SaveUserFiles();
    else if (m_operation.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0)
        RestoreUserFiles();
}

QString TUserFiles::versionRegistryKey() const
{
    return ProductRoot(m_product) + m_product + QLatin1Char('\\') + VersionKey(m_version) + QLatin1Char('\\');
}

QString TUserFiles::productFile(const QString& folder, const QString& extension) const
{
    return existing(folder, m_product + extension);
}

QString TUserFiles::ConfigFolder(const QString& language) const
{
    if (m_dataFolder.isEmpty())
        return QString();
    const QString path = existing(m_dataFolder, language + QStringLiteral("/CFG"));
    return QFileInfo(path).isDir() ? path : QString();
}

QString TUserFiles::UserFolder(const QString& language) const
{
    if (m_dataFolder.isEmpty())
        return QString();
    const QString path = existing(m_dataFolder, language + QStringLiteral("/UserFiles"));
    return QFileInfo(path).isDir() ? path : QString();
}

bool TUserFiles::CheckSettingsHeader(const QString& file) const
{
    QFile f(file);
    if (file.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    fer::TCertify header;
    if (f.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header))
        return false;
    static const char kSignature[4] = {'k', 'W', '5', '\0'};
    if (std::memcmp(&header.Signature, kSignature, 4) != 0)
        return false;
    const QString text = QStringLiteral("%1.%2.").arg(header.Version).arg(header.Revision);
    return m_version.startsWith(text, Qt::CaseInsensitive);
}

void TUserFiles::ClearUserFiles(const QString& userFolder, bool fixedList) const
{
    if (userFolder.isEmpty() || !QFileInfo(userFolder).isDir())
        return;
    QStringList kinds;
    if (fixedList) {
        for (const char* kind : kFixedKinds)
            kinds << QLatin1String(kind);
    } else {
        kinds = m_kinds;
    }
    for (const QString& kind : kinds) {
        const QString file = productFile(userFolder, kind);
        if (!file.isEmpty() && QFileInfo(file).isFile())
            QFile::remove(file);
    }
    for (const QString& file : iniFiles(userFolder))
        QFile::remove(file);
    QDir().rmdir(userFolder);
}

void TUserFiles::CopyProductFile(const QString& kind, const QString& from, const QString& to) const
{
    if (kind.compare(QLatin1String(".ini"), Qt::CaseInsensitive) == 0) {
        for (const QString& file : iniFiles(from))
            copyReplacing(file, to + QLatin1Char('/') + QFileInfo(file).fileName());
        return;
    }
    const QString file = productFile(from, kind);
    if (!file.isEmpty() && QFileInfo(file).isFile())
        copyReplacing(file, to + QLatin1Char('/') + QFileInfo(file).fileName());
}

void TUserFiles::SaveUserFiles()
{
    if (!m_version.isEmpty()) {
        try {
            platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
            if (reg.OpenKeyReadOnly(versionRegistryKey())) {
                const QString version = reg.ReadString(QStringLiteral("Version"));
                const QString revision = reg.ReadString(QStringLiteral("Revision"));
                if (!version.isEmpty() && reg.OpenKey(versionRegistryKey(), true))
                    reg.WriteString(QStringLiteral("LastVersion"), version + QLatin1Char('.') + revision);
            }
        } catch (const platform::ERegistryException&) {
            // A key that cannot be read or written is passed over.
        }
    }
    for (const QString& language : m_languages) {
        const QString config = ConfigFolder(language);
        if (config.isEmpty())
            continue;
        // The check comes first: a settings file of another version leaves
        // the files saved before as they are.
        if (!CheckSettingsHeader(productFile(config, QStringLiteral(".wpa"))))
            continue;
        const QString parent = QFileInfo(config).path();
        QString user = UserFolder(language);
        ClearUserFiles(user, true);
        user = parent + QStringLiteral("/UserFiles");
        if (!QDir().mkpath(user) || !QFileInfo(user).isDir())
            continue;
        for (const QString& kind : m_kinds)
            CopyProductFile(kind, config, user);
    }
}

void TUserFiles::RestoreUserFiles()
{
    if (!m_version.isEmpty()) {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        if (reg.OpenKeyReadOnly(versionRegistryKey())) {
            QString last;
            try {
                last = reg.ReadString(QStringLiteral("LastVersion"));
            } catch (const platform::ERegistryException&) {
            }
            if (!IsRestoreAllowed(last, m_version))
                return;
        }
    }
    for (const QString& language : m_languages) {
        const QString config = ConfigFolder(language);
        const QString user = UserFolder(language);
        if (config.isEmpty() || user.isEmpty())
            continue;
        for (const QString& kind : m_kinds)
            CopyProductFile(kind, user, config);
        ClearUserFiles(user, false);
    }
}

} // namespace dosmaru
