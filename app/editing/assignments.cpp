/*
 * Applies single decisions to stored circuits and boards, such as holding or releasing a
 * protection or cable, changing the supply mode or clearing a consumption. The circuit functions
 * return false when the change is refused or has no effect; otherwise they alter the caller's
 * record and hand it to EcritureCircuitApresAffectation, which updates the index and writes it.
 * Changes that call for a new calculation set the circuit's state to 2, and some also reach the
 * distribution the circuit feeds. Boards are forced through ForceProtTab under one undo step, and
 * DistribContientCondo just reads the index.
 */
#include "editing/assignments.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "calcrules/earthing_systems.h"
#include "calculation/distribution_state.h"
#include "calculation/earth_network.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "editing/recalc_marks.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

namespace fer {

namespace {

bool IsDistributionFeeder(std::uint8_t receiver) { return receiver == 6 || receiver == 7 || receiver == 9; }

// After a release: the fed distribution (or the busbar) and what it feeds are to recalculate.
void MarkReleased(TProjectDocument& doc, const TRecCir& rec)
{
    // Receiver kinds other than a fed distribution or a busbar have nothing downstream to mark. A
    // busbar (10) is named by its upstream board plus JdBAval, a feeder by the distribution in
    // RepAval with an empty busbar name.
    const std::uint8_t receiver = rec.DataSais.TypRecepteur;
    if (!IsDistributionFeeder(receiver) && receiver != 10)
        return;
    doc.FDistribARecalculer = true;
    QString erreur;
    if (receiver == 10)
        DistribARecalc(doc, rec.DataSais.TabAmont.text(), rec.CtrlX2.JdBAval.text(), rec.DataSais.ModeCir, false,
                       erreur, false);
    else
        DistribARecalc(doc, rec.CtrlX2.RepAval.text(), QString(), rec.DataSais.ModeCir, false, erreur, false);
}

// The index entry of the circuit's distribution: a board when it is one, else a busbar trunking.
const TIdx* DistributionEntry(TProjectDocument& doc, const QString& name)
{
    // Item numbers start at 1, so a result of 0 or less means not found. A board wins over a
    // trunking of the same name.
    if (const int i = doc.Tableaux().NoItem(name); i > 0)
        return doc.Tableaux().GetIdx(i);
    if (const int i = doc.KanaPrefs().NoItem(name); i > 0)
        return doc.KanaPrefs().GetIdx(i);
    return nullptr;
}

} // namespace

bool EcritureCircuitApresAffectation(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex)
{
    const TIdx* item = doc.Circuits().GetIdx(cirIndex);
    if (!item)
        return false;
    const TRecCir old = rec;
    // The index entry takes the record's new values and keeps its IdxSeek, ahead of the write of
    // the record itself.
    doc.Circuits().MajIdx(cirIndex, item->IdxSeek, &rec);
    return doc.EcritCir(cirIndex, rec, true, &old);
}

bool ForceProtCir(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, bool force)
{
    // Forcing needs state 0 or 4, while a release is accepted from any state. As a release leaves
    // state 2, the protection cannot be forced again until that state has changed.
    const std::uint8_t etat = rec.DataResult.EtatCir;
    if (force && etat != 0 && etat != 4)
        return false;
    if (bool(rec.DataForc.ProtecForce) == force)
        return false;
    if (!(rec.DataForc.INSUR > 0) && !(rec.DataForc.ProtCalibre > 0))
        return false; // no device chosen yet
    if (rec.DataSais.ProtBase == 0 || rec.DataSais.ProtBase == 15 || rec.CtrlX1.ModeChoixProtec > 1)
        return false;
    // The lock stops a release but not a forcing.
    if (!force && rec.DataSais.Verrou)
        return false;
    rec.DataForc.ProtecForce = force;
    if (!force)
        rec.DataResult.EtatCir = 2;
    if (!EcritureCircuitApresAffectation(doc, rec, cirIndex))
        return false;
    // Downstream is marked after the write has succeeded, so a failed write marks nothing.
    if (!force)
        MarkReleased(doc, rec);
    return true;
}

bool ForceCable(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, bool force)
{
    // Same scheme as ForceProtCir, with 8 in place of 4 as the second state that allows forcing.
    const std::uint8_t etat = rec.DataResult.EtatCir;
    if (force && etat != 0 && etat != 8)
        return false;
    if (bool(rec.DataForc.SPHForce) == force || rec.SPhNorme.isEmpty())
        return false;
    if (!force && rec.DataSais.Verrou)
        return false;
    // The six flags for phase, neutral and PE move together, which is why testing SPHForce alone
    // above is enough to know the cable's present setting.
    TCirResultForc& f = rec.DataForc;
    f.NBCPHForce = force;
    f.SPHForce = force;
    f.NBCNForce = force;
    f.SNForce = force;
    f.NBCPEForce = force;
    f.SPEForce = force;
    if (!force)
        rec.DataResult.EtatCir = 2;
    if (!EcritureCircuitApresAffectation(doc, rec, cirIndex))
        return false;
    if (!force)
        MarkReleased(doc, rec);
    return true;
}

bool AffecterIndiceRev(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, const QString& indice)
{
    if (rec.DataSais.Verrou)
        return false;
    // Case is ignored, so going from "a" to "A" counts as no change. The stored text is cut to
    // four characters: "ABCDE" becomes "ABCD". The circuit's state is left alone.
    if (rec.CtrlX2.Indice.text().compare(indice, Qt::CaseInsensitive) == 0)
        return false;
    rec.CtrlX2.Indice.setText(indice.left(4));
    return EcritureCircuitApresAffectation(doc, rec, cirIndex);
}

bool AffecterModeAlim(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, std::uint8_t mode)
{
    if (rec.DataSais.Verrou || mode == rec.DataSais.ModeCir)
        return false;
    const TIdx* distrib = DistributionEntry(doc, rec.DataSais.TabAmont.text());
    if (!distrib)
        return false;
    // The excluded modes depend on the receiver kind and on the mode of the upstream distribution,
    // so that distribution must be found first; a mode in the set is refused before the record is
    // touched.
    TValeursExclues exclus;
    AffecteModeAlimCir(doc, rec.DataSais.TypRecepteur, cirIndex, exclus, distrib->Distrib.ModeSecTab);
    if (exclus.test(mode))
        return false;
    rec.DataSais.ModeCir = mode;
    rec.DataResult.EtatCir = 2;
    if (!EcritureCircuitApresAffectation(doc, rec, cirIndex))
        return false;
    // The fed distribution follows its feeder's mode, once the circuit is written. A feeder with
    // no readable distribution still counts as changed.
    if (IsDistributionFeeder(rec.DataSais.TypRecepteur)) {
        const QString aval = rec.CtrlX2.RepAval.text();
        TTRec fed{};
        if (!aval.isEmpty() && doc.LitTabKan(aval, fed)) {
            if (fed.DebR.tRec == 27) {
                fed.Kan.HorsData.ModeKan = mode;
            } else {
                fed.Tab.HorsData.ModeTab = mode;
                // A board given both supplies has one upstream for each.
                if (fed.Tab.TabData.CircAmontN.isEmpty())
                    fed.Tab.TabData.CircAmontN = fed.Tab.TabData.CircAmontS;
                else if (fed.Tab.TabData.CircAmontS.isEmpty())
                    fed.Tab.TabData.CircAmontS = fed.Tab.TabData.CircAmontN;
            }
            doc.EcritTabKan(aval, fed);
        }
    }
    return true;
}

bool AffecterReseauTerre(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex, std::uint8_t kind)
{
    if (!doc.FOptCalc.OptCalcCab.PresenceReseauTerre || rec.DataSais.Verrou || rec.DataSais.TypRecepteur == 10)
        return false;
    // The range test comes before the cast to the enumeration, so kinds 0, 1 and 2 alone get
    // through.
    if (kind > 2 || std::uint8_t(rec.ReseauTerre.TypeResTerre) == kind)
        return false;
    // The new kind is set first because both helpers below work from it: one adapts the cable
    // contents, the other fills the earthing defaults.
    rec.ReseauTerre.TypeResTerre = TTypeReseauTerre(kind);
    TContenu contenu = rec.DataSais.CabContenu;
    AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu);
    rec.DataSais.CabContenu = contenu;
    InitResTerreDefaut(doc, rec.ReseauTerre);
    rec.DataResult.EtatCir = 2;
    return EcritureCircuitApresAffectation(doc, rec, cirIndex);
}

bool SupprimerConso(TProjectDocument& doc, TRecCir& rec, int32_t cirIndex)
{
    const std::uint8_t receiver = rec.DataSais.TypRecepteur;
    if (rec.DataSais.Verrou || (!IsDistributionFeeder(receiver) && receiver != 10))
        return false;
    // Nothing to clear when there is neither a consumption text nor a positive IBC.
    if (rec.DataSais.Consommation.isEmpty() && !(rec.DataResult.IBC > 0))
        return false;
    rec.DataSais.Consommation.clear();
    doc.SetaEquilibrer(true);
    rec.DataResult.IBC = 0;
    const QString aval = rec.CtrlX2.RepAval.text();
    TTRec fed{};
    // The current allowed on the fed board or trunking is reset with the circuit's own, and that
    // record is written before the circuit.
    if (!aval.isEmpty() && doc.LitTabKan(aval, fed)) {
        if (fed.DebR.tRec == 27)
            fed.Kan.ResultKan.IAutoriseKan = 0;
        else
            fed.Tab.BilanData.IAutoriseTab = 0;
        doc.EcritTabKan(aval, fed);
    }
    rec.DataResult.EtatCir = 2;
    return EcritureCircuitApresAffectation(doc, rec, cirIndex);
}

namespace {

// Forces or releases one board's protections; true when it changed and was written.
bool ForceOneBoard(TProjectDocument& doc, TRecTab& tab, bool forcer)
{
    if (tab.DebR.tRec != 26)
        return false;
    // Forcing needs a distribution state of 0; releasing does not consult it.
    const QString name = tab.TabData.RepTab.text();
    if (forcer && GetEtatDistribution(doc, tab.HorsData.ModeTab, name) != 0)
        return false;
    bool changed = false;
    const std::uint8_t mode = tab.HorsData.ModeTab;
    // The normal side counts in modes 1 and 2, the backup side in modes 2 and 3, so a mode 2 board
    // can change both. Protection kinds 0 and 15 are left out on either side.
    if ((mode == 1 || mode == 2) && tab.TabData.ProtTabN != 0 && tab.TabData.ProtTabN != 15 &&
        bool(tab.NSData.ProtecForceN) != forcer) {
        tab.NSData.ProtecForceN = forcer;
        if (!forcer)
            tab.HorsData.ErroneTab = 2;
        changed = true;
    }
    // When both sides name the same upstream circuit, as after AffecterModeAlim fills the empty
    // one, the backup flag is not touched.
    if ((mode == 2 || mode == 3) &&
        tab.TabData.CircAmontN.text().compare(tab.TabData.CircAmontS.text(), Qt::CaseInsensitive) != 0 &&
        tab.TabData.ProtTabS != 0 && tab.TabData.ProtTabS != 15 && bool(tab.NSData.ProtecForceS) != forcer) {
        tab.NSData.ProtecForceS = forcer;
        if (!forcer)
            tab.HorsData.ErroneTab = 2;
        changed = true;
    }
    // One write covers both sides.
    if (changed)
        doc.EcritTabKan(name, TTRec::from(tab));
    return changed;
}

} // namespace

bool ForceProtTab(TProjectDocument& doc, std::uint8_t etendue, bool forcer)
{
    doc.BeginUndo(QStringLiteral("Forçage de la protection des tableaux"));
    // The destructor closes the undo step on every return path, keeping BeginUndo and EndUndo
    // paired.
    struct TStep {
        TProjectDocument& doc;
        ~TStep() { doc.EndUndo(); }
    } step{doc};
    bool changed = false;
    if (etendue == 2) {
        for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
            TRecTab tab{};
            if (doc.LitTab(i, tab))
                changed = ForceOneBoard(doc, tab, forcer) || changed;
        }
        return changed;
    }
    // Any extent other than 2 means the current distribution, and a trunking there changes
    // nothing.
    const TCurDist& cur = doc.CurTabIdx();
    TRecTab tab{};
    if (cur.TypeDist == 26 && doc.LitTab(cur.IdxDist, tab))
        changed = ForceOneBoard(doc, tab, forcer);
    return changed;
}

bool DistribContientCondo(TProjectDocument& doc, std::uint8_t modeCir, const QString& aDistrib)
{
    TListCircuits& circuits = doc.Circuits();
    auto capacitor = [&](int i) {
        const TIdx* item = circuits.GetIdx(i);
        if (!item || item->Recept != 8)
            return false;
        // A capacitor bank in mode 2 matches whichever mode is asked for; otherwise the modes must
        // be equal.
        return item->Cir.ModeCir == 2 || item->Cir.ModeCir == modeCir;
    };
    if (!aDistrib.isEmpty()) {
        for (int i = 1; i <= circuits.Count(); ++i) {
            const TIdx* item = circuits.GetIdx(i);
            if (item && item->Cir.TabAmont.text().compare(aDistrib, Qt::CaseInsensitive) == 0 && capacitor(i))
                return true;
        }
        return false;
    }
    // With no name given, the current list of circuit numbers is used from element 1; element 0 is
    // not read, and an empty list gives false.
    const std::vector<int32_t>& numbers = doc.CirDistrib();
    for (size_t k = 1; k < numbers.size(); ++k)
        if (capacitor(numbers[k]))
            return true;
    return false;
}

} // namespace fer
