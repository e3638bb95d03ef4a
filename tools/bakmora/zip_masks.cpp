/*
 * Chooses which files go into a backup. A settings file is located by name, its two mask strings
 * are read over the product's defaults, and TMaskList turns a mask string into lower-case folder
 * and pattern pairs. Matches then tests one file path, while MayMatchBelow and TakesAllBelow
 * answer for a whole folder from the same items. Paths given to TMaskList must be relative and use
 * "/", since only the masks have their backslashes converted.
 */
#include "zip_masks.h"

#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QFileInfo>
#include <QFile>

namespace bakmora {

namespace {

// Listed both under a country and alone because a mask's folder is compared from the start of the
// path: "FRA\Demos" does not cover "FR\FRA\Demos".
const char* const kDemoFolders[] = {
    "FR\\FRA", "FR\\ENG", "CH\\FRS", "CH\\DES", "CH\\ENG", "PT\\PTG", "PT\\ENG", "BR\\PTB", "BR\\ENG",
    "ES\\ESP", "ES\\ENG", "DE\\DEU", "DE\\ENG", "IT\\ITA", "IT\\ENG", "BE\\FRB", "BE\\NLB", "BE\\ENG",
    "NL\\NLD", "NL\\ENG", "LU\\FRS", "LU\\DES", "LU\\ENG", "AU\\ENG", "INT\\ENG", "FRA", "ENG",
    "FRS", "DES", "PTG", "PTB", "ESP", "DEU", "ITA", "FRB", "NLB", "NLD", "FRS", "DES", "AU", "INT"};

} // namespace

TZipMasks DefaultMasks(const QString& productKey, const QStringList& folderItems)
{
    TZipMasks m;
    // This product ignores `folderItems` altogether.
    if (productKey.compare(QLatin1String("FerlanSolar"), Qt::CaseInsensitive) == 0) {
        m.fileMask = QStringLiteral("*.*");
        m.exclusionMask = QStringLiteral("Backup\\*.*");
        return m;
    }
    // The "; " left at the end gives an empty item, which TMaskList skips. With the single item
    // "FRA" the mask becomes "FOLIOS\*.*; Labels\*.*; FRA\*.*; ".
    m.fileMask = QStringLiteral("FOLIOS\\*.*; Labels\\*.*; ");
    for (const QString& item : folderItems)
        m.fileMask += item + QStringLiteral("\\*.*; ");
    for (const QString& item : folderItems)
        m.exclusionMask += item + QStringLiteral("\\BASE\\*.*;");
    for (const char* demo : kDemoFolders)
        m.exclusionMask += QLatin1String(demo) + QStringLiteral("\\Demos\\*.*; ");
    m.exclusionMask += QStringLiteral("Backup\\*.*");
    return m;
}

QString FindSettingsFile(const QString& programFile, const QString& folder)
{
    const QFileInfo program(programFile);
    // Only the last extension is dropped: "tool.5.exe" looks for "tool.5.ini".
    const QString name = program.completeBaseName() + QStringLiteral(".ini");
    // Whatever stands at the name is the settings file, for its reading to
    // say why it cannot be read: a link leading nowhere is not passed over.
    // Behind a folder this user may not search, none is known to stand.
    const auto there = [](const QString& path) {
        const platform::TPathLook look = platform::LookAtPath(path);
        return look.Exists() || look.IsLink();
    };
    const QString beside = program.absolutePath() + QLatin1Char('/') + name;
    if (there(beside))
        return beside;
    const QString inFolder = QFileInfo(folder + QLatin1Char('/') + name).absoluteFilePath();
    if (there(inFolder))
        return inFolder;
    return QString();
}

TZipMasks ReadMasks(const QString& settingsFile, const TZipMasks& defaults) { return ReadMasks(settingsFile, defaults, nullptr); }

TZipMasks ReadMasks(const QString& settingsFile, const TZipMasks& defaults, QString* why)
{
    // Starting from the defaults lets every early return, and a file naming just one key, keep the
    // rest.
    TZipMasks m = defaults;
    if (settingsFile.isEmpty())
        return m;
    // Opened without waiting (a named pipe, a device, a folder is refused),
    // links followed: the file is only read.
    QByteArray content;
    QString refusal;
    if (!platform::ReadRegularFile(settingsFile, kMaxSettingsBytes, &content, &refusal)) {
        // `why` is written on a refusal only, so otherwise it keeps what the caller had in it.
        if (why)
            *why = refusal;
        return m;
    }
    // Read by hand: the masks hold backslashes, which the toolkit's INI reader
    // would take for escapes. Section and key names ignore letter case.
    bool inSection = false;
    const QStringList lines = QString::fromLocal8Bit(content).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        // The whole trimmed line is compared, and any other line starting with "[" ends the
        // section.
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(QLatin1String("[ZipMask]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // The first "=" separates, so a value may itself hold "="; a line with no key before it is
        // skipped.
        const int eq = int(line.indexOf(QLatin1Char('=')));
        if (!inSection || eq <= 0 || line.startsWith(QLatin1Char(';')))
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        // A key present with an empty value replaces the default with an empty mask, and a
        // repeated key keeps its last value.
        if (key.compare(QLatin1String("FileMask"), Qt::CaseInsensitive) == 0)
            m.fileMask = value;
        else if (key.compare(QLatin1String("ExclusionMask"), Qt::CaseInsensitive) == 0)
            m.exclusionMask = value;
    }
    return m;
}

TMaskList::TMaskList(const QString& masks)
{
    const QStringList parts = masks.split(QLatin1Char(';'));
    for (QString part : parts) {
        part = part.trimmed().replace(QLatin1Char('\\'), QLatin1Char('/')).toLower();
        // Leading "./" and "/" are removed because the folder is compared with relative paths that
        // have neither.
        while (part.startsWith(QLatin1String("./")))
            part.remove(0, 2);
        while (part.startsWith(QLatin1Char('/')))
            part.remove(0, 1);
        if (part.isEmpty())
            continue;
        Item item;
        // " .\FRA\BASE\*.ini" ends as folder "fra/base" and pattern "*.ini". Wildcards count only
        // after the last separator; the folder is compared literally.
        const int slash = int(part.lastIndexOf(QLatin1Char('/')));
        if (slash >= 0) {
            item.folder = part.left(slash);
            item.pattern = part.mid(slash + 1);
        } else {
            item.pattern = part;
        }
        // "FRA\" takes everything below that folder, whereas "FRA" alone is a file name sought
        // anywhere.
        if (item.pattern.isEmpty())
            item.pattern = QStringLiteral("*");
        m_items << item;
    }
}

bool TMaskList::Matches(const QString& relativePath) const
{
    const QString path = relativePath.toLower();
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const QString folder = slash >= 0 ? path.left(slash) : QString();
    const QString name = path.mid(slash + 1);
    for (const Item& item : m_items) {
        // The added "/" keeps "fra" from also taking "fra2/x.ini".
        if (!item.folder.isEmpty() && folder != item.folder &&
            !folder.startsWith(item.folder + QLatin1Char('/')))
            continue;
        if (WildcardMatch(item.pattern, name))
            return true;
    }
    return false;
}

namespace {

// Whether `folder` is `outer` or lies below it (lower case, "/" separated;
// an empty `outer` holds every folder).
bool inFolder(const QString& folder, const QString& outer)
{
    return outer.isEmpty() || folder == outer || folder.startsWith(outer + QLatin1Char('/'));
}

} // namespace

bool TMaskList::MayMatchBelow(const QString& relativeFolder) const
{
    const QString folder = relativeFolder.toLower();
    for (const Item& item : m_items)
        if (inFolder(folder, item.folder) || inFolder(item.folder, folder))
            return true;
    return false;
}

bool TMaskList::TakesAllBelow(const QString& relativeFolder) const
{
    const QString folder = relativeFolder.toLower();
    // One item must cover the folder alone, so false does not prove that some file is left
    // unmatched.
    for (const Item& item : m_items)
        if ((item.pattern == QLatin1String("*") || item.pattern == QLatin1String("*.*")) && inFolder(folder, item.folder))
            return true;
    return false;
}

bool WildcardMatch(const QString& pattern, const QString& name)
{
    // "*.*" stands for every name, with or without an extension.
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
        return true;
    // `star` is the last "*" met and `mark` the place in the name up to which it has taken
    // characters.
    int p = 0, n = 0, star = -1, mark = 0;
    const int pn = int(pattern.size()), nn = int(name.size());
    while (n < nn) {
        if (p < pn && (pattern.at(p) == QLatin1Char('?') || pattern.at(p) == name.at(n))) {
            ++p;
            ++n;
        } else if (p < pn && pattern.at(p) == QLatin1Char('*')) {
            star = p++;
            mark = n;
        } else if (star >= 0) {
            // On a mismatch the last "*" takes one more character and the rest is retried: "*ab"
            // against "aab" fails at the second "a", restarts from there and matches.
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    // The name is used up, so remaining "*" stand for nothing. For "fol.*" against "fol", `p`
    // stops at the dot, two characters from the end, which the next test accepts.
    while (p < pn && pattern.at(p) == QLatin1Char('*'))
        ++p;
    // A pattern ending in ".*" also takes a name without an extension.
    if (p + 2 == pn && pattern.mid(p) == QLatin1String(".*"))
        return true;
    return p == pn;
}

} // namespace bakmora
