/*
 * Keeps the circuits that share a busbar and a consumption class, and has their simultaneity
 * factors recomputed after an edit. GestionClasseConso drives the rest: on a class change it first
 * treats the circuits left in the old class, then rebuilds the list for the new one, and last puts
 * the edited circuit in and computes again. It relies on the list still holding the old class's
 * circuits when it is called.
 */
#include "catalogues/liste_cir_classe_conso.h"

#include "catalogues/classe_conso.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

void TListeCirClasseConso::PrepareListe(const TRecCir& rec, bool currentDistrib)
{
    // Cleared before the tests, so every early return leaves an empty list and not the previous
    // circuit's.
    Clear();
    if (FCurDoc == nullptr || FCurDoc->FOptCalc.OptBilanPuis.TypeCoefSimult != 1)
        return;
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind == 6 || kind == 7 || kind == 9 || kind == 10 || rec.DataSais.ClasseConso <= 0)
        return;
    std::vector<int> candidates;
    if (currentDistrib) {
        const std::vector<int32_t>& list = FCurDoc->CirDistrib();
        for (size_t i = 1; i < list.size(); ++i) // the first entry is a placeholder
            candidates.push_back(int(list[i]));
    } else {
        for (int i = 1; i <= FCurDoc->CircuitList()->Count(); ++i)
            candidates.push_back(i);
    }
    const QString jdb = rec.DataSais.JdbAmont.text();
    for (int item : candidates) {
        TRecCir stored{};
        // A circuit that cannot be read is skipped and the rest are still listed.
        if (!FCurDoc->LitCir(item, stored))
            continue;
        // The stored copy of `rec` itself can match and be listed; AddReplaceCirListe later swaps
        // it, by GUID, for the edited one.
        if (stored.DataSais.JdbAmont.text().compare(jdb, Qt::CaseInsensitive) == 0 &&
            stored.DataSais.ClasseConso == rec.DataSais.ClasseConso)
            Add(TTRec::from(stored));
    }
}

void TListeCirClasseConso::DelCirListe(const TRecCir& rec)
{
    const QString guid = rec.CirEx.GUID.text();
    for (int i = 0; i < Count(); ++i) {
        if (Items(i).Cir.CirEx.GUID.text().compare(guid, Qt::CaseInsensitive) == 0) {
            Delete(i);
            return;
        }
    }
}

void TListeCirClasseConso::AddReplaceCirListe(const TRecCir& rec, bool addIfNotExists)
{
    const QString guid = rec.CirEx.GUID.text();
    for (int i = 0; i < Count(); ++i) {
        if (Items(i).Cir.CirEx.GUID.text().compare(guid, Qt::CaseInsensitive) == 0) {
            SetItems(i, TTRec::from(rec));
            return;
        }
    }
    if (addIfNotExists)
        Add(TTRec::from(rec));
}

void TListeCirClasseConso::ApplyCoeffSimultaneite()
{
    if (FCurDoc == nullptr)
        return;
    for (int i = 0; i < Count(); ++i) {
        const TRecCir rec = Items(i).Cir;
        FCurDoc->EcritCir(rec.DataSais.RepCir.text(), rec, nullptr);
    }
    FCurDoc->FaEquilibrer = true; // phase balancing to be redone
}

bool TListeCirClasseConso::GestionClasseConso(TShowVision view, const TRecCir& rec, bool classeChanged)
{
    TClasseConso classes;
    bool result = false;
    FKSimult = rec.DataSais.KSimult;
    if (classeChanged) {
        if (FCurDoc != nullptr)
            FCurDoc->RefreshSpread = true; // the quick-entry grid is to be reloaded
        // The edited circuit leaves first, so the old class is recomputed without it.
        DelCirListe(rec);
        // The factor of this call goes to a local, so FKSimult keeps the circuit's own value for
        // the second call.
        float ignored = 0;
        result = classes.AffecterCoef2Cirs(FCurDoc, *this, 0, QString(), ignored);
        if (result && view == TShowVision::tvTableur) // the quick-entry grid writes at once
            ApplyCoeffSimultaneite();
        // This clears the list, so the old class's circuits must have been written back before it.
        PrepareListe(rec, true);
    }
    if (Count() == 0 && rec.DataSais.ClasseConso == 0)
        return result;
    AddReplaceCirListe(rec, true);
    // The call stands left of || so that it runs even when the first one already returned true.
    result =
        classes.AffecterCoef2Cirs(FCurDoc, *this, rec.DataSais.ClasseConso, rec.DataSais.RepCir.text(), FKSimult) ||
        result;
    return result;
}

} // namespace fer
