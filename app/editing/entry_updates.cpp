// Checks and updates after the entry of a circuit.
#include "editing/entry_updates.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/distrib_walk.h"
#include "records/tt_rec.h"

#include <cmath>

namespace fer {

namespace {

// Contents codes 1 to 4 and 7 count as three-phase, which decides the √3 divisor in
// TransfoRatedCurrent.
bool ThreePhase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}

float TransfoRatedCurrent(const TRecTab& tab)
{
    const double u = tab.TabData.UsTab;
    if (u == 0)
        return 0;
    // For PTrBT 400 and UsTab 400, three-phase contents give 400 × 1000 / 400 / 1.732, about 577;
    // other contents give 1000.
    const double k = ThreePhase(tab.HorsData.ContenuTab) ? std::sqrt(3.0) : 1.0;
    const double i = double(tab.BilanData.PTrBT) * 1000.0 / u / k;
    // An infinite or NaN result becomes 0, so it never reaches the stored current.
    return std::isfinite(i) ? float(i) : 0.0f;
}

// The number follows CircuitByGuid: kAssocCirBase + 3 is position 3 of the associated list, and a
// number not above the base is a position in the circuit list.
void SetLink(TProjectDocument& doc, int no, const QString& link, bool onlyWhenSet)
{
    TRecCir rec{};
    const bool asso = no > kAssocCirBase;
    TListCircuits& list = asso ? doc.CircuitsAsso() : doc.Circuits();
    const int index = asso ? no - kAssocCirBase : no;
    list.GetItems(index, rec);
    const QString present = rec.LinkedCir.text();
    // Clearing skips a circuit that has no link, and setting skips one that already holds this
    // link whatever its case, so neither causes a needless write.
    if (onlyWhenSet ? present.isEmpty() : present.compare(link, Qt::CaseInsensitive) == 0)
        return;
    rec.LinkedCir.setText(link.left(40));
    list.SetItems(index, rec);
}

void SecoursArbo(TProjectDocument& doc, const QString& dist, TDistribWalk& walk)
{
    // Enter refuses a distribution already visited, which ends the recursion when distributions
    // feed each other in a loop.
    if (dist.isEmpty() || !walk.Enter(dist))
        return;
    TListCircuits& circuits = doc.Circuits();
    // A name found in neither list keeps mode 2, under which no feeder is erased at this level.
    uint8_t distMode = 2;
    if (const TIdx* d = doc.TableauxItems().GetIdx(doc.TableauxItems().NoItem(dist)))
        distMode = d->Distrib.ModeSecTab;
    else if (const TIdx* k = doc.KanaPrefsItems().GetIdx(doc.KanaPrefsItems().NoItem(dist)))
        distMode = k->Distrib.ModeSecTab;
    // Going from the end means that erasing circuit i does not move the positions still to be
    // visited.
    for (int i = circuits.Count(); i >= 1; --i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!item || !SameRef(item->Cir.TabAmont, dist) || (item->Cir.ModeCir != 2 && item->Cir.ModeCir != 3))
            continue;
        // These values are copied before any erasure or recursion, since both can change the list
        // that item points into.
        const QString mark = item->Repere.text();
        const uint8_t kind = item->Recept;
        const uint8_t mode = item->Cir.ModeCir;
        const QString aval = doc.TabSuivCir(mark);
        // Only a backup feeder (mode 3) of kind 6 can be erased. Under a distribution of mode 1 it
        // is aligned to 1 and goes; under mode 2 or 3 it stays at 3 and the walk continues below
        // it.
        if (mode == 3 && kind == 6) {
            // The supply-mode alignment: a normal-only distribution makes the circuit normal-only.
            const uint8_t aligned = distMode == 1 ? 1 : (distMode == 3 ? 3 : mode);
            if (aligned == 1) {
                doc.EffaceCir(static_cast<uint16_t>(i), false, true, true, false);
                continue;
            }
        }
        if (kind == 6 || kind == 7 || kind == 9)
            SecoursArbo(doc, aval, walk);
    }
}

} // namespace

// The circuit list is searched first, so it wins over the associated list. An empty GUID gives 0,
// which callers rely on when a link has been removed.
int CircuitByGuid(TProjectDocument& doc, const QString& guid)
{
    if (guid.isEmpty())
        return 0;
    if (const int n = doc.Circuits().NoItemByGUID(guid); n > 0)
        return n;
    if (const int a = doc.CircuitsAsso().NoItemByGUID(guid); a > 0)
        return a + kAssocCirBase;
    return 0;
}

void AffecterIAutoriseTab(TTRec& tabAval, const TRecCir& cir)
{
    // Kind 9 takes its current from the fed board's own voltage and power, the other kinds from
    // the circuit's calculated IBC.
    const float value = cir.DataSais.TypRecepteur == 9 ? TransfoRatedCurrent(tabAval.Tab) : cir.DataResult.IBC;
    const uint8_t mode = cir.DataSais.ModeCir;
    // Mode 1 fills the normal value, mode 3 the backup one and mode 2 both; the side not concerned
    // keeps what it had.
    if (mode == 1 || mode == 2)
        tabAval.Tab.BilanData.IAutoriseTab = value;
    if (mode == 2 || mode == 3)
        tabAval.Tab.BilanSecours.IAutoriseTabS = value;
}

void AffecterIAutoriseKan(TTRec& kanAval, const TRecCir& cir)
{
    const float value = cir.DataResult.IBC;
    const uint8_t mode = cir.DataSais.ModeCir;
    if (mode == 1 || mode == 2)
        kanAval.Kan.ResultKan.IAutoriseKan = value;
    if (mode == 2 || mode == 3)
        kanAval.Kan.BilanSecours.IAutoriseKanS = value;
}

void MajBilanAval(TProjectDocument& doc, const TRecCir& cir)
{
    const uint8_t kind = cir.DataSais.TypRecepteur;
    if (kind != 6 && kind != 7 && kind != 9)
        return;
    // The downstream name held in the circuit comes first; the project is asked only when it is
    // empty.
    QString aval = cir.CtrlX2.RepAval.text();
    if (aval.isEmpty())
        aval = doc.TabSuivCir(cir.DataSais.RepCir.text());
    TTRec rec{};
    if (aval.isEmpty() || !doc.LitTabKan(aval, rec))
        return;
    if (kind == 7) {
        AffecterIAutoriseKan(rec, cir);
        // The sum runs after the new allowed current is in the record and before the write below,
        // so both are saved together.
        doc.KanaPrefs().SigmaIK(rec.Kan);
    } else {
        AffecterIAutoriseTab(rec, cir);
        doc.Tableaux().SigmaIT(rec.Tab);
    }
    doc.EcritTabKan(aval, rec);
}

// When a circuit moves its link from B to C, B's link is emptied and C receives the GUID of the
// committed circuit. DonEcranCir and OldCur must therefore still hold the states after and before
// the entry.
void MajCircuitLie(TProjectDocument& doc)
{
    const TRecCir& now = doc.FRecFer.DonEcranCir;
    const TRecCir& before = doc.FRecFer.OldCur;
    const QString oldLink = before.LinkedCir.text();
    const QString newLink = now.LinkedCir.text();
    if (oldLink.compare(newLink, Qt::CaseInsensitive) == 0)
        return;
    if (const int old = CircuitByGuid(doc, oldLink); old > 0)
        SetLink(doc, old, QString(), true);
    if (const int partner = CircuitByGuid(doc, newLink); partner > 0)
        SetLink(doc, partner, now.CirEx.GUID.text(), false);
}

void CheckVariateurJdB(TProjectDocument& doc, const TRecCir& cirInitial, TRecCir& cirNew)
{
    // Only a change into or out of value 1 matters: 0 to 1 and 1 to 2 go on, 0 to 2 returns.
    if (cirInitial.CirAttr1 == cirNew.CirAttr1 || (cirInitial.CirAttr1 != 1 && cirNew.CirAttr1 != 1))
        return;
    // The bit is set in the caller's record, which this function does not write itself.
    cirNew.DataUnif.WfStPage |= 8;
    const bool checks = cirNew.CirAttr1 != 1;
    TListCircuits& circuits = doc.Circuits();
    for (int i = 1; i <= circuits.Count(); ++i) {
        const TIdx* item = circuits.GetIdx(i);
        // Both the board and the busbar must match, since the busbar's mark is compared only
        // together with its board.
        if (!SameRef(item->Cir.TabAmont, cirNew.DataSais.TabAmont.text()) ||
            !SameRef(item->Cir.JdbAmont, cirNew.CtrlX2.JdBAval.text()))
            continue;
        TRecCir rec{};
        circuits.GetItems(i, rec);
        // IsCalcSI stays on in both directions; the four other flags go off when the attribute
        // becomes 1 and come back on when it leaves 1.
        rec.IsCalcSI = true;
        rec.IsCalcDU = checks;
        rec.IsCalcCI = checks;
        rec.IsCalcCC = checks;
        rec.IsVerifIcu = checks;
        rec.CirCalcule = TTypeCalcul::tc_Complet;
        circuits.SetItems(i, rec);
    }
}

void CheckSecoursArbo(TProjectDocument& doc, const QString& oldRepAval)
{
    // One walk serves the whole descent, so a distribution reached by two paths is examined once.
    TDistribWalk walk(doc);
    SecoursArbo(doc, oldRepAval, walk);
}

} // namespace fer
