#include "document/name_index.h"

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

struct TNameIndex {
    const TAfrListItems* List = nullptr;
    int Scopes = 0;
    bool Built = false;
    uint64_t Revision = 0;
    // Some item's name has units the keys do not fold: the list is searched.
    bool Others = false;
    QHash<QString, int> First;

    void Build(const TAfrListItems& list)
    {
        First.clear();
        Others = false;
        QString key;
        for (int i = 1; i <= list.Count(); ++i) {
            const TIdx* item = list.GetIdx(i);
            char16_t units[kNameUnits];
            std::memcpy(units, static_cast<const void*>(&item->Repere), sizeof units);
            const qsizetype n = qsizetype(std::find(units, units + kNameUnits, char16_t(0)) - units);
            if (!AsciiKey(units, n, key)) {
                Others = true;
                break;
            }
            if (!First.contains(key))
                First.insert(key, i);
        }
        Built = true;
        Revision = list.Revision();
    }
};

std::vector<std::unique_ptr<TNameIndex>>& Indexes()
{
    thread_local std::vector<std::unique_ptr<TNameIndex>> indexes;
    return indexes;
}

TNameIndex* Find(const TAfrListItems& list)
{
    for (const auto& x : Indexes())
        if (x->List == &list)
            return x.get();
    return nullptr;
}

} // namespace

TNameIndexScope::TNameIndexScope(TAfrListItems& list) : FList(list)
{
    TNameIndex* x = Find(list);
    if (!x) {
        Indexes().push_back(std::make_unique<TNameIndex>());
        x = Indexes().back().get();
        x->List = &list;
    }
    ++x->Scopes;
}

TNameIndexScope::~TNameIndexScope()
{
    auto& all = Indexes();
    for (auto it = all.begin(); it != all.end(); ++it)
        if ((*it)->List == &FList) {
            if (--(*it)->Scopes == 0)
                all.erase(it);
            return;
        }
}

namespace nameindex {

bool Lookup(TAfrListItems& list, const QString& value, int& position)
{
    if (Indexes().empty() || value.isEmpty())
        return false;
    TNameIndex* x = Find(list);
    if (!x)
        return false;
    QString key;
    if (!AsciiKey(reinterpret_cast<const char16_t*>(value.constData()), value.size(), key))
        return false;
    if (!x->Built || x->Revision != list.Revision())
        x->Build(list);
    if (x->Others)
        return false;
    const auto found = x->First.constFind(key);
    if (found == x->First.constEnd()) {
        position = 0;
        return true;
    }
    // The item itself still bears the name (else the index is gathered again).
    const TIdx* item = list.GetIdx(*found);
    if (!item || !SameRef(item->Repere, value)) {
        x->Built = false;
        return false;
    }
    position = *found;
    return true;
}

void NameWritten(const TAfrListItems& list)
{
    if (Indexes().empty())
        return;
    if (TNameIndex* x = Find(list))
        x->Built = false;
}

} // namespace nameindex

} // namespace fer
