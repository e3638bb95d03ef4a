/*
 * Carries voltages down the network one step at a time. MajTensionsAval recomputes the
 * distributions directly fed from one distribution and saves them; the two walks repeat this
 * further down. The order matters: a distribution has to receive and save its own new voltages
 * before it is loaded to supply those below it. CalculAvalSource gets this order from the network
 * levels, ParcourtAval by following the circuits.
 */
#include "calcrules/downstream_walk.h"

#include "boards/board_list.h"
#include "boards/list_distributions.h"
#include "calcrules/network_levels.h"
#include "calcrules/tensions_vide.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace fer {

namespace {

QString Reference(const TTRec& dist)
{
    return dist.recordType() == 27 ? dist.Kan.KanData.RepKan.text() : dist.Tab.TabData.RepTab.text();
}

// Gives the seen set one spelling for each reference, whatever its case.
QString Key(const QString& ref) { return ref.toUpper(); }

// Circuits fed from `reference` whose receiver kind is one of `kinds`, with their downstream marks.
std::vector<int> CircuitsDe(TProjectDocument& doc, const QString& reference, std::initializer_list<uint8_t> kinds)
{
    // Holds positions in the circuit list, counted from 1, so they are valid only while the list
    // keeps its order.
    std::vector<int> out;
    TListCircuits& list = doc.Circuits();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* e = list.GetIdx(i);
        if (e == nullptr || !SameRef(e->Cir.TabAmont.text(), reference))
            continue;
        for (const uint8_t k : kinds)
            if (e->Recept == k)
                out.push_back(i);
    }
    return out;
}

void Parcourt(TProjectDocument& doc, const QString& reference, QSet<QString>& seen)
{
    for (const int i : CircuitsDe(doc, reference, {6, 7, 9})) {
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        const QString aval = rec.CtrlX2.RepAval.text();
        if (aval.isEmpty() || seen.contains(Key(aval)))
            continue;
        // Marked before the descent, so a loop back to this distribution stops there. One that
        // cannot be loaded stays marked and is not tried again.
        seen.insert(Key(aval));
        TTRec dist{};
        if (!doc.LitTabKan(aval, dist))
            continue;
        // Has to come before the descent, which reloads the distributions just updated and passes
        // their new voltages on.
        MajTensionsAval(doc, dist);
        Parcourt(doc, aval, seen);
    }
}

} // namespace

void MajTensionsAval(TProjectDocument& doc, const TTRec& dist)
{
    const QString reference = Reference(dist);
    if (reference.isEmpty())
        return;
    for (const int i : CircuitsDe(doc, reference, {6, 7})) {
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        const QString aval = rec.CtrlX2.RepAval.text();
        TTRec fed{};
        // A circuit that leads back to its own distribution is skipped, so that its voltages are
        // not recomputed from themselves.
        if (aval.isEmpty() || SameRef(aval, reference) || !doc.LitTabKan(aval, fed))
            continue;
        if (fed.recordType() == 27) {
            TRecKan& k = fed.Kan;
            // Only a board record has a field for this value; for a trunking it is dropped.
            int16_t transfo = 0;
            GetTensionsCir(doc, rec, k.KanData.ContenuKan, dist, transfo, k.KanData.U0Kan, k.KanData.UsKan);
        } else {
            TRecTab& t = fed.Tab;
            GetTensionsCir(doc, rec, t.HorsData.ContenuTab, dist, t.UVideTransfo, t.TabData.U0Tab, t.TabData.UsTab);
        }
        doc.EcritTabKanInterne(aval, fed);
    }
}

void ParcourtAval(TProjectDocument& doc, const QString& reference)
{
    // The starting distribution counts as seen, so a loop cannot return to it. Its own direct
    // update is not done here: the caller has to run MajTensionsAval on it first.
    QSet<QString> seen{Key(reference)};
    Parcourt(doc, reference, seen);
}

void CalculAvalSource(TProjectDocument& doc)
{
    const TIndexNS index(doc);
    // Level by level, and in one level boards before trunkings, each list in its order.
    struct TPlace {
        int level;
        TAfrListItems* list;
        int i;
    };
    std::vector<TPlace> order;
    for (TAfrListItems* list :
         {static_cast<TAfrListItems*>(&doc.Tableaux()), static_cast<TAfrListItems*>(&doc.KanaPrefs())})
        for (int i = 1; i <= list->Count(); ++i)
            if (const TIdx* e = list->GetIdx(i); e != nullptr && e->Distrib.NivTab >= 0 &&
                                                 e->Distrib.NivTab <= index.FDerNiv)
                order.push_back({e->Distrib.NivTab, list, i});
    // The sort must be stable to keep boards before trunkings: boards at levels 0 and 1 and
    // trunkings at 0 and 1 come out as board 0, trunking 0, board 1, trunking 1.
    std::stable_sort(order.begin(), order.end(), [](const TPlace& a, const TPlace& b) { return a.level < b.level; });
    for (const TPlace& p : order) {
        // The entry is read again because earlier passes have saved records; one that is gone or
        // has changed level is skipped.
        const TIdx* e = p.list->GetIdx(p.i);
        TTRec dist{};
        if (e != nullptr && e->Distrib.NivTab == p.level && doc.LitTabKan(e->Repere.text(), dist))
            MajTensionsAval(doc, dist);
    }
}

} // namespace fer
