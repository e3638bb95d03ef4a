/*
 * Takes back records whose slots are marked free although the rest of the project file shows them
 * to be live. ReclaimFreeCircuits and ReclaimFreeBoards read references out of the raw file bytes,
 * compare live and freed entries of the walk, and change only the walk in memory: the entry, its
 * header and the counters. The file itself changes through PatchSlots, which ClearFreeMarks feeds
 * with one patch per slot offset. References are compared case-folded throughout.
 */
#include "document/record_area_repair.h"

#include "document/record_types.h"
#include "platform/files/open_file.h"
#include "records/deb_rec.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace fer {

namespace {

struct TCircuitFields {
    QString ref;
    uint8_t kind = 0;
};

// The reference and receiver kind of the circuit record at `e` (empty when the slot holds none).
TCircuitFields CircuitAt(const QByteArray& file, const TAreaEntry& e)
{
    // Types 11 and 12 are refused here, so associated circuits never enter the count of live
    // circuits. The end of the slot is summed in 64 bits because two large int32 values would
    // overflow.
    TCircuitFields f;
    if (e.type < kRecCirFirst || e.type > kRecCirLast || e.offset < 0 || e.size <= 0 ||
        int64_t(e.offset) + int64_t(e.size) > file.size())
        return f;
    // Only the two fields are read; bytes past the slot's end read as zero.
    const char* slot = file.constData() + e.offset;
    const size_t slotSize = std::min(sizeof(TRecCir), size_t(e.size));
    // A field cut by the slot's end keeps its first bytes: in a slot of 50 bytes, a 4-byte field
    // at 48 gets two bytes from the file and two zeros.
    auto field = [slot, slotSize](void* to, size_t at, size_t size) {
        std::memset(to, 0, size);
        if (at < slotSize)
            std::memcpy(to, slot + at, std::min(size, slotSize - at));
    };
    constexpr size_t sais = offsetof(TRecCir, DataSais);
    decltype(TCirDataSais::RepCir) ref;
    field(&ref, sais + offsetof(TCirDataSais, RepCir), sizeof ref);
    field(&f.kind, sais + offsetof(TCirDataSais, TypRecepteur), sizeof f.kind);
    f.ref = ref.text();
    return f;
}

// Tests the kind stored in the circuit's data, not the entry's type. A field that read as zero
// fails, so a slot too short to hold its kind is no circuit.
bool IsCircuitKind(uint8_t kind) { return kind >= 1 && kind <= 10; }

// The board's reference of a board slot (empty when the slot holds none).
QString BoardAt(const QByteArray& file, const TAreaEntry& e)
{
    // Unlike CircuitAt, this needs a whole record in the slot, since the reference is copied
    // without a length check. Busbars (31) are refused although they have a board's size.
    if ((e.type != kRecTab && e.type != kRecTransfo) || e.offset < 0 || e.size < int32_t(sizeof(TRecTab)) ||
        int64_t(e.offset) + int64_t(e.size) > file.size())
        return {};
    decltype(TTabData::RepTab) ref;
    std::memcpy(&ref, file.constData() + e.offset + offsetof(TRecTab, TabData) + offsetof(TTabData, RepTab), sizeof ref);
    return ref.text();
}

// The board a circuit slot names as its own (empty when none).
QString CircuitBoardAt(const QByteArray& file, const TAreaEntry& e)
{
    // Associated circuits (11 and 12) are accepted too, so one of them is enough to show that a
    // board is in use.
    if (e.type < kRecCirFirst || e.type > kRecCirAssJdb || e.offset < 0 || e.size < int32_t(sizeof(TRecCir)) ||
        int64_t(e.offset) + int64_t(e.size) > file.size())
        return {};
    decltype(TCirDataSais::TabAmont) tab;
    std::memcpy(&tab, file.constData() + e.offset + offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, TabAmont),
                sizeof tab);
    return tab.text();
}

// A type byte with 0x80 set marks the slot free by its type, not by its header: 26 passes, 154 (26
// + 128) does not.
bool FreedByHeader(const TAreaEntry& e) { return e.free && !(e.header.tRec & kRecFreeFlag); }

} // namespace

// All or nothing: the walk is changed only in the last loop, after every check has passed, so an
// empty result leaves it as it was.
QStringList ReclaimFreeCircuits(const QByteArray& file, TAreaWalk& walk, const TRecordCounters& counted)
{
    // Only a slot freed by its header can be taken back: without one there is
    // no live circuit to count (a project saved compacted has none).
    const auto candidate = [](const TAreaEntry& e) { return e.free && !(e.header.tRec & kRecFreeFlag); };
    if (std::none_of(walk.entries.begin(), walk.entries.end(), candidate))
        return {};
    QSet<QString> live;
    for (const TAreaEntry& e : walk.entries) {
        if (e.free)
            continue;
        const TCircuitFields c = CircuitAt(file, e);
        if (!c.ref.isEmpty() && IsCircuitKind(c.kind))
            live.insert(c.ref.toCaseFolded());
    }
    // With 12 circuits counted and 10 live references, exactly 2 freed candidates must be found; 1
    // or 3 give no result.
    const int missing = counted.nbCirs - int(live.size());
    if (missing <= 0)
        return {};
    std::vector<size_t> taken;
    QStringList refs;
    QSet<QString> seen;
    for (size_t i = 0; i < walk.entries.size(); ++i) {
        const TAreaEntry& e = walk.entries[i];
        if (!candidate(e))
            continue;
        const TCircuitFields c = CircuitAt(file, e);
        const QString key = c.ref.toCaseFolded();
        // A freed slot whose reference a live circuit already has is an ordinary old copy, so it
        // is skipped without giving up the search.
        if (c.ref.isEmpty() || !IsCircuitKind(c.kind) || live.contains(key))
            continue;
        // Two freed copies of one reference: not a clear case.
        if (seen.contains(key))
            return {};
        seen.insert(key);
        taken.push_back(i);
        refs << c.ref;
    }
    if (int(taken.size()) != missing)
        return {};
    for (size_t i : taken) {
        TAreaEntry& e = walk.entries[i];
        e.free = false;
        e.header.LibreS = 0;
        // The walk's own count follows each entry taken back, so that it agrees with the entries
        // again.
        ++walk.read.nbCirs;
    }
    return refs;
}

// No counter is consulted, and each board is judged alone, so one doubtful board does not stop the
// others. Circuits already taken back on the same walk count as live and can name a board here.
QStringList ReclaimFreeBoards(const QByteArray& file, TAreaWalk& walk)
{
    if (std::none_of(walk.entries.begin(), walk.entries.end(), FreedByHeader))
        return {};
    QSet<QString> live, named;
    for (const TAreaEntry& e : walk.entries) {
        if (e.free)
            continue;
        if (const QString board = BoardAt(file, e); !board.isEmpty())
            live.insert(board.toCaseFolded());
        else if (const QString tab = CircuitBoardAt(file, e); !tab.isEmpty())
            named.insert(tab.toCaseFolded());
    }
    // The candidates, each reference once.
    QHash<QString, int> freed;
    // Copies are counted before any entry changes: with two freed slots for one board the count is
    // 2 and both are skipped, whichever comes first.
    for (const TAreaEntry& e : walk.entries)
        if (FreedByHeader(e))
            if (const QString board = BoardAt(file, e); !board.isEmpty())
                ++freed[board.toCaseFolded()];
    QStringList refs;
    for (TAreaEntry& e : walk.entries) {
        if (!FreedByHeader(e))
            continue;
        const QString board = BoardAt(file, e);
        const QString key = board.toCaseFolded();
        if (board.isEmpty() || live.contains(key) || !named.contains(key) || freed.value(key) != 1)
            continue;
        e.free = false;
        e.header.LibreS = 0;
        ++walk.read.nbTabs;
        refs << board;
    }
    return refs;
}

TSlotPatch FreeMarkCleared(int32_t slot)
{
    // The header starts at the slot's offset, so only the four bytes at LibreS are replaced.
    // QByteArray copies them, and the patch does not depend on this local.
    const int32_t zero = 0;
    return {slot + int32_t(offsetof(TDebRec, LibreS)), QByteArray(reinterpret_cast<const char*>(&zero), sizeof zero)};
}

// Patches are written in the given order and the first failure ends the work. Those before it may
// already be in the file, so false does not mean that the file is unchanged.
bool PatchSlots(const QString& name, const std::vector<TSlotPatch>& patches, QString* error)
{
    if (patches.empty())
        return true;
    QFile f(name);
    // ReadWrite keeps the existing content; QFile would truncate the file if it were opened with
    // WriteOnly alone.
    if (!platform::OpenFile(f, QIODevice::ReadWrite)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    for (const TSlotPatch& p : patches) {
        if (!f.seek(p.offset) || f.write(p.bytes) != p.bytes.size()) {
            if (error)
                *error = f.errorString();
            return false;
        }
    }
    // QFile buffers its writes, so an error may show only when the buffer is flushed.
    if (!f.flush()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

bool ClearFreeMarks(const QString& name, const std::vector<int32_t>& offsets, QString* error)
{
    std::vector<TSlotPatch> patches;
    for (const int32_t offset : offsets)
        patches.push_back(FreeMarkCleared(offset));
    return PatchSlots(name, patches, error);
}

} // namespace fer
