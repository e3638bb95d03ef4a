#include "document/name_index.h"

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
            if (!StoredKey(static_cast<const void*>(&item->Repere), key)) {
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

using TIndexes = listindex::TRegistry<TNameIndex>;

} // namespace

TNameIndexScope::TNameIndexScope(TAfrListItems& list) : FList(list) { TIndexes::Open(FList); }

TNameIndexScope::~TNameIndexScope() { TIndexes::Close(FList); }

namespace nameindex {

bool Lookup(TAfrListItems& list, const QString& value, int& position)
{
    if (TIndexes::Empty() || value.isEmpty())
        return false;
    TNameIndex* x = TIndexes::Find(list);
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
    if (TIndexes::Empty())
        return;
    if (TNameIndex* x = TIndexes::Find(list))
        x->Built = false;
}

} // namespace nameindex

} // namespace fer
