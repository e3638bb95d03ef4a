#include "user_files.h"

#include "platform/files/durable_file.h"
#include "platform/paths/stored_path.h"
#include "platform/registry/registry.h"
#include "records/certify.h"
#include "records/file_version.h"
#include "records/fixed_part.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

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

// A whole copy: written beside the target and renamed over it, so that a
// failed copy leaves the earlier file as it was and a link standing in the
// target's place is replaced, never written through. The source is read to
// its end. False with the reason in `why`.
bool copyReplacing(const QString& source, const QString& target, QString* why)
{
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *why = platform::FileErrorText(errno);
        return false;
    }
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *why = in.errorString();
        return false;
    }
    platform::TAtomicFile out(target);
    if (!out.Open()) {
        *why = out.ErrorText();
        return false;
    }
    for (;;) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty())
            break;
        if (out.File().write(chunk) != chunk.size()) {
            *why = out.WriteErrorText();
            return false;
        }
    }
    if (in.error() != QFileDevice::NoError) {
        *why = in.errorString();
        return false;
    }
    if (!out.Commit()) {
        *why = out.ErrorText();
        return false;
    }
    return true;
}

// The size of the blocks a settings file holds in the layout its header
// names (project information, preferences, calculation options), when this
// version knows that layout (5.15 shares the current one); 0 otherwise.
qint64 settingsSize(const fer::TCertify& header)
{
    const bool current = header.Version == fer::kFileVersion &&
                         (header.Revision == fer::kFileRevision || header.Revision == 15);
    return current ? fer::fixedpart::kSourceNormaleOffset : 0;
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
    // A language names a folder of the data folder: a plain name too.
    for (const QString& language : m_languages)
        if (!IsPlainProductName(language)) {
            Errors << QStringLiteral("Nom de langue refusé : « %1 ». Un nom de dossier simple est attendu, sans "
                                     "séparateur ni « .. ».")
                          .arg(language);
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
    // A chain of links is followed one link at a time, each target checked
    // where it points, whether it exists yet or not.
    QString at = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(at);
        if (!info.isSymLink()) {
            const QString real = info.canonicalFilePath();
            if (!real.isEmpty())
                return real.startsWith(m_dataRoot + QLatin1Char('/'));
            // Not there yet: its folder must be inside.
            const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
            return folder == m_dataRoot || folder.startsWith(m_dataRoot + QLatin1Char('/'));
        }
        at = info.symLinkTarget();
        if (at.isEmpty())
            return false;
    }
    return false; // a loop of links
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
    if (m_dataFolder.isEmpty())
        return QString();
    // Where the installation puts the language's settings: the folder its
    // registry names for it, else the language's "CFG" folder.
    const QString named = InstalledConfigFolder(language);
    if (!named.isEmpty())
        return named;
    return LanguageFolder(language, QStringLiteral("/CFG"));
}

QString TUserFiles::UserFolder(const QString& language)
{
    // The sibling "UserFiles" of the configuration folder.
    const QString config = ConfigFolder(language);
    if (config.isEmpty())
        return QString();
    const QString path = existing(QFileInfo(config).path(), QStringLiteral("UserFiles"));
    if (!QFileInfo(path).isDir())
        return QString();
    return Usable(path) ? path : QString();
}

QString TUserFiles::InstalledConfigFolder(const QString& language)
{
    if (m_version.isEmpty())
        return QString();
    QString stored;
    try {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        if (!reg.OpenKeyReadOnly(versionRegistryKey() + language + QLatin1Char('\\')) ||
            !reg.ValueExists(QStringLiteral("CFG")))
            return QString();
        stored = reg.ReadString(QStringLiteral("CFG"));
    } catch (const platform::ERegistryException&) {
        return QString();
    }
    QString path = platform::findPathIgnoringCase(platform::normaliseSeparators(stored.trimmed()));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return QString();
    return Usable(path) ? path : QString();
}

QString TUserFiles::LanguageFolder(const QString& language, const QString& name)
{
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

bool TUserFiles::SettingsFileReadsWhole(const QString& file, QString* why) const
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = f.errorString();
        return false;
    }
    const QByteArray content = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *why = f.errorString();
        return false;
    }
    fer::TCertify header;
    if (content.size() < qsizetype(sizeof header)) {
        *why = QStringLiteral("%1 octets, moins que son en-tête").arg(content.size());
        return false;
    }
    std::memcpy(&header, content.constData(), sizeof header);
    const qint64 size = settingsSize(header);
    if (content.size() < size) {
        *why = QStringLiteral("%1 octets sur les %2 de ses paramètres").arg(content.size()).arg(size);
        return false;
    }
    return true;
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
        QString why;
        if (!copyReplacing(file, target, &why)) {
            Errors << QStringLiteral("Copie impossible de %1 vers %2 : %3.").arg(nativeName(file), nativeName(target), why);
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
    // Each configuration folder once, however many languages lead to it.
    QSet<QString> seen;
    QStringList reasons;
    int saved = 0;
    for (const QString& language : m_languages) {
        const QString config = ConfigFolder(language);
        if (config.isEmpty() || seen.contains(config))
            continue;
        seen.insert(config);
        // The check comes first: a settings file of another version leaves
        // the files saved before as they are.
        const QString settings = productFile(config, QStringLiteral(".wpa"));
        if (!settings.isEmpty() && !Usable(settings))
            continue;
        if (!CheckSettingsHeader(settings)) {
            reasons << (settings.isEmpty()
                            ? QStringLiteral("%1 : aucun fichier de paramètres %2.wpa.").arg(nativeName(config), m_product)
                            : QStringLiteral("%1 : fichier de paramètres d'une autre version que %2, laissé de côté.")
                                  .arg(nativeName(settings), m_version.isEmpty() ? QStringLiteral("« »") : m_version));
            continue;
        }
        const QString parent = QFileInfo(config).path();
        QString user = UserFolder(language);
        ClearUserFiles(user, true);
        user = parent + QStringLiteral("/UserFiles");
        if (!QDir().mkpath(user) || !QFileInfo(user).isDir() || !Usable(user))
            continue;
        bool whole = true;
        for (const QString& kind : m_kinds)
            whole = CopyProductFile(kind, config, user) && whole;
        if (whole)
            ++saved;
    }
    if (saved == 0) {
        // Nothing saved: no version is recorded, so that no restore takes
        // the folder for a save of this version.
        Errors << reasons;
        Errors << (seen.isEmpty() ? QStringLiteral("Aucun dossier de configuration des langues %1 dans %2 : rien "
                                                   "n'a été sauvegardé.")
                                        .arg(m_languages.join(QStringLiteral(", ")), nativeName(m_dataFolder))
                                  : QStringLiteral("Rien n'a été sauvegardé."));
        return;
    }
    Notes << reasons;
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
    QSet<QString> seen;
    for (const QString& language : m_languages) {
        const QString config = ConfigFolder(language);
        const QString user = UserFolder(language);
        if (config.isEmpty() || user.isEmpty() || seen.contains(config))
            continue;
        seen.insert(config);
        // Every file copied back is cleared; a file that could not be leaves
        // the saved folder in place, the saved files copied back removed.
        QStringList copied;
        bool done = true;
        for (const QString& kind : m_kinds) {
            if (kind.compare(QLatin1String(".wpa"), Qt::CaseInsensitive) == 0) {
                const QString settings = productFile(user, kind);
                if (!settings.isEmpty() && Usable(settings)) {
                    QString why;
                    if (!CheckSettingsHeader(settings)) {
                        Errors << QStringLiteral("%1 : ce fichier de paramètres n'est pas celui de la version %2, il "
                                                 "n'est pas restauré.")
                                      .arg(nativeName(settings), m_version);
                        done = false;
                        continue;
                    }
                    if (!SettingsFileReadsWhole(settings, &why)) {
                        Errors << QStringLiteral("%1 : ce fichier de paramètres est incomplet (%2), il n'est pas "
                                                 "restauré.")
                                      .arg(nativeName(settings), why);
                        done = false;
                        continue;
                    }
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
