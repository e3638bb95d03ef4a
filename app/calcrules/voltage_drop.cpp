/*
 * Turns the upstream record, the options and the circuit record into voltage drops in percent.
 * ChuteTensionCir and ChuteTensionDemarrage go through ChuteTensionConducteurs, which scales the
 * current IBC, to CalculChuteTension, where the run's impedance is built and ChuteRun turns it
 * into volts. CalculDUCir and ChuteTensionDemarrage then add the drop at the origin. The upstream
 * side is read from doc.FRecFer.Amont, so that record must describe the circuit's own supply
 * before a call.
 */
#include "calcrules/voltage_drop.h"

#include "calcrules/impedances.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "helpers/message_dialogs.h"
#include "document/source_data.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

using C = TContenu;

constexpr double kSqrt3 = 1.7320508075688772;

// False without a normal source, so a true answer lets callers dereference SourceNormale()
// unchecked.
bool Batterie(const TProjectDocument& doc) { return doc.SourceNormale() && doc.SourceNormale()->FData.NatSource == 8; }

bool AmontKan(const TProjectDocument& doc) { return doc.FRecFer.Amont.recordType() == 27; }

// std::clamp passes a NaN through and casting one to an integer is undefined, so drops go through
// here before the int16_t casts.
double Fini(double v) { return std::isfinite(v) ? v : 0.0; }

bool TriphaseCode(int c) { return (c >= 1 && c <= 4) || c == 7; }

// The drop (V) of a run of resistance R and reactance X at current I, on Uo.
double ChuteRun(double uo, double i, double r, double x, double cosPhi, double sinPhi, bool battery)
{
    const double approx = i * (r * cosPhi + x * sinPhi);
    if (battery)
        return approx;
    // The part of the drop at right angles to Uo. With Uo 230 V, 100 A, R 0.1, X 0 and cos phi
    // 0.8, approx is 8 V, i * q is -6 V and the exact drop 230 + 8 - 229.92 = 8.08 V.
    const double q = x * cosPhi - r * sinPhi;
    const double radicand = uo * uo - i * i * q * q;
    // No real root once the quadrature part reaches Uo; the in-phase drop is used instead. The
    // negated test catches a NaN too.
    if (!(radicand > 0))
        return approx;
    return uo + approx - std::sqrt(radicand);
}

// The drop at the origin from the board's or trunking's upstream values, by supply mode.
double DUAmontDistrib(const TProjectDocument& doc, uint8_t mode)
{
    const TTRec& a = doc.FRecFer.Amont;
    if (a.recordType() == 27) {
        const double kan = mode == 3 ? a.Kan.KanEx.DUamontKS : a.Kan.ResultKan.DUamontK;
        // CalculDUKana's answer is scaled by KLongCana, then added to the drop already present at
        // the trunking's own origin.
        return CalculDUKana(doc) * doc.FRecCan.KLongCana + kan;
    }
    const double n = a.Tab.NSData.DUamontTabN, s = a.Tab.NSData.DUamontTabS;
    // Modes 1 and 3 name one supply; another mode takes the worse of the two, so 2.1 and 3.4 give
    // 3.4.
    return mode == 1 ? n : mode == 3 ? s : std::max(n, s);
}

} // namespace

double SinusPhi(double cosPhi)
{
    // A circuit's drops are all taken at its own power factor: the last one
    // asked is kept with its sine (a NaN never compares equal, so is worked out).
    thread_local double dernierCos = std::nan(""), dernierSin = std::nan("");
    if (!(cosPhi == dernierCos)) {
        dernierSin = std::sin(std::acos(std::clamp(cosPhi, -1.0, 1.0)));
        dernierCos = cosPhi;
    }
    return dernierSin;
}

double GetDUMaxOption(const TProjectDocument* doc, int typRecepteur, double defaut)
{
    if (doc == nullptr || !doc->SourceNormale())
        return defaut;
    const TDefVarSi& n = doc->FRecCan.DefVar;
    const uint8_t nat = doc->SourceNormale()->FData.NatSource;
    // These source kinds take the PUBLI limits, the others the PRIVE ones; receiver kind 3 has its
    // own pair.
    const bool publique = nat == 3 || nat == 4 || nat == 6;
    if (typRecepteur == 3)
        return publique ? n.DU_ECLAI_PUBLI : n.DU_ECLAI_PRIVE;
    return publique ? n.DU_AUTRE_PUBLI : n.DU_AUTRE_PRIVE;
}

double CalculDUKana(const TProjectDocument& doc)
{
    const TRecKan& k = doc.FRecFer.Amont.Kan;
    const uint8_t t = k.KanData.TypDistrKan;
    const double e = (t == 2 || t == 4 || t == 5) ? 0.5 : 1.0;
    const double r = k.InfoData.R1PhPh, x = k.InfoData.XPh, ib = k.HorsData.IBkan;
    if (Batterie(doc)) {
        const bool backup = k.HorsData.ModeKan == 3 && doc.SourceSecours();
        const double u = backup ? doc.SourceSecours()->FData.UnFinDech : doc.SourceNormale()->FData.UnFinDech;
        if (!(u > 0))
            return 0;
        // On a battery only the resistance counts; there is no power factor and no root of three.
        return Fini(r * (e * ib / 2 * 100 / u));
    }
    const double cosPhi = k.HorsData.CosPhiK;
    const double sin2 = 1 - cosPhi * cosPhi;
    // A power factor outside [-1, 1] would put a negative number under the root below.
    if (sin2 < 0 || !(k.KanData.UsKan > 0))
        return 0;
    // R1PhPh counts two conductors and XPh one, hence 2 * x and the halving of the current. 173.2
    // is 100 times root 3: with IBkan 100 A, e 1 and UsKan 400 V the second factor is 21.65.
    return Fini((2 * x * std::sqrt(sin2) + cosPhi * r) * (e * ib / 2 * 173.2 / k.KanData.UsKan));
}

double DUAmontCir(const TProjectDocument& doc, const TRecCir& rec)
{
    if (!rec.IsCalcDU)
        return 0;
    return DUAmontDistrib(doc, rec.DataSais.ModeCir);
}

double CalculDUCir(TProjectDocument& doc, TRecCir& rec, bool)
{
    if (!rec.IsCalcDU) {
        // Cleared so that values of an earlier calculation do not outlive the check.
        rec.DeltaUFinLig = 0;
        rec.DeltaUV = 0;
        return 0;
    }
    const double amont = DUAmontCir(doc, rec);
    // Without phase conductors only the upstream drop counts. Otherwise ChuteTensionCir also
    // stores the circuit's own drop in rec.
    const double du =
        rec.DataForc.NBCPH != 0 ? ChuteTensionCir(doc, rec.DataForc.NBCPH, rec, rec.DataForc.SPH) + amont : amont;
    const TTRec& a = doc.FRecFer.Amont;
    double u = AmontKan(doc) ? a.Kan.KanData.UsKan : a.Tab.TabData.UsTab;
    const C c = rec.DataSais.CabContenu;
    if (Batterie(doc)) {
        u = doc.SourceNormale()->FData.UnFinDech;
        if (doc.SourceNormale()->FData.WithPtMilieuDC)
            u = std::nearbyint(u / 2);
    } else {
        const C ca = AmontKan(doc) ? a.Kan.KanData.ContenuKan : a.Tab.HorsData.ContenuTab;
        // A single-phase circuit taken from a supply with neutral works on the phase-to-neutral
        // voltage: 400 V gives 230 after truncation.
        const bool amontNeutre = ca == C::tc3PNT || ca == C::tc3PN || ca == C::tc3PPEN;
        if (amontNeutre && (c == C::tcPNT || c == C::tcPN || c == C::tc1P || c == C::tc1PT))
            u = std::trunc(u / kSqrt3);
    }
    rec.DeltaUV = float(Fini(u * du / 100));
    // The end voltage is whole volts while DeltaUV keeps the fraction: 5 % of 230 V stores 11.5 in
    // DeltaUV and 230 - 12 = 218 here.
    const double fin = u - std::nearbyint(u * du / 100);
    // The clamp keeps the cast to int16_t within range.
    rec.DeltaUFinLig = static_cast<int16_t>(std::clamp(Fini(fin), -32768.0, 32767.0));
    return du;
}

void VerifDURepartie(TProjectDocument& doc, const TRecCir& rec, bool dialog)
{
    const double l = rec.DataSais.Longueur;
    if (!rec.IsCalcDU || !(l > 0))
        return;
    const double d = rec.DataSais.Dist1erRecep;
    const int n = std::max<int>(1, rec.DataSais.NbRecept);
    // The factor at which the spread load drops as much as one receiver at the far end: the run up
    // to d counts in full, the rest by half. With l 100, d 40 and n 4 it is 1 / ((0.3 + 0.4) * 4)
    // = 0.36, and a smaller KFoison warns.
    const double k = 1 / ((((l - d) / l) * 0.5 + d / l) * n);
    if (!std::isfinite(k) || !(k > rec.DataSais.KFoison))
        return;
    const QString msg = QStringLiteral(
                            "ΔU totale du circuit est inférieur à ΔU calculé avec In d'un récepteur en "
                            "extrémité du circuit. K foisonnement devrait être ≥ %1 au lieu de %2 entré.")
                            .arg(k, 0, 'f', 2)
                            .arg(double(rec.DataSais.KFoison), 0, 'f', 2);
    if (dialog)
        MessageDlgEx(msg, mtInformation, mbOK, 0, doc.HostWidget());
    else
        doc.Warning(rec.DataSais.RepCir.text(), msg, 0, mtInformation);
}

void GetTensionsDU(const TProjectDocument& doc, const TRecCir& rec, double& u, double& uo)
{
    const C c = rec.DataSais.CabContenu;
    if (Batterie(doc)) {
        const bool backup = rec.DataSais.ModeCir == 3 && doc.SourceSecours();
        u = backup ? doc.SourceSecours()->FData.UnFinDech : doc.SourceNormale()->FData.UnFinDech;
        // With a midpoint, two-pole contents work on half the battery voltage; this comes before
        // uo is copied from u.
        if ((c == C::tc2P || c == C::tc2PT) && doc.SourceNormale()->FData.WithPtMilieuDC)
            u /= 2;
        uo = u;
        return;
    }
    const TTRec& a = doc.FRecFer.Amont;
    const bool kan = AmontKan(doc);
    u = kan ? a.Kan.KanData.UsKan : a.Tab.TabData.UsTab;
    const TPhase phase = kan ? a.Kan.HorsData.KanPhase : a.Tab.HorsData.TabPhase;
    // The drops are taken on the phase-to-neutral voltage of a polyphase supply.
    uo = (phase == TPhase::MonoPh || phase == TPhase::MonoDC) ? u : std::nearbyint(u / kSqrt3);
    const int ca = static_cast<int>(kan ? a.Kan.KanData.ContenuKan : a.Tab.HorsData.ContenuTab);
    const int cc = static_cast<int>(c);
    // Must stay after uo is set: 400 V gives uo 231 (rounded) and u 230 (truncated), whereas
    // reducing u first would bring uo down to 133.
    if (TriphaseCode(ca) && (cc == 5 || cc == 6 || cc == 10 || cc == 11))
        u = std::trunc(u / kSqrt3);
}

double CoefRepartitionRecepteurs(const TRecCir& rec)
{
    const double n = rec.DataSais.NbRecept;
    const int c = static_cast<int>(rec.DataSais.CabContenu);
    const int cr = static_cast<int>(rec.ContenuRecepteur);
    if (TriphaseCode(c)) {
        if (cr == 5 || cr == 6 || (cr >= 8 && cr <= 11)) {
            if (!(n > 0))
                return 1;
            const int ni = rec.DataSais.NbRecept;
            // Single-phase receivers on a three-phase line: 6 of them give 2, 4 give 9 * 5 / 24 =
            // 1.875. These factors exceed 1; for receiver codes 5, 6, 8 and 9 CalculChuteTension
            // pairs them with a reduced current.
            return ni % 3 != 0 ? (n + 5) * (n + 1) / (6 * n) : (n + 6) / 6;
        }
        return n > 1 ? (n + 1) / (2 * n) : 1;
    }
    // Mean distance of n equally spaced loads as a share of the run: 4 receivers give 0.625, and
    // the value tends to one half.
    return n > 1 ? (n + 1) / n / 2 : 1;
}

double CalculChuteTension(TProjectDocument& doc, const TRecCir& rec, int n, bool forcedPE, bool trunking, double& u,
                          double cosPhi, double i, double s)
{
    const TRecCan& can = doc.FRecCan;
    const TCirDataSais& ds = rec.DataSais;
    int c = static_cast<int>(ds.CabContenu);
    // An unbalanced circuit with a single receiver is worked out as contents 5, which brings the
    // out-and-return factor 2 below.
    if ((c == 2 || (c >= 4 && c <= 7)) && rec.IsDesequilibre && ds.NbRecept == 1)
        c = 5;
    const bool neutre = c == 5 && trunking;
    const TRecKan& kan = doc.FRecFer.Aval.Kan;
    double l = 0, l1 = 0, r = 0, x = 0, longVital = rec.CirVital.LongVital;
    if (trunking) {
        l = kan.KanData.LongKan;
        // A trunking without length keeps its stored drop, and u stays as the caller passed it.
        if (l == 0)
            return kan.ResultKan.DUavalK;
        l1 = kan.LPremApp;
        // The trunking record holds values for the whole length; they are brought to one unit of
        // length, and the phase-to-phase resistance to one conductor.
        r = can.R1PhPhKan / l / 2;
        x = can.XPhKan / l;
        // Swaps the phase values for the phase-to-neutral ones through ratios, so both divisors
        // must be non-zero.
        if (neutre && can.R1PhPhKan != 0 && can.XPhKan != 0) {
            r = r * can.R1PhNkan / can.R1PhPhKan;
            x = x * can.XPhNkan / 2 / can.XPhKan;
        }
        longVital = 0;
    } else {
        l = ds.Longueur;
        l1 = ds.Dist1erRecep;
        r = CalculRConducteurCir(doc, rec, 4, false, 1, s, n);
        x = CalculXConducteur(doc, rec, 1, false, n);
    }
    longVital = std::min<double>(longVital, ds.Longueur);
    const int nbRecept = ds.NbRecept > 0 ? ds.NbRecept : 1;
    // Leaves before GetTensionsDU, so u keeps the caller's value; the callers here start it at 0.
    if (!(r > 0))
        return 0;
    double rv = r;
    const bool vital = rec.CirVital.IsVital || rec.CirVital.VitalCir == TTypeVital::tvCritique ||
                       rec.CirVital.VitalCir == TTypeVital::tvSecurite;
    if (vital && longVital > 0 && !trunking)
        rv = CalculRConducteurCir(doc, rec, 15, false, 1, s, n);
    double uo = 0;
    GetTensionsDU(doc, rec, u, uo);
    const double ld = l - l1;
    // The vital length is counted from the far end: it fills the run after the first receiver, and
    // the excess falls on the run before it. With l 100, l1 60 and longVital 50, lv2 is 40 and lv1
    // is 10.
    const double lv1 = std::max(0.0, longVital - ld), lv2 = std::min(longVital, ld);
    const bool battery = Batterie(doc);
    if (battery && !trunking) {
        // On a battery the return path goes into the resistance itself: the same conductor again
        // for contents 10, the PE with its own section and count for contents 11. That is why b
        // stays 1 there.
        if (c == 10) {
            r += r, rv += rv;
        } else if (c == 11) {
            const bool pe = rec.DataForc.SPEForce || forcedPE;
            const double spe = pe ? rec.DataForc.SPE : s;
            const int npe = pe ? rec.DataForc.NBCPE : n;
            const double rr = CalculRConducteurCir(doc, rec, 4, true, 1, spe, npe);
            r += rr;
            rv += vital && longVital > 0 ? CalculRConducteurCir(doc, rec, 15, true, 1, spe, npe) : rr;
        }
        x = 0;
    }
    // The spread run starts one spacing before the first receiver, which makes the mean distance
    // exact. With l 100, l1 60 and 5 receivers, delta is 10, lf 50 and l2 50; the factor 0.6 gives
    // 50 + 30 = 80, the mean of 60 to 100.
    const double delta = (nbRecept > 1 && l1 > 0) ? (l - l1) / (nbRecept - 1) : 0;
    const double lf = l1 - delta;
    const double r1 = (lf - lv1) * r + lv1 * rv, x1 = x * lf;
    // Converts the drop of one conductor on Uo: 2 for an out-and-return path, 2 / root 3 for
    // contents 8 and 9, 1 for the rest.
    double b = 1;
    if (battery)
        cosPhi = 1;
    else if (c == 8 || c == 9)
        b = 2 / kSqrt3;
    else if (c == 5 || c == 6 || c == 10 || c == 11)
        b = 2;
    const double sinPhi = SinusPhi(cosPhi);
    const double d1 = ChuteRun(uo, i, r1, x1, cosPhi, sinPhi, battery);
    double d2 = 0;
    if (l1 < l) {
        double i2 = i;
        const int cr = static_cast<int>(rec.ContenuRecepteur);
        if (TriphaseCode(c) && (cr == 5 || cr == 6))
            i2 = i / nbRecept * 3;
        else if (TriphaseCode(c) && (cr == 8 || cr == 9))
            i2 = i / nbRecept;
        const double l2 = ld + delta;
        const uint8_t t = kan.KanData.TypDistrKan;
        // Trunking types 2 and 5 count as evenly loaded along the run, whatever the number of
        // receivers.
        const double k = (trunking && (t == 2 || t == 5)) ? 0.5 : CoefRepartitionRecepteurs(rec);
        const double r2 = ((l2 - lv2) * r + lv2 * rv) * k, x2 = x * l2 * k;
        d2 = ChuteRun(uo, i2, r2, x2, cosPhi, sinPhi, battery);
    }
    if (!(uo > 0))
        return 0;
    double du = (d1 + d2) * 100 / uo * b;
    // A loop is fed from both ends, which halves the drop; for a trunking only type 4 counts as
    // one.
    if (rec.CirBoucle && (!trunking || kan.KanData.TypDistrKan == 4))
        du /= 2;
    return Fini(du);
}

double ChuteTensionConducteurs(TProjectDocument& doc, int n, const TRecCir& rec, bool trunking, double& u, double factor,
                               double cosPhi, double s)
{
    if (rec.DataSais.Longueur == 0 && !trunking)
        return 0;
    const TTypeCalcul calc = rec.CirCalcule;
    // A link of the energy distributor left out of the study adds no drop; the stored reason must
    // match this text apart from case.
    if ((calc == TTypeCalcul::tc_HorsEtude || calc == TTypeCalcul::tc_AutreReferentiel) &&
        rec.MotifNonCalcul.text().compare(QStringLiteral("Liaison distributeur d'énergie"), Qt::CaseInsensitive) == 0)
        return 0;
    return CalculChuteTension(doc, rec, n, false, trunking, u, cosPhi, double(rec.DataResult.IBC) * factor, s);
}

double ChuteTensionCir(TProjectDocument& doc, int n, TRecCir& rec, double s)
{
    const int code = doc.FRecCan.DefVar.CODE_NORME;
    const bool vitalCodes =
        code == 104 || code == 107 || code == 110 || (code >= 119 && code <= 121) || (code >= 228 && code <= 233);
    double u = 0;
    const double cosPhi = rec.DataSais.CosPhi;
    if (!vitalCodes) {
        rec.CtrlX2.DUCir = float(ChuteTensionConducteurs(doc, n, rec, false, u, 1, cosPhi, s));
        return rec.CtrlX2.DUCir;
    }
    TCirVital& v = rec.CirVital;
    // v refers into rec, so changes to it steer the drop calculation; this copy puts the circuit's
    // own settings back after the trials.
    const TCirVital kept = v;
    const bool forced = v.VitalDUForce;
    double withVital = 0;
    if (!forced) {
        v.IsVital = true;
        withVital = ChuteTensionConducteurs(doc, n, rec, false, u, 1, cosPhi, s);
        v = kept;
    }
    // A zero LongVital is what removes the hot resistance, since VitalCir alone can still mark the
    // circuit as vital.
    v.IsVital = false, v.DureeIncendie = 0, v.TempIncendie = 0, v.LongVital = 0;
    const double sans = ChuteTensionConducteurs(doc, n, rec, false, u, 1, cosPhi, s);
    v = kept;
    // Written after the restore, which would otherwise wipe it.
    v.DUCirSansVital = float(sans);
    rec.CtrlX2.DUCir = float(sans);
    if (forced)
        rec.CtrlX2.DUCir = float(ChuteTensionConducteurs(doc, n, rec, false, u, 1, cosPhi, s));
    // The extra drop of the vital length: 2.0 without and 2.6 with it store 0.6. DUCir keeps 2.0
    // unless the vital drop is forced.
    v.VitalDU = float(forced ? rec.CtrlX2.DUCir - sans : withVital - sans);
    v.IsVital = forced;
    return rec.CtrlX2.DUCir;
}

double ChuteTensionDemarrage(TProjectDocument& doc, TRecCir& rec)
{
    const uint8_t kind = rec.DataSais.TypRecepteur;
    if (kind != 1 && kind != 3 && kind != 5) {
        rec.CtrlX2.CosPhiD = 0;
        // Kinds 8 and 9 keep their IDsurIN, though no starting drop is worked out for them.
        if (kind != 8 && kind != 9)
            rec.CtrlX2.IDsurIN = 0;
        rec.DeltaUDemFinLig = 0;
        return 0;
    }
    double u = 0;
    // Same path as the running drop, with IBC multiplied by IDsurIN and the starting power factor.
    double d = ChuteTensionConducteurs(doc, rec.DataForc.NBCPH, rec, false, u, rec.CtrlX2.IDsurIN, rec.CtrlX2.CosPhiD,
                                       rec.DataForc.SPH);
    d += DUAmontDistrib(doc, rec.DataSais.ModeCir);
    const int limit = doc.FRecCan.DefVar.DU_DEMARRAGE;
    if (d > limit)
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("Attention la chute de tension au démarrage est supérieure à %1 % (C84)").arg(limit),
                    284, mtWarning);
    // u was set by the call above; if that returned early it is still 0, and so is the end
    // voltage.
    const double fin = u - std::nearbyint(u * d / 100);
    rec.DeltaUDemFinLig = static_cast<int16_t>(std::clamp(Fini(fin), -32768.0, 32767.0));
    return d;
}

} // namespace fer
