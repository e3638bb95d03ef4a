/*
 * Runs the middle of a circuit's sizing on one record: it settles the protection, sizes the
 * conductors, checks them, then sets the state and derives the quantities that depend on it.
 * EtapeConducteurs drives the sequence, and the helpers above it each do one step of it. The steps
 * share the circuit record and the calculation record doc.FRecCan, whose IErrDon carries the error
 * number from one step to the next, so their order matters. Some fields of the circuit are changed
 * for the length of the stage and put back on the way out, also when an exception passes through.
 */
#include "helpers/protection_kinds.h"
#include "sizing/conductor_stage.h"

#include "calcrules/breaking_capacity.h"
#include "calcrules/earth_fault_kind.h"
#include "calcrules/link_routes.h"
#include "calcrules/required_current.h"
#include "calcrules/theoretical_section.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "sizing/selectivity_sides.h"
#include "calculation/calc_coefficients.h"
#include "calculation/small_routines.h"
#include "catalogues/cable_results.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "protection/reduced_neutral.h"
#include "records/rec_cir.h"
#include "sizing/bare_copper_earth.h"
#include "sizing/calc_errors.h"
#include "sizing/circuit_sizing.h"
#include "sizing/circuit_state.h"
#include "sizing/clearing_time.h"
#include "sizing/device_record.h"
#include "sizing/final_results.h"
#include "sizing/neutral_pen_checks.h"
#include "sizing/pe_checks.h"
#include "sizing/protection_checks.h"
#include "sizing/protection_step.h"
#include "sizing/second_device.h"
#include "sizing/section_sizing_step.h"
#include "sizing/supply_checks.h"
#include "sizing/thermal_notices.h"
#include "sizing/trunking_withstand.h"
#include "sizing/verification_services.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Two-phase contents count as single-phase here, so the warning about residual-current devices in
// an IT network leaves them out.
bool Monophase(TContenu c)
{
    return c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc2P || c == TContenu::tc2PT ||
           c == TContenu::tc1P || c == TContenu::tc1PT;
}

// tc3PPEN is not listed: its PEN is followed through the PE count and section, so the neutral
// fields must not be refilled for it.
bool AvecNeutre(TContenu c)
{
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN;
}

// tc3PPEN is listed because the PEN travels in NBCPE and SPE; without it the PEN would skip both
// the PE check and the refresh of its size.
bool AvecPE(TContenu c)
{
    return c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT || c == TContenu::tc3PPEN ||
           c == TContenu::tc2PT || c == TContenu::tc1PT;
}

// The codes for which ChuteDemarrage sets the fire-safety data aside before it computes the drop.
// For a code not in this list the drop is computed on the record as it stands.
bool CodeFrancais(int code)
{
    static const int codes[] = {104, 107, 110, 119, 120, 121, 228, 229, 230, 231, 232, 233};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Step 8: the catalogue record of the circuit's device, or of the upstream breaker.
void ChargeEnregistrementAppareil(TProjectDocument& doc, TRecCir& rec, TTypDIS& dis)
{
    // With neither a catalogue device nor an upstream breaker, `dis` stays as the caller
    // initialised it. The stage later looks at its Calibre to tell whether a record was found.
    const int kind = rec.DataSais.ProtBase;
    if (IsCatalogueDeviceKind(kind))
        LitAppareilCir(doc, rec, dis);
    else if (const TCAmont* a = doc.Amont(); a && IsBreakerKind(a->FData.ProtA))
        dis = a->FDataDisjA;
}

// Step 13.2 (and 18.3 again): the protective and PEN conductors; false when
// one is refused, with `erreurPE` when the French rules require the PE.
bool VerifieConducteursProtection(TProjectDocument& doc, TRecCir& rec, bool sectionsFixees, bool dimensionne,
                                  TErreursSignalees& deja, bool calculMinimum, bool effaceNeutre, bool& erreurPE)
{
    // The outcome gathers up to three checks: the PE, the PEN or neutral, and the thermal stress
    // on a bare-copper earth network. Any refusal leaves IErrDon at 43, whichever check it came
    // from.
    TRecCan& can = doc.FRecCan;
    const TContenu c = rec.DataSais.CabContenu;
    bool ok = true;
    erreurPE = false;
    if (AvecPE(c)) {
        ok = VerifSectionPE(doc, rec, sectionsFixees, dimensionne, deja);
        erreurPE = !ok && can.DefVar.IsC15100France && !doc.FOptCalc.OptCalcCab.TypePEMin && rec.DataSais.ProtUC == 7;
    }
    // The call stands before `&& ok` so that it runs even when the PE was already refused; the
    // other way round, short-circuit evaluation would skip it, along with what it records in
    // `deja`.
    if ((can.NPresent || can.PENPresent) && !sectionsFixees)
        ok = VerifSectionPENForcee(doc, rec, sectionsFixees, dimensionne, deja) && ok;
    else if (effaceNeutre)
        can.SNX = 0;
    // On a bare-copper earth network the least short-circuit current is searched again before the
    // stress check, but just on the first pass and when the phase section is not forced. The
    // second pass of the stage gives calculMinimum as false and goes straight to the stress check.
    if (rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe) {
        if (calculMinimum && !rec.DataForc.SPHForce) {
            TVerifServices& sv = VerifServices();
            int32_t kind = TypeProtDefaut(doc, rec);
            if (sv.IccMinProtection)
                sv.IccMinProtection(doc, rec, kind, kind != 1);
        }
        ok = VerifContrainteTerre(doc, rec, 4) == 0 && ok;
    }
    if (!ok || erreurPE)
        can.IErrDon = 43;
    return ok && !erreurPE;
}

// Step 18.1: the length of the link's route against the cable's.
void LongueurCheminement(TProjectDocument& doc, TRecCir& rec)
{
    // Without any route in the project, or without a receiver point, LChemin keeps its value.
    if (doc.FInfos.nbChems == 0)
        return;
    const QString point = rec.DataSais.PtRecepteur.text().trimmed();
    if (point.isEmpty())
        return;
    // From the board's own point, else from the receiver point of the circuit
    // that feeds the transformer board or the busbar trunking; from the
    // network's origin when that point is empty.
    const TTRec& up = doc.FRecFer.Amont;
    // The origin stays empty when the feeding circuit is not named or cannot be read. LieuDeDepart
    // is therefore called in each case, so that an empty point still becomes a place to start
    // from.
    QString origine;
    if (up.recordType() == 26) {
        origine = up.Tab.TabData.PtTab.text().trimmed();
    } else {
        const QString feeder =
            (up.recordType() == 27 ? up.Kan.KanData.CircAmontKan.text() : up.Tab.TabData.CircAmontN.text()).trimmed();
        TRecCir amont{};
        if (!feeder.isEmpty() && doc.LitCir(feeder, amont))
            origine = amont.DataSais.PtRecepteur.text().trimmed();
    }
    origine = LieuDeDepart(doc, origine);
    const QString rep = rec.DataSais.RepCir.text();
    // The cable length is compared with the route length already in the record, before the new
    // search below replaces it. A zero LChemin means no route length is known yet and gives no
    // warning.
    if (rec.DataResult.LChemin != 0 && rec.DataSais.Longueur < rec.DataResult.LChemin)
        doc.Warning(rep, QStringLiteral("Attention, la longueur du câble est < à la longueur du cheminement !"), 0,
                    mtWarning);
    QString destination = point;
    float longueur = 0;
    bool trouve = false;
    VerifLiaisonsTenant(doc, rep, origine, destination, longueur, trouve);
    // LChemin is a 16-bit field, so the length is rounded and then held within its range: 42.6 is
    // stored as 43 and 40000 as 32767. A route that is not found leaves the earlier value.
    if (trouve)
        rec.DataResult.LChemin = int16_t(std::clamp<double>(std::nearbyint(longueur), 0, 32767));
}

// Step 18.9: the drop at start-up, the fire-safety data left out unless the
// drop is asked for them.
void ChuteDemarrage(TProjectDocument& doc, TRecCir& rec)
{
    // When the drop is not calculated both values are cleared, so that no figure of an earlier
    // calculation stays in the record.
    if (!rec.IsCalcDU) {
        rec.CtrlX2.DUCir = 0;
        rec.CtrlX2.DUD = 0;
        return;
    }
    if (!CodeFrancais(doc.FRecCan.DefVar.CODE_NORME)) {
        rec.CtrlX2.DUD = float(ChuteTensionDemarrage(doc, rec));
        return;
    }
    // The drop routine reads the fire-safety data from the record itself, so a changed copy is put
    // there for the call. With VitalDUForce set, the circuit counts as vital and keeps its
    // duration, temperature and length; otherwise all four are neutralised.
    TCirVital vital = rec.CirVital;
    TCirVital calcul = vital;
    calcul.IsVital = vital.VitalDUForce;
    if (!vital.VitalDUForce) {
        calcul.IsVital = false;
        calcul.DureeIncendie = 0;
        calcul.TempIncendie = 0;
        calcul.LongVital = 0;
    }
    rec.CirVital = calcul;
    // The destructor puts the fire-safety data back even if the drop calculation throws. It
    // restores just the four fields changed above, starting from the record's present value, so
    // anything else the calculation writes in CirVital is kept.
    struct TRemet {
        TRecCir& r;
        TCirVital v;
        ~TRemet()
        {
            TCirVital now = r.CirVital;
            now.IsVital = v.IsVital;
            now.DureeIncendie = v.DureeIncendie;
            now.TempIncendie = v.TempIncendie;
            now.LongVital = v.LongVital;
            r.CirVital = now;
        }
    } remet{rec, vital};
    rec.CtrlX2.DUD = float(ChuteTensionDemarrage(doc, rec));
}

} // namespace

// The order is protection, device record, sections, neutral section for the harmonics, final
// state, then the checks that need that state. `goOn` carries the verdict on the protection: a
// refusal does not stop the conductors from being sized, it ends the stage later, once the state
// and the start-up trip have been dealt with.
bool EtapeConducteurs(TProjectDocument& doc, TRecCir& rec, uint8_t mode, bool choixSections, int& idxKana)
{
    idxKana = 0;
    TRecCan& can = doc.FRecCan;
    if (mode != 1)
        rec.CtrlX1.ModeChoixProtec = 1;
    // The number of conductors per phase is noted before the protection step, which receives the
    // record writable, and is put back before the conductors are sized.
    const int16_t nbcph = rec.DataForc.NBCPH;

    // The protection.
    TChampPoles poles{};
    std::bitset<256> codes;
    bool goOn = VerifDDRCoordination(doc, rec, poles, 0, mode, codes);
    ChargeCourbesProtCir(doc, rec);
    if (!goOn && can.IErrDon == 123)
        MessageErreurCalcul(doc, 123, rec);
    // A protection forced by the user is kept even when the choice step refused it, so the stage
    // goes on with it.
    if (rec.DataForc.ProtecForce)
        goOn = true;
    const int kind = rec.DataSais.ProtBase;
    // When the choice list is being simulated without selectivity, a breaker gets its breaking
    // capacity checked and nothing more. Returning false tells the caller to skip its closing
    // steps.
    if (IsBreakerKind(kind) && mode != 1 && !rec.IsVerifIcu && ListeChoixSansSelectivite()) {
        VerifPouvoirCoupure(doc, rec, false);
        return false;
    }
    const TCAmont* amont = doc.Amont();
    const uint8_t uc = rec.DataSais.ProtUC;
    if (!can.DefVar.IsTypeMarine && amont && (amont->FSchemaA == 1 || amont->FSchemaA == 4) && uc >= 2 && uc <= 5 &&
        !Monophase(rec.DataSais.CabContenu))
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("En régime IT, le DDR installé sur un circuit autre que mono peut ne pas détecter "
                                   "les courants de double défauts."),
                    0, mtWarning);
    rec.DataForc.NBCPH = nbcph;
    // The residual-current values as the choice left them come back at the end of the stage.
    const uint8_t memProtUC = rec.DataSais.ProtUC;
    const double memIrDiff = rec.CtrlX1.zzIrDiff;
    const int16_t memTempoDiff = rec.CtrlX1.zzTempoDiff;
    const float memSectionMin = rec.DataHors.SectionMin;
    // Each return below this point must call this first, and so must the exception path.
    // SectionMin is included because the calculation of the neutral section for the harmonics can
    // change it.
    const auto remet = [&] {
        rec.DataSais.ProtUC = memProtUC;
        rec.CtrlX1.zzIrDiff = memIrDiff;
        rec.CtrlX1.zzTempoDiff = memTempoDiff;
        rec.DataHors.SectionMin = memSectionMin;
    };
    // A circuit of kind 15 without a residual-current type of its own (ProtUC 2 to 5) borrows the
    // upstream one, so that the following checks see its threshold and delay. ProtUC itself is
    // replaced just when it is 1. The loan ends with `remet`.
    if (kind == 15 && !(uc >= 2 && uc <= 5) && amont && amont->FData.IsDDRInDistA) {
        if (rec.DataSais.ProtUC == 1)
            rec.DataSais.ProtUC = amont->FData.ProtUCA;
        rec.CtrlX1.zzIrDiff = amont->FData.IrDiffA;
        rec.CtrlX1.zzTempoDiff = amont->FData.TpDiffA;
    }
    TTypDIS dis{};
    ChargeEnregistrementAppareil(doc, rec, dis);
    // A protection taken from an upstream device: the poles follow from that device's kind.
    if (kind == 15 && amont && amont->FData.ProtA != 15) {
        const TPoleList liste = CalculINSurch(rec, 15, true, EntreePoles(doc), TReducedNeutralRules{});
        poles = TChampPoles{};
        // The list counts from 0 and the pole set from 1: entry 0 goes to pole choice 1 and entry
        // 7 to choice 8. The first entry also becomes the current choice.
        for (int i = 0; i < 8; ++i)
            poles.set(i + 1, liste[size_t(i)]);
        rec.CtrlX1.ProtNeutre = liste[0];
    }
    try {
        // When the minimum sections are asked for, the choice of sections is switched off and the
        // stage stops after the neutral section, before any state is set.
        if (can.IsSecMinRequises)
            choixSections = false;
        // A limit of 0 stands for "not given" and becomes 3. Unlike the residual-current values,
        // this default stays in the record after the stage.
        if (rec.DataSais.DUmax == 0)
            rec.DataSais.DUmax = 3;

        // The conductors.
        const uint8_t polesEtape = rec.CtrlX1.ProtNeutre;
        bool sectionsFixees = false;
        TErreursSignalees deja;
        const TEtapesDimensionnement& etapes = EtapesDimensionnement();
        // The sizing step is reached through a hook. If none is installed nothing is dimensioned,
        // the whole block of conductor checks is skipped, and the state below depends on the phase
        // section the record already holds.
        const bool dimensionne =
            etapes.Sections ? etapes.Sections(doc, rec, goOn, choixSections, polesEtape, sectionsFixees, codes, poles,
                                              deja, idxKana)
                            : false;
        can.VerifPENSurch = can.PENPresent;
        const TContenu c = rec.DataSais.CabContenu;
        const int th = rec.DataSais.TypeHarmoniq;
        // With these harmonic types the PEN may not be smaller than the neutral it stands for, in
        // total copper. With phases of 1 x 150 and a PEN of 1 x 70, a multipolar cable first gives
        // the neutral 1 x 150; as 70 < 150, the PEN then becomes 1 x 150 too.
        if (dimensionne && th >= 2 && th <= 5 && c == TContenu::tc3PPEN) {
            if (can.CabPol == MULTIPOL || can.CabPol == TSEPAREE) {
                can.NBCNX = can.NBCPHX;
                can.SNX = can.SPHX;
            }
            if (float(can.NBCPEX) * can.SPEX < float(can.NBCNX) * can.SNX) {
                can.NBCPEX = can.NBCNX;
                can.SPEX = can.SNX;
            }
            CopieResultatsCable(doc, rec);
        }
        bool ok = true, controlesPE = false, erreurPE = false;
        if (dimensionne) {
            if (doc.FerCables)
                doc.FerCables->SFileToSNorme();
            // `controlesPE` remembers that this check took place, so that the second pass after
            // the start-up check is made just for circuits that had the first one.
            if (!(th >= 3 && c == TContenu::tc3PPEN)) {
                controlesPE = true;
                ok = VerifieConducteursProtection(doc, rec, sectionsFixees, dimensionne, deja, true, true, erreurPE);
            }
            // The option NbCondSup is cleared when the length is zero, the section exceeds 800 or
            // there are too many conductors per phase. Two conductors per phase clear it normally
            // but keep it when IsDeuxConParPole is set, where it takes three.
            const TCirResultForc f0 = rec.DataForc;
            if (rec.DataSais.Longueur == 0 || f0.SPH > 800 || (f0.NBCPH > 1 && !rec.IsDeuxConParPole) ||
                (f0.NBCPH > 2 && rec.IsDeuxConParPole)) {
                TCirOptions o = rec.CirOptions;
                o.NbCondSup = 0;
                rec.CirOptions = o;
            }
            const float smin = rec.DataHors.SectionMin;
            const float m = doc.FerCables ? doc.FerCables->FSMinNormeReel : 0.0f;
            // Sizes the user did not force are refreshed from the sized values, with the circuit's
            // minimum section and the cable file's own minimum taken into account. A count of 0
            // becomes 1, so that a conductor that is present never ends with no core. Forced
            // counts leave both their count and section alone.
            if (!f0.NBCPHForce) {
                can.NBCPHX = std::max<int16_t>(f0.NBCPH, 1);
                can.SPHX = MaxDe3(f0.SPH, smin, m);
            }
            if (!f0.NBCNForce && AvecNeutre(c)) {
                can.NBCNX = std::max<int16_t>(f0.NBCN, 1);
                can.SNX = MaxDe3(f0.SN, smin, m);
            }
            if (!f0.NBCPEForce && AvecPE(c)) {
                can.NBCPEX = std::max<int16_t>(f0.NBCPE, 1);
                can.SPEX = MaxDe3(f0.SPE, smin, m);
            }
            CopieResultatsCable(doc, rec);
            if (ok)
                VerifCoefProximite(doc, rec);
            InitSectionsEtatCalcul(doc, rec);
            if (!can.IsSecMinRequises && doc.FerCables)
                doc.FerCables->SetSections(rec, false, false, true, false);
            CopieResultatsCable(doc, rec);
            VerifPENReduit(doc, rec, false);
        }
        // The neutral section the harmonics ask for.
        if (c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tc3PPEN) {
            // For a PEN the count is read from NBCPE, since that is where its size lives.
            // `std::max(n, 1)` keeps a circuit not yet dimensioned from asking for a section
            // shared among zero conductors.
            const TCirResultForc f = rec.DataForc;
            const int n = c == TContenu::tc3PPEN ? f.NBCPE : f.NBCN;
            const double k = double(rec.DataSais.KT) * rec.DataSais.KN * rec.DataHors.KDesequil;
            TSectionTheoInput in = SectionTheoInputCir(doc, rec, std::max(n, 1), k, rec.ConfHarmoV5.I2ProtNe);
            in.tolerance = 1.0;
            float smin = rec.DataHors.SectionMin;
            in.sectionMin = &smin;
            // An error already present wins over one raised by this side calculation, so the first
            // cause is the one the later steps and the user see.
            const int err = can.IErrDon;
            rec.DataHarmoV5.SToNeutre = CalculSectionTheoIz(doc, in);
            if (err != 0)
                can.IErrDon = err;
            rec.DataHors.SectionMin = smin;
        } else {
            rec.DataHarmoV5.SToNeutre = 0;
        }
        if (can.IsSecMinRequises) {
            remet();
            return false;
        }

        // The final results and the state.
        int32_t typeIccMin = 0;
        double iccMin = 0;
        // A copy of the errors is taken before the call because VerifNeutreEtDDR receives both
        // lists: `deja`, which it may extend, and the state the sizing left.
        const TErreursSignalees sizing = deja;
        // The device record is passed only if one was really loaded; a null pointer stands for
        // none.
        VerifNeutreEtDDR(doc, rec, deja, typeIccMin, iccMin, sizing, IsCatalogueDeviceKind(kind) || dis.Calibre > 0 ? &dis : nullptr);
        uint8_t polesFinales = polesEtape;
        if (rec.DataForc.SNForce && rec.CtrlX1.ModeChoixProtec != 3)
            polesFinales = rec.CtrlX1.ProtNeutre;
        EtatFinalCir(doc, rec, ok, goOn);
        // A circuit without a phase section gets state 2 whatever EtatFinalCir decided. Written as
        // a negated comparison, the test also catches a value that is not a number.
        if (!(rec.DataForc.SPH > 0))
            rec.DataResult.EtatCir = 2;

        // The state is read once: a refusal further down may set it to 4, but the remaining checks
        // still run for this circuit.
        const uint8_t etat = rec.DataResult.EtatCir;
        if (can.IErrDon != 4 && etat != 2 && etat != 16) {
            LongueurCheminement(doc, rec);
            const float incc = rec.DataForc.INCC;
            // The start-up check may move the short-circuit setting. If it does, the operating
            // times behind the PE and PEN checks no longer hold, so these are made again, this
            // time without a new search of the least current and without clearing the neutral.
            rec.DataForc.INCC = float(VerifDeclenchementDemarrage(doc, rec, dis, true));
            const bool courbesARedefinir = rec.DataForc.INCC != incc;
            if (controlesPE && courbesARedefinir && !(th >= 3 && c == TContenu::tc3PPEN)) {
                bool e = false;
                if (!VerifieConducteursProtection(doc, rec, sectionsFixees, dimensionne, deja, false, false, e)) {
                    can.IErrDon = 43;
                    rec.DataResult.EtatCir = 4;
                }
            }
            if (!goOn) {
                remet();
                return false;
            }
            VerifProtectionCC(doc, rec, codes);
            // `pn` is the pole choice before VerifPolesProtection changes it. The comparison below
            // and the later message about poles without a trip unit on the neutral both rely on
            // this earlier value.
            const uint8_t pn = rec.CtrlX1.ProtNeutre;
            if (amont && amont->FSchemaA == 4 && (c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P ||
                                                  c == TContenu::tc1PT) &&
                (pn == 1 || pn == 11) && rec.DataSais.ProtUC >= 2 && rec.DataSais.ProtUC <= 5) {
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("Les pôles 2P1D de la protection n'ont pas été vérifiés"), 0, mtWarning);
            } else if (rec.CtrlX1.ModeChoixProtec != 3 && !rec.DataForc.SNForce &&
                       !(!rec.DataForc.ProtecForce && NeutreSuperieurPhase(rec))) {
                rec.CtrlX1.ProtNeutre = uint8_t(VerifPolesProtection(doc, rec, poles, codes, polesEtape));
                if (rec.CtrlX1.ProtNeutre != pn && (c == TContenu::tc3PNT || c == TContenu::tc3PN))
                    rec.ConfHarmoV5.I2ProtNe = float(CalculISurchNeutre(doc, rec, th, can.CabPol == UNIPOL,
                                                                        QStringLiteral("Ne")));
                polesFinales = rec.CtrlX1.ProtNeutre;
            }
            if (th > 2 && (c == TContenu::tc3PNT || c == TContenu::tc3PN) && can.CabPol == UNIPOL &&
                (pn == 4 || pn == 12) && amont && (amont->FSchemaA == 2 || amont->FSchemaA == 3))
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("Le choix de pôles sans déclencheur sur le neutre pourrait diminuer votre "
                                           "section.\r\nConsulter la liste des protections."),
                            0, mtInformation);
            // For these kinds the overload setting is wiped here and not earlier, so the checks
            // above still worked with the value the choice left.
            if (kind == 10 || kind == 16 || kind == 18) {
                can.INSURX = 0;
                rec.DataForc.INSUR = 0;
            }
            ChuteDemarrage(doc, rec);
            {
                TCirResultForc f = rec.DataForc;
                RazForcageNPE(f, c);
                rec.DataForc = f;
            }
            const uint8_t typ = rec.DataSais.TypRecepteur;
            TTRec& aval = doc.FRecFer.Aval;
            if ((typ == 6 || typ == 9) && (aval.recordType() == 26 || aval.recordType() == 28))
                AffecteCircAmontAval(aval.Tab, rec);
            // The pole choice is written again at this point so that the selectivity checks below
            // see the final one.
            rec.CtrlX1.ProtNeutre = polesFinales;
            const float ipNonLim = rec.CirConformite.IpNonLimAval;
            // The limited peak current comes from the circuit's own curve, or from the upstream
            // protection's when the circuit has no catalogue device. With neither, ICCCrLimite
            // keeps its value.
            if (IsCatalogueDeviceKind(kind))
                rec.CtrlX1.ICCCrLimite = float(CorrigeCourantRecepteur(doc, can.ProtFictiveCir, can.DonCrbeIp, false,
                                                                       rec.DataResult.ICCMaxAv, ipNonLim));
            else if (amont)
                rec.CtrlX1.ICCCrLimite = float(CorrigeCourantRecepteur(doc, amont->FData.ProtCCA, amont->DonCrbeIpA,
                                                                       false, rec.DataResult.ICCMaxAv, ipNonLim));
            if (typ == 7) {
                const bool triphase = (c >= TContenu::tc3PT && c <= TContenu::tc3PN) || c == TContenu::tc3PPEN;
                // The peak withstand is checked for three-phase contents with a trunking actually
                // chosen; idxKana is 0 when there is none.
                if (triphase && idxKana != 0)
                    VerifCourantCrete(doc, rec, idxKana, aval.Kan.KanData.TypDistrKan, rec.CtrlX1.ICC3, typeIccMin,
                                      iccMin);
                aval.Kan.HorsData.ModeKan = rec.DataSais.ModeCir;
            }
            // Selectivity against the normal and the backup upstream protections.
            if (!(amont && amont->FData.IsAlimVariatA))
                CalculSelectiviteAmonts(doc, rec, nullptr);
            if ((typ == 6 || typ == 9) && aval.Tab.HorsData.ASI_Oui)
                VerifIcwASI(doc, rec);
            {
                TCirASI asi = rec.DataASI;
                asi.SelectiviteASI = uint8_t(VerifSurchargeASI(doc, rec));
                rec.DataASI = asi;
            }
            // A first answer of 2 is provisional: it calls for the second check, whose result
            // replaces it.
            if (rec.DataASI.SelectiviteASI == 2) {
                const int s = VerifSelectiviteASI(doc, rec);
                TCirASI asi = rec.DataASI;
                asi.SelectiviteASI = uint8_t(s);
                rec.DataASI = asi;
            }
        }
        // This notice is outside the state test, so it also runs for circuits whose later checks
        // were skipped.
        AvertitOptionsPE(doc, rec);
    } catch (...) {
        // The borrowed values must leave the record before the exception goes on, or the circuit
        // would keep the upstream device's threshold and delay as its own.
        remet();
        throw;
    }
    remet();
    return true;
}

} // namespace fer
