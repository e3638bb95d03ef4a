#include "upstream/upstream_walk_memo.h"

#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/breaker_data.h"
#include "upstream/upstream_walk.h"

#include <cstring>
#include <memory>
#include <vector>

namespace fer {

namespace {

// What of the project the walks read besides its records. (The catalogue
// folder is a setting that a run does not change: the walks go with the run.)
struct TProjectReads {
    TDefVarSi DefVar{};
    TNameCons NameCons{};
    bool Coord = false, CoordIT = false, C15500 = false;
    const TSourceData* Normale = nullptr;
    const TSourceData* Secours = nullptr;
    TRecSource NormaleData{}, SecoursData{};
    bool SecoursExiste = false;
    const TDtaCons* Dta = nullptr;

    void Read(TProjectDocument& doc)
    {
        DefVar = doc.FRecCan.DefVar;
        NameCons = doc.FOptCalc.NameCons;
        Coord = bool(doc.FOptCalc.OptCalcProt.AvecCoord);
        CoordIT = bool(doc.FOptCalc.OptCalcProt.AvecCoordIT);
        C15500 = bool(doc.FOptCalc.OptCalc.CalculsSuivantC15500);
        Normale = doc.SourceNormale();
        Secours = doc.SourceSecours();
        NormaleData = Normale ? Normale->FData : TRecSource{};
        SecoursData = Secours ? Secours->FData : TRecSource{};
        SecoursExiste = doc.SecoursExiste();
        Dta = doc.FRecCan.DtaCons.get();
    }
    bool Same(TProjectDocument& doc) const
    {
        const auto bytes = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
        const TSourceData* n = doc.SourceNormale();
        const TSourceData* s = doc.SourceSecours();
        return Coord == bool(doc.FOptCalc.OptCalcProt.AvecCoord) &&
               CoordIT == bool(doc.FOptCalc.OptCalcProt.AvecCoordIT) &&
               C15500 == bool(doc.FOptCalc.OptCalc.CalculsSuivantC15500) && Normale == n && Secours == s &&
               SecoursExiste == doc.SecoursExiste() && Dta == doc.FRecCan.DtaCons.get() &&
               bytes(DefVar, doc.FRecCan.DefVar) &&
               bytes(NameCons, doc.FOptCalc.NameCons) && (!n || bytes(NormaleData, n->FData)) &&
               (!s || bytes(SecoursData, s->FData));
    }
};

struct TKeptWalk {
    TWalkStart Start;
    std::unique_ptr<TCAmontReseau> Walk;
    bool Result = false;
};

// A few walks: the circuits of a board come one after another (both sides
// of a circuit fed by both supplies, the busbars of the board).
constexpr size_t kWalks = 16;

struct TKeptWalks {
    const TProjectDocument* Doc = nullptr;
    uint32_t Version = 0;
    TProjectReads Reads;
    std::vector<TKeptWalk> Walks;
    // The copies of walks forgotten, to copy the next ones into.
    std::vector<std::unique_ptr<TCAmontReseau>> Spare;

    void Drop()
    {
        for (TKeptWalk& w : Walks)
            Spare.push_back(std::move(w.Walk));
        Walks.clear();
    }
    // The thread's walks, and their end with the run.
    static TKeptWalks& OfThread()
    {
        thread_local TKeptWalks kept;
        return kept;
    }
    static void Forget() { OfThread() = TKeptWalks(); }
};

// The run's walks for `doc` as it stands, or none outside a run.
TKeptWalks* Open(TProjectDocument& doc)
{
    if (!BreakerDataScopeOpen())
        return nullptr;
    ForgetWithBreakerDataScope(&TKeptWalks::Forget);
    TKeptWalks& k = TKeptWalks::OfThread();
    if (k.Doc != &doc || k.Version != doc.FUpstreamVersion || !k.Reads.Same(doc)) {
        k.Drop();
        k.Doc = &doc;
        k.Version = doc.FUpstreamVersion;
        k.Reads.Read(doc);
    }
    return &k;
}

} // namespace

const TCAmontReseau* KeptUpstreamWalk(TProjectDocument& doc, const TWalkStart& start, bool& result)
{
    TKeptWalks* k = Open(doc);
    if (!k)
        return nullptr;
    // The newest first: the circuit before most often started alike (a start is kept once).
    for (auto w = k->Walks.rbegin(); w != k->Walks.rend(); ++w)
        if (w->Start == start) {
            result = w->Result;
            return w->Walk.get();
        }
    return nullptr;
}

uint64_t KeepUpstreamWalk(TProjectDocument& doc, const TWalkStart& start, const TCAmontReseau& walk, bool result)
{
    // The walk follows the look-up that found none, which made the kept
    // walks those of `doc` as it stood; a walk during which something
    // upstream was written is not kept.
    TKeptWalks& k = TKeptWalks::OfThread();
    if (!BreakerDataScopeOpen() || k.Doc != &doc || k.Version != walk.FUpstreamVersion ||
        doc.FUpstreamVersion != walk.FUpstreamVersion)
        return 0;
    if (k.Walks.size() >= kWalks) {
        k.Spare.push_back(std::move(k.Walks.front().Walk));
        k.Walks.erase(k.Walks.begin());
    }
    std::unique_ptr<TCAmontReseau> copy;
    if (k.Spare.empty()) {
        copy = std::make_unique<TCAmontReseau>(walk);
    } else {
        copy = std::move(k.Spare.back());
        k.Spare.pop_back();
        *copy = walk;
    }
    // Numbers are never given twice on the thread.
    thread_local uint64_t numbers = 0;
    copy->FParcoursNo = ++numbers;
    k.Walks.push_back(TKeptWalk{start, std::move(copy), result});
    return numbers;
}

} // namespace fer
