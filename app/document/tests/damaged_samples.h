#pragma once
// The shipped sample project damaged one way at a time, as damage found in
// the field does it: a circuit's header marked free, the circuit counter
// lowered, a circuit record written twice, a circuit field set out of range.
#include "document/project_file_container.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstring>
#include <optional>

namespace fer::test {

inline QByteArray SampleBytes(const char* name = "Exemple")
{
    QFile f(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/%1.afr").arg(QLatin1String(name)));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The slot of the live circuit `ref` in a file without index (empty when none).
inline std::optional<TAreaEntry> CircuitSlot(const QByteArray& file, const QString& ref)
{
    const TProjectContainer c = ReadProjectContainer(file, [](int64_t) { return true; });
    for (const TAreaEntry& e : c.area.entries) {
        if (e.free || e.type < 1 || e.type > 10)
            continue;
        TRecCir rec{};
        std::memcpy(&rec, file.constData() + e.offset, std::min(sizeof rec, size_t(e.size)));
        if (rec.DataSais.RepCir.text() == ref)
            return e;
    }
    return std::nullopt;
}

// The circuit's header says free (LibreS -1), as a freed slot at the end of the chain.
inline QByteArray FreeMarked(QByteArray file, const QString& ref)
{
    if (const auto e = CircuitSlot(file, ref)) {
        const int32_t libre = -1;
        std::memcpy(file.data() + e->offset + offsetof(TDebRec, LibreS), &libre, sizeof libre);
    }
    return file;
}

// The information record counts `circuits` circuits.
inline QByteArray CircuitsCounted(QByteArray file, int circuits)
{
    TRecordCounters c = ReadInfoCounters(file);
    c.nbCirs = circuits;
    WriteInfoCounters(file, c);
    return file;
}

// The circuit's record written a second time right after it; the chunks that
// follow keep their contents (the file is written again around them).
inline QByteArray WrittenTwice(const QByteArray& file, const QString& ref)
{
    const auto e = CircuitSlot(file, ref);
    if (!e)
        return file;
    const TChunkScan scan = ScanChunks(file);
    const int64_t end = e->offset + e->size;
    TProjectFileWriter w(file.left(end) + file.mid(e->offset, e->size) + file.mid(end, scan.recordAreaEnd - end));
    // Chunks in the order the file holds them: the last met is the first written.
    for (auto it = scan.met.rbegin(); it != scan.met.rend(); ++it)
        w.AppendChunk(it->tag, ChunkPayload(file, *it));
    return w.Data();
}

// One field of the circuit's entered data, given as bytes (a value of its own type).
template <typename T>
inline QByteArray FieldSet(QByteArray file, const QString& ref, size_t offsetInDataSais, T value)
{
    if (const auto e = CircuitSlot(file, ref))
        std::memcpy(file.data() + e->offset + offsetof(TRecCir, DataSais) + offsetInDataSais, &value, sizeof value);
    return file;
}

// The circuit's header type byte set to `type` (the record's content as it was).
inline QByteArray TypeByteSet(QByteArray file, const QString& ref, uint8_t type)
{
    if (const auto e = CircuitSlot(file, ref))
        file[qsizetype(e->offset + offsetof(TDebRec, tRec))] = char(type);
    return file;
}

// The circuit's header signature damaged (its type byte and content as they were).
inline QByteArray SignatureDamaged(QByteArray file, const QString& ref)
{
    if (const auto e = CircuitSlot(file, ref))
        file[qsizetype(e->offset + 1)] = 'X';
    return file;
}

// The circuit's mark set to `mark` (another circuit's, or none).
inline QByteArray MarkSet(QByteArray file, const QString& ref, const QString& mark)
{
    if (const auto e = CircuitSlot(file, ref)) {
        decltype(TCirDataSais::RepCir) text{};
        text.setText(mark);
        std::memcpy(file.data() + e->offset + offsetof(TRecCir, DataSais) + offsetof(TCirDataSais, RepCir), &text,
                    sizeof text);
    }
    return file;
}

// The slot of the live board `ref` in a file without index (empty when none).
inline std::optional<TAreaEntry> BoardSlot(const QByteArray& file, const QString& ref)
{
    const TProjectContainer c = ReadProjectContainer(file, [](int64_t) { return true; });
    for (const TAreaEntry& e : c.area.entries) {
        if (e.free || (e.type != 26 && e.type != 28))
            continue;
        TRecTab rec{};
        std::memcpy(&rec, file.constData() + e.offset, std::min(sizeof rec, size_t(e.size)));
        if (rec.TabData.RepTab.text() == ref)
            return e;
    }
    return std::nullopt;
}

// The board's header says free, linked to the slot before it as a free chain does.
inline QByteArray BoardFreed(QByteArray file, const QString& ref)
{
    if (const auto e = BoardSlot(file, ref)) {
        const int32_t libre = 37491;
        std::memcpy(file.data() + e->offset + offsetof(TDebRec, LibreS), &libre, sizeof libre);
    }
    return file;
}

} // namespace fer::test
