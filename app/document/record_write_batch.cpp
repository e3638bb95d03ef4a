#include "document/record_write_batch.h"

#include "document/kept_writes_journal.h"
#include "platform/files/open_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <vector>
#include <unistd.h>

namespace fer {

namespace {

struct TBatchState {
    int Depth = 0;
    // The bound of the outermost batch on what it keeps for a file (0: none).
    int64_t KeptAtMost = 0;
    std::map<QString, TKeptRecordWrites> Files;
};

TBatchState& State()
{
    thread_local TBatchState state;
    return state;
}

} // namespace

TRecordWriteBatch::TRecordWriteBatch() : TRecordWriteBatch(0) {}

TRecordWriteBatch::TRecordWriteBatch(int64_t keptAtMost)
{
    // The outermost batch sets the bound (0: none) for all it holds.
    TBatchState& state = State();
    if (state.Depth++ == 0)
        state.KeptAtMost = std::max<int64_t>(keptAtMost, 0);
}

TRecordWriteBatch::~TRecordWriteBatch()
{
    if (--State().Depth != 0)
        return;
    // A failure is told by the owner and what failed stays kept; nothing
    // leaves a destructor (a run ended by an exception is unwinding).
    try {
        FlushRecordWriteBatch();
    } catch (...) {
    }
}

bool RecordWriteBatchOpen() { return State().Depth > 0; }

bool RecordWriteBatchFull(const TKeptRecordWrites& kept)
{
    const TBatchState& state = State();
    return state.Depth > 0 && state.KeptAtMost > 0 && kept.Buffer.Bytes() > state.KeptAtMost;
}

TKeptRecordWrites* KeptRecordWrites(const QString& path)
{
    auto& files = State().Files;
    if (files.empty())
        return nullptr;
    const auto it = files.find(path);
    return it == files.end() ? nullptr : &it->second;
}

TKeptRecordWrites& KeepRecordWrites(const QString& path, int64_t size)
{
    auto [it, made] = State().Files.try_emplace(path);
    if (made)
        it->second.Size = size;
    return it->second;
}

bool FlushKeptRecordWrites(const QString& path, QString* error)
{
    auto& files = State().Files;
    const auto it = files.find(path);
    if (it == files.end())
        return true;
    TKeptRecordWrites& kept = it->second;
    QString reason;
    bool written = true;
    // The kept records go into the file all or not at all (see
    // kept_writes_journal.h); what an earlier flush left half done is put
    // back first.
    if (!kept.Buffer.IsEmpty()) {
        int fd = -1;
        if (RollBackKeptWrites(path, &reason)) {
            fd = platform::OpenRegularForWriting(path, QIODevice::ReadWrite | QIODevice::ExistingOnly, &reason);
        }
        if (fd < 0) {
            written = false;
        } else {
            written = WriteKeptWritesWhole(fd, path, kept.Buffer, reason);
            if (::close(fd) != 0 && written) {
                reason = QString::fromLocal8Bit(std::strerror(errno));
                written = false;
            }
            if (written)
                kept.Buffer.Clear();
        }
    }
    if (!written) {
        // Told once, until a flush succeeds again.
        if (!kept.FailureTold && kept.Flushed) {
            kept.FailureTold = true;
            kept.Flushed(false, reason);
        }
        if (error)
            *error = reason;
        return false;
    }
    // All written: the entry goes, then the owner writes its counters (kept
    // again while a batch is open).
    const bool infos = kept.InfosAfter;
    const auto told = std::move(kept.Flushed);
    files.erase(it);
    if (infos && told)
        told(true, QString());
    return true;
}

void FlushRecordWriteBatch()
{
    std::vector<QString> paths;
    for (const auto& [path, kept] : State().Files)
        paths.push_back(path);
    for (const QString& path : paths)
        FlushKeptRecordWrites(path);
}

void DropKeptRecordWrites(const QString& path) { State().Files.erase(path); }

} // namespace fer
