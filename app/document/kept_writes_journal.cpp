#include "document/kept_writes_journal.h"

#include "document/changed_spans.h"
#include "document/record_write_buffer.h"
#include "platform/files/open_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace fer {

namespace {

// The journal: a head (the mark, the file's size before the flush, a digest
// of both), then a frame for each part of the kept bytes that changes bytes
// of the file, written before that part goes to the file: its length, its
// body and a digest of both. A body is the count of its ranges, then each
// range: the distance from the end of the range before it in the frame
// (from the file's start for the first), its length times two plus one when
// its old bytes were all zero, both as variable-length numbers, and its old
// bytes unless they were zero. A range holds bytes the part changes and may
// hold some that it leaves. A frame cut short was being written when the
// program ended: its part had not reached the file yet.
constexpr char kMark[8] = {'F', 'E', 'R', 'K', 'J', 'N', 'L', '3'};
constexpr std::size_t kHeadSize = sizeof kMark + 2 * sizeof(uint64_t);

// Equal bytes between two changed ones, up to this many, stay in one range:
// a range costs its offset and length in the journal (a range of zero bytes
// nothing more).
constexpr std::size_t kJoin = 16;
// The kept bytes go to the file in parts of about this many bytes, each
// compared, journaled and written while it is in the processor's cache.
constexpr int64_t kPart = 512 * 1024;

// Eight bytes at a time, then the rest one by one.
uint64_t Digest(const char* data, std::size_t size)
{
    uint64_t h = 1469598103934665603ull;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word = 0;
        std::memcpy(&word, data + i, sizeof word);
        h = (h ^ word) * 1099511628211ull;
        h ^= h >> 29;
    }
    for (; i < size; ++i)
        h = (h ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
    return h;
}

template <typename T>
void Put(std::string& out, T v)
{
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <typename T>
bool Take(std::string_view in, std::size_t& at, T& v)
{
    if (in.size() - at < sizeof v)
        return false;
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
    return true;
}

void PutNumber(std::string& out, uint64_t v)
{
    char bytes[10];
    int n = 0;
    for (; v >= 0x80; v >>= 7)
        bytes[n++] = char(0x80 | (v & 0x7f));
    bytes[n++] = char(v);
    out.append(bytes, std::size_t(n));
}

bool TakeNumber(std::string_view in, std::size_t& at, uint64_t& v)
{
    v = 0;
    for (int shift = 0; shift < 64 && at < in.size(); shift += 7) {
        const auto byte = static_cast<unsigned char>(in[at++]);
        v |= uint64_t(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            return true;
    }
    return false;
}

bool AllZero(const char* p, std::size_t n)
{
    static constexpr char kZeros[256] = {};
    for (; n >= sizeof kZeros; p += sizeof kZeros, n -= sizeof kZeros)
        if (FirstDifference(p, kZeros, sizeof kZeros) != sizeof kZeros)
            return false;
    return FirstDifference(p, kZeros, n) == n;
}

QString Reason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

bool PreadAll(int fd, char* to, int64_t size, int64_t at)
{
    while (size > 0) {
        ssize_t n = -1;
        do
            n = ::pread(fd, to, size_t(size), at);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return false;
        to += n;
        at += n;
        size -= n;
    }
    return true;
}

bool PwriteAll(int fd, const char* from, int64_t size, int64_t at)
{
    while (size > 0) {
        ssize_t n = -1;
        do
            n = ::pwrite(fd, from, size_t(size), at);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return false;
        from += n;
        at += n;
        size -= n;
    }
    return true;
}

// `count` pieces that lie end to end in the file from `at`, in as few
// writes as it takes; a write that goes out in part goes on where it stopped.
bool PwritevAll(int fd, iovec* parts, int count, int64_t at)
{
    int part = 0;
    while (part < count) {
        ssize_t n = -1;
        do
            n = ::pwritev(fd, parts + part, std::min(count - part, IOV_MAX), at);
        while (n < 0 && errno == EINTR);
        if (n <= 0)
            return false;
        at += n;
        while (part < count && n >= ssize_t(parts[part].iov_len)) {
            n -= ssize_t(parts[part].iov_len);
            ++part;
        }
        if (part < count) {
            parts[part].iov_base = static_cast<char*>(parts[part].iov_base) + n;
            parts[part].iov_len -= size_t(n);
        }
    }
    return true;
}

// The journal read: the file's size before the flush and the ranges to put
// back (bytes empty for a range of zero bytes).
struct TJournal {
    int64_t Size = 0;
    struct TRange {
        int64_t Offset = 0;
        int64_t Length = 0;
        std::string_view Bytes;
    };
    std::vector<TRange> Ranges;
};

// A frame's body into `journal`; false when it does not read as one.
bool ReadBody(std::string_view body, TJournal& journal)
{
    std::size_t at = 0;
    uint64_t count = 0;
    if (!TakeNumber(body, at, count))
        return false;
    int64_t end = 0;
    for (uint64_t i = 0; i < count; ++i) {
        uint64_t gap = 0, length = 0;
        if (!TakeNumber(body, at, gap) || !TakeNumber(body, at, length))
            return false;
        const bool zero = (length & 1) != 0;
        length >>= 1;
        // Every range lies in the file as it was.
        if (gap > uint64_t(journal.Size - end) || length == 0 || length > uint64_t(journal.Size - end) - gap)
            return false;
        TJournal::TRange range;
        range.Offset = end + int64_t(gap);
        range.Length = int64_t(length);
        end = range.Offset + range.Length;
        if (!zero) {
            if (body.size() - at < length)
                return false;
            range.Bytes = body.substr(at, std::size_t(length));
            at += std::size_t(length);
        }
        journal.Ranges.push_back(range);
    }
    return at == body.size();
}

enum class TJournalState {
    NotStarted, // the head is not whole: the file was not touched
    Read,       // the head and every whole frame read
    Damaged,    // a whole frame that does not read as one
};

// `in` stays while the journal is used (its ranges' bytes lie in it). The
// frames up to the first that is cut short: none after it was written.
TJournalState ReadJournal(std::string_view in, TJournal& journal)
{
    if (in.size() < kHeadSize || std::memcmp(in.data(), kMark, sizeof kMark) != 0)
        return TJournalState::NotStarted;
    std::size_t at = sizeof kMark;
    uint64_t digest = 0;
    Take(in, at, journal.Size);
    Take(in, at, digest);
    if (digest != Digest(in.data(), sizeof kMark + sizeof journal.Size) || journal.Size < 0)
        return TJournalState::NotStarted;
    for (;;) {
        const std::size_t frame = at;
        uint64_t length = 0;
        if (!Take(in, at, length) || in.size() - at < sizeof digest || in.size() - at - sizeof digest < length)
            return TJournalState::Read;
        const std::string_view body = in.substr(at, std::size_t(length));
        at += std::size_t(length);
        Take(in, at, digest);
        if (digest != Digest(in.data() + frame, sizeof length + std::size_t(length)))
            return TJournalState::Read;
        if (!ReadBody(body, journal))
            return TJournalState::Damaged;
    }
}

// The file put back as the journal holds it.
bool PlayBack(int fd, const TJournal& journal, QString& error)
{
    static constexpr char kZeros[64 * 1024] = {};
    for (const TJournal::TRange& r : journal.Ranges) {
        bool ok = true;
        if (!r.Bytes.empty()) {
            ok = PwriteAll(fd, r.Bytes.data(), r.Length, r.Offset);
        } else {
            for (int64_t done = 0; ok && done < r.Length; done += int64_t(sizeof kZeros))
                ok = PwriteAll(fd, kZeros, std::min<int64_t>(int64_t(sizeof kZeros), r.Length - done), r.Offset + done);
        }
        if (!ok) {
            error = Reason(errno != 0 ? errno : ENOSPC);
            return false;
        }
    }
    if (::ftruncate(fd, journal.Size) != 0) {
        error = Reason(errno);
        return false;
    }
    return true;
}

// A run kept: `Size` bytes at `Offset`.
struct TRun {
    int64_t Offset;
    const char* Bytes;
    int64_t Size;
};

// The journal of one flush as its parts go: its file made with its head
// before the first byte reaches the file, a frame added before each part
// that changes bytes of the file, and what it holds kept to put the file
// back when a write fails.
class TFlushJournal {
public:
    TFlushJournal(QString name, int64_t fileSize) : FName(std::move(name)), FSize(fileSize)
    {
        FAll.append(kMark, sizeof kMark);
        Put(FAll, fileSize);
        Put(FAll, Digest(FAll.data(), FAll.size()));
    }
    ~TFlushJournal()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFlushJournal(const TFlushJournal&) = delete;
    TFlushJournal& operator=(const TFlushJournal&) = delete;

    // The old bytes of [offset, offset + length) of the part, `old` (they
    // lie in the file), in the order of the offsets.
    void Add(int64_t offset, int64_t length, const char* old)
    {
        const bool zero = AllZero(old, std::size_t(length));
        PutNumber(FRanges, uint64_t(offset - FEnd));
        PutNumber(FRanges, uint64_t(length) << 1 | uint64_t(zero));
        if (!zero)
            FRanges.append(old, std::size_t(length));
        FEnd = offset + length;
        ++FCount;
    }
    // The part's frame (when it holds a range) and the head (the first time)
    // written into the journal's file.
    bool EndPart(QString& error)
    {
        if (FFd < 0) {
            FFd = platform::OpenRegularForWriting(FName, QIODevice::WriteOnly, &error, false, 0600);
            if (FFd < 0)
                return false;
        }
        if (FCount > 0) {
            FBody.clear();
            PutNumber(FBody, uint64_t(FCount));
            const std::size_t frame = FAll.size();
            Put(FAll, uint64_t(FBody.size() + FRanges.size()));
            FAll.append(FBody).append(FRanges);
            Put(FAll, Digest(FAll.data() + frame, FAll.size() - frame));
            FRanges.clear();
            FCount = 0;
            FEnd = 0;
        }
        if (!PwriteAll(FFd, FAll.data() + FWritten, int64_t(FAll.size() - FWritten), int64_t(FWritten))) {
            error = Reason(errno != 0 ? errno : ENOSPC);
            return false;
        }
        FWritten = FAll.size();
        return true;
    }
    bool Started() const { return FFd >= 0; }
    // The file `fd` put back as it was before the parts written; the
    // journal's file removed once it is.
    bool PutBack(int fd)
    {
        TJournal journal;
        QString reason;
        if (ReadJournal(FAll, journal) != TJournalState::Read || !PlayBack(fd, journal, reason))
            return false;
        Remove();
        return true;
    }
    void Remove()
    {
        if (FFd >= 0)
            ::close(FFd);
        FFd = -1;
        QFile::remove(FName);
    }

private:
    QString FName;
    int64_t FSize;
    int FFd = -1;
    std::string FAll;        // the journal as written so far (and the frame being made)
    std::size_t FWritten = 0;
    std::string FRanges, FBody;
    int64_t FCount = 0;
    int64_t FEnd = 0; // the end of the part's last range
};

// A part's runs written into `fd`: those that lie end to end in one write.
bool WriteRuns(int fd, const std::vector<TRun>& runs, std::size_t from, std::size_t to)
{
    std::vector<iovec> parts;
    while (from < to) {
        parts.clear();
        const int64_t at = runs[from].Offset;
        int64_t end = at;
        for (; from < to && runs[from].Offset == end; ++from) {
            parts.push_back({const_cast<char*>(runs[from].Bytes), size_t(runs[from].Size)});
            end += runs[from].Size;
        }
        if (!PwritevAll(fd, parts.data(), int(parts.size()), at))
            return false;
    }
    return true;
}

} // namespace

QString KeptWritesJournalName(const QString& path) { return path + QStringLiteral(".jnl"); }

bool WriteKeptWritesWhole(int fd, const QString& path, const TRecordWriteBuffer& buffer, QString& error)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = Reason(errno);
        return false;
    }
    const int64_t fileSize = int64_t(st.st_size);
    std::vector<TRun> runs;
    buffer.ForEachRun([&](int64_t offset, const char* bytes, int64_t size) { runs.push_back({offset, bytes, size}); });
    TFlushJournal journal(KeptWritesJournalName(path), fileSize);
    std::string old;
    // Part after part: only the bytes that change need their old bytes kept
    // (most of a record written again is as it was), and a part that changes
    // nothing in the file is not written.
    for (std::size_t first = 0; first < runs.size();) {
        std::size_t last = first + 1;
        while (last < runs.size() && runs[last].Offset + runs[last].Size - runs[first].Offset <= kPart)
            ++last;
        bool changes = false;
        const int64_t from = runs[first].Offset;
        const int64_t inFile = std::clamp<int64_t>(fileSize - from, 0, runs[last - 1].Offset + runs[last - 1].Size - from);
        old.resize(std::size_t(inFile));
        if (inFile > 0 && !PreadAll(fd, old.data(), inFile, from)) {
            error = Reason(errno != 0 ? errno : EIO);
            if (journal.Started() && !journal.PutBack(fd))
                return false;
            journal.Remove();
            return false;
        }
        for (std::size_t i = first; i < last; ++i) {
            const TRun& run = runs[i];
            const int64_t here = std::clamp<int64_t>(fileSize - run.Offset, 0, run.Size);
            // What lies past the file's end is new: the old size takes it back.
            changes = changes || here < run.Size;
            if (here == 0)
                continue;
            const char* before = old.data() + (run.Offset - from);
            ForEachChangedSpan(run.Bytes, before, std::size_t(here), kJoin, [&](const TChangedSpan& s) {
                journal.Add(run.Offset + int64_t(s.From), int64_t(s.To - s.From), before + s.From);
                changes = true;
            });
        }
        if (changes && (!journal.EndPart(error) || !WriteRuns(fd, runs, first, last))) {
            if (error.isEmpty())
                error = Reason(errno != 0 ? errno : ENOSPC);
            // What went out is put back: the file is as it was.
            if (journal.Started() && !journal.PutBack(fd))
                return false;
            journal.Remove();
            return false;
        }
        first = last;
    }
    journal.Remove();
    return true;
}

bool RollBackKeptWrites(const QString& path, QString* error)
{
    const QString name = KeptWritesJournalName(path);
    QFile file(name);
    if (!file.exists())
        return true;
    if (!platform::OpenFile(file, QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    TJournal journal;
    switch (ReadJournal(std::string_view(bytes.constData(), std::size_t(bytes.size())), journal)) {
    case TJournalState::NotStarted:
        // Cut short before the file was touched.
        return QFile::remove(name);
    case TJournalState::Damaged:
        if (error)
            *error = QStringLiteral("journal d'écriture endommagé : %1").arg(name);
        return false;
    case TJournalState::Read:
        break;
    }
    // Written in place, never emptied (read and written: Qt's modes empty a
    // file opened to be written alone).
    QString why;
    const int fd = platform::OpenRegularForWriting(path, QIODevice::ReadWrite | QIODevice::ExistingOnly, &why);
    if (fd < 0) {
        // No file left to put back: the journal has nothing to do.
        if (errno == ENOENT)
            return QFile::remove(name);
        if (error)
            *error = why;
        return false;
    }
    QString reason;
    const bool played = PlayBack(fd, journal, reason);
    ::close(fd);
    if (!played) {
        if (error)
            *error = reason;
        return false;
    }
    return QFile::remove(name);
}

} // namespace fer
