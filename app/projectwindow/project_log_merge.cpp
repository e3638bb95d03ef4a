#include "projectwindow/project_log_merge.h"
#include "projectwindow/project_log_write.h"

#include "projectwindow/log_rtf.h"

#include "platform/files/durable_file.h"
#include "platform/files/folder_lock.h"
#include "platform/files/path_kind.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace fer {

namespace {

// The most a log is read back at a save; a longer one is refused.
constexpr qint64 kLogBytesMax = qint64(512) << 20;

// The first `count` lines of `a` and `b` have the same texts and types.
bool SameFirstLines(const std::vector<TLogLine>& a, const std::vector<TLogLine>& b, size_t count)
{
    if (a.size() < count || b.size() < count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (a[i].text != b[i].text || a[i].type != b[i].type)
            return false;
    return true;
}

// How `file` stands now (size -1: nothing there).
TTakenLog::TStanding StandingOf(const QString& file)
{
    TTakenLog::TStanding s;
    struct stat st {};
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return s;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

bool SameStanding(const TTakenLog::TStanding& a, const TTakenLog::TStanding& b)
{
    return a.size >= 0 && a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified == b.modified &&
           a.changed == b.changed;
}

// The log as `side` holds it, its bytes `bytes` (the lines are read only
// when another run's must be joined to them).
TTakenLog StateOf(const QString& side, bool existed, const QByteArray& bytes)
{
    TTakenLog t;
    t.side = side;
    t.existed = existed;
    if (!existed)
        return t;
    t.bytes = bytes;
    t.standing = StandingOf(side);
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

QString TLogBesideWrite::Prepare(const QString& working, const QString& side, TTakenLog& taken, bool* joined,
                                 int waitMs)
{
    if (joined)
        *joined = false;
    m_file.reset();
    m_taken = nullptr;
    m_joined = false;
    m_unchanged = false;
    QString why;
    // A folder this user may write into but not list cannot be locked: the
    // log is then written as before, without the lock.
    if (!m_lock.Lock(QFileInfo(side).absolutePath(), waitMs, &why) && why != platform::FileErrorText(EACCES))
        return why;
    const platform::TPathLook look = platform::LookAtPath(side);
    const bool sameSide = SameFile(taken.side, side) && look.IsRegular();
    const bool standsAsTaken = sameSide && taken.existed && SameStanding(taken.standing, StandingOf(side));
    QByteArray now;
    // Another run wrote the log since this one took it: its lines are kept.
    // A file that stands as this run left it is not read again.
    if (sameSide && !standsAsTaken) {
        if (!ReadLog(side, &now, &why))
            return why;
        if (!taken.existed || now != taken.bytes) {
            QByteArray ours;
            if (!ReadLog(working, &ours, &why))
                return why;
            const std::vector<TLogLine> mine = LogLinesFromRtf(ours);
            const std::vector<TLogLine> took = taken.existed ? LogLinesFromRtf(taken.bytes) : std::vector<TLogLine>();
            const size_t tookLines = took.size();
            // The lines taken at the opening are no longer the first of the
            // run's log (the log was emptied): which are this run's is unknown.
            if (!SameFirstLines(mine, took, tookLines))
                return QStringLiteral("un autre programme l'a réécrit depuis l'ouverture de l'affaire, et les lignes "
                                      "de ce calcul ne peuvent pas être mises à la suite des siennes");
            std::vector<TLogLine> lines = LogLinesFromRtf(now);
            lines.insert(lines.end(), mine.begin() + qsizetype(tookLines), mine.end());
            // The working folder's copy is a working file: not flushed.
            if (!platform::WriteFileAtomically(working, LogLinesToRtf(lines), &why, platform::TTargetLinks::Refused,
                                               platform::TDurability::Replaceable))
                return why;
            m_joined = true;
            if (joined)
                *joined = true;
        }
    }
    QByteArray bytes;
    if (!ReadLog(working, &bytes, &why))
        return why.isEmpty() ? platform::FileErrorText(EIO) : why;
    m_side = side;
    m_bytes = bytes;
    m_taken = &taken;
    // Nothing new since the log was taken or last written: it stays as it is.
    if (standsAsTaken && bytes == taken.bytes) {
        m_unchanged = true;
        return QString();
    }
    return Stage();
}

QString TLogBesideWrite::Stage()
{
    auto file = std::make_unique<platform::TAtomicFile>(m_side);
    if (!file->Open())
        return file->ErrorText();
    if (file->File().write(m_bytes) != m_bytes.size() || !file->File().flush())
        return file->WriteErrorText();
    // On its way to the disk while the rest of the save goes on.
    platform::StartWriteBack(file->File().handle(), 0, m_bytes.size());
    m_file = std::move(file);
    return QString();
}

QString TLogBesideWrite::Sync()
{
    if (!m_file)
        return platform::FileErrorText(EIO);
    if (m_file->Sync())
        return QString();
    return m_file->ErrorText().isEmpty() ? platform::FileErrorText(EIO) : m_file->ErrorText();
}

QString TLogBesideWrite::Commit(platform::TFolderSync folderSync)
{
    if (m_unchanged) {
        m_unchanged = false;
        if (m_taken && SameStanding(m_taken->standing, StandingOf(m_side))) {
            m_lock.Unlock();
            return QString();
        }
        if (QString why = Stage(); !why.isEmpty())
            return why;
    }
    if (!m_file)
        return platform::FileErrorText(EIO);
    const std::unique_ptr<platform::TAtomicFile> file = std::move(m_file);
    if (!file->Commit(folderSync))
        return file->ErrorText().isEmpty() ? platform::FileErrorText(EIO) : file->ErrorText();
    if (m_taken)
        *m_taken = StateOf(m_side, true, m_bytes);
    m_lock.Unlock();
    return QString();
}

QString WriteLogBeside(const QString& working, const QString& side, TTakenLog& taken, bool* joined, int waitMs,
                       platform::TFolderSync folderSync)
{
    TLogBesideWrite write;
    if (QString why = write.Prepare(working, side, taken, joined, waitMs); !why.isEmpty())
        return why;
    return write.Commit(folderSync);
}

} // namespace fer
