#include "document/record_write_buffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/uio.h>
#include <unistd.h>

namespace fer {

namespace {

// Blocks of the size the allocator serves from the memory it keeps (a larger
// block would be mapped afresh and given back at every run, each of its pages
// faulted in again): a calculation run's thousands of records take a few
// hundred of them.
constexpr int64_t kBlock = 64 * 1024;

} // namespace

char* TRecordWriteBuffer::Allocate(int64_t size)
{
    if (FBlocks.empty() || FBlockUsed + size > FBlockSize) {
        FBlockSize = std::max(kBlock, size);
        // Not zeroed: every byte handed out is written before it is read.
        FBlocks.emplace_back(new char[size_t(FBlockSize)]);
        FBlockUsed = 0;
    }
    char* at = FBlocks.back().get() + FBlockUsed;
    FBlockUsed += size;
    FRoom += size;
    return at;
}

void TRecordWriteBuffer::Compact()
{
    const int64_t unused = FRoom - FLive;
    if (unused <= FLive || unused <= 64 * kBlock)
        return;
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.swap(FBlocks);
    FBlockUsed = FBlockSize = FRoom = 0;
    for (auto& [offset, run] : FKept) {
        char* to = Allocate(run.Size);
        std::memcpy(to, run.Data, size_t(run.Size));
        run.Data = to;
    }
}

TRecordWriteBuffer::TAround TRecordWriteBuffer::Around(int64_t offset) const
{
    for (int i = 0; i < FFingers; ++i) {
        const TFinger& f = FFinger[i];
        if (f.Run->first <= offset && (f.Next == FKept.end() || f.Next->first > offset))
            return {f.Run, f.Next};
    }
    const auto next = FKept.upper_bound(offset);
    if (next == FKept.begin())
        return {FKept.end(), next};
    const auto before = std::prev(next);
    Remember(before, next);
    return {before, next};
}

void TRecordWriteBuffer::Remember(TRuns::const_iterator run, TRuns::const_iterator next) const
{
    if (FFingers < kFingers)
        FFinger[FFingers++] = {run, next};
    else
        FFinger[FNextFinger] = {run, next};
    FNextFinger = (FNextFinger + 1) % kFingers;
}

void TRecordWriteBuffer::Inserted(TRuns::const_iterator run, TRuns::const_iterator next)
{
    // The run met lately that came before `next` comes before `run` now.
    for (int i = 0; i < FFingers; ++i)
        if (FFinger[i].Next == next)
            FFinger[i].Next = run;
    Remember(run, next);
}

void TRecordWriteBuffer::Keep(int64_t offset, const void* data, int32_t size)
{
    if (size <= 0 || offset < 0)
        return;
    // A record written again in its slot (or a part of one): the run holding
    // it takes the new bytes in place.
    if (const auto* run = RunCovering(offset, size)) {
        std::memcpy(run->second.Data + (offset - run->first), data, size_t(size));
        return;
    }
    const int64_t end = offset + size;
    // The runs it touches become one with it: the first of them begins
    // after the offset, or before it and holds it.
    const TAround around = Around(offset);
    TRuns::const_iterator first = around.After;
    if (around.Before != FKept.end() && around.Before->first + around.Before->second.Size > offset)
        first = around.Before;
    auto last = first;
    int64_t from = offset, to = end;
    while (last != FKept.end() && last->first < end) {
        from = std::min(from, last->first);
        to = std::max(to, last->first + last->second.Size);
        ++last;
    }
    // A record written for the first time touches no run: its bytes are the run.
    if (first == last) {
        char* bytes = Allocate(size);
        std::memcpy(bytes, data, size_t(size));
        Inserted(FKept.emplace_hint(first, offset, TRun{bytes, size}), first);
        FLive += size;
        return;
    }
    // The runs touched lie end to end with the new bytes over the gaps between them.
    char* bytes = Allocate(to - from);
    for (auto it = first; it != last; ++it) {
        std::memcpy(bytes + (it->first - from), it->second.Data, size_t(it->second.Size));
        FLive -= it->second.Size;
    }
    std::memcpy(bytes + (offset - from), data, size_t(size));
    Forget();
    FKept.erase(first, last);
    Remember(FKept.emplace_hint(last, from, TRun{bytes, to - from}), last);
    FLive += to - from;
    Compact();
}

void TRecordWriteBuffer::Overlay(void* data, int64_t offset, int32_t size) const
{
    if (size <= 0 || FKept.empty())
        return;
    const int64_t end = offset + size;
    auto lay = [&](TRuns::const_iterator it) {
        const int64_t from = std::max(offset, it->first);
        const int64_t to = std::min(end, it->first + it->second.Size);
        if (from < to)
            std::memcpy(static_cast<char*>(data) + (from - offset), it->second.Data + (from - it->first),
                        size_t(to - from));
    };
    // The run beginning before the offset, then those beginning inside.
    const TAround around = Around(offset);
    if (around.Before != FKept.end())
        lay(around.Before);
    for (auto it = around.After; it != FKept.end() && it->first < end; ++it)
        lay(it);
}

bool TRecordWriteBuffer::Holds(int64_t offset, int32_t size) const
{
    if (size <= 0 || FKept.empty())
        return false;
    const TAround around = Around(offset);
    if (around.Before != FKept.end() && around.Before->first + around.Before->second.Size > offset)
        return true;
    return around.After != FKept.end() && around.After->first < offset + size;
}

const TRecordWriteBuffer::TRuns::value_type* TRecordWriteBuffer::RunCovering(int64_t offset, int32_t size) const
{
    if (size <= 0 || offset < 0 || FKept.empty())
        return nullptr;
    const auto it = Around(offset).Before;
    if (it == FKept.end())
        return nullptr;
    return it->first + it->second.Size >= offset + size ? &*it : nullptr;
}

bool TRecordWriteBuffer::Covers(int64_t offset, int32_t size) const { return RunCovering(offset, size) != nullptr; }

bool TRecordWriteBuffer::CopyCovered(void* data, int64_t offset, int32_t size) const
{
    const auto* run = RunCovering(offset, size);
    if (!run)
        return false;
    std::memcpy(data, run->second.Data + (offset - run->first), size_t(size));
    return true;
}

int64_t TRecordWriteBuffer::End() const
{
    if (FKept.empty())
        return 0;
    const auto& last = *FKept.rbegin();
    return last.first + last.second.Size;
}

bool TRecordWriteBuffer::Flush(int fd, QString& error)
{
    // Runs that follow each other go out in one write.
    constexpr int kMaxRuns = 512;
    iovec parts[kMaxRuns];
    Forget();
    while (!FKept.empty()) {
        auto first = FKept.begin();
        int count = 0;
        int64_t end = first->first;
        for (auto it = first; it != FKept.end() && count < kMaxRuns && it->first == end; ++it, ++count) {
            parts[count].iov_base = it->second.Data;
            parts[count].iov_len = size_t(it->second.Size);
            end += it->second.Size;
        }
        const int64_t at = first->first;
        ssize_t n = -1;
        do
            n = ::pwritev(fd, parts, count, at);
        while (n < 0 && errno == EINTR);
        if (n <= 0) {
            error = QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
            return false;
        }
        // What went out leaves the buffer; a run written in part keeps its rest at its own offset.
        int64_t done = n;
        while (done > 0) {
            auto it = FKept.begin();
            const int64_t runAt = it->first;
            const TRun run = it->second;
            FKept.erase(it);
            if (done >= run.Size) {
                done -= run.Size;
                FLive -= run.Size;
                continue;
            }
            FKept.emplace(runAt + done, TRun{run.Data + done, run.Size - done});
            FLive -= done;
            done = 0;
        }
    }
    // Nothing is left kept: the blocks go.
    FBlocks.clear();
    FBlockUsed = FBlockSize = FRoom = FLive = 0;
    return true;
}

void TRecordWriteBuffer::Clear()
{
    Forget();
    FKept.clear();
    FBlocks.clear();
    FBlockUsed = FBlockSize = FRoom = FLive = 0;
}

} // namespace fer
