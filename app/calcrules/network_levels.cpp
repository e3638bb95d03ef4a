#include "calcrules/network_levels.h"

#include "boards/board_list.h"
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"

#include <algorithm>
#include <utility>

namespace fer {

namespace {

// Distribution references compare without case, as SameRef does.
QString Key(const QString& reference) { return reference.toCaseFolded(); }

} // namespace

TIndexNS::TIndexNS(TProjectDocument& doc) : FCurDoc(doc)
{
    RazNiveaux();
    IndexeDistributions();
    TListTableaux& boards = doc.Tableaux();
    const auto mainBoard = [&](const QString& supply, bool backup) {
        if (supply.isEmpty())
            return QString();
        for (int i = 1; i <= boards.Count(); ++i) {
            const TIdx* e = boards.GetIdx(i);
            if (e == nullptr)
                continue;
            const TIdxDistrib& d = e->Distrib;
            if (backup ? (SameRef(d.AmontS.text(), supply) && (d.ModeSecTab == 2 || d.ModeSecTab == 3))
                       : SameRef(d.AmontN.text(), supply))
                return e->Repere.text();
        }
        return QString();
    };
    FCurMode = 1;
    if (doc.SourceNormale()) {
        const QString main = mainBoard(doc.SourceNormale()->FData.Repere.text(), false);
        if (!main.isEmpty())
            IndexeReseau(main);
    }
    if (doc.SourceSecours() && doc.SourceSecours()->FData.Schema != 0) {
        FCurMode = 3;
        const QString main = mainBoard(doc.SourceSecours()->FData.Repere.text(), true);
        if (!main.isEmpty())
            IndexeReseau(main);
    }
    FDerNiv = std::max(FDerNivNormal, FDerNivSecours);
    MarqueNonAlimentees();
}

void TIndexNS::MarqueNonAlimentees()
{
    for (size_t i = 0; i < FNodes.size(); ++i) {
        if (FAtteint[i])
            continue;
        FNonAlimentees.push_back({FNodes[i].idx->Repere.text(), DansUneBoucle(int(i))});
    }
}

// The distribution's feeders lead back to it through distributions no supply reaches.
bool TIndexNS::DansUneBoucle(int node) const
{
    std::vector<bool> vu(FNodes.size(), false);
    std::vector<int> pile = FNodes[size_t(node)].aval;
    while (!pile.empty()) {
        const int d = pile.back();
        pile.pop_back();
        if (d == node)
            return true;
        if (vu[size_t(d)] || FAtteint[size_t(d)])
            continue;
        vu[size_t(d)] = true;
        pile.insert(pile.end(), FNodes[size_t(d)].aval.begin(), FNodes[size_t(d)].aval.end());
    }
    return false;
}

void TIndexNS::RazNiveaux()
{
    FDerNivNormal = FDerNivSecours = 0;
    for (TAfrListItems* list :
         {static_cast<TAfrListItems*>(&FCurDoc.Tableaux()), static_cast<TAfrListItems*>(&FCurDoc.KanaPrefs())})
        for (int i = 1; i <= list->Count(); ++i)
            if (TIdx* e = list->GetIdx(i))
                e->Distrib.NivTab = 0;
}

void TIndexNS::IndexeDistributions()
{
    FNodes.clear();
    FNoeud.clear();
    // Boards first: a reference that names both a board and a trunking is the board.
    for (TAfrListItems* list :
         {static_cast<TAfrListItems*>(&FCurDoc.Tableaux()), static_cast<TAfrListItems*>(&FCurDoc.KanaPrefs())})
        for (int i = 1; i <= list->Count(); ++i)
            if (TIdx* e = list->GetIdx(i)) {
                const QString key = Key(e->Repere.text());
                if (!key.isEmpty() && !FNoeud.contains(key)) {
                    FNoeud.insert(key, int(FNodes.size()));
                    FNodes.push_back({e, {}});
                }
            }
    // The feeders of boards (6), transformers (7) and trunkings (9), in the circuits' order.
    TListCircuits& circuits = FCurDoc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* c = circuits.GetIdx(i);
        if (c == nullptr || !(c->Recept == 6 || c->Recept == 7 || c->Recept == 9))
            continue;
        const auto from = FNoeud.constFind(Key(c->Cir.TabAmont.text()));
        const auto to = FNoeud.constFind(Key(c->Cir.RepAval.text()));
        if (from != FNoeud.cend() && to != FNoeud.cend())
            FNodes[size_t(*from)].aval.push_back(*to);
    }
    FAtteint.assign(FNodes.size(), false);
}

void TIndexNS::IndexeReseau(const QString& mainBoard)
{
    const auto found = FNoeud.constFind(Key(mainBoard));
    if (found != FNoeud.cend())
        IndexeAval(*found);
    ++(FCurMode == 3 ? FDerNivSecours : FDerNivNormal);
}

void TIndexNS::IndexeAval(int main)
{
    // Depth-first from the main board, in the circuits' order. A feeder towards
    // a distribution still on the walk's path closes a loop and is not followed;
    // the other feeders form an acyclic network whose reverse post-order is a
    // topological order.
    const size_t n = FNodes.size();
    enum : uint8_t { Unseen, OnPath, Done };
    std::vector<uint8_t> state(n, Unseen);
    std::vector<std::vector<int>> kept(n);
    std::vector<int> order; // post-order
    order.reserve(n);
    std::vector<std::pair<int, size_t>> stack{{main, 0}};
    state[size_t(main)] = OnPath;
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        const std::vector<int>& aval = FNodes[size_t(node)].aval;
        if (next == aval.size()) {
            state[size_t(node)] = Done;
            order.push_back(node);
            stack.pop_back();
            continue;
        }
        const int d = aval[next++];
        if (state[size_t(d)] == OnPath)
            continue;
        kept[size_t(node)].push_back(d);
        if (state[size_t(d)] == Unseen) {
            state[size_t(d)] = OnPath;
            stack.push_back({d, 0});
        }
    }

    // Longest paths in topological order. A distribution takes the deepest level
    // it is reached at, unless an earlier network already put it deeper; then it
    // keeps that level and, as it was not reached anew, feeds nothing here.
    int& last = FCurMode == 3 ? FDerNivSecours : FDerNivNormal;
    std::vector<int> reached(n, -1); // level reached in this network, -1 none
    reached[size_t(main)] = 0;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const int node = *it;
        const int l = reached[size_t(node)];
        if (l < 0)
            continue;
        FAtteint[size_t(node)] = true;
        if (node != main) {
            TIdx* d = FNodes[size_t(node)].idx;
            if (d->Distrib.NivTab > l) {
                reached[size_t(node)] = -1;
                continue;
            }
            d->Distrib.NivTab = int16_t(l);
            last = std::max(last, l);
        }
        for (const int child : kept[size_t(node)])
            reached[size_t(child)] = std::max(reached[size_t(child)], l + 1);
    }
}

} // namespace fer
