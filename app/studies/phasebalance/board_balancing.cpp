/*
 * Balances one distribution: its circuits become rows, the window object assigns their phases, the
 * phases go back into the circuits, and the totals per phase go on to the feeding circuit.
 * EquilibreTableau works either for a window or for an item of the run's list, and only in the
 * second case fills the item's fixed and movable phase currents. The running total lives in the
 * document's balance state and is changed in place. Items read the figures of the distributions
 * they feed, so those have to be computed first.
 */
#include "studies/phasebalance/board_balancing.h"
#include "document/balance_state.h"

#include "calculation/upstream_services.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "studies/phasebalance/balancing_rows.h"
#include "studies/phasebalance/compense_reactif.h"
#include "studies/phasebalance/distrib_currents.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/feeder_update.h"
#include "studies/common/phase_vectors.h"
#include "studies/phasebalance/rotations.h"

#include "platform/rtl/format.h"

#include <cmath>
#include <cstring>

namespace fer {

namespace {

// Compares the records byte by byte, so the smallest difference in any field makes a circuit count
// as changed and be written.
bool Modifie(const TRecCir& a, const TRecCir& b) { return std::memcmp(&a, &b, sizeof a) != 0; }

void AjouteVecteurs(TCumulLig& c, int k, bool capa, float i, float cos) { AjouteCumul(capa, c[k], c[k], cos, i); }

// Adds the totals to a phase group of an item (the sum written back as currents and power factors).
void AjouteA(TPhasesDistrib& d, TGroupe g, const TCumulLig& c)
{
    TPhaseGroup p = LitGroupe(d, g);
    AjouteIPhases(c, p.I, p.Cos);
    EcritGroupe(d, g, p);
}

bool FixesInegaux(const TPhasesDistrib& d)
{
    // Two phases may differ by up to 0.1 and still count as equal: 10, 10.05, 10 passes, 10, 10.2,
    // 10 does not.
    const TPhaseGroup f = LitGroupe(d, TGroupe::Fixe);
    return std::fabs(f.I[0] - f.I[1]) > 0.1f || std::fabs(f.I[0] - f.I[2]) > 0.1f || std::fabs(f.I[1] - f.I[2]) > 0.1f;
}

} // namespace

// Adds a line to the run's report when the most loaded phase of a three-phase item exceeds the
// mean by more than 10 %. Fixed and movable currents are added as plain numbers, without their
// power factors: 12, 10, 8 has a mean of 10 and is reported at 20 %, while 11, 10, 9 is exactly 10
// % and is not.
void NoteDesequilibre(TEquilRun& run, int k)
{
    if (k < 1 || k > run.Lst.Count() || !run.Rapport)
        return;
    const TPhasesDistrib& d = run.Lst.Items(k);
    if (!EstTriphase(d.Polarite))
        return;
    const TPhaseGroup fixe = LitGroupe(d, TGroupe::Fixe), flot = LitGroupe(d, TGroupe::Flot);
    double charge[3], somme = 0;
    for (int p = 0; p < 3; ++p) {
        charge[p] = double(fixe.I[p]) + double(flot.I[p]);
        somme += charge[p];
    }
    const double moyenne = somme / 3;
    // An item with practically no load has no meaningful imbalance, and the mean is a divisor
    // below.
    if (moyenne <= 0.01)
        return;
    double ecart = -1;
    for (double c : charge)
        ecart = std::max(ecart, c / moyenne - 1);
    // Compared to a thousandth of a percent: the rounding of the currents
    // never makes an imbalance of exactly 10 % one of more.
    const double pourcent = 100 * ecart;
    if (pourcent > 10 + 1e-3)
        run.Rapport->append(platform::Format(QStringLiteral("%s: = %.3g%%."), {d.Nom.text(), pourcent}));
}

// `modifie` is only ever set to true, so the caller initialises it and can collect changes over
// several boards. `cirAmont` must hold the feeding circuit on entry, as the transformer voltage
// and the last step depend on it. Without a window object nothing assigns phases, and a board fed
// in three phases is left before step 5.
void EquilibreTableau(TEquilRun& run, bool interactif1, bool global, bool interactif2, TDistRec& rec, int noTab,
                      const QString& nom, bool& modifie, uint8_t mode, TRecCir& cirAmont, bool majCirAmont,
                      bool cosDistCourante)
{
    TProjectDocument& doc = run.doc;
    TEquilPhase* w = Equil_Phase(doc);
    if (w)
        w->FCirDistrib = cirAmont;
    const bool interactif = interactif1 || interactif2;
    // Positions in the list start at 1; a position outside it, or an interactive run, simply skips
    // the work on the item.
    const bool item = noTab >= 1 && noTab <= run.Lst.Count() && !interactif;
    // The board's data.
    const float kFoist = rec.KFoist();
    const float rapport = rec.IsKan() ? 1.0f : RapportTransfoAmont(doc, nom, mode);
    const bool estTransfo = rec.IsTransfo();
    const TContenu propre = rec.Contenu();
    const TContenu amont = estTransfo ? ContenuCirAmontTransfo(doc, nom, mode, propre) : propre;
    // The phase text needs one digit per phase of the board's contents; any other length is
    // replaced by the default. The correction goes into `rec` only and is not written to the
    // project at this point.
    QString reparti = rec.RepartiPhase(false);
    if (EstMonophase(propre) && reparti.length() != 1)
        reparti = QStringLiteral("1");
    else if (EstBiphase(propre) && reparti.length() != 2)
        reparti = QStringLiteral("12");
    else if (EstTriphase(propre) && reparti.length() != 3)
        reparti = QStringLiteral("123");
    rec.SetRepartiPhase(false, reparti);
    const bool bilVide = rec.BilVide();
    const int16_t us = estTransfo ? GetUnAmontCir(doc, cirAmont.DataSais.RepCir.text(), cirAmont.DataSais.CabContenu)
                                  : rec.Us();
    const bool triAmont = EstTriphase(amont);
    // A reference, not a copy: each assignment below is at once visible to whatever reads the
    // document's balance state.
    TCumulLig& cumulITab = BalanceState(doc).CumulITab;
    TRepPhCirTriList rotations;
    int nRotations = 0;
    // 2. The board's fixed part.
    if (bilVide) {
        cumulITab = TCumulLig{};
        const TCumulLig alim = CumulAlimentation(doc, nom, mode, reparti);
        if (interactif) {
            cumulITab = alim;
        } else if (item) {
            TPhaseGroup g;
            CumulVersIPhases(alim, g.I, g.Cos);
            EcritGroupe(run.Lst.Items(noTab), TGroupe::Fixe, g);
        }
    } else {
        if (interactif) {
            // The window starts from the board's stored line currents alone.
            cumulITab = TCumulLig{};
        } else if (item) {
            // The order matters: CalculIDistrib fills the item, the rotations are then worked out
            // from the list, and the total after the last rotation is the starting point to which
            // the item's fixed currents are added.
            CalculIDistrib(run, nom, noTab, mode);
            nRotations = BalanceRotations(run, rotations, noTab, mode);
            cumulITab = rotations.empty() ? TCumulLig{} : rotations.back()->CumulLigne;
            const TPhaseGroup fixe = LitGroupe(run.Lst.Items(noTab), TGroupe::Fixe);
            for (int p = 0; p < 3; ++p)
                AjouteVecteurs(cumulITab, p, false, fixe.I[p], fixe.Cos[p]);
        }
        if (triAmont) {
            // On a three-phase supply the total from LitCumulITab takes the place of the one built
            // above, which remains in force for single- and two-phase boards.
            cumulITab = LitCumulITab(doc, rec, mode, interactif2);
            if (w)
                w->FCumulITriTab = cumulITab;
        }
    }
    // 3. The rows.
    TRepPhCirList rows;
    if (!bilVide) {
        TBoardRowContext ctx;
        ctx.NomTab = nom;
        ctx.ContenuTab = amont;
        ctx.RepartiPhase = reparti;
        ctx.EstTransfo = estTransfo;
        ctx.KFoisonTab = kFoist;
        const float rac3 = std::sqrt(3.0f);
        PourCircuitsDe(doc, nom, [&](int no, const TIdx&) {
            TRecCir cir{};
            if (!doc.LitCir(no, cir))
                return true;
            const uint8_t m = cir.DataSais.ModeCir;
            // Sums the active and reactive currents of the item over its circuits. This stands
            // before the network filter below and repeats its test, so circuits of the other
            // network stay out here too.
            if (cosDistCourante && item && (m == 2 || m == mode)) {
                TPhasesDistrib& d = run.Lst.Items(noTab);
                const uint8_t type = cir.DataSais.TypRecepteur;
                const TContenu cc = cir.DataSais.CabContenu;
                // Phase-amperes of the circuit: a three-phase board counts a
                // phase-and-neutral load once, a two-phase one √3 times.
                float n3 = 3.0f;
                if (triAmont && (cc == TContenu::tcPNT || cc == TContenu::tcPN))
                    n3 = 1.0f;
                else if (triAmont && EstBiphase(cc))
                    n3 = rac3;
                if (EstCirDistrib(type)) {
                    const int j = NoDistribEquil(run, cir.CtrlX2.RepAval.text());
                    if (j > 0) {
                        const TPhasesDistrib& aval = run.Lst.Items(j);
                        // Brings the downstream phase-amperes back to those of this board: a
                        // single-phase item with 30 adds 10 to a three-phase one, before kUtil.
                        float n = 1;
                        if (triAmont)
                            n = EstMonophase(aval.Polarite) ? 3.0f : (EstBiphase(aval.Polarite) ? rac3 : 1.0f);
                        d.ICosMoyReel = d.ICosMoyReel + aval.ICosMoyReel / n * cir.DataSais.kUtil;
                        d.ISinMoyReel = d.ISinMoyReel + aval.ISinMoyReel / n * cir.DataSais.kUtil;
                    }
                } else if (type == 8) {
                    // Capacitors take their current off the reactive sum, without the simultaneity
                    // factors.
                    d.ISinMoyReel = d.ISinMoyReel - n3 * cir.DataResult.IBC * cir.DataSais.kUtil;
                } else if (type != 10) {
                    // Busbar feeders (10) are left out because the circuits on their busbar come
                    // up in the same walk and would count twice. With n3 = 1, a current of 20,
                    // KSimult 0.5, KFoison 0.8 and s = 1 the base is 8.
                    const float s = cir.DataSais.JdbAmont.isEmpty()
                                        ? 1.0f
                                        : KSimultCirAmont(doc, nom, cir.DataSais.JdbAmont.text());
                    const float base = n3 * cir.DataResult.IBC * cir.DataSais.KSimult * d.KFoison * s;
                    d.ICosMoyReel = d.ICosMoyReel + base * cir.DataSais.CosPhi;
                    d.ISinMoyReel = d.ISinMoyReel + PartReactive(base, cir.DataSais.CosPhi);
                }
            }
            if (m != 2 && m != mode)
                return true;
            // Filling the row may give the circuit its default phase text; the comparison with
            // this copy saves it right away.
            const TRecCir old = cir;
            auto row = std::make_unique<TRepPhCir>();
            RemplitRepPhCir(doc, *row, cir, mode, no, interactif1, ctx);
            rows.push_back(std::move(row));
            if (Modifie(cir, old))
                doc.EcritCir(no, cir, true, &old);
            return true;
        });
    }
    // 4. The window assigns the phases.
    bool reponse = false;
    // A false answer ends a three-phase board before its circuits, its item or its feeder are
    // touched. Single- and two-phase boards go on regardless, as their rows already carry the
    // board's own phases.
    if (w)
        reponse = w->EquilibreDistribution(global, rows, cumulITab, kFoist, nom, triAmont || amont == TContenu::tcNeant,
                                           mode, triAmont && EstMonoOuBi(propre), us, propre, rec.R);
    // A three-phase board whose window kept its own assignment stays as it was.
    if (!reponse && triAmont)
        return;
    {
        // 5. The phases back into the circuits, and the board's totals.
        TCumulLig flot, fixe, flotI, fixeI;
        for (auto& p : rows) {
            TRepPhCir& r = *p;
            TRecCir cir{};
            const int no = doc.Circuits().NoItem(r.Repere);
            if (no < 1 || !doc.LitCir(no, cir))
                continue;
            const TRecCir old = cir;
            if (!triAmont && r.RepPhase.isEmpty() && !r.Verrou) {
                r.Force = false;
                if (EstMonophase(r.Contenu))
                    r.RepPhase = QStringLiteral("1");
                else if (EstBiphase(r.Contenu))
                    r.RepPhase = QStringLiteral("12");
            }
            TContenu contenuJdb = TContenu::tcNeant;
            if (!cir.DataSais.JdbAmont.isEmpty())
                for (const auto& o : rows)
                    if (o->TypeRec == 10 && o->RepereAval.compare(cir.DataSais.JdbAmont.text(), Qt::CaseInsensitive) == 0) {
                        contenuJdb = o->Contenu;
                        break;
                    }
            // Left out of the sums, since the row of the busbar's feeder already brings this load.
            const bool surJdbMono = EstCirDistrib(r.TypeRec) && EstMonoOuBi(r.Contenu) && EstMonophase(contenuJdb);
            if (!surJdbMono && !EstTriphase(r.Contenu)) {
                const bool capa = r.TypeRec == 8;
                const bool fixeRow = triAmont && (r.Force || cir.DataSais.Verrou);
                // Each digit of the phase text receives the full current: "23" adds Ib to phases 2
                // and 3. Digits outside 1 to 3 are skipped. Only on a three-phase supply do forced
                // or locked circuits go to the fixed part.
                for (int c = 0; c < 2 && c < r.RepPhase.length(); ++c) {
                    const int k = r.RepPhase.at(c).digitValue();
                    if (k < 1 || k > 3)
                        continue;
                    AjouteVecteurs(fixeRow ? fixe : flot, k - 1, capa, r.Ib, r.CosPhic);
                    AjouteVecteurs(fixeRow ? fixeI : flotI, k - 1, capa, r.IbInst, r.CosPhic);
                }
            }
            // The tolerance keeps float rounding from passing for an edit. Once FAdjustModifie is
            // set, every row counts as adjusted and its circuit takes state 2; a mere change of
            // phase leaves the state alone.
            const bool ajustChange = std::fabs(cir.DataSais.KFoison - r.KFoisonTerm) > 1e-5f ||
                                     std::fabs(cir.DataSais.kUtil - r.kUtil) > 1e-5f || (w && w->FAdjustModifie);
            const bool change = r.Force != bool(cir.DataHors.RepPhFor) ||
                                r.RepPhase.compare(cir.DataHors.RepPh.text(), Qt::CaseInsensitive) != 0 ||
                                r.ClasseConso != cir.DataSais.ClasseConso ||
                                std::fabs(r.KSimult - cir.DataSais.KSimult) > 1e-5f || ajustChange;
            if (change) {
                cir.DataHors.RepPh.setText(r.RepPhase);
                cir.DataSais.ClasseConso = int16_t(r.ClasseConso);
                cir.DataSais.KSimult = r.KSimult;
                cir.DataSais.kUtil = r.kUtil;
                cir.DataSais.KFoison = r.KFoisonTerm;
                if (ajustChange)
                    cir.DataResult.EtatCir = 2;
                modifie = true;
            }
            if (change || !interactif1) {
                cir.DataHors.RepPhFor = r.Force;
                if (Modifie(cir, old))
                    doc.EcritCir(no, cir, true, &old);
            }
            // Outside interactive runs the phases chosen for a feeder are passed down to the
            // distribution it supplies.
            if (!interactif && EstCirDistrib(r.TypeRec) && EstMonoOuBi(r.Contenu))
                AffecteRepPhDistrib(run, r, r.RepereAval);
        }
        // 6. The board item's phase currents.
        if (item) {
            // Each rotated item takes over the phases and currents that the rotation settled on.
            if (!interactif1 && nRotations > 1)
                for (const auto& it : rotations) {
                    const int j = NoDistribEquil(run, it->Repere);
                    if (j < 1)
                        continue;
                    TPhasesDistrib& d = run.Lst.Items(j);
                    QString rep;
                    TPhaseGroup g, gi = LitGroupe(d, TGroupe::FlotInst);
                    for (int p = 0; p < 3; ++p) {
                        rep += it->RepPhase[p].NuPh;
                        g.I[p] = it->RepPhase[p].IbPh;
                        g.Cos[p] = it->RepPhase[p].CosFiPh;
                        // Installed currents are matched by phase number, not by position; a phase
                        // without a match keeps the value read from the item.
                        for (const TPhases& inst : it->RepPhaseInst)
                            if (!it->RepPhase[p].NuPh.isNull() && inst.NuPh == it->RepPhase[p].NuPh) {
                                gi.I[p] = inst.IbPh;
                                gi.Cos[p] = inst.CosFiPh;
                            }
                    }
                    SetRepPhFlot(d, rep);
                    EcritGroupe(d, TGroupe::Flot, g);
                    EcritGroupe(d, TGroupe::FlotInst, gi);
                }
            TPhasesDistrib& d = run.Lst.Items(noTab);
            AjouteA(d, TGroupe::Fixe, fixe);
            AjouteA(d, TGroupe::FixeInst, fixeI);
            const bool avecRot = !rotations.empty();
            if (triAmont) {
                // Unequal fixed currents bar the item from having its phases permuted, and the
                // mark is never withdrawn here. Its movable loads then join the fixed group.
                d.NotPermutable = d.NotPermutable || FixesInegaux(d);
                if (d.NotPermutable) {
                    if (avecRot) {
                        AjouteA(d, TGroupe::Fixe, rotations.back()->CumulLigne);
                        AjouteA(d, TGroupe::FixeInst, rotations.back()->CumulLigneInst);
                    }
                    AjouteA(d, TGroupe::Fixe, flot);
                    AjouteA(d, TGroupe::FixeInst, flotI);
                } else {
                    if (avecRot) {
                        // The rotations' total replaces the movable group and the circuits' loads
                        // are added afterwards; the other way round they would be lost.
                        TPhaseGroup g;
                        CumulVersIPhases(rotations.back()->CumulLigne, g.I, g.Cos);
                        EcritGroupe(d, TGroupe::Flot, g);
                        AjouteA(d, TGroupe::FlotInst, rotations.back()->CumulLigneInst);
                    }
                    AjouteA(d, TGroupe::Flot, flot);
                    AjouteA(d, TGroupe::FlotInst, flotI);
                }
            } else {
                AjouteA(d, TGroupe::Flot, flot);
                AjouteA(d, TGroupe::FlotInst, flotI);
            }
            // Currents of a transformer are brought to the voltage that feeds it: 100 at a ratio
            // of 0.575 becomes 57.5. With an empty balance they stay as they are.
            const float f = bilVide ? 1.0f : rapport;
            for (TGroupe g : {TGroupe::Flot, TGroupe::Fixe, TGroupe::FlotInst, TGroupe::FixeInst}) {
                TPhaseGroup p = LitGroupe(d, g);
                for (float& i : p.I)
                    i *= f;
                EcritGroupe(d, g, p);
            }
            NoteDesequilibre(run, noTab);
        }
        // 7. A single- or two-phase feeder carries the movable and fixed loads.
        if (w && EstMonoOuBi(w->FCirDistrib.DataSais.CabContenu)) {
            // The sums go into the running total in place, so the feeder update below includes the
            // circuits just assigned.
            SommeCumulLig(cumulITab, flot, cumulITab);
            SommeCumulLig(cumulITab, fixe, cumulITab);
        }
    }
    // 8. The capacitors, then the feeding circuit and the board's balance.
    std::vector<TRepPhCir*> liste;
    for (auto& p : rows)
        liste.push_back(p.get());
    // The compensation must come first, because the feeding circuit is updated from the total it
    // returns. The list only borrows the rows, which live until the end of the function.
    cumulITab = CompenseReactif(doc, rec.R, &liste, mode, cumulITab);
    MajCircuitAmont(doc, rec, mode, cirAmont, cumulITab, majCirAmont, false, false);
}

} // namespace fer
