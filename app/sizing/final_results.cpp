/*
 * Completes a circuit whose conductors and protection are settled: it fills the result fields of
 * rec and raises the messages that depend on them. VerifNeutreEtDDR is one ordered sequence over
 * rec and the shared doc.FRecCan: neutral test, impedances, fault currents, then the settings and
 * times that read those currents. Several calculations are reached through the VerifServices
 * table, whose entries may be empty; the sequence then carries on, usually after a call to
 * ServiceAbsent. Circuits tied to a drive have their currents zeroed last, once the earlier steps
 * have used them. AffecteCircAmontAval stands apart and only writes the circuit's mark into the
 * downstream board's links.
 */
#include "sizing/final_results.h"

#include "calcrules/earth_fault_kind.h"
#include "calcrules/impedances.h"
#include "calcrules/theoretical_section.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "catalogues/cable_results.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/derated_rating.h"
#include "protection/fuse_times.h"
#include "protection/protection_settings.h"
#include "sizing/neutral_pen_checks.h"
#include "sizing/thermal_stress.h"
#include "sizing/verification_services.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// tc3PPEN is left out because its neutral is also the protective conductor; callers that need it
// test it separately.
bool ContenuAvecNeutre(TContenu c)
{
    return c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT || c == TContenu::tcPN;
}

// Code 7 is outside this range. The magnetic setting accepts it beside these codes, but the TT
// check below does not.
bool IsCodeDDR(uint8_t code) { return code >= 2 && code <= 5; }

// Returns 0 when the service is absent, so the admissible currents derived from it become 0 as
// well.
double IzSection(TProjectDocument& doc, const TRecCir& rec, int n, double section)
{
    const auto& f = VerifServices().IzSection;
    if (!f) {
        ServiceAbsent(doc, rec, "le courant admissible des conducteurs");
        return 0;
    }
    return f(doc, rec, n, section);
}

// Rounds to the nearest millisecond and saturates at the 16-bit limits: 0.4 s gives 400 and 40 s
// gives 32767. Without the clamp, converting an out-of-range double would be undefined behaviour.
int16_t Ms(double seconds) { return int16_t(std::clamp(std::nearbyint(seconds * 1000.0), -32768.0, 32767.0)); }

} // namespace

void AffecteCircAmontAval(TRecTab& aval, const TRecCir& rec)
{
    // Receiver kinds other than 6 and 9 leave the board untouched.
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind != 6 && kind != 9)
        return;
    const QString mark = rec.DataSais.RepCir.text();
    const auto same = [&mark](const QString& s) { return s.compare(mark, Qt::CaseInsensitive) == 0; };
    switch (rec.DataSais.ModeCir) {
    case 1:
        aval.TabData.CircAmontN.setText(mark);
        // Clears the other link only if it holds this circuit's own mark, for instance after a
        // change from mode 2 to mode 1. A different circuit's mark stays in place. Mode 3 applies
        // the same rule the other way round.
        if (same(aval.TabData.CircAmontS.text()))
            aval.TabData.CircAmontS.setText(QString());
        break;
    case 2:
        aval.TabData.CircAmontN.setText(mark);
        aval.TabData.CircAmontS.setText(mark);
        break;
    case 3:
        if (same(aval.TabData.CircAmontN.text()))
            aval.TabData.CircAmontN.setText(QString());
        aval.TabData.CircAmontS.setText(mark);
        break;
    default: break;
    }
}

void VerifNeutreEtDDR(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& neutre, int32_t& typeIccMin,
                      double& iccMin, TErreursSignalees dimensionnement, const TTypDIS* device)
{
    (void)dimensionnement;
    TRecCan& can = doc.FRecCan;
    // Reset before the early returns below, so that a circuit without conductors does not inherit
    // the verdict of the previous one through the shared record.
    can.DDRManquantTT = false;
    TVerifServices& sv = VerifServices();
    if (sv.KDesequilibre)
        rec.DataHors.KDesequil = sv.KDesequilibre(doc, rec);
    else
        ServiceAbsent(doc, rec, "le coefficient de déséquilibre");
    // Defaults in milliseconds. They stay at 5000 when StyleSpec is 2, and tempsID also does when
    // no disconnection time can be obtained.
    int16_t tempsID = 5000, tempoAmont = 5000;

    const TContenu contenu = rec.DataSais.CabContenu;
    const TCirResultForc& f = rec.DataForc;
    // Each conductor the contents call for needs a count above zero and a real section. Otherwise
    // the function stops here, with the fault currents and later results left as they were.
    if (!(f.NBCPH > 0 && f.SPH > 0.01))
        return;
    if (ContenuAvecNeutre(contenu) && !(f.NBCN > 0 && f.SN > 0.01))
        return;
    const bool avecPE = contenu == TContenu::tc3PT || contenu == TContenu::tc3PNT || contenu == TContenu::tcPNT ||
                        contenu == TContenu::tc3PPEN || contenu == TContenu::tc2PT;
    if (avecPE && !(f.NBCPE > 0 && f.SPE > 0.01))
        return;

    // Unbalance of a single conductor per phase.
    if ((f.NBCPH == 1 && f.NBCN == 1 && can.NPresent) || (f.NBCPH == 1 && f.NBCPE == 1 && can.PENPresent) ||
        (f.NBCPH == 1 && !can.NPresent && !can.PENPresent)) {
        // With one conductor per phase there are no parallel paths to share the current unevenly,
        // so this overrides whatever the service returned above.
        rec.DataHors.KDesequil = 1;
        rec.DataHors.AvecCoefDes = 0;
    }

    // Neutral overload.
    if (sv.VerifSectionNeutre) {
        // The plain test applies unless all four conditions hold: overload calculation on, length
        // of at least 1, the half-neutral option set, and a neutral larger than the phase. In that
        // last case the test is run under stricter temporary settings.
        if (!rec.IsCalcSI || rec.DataSais.Longueur < 1 || !can.DefVar.IsDemiNeAutorSansDecl ||
            !NeutreSuperieurPhase(rec)) {
            sv.VerifSectionNeutre(doc, rec, neutre);
        } else {
            const Bool8 demi = can.DefVar.IsDemiNeAutorSansDecl;
            const float i2 = rec.ConfHarmoV5.I2ProtNe;
            can.DefVar.IsDemiNeAutorSansDecl = false;
            // I2ProtNe is halved for the test, 100 A becoming 50 A, except under ProtNeutre 6,
            // where it is used as it stands.
            if (rec.CtrlX1.ProtNeutre != 6)
                rec.ConfHarmoV5.I2ProtNe = i2 / 2;
            const bool ok = sv.VerifSectionNeutre(doc, rec, neutre);
            // Both values are put back whatever the test returned; later steps and later circuits
            // must not see the temporary ones.
            can.DefVar.IsDemiNeAutorSansDecl = demi;
            rec.ConfHarmoV5.I2ProtNe = i2;
            if (!ok)
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("Vérifiez que la protection contre les surcharges du conducteur de neutre "
                                           "est assurée."),
                            0, mtWarning);
        }
    } else {
        ServiceAbsent(doc, rec, "la vérification du neutre en surcharge");
    }

    // Short-circuit currents at the end.
    CalculXCir(doc, rec);
    if (sv.CalculZAmontCir)
        sv.CalculZAmontCir(doc, rec);
    else
        ServiceAbsent(doc, rec, "les impédances amont");
    // Zeroed first because the branches below fill them only for some circuits. A single-phase
    // circuit thus ends with no three-phase or two-phase current instead of one from an earlier
    // calculation.
    rec.CtrlX1.ICC3 = 0;
    rec.CtrlX1.ICC1max = 0;
    rec.Ik2Max = 0;
    rec.DataASI.Ik3Min = 0;
    const TCAmont* amont = doc.Amont();
    // With StyleSpec 2 the whole block is skipped, and iccMin keeps the value the caller passed
    // in.
    if (rec.StyleSpec != 2) {
        const double longueur = rec.DataSais.Longueur;
        // A phase-to-neutral fault needs a neutral, either separate or merged in the PEN.
        if (ContenuAvecNeutre(contenu) || contenu == TContenu::tc3PPEN) {
            TIkCircuit ik;
            CalculIk1Cir(doc, rec, longueur, true, ik);
            rec.CtrlX1.ICC1max = ik.IkLim;
        }
        if (!can.Mono) {
            TIkCircuit ik3, ik2;
            CalculIk3Cir(doc, rec, longueur, true, ik3);
            rec.CtrlX1.ICC3 = ik3.IkLim;
            CalculIk2Cir(doc, rec, longueur, true, ik2);
            rec.Ik2Max = ik2.IkLim;
        }
        if (sv.IccMinProtection)
            iccMin = sv.IccMinProtection(doc, rec, typeIccMin, TypeProtDefaut(doc, rec) != 1);
        else
            ServiceAbsent(doc, rec, "le courant de défaut minimal");
        const double id = rec.CtrlX1.ID;
        double t = 0;
        // Three outcomes: no fault current gives 0, a time found by the service gives that time in
        // milliseconds, and an absent, failing or negative answer leaves 5000.
        if (!(id > 0))
            tempsID = 0; // no earth-fault current computed: the RCD or the TT checks answer for it
        else if (sv.TempsCoupure && sv.TempsCoupure(doc, rec, 0, id, t) && t >= 0)
            tempsID = Ms(t);
        TUpstreamRcd n{}, s{};
        if (amont)
            n = {amont->FData.ProtUCA, amont->FSchemaA, amont->FData.TpDiffA};
        const TCAmont* secours = doc.AmontS();
        if (secours)
            s = {secours->FData.ProtUCA, secours->FSchemaA, secours->FData.TpDiffA};
        // The backup supply is passed as a null pointer when there is none, so that an all-zero
        // description is not taken for a real upstream device.
        tempoAmont = GetTempoDiffAmont(rec.DataSais.ProtUC, rec.CtrlX1.zzTempoDiff, n, secours ? &s : nullptr);
        // The slower of the two governs: 40 ms for the protection and 150 ms upstream give 150.
        can.TFonct_UC = std::max<float>(tempsID, tempoAmont);
        CopieResultatsCable(doc, rec);
    }

    rec.DataResult.DUTotal = float(CalculDUCir(doc, rec, false));

    const TSourceData* source = doc.SourceNormale();
    const TTypeCalcul calcule = rec.CirCalcule;
    if (calcule != TTypeCalcul::tc_HorsEtude && calcule != TTypeCalcul::tc_AutreReferentiel && source &&
        source->FData.DuOrigine > 0.000001 && source->FData.NatSource == 6 && rec.IsCalcDU)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Vérifiez que \"ΔU Origine\" de la source (%1%), utilisée pour ajuster ΔU des "
                                   "circuits hors C14 100 est correcte.")
                        .arg(QString::number(source->FData.DuOrigine, 'f', 2)),
                    0, mtError);

    // The highest magnetic setting that still clears the faults.
    TIrmInput irm;
    irm.ProtKind = rec.DataSais.ProtBase;
    irm.K = can.TolCCDisj;
    irm.If = rec.CtrlX1.ID;
    // This and the two fault currents beside it must already be computed, and must still be the
    // real ones; the drive block at the end zeroes ID and ICC3.
    irm.Ic = iccMin;
    irm.Ik3 = rec.CtrlX1.ICC3;
    irm.ProtUC = rec.DataSais.ProtUC;
    irm.Kind = can.ProtFictiveCir;
    irm.Schema = amont ? amont->FSchemaA : 0;
    irm.NotPEA = amont && amont->FData.NotPEA;
    rec.DataResult.IrMagMax = float(GetIrmMinDisj(can.DefVar, irm));
    const uint8_t uc = rec.DataSais.ProtUC;
    const bool ddr = IsCodeDDR(uc) || uc == 7;
    const bool dispense = rec.CirOptions.NonAssSurchCCC;
    // The setting is dropped when neither fault check depends on it: each one is either not
    // calculated or covered otherwise, indirect contact by an RCD and short circuit by the
    // exemption. With both calculated and only the RCD present, the value is kept.
    if ((!rec.IsCalcCI && !rec.IsCalcCC) || (rec.IsCalcCI && rec.IsCalcCC && ddr && dispense) ||
        (!rec.IsCalcCI && dispense) || (!rec.IsCalcCC && ddr))
        rec.DataResult.IrMagMax = 0;

    // Admissible current and its tolerance.
    rec.DataResult.IrthMax = float(IzSection(doc, rec, f.NBCPH, f.SPH));
    if (rec.DataSais.TypRecepteur == 7) {
        TRecKan& kan = doc.FRecFer.Aval.Kan;
        // The weaker element limits the circuit: a cable good for 250 A feeding a trunking good
        // for 200 A gives 200. This must come before the tolerance is applied below.
        if (kan.ResultKan.IZKan < rec.DataResult.IrthMax)
            rec.DataResult.IrthMax = kan.ResultKan.IZKan;
        // The trunking takes its copies here, before the drive block at the end clears the
        // circuit's own currents.
        kan.ResultKan.ICC1Kan = rec.CtrlX1.ICC1;
        kan.ResultKan.IDKan = rec.CtrlX1.ID;
        kan.Ik1KS = rec.CtrlX1.ICC1;
        kan.Ik2MinKN = rec.CtrlX1.ICC2Min;
        kan.Ik2MinKS = rec.CtrlX1.ICC2Min;
        // Stored files and the trunking's pass read IZKanS as its backup
        // earth-fault current, and the UPS minimum currents from the circuit's.
        kan.KanEx.IZKanS = rec.CtrlX1.ID;
        kan.CalculASI.Ik3MinN = rec.DataASI.Ik3Min;
        kan.CalculASI.Ik3MinS = rec.DataASI.Ik3Min;
    }
    // The option is a percentage: 5 gives a factor of 1.05, so 200 A becomes 210 A.
    const double tol = doc.FOptCalc.OptCalcCab.TolInSurch / 100.0 + 1;
    rec.CirConformite.InSurchToler = float(tol * rec.DataResult.IrthMax);

    // Neutral current.
    if (contenu == TContenu::tc3PNT || contenu == TContenu::tc3PN || contenu == TContenu::tc3PPEN) {
        double ib = double(rec.DataResult.IBC) * can.KHarmo;
        bool moitie = rec.CtrlX1.ProtNeutre == 6;
        if (!moitie && contenu == TContenu::tc3PPEN && f.NBCNForce) {
            // The coefficient is asked for again rather than read back, since the single-conductor
            // case above may have forced the stored one to 1.
            const float k = sv.KDesequilibre ? sv.KDesequilibre(doc, rec) : rec.DataHors.KDesequil;
            moitie = IsSectionNeutreInsuffisante(doc, rec, k);
        }
        if (moitie)
            ib /= 2;
        rec.DataHarmoV5.IBNeutre = float(ib);
        // The PEN conductors are counted as protective conductors, while their section is still
        // read from SN.
        const int n = contenu == TContenu::tc3PPEN ? f.NBCPE : f.NBCN;
        rec.ConfHarmoV5.IzNeAvecTol = float(IzSection(doc, rec, n, f.SN));
        rec.ConfHarmoV5.IzNeSansTol = float(tol * rec.ConfHarmoV5.IzNeAvecTol);
    } else {
        rec.DataHarmoV5.IBNeutre = 0;
        rec.ConfHarmoV5.IzNeAvecTol = 0;
    }

    if (!(rec.StyleSpec == 2 && !rec.CirVariateur)) {
        if (sv.CalculIccMaxCir) {
            int32_t code = 0;
            // Stored divided by 1000: 25000 becomes 25.
            rec.DataResult.ICCMaxAv = sv.CalculIccMaxCir(doc, rec, code) / 1000.0f;
        } else {
            ServiceAbsent(doc, rec, "le courant de court-circuit maximal");
        }
        CalculTempsCir(doc, rec);
    }

    // An RCD is required in TT.
    const bool exempt = (calcule == TTypeCalcul::tc_HorsEtude || calcule == TTypeCalcul::tc_AutreReferentiel) &&
                        rec.MotifNonCalcul.text().compare(QStringLiteral("Liaison distributeur d'énergie"),
                                                          Qt::CaseInsensitive) == 0;
    // The circuit's own RCD or one already found upstream satisfies the rule. Without an upstream
    // record no verdict is given, and the flag stays false.
    can.DDRManquantTT = amont && amont->FSchemaA == 2 && !IsCodeDDR(uc) && !amont->FDDRTrouve && !exempt;
    if (can.DDRManquantTT)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Réseau TT: Un DDR est obligatoire mais aucun DDR n'a été trouvé entre la source %1 "
                                   "et le circuit.")
                        .arg(rec.DataSais.ModeCir == 2 ? QStringLiteral("(Normal et/ou Secours)") : QString()),
                    0, mtError);

    // Disconnection time on indirect contact.
    const int16_t tUC = rec.CtrlX1.tUC;
    // A verdict marked as already calculated is kept instead of being overwritten.
    if (!can.TfSupTAdmUCCalcule)
        can.TfSupTAdmUC = can.TFonct_UC > tUC;
    if (uc != 6 && uc != 7 && can.TfSupTAdmUC && tUC > 0.01) {
        // An upstream delay of at least 1 ms takes the place of tempsID. With 200 ms allowed, no
        // delay on the circuit itself and tempsID at 400, an upstream delay of 60 raises no error,
        // whereas an upstream delay of 0 does.
        const bool depasse = tUC < rec.CtrlX1.zzTempoDiff || (tempoAmont >= 1 ? tUC < tempoAmont : tUC < tempsID);
        if (depasse) {
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("Le temps de fonctionnement est supérieur à t admissible contacts indirects "
                                       "(%1 ms)")
                            .arg(tUC),
                        0, mtError);
            // Codes 4 and 11 already set are preserved. Otherwise 49 is used when the protective
            // conductor is forced or an earth network type is set, and 4 in the remaining case.
            if (can.IErrDon != 4 && can.IErrDon != 11)
                can.IErrDon = (f.SPEForce || rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe) ? 49 : 4;
        }
    }

    // The rating derated for the temperature.
    if (rec.CtrlX1.ModeChoixProtec != 3) {
        // Read in place, not copied.
        static const TTabOptions sansOptions{};
        // Named objects, not temporaries, keep both branches of the conditionals below lvalues, so
        // the references bind to the originals. device is null when the protection is not a
        // breaker.
        static const TTypDIS sansAppareil{};
        const TTabOptions& options = amont ? amont->FOptionsDistr : sansOptions;
        const TTypDIS& dis = device ? *device : sansAppareil;
        const float d = GetCalibreDeclasse(can.DtaCons.get(), can.NumPRSur, can.ProtFictiveCir, options, dis,
                                           f.ProtCalibre, f.INCC, rec.InNominalDeclasse, rec.KDeclFus);
        // A negative result means no derated rating was obtained; the previous one is then kept.
        if (d >= 0)
            rec.InNominalDeclasse = d;
    }

    // A drive feeds the circuit, or the circuit is a drive: no short-circuit results.
    if ((rec.StyleSpec == 2 && !rec.CirVariateur) || (amont && amont->FData.IsAlimVariatA))
        rec.DataResult.ICCMaxAm = 0;
    // This has to stay after the magnetic setting, the trunking copies and the time checks, which
    // work on the real currents. A drive circuit of zero length keeps its values unless the
    // upstream supply is itself marked as a drive.
    if ((rec.CirVariateur && rec.DataSais.Longueur > 0) || (amont && amont->FData.IsAlimVariatA)) {
        rec.DataResult.ICCMaxAv = 0;
        rec.CtrlX1.ICC3 = 0;
        rec.CtrlX1.ICC2Min = 0;
        rec.CtrlX1.ICC1 = 0;
        rec.CtrlX1.ID = 0;
        rec.CtrlX1.ICC1max = 0;
        rec.DataHors.IfMax = 0;
        rec.IkLimMinExt = 0;
        rec.IkLimMaxExt = 0;
    }
    rec.DataResult.Selectivite.setText(QString());
}

} // namespace fer
