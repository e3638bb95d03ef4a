#include "calcrules/upstream_reads.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/upstream_circuits.h"
#include "records/rec_cir.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace fer {

QString TMarkKey::Text() const { return FText ? *FText : textfield::readWide(FUnits, FLength); }

namespace {

// What was read for one mark.
struct TKept {
    QString Mark;
    bool HasFeed = false;
    upstreamreads::TFeed Feed;
    bool HasEarth = false;
    TResTerre Earth{};
};

// A scope holds the few marks of one circuit's sizing; past this many, what
// was kept is dropped and read again.
constexpr std::size_t kMaxKept = 64;

struct TRegistry {
    int Open = 0;
    const TProjectDocument* Doc = nullptr;
    std::vector<TKept> Kept;

    // Answers belong to one project: another one drops what was kept.
    bool For(const TProjectDocument& doc)
    {
        if (Open == 0)
            return false;
        if (Doc != &doc) {
            Kept.clear();
            Doc = &doc;
        }
        return true;
    }
    // The mark last found is asked again most of the time.
    std::size_t Last = 0;

    TKept* Find(const TMarkKey& key)
    {
        if (Last < Kept.size() && key.Matches(Kept[Last].Mark))
            return &Kept[Last];
        for (std::size_t i = 0; i < Kept.size(); ++i)
            if (key.Matches(Kept[i].Mark)) {
                Last = i;
                return &Kept[i];
            }
        return nullptr;
    }
    // `text` is the key's text when the caller has made it already.
    TKept& Entry(const TMarkKey& key, const QString& text = QString())
    {
        if (TKept* k = Find(key))
            return *k;
        if (Kept.size() >= kMaxKept)
            Kept.clear();
        Kept.emplace_back();
        Kept.back().Mark = text.isNull() ? key.Text() : text;
        return Kept.back();
    }
};

TRegistry& Registry()
{
    thread_local TRegistry registry;
    return registry;
}

// The earth networks of the feeders kept for a run, for one version of what
// lies upstream of one project.
struct TRunEarths {
    int Open = 0;
    const TProjectDocument* Doc = nullptr;
    uint32_t Version = 0;
    struct TEarth {
        QString Mark;
        TResTerre Earth{};
    };
    std::vector<TEarth> Kept;

    // What is kept for `doc` as it stands (none outside a run).
    std::vector<TEarth>* For(const TProjectDocument& doc)
    {
        if (Open == 0)
            return nullptr;
        if (Doc != &doc || Version != doc.FUpstreamVersion) {
            Kept.clear();
            Doc = &doc;
            Version = doc.FUpstreamVersion;
        }
        return &Kept;
    }
};

TRunEarths& RunEarths()
{
    thread_local TRunEarths earths;
    return earths;
}

// The end of a scope on `kept`: the outermost one drops what was kept.
template <typename TKeptReads>
void CloseScope(TKeptReads& kept)
{
    if (--kept.Open == 0) {
        kept.Kept.clear();
        kept.Doc = nullptr;
    }
}

} // namespace

TUpstreamReadsScope::TUpstreamReadsScope() { ++Registry().Open; }

TUpstreamReadsScope::~TUpstreamReadsScope() { CloseScope(Registry()); }

TFeederEarthScope::TFeederEarthScope() { ++RunEarths().Open; }

TFeederEarthScope::~TFeederEarthScope() { CloseScope(RunEarths()); }

namespace upstreamreads {

bool Open() { return Registry().Open > 0; }

TFeed FeedOf(TProjectDocument& doc, const TMarkKey& repCir)
{
    TRegistry& r = Registry();
    const bool open = r.For(doc);
    if (open)
        if (const TKept* k = r.Find(repCir); k && k->HasFeed)
            return k->Feed;
    TFeed feed;
    feed.FromBoard = doc.Circuits().AlimParTab(repCir.Text(), feed.ViaTransfo);
    if (open) {
        TKept& k = r.Entry(repCir);
        k.HasFeed = true;
        k.Feed = feed;
    }
    return feed;
}

bool FeederEarth(TProjectDocument& doc, const TMarkKey& rep, TResTerre& earth)
{
    TRegistry& r = Registry();
    const bool open = r.For(doc);
    if (open)
        if (const TKept* k = r.Find(rep); k && k->HasEarth) {
            earth = k->Earth;
            return true;
        }
    // The newest first: the circuits of one board come one after another.
    std::vector<TRunEarths::TEarth>* run = RunEarths().For(doc);
    const auto kept = run ? std::find_if(run->rbegin(), run->rend(), [&](const auto& e) { return rep.Matches(e.Mark); })
                          : std::vector<TRunEarths::TEarth>::reverse_iterator();
    QString mark;
    if (run && kept != run->rend()) {
        earth = kept->Earth;
        mark = kept->Mark;
    } else {
        mark = rep.Text();
        TRecCir feeder; // read only once LitCir has filled it
        if (!doc.LitCir(mark, feeder))
            return false;
        earth = feeder.ReseauTerre;
        if (run && IsUpstreamCircuit(feeder)) {
            if (run->size() >= kMaxKept)
                run->clear();
            run->push_back({mark, earth});
        }
    }
    if (open) {
        TKept& k = r.Entry(rep, mark);
        k.HasEarth = true;
        k.Earth = earth;
    }
    return true;
}

} // namespace upstreamreads

} // namespace fer
