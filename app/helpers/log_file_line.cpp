/*
 * Appends single lines to a log and moves the file to a numbered copy once it has reached its
 * limit. The file is opened anew for each line, and the size is checked before that, so the rename
 * meets a file this code does not hold open. Between calls only the replaceable clock is kept.
 */
#include "helpers/log_file_line.h"

#include "platform/files/open_file.h"
#include "platform/rtl/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fer {

namespace {

LogClock& clock()
{
    static LogClock c;
    return c;
}

} // namespace

void SetLogClock(LogClock c) { clock() = std::move(c); }

// An empty clock function means the system's time.
platform::TDateTime LogNow() { return clock() ? clock()() : platform::Now(); }

QString NextNumberedCopyName(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString baseName = dot >= 0 ? name.left(dot) : name;
    const QString ext = dot >= 0 ? name.mid(dot) : QString();
    const QDir dir = info.absoluteDir();
    int highest = 0;
    const QStringList entries = dir.entryList(QStringList{baseName + QStringLiteral(".*")},
                                              QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& e : entries) {
        // The name filter of entryList ignores case by default; this test does not.
        if (!e.startsWith(baseName + QLatin1Char('.')))
            continue;
        const int edot = e.lastIndexOf(QLatin1Char('.'));
        const QString entryExt = e.mid(edot);
        // Passes over files with the log's own extension and names that end in a bare dot.
        if (entryExt == ext || entryExt.size() <= 1)
            continue;
        bool ok = false;
        const int v = entryExt.mid(1).toInt(&ok);
        if (ok && v > highest)
            highest = v;
    }
    // Keeps the last three digits: 4 gives "0005" and so "005"; 999 gives "0001000" and so "000".
    const QString digits = (QStringLiteral("000") + QString::number(highest + 1)).right(3);
    return dir.filePath(baseName + QLatin1Char('.') + digits);
}

void WriteLogLineLimited(const QString& fileName, const QString& text, bool withDate, int64_t sizeLimit)
{
    if (fileName.isEmpty())
        return;
    const QFileInfo info(fileName);
    if (info.exists() && info.isFile() && info.size() >= sizeLimit) {
        const QString target = NextNumberedCopyName(fileName);
        // A refused rename (the copy exists) leaves the log growing.
        if (!target.isEmpty() && !QFileInfo::exists(target))
            QFile::rename(fileName, target);
    }
    // After a successful rename this creates a fresh file; otherwise the line goes at the end of
    // the existing one.
    QFile f(fileName);
    if (!platform::OpenFile(f, QIODevice::WriteOnly | QIODevice::Append))
        return;
    QString line = text;
    if (withDate)
        line = platform::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), LogNow()) + QStringLiteral(" - ") + text;
    f.write(platform::toCp1252(line + QStringLiteral("\r\n")));
}

} // namespace fer
