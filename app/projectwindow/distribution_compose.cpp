#include "projectwindow/distribution_compose.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "projectwindow/mdi_child.h"

#include <functional>

namespace fer {

namespace {

bool FeedsDistribution(uint8_t recept) { return recept == 6 || recept == 7 || recept == 9; }

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

int DepthUnder(const std::vector<TDistribNode>& out, int parent)
{
    return parent < 0 ? 0 : out[size_t(parent)].depth + 1;
}

} // namespace

uint8_t DistribTypeCir(uint8_t kind)
{
    switch (kind) {
    case 6:
    case 26: return 26;
    case 7:
    case 27: return 27;
    case 9:
    case 28: return 28;
    default: return 0;
    }
}

bool DistribStatusOk(TMDIChild& child, const QString& repere, uint8_t typeDist)
{
    const TIdx* idx = nullptr;
    switch (typeDist) {
    case 6:
    case 9:
    case 26:
    case 28:
        if (const int no = child.Tableaux().NoItem(repere); no > 0)
            idx = child.Tableaux().GetIdx(no);
        break;
    case 7:
    case 27:
        if (const int no = child.KanaPrefs().NoItem(repere); no > 0)
            idx = child.KanaPrefs().GetIdx(no);
        break;
    default: return false;
    }
    if (!idx || idx->Etat != 0)
        return false;
    // With the circuits gathered by board, only the board's own are looked at:
    // one to calculate again or in error (as DistAsCirNotCalc tells).
    TListCircuits& circuits = child.Circuits();
    if (const std::vector<int>* own = circuits.CircuitsOfBoard(repere)) {
        for (int i : *own) {
            const TIdx* item = circuits.GetIdx(i);
            if (item && (item->Etat == 2 || item->Etat == 16) && item->Cir.TabAmont.equals(QStringView(repere), Qt::CaseInsensitive))
                return false;
        }
        return true;
    }
    return !circuits.DistAsCirNotCalc(repere);
}

void ComposeTree(TMDIChild& child, const QString& nameDist, TSupplySet modes, int parent, uint8_t typeDist,
                 QStringList& visited, std::vector<TDistribNode>& out, const QStringList* expanded)
{
    // A feeder without its distribution yet places nothing (and is no loop).
    if (nameDist.isEmpty())
        return;
    // 1. A distribution met again closes a loop.
    if (visited.contains(nameDist, Qt::CaseInsensitive))
        throw ETabBouclage(QStringLiteral("[") + nameDist + QStringLiteral("] ") +
                           QStringLiteral("Bouclage de tableaux (C104)"));
    visited << nameDist;
    // 2. Its node.
    TDistribNode node;
    node.name = nameDist;
    node.type = DistribTypeCir(typeDist);
    node.parent = parent;
    node.depth = DepthUnder(out, parent);
    node.statusOk = DistribStatusOk(child, nameDist, typeDist);
    node.expanded = !expanded || expanded->contains(nameDist);
    const int self = int(out.size());
    out.push_back(node);
    // 3.-4. The distributions its circuits feed, in list order.
    TListCircuits& circuits = child.Circuits();
    const auto place = [&](int i) {
        const TIdx* idx = circuits.GetIdx(i);
        // The kind and mode first: only a feeder's board name is read.
        if (!idx || !FeedsDistribution(idx->Recept) || !modes.Contains(idx->Cir.ModeCir) ||
            !SameName(idx->Cir.TabAmont.text(), nameDist))
            return;
        ComposeTree(child, idx->Cir.RepAval.text(), modes, self, idx->Recept, visited, out, expanded);
    };
    // With the circuits gathered by board, only the board's own are walked
    // (a copy: the branches below ask for theirs).
    if (const std::vector<int>* own = circuits.CircuitsOfBoard(nameDist)) {
        const std::vector<int> onBoard = *own;
        for (int i : onBoard)
            place(i);
        return;
    }
    if (circuits.TabAlimCir(nameDist) <= 0)
        return;
    for (int i = 1; i <= circuits.Count(); ++i)
        place(i);
}

std::vector<TDistribNode> ComposeDistributionTree(TMDIChild& child, TTriNodes mode, TTriSens sens, QString& error)
{
    std::vector<TDistribNode> out;
    const bool normal = child.SrcNormaleActive();
    const TSupplySet modes = SupplySetOf(normal);
    if (mode != TTriNodes::tnSchema) {
        for (const TDistribSortEntry& e : SortedDistribList(DistribSortEntries(child), mode, sens, modes)) {
            TDistribNode n;
            n.name = e.name;
            n.type = DistribTypeCir(e.recept);
            n.statusOk = DistribStatusOk(child, e.name, e.recept);
            out.push_back(n);
        }
        return out;
    }
    // 5. The root: the main board of the supply shown.
    const QString root = normal ? (child.SourceNormale() ? child.RepereTGBTN() : QString())
                                : (child.SecoursExiste() ? child.RepereTGBTS() : QString());
    if (root.isEmpty())
        return out;
    // 6. The tree from it; a loop stops the build where it is met. Every
    // board asks for the circuits it feeds: they are gathered once.
    const TBoardIndexScope boards(child.Circuits());
    QStringList visited;
    try {
        ComposeTree(child, root, modes, -1, 6, visited, out);
    } catch (const ETabBouclage& e) {
        error = e.message();
    }
    return out;
}

std::vector<TElTreeNode> ComposeElTree(TMDIChild& child, const QString& nameDist, TSupplySet modes, bool autoCheck,
                                       TTriSens sens, TTriNodes tri, uint8_t typeDist)
{
    std::vector<TElTreeNode> out;
    if (tri != TTriNodes::tnSchema) {
        std::vector<TDistribSortEntry> list = SortedDistribList(DistribSortEntries(child), tri, sens, modes);
        for (const TDistribSortEntry& e : list)
            out.push_back({e.name, DistribTypeCir(typeDist), -1, autoCheck});
        return out;
    }
    TListCircuits& circuits = child.Circuits();
    // The distributions on the current branch: one met again ends it.
    QStringList branch;
    std::function<void(const QString&, int, uint8_t)> add = [&](const QString& name, int parent, uint8_t kind) {
        if (branch.contains(name, Qt::CaseInsensitive))
            return;
        const int self = int(out.size());
        out.push_back({name, DistribTypeCir(kind), parent, autoCheck && parent >= 0});
        if (circuits.TabAlimCir(name) <= 0)
            return;
        branch << name;
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* idx = circuits.GetIdx(i);
            if (!idx || !modes.Contains(idx->Cir.ModeCir) || !SameName(idx->Cir.TabAmont.text(), name) ||
                !FeedsDistribution(idx->Recept) || SameName(idx->Cir.RepAval.text(), name) ||
                idx->Cir.RepAval.text().isEmpty())
                continue;
            add(idx->Cir.RepAval.text(), self, idx->Recept);
        }
        branch.removeLast();
    };
    add(nameDist, -1, typeDist);
    return out;
}

} // namespace fer
