#include "sizing/entry_currents.h"

#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "document/afr_list_items.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

using C = TContenu;

constexpr uint8_t kRecTab = 26, kRecKan = 27;

bool SameText(const QString& a, const QString& b) { return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0; }

// The distribution fed by circuit `rep` of receiver kind `kind` (6 a board, 7
// a busbar trunking), read into `aval`; its mark, empty when none.
QString DistributionAlimentee(TProjectDocument& doc, uint8_t kind, const QString& rep, TTRec& aval)
{
    TAfrListItems& list = kind == 7 ? doc.KanaPrefsItems() : doc.TableauxItems();
    for (int i = 1; i <= list.Count(); ++i) {
        const TIdx* e = list.GetIdx(i);
        if (!e || !(SameText(e->Distrib.AmontN.text(), rep) || (kind != 7 && SameText(e->Distrib.AmontS.text(), rep))))
            continue;
        const QString mark = e->Repere.text();
        return doc.LitTabKan(mark, aval) ? mark : QString();
    }
    return QString();
}

} // namespace

void CourantRecepteur(TProjectDocument& doc, TRecCir& rec)
{
    TPuisStd* puis = doc.PuisStd.get();
    if (!puis)
        return;
    // The object holds the circuit's standard power and pole count, not the previous circuit's.
    puis->SetConso(rec);
    if (rec.ContenuRecepteur == C::tcNeant || puis->NbPoles() == 0)
        rec.ContenuRecepteur = puis->GetDefaultContenu(rec.DataSais.CabContenu);
    rec.ContenuRecepteur =
        puis->UpdateContenuRec(rec.DataSais.TypRecepteur, rec.DataSais.CabContenu, 0, rec.ContenuRecepteur);
    if (!rec.DataSais.Consommation.text().isEmpty())
        puis->SetIB(rec, false);
}

bool ReporteFoisonnement(TRecCir& rec, TTRec& aval)
{
    const int t = rec.DataSais.TypRecepteur;
    if ((t != 6 && t != 7) || rec.DataSais.kUtil == 1.0f)
        return false;
    // The record fields set no lower bound on the factor.
    const float k = std::max(float(rec.DataSais.kUtil), 0.0f);
    if (aval.recordType() == kRecTab)
        aval.Tab.TabData.kFoistT = k;
    else if (aval.recordType() == kRecKan)
        aval.Kan.KanData.KFoistK = k;
    rec.DataSais.kUtil = 1.0f;
    return true;
}

void PrepareCourantsDesEntrees(TProjectDocument& doc)
{
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        TRecCir rec{};
        if (!doc.LitCir(i, rec))
            continue;
        const uint8_t etat = rec.DataResult.EtatCir;
        if (rec.DataSais.Verrou && etat != 2 && etat != 16)
            continue;
        const TRecCir avant = rec;
        const uint8_t kind = rec.DataSais.TypRecepteur;
        if ((kind == 6 || kind == 7) && rec.DataSais.kUtil != 1.0f) {
            TTRec aval{};
            const QString mark = DistributionAlimentee(doc, kind, rec.DataSais.RepCir.text(), aval);
            if (ReporteFoisonnement(rec, aval) && !mark.isEmpty() &&
                (aval.recordType() == kRecTab || aval.recordType() == kRecKan))
                doc.EcritTabKan(mark, aval);
        }
        if (kind != 11)
            CourantRecepteur(doc, rec);
        if (std::memcmp(static_cast<const void*>(&rec), static_cast<const void*>(&avant), sizeof rec) != 0)
            doc.EcritCir(i, rec, false, &avant);
    }
}

} // namespace fer
