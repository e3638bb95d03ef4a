/*
 * Turns the line currents of a balanced board into the current of its feeding circuit and into the
 * board's balance figures. MajCircuitAmont derives two candidates, one from the sum of the phases
 * and one from the most loaded phase, and the calculation mode picks between them. EcritCourantCir
 * stores the choice in the circuit when writing is allowed, and BilanCote then works out one
 * network side of the board. The board record is written last, after the steps that change it.
 */
#include "studies/phasebalance/feeder_update.h"
#include "document/balance_state.h"

#include "boards/current_sums.h"
#include "calculation/upstream_services.h"
#include "catalogues/puis_std.h"
#include "document/project_document.h"
#include "studies/phasebalance/distrib_list.h"
#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/common/phase_vectors.h"
#include "studies/common/study_services.h"

#include <cmath>
#include <exception>

namespace fer {

uint8_t ModeReseauCourant(const TProjectDocument& doc) { return BalanceState(doc).ModeAlimActifPourBP ? 3 : 1; }

// With ecrire false nothing changes, not even the record in memory. A power factor above 0.001 in
// the balance state takes precedence over the one passed in. Current and power factor are set
// before SetConso, which receives the record to work out the consumption, and the earlier copy
// goes to EcritCir along with the new one.
void EcritCourantCir(TProjectDocument& doc, TRecCir& cir, bool ecrire, float cos, float i)
{
    if (!ecrire)
        return;
    const TRecCir old = cir;
    cir.DataResult.IBC = i;
    cir.DataSais.CosPhi = BalanceState(doc).CosPhiCurDist > 0.001f ? BalanceState(doc).CosPhiCurDist : cos;
    if (doc.PuisStd) {
        doc.PuisStd->SetConso(cir);
        cir.DataSais.Consommation.setText(doc.PuisStd->GetConsoText(cir, cir.DataResult.IBC).left(12));
    }
    cir.DataResult.EtatCir = 2;
    doc.EcritCir(cir.DataSais.RepCir.text(), cir, &old);
}

namespace {

// One side's balance from its allowed current, by the calculation's rule:
// the available current to the ampere, the powers in the balance unit at the
// side's power factor.
void BilanCote(TProjectDocument& doc, TDistRec& distrib, bool secours, float autorise)
{
    // This is a copy of the side's balance, so the figures count only once SetBilan stores it at
    // the end. The side's summed current and power factor must already be in the record.
    TBilanPuissance b = distrib.Bilan(secours);
    distrib.SetIAutorise(secours, autorise);
    const float sigma = distrib.SigmaI(secours);
    const float dispo = IDisponibleBilan(distrib.BilVide(), autorise, sigma);
    distrib.SetIDispo(secours, dispo);
    PuissancesBilan(doc, distrib.Us(), distrib.Contenu(), autorise, dispo, sigma, distrib.CosPhi(secours), b);
    distrib.SetBilan(secours, b);
}

} // namespace

bool MajCircuitAmont(TProjectDocument& doc, TDistRec& distrib, uint8_t mode, TRecCir& cir, const TCumulLig& cumul,
                     bool majCirAmont, bool interactif, bool racine3Bi)
{
    bool result = false;
    try {
        const uint8_t modeCalc = distrib.ModeCalc();
        const bool adjusted = distrib.Adjusted();
        const float dispo = adjusted ? distrib.Disponibilite() : 0.0f;
        // The wanted reserve becomes a divisor: 20 % gives 0.8, so 100 A is raised to 125 A. When
        // the balancing window has already adjusted its currents the divisor is 1, so that the
        // reserve isn't applied twice.
        const float h0 = dispo > 0.01f ? 1.0f - dispo / 100.0f : 1.0f;
        const TEquilPhase* w = Equil_Phase(doc);
        const float h = w && w->Sortie().DejaAjuste ? 1.0f : h0;
        float j = cir.DataSais.CosPhi, k = cir.DataSais.CosPhi;
        const TContenu cc = cir.DataSais.CabContenu;
        const uint8_t type = cir.DataSais.TypRecepteur;
        const QString nom = distrib.Repere();
        float l = 1;
        // When the feeder supplies this board through a change of voltage, the ratio refers the
        // current to the feeder's side. Since it multiplies the divisor q, a ratio of 50 divides
        // the current by 50. Unknown voltages leave it at 1.
        if (type == 9 && SameRef(cir.CtrlX2.RepAval, nom)) {
            const float u1 = GetUnAmontCir(doc, cir.DataSais.RepCir.text(), cc);
            const float u2 = distrib.Us();
            if (u1 > 0 && u2 > 0)
                l = u1 / u2;
        }
        // Divisor that turns the sum of the phase currents into one line current: 3 for a
        // three-phase feeder with three phases beyond it, 2 for a two-phase feeder, 1 for a
        // single-phase one. A three-phase feeder behind a two-phase supply takes a root-of-three
        // factor chosen by racine3Bi.
        float q = 1;
        if (EstTriphase(cc)) {
            const TContenu beyond = IsAmontTransfo(doc, cir.DataSais.TabAmont.text(), cc);
            q = EstTriphase(beyond) ? 3.0f : EstBiphase(beyond) ? (racine3Bi ? std::sqrt(3.0f) : std::sqrt(3.0f) / 2)
                                                                : 1.0f;
        } else if (EstBiphase(cc)) {
            q = 2;
        }
        q *= l;
        float sa = 0, sr = 0;
        bool actif = false;
        for (int p = 0; p < 3; ++p) {
            sa += cumul[p].ICosPhi;
            sr += cumul[p].ISinPhi;
            actif = actif || cumul[p].ICosPhi > 0.01f;
        }
        // Mean current: sums of 240 active and 180 reactive give 300, and q = 3 makes 100 A at a
        // power factor of 0.8. The reserve divisor cancels out of the power factor, so adjusting
        // raises the current alone.
        float y = std::sqrt(sa * sa + sr * sr) / q / h;
        if (y > 0.01f && actif)
            k = sa / q / y / h;
        float v = 0;
        // Second candidate: the most loaded phase is taken as if every phase of the feeder carried
        // it. With n and q both 3 and no reserve, a phase at 60 A gives 60 A. The power factor
        // stays the feeder's own if no phase current comes within 0.01 of the result.
        if (modeCalc == 1) {
            const int p = PhaseLaPlusChargee(cumul);
            const float n = EstTriphase(cc) ? 3.0f : EstMonophase(cc) ? 1.0f : 2.0f;
            const float a = n * cumul[p].ICosPhi, r = n * cumul[p].ISinPhi;
            v = std::sqrt(a * a + r * r) / q / h;
            if (v > 0.01f)
                for (int f = 0; f < 3; ++f)
                    if (cumul[f].ICosPhi > 0.01f && std::fabs(cumul[f].Iabs - v) <= 0.01f) {
                        j = cumul[f].ICosPhi / v;
                        break;
                    }
        }
        const bool aRepere = !cir.DataSais.RepCir.isEmpty();
        if (!interactif && (majCirAmont || adjusted) && aRepere) {
            // The feeder has to carry the larger current of the two networks, so the other side's
            // figure replaces a smaller one, along with its power factor. The references make this
            // act on the pair the calculation mode uses.
            const TBilanPuissance other = distrib.Bilan(mode == 1);
            float& value = modeCalc == 1 ? v : y;
            float& cosv = modeCalc == 1 ? j : k;
            if (value < other.IbAbs) {
                value = other.IbAbs;
                cosv = other.CosPhiAbs;
            }
        }
        const float i = modeCalc == 1 ? v : y;
        const float cos = modeCalc == 1 ? j : k;
        const bool ecrire = (majCirAmont || adjusted) && i > 0 && aRepere;
        // A feeder that already has a current keeps it at this step unless an adjustment was asked
        // for.
        if (cir.DataResult.IBC < 0.01f || adjusted) {
            EcritCourantCir(doc, cir, ecrire, cos, i);
            result = true;
        }
        // The board's balance for the network.
        const bool secours = mode != 1;
        float autorise = y;
        // An existing feeder current sets the allowed one. For type 9 it is brought to the board's
        // voltage by the voltage ratio, and a voltage that can't be obtained gives 0.
        if (cir.DataResult.IBC > 0.01f) {
            autorise = cir.DataResult.IBC;
            if (type == 9 && distrib.Us() != 0) {
                try {
                    autorise = float(svc::GetUnDistrib(doc, cir, cir.DataSais.TabAmont.text())) / distrib.Us() *
                               cir.DataResult.IBC;
                } catch (const std::exception&) {
                    autorise = 0;
                }
            }
            k = cir.DataSais.CosPhi;
        }
        // The balance figures by the calculation's rule, in the balance unit, from
        // the summed current and power factor the calculation's sums wrote. A
        // balancing that changes no current (a save's, a print's, the one a
        // calculation starts with) keeps the allowed current the calculation
        // gave the distribution, so that it writes no figure of its own.
        const bool silencieux = !interactif && !majCirAmont && !adjusted;
        if (silencieux && distrib.IAutorise(secours) > 0.01f)
            autorise = distrib.IAutorise(secours);
        BilanCote(doc, distrib, secours, autorise);
        // Read again because BilanCote has just stored new figures; changing an earlier copy would
        // overwrite them.
        TBilanPuissance b = distrib.Bilan(secours);
        if (modeCalc == 1 && (secours || adjusted)) {
            b.IbAbs = v;
            b.CosPhiAbs = j;
        } else {
            b.IbAbs = y;
            b.CosPhiAbs = k;
        }
        distrib.SetBilan(secours, b);
        if (cir.DataSais.ModeCir == 2 && !secours) {
            // Fed by one circuit in both networks: both sides may draw the
            // larger allowed current, each side's balance then follows by the
            // calculation's rule, at that side's summed current and power
            // factor (the calculation gives both sides the feeder's current).
            const float ia = std::max(distrib.IAutorise(false), distrib.IAutorise(true));
            BilanCote(doc, distrib, false, ia);
            BilanCote(doc, distrib, true, ia);
            const TBilanPuissance s = distrib.Bilan(true);
            if (modeCalc == 1) {
                if (v < s.IbAbs) {
                    v = s.IbAbs;
                    j = s.CosPhiAbs;
                }
                EcritCourantCir(doc, cir, (majCirAmont || adjusted) && v > 0 && aRepere, j, v);
            }
        } else if (modeCalc == 1 && ((!secours && adjusted) || (secours && cir.DataSais.ModeCir == 3))) {
            EcritCourantCir(doc, cir, (majCirAmont || adjusted) && v > 0 && aRepere, j, v);
        }
        // The adjustment request is cleared only in the pass for the network the power balance
        // shows, so a pass for the other network leaves it in place.
        if (ModeReseauCourant(doc) == mode) {
            distrib.SetDisponibilite(0);
            distrib.SetSJBAdjusted(false);
            distrib.SetAdjusted(false);
        }
        if (type == 9) {
            // If the circuit feeds this very board, its record is updated in memory and saved by
            // the final write. Another board's record is read, updated and written separately.
            if (SameRef(cir.CtrlX2.RepAval, nom) && !distrib.IsKan()) {
                svc::MajConsoTrBT(doc, cir, &distrib.R.Tab);
            } else {
                TDistRec transfo;
                if (transfo.Lit(doc, cir.CtrlX2.RepAval.text()) && !transfo.IsKan()) {
                    svc::MajConsoTrBT(doc, cir, &transfo.R.Tab);
                    transfo.Ecrit(doc);
                }
            }
        }
        distrib.Ecrit(doc);
    } catch (const std::exception&) {
        // What was done stays; the rest of the update is left out.
    }
    return result;
}

} // namespace fer
