/*
 * Turns the command line into options, finds the folders to archive and words in French why the
 * data folder given cannot be archived. ReadArguments comes first, as the other steps work from
 * its result; ShouldRun also needs the list from FoldersToArchive. ArgumentsFailure is separate
 * from that decision: a bad data folder is reported while folders found through the registry can
 * still be archived. Nothing is kept between calls.
 */
#include "backup_options.h"

#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"
#include "platform/registry/registry.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace bakmora {

TBackupOptions ReadArguments(const QStringList& arguments)
{
    TBackupOptions o;
    // Counts arguments, not content: a single empty argument is enough.
    o.hasArguments = !arguments.isEmpty();
    auto at = [&](int i) { return i < arguments.size() ? arguments.at(i) : QString(); };
    o.productKey = at(0);
    o.version = ShortVersion(at(1));
    o.baseFolder = at(2);
    o.folderList = at(3);
    o.folderItems = SplitCommaText(o.folderList);
    return o;
}

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    int i = 0;
    const int n = int(text.size());
    // Every character up to the blank separates, so tabs and line breaks do too.
    auto isSeparator = [](QChar c) { return c == QLatin1Char(',') || c <= QLatin1Char(' '); };
    while (i < n) {
        while (i < n && text.at(i) <= QLatin1Char(' '))
            ++i;
        if (i >= n)
            break;
        QString item;
        // For example "My ""old"" data",Base gives the items My "old" data and Base. A quote that
        // is never closed takes in the rest of the text.
        if (text.at(i) == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (text.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text.at(i++);
            }
            // Text right after the closing quote belongs to the same item: "a b"c gives a bc.
            while (i < n && !isSeparator(text.at(i)))
                item += text.at(i++);
        } else {
            while (i < n && !isSeparator(text.at(i)))
                item += text.at(i++);
        }
        // An empty item is kept: a,,b gives three items, but a, gives one, because the loop ends
        // after the last comma.
        items << item;
        // Blanks and at most one comma go together, so a , b is two items. Taking the comma here
        // also moves the loop on after an empty item.
        while (i < n && text.at(i) <= QLatin1Char(' '))
            ++i;
        if (i < n && text.at(i) == QLatin1Char(','))
            ++i;
    }
    return items;
}

bool ShouldRun(const TBackupOptions& options, const QStringList& folders)
{
    return options.hasArguments && !options.productKey.isEmpty() && !folders.isEmpty() &&
           !options.folderList.isEmpty();
}

QString ArgumentsFailure(const TBackupOptions& options)
{
    // Not a failure, as the registry may still name folders.
    if (options.baseFolder.isEmpty())
        return QString();
    // A folder this user may not read is said by its archiving.
    const platform::TPathLook look = platform::LookAtPath(options.baseFolder);
    if (look.IsFolder())
        return QString();
    const QString shown = QDir::toNativeSeparators(options.baseFolder);
    // Missing, or out of reach, because a folder on its way is none: that
    // one is named with what stands there.
    if (!look.IsLink() &&
        (look.kind == platform::TPathKind::Missing || look.kind == platform::TPathKind::Unreachable)) {
        if (const QString onTheWay = platform::FolderOnTheWayRefusal(options.baseFolder); !onTheWay.isEmpty())
            return QStringLiteral("Le dossier de données « %1 » ne peut être sauvegardé : dossier %2.").arg(shown, onTheWay);
    }
    // A link is left to the last message, which gives its cause.
    if (look.kind == platform::TPathKind::Missing && !look.IsLink())
        return QStringLiteral("Le dossier de données « %1 » n'existe pas : il ne peut être sauvegardé.").arg(shown);
    // Both places are filled in one call, so a %2 in a folder name is not taken for a placeholder.
    return QStringLiteral("Le dossier de données « %1 » ne peut être sauvegardé : %2.")
        .arg(shown, platform::NotAReadableFolder(look));
}

QString UsageText()
{
    return QStringLiteral("Sauvegarde des dossiers de données, à lancer ainsi : Bakmora <produit> <version> "
                          "<dossier de données> <liste de dossiers> (par exemple : Bakmora pravelo 5.16.0.21 "
                          "/srv/ferlan Base). Rien n'a été sauvegardé.");
}

QString FolderAboveBase(const QString& basePath)
{
    QString path = QString(basePath).replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    // /srv/x/y becomes /srv/x and then /srv. /x/y ends up empty, which the caller skips.
    for (int level = 0; level < 2; ++level) {
        const int slash = int(path.lastIndexOf(QLatin1Char('/')));
        if (slash < 0)
            return QString();
        path.truncate(slash);
    }
    // The root of the disk is never taken for a product's data folder.
    return path;
}

static QString withSlash(const QString& folder)
{
    // cleanPath drops a final slash except from the root, which must not get a second one.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QStringList FoldersToArchive(const TBackupOptions& options)
{
    QStringList folders;
    if (!options.baseFolder.isEmpty() && platform::LookAtPath(options.baseFolder).IsFolder())
        folders << withSlash(QDir::cleanPath(options.baseFolder));

    platform::TRegistry reg(platform::HKEY::HKEY_LOCAL_MACHINE);
    // Ends with a backslash, so that the sub-key names can be appended as they are.
    const QString key = RegistryRoot(options.productKey) + options.productKey + QLatin1Char('\\') +
                        options.version + QLatin1Char('\\');
    if (!options.productKey.isEmpty() && reg.OpenKeyReadOnly(key)) {
        const QStringList subKeys = reg.GetKeyNames();
        for (const QString& sub : subKeys) {
            // A second object, as reg stays open on the parent key.
            platform::TRegistry subReg(platform::HKEY::HKEY_LOCAL_MACHINE);
            if (!subReg.OpenKeyReadOnly(key + sub) || !subReg.ValueExists(QStringLiteral("BASE")))
                continue;
            QString base;
            try {
                base = subReg.ReadString(QStringLiteral("BASE"));
            } catch (const platform::ERegistryException&) {
                // An unreadable value costs this sub-key alone; the others are still looked at.
                continue;
            }
            const QString folder = FolderAboveBase(base);
            if (!folder.isEmpty() && platform::LookAtPath(folder).IsFolder())
                folders << withSlash(QDir::cleanPath(folder));
        }
    }

    // Puts spellings that differ in case side by side, so comparing with the last kept folder is
    // enough to drop duplicates: /srv/A/ and /srv/a/ leave one entry.
    std::sort(folders.begin(), folders.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QStringList unique;
    for (const QString& f : folders)
        if (unique.isEmpty() || unique.last().compare(f, Qt::CaseInsensitive) != 0)
            unique << f;
    return unique;
}

} // namespace bakmora
