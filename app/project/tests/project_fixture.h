#pragma once
// A small project built in code: fixed part, circuits, boards, a route, a
// revision index, a free slot and the chunks of a save.
#include "project/project_file_container.h"
#include "project/project_file_layout.h"
#include "project/record_types.h"

#include <QByteArray>
#include <cstring>
#include <vector>

namespace fer::test {

// A record of `type` and its slot size, its body filled with a pattern from `seed`.
inline QByteArray MakeRecord(uint8_t type, int seed, int32_t libreS = 0)
{
    QByteArray r(SizeRec(type), '\0');
    for (int i = 9; i < r.size(); ++i)
        r[i] = static_cast<char>((i * 31 + seed * 7) & 0xFF);
    const TDebRec h = MakeDebRec(type, libreS);
    std::memcpy(r.data(), &h, sizeof h);
    return r;
}

inline QByteArray MakeFixedPart(const TRecordCounters& counters)
{
    QByteArray f(kFixedPartSize, '\0');
    std::memcpy(f.data(), kProjectSignature, 4);
    f[4] = 5;
    f[5] = 16;
    f[6] = 0;
    for (int i = 41; i < kFixedPartSize; i += 97)
        f[i] = static_cast<char>(i & 0x7F);
    WriteInfoCounters(f, counters);
    return f;
}

struct TFixtureRecord {
    uint8_t type;
    QByteArray bytes;
    int32_t offset = 0;
    bool free = false;
};

struct TFixtureProject {
    QByteArray file;
    std::vector<TFixtureRecord> records; // in file order
    QByteArray paramImp, coupes, bib, sty, cfg, csf;
};

// The project as a fast save writes it: record area as is (one free slot
// included) followed by every chunk and the record index.
inline TFixtureProject BuildFixtureProject(bool withIndex = true)
{
    TFixtureProject p;
    const TRecordCounters counters{3, 1, 2, 1, 1, 1, 1};
    TProjectFileWriter w;
    w.SetFixedPart(MakeFixedPart(counters));
    const uint8_t kinds[] = {kRecIndice, kRecTab, 1, 3, kRecTransfo, 6, kRecCirAss, kRecKan, kRecASI, kRecChem};
    int seed = 1;
    for (uint8_t k : kinds) {
        TFixtureRecord r{k, MakeRecord(k, seed++)};
        r.offset = w.AppendRecord(r.bytes);
        p.records.push_back(r);
        if (k == 3) { // a freed circuit slot, end of the chain
            TFixtureRecord f{3, MakeRecord(3, 99, -1), 0, true};
            f.offset = w.AppendRecord(f.bytes);
            p.records.push_back(f);
        }
    }
    p.paramImp = QByteArray(kSizeOptPrintAfr, '\x02');
    p.paramImp[0] = 1;
    p.coupes = "a\tb\r\nc\td\r\n";
    p.bib = QByteArray(300, 'B');
    p.sty = QByteArray("STY\0\x10\0\0\0", 8);
    p.cfg = QByteArray(1000, 'C');
    p.csf = QByteArray("PK\x03\x04zipdata", 11);
    w.AppendChunk(TChunkTag::ParamImp, p.paramImp);
    w.AppendChunk(TChunkTag::Coupes, p.coupes);
    w.AppendChunk(TChunkTag::Bib, p.bib);
    w.AppendChunk(TChunkTag::Sty, p.sty);
    w.AppendChunk(TChunkTag::Cfg, p.cfg);
    w.AppendChunk(TChunkTag::Csf, p.csf);
    if (withIndex) {
        std::vector<TIndexEntry> idx;
        for (const auto& s : p.records)
            if (s.free)
                idx.push_back({s.offset, s.type, true});
        for (const auto& s : p.records)
            if (!s.free)
                idx.push_back({s.offset, s.type, false});
        w.AppendChunk(TChunkTag::Index, BuildIndexPayload(idx));
    }
    p.file = w.Data();
    return p;
}

} // namespace fer::test
