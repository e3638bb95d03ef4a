#include "document/name_index.h"

#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/list_index_registry.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace fer {

namespace {

using listindex::AsciiKeyIn;
using listindex::kNameUnits;
using listindex::StoredKey;

struct TNameIndex {
    const TAfrListItems* List = nullptr;
    int Scopes = 0;
    bool Built = false;
    uint64_t Revision = 0;
    // Some item's name has units the keys do not fold: the list is searched.
    bool Others = false;
    QHash<QString, int> First;
    QHash<QString, int> Second; // of the names borne by more than one item

    void Build(const TAfrListItems& list)
    {
        First.clear();
        Second.clear();
        Others = false;
        QString key;
        for (int i = 1; i <= list.Count(); ++i) {
            const TIdx* item = list.GetIdx(i);
            if (!StoredKey(static_cast<const void*>(&item->Repere), key)) {
                Others = true;
                break;
            }
            if (!First.contains(key))
                First.insert(key, i);
            else if (!Second.contains(key))
                Second.insert(key, i);
        }
        Built = true;
        Revision = list.Revision();
    }
};

using TIndexes = listindex::TRegistry<TNameIndex>;

} // namespace

TNameIndexScope::TNameIndexScope(TAfrListItems& list) : FList(list) { TIndexes::Open(FList); }

TNameIndexScope::~TNameIndexScope() { TIndexes::Close(FList); }

namespace nameindex {

namespace {

// The index of `list` as it stands, with the key of `value` (made in
// `units`, kNameUnits of them); null when it cannot answer for that name.
TNameIndex* IndexFor(TAfrListItems& list, const QString& value, char16_t* units, QString& key)
{
    if (TIndexes::Empty() || value.isEmpty())
        return nullptr;
    TNameIndex* x = TIndexes::Find(list);
    if (!x || !AsciiKeyIn(reinterpret_cast<const char16_t*>(value.constData()), value.size(), units, key))
        return nullptr;
    if (!x->Built || x->Revision != list.Revision())
        x->Build(list);
    return x->Others ? nullptr : x;
}

// Whether the item at `position` still bears the name (else the index is
// gathered again at the next question).
bool StillNamed(TNameIndex& x, TAfrListItems& list, int position, const QString& value)
{
    const TIdx* item = list.GetIdx(position);
    if (item && SameRef(item->Repere, value))
        return true;
    x.Built = false;
    return false;
}

} // namespace

bool Lookup(TAfrListItems& list, const QString& value, int& position)
{
    char16_t units[kNameUnits];
    QString key;
    TNameIndex* x = IndexFor(list, value, units, key);
    if (!x)
        return false;
    const auto found = x->First.constFind(key);
    if (found == x->First.constEnd()) {
        position = 0;
        return true;
    }
    if (!StillNamed(*x, list, *found, value))
        return false;
    position = *found;
    return true;
}

bool Repeated(TAfrListItems& list, const QString& value, bool& repeated)
{
    char16_t units[kNameUnits];
    QString key;
    TNameIndex* x = IndexFor(list, value, units, key);
    if (!x)
        return false;
    const auto second = x->Second.constFind(key);
    if (second == x->Second.constEnd()) {
        repeated = false;
        return true;
    }
    if (!StillNamed(*x, list, x->First.value(key), value) || !StillNamed(*x, list, *second, value))
        return false;
    repeated = true;
    return true;
}

void NameWritten(const TAfrListItems& list)
{
    if (TIndexes::Empty())
        return;
    if (TNameIndex* x = TIndexes::Find(list))
        x->Built = false;
}

} // namespace nameindex

} // namespace fer
