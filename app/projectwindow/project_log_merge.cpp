#include "projectwindow/project_log_merge.h"

#include "projectwindow/log_rtf.h"

#include "platform/files/durable_file.h"
#include "platform/files/folder_lock.h"
#include "platform/files/path_kind.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace fer {

namespace {

// The most a log is read back at a save; a longer one is refused.
constexpr qint64 kLogBytesMax = qint64(512) << 20;

QByteArray Digest(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

QByteArray LinesDigest(const std::vector<TLogLine>& lines, size_t count)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (size_t i = 0; i < count && i < lines.size(); ++i) {
        hash.addData(lines[i].text.toUtf8());
        hash.addData(QByteArray(1, char(lines[i].type)));
        hash.addData(QByteArray(1, '\n'));
    }
    return hash.result();
}

TTakenLog StateOf(const QString& side, bool existed, const QByteArray& bytes)
{
    TTakenLog t;
    t.side = side;
    t.existed = existed;
    if (!existed)
        return t;
    const std::vector<TLogLine> lines = LogLinesFromRtf(bytes);
    t.digest = Digest(bytes);
    t.lines = int(lines.size());
    t.linesDigest = LinesDigest(lines, lines.size());
    return t;
}

bool SameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

bool ReadLog(const QString& file, QByteArray* bytes, QString* why)
{
    return platform::ReadRegularFile(file, kLogBytesMax, bytes, why);
}

} // namespace

TTakenLog TakenLogOf(const QString& side, const QString& working)
{
    QByteArray bytes;
    QString why;
    const bool existed = QFileInfo(working).isFile() && ReadLog(working, &bytes, &why);
    return StateOf(side, existed, bytes);
}

QString WriteLogBeside(const QString& working, const QString& side, TTakenLog& taken, bool* joined, int waitMs,
                       platform::TFolderSync folderSync)
{
    if (joined)
        *joined = false;
    platform::TFolderLock lock;
    QString why;
    // A folder this user may write into but not list cannot be locked: the
    // log is then written as before, without the lock.
    if (!lock.Lock(QFileInfo(side).absolutePath(), waitMs, &why) && why != platform::FileErrorText(EACCES))
        return why;
    const platform::TPathLook look = platform::LookAtPath(side);
    QByteArray now;
    // Another run wrote the log since this one took it: its lines are kept.
    if (SameFile(taken.side, side) && look.IsRegular()) {
        if (!ReadLog(side, &now, &why))
            return why;
        if (!taken.existed || Digest(now) != taken.digest) {
            QByteArray ours;
            if (!ReadLog(working, &ours, &why))
                return why;
            const std::vector<TLogLine> mine = LogLinesFromRtf(ours);
            // The lines taken at the opening are no longer the first of the
            // run's log (the log was emptied): which are this run's is unknown.
            if (int(mine.size()) < taken.lines ||
                (taken.lines > 0 && LinesDigest(mine, size_t(taken.lines)) != taken.linesDigest))
                return QStringLiteral("un autre programme l'a réécrit depuis l'ouverture de l'affaire, et les lignes "
                                      "de ce calcul ne peuvent pas être mises à la suite des siennes");
            std::vector<TLogLine> lines = LogLinesFromRtf(now);
            lines.insert(lines.end(), mine.begin() + taken.lines, mine.end());
            // The working folder's copy is a working file: not flushed.
            if (!platform::WriteFileAtomically(working, LogLinesToRtf(lines), &why, platform::TTargetLinks::Refused,
                                               platform::TDurability::Replaceable))
                return why;
            if (joined)
                *joined = true;
        }
    }
    if (!platform::CopyFileAtomically(working, side, &why, platform::TTargetLinks::Refused, folderSync))
        return why.isEmpty() ? platform::FileErrorText(EIO) : why;
    QByteArray written;
    taken = StateOf(side, ReadLog(working, &written, &why), written);
    return QString();
}

} // namespace fer
