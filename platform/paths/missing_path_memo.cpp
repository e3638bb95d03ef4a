#include "platform/paths/missing_path_memo.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <time.h>

namespace platform {
namespace {

// The folder's modification time in ns; false when it is not a folder.
bool FolderStamp(const QString& folder, std::int64_t& stamp)
{
    struct stat st{};
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    stamp = std::int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return true;
}

std::int64_t Now()
{
    timespec t{};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// How far apart two times of the file system can be and still be one step:
// whole-second stamps come from a file system that counts in seconds (or two).
std::int64_t TimestampStep(std::int64_t stamp) { return stamp % 1'000'000'000 == 0 ? 3'000'000'000 : 20'000'000; }

} // namespace

QString MissingPathMemo::find(const QString& path, const std::function<QString(const QString&)>& search)
{
    std::int64_t stamp = 0;
    // A folder that is not there as spelt (missing, or in another letter case) is never remembered.
    const bool folder = !path.isEmpty() && FolderStamp(QFileInfo(path).absolutePath(), stamp);
    const std::int64_t now = Now();
    if (folder && path == m_path && stamp == m_folderStamp)
        return QString();
    forget();
    const QString found = search(path);
    if (found.isEmpty() && folder && now - stamp > TimestampStep(stamp)) {
        m_path = path;
        m_folderStamp = stamp;
    }
    return found;
}

void MissingPathMemo::forget()
{
    m_path.clear();
    m_folderStamp = 0;
}

} // namespace platform
