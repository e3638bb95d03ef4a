/*
 * Finds the phase section, and if needed a larger PE, with which a fault to earth is cleared in
 * time to protect persons. VerifMagnetiqueSection leads: it adjusts neutral and PE, tests with
 * VerifContactIndirect, enlarges the phases or the PE after a failure and starts again until the
 * test passes or growth ends. The trial values are slots of doc.FRecCan that CopieResultatsCable
 * must follow before the next test, and the outcome is left in NumCabUC, SUC and NBCUC. Fault
 * current, clearing time and contact voltage come from SizingServices, where an absent service
 * counts as a failure. The same test then fills the solution table when one is wanted.
 */
#include "helpers/protection_kinds.h"
#include "sizing/persons_criterion.h"

#include "calcrules/disconnection_times.h"
#include "calcrules/earth_presence.h"
#include "calcrules/fault_loops.h"
#include "calcrules/required_current.h"
#include "calcrules/temperature_factors.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"
#include "sizing/neutral_checks.h"
#include "sizing/sizing_services.h"
#include "sizing/solution_rows.h"
#include "sizing/upstream_impedance_reuse.h"

#include <cmath>

namespace fer {

namespace {

// Mode 1 looks at one side of the supply, mode 3 at the other, and mode 2 accepts an earth network
// on either. Other modes give false.
bool CoteReseauTerre(const TProjectDocument& doc, const TRecCir& rec)
{
    if (rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_SansResTe)
        return false;
    const int mode = rec.DataSais.ModeCir;
    return ((mode == 1 || mode == 2) && PresenceReseauTerre(doc, true)) ||
           ((mode == 2 || mode == 3) && PresenceReseauTerre(doc, false));
}

bool InList(int v, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), v) != l.end(); }

bool NormeUL(int code)
{
    return InList(code, {29, 30, 33, 37, 40, 42, 43, 45, 46, 47, 82, 84, 86, 88, 89, 90, 93, 97, 98, 101, 105, 106,
                         108, 109, 111, 112, 113, 114, 115, 116, 117, 124, 125, 126, 127, 128, 226, 227});
}

// Works on wider local copies of the narrow slots and writes them back even when no further step
// exists, so the result must be read from the return value.
bool Increment(TProjectDocument& doc, float& section, int16_t& nb, int32_t& position)
{
    double s = section;
    int n = nb, p = position;
    const bool ok = IncrementeNbParallele(doc, s, n, p, doc.FRecCan.MaxCondParalManu);
    section = float(s);
    nb = int16_t(n);
    position = p;
    return ok;
}

} // namespace

bool IncrementePhases(TProjectDocument& doc)
{
    TRecCan& can = doc.FRecCan;
    return Increment(doc, can.SPHX, can.NBCPHX, can.NumCab);
}

// A code outside 2 to 4, including 0, gives the limit 50.
float ValeurParType(int code)
{
    switch (code) {
    case 2:
        return 25;
    case 3:
        return 120;
    case 4:
        return 60;
    default:
        return 50;
    }
}

// True means the clearing time is too long. Beside the result it leaves bits in RemediationUc that
// VerifContactIndirect reads: 4 for an earth-network case, 8 when the contact voltage settled the
// acceptance, 2 when the time is accepted.
bool VerifTempsCoupureResTerre(TProjectDocument& doc, const TRecCir& rec, bool enSecondes, double tFonct, double uc,
                               double tMax)
{
    TRecCan& can = doc.FRecCan;
    can.RemediationUc = 0;
    if (!CoteReseauTerre(doc, rec))
        return tFonct > tMax;
    // The table option is switched on the shared document for two calls and put back right after;
    // a return added in between would leave it changed for later calculations.
    const bool option = doc.FOptCalc.OptCalc.TfMaxUC_Tab4AB;
    // The receiver type is altered on a copy, so that t5 is the limit for type 6 while the circuit
    // itself keeps its type.
    TRecCir distribution = rec;
    distribution.DataSais.TypRecepteur = 6;
    doc.FOptCalc.OptCalc.TfMaxUC_Tab4AB = false;
    double t5 = TempsCoupureMaxNorme(doc, distribution);
    doc.FOptCalc.OptCalc.TfMaxUC_Tab4AB = true;
    double ttab = TempsCoupureMaxNorme(doc, rec);
    doc.FOptCalc.OptCalc.TfMaxUC_Tab4AB = option;
    // The limits are in seconds; a caller that passes milliseconds has them scaled, otherwise the
    // comparisons would be out by a factor of 1000.
    if (!enSecondes) {
        t5 *= 1000;
        ttab *= 1000;
    }
    can.RemediationUc = 4;
    bool result;
    bool parUL = false;
    // Two limits make three zones. With t5 = 5 and ttab = 0.4, a time of 6 is refused, 0.2 is
    // accepted, and 1 is settled by the standard, the receiver type and the contact voltage.
    if (tFonct >= t5)
        result = true;
    else if (tFonct < ttab)
        result = false;
    else {
        const int code = can.DefVar.CODE_NORME;
        const int rt = rec.DataSais.TypRecepteur;
        const bool distrib = InList(rt, {6, 7, 9, 10});
        const double courant = rec.DataSais.ProtBase == 7 ? rec.DataForc.INCC : rec.DataForc.INSUR;
        const double ul = ValeurParType(rec.CtrlX2.ULMaxi);
        if (InList(code, {45, 82, 98, 227}) ||
            (NormeUL(code) && (distrib || courant > LimiteCourantCircuitFinal(doc, rt)))) {
            // Bit 4 is withdrawn here. With uc = 40 and a limit of 50 the result is false and the
            // bits end as 8 + 2 = 10; the last branch below would give 14.
            can.RemediationUc = uint8_t(can.RemediationUc & ~4);
            result = uc > ul;
            parUL = true;
        } else if (NormeUL(code))
            result = true;
        else if (distrib)
            result = false;
        else {
            result = uc > ul;
            parUL = true;
        }
    }
    // Set only if the voltage test decided, so that a plain acceptance on time does not waive the
    // breaker check.
    if (!result && parUL)
        can.RemediationUc |= 8;
    if (!result)
        can.RemediationUc |= 2;
    return result;
}

// Gives 0 when protected, 6 when clearing takes too long, 13 when the fault current is too low for
// the breaker or cannot be computed. `sansID` reuses the current already in rec.CtrlX1.ID, which
// must then be up to date.
uint8_t VerifContactIndirect(TProjectDocument& doc, TRecCir& rec, bool sansID)
{
    TRecCan& can = doc.FRecCan;
    TSizingServices& s = SizingServices();
    uint8_t code = 0;
    if (!sansID) {
        if (!s.CalculIDefautCir) {
            SignaleServiceAbsent(doc, rec, QStringLiteral("courant de défaut"), nullptr);
            return 13;
        }
        s.CalculIDefautCir(doc, rec);
    }
    const double id = rec.CtrlX1.ID;
    double t = 0;
    const bool tConnu = s.GetTempsCoupureArc && s.GetTempsCoupureArc(doc, rec, 3, false, id, t);
    if (!s.GetTempsCoupureArc || !s.TensionContact)
        SignaleServiceAbsent(doc, rec, QStringLiteral("temps de coupure"), nullptr);
    // An unknown clearing time never passes for a short one.
    can.TFonct_UC = tConnu ? float(t) : -1.0f;
    const double tFonct = tConnu ? t : HUGE_VAL;
    // Without the service the voltage is infinite and so above the limit, which leads to refusal
    // instead of acceptance.
    const double uc = s.TensionContact ? s.TensionContact(doc, rec) : HUGE_VAL;
    const double tMax = TempsCoupureMax(doc, rec, uc);
    can.TfSupTAdmUC = VerifTempsCoupureResTerre(doc, rec, true, tFonct, uc, tMax);
    // Bit 2 lifts the ordinary time limit once the earth-network rule has accepted the time.
    if (!(can.RemediationUc & 2) && tFonct > tMax)
        code = 6;
    // A breaker must see at least its setting with tolerance: INCC 1000 and TolCCDisj 1.2 require
    // about 1200, and the tiny factor forgives rounding at equality. Bit 8 waives this.
    if (!(can.RemediationUc & 8) && code != 6 && IsBreakerKind(can.ProtFictiveCir) &&
        id < double(rec.DataForc.INCC) * can.TolCCDisj * (1 - 0.00001))
        code = 13;
    return code;
}

// Takes one growth step and reports in `encore` whether there was one left. For protection code 6
// nothing grows: LESnecessaire is raised, `encore` is untouched, and the loop in
// VerifMagnetiqueSection ends on that flag.
void AugmenteSectionUC(TProjectDocument& doc, TRecCir& rec, bool& encore)
{
    TRecCan& can = doc.FRecCan;
    if (rec.DataSais.ProtUC == 6) {
        can.LESnecessaire = true;
        return;
    }
    // The user's choice counts only when both calculations are active; otherwise the phases grow.
    const int opt = (rec.IsCalcSI && rec.IsCalcDU) ? doc.FOptCalc.OptCalc.OptUC : 1;
    if (opt != 1 && can.CabPol != MULTIPOL) {
        // The first enlargement starts from the phase values, read after CopieResultatsCable has
        // run. PEplusGros then makes later calls continue from the PE reached so far.
        if (!can.PEplusGros) {
            can.NumCabPE = can.NumCab;
            CopieResultatsCable(doc, rec);
            can.SPEX = rec.DataForc.SPH;
            can.NBCPEX = rec.DataForc.NBCPH;
        }
        encore = Increment(doc, can.SPEX, can.NBCPEX, can.NumCabPE);
        can.PEplusGros = true;
        return;
    }
    encore = IncrementePhases(doc);
}

// While the phases are below what the other two section and count pairs already ask for, they grow
// first, since that increase is needed anyway. With 2 × 50 = 100 the threshold is 99.5, so 95
// grows the phases and 100 goes on to AugmenteSectionUC.
void AugmenteSectionUCLimitee(TProjectDocument& doc, TRecCir& rec, bool& encore)
{
    const TRecCan& can = doc.FRecCan;
    const double autres = std::max(double(can.NBCI) * can.SI, double(can.NBCDU) * can.SDU) - 0.5;
    if (double(rec.DataForc.NBCPH) * rec.DataForc.SPH >= autres)
        AugmenteSectionUC(doc, rec, encore);
    else
        encore = IncrementePhases(doc);
}

// The order matters: slots, copy into the record, neutral and PE fitted to the new phases, then
// the test. The trial values stay in place, and restoring them is up to the caller.
bool TestSectionUC(TProjectDocument& doc, TRecCir& rec, double s, int n)
{
    TRecCan& can = doc.FRecCan;
    can.NBCPHX = int16_t(n);
    can.SPHX = float(s);
    CopieResultatsCable(doc, rec);
    AjusteNeutrePE(doc, rec);
    return VerifContactIndirect(doc, rec, false) == 0;
}

void RemplitSolutionsUC(TProjectDocument& doc, TRecCir& rec)
{
    // The neutral follows the phases when its reduction is not enabled, or when it also serves as
    // PE.
    const bool neutreSuit = !doc.FRecCan.IsOptGenNeRed || rec.DataSais.CabContenu == TContenu::tc3PPEN;
    RemplitSolutionsCritere(doc, rec, lcsPersonnes, neutreSuit,
                            [&](double s, int n) { return TestSectionUC(doc, rec, s, n); });
}

// Returns the code of the last contact check, or 0 when the criterion does not apply. `courbeB` is
// only ever raised here, so the caller must initialise it.
uint8_t VerifMagnetiqueSection(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& deja, bool& courbeB)
{
    TRecCan& can = doc.FRecCan;
    TSizingServices& sv = SizingServices();
    uint8_t code = 0;
    // Cleared before the early returns, so that a circuit outside this criterion leaves a section
    // and count of 0.
    can.SUC = 0;
    can.NBCUC = 0;
    can.PEplusGros = false;
    const double smax = std::max(double(can.NBCDU) * can.SDU, double(can.NBCI) * can.SI) - 0.5;
    const TCAmont* amont = doc.Amont();
    // What the check reads of the upstream data, as it stands now (a copy of
    // the whole record would copy its texts too).
    static const TDonAmont sansAmont{};
    const TDonAmont& donAmont = amont ? amont->FData : sansAmont;
    const struct {
        bool IsDDRInDistA, NotPEA;
        uint8_t ProtA;
    } a{donAmont.IsDDRInDistA, donAmont.NotPEA, donAmont.ProtA};
    const int schemaA = amont ? amont->FSchemaA : 0;
    const TSourceData* normale = doc.SourceNormale();
    const bool dc = normale && normale->FData.Frequence == 3;
    const bool arme = doc.FerCables && doc.FerCables->DataDB().IsArme;
    TContenu contenu = rec.DataSais.CabContenu;
    const bool terre = AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu);
    const int protUC = rec.DataSais.ProtUC;
    if (!sv.IsTensionSupUL) {
        SignaleServiceAbsent(doc, rec, QStringLiteral("tension limite de contact"), &deja);
        return 13;
    }
    if ((arme && !dc && (can.CabPol == UNIPOL || can.CabPol == TSEPAREE)) || schemaA == 2 ||
        (!can.TPresente && !can.PENPresent && !terre) || (protUC != 1 && protUC != 6) || a.IsDDRInDistA ||
        a.NotPEA || !sv.IsTensionSupUL(doc, rec, rec.CtrlX2.ULMaxi))
        return 0;
    ZAmontCirReutilisable(doc, rec, CoteReseauTerre(doc, rec));
    InitNbCondParallele(doc, rec);
    // With ProtBase 11 the kind of the upstream device is the one examined.
    const int k = rec.DataSais.ProtBase == 11 ? a.ProtA : can.ProtFictiveCir;
    bool satisfait = true, encore = true;
    // The excluded kinds skip the loop with `satisfait` still true, so the present section is
    // recorded as the answer.
    if (!(k == 0 || (k >= 11 && k <= 15) || k >= 21)) {
        // Every step grows a section or a count: the list and the limit bound the loop.
        const int pas = doc.FerCables ? (doc.FerCables->GetCount() + 2) * (can.MaxCondParalManu + 2) * 2 : 0;
        for (int essai = 0;; ++essai) {
            satisfait = true;
            encore = true;
            // Must come before the test, because the previous pass may have enlarged the phases.
            AjusteNeutrePE(doc, rec);
            code = VerifContactIndirect(doc, rec, false);
            can.TfSupTAdmUCCalcule = true;
            if (code != 0) {
                satisfait = false;
                const double actuel = double(rec.DataForc.NBCPH) * rec.DataForc.SPH;
                if (k >= 2 && k <= 4) {
                    if (k == 2 && smax <= actuel)
                        courbeB = true;
                    AugmenteSectionUCLimitee(doc, rec, encore);
                } else if (IsFuseKind(k))
                    AugmenteSectionUCLimitee(doc, rec, encore);
                else {
                    const double ith = rec.DataForc.INSUR != 0 ? double(rec.DataForc.INSUR) : rec.DataResult.IBC;
                    const int optMagBas = doc.FOptCalc.OptCalc.OptMagBas;
                    if (rec.DataResult.Magnetique == 1 && !rec.DataForc.ProtecForce && optMagBas != 3 &&
                        rec.DataSais.ProtBase != 15 && ith > 0 && rec.DataForc.INCC / ith > 5) {
                        // Below the needs of the other criteria the phases grow without comment;
                        // the hint about the breaker appears once the persons criterion alone asks
                        // for more.
                        if (smax > actuel)
                            encore = IncrementePhases(doc);
                        else {
                            if (can.MagDemande && optMagBas == 2 && !deja.test(72)) {
                                doc.Warning(rec.DataSais.RepCir.text(),
                                            QStringLiteral("Le choix d'un disjoncteur électronique ou avec magnétique "
                                                           "bas pourrait diminuer votre section."),
                                            0, mtInformation);
                                deja.set(72);
                            }
                            AugmenteSectionUC(doc, rec, encore);
                        }
                    } else
                        AugmenteSectionUCLimitee(doc, rec, encore);
                }
                CopieResultatsCable(doc, rec);
                if (essai >= pas)
                    encore = false;
            }
            // A forced section gets a single pass, since enlarging the slots would not change what
            // the user imposed.
            if (satisfait || !encore || rec.DataForc.SPHForce || can.LESnecessaire)
                break;
        }
    }
    if (satisfait) {
        // Forced values are recorded as entered, not as the slots hold them.
        can.NumCabUC = can.NumCab;
        can.SUC = rec.DataForc.SPHForce ? float(rec.DataForc.SPH) : can.SPHX;
        can.NBCUC = rec.DataForc.NBCPHForce ? int16_t(rec.DataForc.NBCPH) : can.NBCPHX;
    } else {
        // Growth is exhausted: the circuit is marked out of calculation. For a forced section the
        // block below then replaces error 16 with 49.
        if (!encore) {
            can.IErrDon = 16;
            rec.DataResult.Critere.setText(CodeCritere(3));
            if (!deja.test(16)) {
                QString text = QStringLiteral("Hors calcul (condition de protection des personnes) (C16)");
                if (IsBreakerKind(k) && code == 13)
                    text += QStringLiteral(" (Magnét. trop haut)");
                doc.Warning(rec.DataSais.RepCir.text(), text, 216, mtWarning);
                deja.set(16);
            }
        }
        if (rec.DataForc.SPHForce && !can.LESnecessaire) {
            can.IErrDon = 49;
            rec.DataResult.Critere.setText(CodeCritere(3));
            const bool peTropPetit = rec.DataForc.SPEForce &&
                                     double(rec.DataForc.NBCPE) * rec.DataForc.SPE <
                                         double(rec.DataForc.NBCPH) * rec.DataForc.SPH;
            if (CoteReseauTerre(doc, rec) || (!deja.test(49) && peTropPetit))
                doc.Warning(rec.DataSais.RepCir.text(), QStringLiteral("La section forcée est trop faible (C49)"), 249,
                            mtError);
            deja.set(49);
        }
    }
    // The table costs a trial per candidate, so it is filled only for unforced phases and when a
    // display option, a large result or a governing neutral calls for it.
    const double smaxFamille = doc.FerCables ? doc.FerCables->SMaxFileReel() : 0;
    if (!rec.DataForc.SPHForce && !rec.DataForc.NBCPHForce &&
        (can.AffListeSections || can.IsSecMinRequises || can.NBCUC > 3 || can.SUC > smaxFamille ||
         IsNeutreDimensionnant(doc, rec.DataSais.TypeHarmoniq, can.CabPol, rec.CtrlX1.ProtNeutre))) {
        const TCirResultForc garde = rec.DataForc;
        const float sph = can.SPHX, sn = can.SNX, spe = can.SPEX;
        const int16_t nph = can.NBCPHX, nn = can.NBCNX, npe = can.NBCPEX;
        const bool peGros = can.PEplusGros;
        // The trials overwrite the slots and rec.DataForc. Restoring from a destructor puts the
        // retained solution back even if a trial throws.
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
            can.PEplusGros = peGros;
            rec.DataForc = garde;
        }};
        RemplitSolutionsUC(doc, rec);
    }
    // The theoretical section is kept only when the last check failed.
    if (can.IsCalcSteTheoEnCours && code != 0 && sv.GardeSteUCTheo)
        can.SteUCTheo = rec.ReseauTerre.SteTheo;
    return code;
}

} // namespace fer
