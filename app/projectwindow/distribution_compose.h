#pragma once
// The distribution tree composed from the circuits: from a main board, every
// circuit of the tree's supplies that feeds a board, transformer or busbar
// trunking leads to that distribution, and so on down. A distribution met
// twice on the way is a loop (C104). The check-box variant of the other
// windows, the status of a distribution (calculated or not) and the kind a
// node shows.
#include "projectwindow/distribution_tree.h"
#include "projectwindow/tree_sort.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace fer {

class TMDIChild;

// The distribution kind (26 board, 27 busbar trunking, 28 transformer) of a
// receiver or record kind (6 or 26, 7 or 27, 9 or 28); 0 for any other.
uint8_t DistribTypeCir(uint8_t kind);

// Whether a distribution is calculated: found in its list, its entry's state
// 0, and none of its circuits left uncalculated.
bool DistribStatusOk(TMDIChild& child, const QString& repere, uint8_t typeDist);

// Adds the node of `nameDist` under `parent` (-1 at the top) and the
// distributions it feeds. `visited` holds the references already placed: a
// reference met again raises ETabBouclage "[name] Bouclage de tableaux (C104)",
// the nodes placed so far staying in `out`.
void ComposeTree(TMDIChild& child, const QString& nameDist, TSupplySet modes, int parent, uint8_t typeDist,
                 QStringList& visited, std::vector<TDistribNode>& out, const QStringList* expanded = nullptr);

// The tree by diagram from the active supply's main board ({1, 2} for the
// normal supply, {2, 3} for the backup), or the flat sorted list. `error`
// receives the text of a loop met, the nodes built so far kept.
std::vector<TDistribNode> ComposeDistributionTree(TMDIChild& child, TTriNodes mode, TTriSens sens, QString& error);

// The check-box tree of the windows that choose distributions. By diagram
// (tnSchema) each distribution under the one that feeds it, a circuit
// feeding its own board left out, and a distribution met again on the way
// ending its branch; otherwise the flat sorted list under `nameDist`.
struct TElTreeNode {
    QString name;
    uint8_t typeCir = 0;
    int parent = -1;
    bool checked = false;
};
std::vector<TElTreeNode> ComposeElTree(TMDIChild& child, const QString& nameDist, TSupplySet modes, bool autoCheck,
                                       TTriSens sens, TTriNodes tri, uint8_t typeDist);

} // namespace fer
