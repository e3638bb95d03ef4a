#pragma once
// What the indexes of a list's stored names share: the key a stored name is
// filed under, and the indexes open on this thread, one per list, each kept
// while a work holds a scope open on its list.
#include <QString>

#include <memory>
#include <vector>

namespace fer {

class TAfrListItems;

namespace listindex {

// The units of a stored name.
constexpr qsizetype kNameUnits = 26;

// The key of a name of plain ASCII units (A-Z folded as SameRef folds them);
// false for a name with any other unit, a terminator inside or longer than a
// stored name.
bool AsciiKey(const char16_t* units, qsizetype n, QString& key);
// The same key made in `out` (room for kNameUnits units), `key` reading it
// there: a key to look up with, made without an allocation, that lives as
// long as `out`.
bool AsciiKeyIn(const char16_t* units, qsizetype n, char16_t* out, QString& key);
// The key of a stored name field of kNameUnits units, ended by its first
// terminator; false as AsciiKey.
bool StoredKey(const void* field, QString& key);

// The indexes of kind T open on this thread. T has the members `List` (the
// list it indexes) and `Scopes` (the scopes open on it).
template <typename T>
class TRegistry {
public:
    static bool Empty() { return All().empty(); }
    static T* Find(const TAfrListItems& list)
    {
        for (const auto& x : All())
            if (x->List == &list)
                return x.get();
        return nullptr;
    }
    // A scope opens on `list`: its index is made on the first one.
    static void Open(const TAfrListItems& list)
    {
        T* x = Find(list);
        if (!x) {
            All().push_back(std::make_unique<T>());
            x = All().back().get();
            x->List = &list;
        }
        ++x->Scopes;
    }
    // A scope on `list` ends: its index goes with the last one.
    static void Close(const TAfrListItems& list)
    {
        auto& all = All();
        for (auto it = all.begin(); it != all.end(); ++it)
            if ((*it)->List == &list) {
                if (--(*it)->Scopes == 0)
                    all.erase(it);
                return;
            }
    }

private:
    static std::vector<std::unique_ptr<T>>& All()
    {
        thread_local std::vector<std::unique_ptr<T>> all;
        return all;
    }
};

} // namespace listindex

} // namespace fer
