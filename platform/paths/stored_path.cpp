/*
 * Turns stored Windows paths into local ones in two steps: a mapping done on the text alone, then
 * a search on disk that corrects the letter case. resolve and resolveExisting share both steps and
 * differ in what a failed search gives. Search results pass through disklookups, and a kept one
 * saves the walk. toStored goes the other way by text alone, over the same sorted mappings.
 */
#include "platform/paths/stored_path.h"

#include "platform/files/disk_lookups.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace platform {

QString normaliseSeparators(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Noted before the loop, which also reduces the leading pair: "//srv//x" becomes "/srv/x" and
    // gets its first slash back.
    const bool share = p.startsWith(QLatin1String("//"));
    while (p.contains(QLatin1String("//")))
        p.replace(QLatin1String("//"), QLatin1String("/"));
    if (share)
        p.prepend(QLatin1Char('/'));
    return p;
}

QString windowsRoot(const QString& path)
{
    const QString p = normaliseSeparators(path);
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter())
        return p.left(2);
    if (p.startsWith(QLatin1String("//"))) {
        // "//srv/sh/x" gives "//srv/sh"; with nothing after the server or the share, the whole
        // text is the root.
        const int server = p.indexOf(QLatin1Char('/'), 2);
        if (server < 0)
            return p;
        const int share = p.indexOf(QLatin1Char('/'), server + 1);
        return share < 0 ? p : p.left(share);
    }
    return QString();
}

namespace {

QString SearchIgnoringCase(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // `current` is the folder to look into, `result` the text handed back. A relative path is
    // searched from "." but returned without it.
    QString current = absolute ? QStringLiteral("/") : QStringLiteral(".");
    QString result = absolute ? QStringLiteral("/") : QString();
    for (const QString& part : parts) {
        QString next;
        const QString join = current.endsWith(QLatin1Char('/')) ? current : current + QLatin1Char('/');
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            next = part;
        } else if (QFileInfo::exists(join + part)) {
            next = part;
        } else {
            // Folders are listed only for a component whose exact spelling fails; the first entry
            // equal but for case wins.
            const QStringList entries =
                QDir(current).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& e : entries)
                if (QString::compare(e, part, Qt::CaseInsensitive) == 0) {
                    next = e;
                    break;
                }
            if (next.isEmpty())
                return QString();
        }
        current = join + next;
        result =
            (result.isEmpty() || result.endsWith(QLatin1Char('/'))) ? result + next : result + QLatin1Char('/') + next;
    }
    return result.isEmpty() ? path : result;
}

} // namespace

QString findPathIgnoringCase(const QString& path)
{
    if (path.isEmpty())
        return QString();
    if (const std::optional<QString> kept = disklookups::keptFoundPath(path))
        return *kept;
    const QString found = SearchIgnoringCase(path);
    disklookups::keepFoundPath(path, found);
    return found;
}

void StoredPathResolver::addMapping(const QString& windowsPrefix, const QString& localFolder)
{
    QString prefix = normaliseSeparators(windowsPrefix);
    // mapped() expects a "/" right after the prefix, so the prefix itself must not end in one.
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    m_mappings.append({prefix, QDir::cleanPath(localFolder)});
    // Longest first, so the first match in mapped() is the most specific. Being stable, the sort
    // lets the earlier of two equal prefixes win.
    std::stable_sort(m_mappings.begin(), m_mappings.end(), [](const Mapping& a, const Mapping& b) {
        return a.windowsPrefix.size() > b.windowsPrefix.size();
    });
}

QString StoredPathResolver::mapped(const QString& stored, const QString& base) const
{
    const QString p = normaliseSeparators(stored.trimmed());
    for (const Mapping& m : m_mappings) {
        // The prefix must end at a component: "C:/Data" takes "c:/data/x" but not "C:/Database".
        if (p.size() >= m.windowsPrefix.size() && p.startsWith(m.windowsPrefix, Qt::CaseInsensitive) &&
            (p.size() == m.windowsPrefix.size() || p.at(m.windowsPrefix.size()) == QLatin1Char('/')))
            return m.local + p.mid(m.windowsPrefix.size());
    }
    const QString root = windowsRoot(p);
    if (!root.isEmpty()) {
        // Server and share names are dropped just as a drive letter is: "D:/Projets/a.afr" leaves
        // "/Projets/a.afr" to go under the fallback.
        const QString rest = p.mid(root.size());
        const QString fallback = m_fallback.isEmpty() ? QStringLiteral("/") : m_fallback;
        return QDir::cleanPath(fallback + QLatin1Char('/') + rest);
    }
    // Shares were dealt with above, so a leading slash now means a local absolute path.
    if (p.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(p);
    if (!base.isEmpty())
        return QDir::cleanPath(normaliseSeparators(base) + QLatin1Char('/') + p);
    return p;
}

QString StoredPathResolver::resolve(const QString& stored, const QString& base) const
{
    const QString local = mapped(stored, base);
    const QString found = findPathIgnoringCase(local);
    // A file not there yet still gets its mapped path, in the spelling it was stored with.
    return found.isEmpty() ? local : found;
}

QString StoredPathResolver::resolveExisting(const QString& stored, const QString& base) const
{
    return findPathIgnoringCase(mapped(stored, base));
}

QString StoredPathResolver::toStored(const QString& local) const
{
    const QString p = QDir::cleanPath(local);
    for (const Mapping& m : m_mappings) {
        // Unlike in mapped(), letter case counts here, as the prefix is a local folder.
        if (p.startsWith(m.local) && (p.size() == m.local.size() || p.at(m.local.size()) == QLatin1Char('/'))) {
            QString out = m.windowsPrefix + p.mid(m.local.size());
            out.replace(QLatin1Char('/'), QLatin1Char('\\'));
            return out;
        }
    }
    // Starts from `local`, not the cleaned `p`, so an unmapped path changes in its separators
    // only.
    QString out = local;
    out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return out;
}

} // namespace platform
