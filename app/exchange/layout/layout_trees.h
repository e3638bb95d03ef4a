#pragma once
// The network trees of the layout dialog, built from the rows of the import
// file: a root per distribution fed by no imported circuit, below it the
// circuits that feed distributions (with those distributions), the busbar
// circuits (with what hangs on them) and the other circuits with their
// receivers. Only distributions can be selected, one per tree.
#include "exchange/layout/layout_import_run.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace fer {

struct TLayoutTreeNode {
    QString Ref, Designation, Amont, Kind, Guid;
    int DistribKind = -1;         // the row's TTypeDistrib, -1 for a circuit or receiver
    std::optional<bool> Selected; // none: cannot be selected
    std::vector<TLayoutTreeNode> Children;
    bool IsDistribution() const { return DistribKind >= 0; }
};

struct TLayoutTreeOptions {
    bool Normal = true;         // the normal network (else the backup one)
    bool FilterNetwork = false; // the circuits carry their network (SourceNS)
    // The project has this distribution (by kind, reference and GUID).
    std::function<bool(int kind, const QString& ref, const QString& guid)> InProject;
    // The style names by number (receiver kinds and the file's styles).
    std::function<QString(int)> StyleName;
    // A circuit feeding several distributions is reported here.
    std::function<void(const QString& circuit, const QString& message)> Log;
};

std::vector<TLayoutTreeNode> BuildNetworkTree(const TLayoutGrids& grids, const TLayoutTreeOptions& options);
// Whether the rows hold a backup network (a distribution with a backup upstream).
bool HasBackupNetwork(const TLayoutGrids& grids);

// Checks `node` and unchecks every other distribution of the tree; a node
// that cannot be selected is left as it is (false).
bool SelectDistribution(std::vector<TLayoutTreeNode>& roots, TLayoutTreeNode& node, bool checked);
// The checked distribution of a tree, none when none.
const TLayoutTreeNode* SelectedDistribution(const std::vector<TLayoutTreeNode>& roots);
TLayoutTreeNode* FindLayoutNode(std::vector<TLayoutTreeNode>& roots, const QString& ref);

// The references of the distributions that the trees' selection leaves out
// (the backup tree counting only when the project has a backup supply).
QStringList LeftOutDistributions(const std::vector<TLayoutTreeNode>& normal, const std::vector<TLayoutTreeNode>& backup,
                                 bool backupSupply);
// Removes the left-out distributions and their circuits from the grids,
// except a circuit that feeds a distribution still kept.
void PruneLeftOut(TLayoutGrids& grids, const QStringList& leftOut);

// The checked distributions without counterpart in the project, at most one
// per tree (the normal tree first).
std::vector<const TLayoutTreeNode*> UnmatchedDistributions(const std::vector<TLayoutTreeNode>& normal,
                                                           const std::vector<TLayoutTreeNode>& backup,
                                                           bool backupSupply,
                                                           const std::function<bool(int, const QString&)>& inProject);

} // namespace fer
