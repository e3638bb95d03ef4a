#include "document/kept_writes_journal.h"

#include "document/changed_spans.h"
#include "document/record_write_buffer.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fer {

namespace {

// The journal: the mark, the file's size, the count of ranges, then each
// range: the distance from the end of the one before (from the file's start
// for the first), its length times two plus one when the bytes were all
// zero, both as variable-length numbers, and its bytes unless they were
// zero; then the end mark and a digest of all before it. A range holds the
// bytes the flush changes in the file and may hold some that it leaves.
constexpr char kMark[8] = {'F', 'E', 'R', 'K', 'J', 'N', 'L', '2'};
constexpr char kEndMark[8] = {'F', 'E', 'R', 'K', 'J', 'E', 'N', 'D'};

// Equal bytes between two changed ones, up to this many, stay in one range:
// a range costs its offset and length in the journal, and a range of zero
// bytes costs nothing more.
constexpr std::size_t kJoin = 16;
// Two ranges of zero bytes with only zero bytes between them, up to this
// many, are one range.
constexpr int64_t kZeroJoin = 4096;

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

bool WriteFileWhole(const QString& name, const std::string& bytes, QString& error)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    const bool ok = PwriteAll(fd, bytes.data(), int64_t(bytes.size()), 0);
    const int code = errno;
    if (::close(fd) != 0 && ok) {
        error = Reason(errno);
        return false;
    }
    if (!ok)
        error = Reason(code != 0 ? code : ENOSPC);
    return ok;
}

// The journal read: the file's size and the ranges to put back (bytes
// empty for a range of zero bytes); false when it is not whole.
struct TJournal {
    int64_t Size = 0;
    struct TRange {
        int64_t Offset = 0;
        int64_t Length = 0;
        std::string_view Bytes;
    };
    std::vector<TRange> Ranges;
};

// `in` stays while the journal is used (its ranges' bytes lie in it).
bool ReadJournal(std::string_view in, TJournal& journal)
{
    constexpr std::size_t kTail = sizeof kEndMark + sizeof(uint64_t);
    if (in.size() < sizeof kMark + kTail || std::memcmp(in.data(), kMark, sizeof kMark) != 0)
        return false;
    const std::size_t body = in.size() - kTail;
    uint64_t digest = 0;
    std::memcpy(&digest, in.data() + body + sizeof kEndMark, sizeof digest);
    if (std::memcmp(in.data() + body, kEndMark, sizeof kEndMark) != 0 || digest != Digest(in.data(), body + sizeof kEndMark))
        return false;
    in = in.substr(0, body);
    std::size_t at = sizeof kMark;
    int64_t count = 0;
    if (!Take(in, at, journal.Size) || !Take(in, at, count) || journal.Size < 0 || count < 0)
        return false;
    int64_t end = 0;
    for (int64_t i = 0; i < count; ++i) {
        uint64_t gap = 0, length = 0;
        if (!TakeNumber(in, at, gap) || !TakeNumber(in, at, length))
            return false;
        TJournal::TRange range;
        const bool zero = (length & 1) != 0;
        length >>= 1;
        // Every range lies in the file as it was.
        if (gap > uint64_t(journal.Size - end) || length == 0 || length > uint64_t(journal.Size - end) - gap)
            return false;
        range.Offset = end + int64_t(gap);
        range.Length = int64_t(length);
        end = range.Offset + range.Length;
        if (!zero) {
            if (in.size() - at < length)
                return false;
            range.Bytes = in.substr(at, std::size_t(length));
            at += std::size_t(length);
        }
        journal.Ranges.push_back(range);
    }
    return at == in.size();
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

// The file's bytes as they are, read through a mapping (else a read into a
// buffer of its own, which the next read reuses).
class TFileBytes {
public:
    TFileBytes(int fd, int64_t size) : FFd(fd), FSize(size)
    {
        if (size > 0) {
            void* map = ::mmap(nullptr, std::size_t(size), PROT_READ, MAP_SHARED, fd, 0);
            if (map != MAP_FAILED)
                FMap = static_cast<const char*>(map);
        }
    }
    ~TFileBytes()
    {
        if (FMap)
            ::munmap(const_cast<char*>(FMap), std::size_t(FSize));
    }
    TFileBytes(const TFileBytes&) = delete;
    TFileBytes& operator=(const TFileBytes&) = delete;
    // The `size` bytes at `offset` (inside the file); nullptr when they
    // cannot be read (errno tells why).
    const char* Read(int64_t offset, int64_t size)
    {
        if (FMap)
            return FMap + offset;
        FRead.resize(std::size_t(size));
        return PreadAll(FFd, FRead.data(), size, offset) ? FRead.data() : nullptr;
    }
    // Whether the `size` bytes at `offset` are all zero (false when they
    // cannot be read).
    bool Zero(int64_t offset, int64_t size)
    {
        if (FMap)
            return AllZero(FMap + offset, std::size_t(size));
        // Not into the buffer of Read: the bytes it gave are still in use.
        FGap.resize(std::size_t(size));
        return size <= 0 || (PreadAll(FFd, FGap.data(), size, offset) && AllZero(FGap.data(), std::size_t(size)));
    }

private:
    int FFd;
    int64_t FSize;
    const char* FMap = nullptr;
    std::string FRead, FGap;
};

// The journal as the ranges come, in the order of the offsets; a range of
// zero bytes waits for the next, which it may take in.
class TJournalWriter {
public:
    TJournalWriter(TFileBytes& file, int64_t fileSize) : FFile(file)
    {
        FOut.append(kMark, sizeof kMark);
        Put(FOut, fileSize);
        FCountAt = FOut.size();
        Put(FOut, int64_t(0));
    }
    // The old bytes of [offset, offset + length), `old` (they lie in the file).
    void Add(int64_t offset, int64_t length, const char* old)
    {
        const bool zero = AllZero(old, std::size_t(length));
        if (FZero && zero && offset - FZeroEnd <= kZeroJoin && FFile.Zero(FZeroEnd, offset - FZeroEnd)) {
            FZeroEnd = offset + length;
            return;
        }
        EndZero();
        if (zero) {
            FZero = true;
            FZeroAt = offset;
            FZeroEnd = offset + length;
            return;
        }
        Range(offset, length, 0);
        FOut.append(old, std::size_t(length));
    }
    bool Empty() const { return FCount == 0 && !FZero; }
    // The journal whole, with its count and digest.
    const std::string& Finish()
    {
        EndZero();
        std::memcpy(FOut.data() + FCountAt, &FCount, sizeof FCount);
        FOut.append(kEndMark, sizeof kEndMark);
        Put(FOut, Digest(FOut.data(), FOut.size()));
        return FOut;
    }

private:
    void Range(int64_t offset, int64_t length, uint64_t zero)
    {
        PutNumber(FOut, uint64_t(offset - FEnd));
        PutNumber(FOut, uint64_t(length) << 1 | zero);
        FEnd = offset + length;
        ++FCount;
    }
    void EndZero()
    {
        if (FZero)
            Range(FZeroAt, FZeroEnd - FZeroAt, 1);
        FZero = false;
    }
    TFileBytes& FFile;
    std::string FOut;
    std::size_t FCountAt = 0;
    int64_t FCount = 0;
    int64_t FEnd = 0; // the end of the last range written
    bool FZero = false;
    int64_t FZeroAt = 0, FZeroEnd = 0;
};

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
    // Only the bytes that change need their old bytes kept: each run kept is
    // compared with what the file holds under it (most of a record written
    // again is as it was).
    std::string journal;
    bool grows = false;
    {
        TFileBytes file(fd, fileSize);
        TJournalWriter writer(file, fileSize);
        bool failed = false;
        buffer.ForEachRun([&](int64_t offset, const char* bytes, int64_t size) {
            if (failed)
                return;
            const int64_t inFile = std::clamp<int64_t>(fileSize - offset, 0, size);
            // What lies past the file's end is new: the old size takes it back.
            grows = grows || inFile < size;
            if (inFile == 0)
                return;
            const char* old = file.Read(offset, inFile);
            if (!old) {
                failed = true;
                return;
            }
            ForEachChangedSpan(bytes, old, std::size_t(inFile), kJoin, [&](const TChangedSpan& s) {
                writer.Add(offset + int64_t(s.From), int64_t(s.To - s.From), old + s.From);
            });
        });
        if (failed) {
            error = Reason(errno != 0 ? errno : EIO);
            return false;
        }
        // The file holds every byte kept already: nothing to write.
        if (writer.Empty() && !grows)
            return true;
        journal = writer.Finish();
    }
    const QString name = KeptWritesJournalName(path);
    if (!WriteFileWhole(name, journal, error)) {
        QFile::remove(name);
        return false;
    }
    // The runs go out whole, in few writes: their bytes that do not change
    // are written over the same bytes.
    QString reason;
    if (buffer.WriteAll(fd, reason)) {
        QFile::remove(name);
        return true;
    }
    error = reason;
    // What went out is put back: the file is as it was.
    TJournal undo;
    if (ReadJournal(journal, undo) && PlayBack(fd, undo, reason))
        QFile::remove(name);
    return false;
}

bool RollBackKeptWrites(const QString& path, QString* error)
{
    const QString name = KeptWritesJournalName(path);
    QFile file(name);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    TJournal journal;
    // A journal that is not whole was cut short before the file was touched.
    if (!ReadJournal(std::string_view(bytes.constData(), std::size_t(bytes.size())), journal))
        return QFile::remove(name);
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // No file left to put back: the journal has nothing to do.
        if (errno == ENOENT)
            return QFile::remove(name);
        if (error)
            *error = Reason(errno);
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
