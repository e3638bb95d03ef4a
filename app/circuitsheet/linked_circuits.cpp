/*
 * Pairs circuits that may be linked to one another and keeps the link stored in a circuit valid.
 * Two tests on receiver kind and attribute decide both whether a circuit can carry a link and
 * which circuits are offered to it. The offered list is then used to clear a stale link or to turn
 * a chosen description back into a GUID.
 */
#include "circuitsheet/linked_circuits.h"

#include "circuits/list_circuits.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

namespace {

bool Libre(const TCirFormModel& m) { return m.FInitialized && !m.Verrouille() && !m.CurDoc.GetModifInterdite(); }

bool Divers9(uint8_t kind, uint8_t attr) { return kind == 5 && attr == 9; }
bool Depart1(uint8_t kind, uint8_t attr) { return (kind == 6 || kind == 9) && attr == 1; }

} // namespace

bool CircuitLiePossible(const TRecCir& rec)
{
    return Divers9(rec.DataSais.TypRecepteur, rec.CirAttr1) || Depart1(rec.DataSais.TypRecepteur, rec.CirAttr1);
}

QList<TCircuitLie> ListeCircuitsLies(TProjectDocument& doc, const TRecCir& rec)
{
    QList<TCircuitLie> liste;
    if (!CircuitLiePossible(rec))
        return liste;
    liste << TCircuitLie{QString(), QStringLiteral("<inconnu>")};
    // The candidates are the opposite kind: a circuit of kind 6 or 9 looks for kind 5, and one of
    // kind 5 looks for 6 or 9.
    const bool depart = rec.DataSais.TypRecepteur != 5;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* e = circuits.GetIdx(i);
        if (!e)
            continue;
        // The receiver kind is in the index; the attribute in the record.
        const uint8_t kind = e->Recept;
        // Filtering on the index first avoids reading the record of every circuit.
        if (depart ? kind != 5 : (kind != 6 && kind != 9))
            continue;
        TRecCir autre{};
        circuits.GetItems(i, autre);
        const bool lie = depart ? Divers9(kind, autre.CirAttr1) : Depart1(kind, autre.CirAttr1);
        if (lie)
            liste << TCircuitLie{autre.CirEx.GUID.text().left(40),
                                 autre.DataSais.TabAmont.text() + QLatin1Char('/') + autre.DataSais.RepCir.text()};
    }
    return liste;
}

QList<TCircuitLie> MajListeCircuitsLies(TCirFormModel& model)
{
    TRecCir& r = model.RecCir;
    const QList<TCircuitLie> liste = ListeCircuitsLies(model.CurDoc, r);
    const QString lie = r.LinkedCir.text();
    // A locked sheet keeps even a stale link, since clearing it would modify the circuit.
    if (lie.isEmpty() || !Libre(model))
        return liste;
    for (const TCircuitLie& c : liste)
        if (c.Guid.compare(lie, Qt::CaseInsensitive) == 0)
            return liste;
    r.LinkedCir.clear();
    model.SetModified(true);
    return liste;
}

void SetCircuitLie(TCirFormModel& model, const QList<TCircuitLie>& liste, const QString& description)
{
    if (!Libre(model))
        return;
    for (const TCircuitLie& c : liste)
        if (c.Description == description) {
            // Choosing "<inconnu>" stores its empty GUID, which removes the link; choosing the
            // current link again modifies nothing.
            if (c.Guid.compare(model.RecCir.LinkedCir.text(), Qt::CaseInsensitive) != 0) {
                model.RecCir.LinkedCir.setText(c.Guid);
                model.SetModified(true);
            }
            return;
        }
}

} // namespace fer
