/*
 * Computes the current of the circuits of type 10, which feed the sub-busbars of a board, from
 * what hangs on those busbars. CumulsSousJdB lists these feeders per board, ranks them by depth
 * and works from the deepest up, adding the totals of the lower feeders to the one above.
 * MajCircuitSousJdB adds the circuits hanging directly on the busbar and writes the feeder's
 * record if the conditions are met. The phases of the circuits must be settled beforehand, as they
 * are read from the records.
 */
#include "studies/phasebalance/sub_busbars.h"
#include "document/balance_state.h"

#include "catalogues/puis_std.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "studies/phasebalance/distrib_currents.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/phase_rows.h"
#include "studies/common/phase_vectors.h"

#include <cmath>
#include <vector>

namespace fer {

namespace {

struct TCumulsSjdB {
    int Indx = 0;
    QString DistAmont;
    QString Repere;
    QString JdbAmont;
    QString JdBAval;
    uint8_t Mode = 0;
    TContenu Contenu = TContenu::tcNeant;
    // 0 means not ranked; the busbar levels start at 1.
    int Niveau = 0;
    // Filled for the deeper feeders first, then scaled in place when added to the feeder above.
    TCumulLig Cumul;
};

const float kRac3 = std::sqrt(3.0f);

} // namespace

// `cumul` comes in with the totals of the feeders below and goes out with the circuits of this
// busbar added. That holds even when the record is not written, so the feeder above still gets its
// load.
void MajCircuitSousJdB(TEquilRun& run, int no, int d, bool sansEnfant, uint8_t mode, TCumulLig& cumul)
{
    TProjectDocument& doc = run.doc;
    if (d < 1 || d > run.Lst.Count())
        return;
    TRecCir b{};
    if (!doc.LitCir(no, b))
        return;
    const TPhasesDistrib dist = run.Lst.Items(d);
    const QString jdb = b.CtrlX2.JdBAval.text().trimmed();
    const bool bBi = EstBiphase(b.DataSais.CabContenu);
    const bool bTri = EstTriphase(b.DataSais.CabContenu);
    const float ks = b.DataSais.KSimult;
    PourCircuitsDe(doc, dist.Nom.text(), [&](int n, const TIdx& e) {
        // Type 10 circuits are skipped because the caller has already added their totals.
        // Returning true goes on to the next circuit.
        if (e.Cir.JdbAmont.isEmpty() || jdb.isEmpty() || !SameRef(e.Cir.JdbAmont, jdb) || e.Recept == 10)
            return true;
        if (e.Cir.ModeCir != 2 && e.Cir.ModeCir != mode)
            return true;
        // Set before the circuit's current is looked at: a circuit without load still counts as
        // something hanging on the busbar.
        sansEnfant = false;
        if (EstCirDistrib(e.Recept)) {
            // A distribution brings the phase totals of its own list item, not the current of the
            // circuit that feeds it.
            const int j = NoDistribEquil(run, e.Cir.RepAval.text());
            if (j > 0) {
                const bool jBi = EstBiphase(run.Lst.Items(j).Polarite);
                const float f = EstTriphase(dist.Polarite) && jBi && bBi ? kRac3 : 1.0f;
                cumul = VecteursPhasesDistrib(run, j, cumul, f);
            }
            return true;
        }
        TRecCir w{};
        if (!doc.LitCir(n, w))
            return true;
        const float cos = CosPhiEquil(w);
        const bool capa = w.DataSais.TypRecepteur == 8;
        if (EstMonoOuBi(w.DataSais.CabContenu)) {
            const QString ph = w.DataHors.RepPh.text();
            const bool wBi = EstBiphase(w.DataSais.CabContenu);
            // A two-phase circuit counts for 0.866 under a three-phase feeder and 0.5 under a
            // two-phase one. With 20 A, kUtil 0.8 and KSimult 1 under a three-phase feeder, phases
            // "23" get 13.9 A each.
            const float f = wBi && bTri ? kRac3 / 2 : (wBi && bBi ? 0.5f : 1.0f);
            for (int c = 0; c < 2 && c < ph.length(); ++c) {
                const int k = ph.at(c).digitValue();
                // A character that is not a phase digit is passed over; it would index outside the
                // three totals.
                if (k < 1 || k > 3)
                    continue;
                const float i = w.DataResult.IBC * w.DataSais.kUtil * f * ks;
                AjouteCumul(capa, cumul[k - 1], cumul[k - 1], cos, i);
            }
        } else {
            AjouteTriphase(cumul, capa, w.DataResult.IBC * w.DataSais.kUtil * ks, cos);
        }
        return true;
    });
    // From here on it is about writing: an empty busbar or a locked feeder keeps its record.
    if (sansEnfant || b.DataSais.Verrou)
        return;
    // An existing current is replaced just where the board is adjusted together with its
    // sub-busbars; a feeder without current gets one in any case.
    if (!((dist.WithSJB && dist.Adjusted) || b.DataResult.IBC < 0.01f))
        return;
    // A reserve of 20 % divides the current by 0.8, so 100 A becomes 125 A. A reserve near 100 %
    // would divide by zero and is treated as none.
    float f = dist.Adjusted && dist.WithSJB ? 1.0f - dist.Disponibilite / 100.0f : 1.0f;
    if (f <= 0.01f)
        f = 1;
    const float dv = EstMonoOuBi(b.DataSais.CabContenu) ? 1.0f : 3.0f;
    float i = 0, cos = b.DataSais.CosPhi;
    // For a three-phase feeder with 10, 20 and 15 A at one power factor and no reserve, mode 1
    // gives 20 A, the most loaded phase; the other modes give 45 / 3 = 15 A.
    if (dist.ModeCalc == 1) {
        const int k = PhaseLaPlusChargee(cumul);
        const float nph = bTri ? 3.0f : EstMonophase(b.DataSais.CabContenu) ? 1.0f : 2.0f;
        const float a = nph * cumul[k].ICosPhi, r = nph * cumul[k].ISinPhi;
        i = std::sqrt(a * a + r * r) / dv / f;
        if (i > 0)
            cos = a / dv / i;
    } else {
        float sa = 0, sr = 0;
        bool actif = false;
        for (int p = 0; p < 3; ++p) {
            sa += cumul[p].ICosPhi;
            sr += cumul[p].ISinPhi;
            actif = actif || cumul[p].ICosPhi > 0;
        }
        // Active and reactive parts are summed apart before the root, since currents of different
        // power factors don't add as plain numbers.
        i = std::sqrt(sa * sa + sr * sr) / dv / f;
        if (i > 0 && actif)
            cos = sa / dv / i;
    }
    // Outside the power balance, a write needs the confirmed balancing of this very board, and
    // then a feeder without current or an adjusted board.
    bool ecrire = BalanceState(doc).IsFromBP;
    const TEquilPhase* w = Equil_Phase(doc);
    if (!ecrire && w && w->FOkClique && SameRef(BalanceState(doc).DistribEquilName, dist.Nom.text()) &&
        SameRef(b.DataSais.TabAmont, dist.Nom.text()))
        ecrire = b.DataResult.IBC < 0.01f || dist.Adjusted;
    if (!ecrire)
        return;
    const TRecCir old = b;
    // In backup the current is not lowered: 40 A found against 55 A stored writes 55 A.
    if (mode == 3 && i < b.DataResult.IBC)
        i = b.DataResult.IBC;
    b.DataSais.CosPhi = cos;
    if (doc.PuisStd) {
        doc.PuisStd->SetConso(b);
        b.DataSais.Consommation.setText(doc.PuisStd->GetConsoText(b, i).left(12));
    }
    b.DataResult.IBC = i;
    b.DataResult.EtatCir = 2;
    // The index entry repeats the state of the record, so both are set together.
    if (TIdx* e = doc.Circuits().GetIdx(no))
        e->Etat = 2;
    doc.EcritCir(no, b, true, &old);
}

void CumulsSousJdB(TEquilRun& run, uint8_t mode)
{
    TProjectDocument& doc = run.doc;
    for (int d = 1; d <= run.Lst.Count(); ++d) {
        const QString nom = run.Lst.Items(d).Nom.text();
        std::vector<TCumulsSjdB> feeders;
        PourCircuitsDe(doc, nom, [&](int no, const TIdx& e) {
            // Mode 2 circuits belong to both networks and are taken in either pass.
            if (e.Recept != 10 || (e.Cir.ModeCir != 2 && e.Cir.ModeCir != mode))
                return true;
            TRecCir rec{};
            if (!doc.LitCir(no, rec))
                return true;
            TCumulsSjdB f;
            f.Indx = no;
            f.DistAmont = nom;
            f.Repere = rec.DataSais.RepCir.text();
            f.JdbAmont = rec.DataSais.JdbAmont.text().trimmed();
            f.JdBAval = rec.CtrlX2.JdBAval.text().trimmed();
            f.Mode = rec.DataSais.ModeCir;
            f.Contenu = rec.DataSais.CabContenu;
            feeders.push_back(f);
            return true;
        });
        if (feeders.empty())
            continue;
        // One pass gives the levels: a feeder on the board's busbar, or on a
        // busbar no feeder of the board creates, is level 1; any other is one
        // below its feeder as that one stands at that moment.
        int maxNiveau = 0;
        for (TCumulsSjdB& f : feeders) {
            // A feeder that names no busbar stays at level 0, and the loop below, which stops at
            // 1, leaves it alone.
            if (f.JdBAval.isEmpty() || f.Niveau != 0)
                continue;
            int niveau = 1;
            if (!f.JdbAmont.isEmpty())
                for (const TCumulsSjdB& g : feeders)
                    if (!g.JdBAval.isEmpty() && SameRef(g.JdBAval, f.JdbAmont)) {
                        niveau = g.Niveau + 1;
                        break;
                    }
            f.Niveau = niveau;
            maxNiveau = std::max(maxNiveau, niveau);
        }
        // Deepest first: a feeder's totals must be complete before the one above adds them.
        for (int l = maxNiveau; l >= 1; --l)
            for (TCumulsSjdB& p : feeders) {
                if (p.Niveau != l)
                    continue;
                bool sansEnfant = true;
                for (TCumulsSjdB& o : feeders) {
                    if (&o == &p || !SameRef(o.JdbAmont, p.JdBAval) || p.JdBAval.isEmpty())
                        continue;
                    // The same 0.866 as for a two-phase circuit under a three-phase feeder.
                    // Scaling in place is possible because the lower feeder has already had its
                    // own update.
                    const float f = EstTriphase(p.Contenu) && EstBiphase(o.Contenu) ? kRac3 / 2 : 1.0f;
                    for (int k = 0; k < 3; ++k) {
                        o.Cumul[k].Iabs *= f;
                        o.Cumul[k].ICosPhi *= f;
                        o.Cumul[k].ISinPhi *= f;
                    }
                    SommeCumulLig(p.Cumul, o.Cumul, p.Cumul);
                    // A busbar with nothing but further feeders on it is not empty, so its own
                    // feeder can still be updated.
                    sansEnfant = false;
                }
                MajCircuitSousJdB(run, p.Indx, d, sansEnfant, mode, p.Cumul);
            }
    }
}

} // namespace fer
