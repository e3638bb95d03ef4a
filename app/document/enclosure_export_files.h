#pragma once
// The temporary files that an enclosure export leaves beside a working copy.
#include <QString>

namespace fer {

// Deletes what the enclosure exports of the working copy `tmpAfr` left: in its
// folder, the databases whose names begin with the copy's name ("*.mdb") with
// their lock files (".ldb"); when the copy lies below the working root `root`,
// also the entry "dev" of its folder, a folder deleted with what it holds
// (links are removed, never followed). Failures are ignored.
void DeleteTmpExportMeA(const QString& tmpAfr, const QString& root);

} // namespace fer
