/*
 * Fits a protective device to its circuit record: the pole arrangement, the values copied from the
 * device chosen in the dialog, the magnetic setting, the relay and trip curves, and two helpers
 * that return short-circuit currents. The functions don't call one another; they share state
 * through the circuit record and doc.FRecCan, whose ProtFictiveCir, NumPRCC, INCCX and IErrDon
 * carry results between steps. NumPRCC, written when the dialog's choice is stored, is what the
 * magnetic fit and the relay search use to find the breaker. A missing upstream object is accepted
 * throughout and replaced by neutral defaults. Problems reach the user through doc.Warning, not
 * through return codes.
 */
#include "sizing/protection_checks.h"

#include "calcrules/theoretical_section.h"
#include "catalogues/arrondi_reglage.h"
#include "catalogues/dta_cons.h"
#include "calculation/c_amont.h"
#include "document/coordination_tables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/cir_predicates.h"
#include "helpers/protection_kinds.h"
#include "protection/breaker_steps.h"
#include "protection/contactor_relay.h"
#include "protection/protection_curves.h"
#include "services/main_window_services.h"
#include "protection/choice_context.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "protection/magnetic_tolerances.h"
#include "protection/protection_settings.h"
#include "protection/selective_settings.h"
#include "protection/setting_steps_fit.h"
#include "protection/trip_steps.h"
#include "platform/dataset/real48.h"
#include "records/switch_record.h"
#include "sizing/verification_services.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace fer {

namespace {

// Tests the raw numbers of the enum, so renumbering TContenu would change the answer without a
// compile error. Values 5 and 6 are refused although 7 is accepted.
bool Triphase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}

// The bounds are sorted first because std::clamp is undefined when the lower one exceeds the
// upper. Limits given as 20 and 10 therefore act as 10 to 20, and 25 becomes 20.
double Borne(double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

bool InCodes(int c, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), c) != codes.end(); }

// Pole arrangements with overcurrent detection in the neutral.
bool DetecteNeutre(int code, int harmonique)
{
    // A neutral carrying third harmonics cannot be protected at half rating.
    return code == 2 || code == 4 || code == 12 || (code == 6 && harmonique < 3);
}

// The code kept from the circuit's ordered pole list: the present one when
// the list and the device allow it, else the first the list and the device
// allow; with a neutral too small for its current (not a PEN) only the codes
// that detect overcurrent in the neutral count. 0 when none fits.
int ChoixPoleDansListe(int present, const TChampPoles& poles, const std::bitset<256>& codes, int harmonique,
                       bool neutreInsuffisant, TContenu contenu)
{
    // A PEN content turns the neutral filter off, even when the neutral has been found too small.
    const bool filtre = neutreInsuffisant && contenu != TContenu::tc3PPEN;
    int premier = 0;
    for (int i = TChampPoles::low; i <= TChampPoles::high; ++i) {
        const int c = poles.at(i);
        // Zero marks an unused slot of the list. An empty code set means that the device sets no
        // restriction, not that it refuses everything.
        if (c == 0 || (codes.any() && !codes.test(size_t(c))) || (filtre && !DetecteNeutre(c, harmonique)))
            continue;
        // The present code wins wherever it stands in the list. With 3 then 2 allowed, a present 2
        // returns 2, while a present 5 falls back to 3, the first allowed.
        if (c == present)
            return c;
        if (premier == 0)
            premier = c;
    }
    return premier;
}

} // namespace

// Returns the pole code to use without storing it in ProtNeutre, so the caller must do that. The
// record is still modified, since KDesequil is refreshed on the way.
int VerifPolesProtection(TProjectDocument& doc, TRecCir& rec, const TChampPoles& poles, const std::bitset<256>& codes,
                         int previous)
{
    TRecCan& can = doc.FRecCan;
    const TContenu contenu = rec.DataSais.CabContenu;
    const uint8_t mode = rec.CtrlX1.ModeChoixProtec;
    // A device that isn't forced may skip the search: each return in this block gives back the
    // present code before KDesequil is refreshed and before any warning.
    if (!rec.DataForc.ProtecForce) {
        const int c = can.DefVar.CODE_NORME;
        const bool troisPhasesNeutre =
            contenu == TContenu::tc3PNT || contenu == TContenu::tc3PN || contenu == TContenu::tc3PPEN;
        // The codes listed here are kept out of this shortcut. Some of them get the narrower one
        // that follows, which also asks for mode 1 and a three-phase content with neutral or PEN.
        if (!InCodes(c, {9, 15, 39, 87, 96, 104, 107, 110, 119, 120, 121, 202, 222}) &&
            can.DefVar.IsDemiNeAutorSansDecl)
            return rec.CtrlX1.ProtNeutre;
        if (InCodes(c, {9, 15, 39, 87, 202, 222}) && mode == 1 && troisPhasesNeutre)
            return rec.CtrlX1.ProtNeutre;
        if (can.TypeNeK == 1)
            return rec.CtrlX1.ProtNeutre;
    }
    const int p0 = rec.CtrlX1.ProtNeutre;
    // Must run before the neutral test, which takes KDesequil as an argument and would otherwise
    // judge the section with the coefficient of an earlier pass.
    if (const auto& kd = VerifServices().KDesequilibre)
        rec.DataHors.KDesequil = kd(doc, rec);
    else
        ServiceAbsent(doc, rec, "le coefficient de déséquilibre");
    const bool insuf = IsSectionNeutreInsuffisante(doc, rec, rec.DataHors.KDesequil);
    const int kind = can.ProtFictiveCir;
    int p = ChoixPoleDansListe(p0, poles, codes, rec.DataSais.TypeHarmoniq, insuf, contenu);
    // The list filter accepts 2, 4 and 12 for a small neutral, but these kinds keep only 6. When
    // TypeHarmoniq is 3 or more the filter has already refused 6, so such a circuit ends at 0 and
    // falls back to the present code.
    if ((kind == 7 || kind == 16 || (kind >= 18 && kind <= 20)) && insuf && p != 6 && contenu != TContenu::tc3PPEN)
        p = 0; // a fuse protects a too small neutral only at half rating
    // A protection chosen in the list (mode 2) is told as one not forced.
    const bool force = rec.DataForc.ProtecForce && mode != 2;
    const int base = rec.DataSais.ProtBase;
    // The circuit's mark, made only for a warning.
    const auto mark = [&rec] { return rec.DataSais.RepCir.text(); };
    // Mutes only the "peut-être" message; the code returned is the same with or without it.
    const bool autreReferentiel = rec.CirCalcule == TTypeCalcul::tc_AutreReferentiel;
    const auto peutEtre = [&] {
        if (!autreReferentiel)
            doc.Warning(mark(),
                        QStringLiteral("Les pôles de la protection %1 sont peut-être en contradiction avec les "
                                       "caractéristiques de la liaison.")
                            .arg(base == 15 ? QStringLiteral("amont") : QStringLiteral("du circuit")),
                        0, mtWarning);
    };
    const bool silence = can.IErrDon == 51;
    if (p == 0) {
        // No arrangement of the list fits: the present one stays, never 0.
        p = p0;
        if (!silence)
            peutEtre();
    } else if ((p != p0 && force) ||
               (mode == 1 && p != previous && (rec.DataForc.NBCNForce || rec.DataForc.SNForce))) {
        // For a forced device, or one of these base kinds, the present code is restored and the
        // user is only told of a possible conflict. Otherwise the new code stands: with present
        // and previous 4, found 2, mode 1, a forced neutral section and base 1, the result is 2
        // with the "modifiés" message.
        if (base == 15 || (base >= 10 && base <= 16) || base == 18 || force) {
            if (!silence)
                peutEtre();
            p = p0;
        } else if (!silence) {
            doc.Warning(mark(),
                        QStringLiteral("Les pôles de la protection, du circuit, en contradiction avec les "
                                       "caractéristiques de la liaison ont été modifiés."),
                        0, mtWarning);
        }
    }
    return p;
}

// Stores the dialog's choice in the circuit. The order matters: device limits are read first, then
// the dialog's fields are copied, and last the delays and the differential setting are fitted from
// both.
void VerifPouvoirCoupure(TProjectDocument& doc, TRecCir& rec, const TParamDlg& p, int mode)
{
    TRecCan& can = doc.FRecCan;
    // The circuit's mark, made only for a warning.
    const auto mark = [&rec] { return rec.DataSais.RepCir.text(); };
    const uint8_t base = rec.DataSais.ProtBase;
    const bool disjoncteur = IsBreakerKind(base);
    const TCAmont* amont = doc.Amont();
    // Zeroed so that the fitting calls at the end have defined limits when no device is found or
    // when the device has no differential data.
    TDonDisjCir d{};
    double diffMin = 0, diffMax = 0;
    int32_t tempoDiffMin = 0, tempoDiffMax = 0;
    if (disjoncteur) {
        TChoiceContext ctx(doc);
        // The row of the candidate list (1-based) gives the device's place in its file.
        const int numero = (p.NumChoisDis >= 1 && size_t(p.NumChoisDis) <= can.NumDisPossible.size())
                               ? can.NumDisPossible[size_t(p.NumChoisDis - 1)]
                               : 0;
        const TTabOptions options = amont ? amont->FOptionsDistr : TTabOptions{};
        d = ctx.Breaker(rec.CtrlX1.FicConst.text(), numero, base, p.ColIcuNom, p.ColIcuIT, p.ColIcu1TN, options,
                        p.Contenu);
        if (can.DefVar.IsTypeMarine && d.PdF == 0)
            doc.Warning(mark(), QStringLiteral("Le pouvoir de fermeture du disjoncteur n'a pas pu être vérifié."), 0,
                        mtInformation);
        rec.DataForc.RefInterne.setText(d.RefInterne.text().left(25));
        rec.CtrlX1.PCProtection = d.PdcNom;
        rec.CirConformite.PdCMonoDJ = d.PdcIT;
        // The thermal setting is brought into the breaker's range before the magnetic one is
        // adjusted, because the adjustment takes INSUR as an input. With a range of 40 to 63, a
        // stored 70 becomes 63.
        rec.DataForc.INSUR = float(Borne(rec.DataForc.INSUR, d.IrThMin, d.Calibre));
        double irmgMin = d.IrmgMin, irmgMax = d.IrmgMax;
        const double incc = AjusteReglageLR(base, irmgMin, irmgMax, false, false, {}, rec.DataForc.ProtCalibre,
                                            d.ReglInIr, rec.DataForc.INSUR, rec.DataForc.INCC, {});
        // A negative result means there is nothing to store and the present magnetic setting
        // stays; zero is a result and is written.
        if (incc >= 0)
            rec.DataForc.INCC = float(incc);
        can.NumPRCC = p.NumChoisDis;
        rec.ProtArcFaultType = d.AFD;
        diffMin = d.IrDiff_Min, diffMax = d.IrDiff_Max;
        tempoDiffMin = d.TempoDiff_Min, tempoDiffMax = d.TempoDiff_Max;
    } else if (p.NumChoisDis >= 0) {
        // In this branch NumChoisDis counts from 0 and indexes the list directly, whereas for
        // breakers it counts from 1. An index past the end leaves the device values of the record
        // as they were.
        const TLstInterSel& list = CoordLists(can).LstInterSel;
        if (p.NumChoisDis < list.Count()) {
            const TInterSel& item = list.Items(p.NumChoisDis);
            // The data pointer may be null: the reference then keeps its old text and the
            // differential limits stay 0, but the breaking capacity and the fuse ratings are still
            // copied.
            if (item.PData) {
                rec.DataForc.RefInterne.setText(item.PData->RefInterne.text().left(25));
                diffMin = item.PData->IDiffMin, diffMax = item.PData->IDiffMax;
                tempoDiffMin = item.PData->TempoMin, tempoDiffMax = item.PData->TempoMax;
            }
            rec.CtrlX1.PCProtection = item.IcmOfUn;
            rec.CirConformite.PdCMonoDJ = 0;
            rec.DataForc.INCC = float(item.CalFusPh);
            can.NumPRCC = item.NumFusPh;
            can.NumPRCCNe = item.NumFusNe;
        }
    }
    const TSourceData* normale = doc.SourceNormale();
    if (normale && normale->FData.NatSource == 8)
        doc.Warning(mark(), QStringLiteral(" Courant continu: Vérifier le pouvoir de coupure (Icu)."), 0, mtInformation);
    can.LimFilSelRenfCir = p.LimCoordSelRenf;
    rec.CirConformite.TypeProtCC = p.LimCoordSelRenf > 0 ? 1 : 0;
    rec.DataForc.ProtCalibre = p.Calibre;
    rec.DataForc.ProtFamille1.setText(p.RefCoup);
    rec.DataForc.ProtFamille2.setText(p.RefDec);
    rec.DataForc.ProtFamille3.setText(p.RefDDR);
    rec.CtrlX1.ProtNeutre = p.PoleDisCir;
    rec.DataSais.ProtUC = p.ProtUCCir;
    rec.DataForc.ProtecForce = p.ProtForcee;
    rec.ConfHarmoV5.DDRSepare = p.IsDDRSepare;
    // Read back only after the dialog's values are stored, so the fits that follow obey the new
    // choice and not the flags of the previous device.
    const bool force = rec.DataForc.ProtecForce;
    const bool separe = rec.ConfHarmoV5.DDRSepare;
    if (disjoncteur) {
        // With no upstream object the upstream delay counts as 0. This fit is for breakers only,
        // while the differential delay further down is fitted for every kind of device.
        rec.CtrlX1.Tempo = int16_t(TempoSelective(amont ? amont->FTempoA : 0, force, rec.CtrlX1.IsCCRetarde,
                                                  rec.CtrlX1.Tempo, d.TempoMin_CR, d.TempoMax_CR, mode == 1, false));
        rec.CirEx.IInstant = d.IInstMax;
        // Zero stands for "not set yet" and takes the longest delay of the device; another value
        // is only bounded. With limits 2 and 16, 0 gives 16, 20 gives 16 and 1 gives 2.
        rec.TLongRetard = rec.TLongRetard == 0 ? d.TLRMax : float(Borne(rec.TLongRetard, d.TLRMin, d.TLRMax));
    }
    rec.CtrlX1.zzTempoDiff = int16_t(TempoSelective(amont ? amont->FData.TpDiffA : 0, force, rec.CtrlX1.IsDDRRetarde,
                                                    rec.CtrlX1.zzTempoDiff, tempoDiffMin, tempoDiffMax, mode == 1,
                                                    separe));
    rec.CtrlX1.zzIrDiff = IrDiffRegle(rec.DataSais.ProtUC, force, separe, amont ? amont->FData.IrDiffA : 0,
                                      rec.CtrlX1.zzIrDiff, diffMin, diffMax);
}

// Returns the magnetic setting and leaves storing it in DataForc.INCC to the caller. A forced
// device, an off-catalogue one (mode 3) or a kind outside the list keeps the stored setting, but
// may still go through the check at switch-on.
double VerifDeclenchementDemarrage(TProjectDocument& doc, TRecCir& rec, const TTypDIS& dis, bool verifierDemarrage)
{
    TRecCan& can = doc.FRecCan;
    const int kind = can.ProtFictiveCir;
    const uint8_t base = rec.DataSais.ProtBase;
    double r = rec.DataForc.INCC;
    if (!rec.DataForc.ProtecForce && (kind == 1 || kind == 5 || kind == 6 || kind == 10 || kind == 17) && base != 0 &&
        !(base >= 11 && base <= 15) && rec.CtrlX1.ModeChoixProtec != 3) {
        TChoiceContext ctx(doc);
        double coef = 1, rmin = 0, rmax = 0;
        // Fills the lower and upper limits of the magnetic setting; the fit starts from the lower
        // one.
        GetReglagesMagDisj(ctx.Files, nullptr, rec.CtrlX1.FicConst.text(), rec.DataForc.RefInterne.text(), can.NumPRCC,
                           kind, rec.DataForc.INSUR, can.INCCX, coef, rmin, rmax);
        r = rmin;
        if (rmin == rmax)
            return r; // a fixed setting: nothing to fit, no check at switch-on
        const TCAmont* amont = doc.Amont();
        double k = 1;
        if (amont) {
            const double c = GetCoefTolMag(can.DefVar, dis.Tolerance_CC, kind);
            const double u = GetTolMagPercent(can.DefVar, amont->FDataDisjA.Tolerance_CC, amont->FData.ProtA);
            // Combines this breaker's tolerance coefficient with the upstream one's percentage: c
            // = 1.2 and u = 20 give 120 / 80 = 1.5. The guards avoid a division by zero or a
            // negative ratio, and k stays 1 when a tolerance isn't usable.
            if (std::isfinite(c) && std::isfinite(u) && u < 100 && c > 0)
                k = c * 100 / (100 - u);
            if (IsBreakerKind(amont->FData.ProtA)) {
                const double ia = amont->FData.INCCA;
                if (rmin > ia / k && ia > 0 && rec.DataForc.INCC < ia / k) {
                    const double s = ia >= 10 ? 1 : (ia >= 1 ? 0.1 : 0.01);
                    r = std::nearbyint(ia / k - s);
                }
            }
        }
        // An IrMagMax of 0 means that no ceiling is known; without that test it would pull the
        // setting down to 0.
        if (rec.DataResult.IrMagMax < r && rec.DataResult.IrMagMax != 0)
            r = rec.DataResult.IrMagMax;
        // Comes after the ceiling so that the device's range has the last word: a ceiling of 400
        // on a breaker that starts at 500 still gives 500.
        r = Borne(r, rmin, rmax);
        // An electronic trip unit takes only its steps: the one at or below
        // the setting (the lowest step when none is below), with its step
        // numbers kept beside the settings.
        std::unique_ptr<TCrans> crans;
        // The step search receives a copy, so whatever it changes there doesn't reach the circuit;
        // only the step values are written back, once the step is known.
        TRecCir sonde = rec;
        if (CransProtModifies(crans, ctx.Files, sonde)) {
            TReglagesCrans steps = rec.RegCrans;
            double prim = steps.NoCranPasCRiPrim, fine = steps.NoCranPasCRiFin, value = steps.CranPasCRiPrim;
            // The steps are relative to a current: the thermal setting when ReglInIr is 2, else
            // the rating. With INSUR 80 and a rating of 100, code 2 gives 80 as reference.
            const double reference = dis.ReglInIr == 2 ? double(rec.DataForc.INSUR) : rec.DataForc.ProtCalibre;
            r = crans->GetValues(ccCRi, prim, true, value, fine, r, reference);
            steps.NoCranPasCRiPrim = prim;
            steps.NoCranPasCRiFin = fine;
            steps.CranPasCRiPrim = value;
            rec.RegCrans = steps;
        }
        can.INCCX = float(r);
    }
    // Only an undelayed breaker with a known starting ratio is checked, since a time delay can
    // ride through the inrush.
    if (verifierDemarrage && IsBreakerKind(kind) && rec.CtrlX1.Tempo == 0 && rec.CtrlX2.IDsurIN > 0) {
        const double t = GetTolMagPercent(can.DefVar, dis.Tolerance_CC, kind);
        const double imin = GetIMagMinTol(can.DefVar, t, dis.TypeDecl, kind, r, rec.DataForc.INSUR);
        // Compares the lowest trip current, tolerance included, with the starting current. A ratio
        // of 6 on 50 A gives 300 A, and a threshold of exactly 300 A already warns.
        if (imin <= double(rec.CtrlX2.IDsurIN) * rec.DataResult.IBC)
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("Risque de déclenchement à la fermeture (démarrage, allumage) du circuit. (C118)"),
                        318, mtWarning);
    }
    return r;
}

// Returns `value` unchanged; the work is in the side effects on the record and on FRecCan. An
// off-catalogue device skips the relay and curve steps, yet an error code already present in
// IErrDon can still be reported at the end.
bool VerifIntensiteProtection(TProjectDocument& doc, TRecCir& rec, bool value, TErreursSignalees& deja)
{
    TRecCan& can = doc.FRecCan;
    // The circuit's mark, made only for a warning.
    const auto mark = [&rec] { return rec.DataSais.RepCir.text(); };
    const int kind = can.ProtFictiveCir;
    const auto copieFamilles = [&] {
        can.ProtXfamille1 = rec.DataForc.ProtFamille1.text();
        can.ProtXfamille2 = rec.DataForc.ProtFamille2.text();
        can.ProtXfamille3 = rec.DataForc.ProtFamille3.text();
        can.protXCalibre = rec.DataForc.ProtCalibre;
    };
    if (rec.CtrlX1.ModeChoixProtec == 3) {
        doc.Warning(mark(),
                    QStringLiteral("Aucune vérification n'est effectuée sur les caractéristiques d'une protection hors "
                                   "catalogue.\rVérifiez votre choix"),
                    0, mtWarning);
    } else {
        switch (kind) {
        case 6: {
            const TCAmont* amont = doc.Amont();
            double loc = amont ? amont->FOptionsDistr.LocDeclasstTh : 1;
            // Written as a negated test so that a NaN is replaced by 1 as well as zero and
            // negative factors, before the division.
            if (!(loc > 0))
                loc = 1;
            // The tiny reduction keeps a current equal to a rating from being pushed past it by
            // rounding. With KSurC 1, 100 A and a derating of 0.8, ib is 99.999 and ith 124.99875:
            // ith selects the relay, ib gives its setting.
            const double ib = (rec.DataHors.KSurC - 0.00001) * rec.DataResult.IBC;
            const double ith = ib / loc;
            // The contactor coordination code of the breaker chosen.
            const TTypDIS* breaker = can.DtaCons ? can.DtaCons->Dma.At(can.NumPRCC) : nullptr;
            const int code = breaker ? breaker->NoCoordContact : 0;
            // Without a breaker row there is nothing to coordinate with, so the search is skipped
            // and 0 means no relay.
            can.NumPRSur = can.NumPRCC < 1 ? 0 : ChoixContacteurRelais(doc, code, ith);
            const TypDth* row = can.NumPRSur != 0 && can.DtaCons ? can.DtaCons->Dth.At(can.NumPRSur) : nullptr;
            if (row) {
                rec.CtrlX1.Contacteur.setText(row->CONTACT.text());
                rec.CtrlX1.RelaisTh.setText(row->THERM.text());
                const double reglage = platform::real48ToDouble(row->Iemax.bytes);
                can.INSURX = float(ArrondiReglage(kind, false, ib, reglage, reglage));
            } else if (can.IErrDon == 0 || can.IErrDon == 50) {
                // An error other than 50 that is already recorded is kept. Otherwise the code
                // tells the cases apart: 50 when a breaker was found but no matching relay, 11
                // when there was no breaker either.
                can.NumPRSur = 0;
                can.IErrDon = can.NumPRCC != 0 ? 50 : 11;
            }
            break;
        }
        case 7:
        case 16:
        case 18:
        case 19:
        case 20:
            copieFamilles();
            // For these kinds the settings worked out in FRecCan become the circuit's own, the
            // reverse of the family names and rating copied just before.
            rec.DataForc.INCC = can.INCCX;
            rec.DataForc.INSUR = can.INSURX;
            break;
        case 8:
        case 9: {
            // The contactor and thermal relay of the fuse's row (aM or gG table).
            const TypaMTh* row = nullptr;
            if (can.NumPRSur != 0 && can.DtaCons)
                row = kind == 9 ? can.DtaCons->G1t.At(can.NumPRSur) : can.DtaCons->AMt.At(can.NumPRSur);
            if (row) {
                rec.CtrlX1.Contacteur.setText(row->CONTACT.text());
                rec.CtrlX1.RelaisTh.setText(row->THERM.text());
                const double reglage = platform::real48ToDouble(row->Iemax.bytes);
                // Rounds INSURX in place, starting from the value already there, whereas kind 6
                // starts from the load current.
                can.INSURX = float(ArrondiReglage(kind, false, can.INSURX, reglage, reglage));
            } else {
                can.IErrDon = 11;
            }
            break;
        }
        case 10: can.NumPRSur = 0; break;
        case 11: copieFamilles(); break;
        default: break;
        }
        // DtaCons is dereferenced below, so the curves are read only when the catalogue is loaded;
        // otherwise the curve results keep their previous values.
        if (kind != 0 && !(kind >= 11 && kind <= 15) && can.DtaCons) {
            TProtCurvesInput in;
            in.Kind = kind;
            in.File = rec.CtrlX1.FicConst.text();
            in.Ref = can.ProtXRefInterne;
            in.Rating = rec.DataForc.ProtCalibre;
            in.Contents = uint8_t(rec.DataSais.CabContenu);
            in.Pole = rec.CtrlX1.ProtNeutre;
            in.FusesInParallel = rec.IsFusInParal;
            in.Delay = rec.CtrlX1.Tempo;
            in.AssocRef = rec.CtrlX1.RelaisTh.text();
            in.AssocFile = rec.CtrlX1.FicDTH.text();
            // If the reference isn't found, Setting keeps its default and the curves are still
            // requested.
            if (const TTypDIS* d = IsBreakerKind(kind) ? DisjoncteurParRef(*can.DtaCons, kind, in.Ref) : nullptr)
                in.Setting = ReglageCourbe(*d, kind, in.Rating, rec.DataForc.INSUR, rec.DataForc.INCC,
                                           rec.CtrlX1.Tempo, GetKImagPercent(can.DefVar, kind));
            const TMainWindowServices* services = MainWindowServices();
            QString folder = services ? services->GetRepBase() : QString();
            // An empty folder stays empty: adding the slash would turn it into the root of the
            // file system.
            if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
                folder += QLatin1Char('/');
            const TProtCurves c = GetICCTableau(can.Courbes, folder, *can.DtaCons, in);
            can.DonCrbeTCMax = c.TCMax;
            can.DonCrbeTCMin = c.TCMin;
            can.DonCrbeI2t = c.I2t;
            can.DonCrbeIp = c.Ip;
            can.IMinAdmUR = c.IMinAdmUR;
        }
    }
    if ((kind == 6 || kind == 8 || kind == 9 || kind == 11) && (can.IErrDon == 11 || can.IErrDon == 50) &&
        !deja.test(size_t(can.IErrDon))) {
        // Marked before the exemption below is tested, so a C11 that is kept silent also counts as
        // reported and won't appear later for another circuit sharing `deja`.
        deja.set(size_t(can.IErrDon));
        if (can.IErrDon == 11) {
            if (!(IsCirType5Attr10(rec) && rec.BorneIRVE.IrveModeT4 != 1))
                doc.Warning(mark(), QStringLiteral("Intensité d'emploi trop élevée pour le type de protection (C11)"), 211,
                            mtError);
        } else {
            doc.Warning(mark(), QStringLiteral("Contacteur et relais thermique non trouvés dans la table (C50)"), 250,
                        mtError);
        }
    }
    return value;
}

// Gives the short-circuit current let through by the device, or `ik` as received when limitation
// isn't taken into account.
double CorrigeCourantRecepteur(const TProjectDocument& doc, int kind, const TDataCourbe& curve, bool forceLimitation,
                               double bound, float ik)
{
    const bool disjoncteur = IsBreakerKind(kind);
    const TOptCalcProt& o = doc.FOptCalc.OptCalcProt;
    const bool limite = forceLimitation || (disjoncteur ? bool(o.AvecLim) : bool(o.LimitationFus));
    // A breaker without a curve (Num 0) never limits, even when limitation is forced; a fuse isn't
    // held back by that test.
    if (!limite || (disjoncteur && curve.Num == 0))
        return ik;
    // The limited current is scaled down by 1000, so 12500 becomes 12.5, while the early return
    // hands back `ik` unscaled.
    return CourantLimiteProt(curve, bound, ik) / 1000.0;
}

// For a two-phase circuit under upstream schema 1 or 4, replaces `current` with the three-phase
// value held by the upstream board or duct. In every other case `current` comes back unchanged.
float GetIccTriAmontIT(const TProjectDocument& doc, int side, TContenu contenu, float current)
{
    const TCAmont* amont = doc.Amont();
    if (!amont || !(amont->FSchemaA == 1 || amont->FSchemaA == 4) ||
        !(contenu == TContenu::tc2P || contenu == TContenu::tc2PT))
        return current;
    const TTRec& up = doc.FRecFer.Amont;
    // The record type decides whether Tab or Kan may be read, so it has to be tested before either
    // is touched.
    const uint8_t kind = up.recordType();
    if ((kind == 26 || kind == 28) && Triphase(up.Tab.HorsData.ContenuTab)) {
        // Side 1 reads the N value, side 3 the S value, and side 2 takes the larger: 18 and 12
        // give 18. Another side keeps `current`.
        const float n = up.Tab.NSData.ICCMaxTabTriN, s = up.Tab.NSData.ICCMaxTabTriS;
        if (side == 1)
            return n;
        if (side == 2)
            return std::max(n, s);
        if (side == 3)
            return s;
        return current;
    }
    // This record type holds a single value, so `side` plays no part here.
    if (kind == 27 && Triphase(up.Kan.KanData.ContenuKan))
        return up.Kan.ResultKan.ICCMTeteTriKan;
    return current;
}

} // namespace fer
