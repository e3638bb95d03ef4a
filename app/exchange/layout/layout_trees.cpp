/*
 * Builds the tree of distributions, circuits and receivers of one network from the import grids,
 * and works out what the user's choice in it leaves out. TTreeBuilder indexes the rows by name,
 * then walks down from the boards that no known circuit feeds. The selection functions work on the
 * finished trees, where a node with a Selected value can be checked. LeftOutDistributions turns
 * the checks of the normal and backup trees into a list of names, and PruneLeftOut then removes
 * the matching rows from the grids.
 */
#include "exchange/layout/layout_trees.h"

#include "exchange/record_names.h"

#include <QHash>
#include <QSet>

namespace fer {

namespace {

// Serves for one tree: Roots leaves Selected and the order of its walk in the object. It keeps
// references to the grids and options, which must outlive it, and its indexes hold row numbers, so
// no row may be deleted meanwhile.
class TTreeBuilder {
public:
    TTreeBuilder(const TLayoutGrids& g, const TLayoutTreeOptions& o) : G(g), O(o)
    {
        for (int r = 0; r < G.Cir.RowCount(); ++r) {
            Circuits.insert(RecordNameKey(G.Cir.Cell(r, CirCol::Circuit)));
            OfBoard[RecordNameKey(G.Cir.Cell(r, CirCol::Tableau))].push_back(r);
        }
        // A receiver is filed under its circuit and, if AffectCEP is filled, under that
        // distribution too, so it can appear in both places of the tree.
        for (int x = 0; x < G.Rec.RowCount(); ++x) {
            Receivers[RecordNameKey(G.Rec.Cell(x, RecCol::Circuit))].push_back(x);
            if (!G.Rec.Cell(x, RecCol::AffectCEP).isEmpty())
                OnTrunking[RecordNameKey(G.Rec.Cell(x, RecCol::AffectCEP))].push_back(x);
        }
        // Fed maps a circuit to the boards it feeds in the network being built; boards without an
        // upstream there are not filed.
        for (int r = 0; r < G.Tab.RowCount(); ++r)
            if (!Upstream(r).isEmpty())
                Fed[RecordNameKey(Upstream(r))].push_back(r);
    }

    // A board is a root unless a circuit of the grid feeds it. An upstream name that matches no
    // circuit still leaves it a root.
    std::vector<TLayoutTreeNode> Roots()
    {
        std::vector<TLayoutTreeNode> out;
        for (int r = 0; r < G.Tab.RowCount(); ++r) {
            const QString up = Upstream(r);
            const QString other = G.Tab.Cell(r, O.Normal ? TabCol::CircAmontS : TabCol::CircAmontN);
            // A board with nothing upstream here but fed by a known circuit on the other network
            // is not a root either. In the normal tree, an empty CircAmontN with CircAmontS "C9"
            // leaves the board out if C9 exists; with both empty it is a root.
            if (IsCircuit(up) || (up.isEmpty() && IsCircuit(other)))
                continue;
            // In the backup tree, a board without a backup upstream does not belong at all.
            if (!O.Normal && up.isEmpty())
                continue;
            TLayoutTreeNode n = DistributionNode(r, QStringLiteral("Source"));
            // At most one board is preselected: the first in walk order that the project already
            // holds. The flag is updated before the descent so that the boards below see it.
            n.Selected = !Selected && InProject(n);
            Selected = Selected || *n.Selected;
            AddBelow(n, n.Ref, QString());
            out.push_back(std::move(n));
        }
        return out;
    }

private:
    QString Upstream(int r) const { return G.Tab.Cell(r, O.Normal ? TabCol::CircAmontN : TabCol::CircAmontS); }
    bool IsCircuit(const QString& ref) const { return !ref.isEmpty() && Circuits.contains(RecordNameKey(ref)); }
    bool InProject(const TLayoutTreeNode& n) const { return O.InProject && O.InProject(n.DistribKind, n.Ref, n.Guid); }
    // A circuit without a mark belongs to the normal network only, and "NS" belongs to both.
    // Without the filter each circuit passes.
    bool OnNetwork(int c) const
    {
        if (!O.FilterNetwork)
            return true;
        const QString ns = G.Cir.Cell(c, CirCol::NormalSecours).toUpper();
        if (ns.isEmpty())
            return O.Normal;
        return O.Normal ? (ns == QLatin1String("N") || ns == QLatin1String("NS"))
                        : (ns == QLatin1String("S") || ns == QLatin1String("NS"));
    }

    TLayoutTreeNode DistributionNode(int r, const QString& kind) const
    {
        TLayoutTreeNode n;
        n.Ref = G.Tab.Cell(r, TabCol::Tableau);
        n.Designation = G.Tab.Cell(r, TabCol::Designation);
        n.Amont = Upstream(r);
        n.Kind = kind;
        n.Guid = G.Tab.Cell(r, TabCol::GUID);
        n.DistribKind = G.Tab.Cell(r, TabCol::TypeTableau).toInt();
        return n;
    }

    // Selected is not set here, and that is what keeps a circuit from being checked later.
    TLayoutTreeNode CircuitNode(int c, const QString& kind) const
    {
        TLayoutTreeNode n;
        n.Ref = G.Cir.Cell(c, CirCol::Circuit);
        n.Designation = G.Cir.Cell(c, CirCol::Designation);
        n.Amont = G.Cir.Cell(c, CirCol::Tableau);
        n.Kind = kind;
        n.Guid = G.Cir.Cell(c, CirCol::GUID);
        return n;
    }

    // Adds to `node` the circuits of board `d` that hang on `busbar`, or directly on the board
    // when `busbar` is empty. It calls itself for a busbar with the same board, and for a fed
    // board with that board's name and no busbar.
    void AddBelow(TLayoutTreeNode& node, const QString& d, const QString& busbar)
    {
        // Levels past 64 get no children, which ends the walk. The count is given back on both
        // exits, so it measures the depth of the current branch and not the number of nodes.
        if (++Depth > 64) { // a loop in the rows
            --Depth;
            return;
        }
        for (int c : OfBoard.value(RecordNameKey(d))) {
            if (!OnNetwork(c))
                continue;
            const QString jdb = G.Cir.Cell(c, CirCol::JdbAmont);
            // A circuit that names a busbar is skipped at board level and picked up in the
            // busbar's own pass. If C2 has JdbAmont "J1", it appears under J1 and not beside it.
            if (busbar.isEmpty() ? !jdb.isEmpty() : !SameRecordName(jdb, busbar))
                continue;
            const QString ref = G.Cir.Cell(c, CirCol::Circuit);
            const std::vector<int> fed = ref.isEmpty() ? std::vector<int>() : Fed.value(RecordNameKey(ref));
            // Tested before `fed`, so a busbar circuit is shown as such even if a board names it
            // as its upstream.
            if (G.Cir.Cell(c, CirCol::Traitement).toInt() == 4) {
                TLayoutTreeNode n = CircuitNode(c, QStringLiteral("Circuit jeu de barres"));
                AddBelow(n, d, ref);
                node.Children.push_back(std::move(n));
            } else if (!fed.empty()) {
                TLayoutTreeNode n = CircuitNode(c, QStringLiteral("Circuit distribution"));
                QStringList names;
                for (int r : fed) {
                    TLayoutTreeNode dn = DistributionNode(r, QStringLiteral("Distribution"));
                    names << dn.Ref;
                    // Once a board is selected, later nested boards start unchecked and their kind
                    // becomes -1. Before that, a nested board needs a GUID as well as a match in
                    // the project, which is stricter than for roots.
                    if (Selected) {
                        dn.DistribKind = -1;
                        dn.Selected = false;
                    } else {
                        dn.Selected = !dn.Guid.isEmpty() && InProject(dn);
                        Selected = *dn.Selected;
                    }
                    AddBelow(dn, dn.Ref, QString());
                    n.Children.push_back(std::move(dn));
                }
                // The boards all stay in the tree; this only reports them. If C1 feeds T2 and T3,
                // the message lists "T2; T3".
                if (fed.size() > 1 && O.Log)
                    O.Log(ref, QStringLiteral("Le circuit %1 ne doit pas alimenter plusieurs tableaux (%2).")
                                   .arg(ref, names.join(QLatin1String("; "))));
                node.Children.push_back(std::move(n));
            } else {
                const QString style = G.Cir.Cell(c, CirCol::Style);
                bool number = false;
                const int no = style.toInt(&number);
                QString kind = QStringLiteral("Circuit");
                // A style that is a positive number is shown by its name when StyleName is given;
                // other texts are shown as they are.
                if (!style.isEmpty())
                    kind += QLatin1Char(' ') + (number && no > 0 && O.StyleName ? O.StyleName(no) : style);
                TLayoutTreeNode n = CircuitNode(c, kind);
                for (int x : Receivers.value(RecordNameKey(ref))) {
                    // Receivers are filed by circuit name alone, and two boards may each have a
                    // circuit of that name, so the board has to match too.
                    if (!SameRecordName(G.Rec.Cell(x, RecCol::Tableau), d))
                        continue;
                    TLayoutTreeNode rn;
                    rn.Ref = G.Rec.Cell(x, RecCol::ID);
                    rn.Amont = ref;
                    const int k = G.Rec.Cell(x, RecCol::Recepteur).toInt();
                    rn.Kind = k <= 0 || !O.StyleName ? QStringLiteral("Récepteur") : O.StyleName(k);
                    rn.Guid = G.Rec.Cell(x, RecCol::GUID);
                    n.Children.push_back(std::move(rn));
                }
                node.Children.push_back(std::move(n));
            }
        }
        // Done only in the board's own pass. The busbar passes have the same `d` and would add the
        // same receivers again.
        if (busbar.isEmpty())
            for (int x : OnTrunking.value(RecordNameKey(d))) {
                TLayoutTreeNode rn;
                rn.Ref = G.Rec.Cell(x, RecCol::ID);
                rn.Amont = d;
                rn.Kind = QStringLiteral("Récepteur");
                rn.Guid = G.Rec.Cell(x, RecCol::GUID);
                node.Children.push_back(std::move(rn));
            }
        --Depth;
    }

    const TLayoutGrids& G;
    const TLayoutTreeOptions& O;
    QSet<QString> Circuits;
    QHash<QString, std::vector<int>> OfBoard, Receivers, OnTrunking, Fed;
    bool Selected = false;
    int Depth = 0;
};

// Clears the checks at all levels except on the node at address `keep`. Nodes without a Selected
// value stay without one.
void Uncheck(std::vector<TLayoutTreeNode>& nodes, const TLayoutTreeNode* keep)
{
    for (TLayoutTreeNode& n : nodes) {
        if (&n != keep && n.Selected)
            n.Selected = false;
        Uncheck(n.Children, keep);
    }
}

// A node that cannot be checked counts as unchecked, which lets CollectBelow pass through
// circuits.
bool Unchecked(const TLayoutTreeNode& n) { return !n.Selected.value_or(false); }

// Lists the unchecked boards below `node`, deeper ones first and each name once. A checked board
// stops the descent, so what it feeds is kept with it. If T1 feeds T2, T2 feeds T3 and T3 feeds
// T4, with T3 checked, a call on T1 gives T2 only.
void CollectBelow(const TLayoutTreeNode& node, QStringList& out)
{
    for (const TLayoutTreeNode& c : node.Children) {
        const bool passes = c.Kind == QLatin1String("Circuit distribution") ||
                            c.Kind == QLatin1String("Circuit jeu de barres") || c.Kind == QLatin1String("Distribution");
        if (passes && Unchecked(c))
            CollectBelow(c, out);
    }
    for (const TLayoutTreeNode& c : node.Children)
        if (c.Kind == QLatin1String("Distribution") && Unchecked(c) && RecordNamed(out, c.Ref).isEmpty())
            out << c.Ref;
}

// Takes the boards whatever their check, and may repeat a name; the list is used for removal,
// where a repeat does no harm.
void DistributionsBelow(const TLayoutTreeNode& node, QStringList& out)
{
    for (const TLayoutTreeNode& c : node.Children) {
        if (c.Kind == QLatin1String("Distribution"))
            out << c.Ref;
        DistributionsBelow(c, out);
    }
}

// Depth first, a board before what it feeds. The pointer leads into `nodes` and is valid as long
// as the tree is not changed.
const TLayoutTreeNode* FirstChecked(const std::vector<TLayoutTreeNode>& nodes)
{
    for (const TLayoutTreeNode& n : nodes) {
        if (n.IsDistribution() && n.Selected.value_or(false))
            return &n;
        if (const TLayoutTreeNode* c = FirstChecked(n.Children))
            return c;
    }
    return nullptr;
}

} // namespace

std::vector<TLayoutTreeNode> BuildNetworkTree(const TLayoutGrids& grids, const TLayoutTreeOptions& options)
{
    return TTreeBuilder(grids, options).Roots();
}

// One board with a backup upstream is enough, even if no circuit bears that name.
bool HasBackupNetwork(const TLayoutGrids& grids)
{
    for (int r = 0; r < grids.Tab.RowCount(); ++r)
        if (!grids.Tab.Cell(r, TabCol::CircAmontS).isEmpty())
            return true;
    return false;
}

// Clears the other checks of this tree before setting the node's own, so one board at most stays
// checked. Another tree is not touched. A node that cannot be checked gives false and changes
// nothing.
bool SelectDistribution(std::vector<TLayoutTreeNode>& roots, TLayoutTreeNode& node, bool checked)
{
    if (!node.Selected.has_value())
        return false;
    Uncheck(roots, &node);
    node.Selected = checked;
    return true;
}

const TLayoutTreeNode* SelectedDistribution(const std::vector<TLayoutTreeNode>& roots) { return FirstChecked(roots); }

TLayoutTreeNode* FindLayoutNode(std::vector<TLayoutTreeNode>& roots, const QString& ref)
{
    for (TLayoutTreeNode& n : roots) {
        // Nodes without a Selected value are passed over, so a circuit of the same name is not
        // returned in place of the board.
        if (n.Selected.has_value() && SameRecordName(n.Ref, ref))
            return &n;
        if (TLayoutTreeNode* c = FindLayoutNode(n.Children, ref))
            return c;
    }
    return nullptr;
}

// Starts from the unchecked roots of the normal tree and the unchecked boards below them, then
// lets the backup tree correct the list if there is a backup supply. If T1 and T2 are left out and
// T1 is a checked backup root feeding T2, both names go and the list is empty.
QStringList LeftOutDistributions(const std::vector<TLayoutTreeNode>& normal, const std::vector<TLayoutTreeNode>& backup,
                                 bool backupSupply)
{
    QStringList out;
    for (const TLayoutTreeNode& root : normal)
        if (Unchecked(root)) {
            if (RecordNamed(out, root.Ref).isEmpty())
                out << root.Ref;
            CollectBelow(root, out);
        }
    if (!backupSupply)
        return out;
    for (const TLayoutTreeNode& root : backup) {
        if (root.Selected.value_or(false)) {
            // Membership and removal by the one rule: every spelling of a
            // distribution the backup network takes goes, none is left.
            if (RemoveRecordNamed(out, root.Ref) > 0) {
                QStringList below;
                DistributionsBelow(root, below);
                for (const QString& b : below)
                    RemoveRecordNamed(out, b);
            }
        } else {
            // An unchecked backup root counts only if the normal tree has an unchecked root of the
            // same name. Its descent then adds boards that are reached through the backup network
            // alone.
            bool uncheckedInNormal = false;
            for (const TLayoutTreeNode& n : normal)
                uncheckedInNormal = uncheckedInNormal || (SameRecordName(n.Ref, root.Ref) && Unchecked(n));
            if (uncheckedInNormal) {
                if (RecordNamed(out, root.Ref).isEmpty())
                    out << root.Ref;
                CollectBelow(root, out);
            }
        }
    }
    return out;
}

// Boards go first, then the circuits of the left-out boards, except those that feed a board still
// present. If T1 is left out but its circuit C1 feeds T2, which stays, C1 stays too. Receiver rows
// are not touched here.
void PruneLeftOut(TLayoutGrids& grids, const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return;
    const auto in = [&](const QString& ref) { return !RecordNamed(leftOut, ref).isEmpty(); };
    // Runs from the last row so that a deletion does not shift the rows still to be visited.
    for (int r = grids.Tab.RowCount() - 1; r >= 0; --r)
        if (in(grids.Tab.Cell(r, TabCol::Tableau)))
            grids.Tab.DeleteRow(r);
    // Must be gathered after the boards are deleted; otherwise the circuits feeding deleted boards
    // would be kept.
    QSet<QString> feeders;
    for (int r = 0; r < grids.Tab.RowCount(); ++r)
        feeders.insert(RecordNameKey(grids.Tab.Cell(r, TabCol::CircAmontN)));
    for (int r = grids.Cir.RowCount() - 1; r >= 0; --r)
        if (in(grids.Cir.Cell(r, CirCol::Tableau)) && !feeders.contains(RecordNameKey(grids.Cir.Cell(r, CirCol::Circuit))))
            grids.Cir.DeleteRow(r);
}

// Gives at most one board per tree, the checked one, if the project lacks it. Without `inProject`
// it counts as lacking. The pointers lead into the trees passed in, which must outlive the result.
std::vector<const TLayoutTreeNode*> UnmatchedDistributions(const std::vector<TLayoutTreeNode>& normal,
                                                           const std::vector<TLayoutTreeNode>& backup,
                                                           bool backupSupply,
                                                           const std::function<bool(int, const QString&)>& inProject)
{
    std::vector<const TLayoutTreeNode*> out;
    const auto search = [&](const std::vector<TLayoutTreeNode>& roots) {
        const TLayoutTreeNode* n = FirstChecked(roots);
        if (n && !(inProject && inProject(n->DistribKind, n->Ref))) {
            // The same board checked in both trees is listed once; this return leaves the search,
            // not the function.
            for (const TLayoutTreeNode* o : out)
                if (SameRecordName(o->Ref, n->Ref))
                    return;
            out.push_back(n);
        }
    };
    search(normal);
    if (backupSupply)
        search(backup);
    return out;
}

} // namespace fer
