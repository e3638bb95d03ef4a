/*
 * Sizes the phase conductors for the short-circuit criterion by growing the cable until the
 * thermal stress check accepts it. The size on trial lives both in doc.FRecCan and in
 * rec.DataForc, and the neutral and protective conductors are adjusted after each change, before
 * the check. The size kept goes to SCC and NBCCC, which stay at zero when no search is made or it
 * fails. Other acceptable sizes may then be listed, with the trial state put back afterwards. The
 * thermal check and the choice of fault protection come from services that may be absent.
 */
#include "helpers/protection_kinds.h"
#include "sizing/short_circuit_criterion.h"

#include "calcrules/earth_presence.h"
#include "calcrules/fault_loops.h"
#include "calcrules/required_current.h"
#include "calculation/c_amont.h"
#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "sizing/neutral_checks.h"
#include "sizing/persons_criterion.h"
#include "sizing/sizing_services.h"
#include "sizing/solution_rows.h"
#include "sizing/upstream_impedance_reuse.h"

namespace fer {

namespace {

bool AvecPE(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

bool ReseauTerreCir(const TProjectDocument& doc, const TRecCir& rec)
{
    return rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe &&
           PresenceReseauTerre(doc, rec.DataSais.ModeCir != 3);
}

// State 0 is a pass and 2 a failure that no option waives. An absent service is reported and gives
// 1, so it is not a pass.
int Etat(TProjectDocument& doc, TRecCir& rec, int n, int typeProt, double s)
{
    TSizingServices& sv = SizingServices();
    if (!sv.EtatContrainteThermique) {
        SignaleServiceAbsent(doc, rec, QStringLiteral("contrainte thermique"), nullptr);
        return 1;
    }
    return sv.EtatContrainteThermique(doc, rec, n, typeProt, 1, s);
}

} // namespace

// Leaves the tried size in both records whatever the answer; a caller that needs the previous size
// must save it first.
bool TestSectionCC(TProjectDocument& doc, TRecCir& rec, int typeProtDefaut, double s, int n)
{
    TRecCan& can = doc.FRecCan;
    can.NBCPHX = int16_t(n);
    can.SPHX = float(s);
    rec.DataForc.NBCPH = int16_t(n);
    rec.DataForc.SPH = float(s);
    AjusteNeutrePE(doc, rec);
    return Etat(doc, rec, n, typeProtDefaut, s) == 0;
}

void RemplitSolutionsCC(TProjectDocument& doc, TRecCir& rec, int typeProtDefaut)
{
    RemplitSolutionsCritere(doc, rec, lcsCourtCircuit, true,
                            [&](double s, int n) { return TestSectionCC(doc, rec, typeProtDefaut, s, n); });
}

int CalculSectionCritereCC(TProjectDocument& doc, TRecCir& rec, bool& suggest, TErreursSignalees& deja)
{
    TRecCan& can = doc.FRecCan;
    TSizingServices& sv = SizingServices();
    AjusteNeutrePE(doc, rec);
    if (!sv.TypeProtDefaut) {
        SignaleServiceAbsent(doc, rec, QStringLiteral("protection contre les défauts"), &deja);
        return 1;
    }
    const int k = sv.TypeProtDefaut(doc, rec);
    can.SCC = 0;
    can.NBCCC = 0;
    // The largest total section of the other criteria, less a margin so that equal sizes compare
    // as reached: 2 x 95, 1 x 150 and 1 x 120 give 189.5.
    const double plancher =
        std::max({double(can.NBCDU) * can.SDU, double(can.NBCI) * can.SI, double(can.NBCUC) * can.SUC}) - 0.5;
    ZAmontCirReutilisable(doc, rec, ReseauTerreCir(doc, rec));
    int result = 0, precedent = 0;
    bool succes = true, encore = true;
    can.SPHI2tMaxX = 0;
    can.NBCPHI2tMaxX = 0;
    const TCAmont* amont = doc.Amont();
    // Kind 11 takes the kind of the upstream device; without one, 15 falls outside the ranges
    // tested below and no search is made.
    const int p = rec.DataSais.ProtBase == 11 ? (amont ? int(amont->FData.ProtA) : 15) : int(can.ProtFictiveCir);
    const int code = can.DefVar.CODE_NORME;
    const bool longueurComptee = (code >= 119 && code <= 121) || (code >= 231 && code <= 233);
    const bool propre = !rec.CirOptions.NonAssSurchCCC;
    const bool disjoncteur = IsBreakerKind(p);
    // No check is made here: the result stays 0 and succes stays true. A length of 3 or less is
    // exempt except under the listed standard codes.
    if (!((p >= 1 && p <= 10) || (p >= 16 && p <= 20)) || (rec.DataSais.Longueur <= 3 && !longueurComptee)) {
        InitNbCondParallele(doc, rec);
        AjusteNeutrePE(doc, rec);
    } else {
        InitNbCondParallele(doc, rec);
        // Every step grows a section or a count: the list and the limit bound the loop.
        const int pas = doc.FerCables ? (doc.FerCables->GetCount() + 2) * (can.MaxCondParalManu + 2) : 0;
        // With 20 sections and a maximum of 4 conductors the bound is 22 x 6 = 132 steps. Without
        // a cable list it is 0, and the first failure ends the search.
        for (int essai = 0;; ++essai) {
            succes = true;
            encore = true;
            AjusteNeutrePE(doc, rec);
            precedent = result;
            result = Etat(doc, rec, rec.DataForc.NBCPH, k, rec.DataForc.SPH);
            // With NonAssSurchCCC set, only state 2 makes the cable grow; any other state ends the
            // loop as a success.
            if (result != 0 && (propre || result == 2)) {
                succes = false;
                const double actuel = double(rec.DataForc.NBCPH) * rec.DataForc.SPH;
                if (p == 2) {
                    if (plancher <= actuel && !deja.test(52) && result != 2)
                        suggest = true;
                } else if (p == 1 || p == 5 || p == 6 || p == 10 || p == 17) {
                    const double ith = rec.DataForc.INSUR != 0 ? double(rec.DataForc.INSUR) : rec.DataResult.IBC;
                    const int optMagBas = doc.FOptCalc.OptCalc.OptMagBas;
                    // The advice needs a magnetic setting above five times the thermal current:
                    // 2000 A over 250 A gives 8 and qualifies, 1000 A gives 4 and does not. It
                    // also waits until this criterion has reached the other sections, where a
                    // smaller one could be gained.
                    if (rec.DataResult.Magnetique == 1 && !rec.DataForc.ProtecForce && optMagBas != 3 && ith > 0 &&
                        rec.DataForc.INCC / ith > 5 && plancher <= actuel && !can.MagDemande && optMagBas == 2 &&
                        !deja.test(72) && !rec.DataForc.SPHForce && result != 2) {
                        doc.Warning(rec.DataSais.RepCir.text(),
                                    QStringLiteral("Le choix d'un disjoncteur électronique ou avec magnétique bas "
                                                   "pourrait diminuer votre section."),
                                    0, mtInformation);
                        deja.set(72);
                        can.MagDemande = true;
                    }
                }
                // The increment works on the document's state; the copy must follow it because the
                // next check reads the size from rec.DataForc.
                encore = IncrementePhases(doc) && essai < pas;
                CopieResultatsCable(doc, rec);
            }
            if (succes || !encore || rec.DataForc.SPHForce)
                break;
        }
        if (succes) {
            can.NumCabCC = can.NumCab;
            // A forced value is taken from the circuit record, a calculated one from the search.
            can.SCC = rec.DataForc.SPHForce ? float(rec.DataForc.SPH) : can.SPHX;
            can.NBCCC = rec.DataForc.NBCPHForce ? int16_t(rec.DataForc.NBCPH) : can.NBCPHX;
        } else {
            if (!encore) {
                can.IErrDon = 46;
                rec.DataResult.Critere.setText(CodeCritere(1));
                if (!deja.test(46)) {
                    QString text = QStringLiteral("Hors calcul (court-circuit) (C46)");
                    if (disjoncteur)
                        text += QStringLiteral(" (Magnét. trop haut)");
                    doc.Warning(rec.DataSais.RepCir.text(), text, 246, mtWarning);
                    deja.set(46);
                }
            }
            // Both failures can hold at once; this one comes second, so its code is the one left
            // in IErrDon. The messages appear once, but the codes are set each time.
            if (rec.DataForc.SPHForce) {
                can.IErrDon = 49;
                rec.DataResult.Critere.setText(CodeCritere(1));
                if (!deja.test(49)) {
                    doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("La section forcée est trop faible (C49)"),
                                249, mtError);
                    deja.set(49);
                }
            }
        }
        const TCirResultForc& f = rec.DataForc;
        if ((propre || result == 2) && !f.SPHForce && !f.NBCPHForce && !f.NBCNForce && !f.NBCPEForce) {
            const double smaxFamille = doc.FerCables ? doc.FerCables->SMaxFileReel() : 0;
            // The list is skipped only when nobody asks for it and the size is ordinary: at most
            // three conductors, a section within the family and a neutral that does not govern.
            const bool rien = !can.AffListeSections && !can.IsSecMinRequises && can.NBCCC <= 3 &&
                              smaxFamille >= can.SCC &&
                              !IsNeutreDimensionnant(doc, rec.DataSais.TypeHarmoniq, can.CabPol, rec.CtrlX1.ProtNeutre);
            if (!rien) {
                const TCirResultForc garde = rec.DataForc;
                const float sph = can.SPHX, sn = can.SNX, spe = can.SPEX;
                const int16_t nph = can.NBCPHX, nn = can.NBCNX, npe = can.NBCPEX;
                // The trials overwrite the size just chosen; the destructor puts it back on every
                // exit from this block, an exception included.
                struct Remet {
                    std::function<void()> f;
                    ~Remet() { f(); }
                } remet{[&] {
                    can.NBCPHX = nph;
                    can.NBCNX = nn;
                    can.NBCPEX = npe;
                    can.SPHX = sph;
                    can.SNX = sn;
                    can.SPEX = spe;
                    rec.DataForc = garde;
                }};
                RemplitSolutionsCC(doc, rec, k);
            }
        }
    }
    // Returns the state before the last growth: a cable failing with 2 and then passing gives 2,
    // one passing at once gives 0.
    if (result == 0 || result == 4)
        result = precedent;
    // After a success, 2 can only come from the step above, so this concerns cables that had to
    // grow.
    if (succes && AvecPE(rec.DataSais.CabContenu) && (can.CabPol == UNIPOL || can.CabPol == TSEPAREE) &&
        !rec.DataForc.NBCPEForce && can.NBCPHX >= 2 &&
        (rec.CirOptions.NbCabPEC == 0 || rec.CirOptions.NbCabPEC == 2) && result == 2) {
        if (!deja.test(251)) {
            doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("L'option Nbre de PE = 1 n'a pas pu être prise en compte"),
                        216, mtWarning);
            deja.set(251);
        }
        // Done even if the message was already given: three phase conductors get three PE.
        can.NBCPEX = can.NBCPHX;
        rec.DataForc.NBCPE = rec.DataForc.NBCPH;
    }
    return result;
}

} // namespace fer
