/*
 * Answers from a hash of fed-name keys to circuit positions, gathered at the first question rather
 * than when the scope opens. FedNameWritten only drops the Built flag, and Build records the
 * list's revision; OtherFeeder tests both and regathers before it looks anything up. A position
 * from the hash is only a candidate, compared again with the live entry.
 */
#include "circuits/feeder_index.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/list_index_registry.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace fer {

namespace {

using listindex::AsciiKey;
using listindex::StoredKey;

struct TFeederIndex {
    const TAfrListItems* List = nullptr;
    int Scopes = 0;
    bool Built = false;
    uint64_t Revision = 0;
    QHash<QString, std::vector<int>> ByFed;
    // The circuits whose fed name has other units: looked at for every question.
    std::vector<int> Others;

    void Build(const TAfrListItems& list)
    {
        ByFed.clear();
        Others.clear();
        QString key;
        for (int i = 1; i <= list.Count(); ++i) {
            const TIdx* item = list.GetIdx(i);
            if (StoredKey(static_cast<const void*>(&item->Cir.RepAval), key))
                ByFed[key].push_back(i);
            else
                Others.push_back(i);
        }
        Built = true;
        Revision = list.Revision();
    }
};

using TIndexes = listindex::TRegistry<TFeederIndex>;

} // namespace

TFeederIndexScope::TFeederIndexScope(TAfrListItems& circuits) : FCircuits(circuits) { TIndexes::Open(FCircuits); }

TFeederIndexScope::~TFeederIndexScope() { TIndexes::Close(FCircuits); }

namespace feederindex {

bool OtherFeeder(TAfrListItems& circuits, const QString& fed, const QString& circuit, bool& found)
{
    if (TIndexes::Empty() || fed.isEmpty())
        return false;
    TFeederIndex* x = TIndexes::Find(circuits);
    if (!x)
        return false;
    QString key;
    if (!AsciiKey(reinterpret_cast<const char16_t*>(fed.constData()), fed.size(), key))
        return false;
    // This must precede the look-up: after an insertion or a removal the stored positions could
    // point at other circuits.
    if (!x->Built || x->Revision != circuits.Revision())
        x->Build(circuits);
    // Each circuit named is checked as the walk checks it.
    const auto other = [&](int i) {
        const TIdx* e = circuits.GetIdx(i);
        return e && SameRef(e->Cir.RepAval, fed) && !SameRef(e->Repere, circuit);
    };
    // Written only once an answer is certain; the early returns leave the caller's variable alone.
    found = false;
    // If positions 4 and 9 share the key and `circuit` is the one at 4, the entry at 9 makes the
    // answer true.
    if (const auto own = x->ByFed.constFind(key); own != x->ByFed.constEnd())
        found = std::any_of(own->begin(), own->end(), other);
    found = found || std::any_of(x->Others.begin(), x->Others.end(), other);
    return true;
}

void FedNameWritten(const TAfrListItems& circuits)
{
    if (TIndexes::Empty())
        return;
    if (TFeederIndex* x = TIndexes::Find(circuits))
        x->Built = false;
}

} // namespace feederindex

} // namespace fer
