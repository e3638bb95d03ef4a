#include "calcrules/upstream_reads.h"

#include <QHash>

namespace fer {

namespace {

struct TRegistry {
    int Open = 0;
    const TProjectDocument* Doc = nullptr;
    QHash<QString, bool> Via;
    QHash<QString, TResTerre> Earth;

    // Answers belong to one project: another one drops what was kept.
    bool For(const TProjectDocument& doc)
    {
        if (Open == 0)
            return false;
        if (Doc != &doc) {
            Via.clear();
            Earth.clear();
            Doc = &doc;
        }
        return true;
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
        r.Via.clear();
        r.Earth.clear();
        r.Doc = nullptr;
    }
}

namespace upstreamreads {

bool Open() { return Registry().Open > 0; }

bool ViaTransfo(const TProjectDocument& doc, const QString& repCir, bool& viaTransfo)
{
    TRegistry& r = Registry();
    if (!r.For(doc))
        return false;
    const auto it = r.Via.constFind(repCir);
    if (it == r.Via.constEnd())
        return false;
    viaTransfo = it.value();
    return true;
}

void KeepViaTransfo(const TProjectDocument& doc, const QString& repCir, bool viaTransfo)
{
    TRegistry& r = Registry();
    if (r.For(doc))
        r.Via.insert(repCir, viaTransfo);
}

bool FeederEarth(const TProjectDocument& doc, const QString& rep, TResTerre& earth)
{
    TRegistry& r = Registry();
    if (!r.For(doc))
        return false;
    const auto it = r.Earth.constFind(rep);
    if (it == r.Earth.constEnd())
        return false;
    earth = it.value();
    return true;
}

void KeepFeederEarth(const TProjectDocument& doc, const QString& rep, const TResTerre& earth)
{
    TRegistry& r = Registry();
    if (r.For(doc))
        r.Earth.insert(rep, earth);
}

} // namespace upstreamreads

} // namespace fer
