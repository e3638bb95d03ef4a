/*
 * Locates, lists, counts and checksums files, and shortens or corrects paths for display. The
 * listing takes its masks apart with ExtractField, and the path functions accept both backslash
 * and slash separators. Failures are quiet: a missing folder, file or path gives an empty or zero
 * result, or leaves the argument as it was.
 */
#include "helpers/file_helpers.h"

#include "helpers/field_helpers.h"
#include "helpers/number_helpers.h"
#include "platform/files/open_file.h"
#include "platform/paths/install_layout.h"
#include "platform/paths/stored_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>

namespace fer {

QString GetExePath() { return platform::programDir() + QLatin1Char('/'); }

QString SearchInPath(const QString& fileName)
{
    const QStringList dirs = QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& d : dirs) {
        const QString candidate = QDir(d).filePath(fileName);
        // The first folder in PATH order that holds a regular file of this name wins; a folder of
        // that name does not count.
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

platform::TStringList* ListFilesByMasks(platform::TStringList* list, const QString& folder, const QString& masks,
                                        bool shortNames)
{
    Q_UNUSED(shortNames);
    if (!list)
        list = new platform::TStringList;
    list->Clear();
    const QDir dir(folder);
    if (!dir.exists())
        return list;
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (int n = 0;; ++n) {
        const QString mask = ExtractField(n, masks, QLatin1Char(';'));
        // In "*.a;;*.b" field 1 is empty but 1 is below the two separators, so the scan goes on;
        // field 3 is empty too and ends it.
        if (mask.isEmpty()) {
            // Stop after the last field; an empty field in the middle is skipped.
            if (n >= masks.count(QLatin1Char(';')))
                break;
            continue;
        }
        for (const QString& e : entries) {
            // Only the last dot counts: "a.tar.gz" is compared as "*.gz". A name without a dot
            // gives "*", so the mask "*" matches just such names.
            const qsizetype dot = e.lastIndexOf(QLatin1Char('.'));
            const QString ext = dot >= 0 ? e.mid(dot) : QString();
            if (QString::compare(QLatin1Char('*') + ext, mask, Qt::CaseInsensitive) == 0)
                list->Add(e);
        }
    }
    return list;
}

int CountFiles(const QString& mask)
{
    const QFileInfo info(mask);
    const QDir dir = info.absoluteDir();
    return static_cast<int>(dir.entryList(QStringList{info.fileName()},
                                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

int32_t FileXorChecksum(const QString& fileName)
{
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return 0;
    int32_t sum = 0;
    char buffer[16384];
    qint64 n = 0;
    // The running sum is carried from block to block, so the file need not fit in memory.
    while ((n = f.read(buffer, sizeof buffer)) > 0)
        XorChecksumBuf(buffer, static_cast<int>(n), sum);
    return sum;
}

QString MinimizePath(const QString& path, int maxLen)
{
    const QChar sep = path.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    if (path.size() <= maxLen || maxLen <= 5 || !path.contains(sep))
        return path.left(std::max(0, maxLen));
    // With fewer than two separators after the first two characters there is no middle folder to
    // drop, so the end is simply cut.
    if (path.mid(2).count(sep) < 2)
        return path.left(maxLen);
    QString rest = path;
    QString result;
    const qsizetype first = rest.indexOf(sep);
    if (first < 2) {
        // A share "\\server\..." keeps its two separators; a "/" root keeps its one.
        const int lead = (sep == QLatin1Char('/') && !rest.startsWith(QLatin1String("//"))) ? 1 : 2;
        result = rest.left(lead);
        rest = rest.mid(lead);
    }
    const qsizetype p = rest.indexOf(sep);
    result += rest.left(p + 1) + QStringLiteral("...");
    rest = rest.mid(p + 1);
    // Drops leading folders until the rest fits. For the 20-character example in the header,
    // "C:\..." takes 6: "Orvo\Data\file.txt" would make 6 + 1 + 18 = 25, then "Data\file.txt"
    // makes exactly 20. The last name is never dropped here; if it is still too long, the joined
    // text is cut below.
    do {
        const qsizetype q = rest.indexOf(sep);
        if (q < 0)
            break;
        rest = rest.mid(q + 1);
    } while (result.size() + 1 + rest.size() > maxLen);
    const QString joined = result + sep + rest;
    if (joined.size() > maxLen)
        return joined.left(maxLen - 3) + QStringLiteral("...");
    return joined;
}

QString PathEllipsisPixels(const QString& path, int width, int height, const QFont& font)
{
    Q_UNUSED(height);
    return QFontMetrics(font).elidedText(path, Qt::ElideMiddle, width).left(260);
}

void GetLongPathNameEx(QString& path, int size)
{
    const QString local = platform::normaliseSeparators(path);
    const QString found = platform::findPathIgnoringCase(local);
    if (found.isEmpty() || found.size() > 521 || found.size() > size)
        return;
    // The look-up works on normalised separators, so a path that came with backslashes gets them
    // back.
    path = path.contains(QLatin1Char('\\')) ? QString(found).replace(QLatin1Char('/'), QLatin1Char('\\')) : found;
}

} // namespace fer
