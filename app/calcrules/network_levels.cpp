#include "calcrules/network_levels.h"

#include "boards/board_list.h"
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "document/source_data.h"

#include <algorithm>

namespace fer {

namespace {

TIdx* Distribution(TProjectDocument& doc, const QString& reference)
{
    for (TAfrListItems* list :
         {static_cast<TAfrListItems*>(&doc.Tableaux()), static_cast<TAfrListItems*>(&doc.KanaPrefs())}) {
        const int n = list->NoItem(reference);
        if (n > 0)
            return list->GetIdx(n);
    }
    return nullptr;
}

} // namespace

TIndexNS::TIndexNS(TProjectDocument& doc) : FCurDoc(doc)
{
    RazNiveaux();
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

void TIndexNS::IndexeReseau(const QString& mainBoard)
{
    QSet<QString> path{mainBoard.toUpper()};
    IndexeAval(mainBoard, 0, path);
    ++(FCurMode == 3 ? FDerNivSecours : FDerNivNormal);
}

void TIndexNS::IndexeAval(const QString& reference, int level, QSet<QString>& path)
{
    const int l = level + 1;
    TListCircuits& circuits = FCurDoc.Circuits();
    int& last = FCurMode == 3 ? FDerNivSecours : FDerNivNormal;
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* c = circuits.GetIdx(i);
        if (c == nullptr || !(c->Recept == 6 || c->Recept == 7 || c->Recept == 9) ||
            !SameRef(c->Cir.TabAmont.text(), reference))
            continue;
        const QString aval = c->Cir.RepAval.text();
        const QString key = aval.toUpper();
        TIdx* d = aval.isEmpty() || path.contains(key) ? nullptr : Distribution(FCurDoc, aval);
        if (d == nullptr || d->Distrib.NivTab > l)
            continue;
        d->Distrib.NivTab = int16_t(l);
        last = std::max(last, l);
        path.insert(key);
        IndexeAval(aval, l, path);
        path.remove(key);
    }
}

} // namespace fer
