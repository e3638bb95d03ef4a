#include "document/kept_writes_journal.h"

#include "document/record_write_buffer.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fer {

namespace {

// The journal: the mark, the file's size, the count of ranges, then each
// range's offset, length and bytes (the part that lay in the file), then the
// end mark and a digest of all before it.
constexpr char kMark[8] = {'F', 'E', 'R', 'K', 'J', 'N', 'L', '1'};
constexpr char kEndMark[8] = {'F', 'E', 'R', 'K', 'J', 'E', 'N', 'D'};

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
bool Take(const std::string& in, std::size_t& at, T& v)
{
    if (in.size() - at < sizeof v)
        return false;
    std::memcpy(&v, in.data() + at, sizeof v);
    at += sizeof v;
    return true;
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

// The journal read: its size and ranges; false when it is not whole.
struct TJournal {
    int64_t Size = 0;
    struct TRange {
        int64_t Offset = 0;
        std::string Bytes;
    };
    std::vector<TRange> Ranges;
};

bool ReadJournal(const std::string& in, TJournal& journal)
{
    constexpr std::size_t kTail = sizeof kEndMark + sizeof(uint64_t);
    if (in.size() < sizeof kMark + kTail || std::memcmp(in.data(), kMark, sizeof kMark) != 0)
        return false;
    const std::size_t body = in.size() - kTail;
    uint64_t digest = 0;
    std::memcpy(&digest, in.data() + body + sizeof kEndMark, sizeof digest);
    if (std::memcmp(in.data() + body, kEndMark, sizeof kEndMark) != 0 || digest != Digest(in.data(), body + sizeof kEndMark))
        return false;
    std::size_t at = sizeof kMark;
    int64_t count = 0;
    if (!Take(in, at, journal.Size) || !Take(in, at, count) || journal.Size < 0 || count < 0)
        return false;
    for (int64_t i = 0; i < count; ++i) {
        TJournal::TRange range;
        int64_t length = 0;
        if (!Take(in, at, range.Offset) || !Take(in, at, length) || length < 0 || int64_t(body - at) < length)
            return false;
        range.Bytes.assign(in.data() + at, std::size_t(length));
        at += std::size_t(length);
        journal.Ranges.push_back(std::move(range));
    }
    return at == body;
}

// The file put back as the journal holds it.
bool PlayBack(int fd, const TJournal& journal, QString& error)
{
    for (const TJournal::TRange& r : journal.Ranges)
        if (!PwriteAll(fd, r.Bytes.data(), int64_t(r.Bytes.size()), r.Offset)) {
            error = Reason(errno != 0 ? errno : ENOSPC);
            return false;
        }
    if (::ftruncate(fd, journal.Size) != 0) {
        error = Reason(errno);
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
    // The bytes that the kept ones replace, as far as the file holds them,
    // read straight into the journal's bytes (its size known beforehand).
    const int64_t fileSize = int64_t(st.st_size);
    const auto ranges = buffer.Ranges();
    std::size_t total = sizeof kMark + 2 * sizeof(int64_t) + sizeof kEndMark + sizeof(uint64_t);
    for (const auto& [offset, size] : ranges)
        total += 2 * sizeof(int64_t) + std::size_t(std::clamp<int64_t>(fileSize - offset, 0, size));
    std::string out;
    out.reserve(total);
    out.append(kMark, sizeof kMark);
    Put(out, fileSize);
    Put(out, int64_t(ranges.size()));
    // Where each range's bytes lie in the journal, for a write that fails.
    struct TKept {
        int64_t Offset;
        std::size_t At;
        int64_t Length;
    };
    std::vector<TKept> kept;
    kept.reserve(ranges.size());
    for (const auto& [offset, size] : ranges) {
        const int64_t inFile = std::clamp<int64_t>(fileSize - offset, 0, size);
        Put(out, offset);
        Put(out, inFile);
        const std::size_t at = out.size();
        out.resize(at + std::size_t(inFile));
        if (!PreadAll(fd, out.data() + at, inFile, offset)) {
            error = Reason(errno != 0 ? errno : EIO);
            return false;
        }
        kept.push_back({offset, at, inFile});
    }
    out.append(kEndMark, sizeof kEndMark);
    Put(out, Digest(out.data(), out.size()));
    const QString name = KeptWritesJournalName(path);
    if (!WriteFileWhole(name, out, error)) {
        QFile::remove(name);
        return false;
    }
    QString reason;
    if (buffer.WriteAll(fd, reason)) {
        QFile::remove(name);
        return true;
    }
    error = reason;
    // What went out is put back: the file is as it was.
    bool undone = true;
    for (const TKept& k : kept)
        undone = undone && PwriteAll(fd, out.data() + k.At, k.Length, k.Offset);
    if (undone && ::ftruncate(fd, fileSize) == 0)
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
    if (!ReadJournal(std::string(bytes.constData(), std::size_t(bytes.size())), journal))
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
