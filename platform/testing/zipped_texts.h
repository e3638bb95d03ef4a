#pragma once
// A zip archive (a workbook, say) of named entries and their texts as the
// tests lay one out: each text written to a part file beside the archive,
// the parts zipped under the entries' names, then removed.
#include "platform/testing/test_files.h"
#include "platform/zip/zip_archive.h"

#include <QFile>
#include <QString>

#include <utility>
#include <vector>

namespace platform::test_support {

// The archive written anew at `path`; false when a part or the archive
// could not be written.
inline bool WriteZipOfTexts(const QString& path, const std::vector<std::pair<QString, QString>>& entries)
{
    std::vector<platform::TZipSource> parts;
    bool written = true;
    for (const auto& [entry, text] : entries) {
        const QString file = path + QStringLiteral(".part%1").arg(parts.size());
        written = WriteFileBytes(file, text.toUtf8()) && written;
        parts.push_back({file, entry});
    }
    QFile::remove(path);
    written = written && platform::ZipNamedFiles(path, parts);
    for (const platform::TZipSource& part : parts)
        QFile::remove(part.path);
    return written;
}

} // namespace platform::test_support
