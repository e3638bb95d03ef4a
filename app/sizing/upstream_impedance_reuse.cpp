/*
 * Keeps the answers of CalculZAmontCir in a registry private to each thread and copies them back
 * into the calculation record when an equal request returns. A request is matched against the kept
 * entries on the circuit, the calculation options and the upstream distribution; a miss runs the
 * calculation and stores its result. Scope objects only count how deeply they are nested: at depth
 * zero nothing is kept, and reaching it again empties the registry.
 */
#include "sizing/upstream_impedance_reuse.h"

#include "calcrules/fault_loops.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <array>
#include <cstring>
#include <vector>

namespace fer {

namespace {

// The calculation record's upstream references CalculZAmontCir fills: both
// sides' loops, the PE path and the drop at the circuit's origin.
constexpr float TRecCan::*kReferences[] = {
    &TRecCan::R0PhPhRefAMN, &TRecCan::R1PhPhRefAMN, &TRecCan::XPhRefAMN,    &TRecCan::XPhPhRefAMN,
    &TRecCan::R0PhNeRefAMN, &TRecCan::R1PhNRefAMN,  &TRecCan::XPhNRefAMN,   &TRecCan::R0PhPeRefAMN,
    &TRecCan::R1PhPERefAMN, &TRecCan::XPhPERefAMN,  &TRecCan::R0PhTeRefAmN, &TRecCan::R1PhTeRefAmN,
    &TRecCan::XPhTeRefAmN,  &TRecCan::Ru0PhPh2AmN,  &TRecCan::Xu0PhPh2AmN,  &TRecCan::Ru1PhPh3AmN,
    &TRecCan::Xu1PhPh3AmN,  &TRecCan::R0PhPhRefAMS, &TRecCan::R1PhPhRefAMS, &TRecCan::XPhRefAMS,
    &TRecCan::XPhPhRefAMS,  &TRecCan::R0PhNeRefAMS, &TRecCan::R1PhNRefAMS,  &TRecCan::XPhNRefAMS,
    &TRecCan::R0PhPeRefAMS, &TRecCan::R1PhPERefAMS, &TRecCan::XPhPERefAMS,  &TRecCan::R0PhTeRefAmS,
    &TRecCan::R1PhTeRefAmS, &TRecCan::XPhTeRefAmS,  &TRecCan::Ru0PhPh2AmS,  &TRecCan::Xu0PhPh2AmS,
    &TRecCan::Ru1PhPh3AmS,  &TRecCan::Xu1PhPh3AmS,  &TRecCan::RPEAmontN,    &TRecCan::RPEAmontS,
    &TRecCan::DUamontN,     &TRecCan::DUamontS,
};
// Storing and copying back both run over this list. A reference that the calculation fills but the
// list lacks would keep its previous value on a reuse.
constexpr std::size_t kCount = std::size(kReferences);

// The references follow one another in the record in the order above: they
// are then copied as one block.
bool ReferencesContigues(const TRecCan& can)
{
    // One field out of place is enough to answer false and have the values copied one by one.
    const float* first = &(can.*kReferences[0]);
    for (std::size_t i = 1; i < kCount; ++i)
        if (&(can.*kReferences[i]) != first + i)
            return false;
    return true;
}

void CopieVersRecord(TRecCan& can, const std::array<float, kCount>& values)
{
    // The layout belongs to the type and is the same for every record, so it is tested once, on
    // the first record copied.
    static const bool contigues = ReferencesContigues(can);
    if (contigues) {
        std::memcpy(&(can.*kReferences[0]), values.data(), sizeof values);
        return;
    }
    for (std::size_t i = 0; i < kCount; ++i)
        can.*kReferences[i] = values[i];
}

// What tells one upstream distribution from another as the calculation loads
// them: its kind, its mark and the upstream impedances worked out for it.
struct TDistribution {
    uint8_t type = 0;
    WideText<26> mark{};
    TTabInfoData board{};
    TKanInfoData trunking{};
};

constexpr uint8_t kRecKan = 27;

// The record kind decides which part is read; the part of the other kind stays zeroed.
TDistribution DistributionDe(const TTRec& a)
{
    TDistribution d;
    d.type = a.recordType();
    if (d.type == kRecKan) {
        d.mark = a.Kan.KanData.RepKan;
        d.trunking = a.Kan.InfoData;
    } else {
        d.mark = a.Tab.TabData.RepTab;
        d.board = a.Tab.InfoData;
    }
    return d;
}

// All the members before `values` form the key; `values` holds the answer, in the order of
// kReferences.
struct TEntry {
    WideText<26> rep{};
    bool terre = false;
    TContenu contenu = TContenu::tcNeant;
    float kLongCana = 0;
    TOptCalcCab options{};
    TDistribution amont{}; // as the impedances left the upstream record
    std::array<float, kCount> values{};
};

struct TRegistry {
    // Number of scopes alive on this thread. `doc` is only compared as an address, never read
    // through.
    int open = 0;
    const TProjectDocument* doc = nullptr;
    std::vector<TEntry> entries;

    void Clear()
    {
        entries.clear();
        doc = nullptr;
    }
};

TRegistry& Registry()
{
    // Each thread has its own registry, so no lock is needed, and a scope opened on one thread has
    // no effect on another.
    thread_local TRegistry registry;
    return registry;
}

// Compares bytes, not values: 0 and −0 differ, and two NaN with the same bits are equal. A
// difference that means nothing costs just one more calculation.
template <class T>
bool Memes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The kind is tested first, as it tells which part of the record may be compared.
bool MemeDistribution(const TDistribution& d, const TTRec& a)
{
    if (a.recordType() != d.type)
        return false;
    if (d.type == kRecKan)
        return Memes(a.Kan.KanData.RepKan, d.mark) && Memes(a.Kan.InfoData, d.trunking);
    return Memes(a.Tab.TabData.RepTab, d.mark) && Memes(a.Tab.InfoData, d.board);
}

// Every condition must hold. A miss only costs time, while a false match would put the impedances
// of another supply into the record.
bool Correspond(const TEntry& e, const TProjectDocument& doc, const TRecCir& rec, bool terre)
{
    return e.terre == terre && e.contenu == rec.DataSais.CabContenu && Memes(e.kLongCana, doc.FRecCan.KLongCana) &&
           Memes(e.rep, rec.DataSais.RepCir) && Memes(e.options, doc.FOptCalc.OptCalcCab) &&
           MemeDistribution(e.amont, doc.FRecFer.Amont);
}

} // namespace

TUpstreamImpedanceScope::TUpstreamImpedanceScope() { ++Registry().open; }

TUpstreamImpedanceScope::~TUpstreamImpedanceScope()
{
    // A scope must end on the thread that opened it, since the count is per thread. With two
    // nested scopes, the end of the inner one brings the count to 1 and the entries stay for the
    // outer one.
    TRegistry& r = Registry();
    if (--r.open == 0)
        r.Clear();
}

void ZAmontCirReutilisable(TProjectDocument& doc, const TRecCir& rec, bool avecResTerre)
{
    TRegistry& r = Registry();
    const auto calcule = [&] {
        CalculZAmontCir(doc, rec.DataSais.RepCir.text(), avecResTerre, rec.DataSais.CabContenu);
    };
    if (r.open == 0) {
        calcule();
        return;
    }
    // What was kept belongs to one project.
    if (r.doc != &doc) {
        r.entries.clear();
        r.doc = &doc;
    }
    TRecCan& can = doc.FRecCan;
    for (const TEntry& e : r.entries)
        if (Correspond(e, doc, rec, avecResTerre)) {
            CopieVersRecord(can, e.values);
            return;
        }
    calcule();
    // A search tries one circuit over one upstream record: a few entries at most.
    if (r.entries.size() >= 8)
        r.entries.clear();
    // The key is taken after the calculation, so it holds the upstream record as the calculation
    // left it, which is what the next request will be compared with. Taken before, it could fail
    // to match if the calculation had changed that record.
    TEntry& e = r.entries.emplace_back();
    e.rep = rec.DataSais.RepCir;
    e.terre = avecResTerre;
    e.contenu = rec.DataSais.CabContenu;
    e.kLongCana = can.KLongCana;
    e.options = doc.FOptCalc.OptCalcCab;
    e.amont = DistributionDe(doc.FRecFer.Amont);
    for (std::size_t i = 0; i < kCount; ++i)
        e.values[i] = can.*kReferences[i];
}

} // namespace fer
