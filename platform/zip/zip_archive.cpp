/*
 * Builds zip archives in memory and unpacks them to memory or to a folder, through libzip. When
 * writing, sources are gathered into one buffer, and the archive file is written only once that
 * buffer is complete. When reading, the ways in differ only in how they open the archive:
 * CheckEntries then judges all the entries from what they announce, and StreamEntry unpacks the
 * accepted ones piece by piece while holding them to the announced size. A failure part way
 * empties the output list or removes the files already extracted.
 */
#include "platform/zip/zip_archive.h"

#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace platform {

namespace {

// Discards instead of closing: an archive left on an early return is dropped without being
// written. After a successful zip_close the pointer must be released, or the handle would be freed
// twice.
struct TZipCloser {
    void operator()(zip_t* z) const
    {
        if (z)
            zip_discard(z);
    }
};
using TZipPtr = std::unique_ptr<zip_t, TZipCloser>;

// Gives back one reference; the source itself goes when the last one is given back.
struct TSourceFree {
    void operator()(zip_source_t* s) const
    {
        if (s)
            zip_source_free(s);
    }
};
using TSourcePtr = std::unique_ptr<zip_source_t, TSourceFree>;

void SetError(QString* out, const QString& text)
{
    if (out)
        *out = text;
}

TZipResult Fail(const QString& text)
{
    TZipResult r;
    r.error = text;
    return r;
}

// The whole content of a written buffer source.
bool ReadBack(zip_source_t* src, QByteArray& out)
{
    if (zip_source_open(src) < 0)
        return false;
    // The size is learnt by seeking to the end, then the position is put back to the start for the
    // read.
    zip_source_seek(src, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(src);
    zip_source_seek(src, 0, SEEK_SET);
    bool ok = size >= 0;
    if (ok) {
        out.resize(static_cast<qsizetype>(size));
        // A short read counts as a failure, since `out` already has its full size and would end in
        // bytes that were never read.
        ok = zip_source_read(src, out.data(), static_cast<zip_uint64_t>(size)) == size;
    }
    zip_source_close(src);
    return ok;
}

// True for symbolic links and also for devices, pipes and sockets: entries whose Unix mode says
// they are not plain content.
bool IsLinkEntry(zip_t* z, zip_uint64_t index)
{
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) != 0)
        return false;
    if (opsys != ZIP_OPSYS_UNIX)
        return false;
    // Unix entries keep their file mode in the upper 16 bits: attributes of 0120777 << 16 give
    // back mode 0120777, a symbolic link.
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode) || S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode);
}

} // namespace

// Backslashes become slashes, so "sub\\a.txt" and "sub/a.txt" are the same name for the checks,
// the archive and the extraction.
QString NormalizedEntryName(const QString& name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return n;
}

// Accepts only relative names that stay under their folder. The tests run on the normalised form;
// otherwise "..\\x" would pass as one odd file name.
bool IsSafeEntryName(const QString& name)
{
    const QString n = NormalizedEntryName(name);
    if (n.isEmpty() || n.startsWith(QLatin1Char('/')))
        return false;
    // Refuses drive names, both "C:/x" and "c:x".
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':'))
        return false;
    for (const QChar c : n)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    // "a/b/" splits into "a", "b" and an empty last part, which is dropped; the empty part in the
    // middle of "a//b" stays and is refused below.
    QStringList parts = n.split(QLatin1Char('/'));
    if (parts.last().isEmpty()) // a folder entry "a/b/"
        parts.removeLast();
    if (parts.isEmpty())
        return false;
    for (const QString& p : parts)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String(".."))
            return false;
    return true;
}

// The file at `archive` is touched only when the whole archive was built in memory; a source that
// cannot be read leaves it as it was.
bool ZipFiles(const QString& archive, const QString& baseFolder, const QStringList& files, QString* error)
{
    QByteArray bytes;
    return ZipFilesToMemory(baseFolder, files, bytes, error) && WriteFileAtomically(archive, bytes, error);
}

namespace {

// Builds the archive in a growing memory buffer. `out` is cleared first and filled only at the
// very end, so it is empty after any failure.
bool ZipSourcesToMemory(const std::vector<TZipSource>& sources, QByteArray& out, QString* error,
                        const TZipLimits& limits)
{
    out.clear();
    if (qsizetype(sources.size()) > limits.maxEntries) {
        SetError(error, QStringLiteral("Archive refusée : trop d'entrées"));
        return false;
    }
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_error_fini(&zerr);
    if (!buffer) {
        SetError(error, QStringLiteral("zip: out of memory"));
        return false;
    }
    // The buffer needs two references: closing or discarding the archive uses up one, and `keep`
    // holds the other so that the bytes can still be read after zip_close.
    TSourcePtr keep(buffer);
    zip_source_keep(buffer);
    zip_error_init(&zerr);
    TZipPtr z(zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr));
    zip_error_fini(&zerr);
    if (!z) {
        zip_source_free(buffer); // the reference taken for the archive
        SetError(error, QStringLiteral("zip: cannot create the archive"));
        return false;
    }
    std::vector<QByteArray> contents; // kept alive until the archive is closed
    contents.reserve(sources.size());
    for (const TZipSource& source : sources) {
        QFile f(source.path);
        if (!platform::OpenFile(f, QIODevice::ReadOnly)) {
            SetError(error, QStringLiteral("%1: %2").arg(source.path, f.errorString()));
            return false;
        }
        contents.push_back(f.readAll());
        const QByteArray name = NormalizedEntryName(source.name).toUtf8();
        // The source only points at the bytes in `contents`; libzip reads them when the archive is
        // closed.
        zip_source_t* s = zip_source_buffer(z.get(), contents.back().constData(),
                                            static_cast<zip_uint64_t>(contents.back().size()), 0);
        // A successful add hands `s` to the archive, a failed one leaves it to be freed here. With
        // ZIP_FL_OVERWRITE, a second source of the same name replaces the first instead of
        // failing.
        if (!s || zip_file_add(z.get(), name.constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            if (s)
                zip_source_free(s);
            SetError(error, QStringLiteral("zip: %1").arg(QString::fromUtf8(zip_strerror(z.get()))));
            return false;
        }
    }
    // The compression and writing happen in this call. If it fails the handle is still open and
    // `z` discards it; if it succeeds the handle is gone, hence the release that follows.
    if (zip_close(z.get()) != 0) {
        SetError(error, QStringLiteral("zip: %1").arg(QString::fromUtf8(zip_strerror(z.get()))));
        return false;
    }
    (void)z.release(); // closed
    if (!ReadBack(buffer, out)) {
        out.clear();
        SetError(error, QStringLiteral("zip: cannot read the archive back"));
        return false;
    }
    return true;
}

} // namespace

bool ZipFilesToMemory(const QString& baseFolder, const QStringList& files, QByteArray& out, QString* error,
                      const TZipLimits& limits)
{
    const QDir base(baseFolder);
    std::vector<TZipSource> sources;
    sources.reserve(static_cast<size_t>(files.size()));
    // Entry names are relative to the base: with base /p, the file /p/sub/a.txt becomes
    // "sub/a.txt".
    for (const QString& path : files)
        sources.push_back({path, base.relativeFilePath(QFileInfo(path).absoluteFilePath())});
    return ZipSourcesToMemory(sources, out, error, limits);
}

bool ZipNamedFiles(const QString& archive, const std::vector<TZipSource>& sources, QString* error)
{
    // All names are checked before the first file is opened, so one refused name means no archive
    // at all.
    for (const TZipSource& source : sources)
        if (!IsSafeEntryName(source.name)) {
            SetError(error, QStringLiteral("Nom d'entrée refusé : %1").arg(source.name));
            return false;
        }
    QByteArray bytes;
    return ZipSourcesToMemory(sources, bytes, error, {}) && WriteFileAtomically(archive, bytes, error);
}

// Hidden files are included, symbolic links are not. The iterator promises no order; sorting gives
// the archive a stable one.
QStringList FolderFiles(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

bool ZipFolder(const QString& archive, const QString& folder, QString* error)
{
    const QStringList files = FolderFiles(folder);
    if (files.isEmpty()) {
        SetError(error, QStringLiteral("%1: no file to archive").arg(folder));
        return false;
    }
    return ZipFiles(archive, folder, files, error);
}

namespace {

// Every entry of an open archive checked before anything is read: name,
// link, announced size, total and ratio. The files' indexes and names.
TZipResult CheckEntries(zip_t* z, const TZipLimits& limits, std::vector<std::pair<zip_uint64_t, QString>>& files)
{
    files.clear();
    const zip_int64_t count = zip_get_num_entries(z, 0);
    // Compared before the loop, so an archive announcing too many entries costs no work per entry.
    if (count < 0 || count > limits.maxEntries)
        return Fail(QStringLiteral("Archive refusée : trop d'entrées"));
    TZipResult result;
    int64_t total = 0, totalPacked = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        // The name comes back as UTF-8 whatever encoding the archive used. A missing name turns
        // into an empty one, which the next test refuses.
        const char* rawName = zip_get_name(z, index, ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (!IsSafeEntryName(name))
            return Fail(QStringLiteral("Archive refusée : nom d'entrée interdit \"%1\"").arg(name));
        if (IsLinkEntry(z, index))
            return Fail(QStringLiteral("Archive refusée : lien \"%1\"").arg(name));
        // Folder entries count in neither the sizes nor `names`, so a folder without files is not
        // created on extraction.
        if (NormalizedEntryName(name).endsWith(QLatin1Char('/')))
            continue; // a folder: made when a file needs it
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry without a known size is refused, because the caps and StreamEntry's final
        // comparison rest on it.
        if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return Fail(QStringLiteral("Archive illisible"));
        const int64_t size = static_cast<int64_t>(st.size);
        // Compared unsigned: a size of 2^63 or more would turn negative in `size` and slip under a
        // signed comparison.
        if (st.size > static_cast<zip_uint64_t>(limits.maxEntrySize))
            return Fail(QStringLiteral("Archive refusée : l'entrée \"%1\" ferait %2 Mo (au plus %3 Mo)")
                            .arg(name)
                            .arg(size >> 20)
                            .arg(limits.maxEntrySize >> 20));
        if (total + size > limits.maxTotalSize)
            return Fail(QStringLiteral("Archive refusée : avec l'entrée \"%1\", son contenu dépasserait %2 Mo")
                            .arg(name)
                            .arg(limits.maxTotalSize >> 20));
        // Without a known packed size the entry counts as unpacked one to one. For 1048576 bytes
        // packed into 1024 with a ratio of 100, the limit is 102400: refused, and reported as 1024
        // times. The floor of 1 keeps a packed size of 0 from dividing by zero.
        const int64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? static_cast<int64_t>(st.comp_size) : size;
        if (size > limits.ratioFrom && size > int64_t(limits.maxRatio) * std::max<int64_t>(packed, 1))
            return Fail(QStringLiteral("Archive refusée : l'entrée \"%1\" se décompresse %2 fois (au plus %3 fois)")
                            .arg(name)
                            .arg(size / std::max<int64_t>(packed, 1))
                            .arg(limits.maxRatio));
        total += size;
        totalPacked += packed;
        files.emplace_back(index, NormalizedEntryName(name));
        result.names << NormalizedEntryName(name);
    }
    // The whole archive under the same ratio: many entries each under the
    // size the entry rule looks at do not make a bomb pass.
    if (total > limits.ratioFrom && total > int64_t(limits.maxRatio) * std::max<int64_t>(totalPacked, 1))
        return Fail(QStringLiteral("Archive refusée : son contenu (%1 Mo) se décompresse %2 fois (au plus %3 fois)")
                        .arg(total >> 20)
                        .arg(total / std::max<int64_t>(totalPacked, 1))
                        .arg(limits.maxRatio));
    // Reached only when each entry and the total passed; the callers read or write nothing before
    // that.
    result.ok = true;
    return result;
}

// Reads entry `index` in pieces, handing each to `sink`; refuses one that
// gives other than `announced` bytes. False with `error`.
bool StreamEntry(zip_t* z, zip_uint64_t index, const QString& name, const std::function<bool(const char*, qint64)>& sink,
                 QString& error)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0) {
        error = QStringLiteral("Archive illisible");
        return false;
    }
    zip_file_t* f = zip_fopen_index(z, index, 0);
    if (!f) {
        error = QStringLiteral("Archive illisible : entrée \"%1\"").arg(name);
        return false;
    }
    // One 64 KiB buffer serves the whole entry, so memory use here does not grow with the entry's
    // size.
    std::vector<char> buffer(size_t(1) << 16);
    zip_uint64_t got = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, buffer.data(), buffer.size());
        if (n < 0) {
            error = QStringLiteral("Archive illisible : entrée \"%1\"").arg(name);
            ok = false;
            break;
        }
        if (n == 0)
            break;
        got += zip_uint64_t(n);
        // More than it announced: an entry that lies about its size.
        if (got > st.size) {
            error = QStringLiteral("Archive refusée : l'entrée \"%1\" dépasse la taille qu'elle annonce").arg(name);
            ok = false;
            break;
        }
        // Runs after the size test, so the sink is never handed a byte beyond the announced size.
        if (!sink(buffer.data(), n)) {
            error = QStringLiteral("Ecriture impossible de l'entrée \"%1\"").arg(name);
            ok = false;
            break;
        }
    }
    zip_fclose(f);
    // Fewer bytes than announced is a failure too. The sink has by then received the partial
    // content, which the caller has to drop.
    if (ok && got != st.size) {
        error = QStringLiteral("Archive illisible : entrée \"%1\" tronquée").arg(name);
        ok = false;
    }
    return ok;
}

// The archive's bytes are not copied: `archive` has to outlive the returned handle. Null when the
// data cannot be opened or fails libzip's consistency checks.
TZipPtr OpenArchiveData(const QByteArray& archive)
{
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src =
        zip_source_buffer_create(archive.constData(), static_cast<zip_uint64_t>(archive.size()), 0, &zerr);
    zip_error_fini(&zerr);
    if (!src)
        return nullptr;
    zip_error_init(&zerr);
    TZipPtr z(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    zip_error_fini(&zerr);
    // A failed open does not take the source over, so it is freed here; after a successful one it
    // belongs to the archive.
    if (!z)
        zip_source_free(src);
    return z;
}

// Common end of both extractions. Even the target folder is created only after CheckEntries has
// accepted the whole archive.
TZipResult ExtractOpenArchive(zip_t* z, const QString& folder, const TZipLimits& limits)
{
    std::vector<std::pair<zip_uint64_t, QString>> files;
    TZipResult r = CheckEntries(z, limits, files);
    if (!r.ok)
        return r;
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        return Fail(QStringLiteral("%1: impossible de créer le dossier").arg(folder));
    QStringList written;
    // Removes the files finished so far when a later entry fails; folders created on the way stay.
    const auto undo = [&written] {
        for (const QString& w : written)
            QFile::remove(w);
    };
    // Parents already made, so that a folder with many files costs one mkpath.
    QSet<QString> made;
    for (const auto& [index, name] : files) {
        const QString path = dir.absoluteFilePath(name);
        const QString parent = QFileInfo(path).absolutePath();
        if (!made.contains(parent)) {
            QDir().mkpath(parent);
            made.insert(parent);
        }
        // Each entry to a file beside its name, renamed when whole. The
        // folder is a working one, read back at once: the entries are not
        // forced to the disk one by one (an archive of many small entries
        // would take seconds).
        const QString partial = path + QStringLiteral(".~part");
        QFile out(partial);
        if (!platform::OpenFile(out, QIODevice::WriteOnly | QIODevice::Truncate)) {
            undo();
            return Fail(QStringLiteral("%1: %2").arg(path, out.errorString()));
        }
        QString error;
        // A write that takes fewer bytes than given stops the entry, as on a full disk.
        const bool streamed = StreamEntry(
            z, index, name, [&out](const char* data, qint64 n) { return out.write(data, n) == n; }, error);
        // Flushed before the rename, so that a write error still held back by QFile's buffer shows
        // while the file has its temporary name.
        const bool flushed = streamed && out.flush() && out.error() == QFileDevice::NoError;
        out.close();
        // The order matters: a file already at `path` is removed only once its replacement is
        // whole, and it has to go first because QFile::rename does not overwrite.
        if (!flushed || (QFile::exists(path) && !QFile::remove(path)) || !QFile::rename(partial, path)) {
            const QString why = out.errorString();
            QFile::remove(partial);
            undo();
            // StreamEntry's message comes first, as it names the entry; it is empty when the
            // flush, the removal or the rename failed, and the file's own error is given then.
            return Fail(error.isEmpty() ? QStringLiteral("%1: %2").arg(path, why) : error);
        }
        written << path;
    }
    return r;
}

} // namespace

// All or nothing: `out` loses its earlier content at once, and holds either every file entry or
// none.
TZipResult ReadZipEntries(const QByteArray& archive, std::vector<TZipEntry>& out, const TZipLimits& limits)
{
    out.clear();
    if (archive.isEmpty())
        return Fail(QStringLiteral("Archive vide"));
    TZipPtr z = OpenArchiveData(archive);
    if (!z)
        return Fail(QStringLiteral("Archive illisible"));
    std::vector<std::pair<zip_uint64_t, QString>> files;
    TZipResult result = CheckEntries(z.get(), limits, files);
    if (!result.ok)
        return result;
    for (const auto& [index, name] : files) {
        TZipEntry e;
        e.name = name;
        QString error;
        if (!StreamEntry(
                z.get(), index, name,
                [&e](const char* data, qint64 n) {
                    // Appending to memory has no failure to report, so only the archive itself can
                    // stop this read.
                    e.data.append(data, n);
                    return true;
                },
                error)) {
            out.clear();
            return Fail(error);
        }
        out.push_back(std::move(e));
    }
    return result;
}

TZipResult ExtractZipDataToFolder(const QByteArray& archive, const QString& folder, const TZipLimits& limits)
{
    if (archive.isEmpty())
        return Fail(QStringLiteral("Archive vide"));
    TZipPtr z = OpenArchiveData(archive);
    if (!z)
        return Fail(QStringLiteral("Archive illisible"));
    return ExtractOpenArchive(z.get(), folder, limits);
}

TZipResult ExtractArchiveToFolder(const QString& archive, const QString& folder, const TZipLimits& limits)
{
    // Opened without waiting, once: a named pipe, a device or a folder is
    // refused, and the library reads the file that was looked at.
    QString why;
    const int fd = OpenRegularForReading(archive, &why);
    if (fd < 0)
        return Fail(QStringLiteral("%1: %2").arg(archive, why));
    // Looks at the open descriptor, not at the path again, which could by now lead to another
    // file.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size == 0) {
        ::close(fd);
        return Fail(QStringLiteral("Archive vide"));
    }
    // Read from the file as it is unpacked, never whole.
    int err = 0;
    // On success the archive owns the descriptor and closes it; on failure it is still ours, hence
    // the close below.
    TZipPtr z(zip_fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &err));
    if (!z) {
        ::close(fd);
        return Fail(QStringLiteral("Archive illisible"));
    }
    return ExtractOpenArchive(z.get(), folder, limits);
}

} // namespace platform
