/*
 * Deletes working folders, on a thread of their own while a TFolderRemovalsScope is alive,
 * otherwise in the calling thread through RemoveWorkingFolder. DiscardWorkingFolder prepares the
 * path names, starts the thread and lists a TRemoval that holds the folder's lock. The thread
 * walks the folder by descriptors and sets done at its end; the entry goes at a later discard
 * through ForgetFinished, or when FinishFolderRemovals joins and clears them all. The list and
 * g_scopes have no mutex, so they must be used from one thread.
 */
#include "document/folder_removals.h"

#include "document/project_window_routines.h"
#include "document/recovered_documents.h"
#include "platform/files/open_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fer {

namespace {

std::vector<std::string> EntryNames(int dirFd)
{
    std::vector<std::string> names;
    // closedir closes the descriptor it was given, so a duplicate is listed and dirFd stays usable
    // for the deletions. A folder that cannot be listed gives no names; the rmdir that follows
    // then fails if it holds anything.
    const int listFd = ::dup(dirFd);
    DIR* d = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!d) {
        if (listFd >= 0)
            ::close(listFd);
        return names;
    }
    while (const dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

// Deletes what folder `dirFd` holds, `last` (when not empty) after the rest;
// links are deleted, never followed.
bool RemoveContents(int dirFd, const std::string& last)
{
    bool removed = true;
    std::vector<std::string> names = EntryNames(dirFd);
    for (const std::string& name : names) {
        if (name == last)
            continue;
        if (::unlinkat(dirFd, name.c_str(), 0) == 0)
            continue;
        // Without AT_REMOVEDIR, unlinkat refuses a folder with EISDIR on Linux and EPERM under
        // POSIX; other errors mean that the entry could not be deleted.
        if (errno != EISDIR && errno != EPERM) {
            removed = false;
            continue;
        }
        const int sub = platform::OpenFolderDescriptor(name.c_str(), dirFd, false);
        if (sub < 0) {
            removed = false;
            continue;
        }
        // The recursive call stands first so that it runs even after an earlier failure.
        removed = RemoveContents(sub, {}) && removed;
        ::close(sub);
        removed = ::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) == 0 && removed;
    }
    if (!last.empty() && ::unlinkat(dirFd, last.c_str(), 0) != 0 && errno != ENOENT)
        removed = false;
    return removed;
}

bool RemoveFolder(const std::string& dir, const std::string& last)
{
    const int fd = platform::OpenFolderDescriptor(dir.c_str(), AT_FDCWD, false);
    if (fd < 0)
        return errno == ENOENT;
    const bool removed = RemoveContents(fd, last);
    ::close(fd);
    return ::rmdir(dir.c_str()) == 0 && removed;
}

struct TRemoval {
    std::shared_ptr<platform::TFileLock> lock; // let go on the main thread once the folder is gone
    std::atomic<bool> done{false};
    std::thread worker;

    ~TRemoval()
    {
        // Destroying a joinable std::thread ends the program. Joining here also keeps the lock
        // until the thread is through, since members are destroyed after this body.
        if (worker.joinable())
            worker.join();
    }
};

int g_scopes = 0;

std::vector<std::unique_ptr<TRemoval>>& Removals()
{
    static std::vector<std::unique_ptr<TRemoval>> removals;
    return removals;
}

void ForgetFinished()
{
    auto& removals = Removals();
    std::erase_if(removals, [](const std::unique_ptr<TRemoval>& r) { return r->done.load(); });
}

} // namespace

bool IsRemovableWorkingFolder(const TWorkingFolder& folder)
{
    if (!folder.IsSet())
        return false;
    const QString root = QDir::fromNativeSeparators(GetTempPathForAfr());
    const QString dir = QDir::cleanPath(folder.folder);
    // Only a folder strictly below the working root, and not through a link.
    return !root.isEmpty() && dir != QDir::cleanPath(root) && IsInsideFolder(dir, root) && !QFileInfo(dir).isSymLink();
}

TFolderRemovalsScope::TFolderRemovalsScope() { ++g_scopes; }

TFolderRemovalsScope::~TFolderRemovalsScope()
{
    FinishFolderRemovals();
    --g_scopes;
}

void DiscardWorkingFolder(TWorkingFolder folder)
{
    ForgetFinished();
    if (g_scopes == 0 || !IsRemovableWorkingFolder(folder)) {
        RemoveWorkingFolder(folder);
        return;
    }
    const QString dir = QDir::cleanPath(folder.folder);
    const std::string path = QFile::encodeName(dir).toStdString();
    const std::string last = QFile::encodeName(QFileInfo(UnattendedFolderMarkName(dir)).fileName()).toStdString();
    auto removal = std::make_unique<TRemoval>();
    // The thread keeps this plain pointer: the TRemoval stays at its address when the unique_ptr
    // moves into the list or the vector grows.
    TRemoval* r = removal.get();
    try {
        r->worker = std::thread([r, path, last] {
            RemoveFolder(path, last);
            r->done.store(true);
        });
    } catch (const std::system_error&) {
        RemoveWorkingFolder(folder); // no thread to be had: at once
        return;
    }
    // The lock moves only once the thread has started, so that the fallback above still has it in
    // folder.
    r->lock = std::move(folder.lock);
    Removals().push_back(std::move(removal));
}

void FinishFolderRemovals()
{
    auto& removals = Removals();
    for (auto& r : removals)
        if (r->worker.joinable())
            r->worker.join();
    removals.clear();
}

} // namespace fer
