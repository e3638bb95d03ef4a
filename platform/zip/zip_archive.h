#pragma once
// Zip archives over libzip. Archives are written whole (built in memory, then
// written beside their name and renamed), and read with every entry checked
// before anything is written: no absolute path, no drive, no "..", no link,
// sizes and entry count capped. A refused archive writes nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace platform {

// What an archive may unpack to: sized for the suite's own files (a project,
// its side files and databases, a layout export), far above any of them.
struct TZipLimits {
    int maxEntries = 4096;
    int64_t maxEntrySize = int64_t(256) << 20; // 256 MiB
    int64_t maxTotalSize = int64_t(512) << 20; // 512 MiB
    // An entry above `ratioFrom` bytes may unpack to at most `maxRatio`
    // times its packed size (the suite's files pack at well under 100:1; a
    // bomb of zeros at about 1000:1); so may the whole archive, once its
    // content is above `ratioFrom`.
    int64_t ratioFrom = int64_t(16) << 20;
    int maxRatio = 400;
};

struct TZipEntry {
    QString name; // relative, "/" separated
    QByteArray data;
};

struct TZipResult {
    bool ok = false;
    QString error;
    QStringList names; // the entries, in archive order (files only)
};

// Whether a stored entry name may be written under a folder: relative, no
// drive ("C:"), no ".." or empty component, no control character. Backslashes
// count as separators.
bool IsSafeEntryName(const QString& name);
// The entry name with backslashes turned into "/".
QString NormalizedEntryName(const QString& name);

// An archive holding `files` (paths), each stored under its path relative to
// `baseFolder`; written whole over `archive`.
bool ZipFiles(const QString& archive, const QString& baseFolder, const QStringList& files, QString* error = nullptr);
// The same archive, built in memory into `out`; false (with `error`) when a
// file cannot be read, the archive cannot be made, or it would break `limits`
// (an archive the reading side refuses).
bool ZipFilesToMemory(const QString& baseFolder, const QStringList& files, QByteArray& out, QString* error = nullptr,
                      const TZipLimits& limits = {});
// A file and the name it is stored under.
struct TZipSource {
    QString path;
    QString name; // relative, "/" or "\\" separated
};
// An archive of `sources` under their names (a later source of the same name
// replaces the earlier one), written whole over `archive`; false (with
// `error`) when a file cannot be read or a name is not a safe relative one.
bool ZipNamedFiles(const QString& archive, const std::vector<TZipSource>& sources, QString* error = nullptr);

// The files of `folder` and its subfolders (hidden ones too, links left out), sorted.
QStringList FolderFiles(const QString& folder);
// An archive of the files of `folder` and its subfolders (none: no archive and false).
bool ZipFolder(const QString& archive, const QString& folder, QString* error = nullptr);

// Reads every entry of an archive held in memory, checked as above.
TZipResult ReadZipEntries(const QByteArray& archive, std::vector<TZipEntry>& out, const TZipLimits& limits = {});
// Unpacks an archive file into `folder` (created when missing), entry by
// entry as it is read (never whole in memory), each to a file beside its
// name renamed when whole (not forced to the disk: the folder is a working
// one); an entry beyond the limits (size, ratio, or more bytes than it
// announced) refuses the archive by the entry's name, and the entries
// already written are removed.
TZipResult ExtractArchiveToFolder(const QString& archive, const QString& folder, const TZipLimits& limits = {});
TZipResult ExtractZipDataToFolder(const QByteArray& archive, const QString& folder, const TZipLimits& limits = {});

} // namespace platform
