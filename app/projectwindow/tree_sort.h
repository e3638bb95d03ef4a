#pragma once
// The flat list of the distribution tree: every distribution of the tab strip
// whose supply mode belongs to the tree shown, ordered by name, kind, current
// or registration order. Pure logic over the distributions' figures.
#include "records/preferences_afr.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fer {

// One distribution as the flat list sees it.
struct TDistribSortEntry {
    QString name;
    uint8_t recept = 0;     // receiver kind of its index entry
    uint8_t modeSecTab = 0; // 1 normal only, 2 both, 3 backup only
    float power = 0;        // authorised current
    float conso = 0;        // consumption
    float dispo = 0;        // available current
};

// The supply modes of a tree: {1, 2} for the normal supply, {2, 3} for the backup.
struct TSupplySet {
    uint8_t first = 1;
    uint8_t second = 2;
    bool Contains(uint8_t mode) const { return mode == first || mode == second; }
};
TSupplySet SupplySetOf(bool normalSupply);

// The sort key of an entry; empty for a mode that lists nothing.
// Currents: the value times 100, truncated, zero-padded on the left to ten
// characters, "=" and the name.
QString DistribSortKey(TTriNodes mode, const TDistribSortEntry& entry);

// The entries (given in tab order) that the flat list shows, in its order:
// sorted by key ignoring case, tab order kept for equal keys and for
// tnCreation; reversed for tsDescending. Modes without a key give nothing.
std::vector<TDistribSortEntry> SortedDistribList(const std::vector<TDistribSortEntry>& tabOrder, TTriNodes mode,
                                                 TTriSens sens, TSupplySet supplies);

// The stored sort of a project, as the tree is built with it: by diagram,
// ascending, when none is stored or the stored bytes name no sort.
struct TTreeSort {
    TTriNodes mode = TTriNodes::tnSchema;
    TTriSens sens = TTriSens::tsAscending;
};
TTreeSort StoredTreeSort(const TOptLastUse& last);

} // namespace fer
