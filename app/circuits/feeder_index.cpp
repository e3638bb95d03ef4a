#include "circuits/feeder_index.h"

#include "document/afr_list_items.h"
#include "document/idx.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace fer {

namespace {

constexpr qsizetype kNameUnits = 26;

// The key of a name of plain ASCII units (A-Z folded as SameRef folds them);
// false for a name with any other unit, a terminator inside or longer than a
// stored name.
bool AsciiKey(const char16_t* units, qsizetype n, QString& key)
{
    if (n > kNameUnits)
        return false;
    key.resize(n);
    for (qsizetype i = 0; i < n; ++i) {
        char16_t u = units[i];
        if (u == 0 || u >= 0x80)
            return false;
        if (u >= 'A' && u <= 'Z')
            u = char16_t(u + 32);
        key[i] = QChar(u);
    }
    return true;
}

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
            char16_t units[kNameUnits];
            std::memcpy(units, static_cast<const void*>(&item->Cir.RepAval), sizeof units);
            const qsizetype n = qsizetype(std::find(units, units + kNameUnits, char16_t(0)) - units);
            if (AsciiKey(units, n, key))
                ByFed[key].push_back(i);
            else
                Others.push_back(i);
        }
        Built = true;
        Revision = list.Revision();
    }
};

std::vector<std::unique_ptr<TFeederIndex>>& Indexes()
{
    thread_local std::vector<std::unique_ptr<TFeederIndex>> indexes;
    return indexes;
}

TFeederIndex* Find(const TAfrListItems& list)
{
    for (const auto& x : Indexes())
        if (x->List == &list)
            return x.get();
    return nullptr;
}

} // namespace

TFeederIndexScope::TFeederIndexScope(TAfrListItems& circuits) : FCircuits(circuits)
{
    TFeederIndex* x = Find(circuits);
    if (!x) {
        Indexes().push_back(std::make_unique<TFeederIndex>());
        x = Indexes().back().get();
        x->List = &circuits;
    }
    ++x->Scopes;
}

TFeederIndexScope::~TFeederIndexScope()
{
    auto& all = Indexes();
    for (auto it = all.begin(); it != all.end(); ++it)
        if ((*it)->List == &FCircuits) {
            if (--(*it)->Scopes == 0)
                all.erase(it);
            return;
        }
}

namespace feederindex {

bool OtherFeeder(TAfrListItems& circuits, const QString& fed, const QString& circuit, bool& found)
{
    if (Indexes().empty() || fed.isEmpty())
        return false;
    TFeederIndex* x = Find(circuits);
    if (!x)
        return false;
    QString key;
    if (!AsciiKey(reinterpret_cast<const char16_t*>(fed.constData()), fed.size(), key))
        return false;
    if (!x->Built || x->Revision != circuits.Revision())
        x->Build(circuits);
    // Each circuit named is checked as the walk checks it.
    const auto other = [&](int i) {
        const TIdx* e = circuits.GetIdx(i);
        return e && SameRef(e->Cir.RepAval, fed) && !SameRef(e->Repere, circuit);
    };
    found = false;
    if (const auto own = x->ByFed.constFind(key); own != x->ByFed.constEnd())
        found = std::any_of(own->begin(), own->end(), other);
    found = found || std::any_of(x->Others.begin(), x->Others.end(), other);
    return true;
}

void FedNameWritten(const TAfrListItems& circuits)
{
    if (Indexes().empty())
        return;
    if (TFeederIndex* x = Find(circuits))
        x->Built = false;
}

} // namespace feederindex

} // namespace fer
