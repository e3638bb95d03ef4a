#include "user_files.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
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

#include <sys/stat.h>
#include <unistd.h>

namespace dosmaru {

namespace {

const char* const kFixedKinds[] = {".wpa", ".fbt", ".bib", ".blk", ".sty", ".std"};

// The languages the suite's programs can name (the rows of their language table).
constexpr qsizetype kKnownLanguages = 58;

QString nativeName(const QString& path) { return QDir::toNativeSeparators(path); }

// `folder` joined with `name` by "/", the existing spelling found whatever
// the letter case of each part; empty when nothing exists there.
QString existing(const QString& folder, const QString& name)
{
    const QString path = platform::normaliseSeparators(folder + QLatin1Char('/') + name);
    return platform::findPathIgnoringCase(path);
}

// The ".ini" files of a folder. With `everyEntry`, every entry of such a
// name (a link that leads nowhere, a special file, a folder): a copy names
// what it cannot take instead of passing it over.
QStringList iniFiles(const QString& folder, bool everyEntry = false)
{
    QStringList files;
    QDir::Filters filters = QDir::Files | QDir::Hidden;
    if (everyEntry)
        filters |= QDir::System | QDir::Dirs | QDir::NoDotAndDotDot;
    const QFileInfoList entries = QDir(folder).entryInfoList(filters);
    for (const QFileInfo& info : entries)
        if (info.suffix().compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0)
            files << info.absoluteFilePath();
    return files;
}

// Whether a folder stands at `path` (links followed).
bool isFolder(const QString& path) { return platform::LookAtPath(path).IsFolder(); }

// A whole copy: written beside the target and renamed over it, so that a
// failed copy leaves the earlier file as it was and a link standing in the
// target's place is replaced, never written through. The source is opened
// without waiting, only when it is a regular file that lies inside
// `within`, and read to its end. False with the reason in `why`.
bool copyReplacing(const QString& source, const QString& target, const QString& within, QString* why)
{
    QFile in;
    if (!platform::OpenRegularFileWithin(source, within, in, why))
        return false;
    platform::TAtomicFile out(target, platform::TTargetLinks::Replaced);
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

// Why a folder is missing: not there, a link leading nowhere or round, not a
// folder, out of reach (a folder on its way this user may not search);
// empty when it is a folder.
QString missingFolderText(const QString& path)
{
    const platform::TPathLook look = platform::LookAtPath(path);
    if (look.IsFolder())
        return QString();
    // Missing, or out of reach, because a folder on its way is none: that
    // folder is named.
    if (!look.IsLink() && (look.kind == platform::TPathKind::Missing || look.kind == platform::TPathKind::Unreachable))
        if (const QString onTheWay = platform::FolderOnTheWayRefusal(path); !onTheWay.isEmpty())
            return onTheWay;
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return QStringLiteral("« %1 » n'existe pas").arg(nativeName(path));
    return QStringLiteral("« %1 » : %2").arg(nativeName(path), platform::NotAReadableFolder(look));
}

// A settings file read to its end: its header when it holds one, its size.
struct TSettingsRead {
    bool read = false;
    QString why; // why it could not be read
    bool hasHeader = false;
    fer::TCertify header {};
    qint64 size = 0;
};

TSettingsRead readSettings(const QString& file)
{
    TSettingsRead r;
    QFile f;
    if (file.isEmpty()) {
        r.why = platform::FileErrorText(ENOENT);
        return r;
    }
    if (!platform::OpenRegularFile(file, f, &r.why))
        return r;
    const QByteArray start = f.read(qint64(sizeof r.header));
    r.size = start.size();
    if (start.size() == qsizetype(sizeof r.header)) {
        std::memcpy(&r.header, start.constData(), sizeof r.header);
        r.hasHeader = true;
    }
    // The rest is counted, not kept.
    while (f.error() == QFileDevice::NoError) {
        const QByteArray chunk = f.read(1 << 20);
        if (chunk.isEmpty())
            break;
        r.size += chunk.size();
    }
    if (f.error() != QFileDevice::NoError) {
        r.why = f.errorString();
        return r;
    }
    r.read = true;
    return r;
}

// Why a settings file read holds less than the blocks of its layout (as
// far as this version knows it); empty when it holds them.
QString shortOfItsLayout(const TSettingsRead& r)
{
    if (!r.hasHeader)
        return QStringLiteral("%1 octets, moins que son en-tête").arg(r.size);
    const qint64 size = settingsSize(r.header);
    if (r.size < size)
        return QStringLiteral("%1 octets sur les %2 de ses paramètres").arg(r.size).arg(size);
    return QString();
}

// Whether a header is a settings-file header of `version` (which begins
// with the header's "version.revision.").
bool headerOfVersion(const fer::TCertify& header, const QString& version)
{
    static const char kSignature[4] = {'k', 'W', '5', '\0'};
    if (std::memcmp(&header.Signature, kSignature, 4) != 0)
        return false;
    const QString text = QStringLiteral("%1.%2.").arg(header.Version).arg(header.Revision);
    return version.startsWith(text, Qt::CaseInsensitive);
}

// Whether a folder is met for the first time in `seen`, known by its real
// path (two languages, or two spellings, that lead to one folder are one).
bool firstTime(QSet<QString>& seen, const QString& folder)
{
    const QString real = platform::LookAtPath(folder).realPath;
    const QString key = real.isEmpty() ? folder : real;
    if (seen.contains(key))
        return false;
    seen.insert(key);
    return true;
}

// The last word of a run that found no configuration folder: nothing `done`.
QString noConfigurationText(const QStringList& languages, const QString& done)
{
    return QStringLiteral("Aucun dossier de configuration trouvé pour %1 %2 : rien n'a été %3.")
        .arg(languages.size() > 1 ? QStringLiteral("les langues") : QStringLiteral("la langue"),
             languages.join(QStringLiteral(", ")), done);
}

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
    // Without its data folder nothing can be saved or restored.
    const QString nothing = m_operation.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0
                                ? QStringLiteral("rien n'a été sauvegardé")
                                : QStringLiteral("rien n'a été restauré");
    if (m_dataFolder.isEmpty()) {
        Errors << QStringLiteral("Aucun dossier de données donné (/D) : %1.").arg(nothing);
        return false;
    }
    if (const QString why = missingFolderText(m_dataFolder); !why.isEmpty()) {
        Errors << QStringLiteral("Dossier de données introuvable : %1 ; %2.").arg(why, nothing);
        return false;
    }
    // A data folder this user may not read hides what it holds: said as
    // such, not as folders missing from it.
    const platform::TPathLook data = platform::LookAtPath(m_dataFolder);
    if (const QString why = platform::NotAReadableFolder(data); !why.isEmpty()) {
        Errors << QStringLiteral("Dossier de données illisible : « %1 » : %2 ; %3.")
                      .arg(nativeName(m_dataFolder), why, nothing);
        return false;
    }
    m_dataRoot = data.realPath;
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
        const platform::TPathLook look = platform::LookAtPath(at, m_dataRoot);
        if (look.link != platform::TLinkKind::Dangling)
            return look.kind != platform::TPathKind::Unreachable && look.inside && look.realPath != m_dataRoot;
        at = QFileInfo(at).symLinkTarget();
        if (at.isEmpty())
            return false;
    }
    return false; // a chain of links too long to follow
}

QString TUserFiles::OutsideText(const QString& path) const
{
    const QString data = nativeName(m_dataRoot.isEmpty() ? m_dataFolder : m_dataRoot);
    const QFileInfo info(path);
    // A path that cannot be followed (a loop of links) is said as such.
    if (const platform::TPathLook look = platform::LookAtPath(path); look.kind == platform::TPathKind::Unreachable)
        return QStringLiteral("%1 : %2, laissé de côté.").arg(nativeName(path), platform::PathLookText(look));
    if (platform::LookAtPath(path).IsLink())
        return QStringLiteral("%1 : lien vers « %2 », hors du dossier des données « %3 », laissé de côté.")
            .arg(nativeName(path), nativeName(info.symLinkTarget()), data);
    // A folder on its way that is a link leads it elsewhere.
    for (QString at = info.absolutePath(); at.size() > 1; at = QFileInfo(at).absolutePath()) {
        const QFileInfo step(at);
        if (platform::LookAtPath(at).IsLink())
            return QStringLiteral("%1 : le chemin passe par le lien « %2 » vers « %3 », hors du dossier des données "
                                  "« %4 », laissé de côté.")
                .arg(nativeName(path), nativeName(at), nativeName(step.symLinkTarget()), data);
    }
    return QStringLiteral("%1 : hors du dossier des données « %2 », laissé de côté.").arg(nativeName(path), data);
}

bool TUserFiles::Usable(const QString& path)
{
    if (m_dataRoot.isEmpty() && !m_dataFolder.isEmpty())
        m_dataRoot = platform::LookAtPath(m_dataFolder).realPath;
    if (InsideDataFolder(path))
        return true;
    Errors << OutsideText(path);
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

TUserFiles::TConfigLookup TUserFiles::FindConfigFolder(const QString& language)
{
    TConfigLookup r;
    if (m_dataFolder.isEmpty()) {
        r.missing = QStringLiteral("aucun dossier de données donné (/D)");
        return r;
    }
    const auto besideIt = [](const QString& config) {
        const QString parent = QFileInfo(config).path();
        const QString found = existing(parent, QStringLiteral("UserFiles"));
        return found.isEmpty() ? parent + QStringLiteral("/UserFiles") : found;
    };
    // Where the installation puts the language's settings: the folder its
    // registry names for it, else the language's "CFG" folder.
    QStringList causes;
    QString why;
    const QString named = InstalledConfigFolder(language, &why);
    if (!named.isEmpty()) {
        if (Usable(named)) {
            r.folder = named;
            r.sibling = besideIt(named);
            return r;
        }
        r.refused = true;
    } else if (!why.isEmpty()) {
        causes << why;
    }
    const QString name = language + QStringLiteral("/CFG");
    QString path = existing(m_dataFolder, name);
    if (path.isEmpty())
        path = platform::normaliseSeparators(m_dataFolder + QLatin1Char('/') + name);
    r.sibling = besideIt(path);
    if (const QString missing = missingFolderText(path); !missing.isEmpty()) {
        causes << missing;
        r.missing = causes.join(QStringLiteral(", et "));
        return r;
    }
    if (Usable(path))
        r.folder = path;
    else
        r.refused = true;
    return r;
}

QString TUserFiles::InstalledConfigFolder(const QString& language, QString* why)
{
    if (m_version.isEmpty())
        return QString();
    const QString versionKey = versionRegistryKey();
    const QString languageKey = versionKey + language + QLatin1Char('\\');
    QString stored;
    try {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        if (!reg.KeyExists(versionKey)) {
            *why = QStringLiteral("les réglages de l'installation (%1) n'ont pas de clé « %2 » : aucune installation de "
                                  "la version %3 n'y est inscrite")
                       .arg(nativeName(platform::registryHiveFile(platform::HKEY::HKEY_LOCAL_MACHINE)),
                            versionKey.chopped(1), VersionKey(m_version));
            return QString();
        }
        if (!reg.OpenKeyReadOnly(languageKey) || !reg.ValueExists(QStringLiteral("CFG"))) {
            *why = QStringLiteral("la clé « %1 » des réglages de l'installation ne nomme aucun dossier (valeur « CFG »)")
                       .arg(languageKey.chopped(1));
            return QString();
        }
        stored = reg.ReadString(QStringLiteral("CFG"));
    } catch (const platform::ERegistryException& e) {
        *why = QStringLiteral("les réglages de l'installation n'ont pas pu être lus (%1)").arg(e.message());
        return QString();
    }
    const QString wanted = platform::normaliseSeparators(stored.trimmed());
    QString path = platform::findPathIgnoringCase(wanted);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    if (path.isEmpty() || !isFolder(path)) {
        *why = wanted.isEmpty()
                   ? QStringLiteral("la valeur « CFG » de la clé « %1 » des réglages de l'installation est vide")
                         .arg(languageKey.chopped(1))
                   : QStringLiteral("la valeur « CFG » de la clé « %1 » des réglages de l'installation nomme un dossier "
                                    "introuvable (%2)")
                         .arg(languageKey.chopped(1), missingFolderText(path.isEmpty() ? wanted : path));
        return QString();
    }
    return path;
}

bool TUserFiles::CheckSettingsHeader(const QString& file) const
{
    const TSettingsRead r = readSettings(file);
    return r.read && r.hasHeader && headerOfVersion(r.header, m_version);
}

bool TUserFiles::SettingsFileReadsWhole(const QString& file, QString* why) const
{
    const TSettingsRead r = readSettings(file);
    if (!r.read) {
        *why = r.why;
        return false;
    }
    *why = shortOfItsLayout(r);
    return why->isEmpty();
}

TUserFiles::TSettingsCheck TUserFiles::CheckSettingsFile(const QString& file, QString* why) const
{
    const TSettingsRead r = readSettings(file);
    if (!r.read) {
        *why = r.why;
        return TSettingsCheck::NotAFile;
    }
    if (r.size == 0) {
        *why = QStringLiteral("fichier vide");
        return TSettingsCheck::Empty;
    }
    if (!r.hasHeader || !headerOfVersion(r.header, m_version)) {
        *why = QStringLiteral("fichier de paramètres d'une autre version que %1")
                   .arg(m_version.isEmpty() ? QStringLiteral("« »") : m_version);
        return TSettingsCheck::OtherVersion;
    }
    *why = shortOfItsLayout(r);
    return why->isEmpty() ? TSettingsCheck::Accepted : TSettingsCheck::Incomplete;
}

namespace {

// A regular file the user made read-only (no write permission for anyone):
// left as it is, also by the super-user, who could write it but would
// replace the user's choice.
bool madeReadOnly(const platform::TPathLook& look)
{
    const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return look.IsRegular() && (QFileInfo(look.path).permissions() & writable) == 0;
}

} // namespace

QString TUserFiles::ClearRefusal(const QString& file) const
{
    const platform::TPathLook look = platform::LookAtPath(file);
    if (!look.IsLink()) {
        if (const QString why = platform::NotReplaceable(look, false); !why.isEmpty())
            return why;
        return madeReadOnly(look) ? QStringLiteral("fichier en lecture seule") : QString();
    }
    // A link is replaced itself, what it leads to left as it is: one inside
    // the data folder to a regular file or to nothing yet; any other stays.
    if (!InsideDataFolder(file))
        return QStringLiteral("lien vers « %1 », hors du dossier des données").arg(nativeName(look.linkText));
    if (look.link == platform::TLinkKind::Dangling || look.kind == platform::TPathKind::Regular)
        return QString();
    return platform::NotReplaceable(look, true);
}

QStringList TUserFiles::ClearUserFiles(const QString& userFolder, bool fixedList, QStringList* keptFiles)
{
    QStringList kept;
    if (userFolder.isEmpty() || !isFolder(userFolder) || !Usable(userFolder))
        return kept;
    QStringList kinds;
    if (fixedList) {
        for (const char* kind : kFixedKinds)
            kinds << QLatin1String(kind);
    } else {
        kinds = m_kinds;
    }
    const auto remove = [&](const QString& file) {
        // Before a save, only what its copy may replace goes: a read-only
        // file, a special file, a link to one or out of the data folder stay
        // as they are.
        if (fixedList) {
            if (const QString why = ClearRefusal(file); !why.isEmpty()) {
                kept << QStringLiteral("%1 (%2)").arg(nativeName(file), why);
                if (keptFiles)
                    *keptFiles << file;
                return;
            }
        }
        if (::unlink(QFile::encodeName(file).constData()) != 0 && errno != ENOENT) {
            kept << QStringLiteral("%1 (%2)").arg(nativeName(file), platform::FileErrorText(errno));
            if (keptFiles)
                *keptFiles << file;
        }
    };
    for (const QString& kind : kinds) {
        const QString file = productFile(userFolder, kind);
        if (!file.isEmpty() && platform::LookAtPath(file).IsRegular())
            remove(file);
    }
    for (const QString& file : iniFiles(userFolder))
        remove(file);
    QDir().rmdir(userFolder);
    return kept;
}

QStringList TUserFiles::KindFiles(const QString& folder, const QString& kind) const
{
    if (kind.compare(QLatin1String(".ini"), Qt::CaseInsensitive) == 0)
        return iniFiles(folder, true);
    const QString file = productFile(folder, kind);
    return file.isEmpty() ? QStringList() : QStringList{file};
}

bool TUserFiles::CopyProductFile(const QString& kind, const QString& from, const QString& to, QStringList* copied)
{
    // Every entry of the kind: what cannot be copied (a link leading
    // nowhere, a special file, a folder) is said, not passed over.
    bool done = true;
    for (const QString& file : KindFiles(from, kind)) {
        const QString target = to + QLatin1Char('/') + QFileInfo(file).fileName();
        if (!Usable(file) || (platform::LookAtPath(target).IsLink() && !Usable(target))) {
            done = false;
            continue;
        }
        QString why = TargetRefusal(target);
        if (!why.isEmpty() || !copyReplacing(file, target, m_dataRoot, &why)) {
            Errors << QStringLiteral("Copie impossible de %1 vers %2 : %3.").arg(nativeName(file), nativeName(target), why);
            done = false;
            continue;
        }
        if (copied)
            *copied << file;
    }
    return done;
}

QString TUserFiles::UserFolderRefusal(const QString& path) const
{
    const platform::TPathLook look = platform::LookAtPath(path);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return QString(); // made by the save
    if (!look.IsFolder())
        return QStringLiteral("%1 : %2 : rien n'y est sauvegardé.").arg(nativeName(path), platform::NotAReadableFolder(look));
    if (!look.readable)
        return QStringLiteral("%1 : %2 : rien n'y est sauvegardé, il reste tel qu'il était.")
            .arg(nativeName(path), platform::NotAReadableFolder(look));
    // A folder the user made read-only is left as it is (the super-user
    // could write into it, but would replace the user's choice).
    const QFileDevice::Permissions writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if ((QFileInfo(path).permissions() & writable) == 0 || !look.writable)
        return QStringLiteral("%1 : dossier en lecture seule : rien n'y est sauvegardé, il reste tel qu'il était.")
            .arg(nativeName(path));
    return QString();
}

QString TUserFiles::TargetRefusal(const QString& target) const
{
    const platform::TPathLook look = platform::LookAtPath(target);
    // A link to a file not there yet (inside the data folder: checked
    // before) is what the copy replaces.
    if (look.link == platform::TLinkKind::Dangling)
        return QString();
    if (const QString why = platform::NotReplaceable(look, true); !why.isEmpty())
        return why;
    return madeReadOnly(look) && !look.IsLink() ? QStringLiteral("fichier en lecture seule") : QString();
}

void TUserFiles::SaveUserFiles()
{
    // Each configuration folder once, however many languages lead to it.
    QSet<QString> seen;
    QStringList reasons; // passed over: no settings file, or one of another version
    QStringList missing; // languages without a configuration folder, and why
    int saved = 0;
    for (const QString& language : m_languages) {
        const TConfigLookup lookup = FindConfigFolder(language);
        const QString config = lookup.folder;
        if (config.isEmpty()) {
            if (!lookup.refused)
                missing << QStringLiteral("%1 : %2.").arg(language, lookup.missing);
            continue;
        }
        if (!firstTime(seen, config))
            continue;
        if (const QString why = platform::NotAReadableFolder(platform::LookAtPath(config)); !why.isEmpty()) {
            Errors << QStringLiteral("%1 : %2 ; rien n'est sauvegardé de ce dossier, les fichiers sauvegardés avant "
                                     "restent tels qu'ils étaient.")
                          .arg(nativeName(config), why);
            continue;
        }
        // The checks come first: a settings file of another version, or one
        // the restore would refuse, leaves the files saved before as they are.
        const QString settings = productFile(config, QStringLiteral(".wpa"));
        if (settings.isEmpty()) {
            reasons << QStringLiteral("%1 : aucun fichier de paramètres %2.wpa.").arg(nativeName(config), m_product);
            continue;
        }
        if (!Usable(settings))
            continue;
        QString why;
        const TSettingsCheck check = CheckSettingsFile(settings, &why);
        if (check == TSettingsCheck::OtherVersion) {
            reasons << QStringLiteral("%1 : %2, laissé de côté.").arg(nativeName(settings), why);
            continue;
        }
        if (check == TSettingsCheck::NotAFile) {
            Errors << QStringLiteral("%1 : %2 ; rien n'est sauvegardé de ce dossier, les fichiers sauvegardés avant "
                                     "restent tels qu'ils étaient.")
                          .arg(nativeName(settings), why);
            continue;
        }
        if (check == TSettingsCheck::Incomplete) {
            Errors << QStringLiteral("%1 : ce fichier de paramètres est incomplet (%2), il n'est pas sauvegardé ; les "
                                     "fichiers sauvegardés avant restent tels qu'ils étaient.")
                          .arg(nativeName(settings), why);
            continue;
        }
        if (check == TSettingsCheck::Empty) {
            Errors << QStringLiteral("%1 : ce fichier de paramètres est vide (0 octet), il n'est pas sauvegardé ; les "
                                     "fichiers sauvegardés avant restent tels qu'ils étaient.")
                          .arg(nativeName(settings));
            continue;
        }
        const QString user = lookup.sibling;
        if (!Usable(user))
            continue;
        if (const QString refusal = UserFolderRefusal(user); !refusal.isEmpty()) {
            Errors << refusal;
            continue;
        }
        // None of the kinds asked for is in the folder (a kind written without
        // its dot, say): the files saved before stay as they are.
        const bool anyKind = std::any_of(m_kinds.cbegin(), m_kinds.cend(),
                                         [&](const QString& kind) { return !KindFiles(config, kind).isEmpty(); });
        if (!anyKind) {
            reasons << QStringLiteral("%1 : aucun fichier des sortes demandées (%2) ; les fichiers sauvegardés avant "
                                      "restent tels qu'ils étaient.")
                           .arg(nativeName(config), m_kinds.join(QStringLiteral(", ")));
            continue;
        }
        QStringList keptFiles;
        const QStringList kept = ClearUserFiles(user, true, &keptFiles);
        if (::mkdir(QFile::encodeName(user).constData(), 0777) != 0 && errno != EEXIST) {
            Errors << QStringLiteral("Impossible de créer le dossier %1 : %2 ; rien n'y est sauvegardé.")
                          .arg(nativeName(user), platform::FileErrorText(errno));
            continue;
        }
        if (!isFolder(user)) {
            Errors << QStringLiteral("%1 : ce n'est pas un dossier : rien n'y est sauvegardé.").arg(nativeName(user));
            continue;
        }
        // A kind that cannot be copied stops no other; what was copied is saved.
        QStringList copied;
        for (const QString& kind : m_kinds)
            CopyProductFile(kind, config, user, &copied);
        // What was left in place is named (once: a copy that met it named it already).
        const QString told = Errors.join(QLatin1Char('\n'));
        for (qsizetype i = 0; i < kept.size(); ++i)
            if (!told.contains(nativeName(keptFiles.value(i))))
                Errors << QStringLiteral("%1 : il reste tel qu'il était.").arg(kept[i]);
        if (!copied.isEmpty())
            ++saved;
    }
    if (saved == 0) {
        // Nothing saved: no version is recorded, so that no restore takes
        // the folder for a save of this version.
        Errors << reasons;
        if (seen.isEmpty() && !missing.isEmpty()) {
            Errors << missing;
            Errors << noConfigurationText(m_languages, QStringLiteral("sauvegardé"));
        } else {
            Errors << QStringLiteral("Rien n'a été sauvegardé.");
        }
        return;
    }
    Notes << reasons;
    if (m_version.isEmpty())
        return;
    // The version saved, for the restore to check; a key that cannot be
    // written leaves the saved files where no restore takes them: said.
    try {
        platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
        if (reg.OpenKeyReadOnly(versionRegistryKey())) {
            const QString version = reg.ReadString(QStringLiteral("Version"));
            const QString revision = reg.ReadString(QStringLiteral("Revision"));
            if (!version.isEmpty()) {
                if (!reg.OpenKey(versionRegistryKey(), true))
                    throw platform::ERegistryException(QStringLiteral("clé impossible à ouvrir en écriture"));
                reg.WriteString(QStringLiteral("LastVersion"), version + QLatin1Char('.') + revision);
            }
        }
    } catch (const platform::ERegistryException& e) {
        Errors << QStringLiteral("La version sauvegardée n'a pas pu être inscrite (valeur « LastVersion » de la clé "
                                 "« %1 » : %2) : aucune restauration ne reprendra ces fichiers.")
                      .arg(versionRegistryKey().chopped(1), e.message());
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
            if (!IsRestoreAllowed(last, m_version)) {
                Notes << (last.isEmpty()
                              ? QStringLiteral("Aucune sauvegarde inscrite pour la version %1 : rien n'est restauré.")
                                    .arg(m_version)
                              : QStringLiteral("La sauvegarde inscrite (version %1) est plus ancienne que la version %2 "
                                               "installée : rien n'est restauré.")
                                    .arg(last, m_version));
                return;
            }
        }
    }
    QSet<QString> seen;
    QStringList missing; // languages without a configuration folder, and why
    for (const QString& language : m_languages) {
        const TConfigLookup lookup = FindConfigFolder(language);
        const QString config = lookup.folder;
        if (config.isEmpty()) {
            if (lookup.refused)
                continue;
            // Saved files beside a configuration folder that is not there
            // stay where they are, and that is said.
            if (isFolder(lookup.sibling) && InsideDataFolder(lookup.sibling))
                Errors << QStringLiteral("%1 : aucun dossier de configuration où restaurer (%2) : les fichiers "
                                         "sauvegardés restent dans %3.")
                              .arg(language, lookup.missing, nativeName(lookup.sibling));
            else
                missing << QStringLiteral("%1 : %2.").arg(language, lookup.missing);
            continue;
        }
        if (!firstTime(seen, config))
            continue;
        // Nothing saved for this language: nothing to restore. Whatever else
        // stands in the saved folder's place is said, not passed over.
        const QString user = lookup.sibling;
        const platform::TPathLook saved = platform::LookAtPath(user);
        if (saved.kind == platform::TPathKind::Missing && !saved.IsLink())
            continue;
        if (!Usable(user))
            continue;
        if (!saved.IsFolder()) {
            Errors << QStringLiteral("%1 : %2 : rien n'en est restauré.")
                          .arg(nativeName(user), platform::NotAReadableFolder(saved));
            continue;
        }
        // Saved files this user may not read are not passed over in silence.
        if (const QString why = platform::NotAReadableFolder(saved); !why.isEmpty()) {
            Errors << QStringLiteral("%1 : %2 : rien n'en est restauré, les fichiers sauvegardés y restent.")
                          .arg(nativeName(user), why);
            continue;
        }
        // Every file copied back is cleared; a file that could not be leaves
        // the saved folder in place, the saved files copied back removed.
        QStringList copied;
        bool done = true;
        for (const QString& kind : m_kinds) {
            if (kind.compare(QLatin1String(".wpa"), Qt::CaseInsensitive) == 0) {
                if (const QString settings = productFile(user, kind); !settings.isEmpty()) {
                    if (!Usable(settings)) {
                        done = false;
                        continue;
                    }
                    QString why;
                    const TSettingsCheck check = CheckSettingsFile(settings, &why);
                    if (check != TSettingsCheck::Accepted) {
                        Errors << (check == TSettingsCheck::OtherVersion
                                       ? QStringLiteral("%1 : ce fichier de paramètres n'est pas celui de la version %2, "
                                                        "il n'est pas restauré.")
                                             .arg(nativeName(settings), m_version)
                                   : check == TSettingsCheck::Incomplete
                                       ? QStringLiteral("%1 : ce fichier de paramètres est incomplet (%2), il n'est pas "
                                                        "restauré.")
                                             .arg(nativeName(settings), why)
                                   : check == TSettingsCheck::Empty
                                       ? QStringLiteral("%1 : ce fichier de paramètres est vide (0 octet), il n'est pas "
                                                        "restauré.")
                                             .arg(nativeName(settings))
                                       : QStringLiteral("%1 : %2 ; il n'est pas restauré.").arg(nativeName(settings), why));
                        done = false;
                        continue;
                    }
                }
            }
            done = CopyProductFile(kind, user, config, &copied) && done;
        }
        if (done) {
            // A saved file left behind would be restored again by a later
            // restore, over the settings the user has changed since: said.
            if (const QStringList kept = ClearUserFiles(user, false); !kept.isEmpty())
                Errors << QStringLiteral("Fichiers restaurés qui n'ont pas pu être retirés de %1 : %2 ; une "
                                         "restauration suivante les reprendrait.")
                              .arg(nativeName(user), kept.join(QStringLiteral(", ")));
            continue;
        }
        for (const QString& file : copied)
            QFile::remove(file);
        Errors << QStringLiteral("Les fichiers qui n'ont pas pu être restaurés restent dans %1.").arg(nativeName(user));
    }
    // Nothing found to restore into, for any language: said.
    if (seen.isEmpty() && Errors.isEmpty()) {
        Errors << missing;
        Errors << noConfigurationText(m_languages, QStringLiteral("restauré"));
    }
}

} // namespace dosmaru
