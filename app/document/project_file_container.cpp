#include "document/project_file_container.h"

#include "helpers/fer_exceptions.h"
#include "document/project_file_layout.h"
#include "document/record_types.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>

namespace fer {

namespace {

constexpr int64_t kInfoEnd = fixedpart::kInfoAfrOffset + static_cast<int64_t>(sizeof(TInfoAfr));

struct TChunkTagRow {
    TChunkTag tag;
    char bytes[4];
    bool length;
};

constexpr TChunkTagRow kChunkTags[kChunkTagCount] = {
    {TChunkTag::ParamImp, {'Q', 'M', 'I', '\0'}, true},    {TChunkTag::Coupes, {'E', 'P', 'C', '\0'}, true},
    {TChunkTag::Itineraires, {'N', 'T', 'I', '\0'}, true}, {TChunkTag::Bib, {'4', 'E', 'V', '\0'}, false},
    {TChunkTag::Sty, {'S', 't', 'y', '\0'}, false},        {TChunkTag::Cfg, {'C', 'f', 'g', '\0'}, false},
    {TChunkTag::Csf, {'$', 'C', 's', 'F'}, false},         {TChunkTag::Index, {'x', 'd', 'I', '\0'}, true},
    {TChunkTag::Dev, {'$', 'd', 'e', 'V'}, false},         {TChunkTag::VuesChemins, {'H', 'C', 'V', '\0'}, true},
};

const TChunkTagRow& Row(TChunkTag tag) { return kChunkTags[static_cast<int>(tag)]; }

int32_t ReadInt32(const QByteArray& data, int64_t offset)
{
    int32_t v = 0;
    std::memcpy(&v, data.constData() + offset, sizeof v);
    return v;
}

int ReadUInt16(const char* p)
{
    uint16_t v = 0;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void WriteUInt16(char* p, int value)
{
    const auto v = static_cast<uint16_t>(value);
    std::memcpy(p, &v, sizeof v);
}

QString DamagedTrailer(TChunkTag tag)
{
    return QStringLiteral(
               "Le fichier d'affaire est endommagé : le bloc \"%1\" de la fin du fichier "
               "désigne des données hors du fichier.")
        .arg(ChunkTagText(tag));
}

// Records read so far against the information record's counters.
bool CountersReached(const TRecordCounters& read, const TRecordCounters& wanted)
{
    return read.nbCirs == wanted.nbCirs && read.nbCirsAss == wanted.nbCirsAss &&
           read.nbTabs == std::max(wanted.nbTabs, 1) && read.nbKans == wanted.nbKans &&
           read.nbChems == wanted.nbChems && read.nbIndices == wanted.nbIndices && read.nbASIs == wanted.nbASIs;
}

void CountRecord(TRecordCounters& read, uint8_t type)
{
    if (type >= kRecCirFirst && type <= kRecCirLast)
        ++read.nbCirs;
    else if (type == kRecCirAss || type == kRecCirAssJdb)
        ++read.nbCirsAss;
    else if (type == kRecTab || type == kRecTransfo)
        ++read.nbTabs;
    else if (type == kRecKan)
        ++read.nbKans;
    else if (type == kRecChem)
        ++read.nbChems;
    else if (type == kRecIndice)
        ++read.nbIndices;
    else if (type == kRecASI)
        ++read.nbASIs;
}

} // namespace

QString StreamErrorText(int64_t position, const QString& reason)
{
    return QStringLiteral("Erreur de flux à l'octet %1 de la zone des enregistrements : %2").arg(position).arg(reason);
}

namespace {

[[noreturn]] void RaiseStreamError(int64_t position)
{
    throw EFerFile(StreamErrorText(position, QStringLiteral("aucun enregistrement lisible à cet endroit")));
}

[[noreturn]] void RaiseStreamError(int64_t position, uint8_t type)
{
    throw EFerFile(
        StreamErrorText(position, QStringLiteral("un enregistrement de type %1 que le programme ne connaît pas").arg(type)));
}

// Ends the walk on damage when the policy keeps what was read, else raises.
void StreamError(TAreaWalk& walk, int64_t position, const TStreamErrorPolicy& policy)
{
    if (!policy || !policy(position))
        RaiseStreamError(position);
    walk.streamError = true;
    walk.errorPos = position;
}

void AddRecord(TAreaWalk& walk, int32_t offset, const TDebRec& header, uint8_t type, int32_t size)
{
    if (!IsItemRecordType(type))
        RaiseStreamError(offset, type);
    walk.entries.push_back({offset, header, type, size, false});
    CountRecord(walk.read, type);
}

// A slot read by its content: a record, or a free slot when its header's link says so.
void AddOrFree(TAreaWalk& walk, int32_t offset, const TDebRec& header, uint8_t type, bool freed)
{
    if (freed)
        walk.entries.push_back({offset, header, type, SizeRec(type), true});
    else
        AddRecord(walk, offset, header, type, SizeRec(type));
}

// At `pos` lies a header whose type has no size: finds the next "$DR$" and the
// header there. False when there is none or it still has no size.
bool Resync(const QByteArray& file, int64_t areaEnd, int64_t& pos, TDebRec& header)
{
    const int64_t found = ResyncSignature(file, pos, areaEnd);
    if (found < 0 || !ReadDebRec(file, found, header) || found + kSizeDebRec > areaEnd)
        return false;
    if (SizeRec(header.tRec & 0x7F) == 0)
        return false;
    pos = found;
    return true;
}

// Slots already accepted, by start offset: whether [start, end) meets one.
class TSlotRanges {
public:
    bool Overlaps(int64_t start, int64_t end) const
    {
        auto it = m_ranges.lower_bound(end); // first range starting at or after `end`
        return it != m_ranges.begin() && std::prev(it)->second > start;
    }
    void Add(int64_t start, int64_t end) { m_ranges.emplace(start, end); }

private:
    std::map<int64_t, int64_t> m_ranges;
};

// A free slot listed by a damaged index could lie over a live record or over
// another free slot (listed twice, or overlapping): a later record given that
// slot would overwrite the other one. Such slots, and those without a record
// header, are not chained.
void DropUnsafeFreeSlots(TAreaWalk& walk)
{
    TSlotRanges taken;
    for (const auto& e : walk.entries)
        if (!e.free)
            taken.Add(e.offset, int64_t(e.offset) + e.size);
    std::erase_if(walk.entries, [&](const TAreaEntry& e) {
        if (!e.free)
            return false;
        const int64_t end = int64_t(e.offset) + e.size;
        if (!HasRecordSignature(e.header) || taken.Overlaps(e.offset, end))
            return true;
        taken.Add(e.offset, end);
        return false;
    });
}

} // namespace

bool IsLengthChunk(TChunkTag tag) { return Row(tag).length; }

std::array<char, 4> ChunkTagBytes(TChunkTag tag)
{
    const auto& r = Row(tag);
    return {r.bytes[0], r.bytes[1], r.bytes[2], r.bytes[3]};
}

std::optional<TChunkTag> ChunkTagFromBytes(const char* fourBytes)
{
    for (const auto& r : kChunkTags)
        if (std::memcmp(r.bytes, fourBytes, 4) == 0)
            return r.tag;
    return std::nullopt;
}

QString ChunkTagText(TChunkTag tag)
{
    const auto& r = Row(tag);
    return QString::fromLatin1(r.bytes, static_cast<qsizetype>(strnlen(r.bytes, 4)));
}

std::optional<TChunkInfo> TChunkScan::Selected(TChunkTag tag) const
{
    std::optional<TChunkInfo> result;
    for (const auto& c : met) {
        if (c.tag != tag)
            continue;
        result = c;
        if (!IsLengthChunk(tag))
            break; // the first start chunk met wins
    }
    return result;
}

bool HasProjectSignature(const QByteArray& file)
{
    return file.size() >= 4 && std::memcmp(file.constData(), kProjectSignature, 4) == 0;
}

void CheckProjectSignature(const QByteArray& file)
{
    if (!HasProjectSignature(file))
        throw EFerBadFile(QStringLiteral("Ce fichier n'est pas de type Pravelo"));
}

TChunkScan ScanChunks(const QByteArray& file)
{
    if (file.size() < kFixedPartSize)
        throw EFerBadFile(
            QStringLiteral("Le fichier d'affaire est tronqué : il est plus court que son en-tête (%1 octets sur %2).")
                .arg(file.size())
                .arg(kFixedPartSize));
    // Offsets in the file are 32-bit numbers.
    if (file.size() > std::numeric_limits<int32_t>::max())
        throw EFerBadFile(QStringLiteral("Le fichier d'affaire est trop volumineux pour être lu."));
    TChunkScan scan;
    int64_t remaining = file.size();
    // A trailer always lies past the fixed part; the fixed part is never cut.
    while (remaining - static_cast<int64_t>(sizeof(TChunkTrailer)) >= kFixedPartSize) {
        const int64_t trailerPos = remaining - static_cast<int64_t>(sizeof(TChunkTrailer));
        const auto tag = ChunkTagFromBytes(file.constData() + trailerPos);
        if (!tag)
            break;
        const int32_t value = ReadInt32(file, trailerPos + 4);
        TChunkInfo info{*tag, 0, 0, value};
        if (IsLengthChunk(*tag)) {
            if (value < static_cast<int32_t>(sizeof(TChunkTrailer)) || value > remaining - kFixedPartSize)
                throw EFerBadFile(DamagedTrailer(*tag));
            info.payloadStart = remaining - value;
        } else {
            if (value < kFixedPartSize || value > trailerPos)
                throw EFerBadFile(DamagedTrailer(*tag));
            info.payloadStart = value;
        }
        info.payloadSize = trailerPos - info.payloadStart;
        scan.met.push_back(info);
        remaining = info.payloadStart;
    }
    scan.recordAreaEnd = remaining;
    return scan;
}

QByteArray ChunkPayload(const QByteArray& file, const TChunkInfo& chunk)
{
    if (chunk.payloadStart < 0 || chunk.payloadSize < 0 || chunk.payloadStart + chunk.payloadSize > file.size())
        return {};
    return file.mid(chunk.payloadStart, chunk.payloadSize);
}

TRecordCounters ReadInfoCounters(const QByteArray& file)
{
    TRecordCounters c;
    if (file.size() < kInfoEnd)
        return c;
    const char* info = file.constData() + fixedpart::kInfoAfrOffset;
    c.nbIndices = ReadUInt16(info + offsetof(TInfoAfr, nbIndices));
    c.nbCirs = ReadUInt16(info + offsetof(TInfoAfr, nbCirs));
    c.nbTabs = ReadUInt16(info + offsetof(TInfoAfr, nbTabs));
    c.nbKans = ReadUInt16(info + offsetof(TInfoAfr, nbKans));
    c.nbChems = ReadUInt16(info + offsetof(TInfoAfr, nbChems));
    c.nbCirsAss = ReadUInt16(info + offsetof(TInfoAfr, nbCirsAss));
    c.nbASIs = ReadUInt16(info + offsetof(TInfoAfr, nbASIs));
    return c;
}

void WriteInfoCounters(QByteArray& file, const TRecordCounters& c)
{
    if (file.size() < kInfoEnd)
        return;
    char* info = file.data() + fixedpart::kInfoAfrOffset;
    WriteUInt16(info + offsetof(TInfoAfr, nbIndices), c.nbIndices);
    WriteUInt16(info + offsetof(TInfoAfr, nbCirs), c.nbCirs);
    WriteUInt16(info + offsetof(TInfoAfr, nbTabs), c.nbTabs);
    WriteUInt16(info + offsetof(TInfoAfr, nbKans), c.nbKans);
    WriteUInt16(info + offsetof(TInfoAfr, nbChems), c.nbChems);
    WriteUInt16(info + offsetof(TInfoAfr, nbCirsAss), c.nbCirsAss);
    WriteUInt16(info + offsetof(TInfoAfr, nbASIs), c.nbASIs);
}

int64_t ResyncSignature(const QByteArray& file, int64_t from, int64_t end)
{
    end = std::min<int64_t>(end, file.size());
    for (int64_t p = std::max<int64_t>(from, 0); p + 4 <= end; ++p)
        if (std::memcmp(file.constData() + p, kRecordSignature, 4) == 0)
            return p;
    return -1;
}

namespace {

// Whether a slot of `size` bytes at `pos` ends where a record area's slot
// may end: at the end of the area or at the next record header.
bool EndsAtNextHeader(const QByteArray& file, int64_t pos, int64_t size, int64_t areaEnd)
{
    const int64_t end = pos + size;
    if (size <= 0 || end > areaEnd)
        return false;
    return end == areaEnd || (end + 4 <= file.size() && std::memcmp(file.constData() + end, kRecordSignature, 4) == 0);
}

// The UTF-16 text of `units` code units at `at` is a mark: a first character
// that is printable, then printable characters up to a terminator.
bool ReadsAsMark(const QByteArray& file, int64_t at, int units)
{
    if (at + int64_t(units) * 2 > file.size())
        return false;
    for (int i = 0; i < units; ++i) {
        char16_t c = 0;
        std::memcpy(&c, file.constData() + at + 2 * i, sizeof c);
        if (c == 0)
            return i > 0;
        if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF) || c == 0xFFFE || c == 0xFFFF)
            return false;
    }
    return false; // no terminator
}

// The record type that the content of the slot at `pos` reads as, when it is
// a circuit or a board ending at the next header; 0 when it is not that clear.
uint8_t TypeByContent(const QByteArray& file, int64_t pos, int64_t areaEnd)
{
    constexpr int64_t sais = offsetof(TRecCir, DataSais);
    if (EndsAtNextHeader(file, pos, kSizeRecCir, areaEnd) &&
        ReadsAsMark(file, pos + sais + offsetof(TCirDataSais, RepCir), 26) &&
        ReadsAsMark(file, pos + sais + offsetof(TCirDataSais, TabAmont), 26)) {
        const auto kind = static_cast<uint8_t>(file.at(pos + sais + offsetof(TCirDataSais, TypRecepteur)));
        if (kind >= kRecCirFirst && kind <= kRecCirAssJdb)
            return kind;
    }
    constexpr int64_t tab = offsetof(TRecTab, TabData);
    if (EndsAtNextHeader(file, pos, kSizeRecTab, areaEnd) &&
        ReadsAsMark(file, pos + tab + offsetof(TTabData, RepTab), 26))
        return kRecTab;
    return 0;
}

// Every kind has at least as many records read as counted.
bool CountersCovered(const TRecordCounters& read, const TRecordCounters& wanted)
{
    return read.nbCirs >= wanted.nbCirs && read.nbCirsAss >= wanted.nbCirsAss &&
           read.nbTabs >= std::max(wanted.nbTabs, 1) && read.nbKans >= wanted.nbKans &&
           read.nbChems >= wanted.nbChems && read.nbIndices >= wanted.nbIndices && read.nbASIs >= wanted.nbASIs;
}

// The walk without an index; `whole`: on to the end of the area, and damage met
// once every counted record is read ends it without a question.
TAreaWalk WalkArea(const QByteArray& file, int64_t areaEnd, const TRecordCounters& counters,
                   const TStreamErrorPolicy& onStreamError, bool whole)
{
    areaEnd = std::min<int64_t>(areaEnd, file.size());
    TAreaWalk walk;
    const auto streamError = [&](int64_t pos) {
        if (whole && CountersCovered(walk.read, counters)) {
            walk.streamError = true;
            walk.errorPos = pos;
        } else {
            StreamError(walk, pos, onStreamError);
        }
    };
    int64_t pos = kFixedPartSize;
    while (pos < areaEnd) {
        if (!whole && CountersReached(walk.read, counters))
            break;
        TDebRec header{};
        if (pos + kSizeDebRec > areaEnd || !ReadDebRec(file, pos, header)) {
            streamError(pos);
            break;
        }
        int32_t size = SizeRec(header.tRec & 0x7F);
        // A type byte that names no record, or a record that does not end at
        // the next header: the content tells what the slot holds.
        const uint8_t stored = header.tRec & 0x7F;
        if (stored != kRecLibre && stored != kRecSchType && HasRecordSignature(header) &&
            !EndsAtNextHeader(file, pos, size, areaEnd)) {
            if (const uint8_t byContent = TypeByContent(file, pos, areaEnd)) {
                const bool freed = header.LibreS != 0;
                AddOrFree(walk, static_cast<int32_t>(pos), header, byContent, freed);
                walk.entries.back().damagedType = header.tRec;
                walk.entries.back().typeByContent = true;
                pos += walk.entries.back().size;
                continue;
            }
        }
        if (size == 0) {
            if (!Resync(file, areaEnd, pos, header)) {
                streamError(pos);
                break;
            }
            size = SizeRec(header.tRec & 0x7F);
        }
        const uint8_t type = header.tRec & 0x7F;
        if ((header.tRec & kRecFreeFlag) || header.LibreS != 0) {
            walk.entries.push_back({static_cast<int32_t>(pos), header, type, size, true});
            pos += size;
            continue;
        }
        if (pos + size > areaEnd) { // a record cut short by the end of the area
            streamError(pos);
            break;
        }
        AddRecord(walk, static_cast<int32_t>(pos), header, type, size);
        if (!HasRecordSignature(header) && !walk.entries.empty() && walk.entries.back().offset == static_cast<int32_t>(pos))
            walk.entries.back().damagedHeader = true;
        pos += size;
    }
    return walk;
}

} // namespace

TAreaWalk WalkRecordArea(const QByteArray& file, int64_t areaEnd, const TRecordCounters& counters,
                         const TStreamErrorPolicy& onStreamError)
{
    return WalkArea(file, areaEnd, counters, onStreamError, false);
}

TAreaWalk WalkWholeRecordArea(const QByteArray& file, int64_t areaEnd, const TRecordCounters& counters,
                              const TStreamErrorPolicy& onStreamError)
{
    return WalkArea(file, areaEnd, counters, onStreamError, true);
}

QString CutFileText(const QByteArray& file, const TChunkScan& scan)
{
    if (!scan.met.empty())
        return {};
    const TRecordCounters wanted = ReadInfoCounters(file);
    // What a walk that keeps going past damage reads.
    TAreaWalk walk;
    try {
        walk = WalkRecordArea(file, scan.recordAreaEnd, wanted, [](int64_t) { return true; });
    } catch (const EFerFile&) {
        // A record of an unknown kind: the counts read before it are lost with the walk.
    }
    struct TKind {
        int read, wanted;
        const char* name;
    };
    const TKind kinds[] = {
        {walk.read.nbCirs, wanted.nbCirs, "circuits"},
        {walk.read.nbCirsAss, wanted.nbCirsAss, "circuits associés"},
        {walk.read.nbTabs, std::max(wanted.nbTabs, 1), "tableaux"},
        {walk.read.nbKans, wanted.nbKans, "canalisations"},
        {walk.read.nbChems, wanted.nbChems, "cheminements"},
        {walk.read.nbIndices, wanted.nbIndices, "indices de révision"},
        {walk.read.nbASIs, wanted.nbASIs, "onduleurs"},
    };
    QStringList lost;
    for (const TKind& k : kinds)
        if (k.read < k.wanted)
            lost << QStringLiteral("%1 %2 sur %3").arg(QString::fromUtf8(k.name)).arg(k.wanted - k.read).arg(k.wanted);
    QString text = QStringLiteral("Le fichier d'affaire est tronqué : il s'arrête à %1 octets, sans sa fin "
                                  "(bibliothèques, configuration et index de l'affaire).")
                       .arg(file.size());
    if (lost.isEmpty())
        text += QStringLiteral("\rTous les enregistrements comptés ont pu être lus.");
    else
        text += QStringLiteral("\rN'ont pas pu être lus : %1.").arg(lost.join(QStringLiteral(", ")));
    return text;
}

namespace {

// Whether two live records the index lists may lie over one another: some
// two of their slots overlap, or an entry's slot is only found as the walk
// goes. When not, the walk need not check each slot against the others.
bool LiveSlotsMayOverlap(const QByteArray& indexPayload, qsizetype count)
{
    std::vector<std::pair<int64_t, int64_t>> spans;
    spans.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i) {
        TDebRec entry{};
        ReadDebRec(indexPayload, i * kSizeDebRec, entry);
        const int32_t size = SizeRec(entry.tRec & 0x7F);
        if (size == 0)
            return true;
        if (entry.tRec & kRecFreeFlag)
            continue;
        spans.emplace_back(int64_t(entry.LibreS), int64_t(entry.LibreS) + size);
    }
    // An index whose live records already follow the file's order needs no sort.
    if (!std::is_sorted(spans.begin(), spans.end()))
        std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second)
            return true;
    return false;
}

} // namespace

TAreaWalk WalkIndexedArea(const QByteArray& file, int64_t areaEnd, const QByteArray& indexPayload,
                          const TStreamErrorPolicy& onStreamError)
{
    areaEnd = std::min<int64_t>(areaEnd, file.size());
    TAreaWalk walk;
    walk.fromIndex = true;
    int64_t pos = kFixedPartSize; // end of the last record read
    TSlotRanges live;
    bool stopped = false;
    const qsizetype count = indexPayload.size() / kSizeDebRec;
    const bool mayOverlap = LiveSlotsMayOverlap(indexPayload, count);
    for (qsizetype i = 0; i < count; ++i) {
        TDebRec entry{};
        ReadDebRec(indexPayload, i * kSizeDebRec, entry);
        int32_t size = SizeRec(entry.tRec & 0x7F);
        int64_t recordPos = entry.LibreS;
        TDebRec header{};
        if (size == 0) {
            if (!Resync(file, areaEnd, pos, header)) {
                StreamError(walk, pos, onStreamError);
                stopped = true;
                break;
            }
            recordPos = pos;
            size = SizeRec(header.tRec & 0x7F);
            entry.tRec = header.tRec;
        } else if (entry.tRec & kRecFreeFlag) {
            // A free slot is only trusted inside the record area.
            if (recordPos >= kFixedPartSize && recordPos < areaEnd) {
                ReadDebRec(file, recordPos, header);
                walk.entries.push_back(
                    {static_cast<int32_t>(recordPos), header, static_cast<uint8_t>(entry.tRec & 0x7F), size, true});
            }
            continue;
        }
        // Two index entries over one slot would let a write of one record
        // overwrite the other.
        if (recordPos < kFixedPartSize || recordPos + size > areaEnd ||
            (mayOverlap && live.Overlaps(recordPos, recordPos + size))) {
            StreamError(walk, recordPos, onStreamError);
            stopped = true;
            break;
        }
        if (mayOverlap)
            live.Add(recordPos, recordPos + size);
        ReadDebRec(file, recordPos, header);
        AddRecord(walk, static_cast<int32_t>(recordPos), header, static_cast<uint8_t>(entry.tRec & 0x7F), size);
        if (!walk.entries.empty() && walk.entries.back().offset == static_cast<int32_t>(recordPos))
            walk.entries.back().damagedHeader =
                !HasRecordSignature(header) || (header.tRec & 0x7F) != (entry.tRec & 0x7F);
        pos = recordPos + size;
    }
    if (!stopped && indexPayload.size() % kSizeDebRec != 0)
        StreamError(walk, areaEnd, onStreamError);
    // Also when the walk ended early: the free slots come first in the index.
    DropUnsafeFreeSlots(walk);
    return walk;
}

TProjectContainer ReadProjectContainer(const QByteArray& file, const TStreamErrorPolicy& onStreamError)
{
    CheckProjectSignature(file);
    TProjectContainer c;
    c.chunks = ScanChunks(file);
    const auto index = c.chunks.Selected(TChunkTag::Index);
    if (index && index->payloadSize > 0)
        c.area = WalkIndexedArea(file, c.chunks.recordAreaEnd, ChunkPayload(file, *index), onStreamError);
    else
        c.area = WalkRecordArea(file, c.chunks.recordAreaEnd, ReadInfoCounters(file), onStreamError);
    return c;
}

void TProjectFileWriter::SetFixedPart(const QByteArray& fixedPart)
{
    m_data = fixedPart.left(kFixedPartSize);
    if (m_data.size() < kFixedPartSize)
        m_data.append(QByteArray(kFixedPartSize - m_data.size(), '\0'));
}

int32_t TProjectFileWriter::AppendRecord(const QByteArray& record)
{
    const auto offset = static_cast<int32_t>(m_data.size());
    m_data.append(record);
    return offset;
}

int32_t TProjectFileWriter::AppendLiveRecord(QByteArray record)
{
    if (record.size() >= kSizeDebRec) {
        const int32_t zero = 0;
        std::memcpy(record.data() + offsetof(TDebRec, LibreS), &zero, sizeof zero);
    }
    return AppendRecord(record);
}

void TProjectFileWriter::AppendTrailer(TChunkTag tag, int32_t value)
{
    TChunkTrailer t{};
    const auto bytes = ChunkTagBytes(tag);
    std::memcpy(t.Tag, bytes.data(), 4);
    t.Value = value;
    m_data.append(reinterpret_cast<const char*>(&t), sizeof t);
}

void TProjectFileWriter::AppendLengthChunk(TChunkTag tag, const QByteArray& payload)
{
    m_data.append(payload);
    AppendTrailer(tag, static_cast<int32_t>(payload.size() + sizeof(TChunkTrailer)));
}

void TProjectFileWriter::AppendStartChunk(TChunkTag tag, const QByteArray& payload)
{
    const auto start = static_cast<int32_t>(m_data.size());
    m_data.append(payload);
    AppendTrailer(tag, start);
}

void TProjectFileWriter::AppendChunk(TChunkTag tag, const QByteArray& payload)
{
    if (IsLengthChunk(tag))
        AppendLengthChunk(tag, payload);
    else
        AppendStartChunk(tag, payload);
}

QByteArray BuildIndexPayload(const std::vector<TIndexEntry>& entries)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(entries.size()) * kSizeDebRec);
    for (const auto& e : entries) {
        const TDebRec h = MakeDebRec(static_cast<uint8_t>(e.type | (e.free ? kRecFreeFlag : 0)), e.offset);
        out.append(reinterpret_cast<const char*>(&h), sizeof h);
    }
    return out;
}

TDebRec MakeDebRec(uint8_t tRec, int32_t libreS)
{
    TDebRec h{};
    std::memcpy(&h.Signature, kRecordSignature, 4);
    h.LibreS = libreS;
    h.tRec = tRec;
    return h;
}

bool HasRecordSignature(const TDebRec& header) { return std::memcmp(&header.Signature, kRecordSignature, 4) == 0; }

bool ReadDebRec(const QByteArray& data, int64_t offset, TDebRec& out)
{
    if (offset < 0 || offset + kSizeDebRec > data.size()) {
        out = TDebRec{};
        return false;
    }
    std::memcpy(&out, data.constData() + offset, sizeof out);
    return true;
}

} // namespace fer
