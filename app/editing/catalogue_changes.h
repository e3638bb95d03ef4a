#pragma once
// Which catalogue kinds changed between a project's catalogue files and the
// newly chosen ones, what the user's answer leaves of them, and how one
// device's file names follow the chosen files. Pure rules over the records;
// the project's walk applies them.
#include "records/opt_calcul.h"

#include <QString>
#include <bitset>
#include <cstdint>
#include <set>
#include <vector>

namespace fer {

// A set of catalogue kinds (0..255).
using TByteSet = std::bitset<256>;

// What a supply contributes to the change: its kind (1 transformer, 2
// generator), its file and its transformer catalogue.
struct TSupplyCatalogue {
    uint8_t natSource = 0;
    QString fichierSource;
    QString catalogueTransfo;
};

// The kinds whose file differs (letter case ignored). A protection file whose
// protection kind has no catalogue installed (`unavailable`) does not count.
TByteSet CatalogueChangeSet(const TNameCons& current, const TNameCons& chosen, bool constructeurCableChanged,
                            bool cableChanged, const std::set<int>& unavailable,
                            const std::vector<TSupplyCatalogue>& supplies);

// The kinds applied for the user's answer (100 new ones only, 101 the changes
// to all, 102 everything again): with 100 only the supplies' kinds 23, 24 and
// 28 stay, and then the answer becomes 101; with 102, or 101 when nothing
// changed, every kind from 1 to 30. `answer` returns the answer in force.
TByteSet CatalogueSetForAnswer(int& answer, const TByteSet& changed);

// One file name replaced on a device.
struct TProtFileChange {
    QString oldName;
    QString newName;
};

// A device of protection kind `protBase`: its first file (and its second
// device's, when given) take the chosen file of their kind when it differs and
// the kind is in the set. The aM, aR, gR and gS fuses follow the general fuse
// member 9 or their own member (18 to 21). True when a name was replaced.
bool AffectConsProt(uint8_t protBase, QString& first, QString* second, const TNameCons& names, const TByteSet& set,
                    std::vector<TProtFileChange>* changes = nullptr);

// The log text of one change: the label and "  (%s -> %s)".
QString ChangeInfoText(const QString& label, const QString& oldValue, const QString& newValue);

} // namespace fer
