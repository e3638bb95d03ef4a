#include "document/record_write_buffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/uio.h>
#include <unistd.h>

namespace fer {

void TRecordWriteBuffer::Keep(int64_t offset, const void* data, int32_t size)
{
    if (size <= 0 || offset < 0)
        return;
    const int64_t end = offset + size;
    // A record written again in its slot: the run in place takes the new bytes.
    if (const auto same = FKept.find(offset); same != FKept.end() && same->second.size() == size) {
        std::memcpy(same->second.data(), data, size_t(size));
        return;
    }
    // The runs it touches become one with it.
    auto first = FKept.lower_bound(offset);
    if (first != FKept.begin()) {
        const auto before = std::prev(first);
        if (before->first + before->second.size() > offset)
            first = before;
    }
    auto last = first;
    int64_t from = offset, to = end;
    while (last != FKept.end() && last->first < end) {
        from = std::min(from, last->first);
        to = std::max(to, last->first + int64_t(last->second.size()));
        ++last;
    }
    // A record written for the first time touches no run: its bytes are the run.
    if (first == last) {
        FKept.emplace(offset, QByteArray(static_cast<const char*>(data), qsizetype(size)));
        return;
    }
    QByteArray run(qsizetype(to - from), '\0');
    for (auto it = first; it != last; ++it)
        std::memcpy(run.data() + (it->first - from), it->second.constData(), size_t(it->second.size()));
    std::memcpy(run.data() + (offset - from), data, size_t(size));
    FKept.erase(first, last);
    FKept.emplace(from, std::move(run));
}

void TRecordWriteBuffer::Overlay(void* data, int64_t offset, int32_t size) const
{
    if (size <= 0 || FKept.empty())
        return;
    const int64_t end = offset + size;
    auto it = FKept.upper_bound(offset);
    if (it != FKept.begin())
        --it;
    for (; it != FKept.end() && it->first < end; ++it) {
        const int64_t from = std::max(offset, it->first);
        const int64_t to = std::min(end, it->first + int64_t(it->second.size()));
        if (from < to)
            std::memcpy(static_cast<char*>(data) + (from - offset), it->second.constData() + (from - it->first),
                        size_t(to - from));
    }
}

bool TRecordWriteBuffer::Holds(int64_t offset, int32_t size) const
{
    if (size <= 0 || FKept.empty())
        return false;
    auto it = FKept.upper_bound(offset);
    if (it != FKept.begin()) {
        const auto before = std::prev(it);
        if (before->first + before->second.size() > offset)
            return true;
    }
    return it != FKept.end() && it->first < offset + size;
}

const std::pair<const int64_t, QByteArray>* TRecordWriteBuffer::RunCovering(int64_t offset, int32_t size) const
{
    if (size <= 0 || offset < 0 || FKept.empty())
        return nullptr;
    auto it = FKept.upper_bound(offset);
    if (it == FKept.begin())
        return nullptr;
    --it;
    return it->first + int64_t(it->second.size()) >= offset + size ? &*it : nullptr;
}

bool TRecordWriteBuffer::Covers(int64_t offset, int32_t size) const { return RunCovering(offset, size) != nullptr; }

bool TRecordWriteBuffer::CopyCovered(void* data, int64_t offset, int32_t size) const
{
    const auto* run = RunCovering(offset, size);
    if (!run)
        return false;
    std::memcpy(data, run->second.constData() + (offset - run->first), size_t(size));
    return true;
}

int64_t TRecordWriteBuffer::End() const
{
    if (FKept.empty())
        return 0;
    const auto& last = *FKept.rbegin();
    return last.first + last.second.size();
}

bool TRecordWriteBuffer::Flush(int fd, QString& error)
{
    // Runs that follow each other go out in one write.
    constexpr int kMaxRuns = 512;
    iovec parts[kMaxRuns];
    while (!FKept.empty()) {
        auto first = FKept.begin();
        int count = 0;
        int64_t end = first->first;
        for (auto it = first; it != FKept.end() && count < kMaxRuns && it->first == end; ++it, ++count) {
            parts[count].iov_base = it->second.data();
            parts[count].iov_len = size_t(it->second.size());
            end += it->second.size();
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
            const int64_t size = it->second.size();
            if (done >= size) {
                done -= size;
                FKept.erase(it);
                continue;
            }
            QByteArray rest = it->second.mid(qsizetype(done));
            const int64_t restAt = it->first + done;
            FKept.erase(it);
            FKept.emplace(restAt, std::move(rest));
            done = 0;
        }
    }
    return true;
}

} // namespace fer
