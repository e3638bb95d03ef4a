#include "services/folders.h"

#include "helpers/data_file_faults.h"
#include "services/app_language.h"
#include "platform/files/path_kind.h"
#include "platform/paths/install_layout.h"
#include "platform/paths/stored_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <mutex>

namespace fer {

namespace {

QString withSeparator(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

struct Macro {
    const char* macro;
    const char* key; // nullptr: the program's folder
};

// The order in which folders are tried and macros looked for.
const Macro kMacros[] = {
    {"$[AFR]", "AFR"},           {"$[BASE]", "BASE"},          {"$[CFG]", "CFG"},
    {"$[FOLIOS]", "FOLIOS"},     {"$[SCHFER]", "ORVOSCHEMA"},  {"$[LOGOS]", "LABELS"},
    {"$[USERDOCS]", "USERDOCS"}, {"$[SCHUSER]", "USERSCHEMA"}, {"$[FERLAN]", nullptr},
};

const TRequiredFile kRequired[] = {
    {1018, "Pravelo.fbt"}, {1019, "Pravelo.bib"},  {1020, "NORMES.NRM"},  {1021, "PROTECT.NCO"},
    {1022, "PROTECT.PTC"}, {1023, "MONNAIES.DAT"}, {1024, "Pravelo.cdb"},
};

QString toStoredRest(const QString& rest)
{
    QString out = rest;
    out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return out;
}

} // namespace

QString ExpandedFolder(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return withSeparator(QDir::cleanPath(QFileInfo(f).absoluteFilePath()));
}

TFolders::TFolders()
{
    m_dirs.SetCaseSensitive(false);
    const QString data = platform::installDataDir();
    SetRepCFG(data + QStringLiteral("/Config"));
    SetRepBase(data + QStringLiteral("/Base"));
    SetRepFolios(data + QStringLiteral("/Folios"));
}

void TFolders::SetDirectories(const QStringList& lines)
{
    m_found.clear();
    m_dirs.Clear();
    for (const QString& l : lines)
        m_dirs.Add(l);
}

QString TFolders::Folder(const QString& key) const
{
    const QString k = key.toUpper();
    if (const auto it = m_found.constFind(k); it != m_found.constEnd())
        return *it;
    const int i = m_dirs.IndexOfName(key);
    const QString folder = i < 0 ? QString() : m_dirs.ValueFromIndex(i);
    m_found.insert(k, folder);
    return folder;
}

void TFolders::SetFolder(const QString& key, const QString& folder)
{
    const QString value = withSeparator(folder);
    m_found.clear();
    const int i = m_dirs.IndexOfName(key);
    if (i < 0)
        m_dirs.Add(key + QLatin1Char('=') + value);
    else
        m_dirs.Put(i, m_dirs.Names(i) + QLatin1Char('=') + value);
}

QStringList TFolders::Keys() const
{
    QStringList out;
    for (int i = 0; i < m_dirs.Count(); ++i)
        out << m_dirs.Names(i);
    return out;
}

void TFolders::set(const QString& key, const QString& folder)
{
    if (folder == Folder(key))
        return;
    SetFolder(key, folder);
}

void TFolders::SetRepCFG(const QString& f)
{
    const QString before = RepCFG();
    set(QStringLiteral("CFG"), f);
    if (RepCFG() != before)
        m_pageDistributeurExiste = !DistributorPageFile().isEmpty();
    set(QStringLiteral("Common"), RepCFG());
}

QString TFolders::DistributorPageFile() const
{
    const QString cfg = RepCFG();
    if (cfg.isEmpty() || DistributorPage.isEmpty())
        return {};
    const QString name = DistributorPage + QLatin1Char('_') + AppLanguage.toUpper() + QStringLiteral(".HTM");
    const QString found = platform::findPathIgnoringCase(cfg + name);
    return !found.isEmpty() && QFileInfo(found).isFile() ? found : QString();
}

QString TFolders::RepForms() const
{
    const QString sch = RepSchFer();
    return sch.isEmpty() ? QString() : sch + QStringLiteral("Formes/");
}

QString TFolders::unc(const QString& key) const { return ExpandedFolder(Folder(key)); }

QString TFolders::ProgramFolder() const { return withSeparator(platform::programDir()); }

void TFolders::GetModelAfrFileName(QString& path) const
{
    path = !m_modelAfr.isEmpty() ? m_modelAfr : ProgramFolder() + QStringLiteral("ModelAfr") + QStringLiteral(".cfg");
}

QString TFolders::RelativePath(const QString& fileName, const QString& projectFolder) const
{
    if (fileName.isEmpty() || fileName.contains(QLatin1String("$[")))
        return fileName;
    QString local = fileName;
    local.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString full = QDir::cleanPath(QFileInfo(local).absoluteFilePath());
    const auto fold = [&](const QString& folder, const char* macro, QString& out) {
        if (folder.isEmpty() || folder == QLatin1String("/") || !full.startsWith(folder))
            return false;
        out = QLatin1String(macro) + toStoredRest(full.mid(folder.size()));
        return true;
    };
    QString out;
    if (!projectFolder.isEmpty() && fold(ExpandedFolder(projectFolder), "$[CURAFR]", out))
        return out;
    for (const Macro& m : kMacros) {
        const QString folder = m.key ? unc(QLatin1String(m.key)) : ExpandedFolder(ProgramFolder());
        if (fold(folder, m.macro, out))
            return out;
    }
    return full;
}

QString TFolders::AbsolutePath(const QString& fileName, const QString& projectFolder) const
{
    if (fileName.isEmpty() || !fileName.contains(QLatin1String("$[")))
        return fileName;
    QString result;
    bool replaced = false;
    const auto expand = [&](const QString& macro, const QString& folder) {
        const qsizetype at = fileName.indexOf(macro);
        if (at < 0)
            return false;
        if (folder.isEmpty() || folder == QLatin1String("/"))
            return false;
        result = fileName.left(at) + folder + fileName.mid(at + macro.size());
        replaced = true;
        return true;
    };
    if (!projectFolder.isEmpty() && fileName.contains(QLatin1String("$[CURAFR]")))
        expand(QStringLiteral("$[CURAFR]"), ExpandedFolder(projectFolder));
    if (!replaced) {
        for (const Macro& m : kMacros) {
            if (!fileName.contains(QLatin1String(m.macro)))
                continue;
            expand(QLatin1String(m.macro), m.key ? unc(QLatin1String(m.key)) : ExpandedFolder(ProgramFolder()));
            break;
        }
    }
    if (!replaced)
        result = fileName;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!replaced)
        result = QFileInfo(result).absoluteFilePath();
    // Doubled separators: a folder ends with one, so a macro followed by one gives a single one.
    while (result.contains(QLatin1String("//")))
        result.replace(QLatin1String("//"), QLatin1String("/"));
    const QString found = platform::findPathIgnoringCase(result);
    return found.isEmpty() ? result : found;
}

const TRequiredFile* RequiredConfigFiles(int& count)
{
    count = static_cast<int>(std::size(kRequired));
    return kRequired;
}

namespace {

// Why a required file cannot serve (empty when it can): "absent" when
// nothing stands under its name, else what stands there (looked at, never
// opened: a named pipe there makes no start wait).
QString requiredFileRefusal(const QString& dir, const TRequiredFile& r)
{
    const QString found = platform::findPathIgnoringCase(dir + QLatin1String(r.name));
    const platform::TPathLook look = platform::LookAtPath(found.isEmpty() ? dir + QLatin1String(r.name) : found);
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return QStringLiteral("absent");
    return platform::NotAReadableFile(look);
}

bool requiredFilePresent(const QString& dir, const TRequiredFile& r) { return requiredFileRefusal(dir, r).isEmpty(); }

} // namespace

int FirstMissingRequiredFile(const QString& folder)
{
    const QString dir = withSeparator(folder);
    for (const TRequiredFile& r : kRequired)
        if (!requiredFilePresent(dir, r))
            return r.code;
    return 0;
}

QStringList MissingRequiredFiles(const QString& folder)
{
    const QString dir = withSeparator(folder);
    QStringList missing;
    for (const TRequiredFile& r : kRequired)
        if (!requiredFilePresent(dir, r))
            missing << QString::fromLatin1(r.name);
    return missing;
}

QStringList AbsentRequiredFiles(const QString& folder)
{
    const QString dir = withSeparator(folder);
    QStringList absent;
    for (const TRequiredFile& r : kRequired)
        if (requiredFileRefusal(dir, r) == QLatin1String("absent"))
            absent << QString::fromLatin1(r.name);
    return absent;
}

QStringList UnreadableRequiredFiles(const QString& folder)
{
    const QString dir = withSeparator(folder);
    QStringList unreadable;
    for (const TRequiredFile& r : kRequired)
        if (const QString why = requiredFileRefusal(dir, r); !why.isEmpty() && why != QLatin1String("absent")) {
            const QString found = platform::findPathIgnoringCase(dir + QLatin1String(r.name));
            unreadable << QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(found.isEmpty() ? dir + QLatin1String(r.name)
                                                                                               : found),
                                                        why);
        }
    return unreadable;
}

void ReportRefusedProgramFile(const QString& path, const QString& why)
{
    const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const auto inside = [&](const QString& folder) {
        if (folder.isEmpty())
            return false;
        const QString f = QDir::cleanPath(QFileInfo(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')))
                                              .absoluteFilePath());
        return file.startsWith(f + QLatin1Char('/'));
    };
    bool ours = inside(platform::installRoot());
    for (const char* key : {"BASE", "CFG", "FOLIOS", "LABELS", "ORVOSCHEMA", "Normes", "Common", "DOC"})
        ours = ours || inside(Folders().Folder(QLatin1String(key)));
    if (!ours)
        return;
    const QString text =
        QStringLiteral("Le fichier de données %1 ne peut pas être lu (%2)").arg(QDir::toNativeSeparators(file), why);
    ReportDataFileFault(text);
    // Said at once too, once: a read after the run's outcome is decided
    // (its save, its close) is named all the same.
    static std::mutex guard;
    static QSet<QString> told;
    const std::lock_guard lock(guard);
    if (!told.contains(text) && told.size() < 200) {
        told.insert(text);
        qWarning("%s", qPrintable(text));
    }
}

TFolders& Folders()
{
    static TFolders folders;
    return folders;
}

} // namespace fer
