/*
 * Builds a file's stamp from one stat and the system clock, unless disklookups has kept one for
 * the path; new answers are kept there.
 */
#include "platform/files/file_stamp.h"

#include "platform/files/disk_lookups.h"

#include <QFile>
#include <ctime>
#include <sys/stat.h>

namespace platform {

namespace {

constexpr qint64 kSettledNs = 2'000'000'000;

} // namespace

FileStamp fileStamp(const QString& path)
{
    if (const std::optional<FileStamp> kept = disklookups::keptStamp(path))
        return *kept;
    FileStamp s;
    if (path.isEmpty())
        return s;
    struct stat st {};
    // Links are followed, and any failure, a refused access too, reads as a missing file.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // A missing file is an answer too: it stays missing for the scope.
        disklookups::keepStamp(path, s);
        return s;
    }
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
    // Strictly older than 2 s: an age of 1.5 s gives false, and so does a time ahead of the clock,
    // whose age is negative.
    s.settled = nowNs - s.modifiedNs > kSettledNs;
    disklookups::keepStamp(path, s);
    return s;
}

} // namespace platform
