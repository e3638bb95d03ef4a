/*
 * Keeps, for each thread, a table of file stamps and one of looked-up paths that exist only while
 * a scope lives there. Without a scope, nothing is kept and each lookup gives nullopt. The epoch
 * counter alone is shared between threads, hence atomic.
 */
#include "platform/files/disk_lookups.h"

#include "platform/files/file_stamp.h"

#include <QHash>

#include <atomic>
#include <memory>

namespace platform {

namespace {

struct Answers {
    QHash<QString, FileStamp> stamps;
    QHash<QString, QString> found;
};

struct ThreadScopes {
    int depth = 0;
    std::unique_ptr<Answers> answers;
    std::uint64_t epoch = 0;
};

// Never reset: no two runs of the process, on any thread, share an epoch.
std::atomic<std::uint64_t> LastEpoch{0};

ThreadScopes& Scopes()
{
    thread_local ThreadScopes scopes;
    return scopes;
}

} // namespace

DiskLookupScope::DiskLookupScope()
{
    ThreadScopes& s = Scopes();
    // Nested scopes only raise the depth: they share the answers and epoch of the outermost one.
    if (s.depth++ == 0) {
        s.answers = std::make_unique<Answers>();
        s.epoch = ++LastEpoch;
    }
}

DiskLookupScope::~DiskLookupScope()
{
    ThreadScopes& s = Scopes();
    if (--s.depth == 0) {
        s.answers.reset();
        s.epoch = 0;
    }
}

bool DiskLookupScope::active() { return Scopes().answers != nullptr; }

void DiskLookupScope::forget(const QString& path)
{
    ThreadScopes& s = Scopes();
    if (Answers* a = s.answers.get()) {
        a->stamps.remove(path);
        // A write can change what other spellings of a name lead to, so every found path goes, not
        // just this one.
        a->found.clear();
        // With no other thread counting, a scope begun at epoch 1 moves to 2 here, and the next
        // outermost scope gets 3.
        s.epoch = ++LastEpoch;
    }
}

std::uint64_t DiskLookupScope::epoch() { return Scopes().epoch; }

namespace disklookups {

std::optional<FileStamp> keptStamp(const QString& path)
{
    const Answers* a = Scopes().answers.get();
    if (!a)
        return std::nullopt;
    const auto it = a->stamps.constFind(path);
    if (it == a->stamps.constEnd())
        return std::nullopt;
    return *it;
}

void keepStamp(const QString& path, const FileStamp& stamp)
{
    if (Answers* a = Scopes().answers.get())
        a->stamps.insert(path, stamp);
}

std::optional<QString> keptFoundPath(const QString& path)
{
    const Answers* a = Scopes().answers.get();
    if (!a)
        return std::nullopt;
    const auto it = a->found.constFind(path);
    // A kept empty path still counts as an answer; nullopt means none was kept.
    if (it == a->found.constEnd())
        return std::nullopt;
    return *it;
}

void keepFoundPath(const QString& path, const QString& found)
{
    if (Answers* a = Scopes().answers.get())
        a->found.insert(path, found);
}

} // namespace disklookups

} // namespace platform
