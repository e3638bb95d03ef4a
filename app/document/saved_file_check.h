#pragma once
// A new project file read back before it replaces its target, by the reader
// the opening uses: its signature, its chunks cut off from the end, its
// record area walked through the index (or whole, without one), then
// compared with what the save wrote into it. A file that would not open, or
// would open holding something else than was written, replaces nothing: the
// save is refused with the reason, the target left as it was.
#include "document/project_file_container.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

// What a save wrote into a new project file.
struct TSavedFile {
    // The fixed part as it went out (empty: not compared).
    QByteArray fixedPart;
    // Where the record area ends: the first chunk's start.
    int64_t areaEnd = 0;
    // The live records in the order the opening meets them (the index's
    // order in a file written with one, else the area's), at their offsets
    // in the new file.
    std::vector<TIndexEntry> records;
    struct TChunk {
        TChunkTag tag;
        QByteArray payload;
    };
    // The chunks after the records, in the order they were written.
    std::vector<TChunk> chunks;
};

// Why `file` would not open holding what `written` says went into it, in
// French (where the opening stops, its own words); empty when it would.
// Looked at: the signature and the fixed part, every chunk (its place and
// its bytes), every record the opening reads (its place, its kind, its
// header, the mark that the opening keeps it by), and the counts of the
// information record against the records read, as the opening compares them.
QString SavedFileRefusal(const QByteArray& file, const TSavedFile& written);

// Whether the reference that a record of `type` is kept by is set (the first
// unit of its mark; kinds kept without one answer true). The bytes past a
// record shorter than the field's place read as zeros.
bool RecordReferenceSet(const char* rec, int32_t size, uint8_t type);

// Test hook: given the name of a new project file once the save has written
// it, before it is read back, with what the save says went into it (a test
// damages the file there). None by default.
using TSavedFileHook = std::function<void(const QString& fileName, const TSavedFile& written)>;
void SetSavedFileHook(TSavedFileHook hook);
void SavedFileWritten(const QString& fileName, const TSavedFile& written);

} // namespace fer
