/*
 * Compares the bytes of a project file read back with the account of what was written, and answers
 * with the first difference as a French text, or an empty string when there is none.
 * SavedFileRefusal goes from the outside in: signature, fixed part, closing chunks, then the
 * record area, whose walk RecordsRefusal matches against the written records before CountsRefusal
 * compares the totals. Apart from that, one hook for the whole process receives each account
 * passed to SavedFileWritten; what is done with it is up to the function installed.
 */
#include "document/saved_file_check.h"

#include "document/project_file_layout.h"
#include "document/record_types.h"
#include "helpers/fer_exceptions.h"
#include "records/rec_asi.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace fer {

namespace {

TSavedFileHook& Hook()
{
    // Made on first use, so a hook can be set during static initialisation. No lock goes with it:
    // setting the hook must not overlap a save on another thread.
    static TSavedFileHook hook;
    return hook;
}

// The receiver kind a circuit record holds, as the opening files it: its
// content's kind, or its header's type where that kind is out of its list.
uint8_t CircuitKind(const QByteArray& file, const TAreaEntry& e)
{
    // The kind is read straight from the file's bytes at its place in the record layout. A record
    // too short to reach that byte gives 0.
    constexpr size_t at = offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, TypRecepteur);
    const uint8_t kind = size_t(e.size) > at ? uint8_t(file.at(e.offset + qsizetype(at))) : 0;
    return kind >= kRecCirFirst && kind <= kRecCirAssJdb ? kind : e.type;
}

// The counts the opening compares with the information record's, as it
// reads them (records of each list).
struct TReadCounts {
    int circuits = 0, associated = 0, boards = 0, trunkings = 0;
};

QString CountsRefusal(const TReadCounts& read, const TRecordCounters& counted)
{
    // The board counter is raised to 1 when at least one board was read. Counter 0 with 1 board
    // read passes, as max(0, min(1, 1)) is 1; counter 0 with 3 boards read is still refused, 3
    // against 1.
    const struct {
        int read, counted;
        const char* kind;
    } counts[] = {{read.circuits, counted.nbCirs, "circuits"},
                  {read.associated, counted.nbCirsAss, "circuits associés"},
                  // a project has one board at least, whatever its counter says
                  {read.boards, std::max(counted.nbTabs, std::min(read.boards, 1)), "tableaux"},
                  {read.trunkings, counted.nbKans, "canalisations"}};
    for (const auto& c : counts)
        if (c.read != c.counted)
            return QStringLiteral("%1 %2 relus, %3 dans l'en-tête de l'affaire")
                .arg(c.read)
                .arg(QString::fromUtf8(c.kind))
                .arg(c.counted);
    return QString();
}

QString ChunksRefusal(const QByteArray& file, const TChunkScan& scan, const TSavedFile& written)
{
    // Compared first, because the record walk in SavedFileRefusal stops at this same end.
    if (scan.recordAreaEnd != written.areaEnd)
        return QStringLiteral("la zone des enregistrements relue finit à l'octet %1, écrite jusqu'à l'octet %2")
            .arg(scan.recordAreaEnd)
            .arg(written.areaEnd);
    // Equal counts also keep the reversed index in the loop below within scan.met.
    if (scan.met.size() != written.chunks.size())
        return QStringLiteral("%1 blocs relus à la fin du fichier, %2 écrits").arg(scan.met.size()).arg(written.chunks.size());
    // The scan meets them from the end of the file.
    for (size_t i = 0; i < written.chunks.size(); ++i) {
        const TSavedFile::TChunk& w = written.chunks[i];
        // With three chunks, the first one written is met[2] and the last one met[0].
        const TChunkInfo& r = scan.met[scan.met.size() - 1 - i];
        // The sizes are compared before the bytes, so memcmp runs only when both payloads have the
        // same length.
        const bool same = r.tag == w.tag && r.payloadSize == w.payload.size() &&
                          std::memcmp(file.constData() + r.payloadStart, w.payload.constData(),
                                      size_t(w.payload.size())) == 0;
        if (!same)
            return QStringLiteral("le bloc \"%1\" relu n'est pas celui qui a été écrit").arg(ChunkTagText(w.tag));
    }
    return QString();
}

QString RecordsRefusal(const QByteArray& file, const TAreaWalk& walk, const TSavedFile& written)
{
    // Index of the next written record to match. Free entries do not advance it, so
    // written.records must list the records in file order without the free space.
    size_t next = 0;
    TReadCounts read;
    for (const TAreaEntry& e : walk.entries) {
        if (e.free)
            continue;
        // Guards the access below when the file holds more records than were written; the opposite
        // case, too few, shows only after the loop.
        if (next >= written.records.size())
            return StreamErrorText(e.offset, QStringLiteral("un enregistrement qui n'a pas été écrit"));
        const TIndexEntry& w = written.records[next++];
        if (e.offset != w.offset || e.type != w.type)
            return StreamErrorText(e.offset, QStringLiteral("un enregistrement de type %1 relu où celui de type %2 "
                                                            "a été écrit à l'octet %3")
                                                 .arg(e.type)
                                                 .arg(w.type)
                                                 .arg(w.offset));
        // Matching offset and type are not enough: the walk may have got past a bad header and
        // flagged it, and such a record is refused as well.
        if (e.damagedHeader || e.typeByContent)
            return StreamErrorText(e.offset, QStringLiteral("en-tête d'enregistrement endommagé"));
        if (!RecordReferenceSet(file.constData() + e.offset, e.size, e.type))
            return StreamErrorText(e.offset, QStringLiteral("un enregistrement sans repère, que l'ouverture écarterait"));
        // The header's type says that this is a circuit, but the kind in its content decides which
        // total it goes to: up to kRecCirLast a circuit, above that an associated one. Types named
        // in none of these branches are matched above but not counted.
        if (e.type <= kRecCirAssJdb)
            ++(CircuitKind(file, e) <= kRecCirLast ? read.circuits : read.associated);
        else if (e.type == kRecTab || e.type == kRecTransfo)
            ++read.boards;
        else if (e.type == kRecKan)
            ++read.trunkings;
    }
    if (next != written.records.size())
        return QStringLiteral("%1 enregistrements relus sur les %2 écrits").arg(next).arg(written.records.size());
    // The counters come from the file read back, not from `written`, so the file is checked
    // against itself here.
    return CountsRefusal(read, ReadInfoCounters(file));
}

} // namespace

// Tells whether the record's reference text is non-empty by looking at its first UTF-16 unit only.
// `size` must not be negative, since it is compared as an unsigned value.
bool RecordReferenceSet(const char* rec, int32_t size, uint8_t type)
{
    auto firstUnitSet = [&](size_t at) {
        char16_t first = 0;
        // Copies no more than the record holds: if it ends one byte into the reference, that byte
        // is copied and the other stays 0. A record ending before the reference counts as having
        // none. memcpy also spares any need for alignment in `rec`.
        if (size_t(size) > at)
            std::memcpy(&first, rec + at, std::min(sizeof first, size_t(size) - at));
        return first != 0;
    };
    if (type <= kRecCirAssJdb)
        return firstUnitSet(offsetof(TRecCir, DataSais.RepCir));
    if (type == kRecTab || type == kRecTransfo)
        return firstUnitSet(offsetof(TRecTab, TabData.RepTab));
    if (type == kRecKan)
        return firstUnitSet(offsetof(TRecKan, KanData.RepKan));
    if (type == kRecASI)
        return firstUnitSet(offsetof(TRecASI, AsiData.RepTab));
    // Other types have no reference to check here, so they pass.
    return true;
}

QString SavedFileRefusal(const QByteArray& file, const TSavedFile& written)
{
    // The readers report damage by raising EFerError, whose message becomes the refusal. Other
    // exceptions go through to the caller.
    try {
        CheckProjectSignature(file);
        // An empty fixedPart skips this comparison. The file may be longer than the fixed part but
        // not shorter, which is tested before memcmp reads that many bytes.
        if (!written.fixedPart.isEmpty() &&
            (file.size() < written.fixedPart.size() ||
             std::memcmp(file.constData(), written.fixedPart.constData(), size_t(written.fixedPart.size())) != 0))
            return QStringLiteral("l'en-tête de l'affaire relu n'est pas celui qui a été écrit");
        const TChunkScan scan = ScanChunks(file);
        if (QString why = ChunksRefusal(file, scan, written); !why.isEmpty())
            return why;
        // As the opening walks the area, asked nothing: damage stops the walk.
        const auto stop = [](int64_t) { return false; };
        // A missing or empty index chunk leads to the walk of the whole area, which takes the
        // information record's counters instead.
        const auto index = scan.Selected(TChunkTag::Index);
        const TAreaWalk walk = index && index->payloadSize > 0
                                   ? WalkIndexedArea(file, scan.recordAreaEnd, ChunkPayload(file, *index), stop)
                                   : WalkWholeRecordArea(file, scan.recordAreaEnd, ReadInfoCounters(file), stop);
        // Tested before the records are matched, so that a walk cut short is reported at the place
        // where it stopped and not as missing records.
        if (walk.streamError)
            return StreamErrorText(walk.errorPos, QStringLiteral("la suite de la zone ne peut pas être lue"));
        return RecordsRefusal(file, walk, written);
    } catch (const EFerError& e) {
        return e.message();
    }
}

// Replaces the hook set before; an empty one turns the notification off.
void SetSavedFileHook(TSavedFileHook hook) { Hook() = std::move(hook); }

void SavedFileWritten(const QString& fileName, const TSavedFile& written)
{
    if (Hook())
        Hook()(fileName, written);
}

} // namespace fer
