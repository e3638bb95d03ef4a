#include "calcrules/upstream_reads.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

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

} // namespace

TUpstreamReadsScope::TUpstreamReadsScope() { ++Registry().Open; }

TUpstreamReadsScope::~TUpstreamReadsScope()
{
    TRegistry& r = Registry();
    if (--r.Open == 0) {
        r.Kept.clear();
        r.Doc = nullptr;
    }
}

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
    TRecCir feeder; // read only once LitCir has filled it
    const QString mark = rep.Text();
    if (!doc.LitCir(mark, feeder))
        return false;
    earth = feeder.ReseauTerre;
    if (open) {
        TKept& k = r.Entry(rep, mark);
        k.HasEarth = true;
        k.Earth = earth;
    }
    return true;
}

} // namespace upstreamreads

} // namespace fer
