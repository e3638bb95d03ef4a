/*
 * Turns the project's board and busbar trunking records into the nodes shown as the distribution
 * tree. The diagram form gathers the records into one list, finds the board of each feeding
 * circuit, links distributions by upper-cased name, cuts loops and then walks down from the roots.
 * The sorted form starts from the tab captions instead, collects their currents and lets the
 * sorting code order them into a flat list. Nodes refer to their parent by index in the returned
 * vector, so the order of the result matters.
 */
#include "projectwindow/distribution_tree.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <QHash>
#include <functional>

namespace fer {

namespace {

// Working entry for one distribution. The feeding circuit comes from the record; feederBoard stays
// empty until the circuits are read in a second pass, and is then held in upper case.
struct TDistrib {
    QString name;
    uint8_t type = 0;
    QString feederCircuit;
    QString feederBoard; // the distribution of the feeding circuit
};

// Receiver kinds 6, 7 and 9 name the distributions 26, 27 and 28 they feed.
uint8_t DistribKind(uint8_t kind)
{
    switch (kind) {
    case 6: return 26;
    case 7: return 27;
    case 9: return 28;
    default: return kind;
    }
}

} // namespace

std::vector<TDistribNode> BuildDistributionTree(TMDIChild& child)
{
    // Positions in this list identify the distributions in byName, parent and roots, so it must
    // not be reordered or shortened once those are filled.
    std::vector<TDistrib> all;
    for (int i = 1; i <= child.Tableaux().Count(); ++i) {
        TRecTab t{};
        if (!child.LitTab(i, t))
            continue;
        all.push_back({t.TabData.RepTab.text(), t.DebR.tRec, t.TabData.CircAmontN.text(), {}});
    }
    for (int i = 1; i <= child.KanaPrefs().Count(); ++i) {
        TRecKan k{};
        if (!child.LitKan(i, k))
            continue;
        all.push_back({k.KanData.RepKan.text(), k.DebR.tRec, k.KanData.CircAmontKan.text(), {}});
    }
    // Upper-cased keys make the lookup ignore case. On a duplicate name the later entry replaces
    // the earlier one, so a trunking wins over a board of the same name.
    QHash<QString, int> byName;
    for (int i = 0; i < int(all.size()); ++i)
        byName.insert(all[size_t(i)].name.toUpper(), i);
    // Without a normal supply this is empty, and the root sort below then puts no board ahead of
    // the others.
    const QString supply = child.FNormale ? child.FNormale->FData.Repere.text().toUpper() : QString();
    for (TDistrib& d : all) {
        TRecCir cir{};
        if (!d.feederCircuit.isEmpty() && child.Circuits().NoItem(d.feederCircuit) > 0 &&
            child.LitCir(d.feederCircuit, cir))
            d.feederBoard = cir.DataSais.TabAmont.text().toUpper();
    }
    // Parents by name; a distribution fed by nothing known hangs from the top.
    std::vector<int> parent(all.size(), -1);
    for (size_t i = 0; i < all.size(); ++i) {
        // A distribution that names itself as its feeder keeps parent -1 and becomes a root.
        const auto it = byName.find(all[i].feederBoard);
        if (it != byName.end() && size_t(*it) != i)
            parent[i] = *it;
    }
    // A loop is cut where it is met: the first of its members goes to the top.
    for (size_t i = 0; i < all.size(); ++i) {
        // Follows the parents from i until the top or a repeated entry. With 0 under 1, 1 under 2
        // and 2 under 1, the walk from 0 stops at p = 1, which becomes a root with 0 and 2 below
        // it. Uncut, none of them could be reached from a root and all would be missing from the
        // result.
        std::vector<bool> seen(all.size(), false);
        int p = int(i);
        while (p >= 0 && !seen[size_t(p)]) {
            seen[size_t(p)] = true;
            p = parent[size_t(p)];
        }
        if (p >= 0)
            parent[size_t(p)] = -1;
    }
    // Roots: the main board (fed by the normal supply) first, then the others in list order.
    std::vector<int> roots;
    for (size_t i = 0; i < all.size(); ++i)
        if (parent[i] < 0)
            roots.push_back(int(i));
    // The stable sort keeps list order among the roots that compare equal.
    std::stable_sort(roots.begin(), roots.end(), [&](int a, int b) {
        const bool ma = all[size_t(a)].feederCircuit.toUpper() == supply && !supply.isEmpty();
        const bool mb = all[size_t(b)].feederCircuit.toUpper() == supply && !supply.isEmpty();
        return ma && !mb;
    });
    std::vector<TDistribNode> out;
    std::function<void(int, int, int)> add = [&](int i, int parentNode, int depth) {
        // The index is taken before the push, so it is this node's own place and the parent index
        // given to its children. The recursion ends because the loops were cut above.
        const int node = int(out.size());
        out.push_back({all[size_t(i)].name, all[size_t(i)].type, parentNode, depth});
        for (size_t j = 0; j < all.size(); ++j)
            if (parent[j] == i)
                add(int(j), node, depth + 1);
    };
    for (int r : roots)
        add(r, -1, 0);
    return out;
}

// Looks each caption up among the boards first, then among the trunkings. A caption found in
// neither, or whose record cannot be read, yields no entry, so the result can be shorter than the
// tab list.
std::vector<TDistribSortEntry> DistribSortEntries(TMDIChild& child)
{
    std::vector<TDistribSortEntry> out;
    const bool normalTree = child.FOptGen.OptAffiche.TypeArbo == 1;
    for (const QString& caption : child.TabSet1) {
        if (const int no = child.Tableaux().NoItem(caption); no > 0) {
            const TIdx* idx = child.Tableaux().GetIdx(no);
            TRecTab t{};
            if (!idx || !child.LitTab(no, t))
                continue;
            TDistribSortEntry e{idx->Repere.text(), idx->Recept, idx->Distrib.ModeSecTab};
            if (normalTree) {
                e.power = t.BilanData.IAutoriseTab;
                e.conso = t.BilanData.SigmaITab;
                e.dispo = t.BilanData.IDispoTab;
            } else {
                e.power = t.BilanSecours.IAutoriseTabS;
                e.conso = t.BilanSecours.SigmaITabS;
                e.dispo = t.BilanSecours.IDispoTabS;
            }
            out.push_back(e);
        } else if (const int kan = child.KanaPrefs().NoItem(caption); kan > 0) {
            const TIdx* idx = child.KanaPrefs().GetIdx(kan);
            TRecKan k{};
            if (!idx || !child.LitKan(kan, k))
                continue;
            // A trunking has one set of currents here, used whatever the tree type.
            out.push_back({idx->Repere.text(), idx->Recept, idx->Distrib.ModeSecTab, k.ResultKan.IAutoriseKan,
                           k.ResultKan.SigmaIKan, k.ResultKan.IDispoKan});
        }
    }
    return out;
}

std::vector<TDistribNode> BuildDistributionTree(TMDIChild& child, TTriNodes mode, TTriSens sens)
{
    if (mode == TTriNodes::tnSchema)
        return BuildDistributionTree(child);
    std::vector<TDistribNode> out;
    // The entries carry the receiver kind, so it is converted to the record number that the
    // diagram form puts in the same field: 6 becomes 26.
    for (const TDistribSortEntry& e :
         SortedDistribList(DistribSortEntries(child), mode, sens, SupplySetOf(child.SrcNormaleActive())))
        out.push_back({e.name, DistribKind(e.recept), -1, 0});
    return out;
}

} // namespace fer
