#pragma once
// The project file container: the fixed part, the item record area and the
// trailing chunks that embed the project's side files and its record index.
// Reading is bounds-checked throughout: a damaged file gives an EFerFile-family
// error or the documented repair, never a read outside the buffer.
#include "records/deb_rec.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace fer {

// Kinds of trailing chunks, in the order in which a save writes them
// (the last two are only ever read).
enum class TChunkTag : uint8_t {
    ParamImp,    // "QMI\0": print parameters (length chunk)
    Coupes,      // "EPC\0": cross-sections grid of the cable routes, as text (length)
    Itineraires, // "NTI\0": routes grid of the cable routes, as text (length)
    Bib,         // "4EV\0": symbol-library database (start chunk)
    Sty,         // "Sty\0": circuit-style file (start)
    Cfg,         // "Cfg\0": configuration database (start)
    Csf,         // "$CsF": zip of the side-file folder (start)
    Index,       // "xdI\0": record index (length)
    Dev,         // "$deV": device database (start; read only)
    VuesChemins, // "HCV\0": old views of the cable routes (length; skipped)
};
inline constexpr int kChunkTagCount = 10;

// Length chunks carry payload length + 8; start chunks the payload's file offset.
bool IsLengthChunk(TChunkTag tag);
std::array<char, 4> ChunkTagBytes(TChunkTag tag);
std::optional<TChunkTag> ChunkTagFromBytes(const char* fourBytes);
QString ChunkTagText(TChunkTag tag);

#pragma pack(push, 1)
struct [[gnu::packed]] TChunkTrailer {
    char Tag[4];
    int32_t Value;
};
#pragma pack(pop)
static_assert(sizeof(TChunkTrailer) == 8);

struct TChunkInfo {
    TChunkTag tag;
    int64_t payloadStart = 0; // offset of the payload's first byte
    int64_t payloadSize = 0;  // payload bytes, trailer excluded
    int32_t value = 0;        // the trailer's value as stored
};

// The chunks found at the end of a file, cut off one by one from the end.
struct TChunkScan {
    int64_t recordAreaEnd = 0;   // end of the record area once every chunk is cut off
    std::vector<TChunkInfo> met; // in the order met, the last chunk of the file first

    // The chunk of a kind that counts: for start chunks the one nearest to the
    // end (later ones are cut off unused), for length chunks the one nearest to
    // the start (each is handled, the last handled has the last word).
    std::optional<TChunkInfo> Selected(TChunkTag tag) const;
};

// Raises EFerBadFile "Ce fichier n'est pas de type Pravelo" unless the file
// starts with "kW5" and a zero byte.
void CheckProjectSignature(const QByteArray& file);
bool HasProjectSignature(const QByteArray& file);

// Cuts the trailing chunks off a project file. A file shorter than its fixed
// part, or a trailer of a known kind whose length or start points outside what
// remains of the file (or into the fixed part), raises EFerBadFile.
TChunkScan ScanChunks(const QByteArray& file);
QByteArray ChunkPayload(const QByteArray& file, const TChunkInfo& chunk);

// Counters of the project information record that end a walk without index.
struct TRecordCounters {
    int nbCirs = 0, nbCirsAss = 0, nbTabs = 0, nbKans = 0, nbChems = 0, nbIndices = 0, nbASIs = 0;
};
// The counters as stored in the file's information record (zeros when too short).
TRecordCounters ReadInfoCounters(const QByteArray& file);
void WriteInfoCounters(QByteArray& file, const TRecordCounters& counters);

// One record or free slot of the record area.
struct TAreaEntry {
    int32_t offset = 0; // file offset of the slot
    TDebRec header{};   // the header as stored at that offset
    uint8_t type = 0;   // record type code, free flag cleared
    int32_t size = 0;   // slot size of that type
    bool free = false;  // a free slot (not to be read as a record)
    // The header's type byte, when it was damaged and `type` is what the
    // slot's content reads as (0: the header's type stands).
    uint8_t damagedType = 0;
    // `type` was read from the slot's content (the header's byte, kept in
    // `damagedType`, may be 0).
    bool typeByContent = false;
    // The record's own header is damaged: its signature, or a type byte the
    // index contradicts (the record is read by the index's type).
    bool damagedHeader = false;
};

struct TAreaWalk {
    std::vector<TAreaEntry> entries; // in reading order
    bool fromIndex = false;
    bool streamError = false; // ended early on damage, kept by the policy
    int64_t errorPos = -1;
    TRecordCounters read; // records read per kind
};

// "Erreur de flux à l'octet N de la zone des enregistrements : <reason>".
QString StreamErrorText(int64_t position, const QString& reason);

// Asked when the area cannot be read on ("Erreur de flux / Continuer ?"):
// true keeps what was read, false makes the walk raise EFerFile "Erreur de flux".
using TStreamErrorPolicy = std::function<bool(int64_t position)>;

// Walks the record area from the end of the fixed part. Without an index the
// walk stops at the end of the area or once the records read reach the
// counters. With a non-empty index payload (9-byte TDebRec entries), the records
// are those it lists, in its order; free slots outside the area are dropped.
// A live record of a type that no list holds raises EFerFile "Erreur de flux".
TAreaWalk WalkRecordArea(const QByteArray& file, int64_t areaEnd, const TRecordCounters& counters,
                         const TStreamErrorPolicy& onStreamError);
TAreaWalk WalkIndexedArea(const QByteArray& file, int64_t areaEnd, const QByteArray& indexPayload,
                          const TStreamErrorPolicy& onStreamError);
// A slot whose header's type byte names no record, or a record that does not
// end where the next header begins, is read by its content when that is clear:
// a circuit (its mark, receiver kind and board set) or a board (its mark), of
// the size that ends at the next header or at the end of the area. The entry
// then keeps the damaged byte in `damagedType`.
//
// The walk without an index on to the end of the area, whatever the counters
// say: records past a counter written too low are read too. Damage met once
// every counted record is read ends the walk without a question (streamError
// set); damage before asks as above.
TAreaWalk WalkWholeRecordArea(const QByteArray& file, int64_t areaEnd, const TRecordCounters& counters,
                              const TStreamErrorPolicy& onStreamError);

// A saved project file always ends with its chunks. A file that has none was
// cut short: the text says how much of its record area could still be read
// against the information record's counters (records of each kind read of
// those counted). Empty when the file ends with its chunks.
QString CutFileText(const QByteArray& file, const TChunkScan& scan);

// Searches "$DR$" from `from` for every position where four bytes remain
// before `end`; -1 when none.
int64_t ResyncSignature(const QByteArray& file, int64_t from, int64_t end);

// Reads a whole project file: signature, chunks and the record area (through
// the index chunk when it has entries).
struct TProjectContainer {
    TChunkScan chunks;
    TAreaWalk area;
};
TProjectContainer ReadProjectContainer(const QByteArray& file, const TStreamErrorPolicy& onStreamError);

// Builds the byte image of a project file: fixed part, record area, chunks.
class TProjectFileWriter {
public:
    TProjectFileWriter() = default;
    explicit TProjectFileWriter(QByteArray initial) : m_data(std::move(initial)) {}

    // The fixed part (padded or cut to its 37488 bytes); replaces all content.
    void SetFixedPart(const QByteArray& fixedPart);
    // Appends a record; returns its offset.
    int32_t AppendRecord(const QByteArray& record);
    // Appends a record with LibreS forced to 0 (a compacting save).
    int32_t AppendLiveRecord(QByteArray record);
    void AppendLengthChunk(TChunkTag tag, const QByteArray& payload);
    void AppendStartChunk(TChunkTag tag, const QByteArray& payload);
    void AppendChunk(TChunkTag tag, const QByteArray& payload);

    const QByteArray& Data() const { return m_data; }
    QByteArray& Data() { return m_data; }

private:
    void AppendTrailer(TChunkTag tag, int32_t value);
    QByteArray m_data;
};

// Payload of the "xdI" chunk: one TDebRec per entry ("$DR$", offset, type
// with 128 added for a free slot).
struct TIndexEntry {
    int32_t offset = 0;
    uint8_t type = 0;
    bool free = false;
};
QByteArray BuildIndexPayload(const std::vector<TIndexEntry>& entries);

// Header helpers.
TDebRec MakeDebRec(uint8_t tRec, int32_t libreS = 0);
bool HasRecordSignature(const TDebRec& header);
bool ReadDebRec(const QByteArray& data, int64_t offset, TDebRec& out);

} // namespace fer
