#pragma once
// The archives a project comes in: a zipped project (".afrbk") unpacked into a
// private folder, and the side files a project file carries in its "$CsF"
// chunk. Every entry is checked by the zip layer before anything is written.
#include "document/project_file_container.h"
#include "platform/zip/zip_archive.h"

#include <QByteArray>
#include <QString>

namespace fer {

// Unpacks `archive` into `folder` and gives the path of the project file it
// holds (its first ".afr" entry); empty with `error` set when the archive is
// refused or holds no project (the entries written are then removed).
QString ExtractProjectArchive(const QString& archive, const QString& folder, QString& error);

// Unpacks the side-files chunk of a project file (the one nearest the end)
// into `folder`. A file without that chunk gives ok and no names.
platform::TZipResult ExtractSideFilesChunk(const QByteArray& file, const TChunkScan& scan, const QString& folder);

} // namespace fer
