#include "document/record_area_repair.h"

#include "document/record_types.h"
#include "records/deb_rec.h"
#include "records/rec_cir.h"

#include <QFile>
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
    TCircuitFields f;
    if (e.type < kRecCirFirst || e.type > kRecCirLast || e.offset < 0 || e.size <= 0 ||
        int64_t(e.offset) + int64_t(e.size) > file.size())
        return f;
    // Only the two fields are read; bytes past the slot's end read as zero.
    const char* slot = file.constData() + e.offset;
    const size_t slotSize = std::min(sizeof(TRecCir), size_t(e.size));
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

bool IsCircuitKind(uint8_t kind) { return kind >= 1 && kind <= 10; }

} // namespace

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
        ++walk.read.nbCirs;
    }
    return refs;
}

bool ClearFreeMarks(const QString& name, const std::vector<int32_t>& offsets, QString* error)
{
    if (offsets.empty())
        return true;
    QFile f(name);
    if (!f.open(QIODevice::ReadWrite)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const int32_t zero = 0;
    for (int32_t offset : offsets) {
        if (!f.seek(qint64(offset) + qint64(offsetof(TDebRec, LibreS))) ||
            f.write(reinterpret_cast<const char*>(&zero), sizeof zero) != qint64(sizeof zero)) {
            if (error)
                *error = f.errorString();
            return false;
        }
    }
    return f.flush();
}

} // namespace fer
