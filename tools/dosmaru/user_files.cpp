#include "user_files.h"

#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"
#include "records/certify.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cstring>

namespace dosmaru {

namespace {

const char* const kFixedKinds[] = {".wpa", ".fbt", ".bib", ".blk", ".sty", ".std"};

// The languages the suite's programs can name (the rows of their language table).
constexpr qsizetype kKnownLanguages = 58;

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

QString nativeName(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

bool IsPlainProductName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QChar(0) || c == QLatin1Char(':'))
            return false;
    return true;
}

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

bool TUserFiles::Run()
{
    const bool save = m_operation.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0;
    const bool restore = m_operation.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0;
    if (!save && !restore)
        return true;
    if (!CheckSwitches())
        return false;
    if (save)
        SaveUserFiles();
    else
        RestoreUserFiles();
    return Errors.isEmpty();
}

bool TUserFiles::CheckSwitches()
{
    if (!IsPlainProductName(m_product)) {
        Errors << QStringLiteral("Nom de produit refusé : « %1 ». Un nom simple est attendu, sans séparateur ni "
                                 "« .. ».")
                      .arg(m_product);
        return false;
    }
    m_dataRoot = m_dataFolder.isEmpty() ? QString() : QFileInfo(m_dataFolder).canonicalFilePath();
    if (m_dataRoot.isEmpty())
        return true; // no data folder: nothing to save or restore
    // The same language twice is one language (letter case aside), kept
    // where it first stands; each one is looked for once, however long the list.
    QStringList languages;
    QSet<QString> seen;
    for (const QString& language : m_languages)
        if (const QString folded = language.toCaseFolded(); !seen.contains(folded)) {
            seen.insert(folded);
            languages << language;
        }
    m_languages = languages;
    // A list may name languages not installed (they are passed over), but
    // not more than there are: the data folder's sub-folders or the
    // languages the suite can name, whichever is more.
    const qsizetype folders = QDir(m_dataRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size();
    const qsizetype most = std::max<qsizetype>(folders, kKnownLanguages);
    if (m_languages.size() > most) {
        Errors << QStringLiteral("Liste de langues refusée : %1 langues demandées, il n'en existe que %2.")
                      .arg(m_languages.size())
                      .arg(most);
        return false;
    }
    return true;
}

bool TUserFiles::InsideDataFolder(const QString& path) const
{
    if (m_dataRoot.isEmpty() || path.isEmpty())
        return false;
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty()) {
        // Not there yet: its folder must be inside.
        const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
        return folder == m_dataRoot || folder.startsWith(m_dataRoot + QLatin1Char('/'));
    }
    return real.startsWith(m_dataRoot + QLatin1Char('/'));
}

bool TUserFiles::Usable(const QString& path)
{
    if (m_dataRoot.isEmpty() && !m_dataFolder.isEmpty())
        m_dataRoot = QFileInfo(m_dataFolder).canonicalFilePath();
    if (InsideDataFolder(path))
        return true;
    Errors << QStringLiteral("%1 : lien vers l'extérieur du dossier des données, laissé de côté.").arg(nativeName(path));
    return false;
}

QString TUserFiles::versionRegistryKey() const
{
    return ProductRoot(m_product) + m_product + QLatin1Char('\\') + VersionKey(m_version) + QLatin1Char('\\');
}

QString TUserFiles::productFile(const QString& folder, const QString& extension) const
{
    return existing(folder, m_product + extension);
}

QString TUserFiles::ConfigFolder(const QString& language)
{
    return LanguageFolder(language, QStringLiteral("/CFG"));
}

QString TUserFiles::UserFolder(const QString& language)
{
    return LanguageFolder(language, QStringLiteral("/UserFiles"));
}

QString TUserFiles::LanguageFolder(const QString& language, const QString& name)
{
    if (m_dataFolder.isEmpty())
        return QString();
    const QString path = existing(m_dataFolder, language + name);
    if (!QFileInfo(path).isDir())
        return QString();
    return Usable(path) ? path : QString();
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

void TUserFiles::ClearUserFiles(const QString& userFolder, bool fixedList)
{
    if (userFolder.isEmpty() || !QFileInfo(userFolder).isDir() || !Usable(userFolder))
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

bool TUserFiles::CopyProductFile(const QString& kind, const QString& from, const QString& to, QStringList* copied)
{
    QStringList sources;
    if (kind.compare(QLatin1String(".ini"), Qt::CaseInsensitive) == 0) {
        sources = iniFiles(from);
    } else {
        const QString file = productFile(from, kind);
        if (!file.isEmpty() && QFileInfo(file).isFile())
            sources << file;
    }
    bool done = true;
    for (const QString& file : sources) {
        const QString target = to + QLatin1Char('/') + QFileInfo(file).fileName();
        if (!Usable(file) || (QFileInfo(target).isSymLink() && !Usable(target))) {
            done = false;
            continue;
        }
        if (!copyReplacing(file, target)) {
            Errors << QStringLiteral("Copie impossible de %1 vers %2.").arg(nativeName(file), nativeName(target));
            done = false;
            continue;
        }
        if (copied)
            *copied << file;
    }
    return done;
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
        const QString settings = productFile(config, QStringLiteral(".wpa"));
        if (!settings.isEmpty() && !Usable(settings))
            continue;
        if (!CheckSettingsHeader(settings))
            continue;
        const QString parent = QFileInfo(config).path();
        QString user = UserFolder(language);
        ClearUserFiles(user, true);
        user = parent + QStringLiteral("/UserFiles");
        if (!QDir().mkpath(user) || !QFileInfo(user).isDir() || !Usable(user))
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
        // Every file copied back is cleared; a file that could not be leaves
        // the saved folder in place, the saved files copied back removed.
        QStringList copied;
        bool done = true;
        for (const QString& kind : m_kinds) {
            if (kind.compare(QLatin1String(".wpa"), Qt::CaseInsensitive) == 0) {
                const QString settings = productFile(user, kind);
                if (!settings.isEmpty() && Usable(settings) && !CheckSettingsHeader(settings)) {
                    Errors << QStringLiteral("%1 : ce fichier de paramètres n'est pas celui de la version %2, il "
                                             "n'est pas restauré.")
                                  .arg(nativeName(settings), m_version);
                    done = false;
                    continue;
                }
            }
            done = CopyProductFile(kind, user, config, &copied) && done;
        }
        if (done) {
            ClearUserFiles(user, false);
            continue;
        }
        for (const QString& file : copied)
            QFile::remove(file);
        Errors << QStringLiteral("Les fichiers qui n'ont pas pu être restaurés restent dans %1.").arg(nativeName(user));
    }
}

} // namespace dosmaru
