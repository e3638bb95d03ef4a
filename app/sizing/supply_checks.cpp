/*
 * Compares the operating time of a protection with what the UPS or generator feeding it can bear,
 * and settles a few codes that depend on the supply. For a UPS, the upstream data tell which sides
 * have one, its limit points are read per side, and the clearing time at the current of a point is
 * compared with the time allowed there. Failures are shown as warnings on the circuit; the
 * overload and selectivity checks also write to the same two DataASI fields, so the later call
 * prevails. Only the holding-point and Icw checks can set the circuit's state to 8. The generator
 * check works on a source and a board instead, and marks the source for recalculation.
 */
#include "helpers/protection_kinds.h"
#include "sizing/supply_checks.h"

#include "calcrules/impedances.h"
#include "calcrules/minimum_currents.h"
#include "calculation/c_amont.h"
#include "calculation/upstream_services.h"
#include "document/project_document.h"
#include "records/rec_asi.h"
#include "curves/clearing_time.h"
#include "records/rec_cir.h"
#include "records/rec_source.h"
#include "records/rec_tab.h"
#include "sizing/clearing_time.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace fer {

namespace {

// ModeCir 1 is normal only, 2 both sides and 3 backup only, so a circuit in mode 2 goes through
// the checks of both sides.
bool SideNormal(const TRecCir& rec) { return rec.DataSais.ModeCir == 1 || rec.DataSais.ModeCir == 2; }
bool SideBackup(const TRecCir& rec) { return rec.DataSais.ModeCir == 2 || rec.DataSais.ModeCir == 3; }

QString Side(bool normal) { return normal ? QStringLiteral("Normal") : QStringLiteral("Secours"); }

QString SansProtection(bool normal)
{
    const QString s = Side(normal);
    return QStringLiteral("Il n'y a pas de protection entre l'ASI %1 et le circuit. Un défaut sur le circuit peut "
                          "provoquer le déclenchement de l'ASI %2")
        .arg(s, s);
}

QString Temps(double seconds, int decimals)
{
    // A negative time is the mark of an unknown one throughout these checks.
    return seconds < 0 ? QStringLiteral("inconnu") : QString::number(seconds, 'f', decimals) + QStringLiteral(" s");
}

bool ProtIntercalee(TProjectDocument& doc, TRecCir& rec, bool normal)
{
    const TCAmont* amont = doc.Amont();
    // On the normal side the circuit's own catalogue device is enough, or else a device found
    // upstream. On the backup side the answer rests on the upstream scan alone.
    if (normal)
        return IsCatalogueDeviceKind(rec.DataSais.ProtBase) || (amont && amont->FIsProtIntercalASIN);
    return ScanProtAmontASI(doc, rec) == 2;
}

} // namespace

bool PointMaintienASIPasse(double seconds, double holdingMs)
{
    if (seconds < 0)
        return false;
    // The factor just under 1000 makes a half millisecond round down: 0.0215 s gives 21.49998,
    // hence 21, and passes a holding time of 21 ms. A time equal to the holding time passes.
    return std::nearbyint(seconds * 999.999) <= holdingMs;
}

int VerifSurchargeASI(TProjectDocument& doc, TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (!amont)
        return 0;
    int result = 0;
    float limite = 0;
    double temps = 0;
    for (const bool normal : {true, false}) {
        if (normal ? !(amont->FAsiTrouveN && SideNormal(rec)) : !(amont->FAsiTrouveS && SideBackup(rec)))
            continue;
        // The result goes from 0 to 2 when a UPS is found and to 1 on a failure. Raising it only
        // from 0 keeps a failure of the normal side from being overwritten by the backup side.
        if (result == 0)
            result = 2;
        if (!ProtIntercalee(doc, rec, normal)) {
            // Without a length the missing protection is not reported and does not count as a
            // failure.
            if (rec.DataSais.Longueur > 0) {
                doc.Warning(rec.DataSais.RepCir.text(), SansProtection(normal), 0, mtError);
                result = 1;
            }
            continue;
        }
        const TDataAsi asi = amont->GetDonASI(normal ? 1 : 3);
        const float points[5][2] = {{asi.ISurchA, asi.tSurchA},
                                    {asi.ISurchB, asi.tSurchB},
                                    {asi.ISurchC, asi.tSurchC},
                                    {asi.ISurchD, asi.tSurchD},
                                    {asi.ISurchE, asi.tSurchE}};
        for (const auto& p : points) {
            // A point is skipped as not given only when both its current and its time are
            // practically zero. A point with a current but a time of 0 is still checked, and
            // fails.
            if (p[0] <= 1e-4 && p[1] <= 1e-5)
                continue;
            double t = 0;
            GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, p[0], t);
            // Keeps the last point examined, which is the failing one when the loop stops early.
            // When both sides are checked, the values of the backup side replace those of the
            // normal side.
            limite = p[0];
            temps = t;
            // Equality fails here, unlike at the holding points: a trip in exactly the time
            // allowed is already too late. An unknown time fails as well.
            if (t < 0 || t >= p[1]) {
                doc.Warning(rec.DataSais.RepCir.text(),
                            QStringLiteral("ASI %1 : T fonctionnement de la protection (%2) est supérieur ou égal au "
                                           "temps admissible par l'ASI (%3 s) pour I = %4 A.")
                                .arg(Side(normal), Temps(t, 0), QString::number(p[1], 'f', 0),
                                     QString::number(p[0], 'f', 2)),
                            0, mtWarning);
                result = 1;
                break;
            }
        }
    }
    if (limite > 0) {
        rec.DataASI.nILimSelASI = limite;
        // A time of 0.5 s or less, or an unknown one, leaves tSelASI as it was although the
        // current has been updated; 1.2 s is stored as 1200 ms.
        if (temps > 0.5)
            rec.DataASI.tSelASI = int16_t(std::lrint(temps * 1000.0));
    }
    return result;
}

namespace {

// One current kind of a UPS: its maximum and minimum holding points.
struct TPointsASI {
    int typeIk;             // 1 Ik3, 2 Ik2, 3 Ik1, 4 If (the UPS's operating-mode kinds)
    double iMax, tMax, iMin, tMin; // A, ms
};

// The current through the UPS of `side` for a kind, from the network between
// the UPS and the circuit; negative when that network is not known.
double CourantViaASI(TProjectDocument& doc, TRecCir& rec, const TCAmont& amont, int side, int typeIk)
{
    double x = 0, r = 0;
    const bool reseau = rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
    amont.SetReseauASI(side, typeIk, false, reseau, x, r);
    // Both values at zero mean that no network was found for this side and kind. The caller relies
    // on the negative answer to take the stricter checks.
    if (x == 0 && r == 0)
        return -1;
    const TRecCan& can = doc.FRecCan;
    const double xl = 2.0 * can.XPhCir, rl = 2.0 * can.R0Phcir;
    switch (typeIk) {
    case 1: return CalculIkTri(doc, rec, TContenu::tc3PT, x, r, xl, xl, rl);
    case 2: return CalculIkTri(doc, rec, TContenu::tc2PT, x, r, xl, xl, rl);
    case 3: return CalculIkPhNe(doc, rec, true, false, side, x, r, can.XPhCir + can.XNCir, can.R0Phcir + can.R0Necir);
    // For the earth fault, x and r serve only to tell that the network is known; the current
    // itself comes from the minimum short-circuit calculation of the protection.
    default: {
        int32_t code = 0;
        return IccMinProtection(doc, rec, code, true);
    }
    }
}

} // namespace

int VerifSelectiviteASI(TProjectDocument& doc, TRecCir& rec)
{
    TCAmont* amont = doc.Amont();
    if (!amont)
        return 0;
    const TContenu c = rec.DataSais.CabContenu;
    // The contents choose the points to check: single-phase contents have no three-phase or
    // two-phase fault, and the phase-to-neutral point needs a neutral. An earth fault is possible
    // with a PE or PEN in the cable, or with a separate earth network.
    const bool mono = c == TContenu::tcPNT || c == TContenu::tcPN || c == TContenu::tc1P || c == TContenu::tc1PT;
    const bool neutre = c == TContenu::tc3PNT || c == TContenu::tc3PN || c == TContenu::tcPNT ||
                        c == TContenu::tcPN || c == TContenu::tc3PPEN;
    const bool defaut = c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT ||
                        c == TContenu::tc3PPEN || c == TContenu::tc2PT || c == TContenu::tc1PT ||
                        rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
    int result = 0;
    bool teste = false;
    // Holds, per side, the last point read, so that the two sides can be combined after the loop.
    // `set` tells a side that read no point from one whose time is unknown.
    struct TSel {
        bool set = false;
        double i = 0, ms = 0;
    } sel[2];
    for (const bool normal : {true, false}) {
        if (normal ? !(amont->FAsiTrouveN && SideNormal(rec)) : !(amont->FAsiTrouveS && SideBackup(rec)))
            continue;
        if (result == 0)
            result = 2;
        if (!ProtIntercalee(doc, rec, normal)) {
            // Reported whatever the length of the circuit, unlike in the overload check.
            doc.Warning(rec.DataSais.RepCir.text(), SansProtection(normal), 0, mtError);
            result = 1;
            continue;
        }
        teste = true;
        const int side = normal ? 1 : 3;
        const TDataAsi asi = amont->GetDonASI(side);
        std::vector<TPointsASI> kinds;
        if (!mono) {
            kinds.push_back({1, asi.nI3Max, double(asi.t3Max), asi.nI3Min, double(asi.t3Min)});
            kinds.push_back({2, asi.nI2Max, double(asi.t2Max), asi.nI2Min, double(asi.t2Min)});
        }
        if (neutre)
            kinds.push_back({3, asi.nI1Max, double(asi.t1Max), asi.nI1Min, double(asi.t1Min)});
        if (defaut) // the earth-fault current is held as the single-phase points
            kinds.push_back({4, asi.nI1Max, double(asi.t1Max), asi.nI1Min, double(asi.t1Min)});
        TSel& s = sel[normal ? 0 : 1];
        for (const TPointsASI& k : kinds) {
            int mode = amont->GetModeFncASI(side, k.typeIk);
            // Mode 4 leaves the choice to the fault current, which is turned into one of the other
            // modes. With iMax 500 and iMin 200, a current of 600 gives mode 1, 300 gives mode 2
            // and 100 gives mode 3. An unknown current counts as mode 1, so that both points are
            // checked.
            if (mode == 4) {
                const double i = CourantViaASI(doc, rec, *amont, side, k.typeIk);
                mode = i < 0 || i >= k.iMax ? 1 : (i >= k.iMin ? 2 : 3);
            }
            // Modes 1 and 2 are the ones with points to hold. Mode 1 checks the maximum point and
            // then the minimum one, mode 2 the minimum one alone.
            if (mode != 1 && mode != 2)
                continue;
            std::vector<std::pair<double, double>> points;
            if (mode == 1)
                points.push_back({k.iMax, k.tMax});
            points.push_back({k.iMin, k.tMin});
            bool echec = false;
            for (const auto& [i, holdMs] : points) {
                double t = 0;
                GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, i, t);
                // Stored before the comparison, so that a failing point is the one kept when the
                // loops stop. An unknown time is kept as -1.
                s.set = true;
                s.i = i;
                s.ms = t < 0 ? -1 : std::nearbyint(t * 1000.0);
                if (!PointMaintienASIPasse(t, holdMs)) {
                    doc.Warning(rec.DataSais.RepCir.text(),
                                QStringLiteral("ASI %1 : T fonctionnement de la protection (%2) est supérieur ou égal "
                                               "au temps de maintien admissible (%3 s) pour I surcharge (%4 A) de "
                                               "l'ASI.")
                                    .arg(Side(normal), Temps(t, 3), QString::number(holdMs / 1000.0, 'f', 3),
                                         QString::number(i, 'f', 2)),
                                0, mtWarning);
                    echec = true;
                    break;
                }
            }
            // One failure ends the check of this side, which avoids a series of warnings for its
            // other fault kinds; the other side is still checked.
            if (echec) {
                result = 1;
                break;
            }
        }
    }
    const TSel& n = sel[0];
    const TSel& b = sel[1];
    if (n.set || b.set) {
        double i = n.set ? n.i : b.i;
        double ms = n.set ? n.ms : b.ms;
        // With both sides read, the larger current and the shorter time are kept: 400 A at 20 ms
        // and 300 A at 15 ms give 400 A and 15 ms. An unknown time, being -1, wins over a known
        // one.
        if (n.set && b.set) {
            i = std::max(n.i, b.i);
            ms = std::min(n.ms, b.ms);
        }
        rec.DataASI.nILimSelASI = float(i);
        // Limits the value before it is narrowed to 16 bits, where a longer time would not fit.
        rec.DataASI.tSelASI = int16_t(std::clamp(ms, -1.0, 32767.0));
    }
    // State 8 needs points that were actually read on at least one side; a circuit that merely
    // lacks a protection on the sides it uses keeps its state.
    if (result == 1 && teste && amont->IsASI15500(false))
        rec.DataResult.EtatCir = 8;
    return result;
}

void VerifIcwASI(TProjectDocument& doc, TRecCir& rec)
{
    const TCAmont* amont = doc.Amont();
    if (!amont)
        return;
    for (const bool normal : {true, false}) {
        if (normal ? !(amont->FAsiTrouveN && SideNormal(rec)) : !(amont->FAsiTrouveS && SideBackup(rec)))
            continue;
        const TDataAsi asi = amont->GetDonASI(normal ? 1 : 3);
        const double icw = asi.Icw, tcw = asi.Tcw;
        // Both the current and its time must be given, otherwise the side has nothing to check.
        if (!(icw > 1e-4 && tcw > 1e-4))
            continue;
        double t = 0;
        GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, icw, t);
        const long ms = t < 0 ? -1 : std::lrint(t * 1000.0);
        // The time is compared in whole milliseconds and equality passes: with Tcw at 1000 ms, a
        // trip in 1000 ms is accepted and one in 1001 ms is not.
        if (ms >= 0 && !(tcw < ms))
            continue;
        const QString tText = ms < 0 ? QStringLiteral("inconnu") : QStringLiteral("%1 ms").arg(ms);
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("T fonctionnement de la protection (%1) est supérieur ou égal à T admissible (%2 ms) "
                                   "pour Icw admissible par l'ASI (%3 A).")
                        .arg(tText, QString::number(tcw, 'f', 0), QString::number(icw, 'f', 2)),
                    0, mtError);
        rec.DataResult.EtatCir = 8;
        // The first failing side ends the check, so a circuit gets at most one such message per
        // call.
        return;
    }
}

void VerifTempsMaintienGenerateur(TProjectDocument& doc, TRecSource& src, const TRecTab& board, int side,
                                  double delayMs, double threshold, int protKind)
{
    const uint8_t code = doc.FRecCan.DefVar.CODE_NORME;
    // The check applies to three codes of the standard and to sources of nature 2; in other cases
    // neither the source nor the messages change.
    if (!(code == 'U' || code == 'f' || code == 'g') || src.NatSource != 2)
        return;
    const QString rep = src.Repere.text();
    const double idp = src.Ik2MinG;
    if (IsBreakerKind(protKind)) {
        // A tolerance of 0 is not set: the threshold counts as it stands.
        const double tol = doc.FRecCan.TolCCDisj > 0 ? doc.FRecCan.TolCCDisj : 1.0;
        if (std::lrint(threshold * tol * 100.0) > std::lrint(idp * 100.0)) {
            doc.Warning(rep,
                        QStringLiteral("Le seuil de fonctionnement de la protection (%1 A) est > I'd de l'alternateur "
                                       "(Ik2 min = %2 A).")
                            .arg(QString::number(threshold, 'f', 2), QString::number(idp, 'f', 2)),
                        0, mtError);
            src.ARecalculer = true;
            return;
        }
    }
    const int tp = src.Trans;
    if (tp > 0) {
        // The current is shared between the sources in service: 1200 A over 2 sources gives 0.6 kA
        // for the curve. The lower limit of 1 prevents a division by zero when no number is given.
        const int n = std::max<int>(1, src.NbSourceMin);
        // The device looked up belongs to the board, so an empty circuit stands in for the
        // argument the lookup requires.
        TRecCir circuit{};
        bool hasTime = false;
        const int t = GetTempsCoupureCourbe(doc, circuit, board, idp / n / 1000.0, true, side, &hasTime);
        // A trip time equal to the holding time passes; one that cannot be read fails.
        if (!hasTime || tp < t) {
            const QString tText = hasTime ? QStringLiteral("%1 ms").arg(t) : QStringLiteral("inconnu");
            const bool fd = code == 122 || code == 123 || code == 234 || code == 235;
            const QString text =
                fd ? QStringLiteral("(FD C15-500) §6.3.2_Le temps de déclenchement de la protection(%1) est "
                                    "supérieur au temps de maintien du générateur (T' = %2 ms). ")
                   : QStringLiteral("Le temps de déclenchement de la protection(%1) est supérieur au temps de "
                                    "maintien du générateur (T' = %2 ms). (C15-500 §6.3.2)");
            doc.Warning(rep, text.arg(tText).arg(tp), 0, mtError);
            src.ARecalculer = true;
        }
    } else if (delayMs > 20) {
        doc.Warning(rep,
                    QStringLiteral("Le temps de maintien du générateur est inconnu (T' = 0). Sélectionner un "
                                   "disjoncteur non retardé. (C15-500 §6.3.2)"),
                    0, mtWarning);
    }
}

uint8_t ValideCaractSource(uint8_t code, uint8_t sourceKind, bool hasName)
{
    // Codes 3 and 7 are in range but fit none of the kinds, so they are replaced like an invalid
    // code. Kind 1 keeps 5 but turns 8 into 4; kind 3 turns 5 into 2 when it has a name and into 1
    // otherwise.
    if (code >= 1 && code <= 8) {
        if (sourceKind == 2 && code == 8)
            return code;
        if (sourceKind == 3 && (code == 1 || code == 2))
            return code;
        if (sourceKind == 1 && code >= 4 && code <= 6)
            return code;
    }
    if (sourceKind == 2)
        return 8;
    if (sourceKind == 3)
        return hasName ? 2 : 1;
    return 4;
}

void ParamGuideC15500(const TProjectDocument& doc, bool& f1, bool& f2, bool& f3, int value, int kind, int& subKind,
                      TContenu c)
{
    // The flags are cleared before the first exit, so a caller never keeps those of an earlier
    // circuit.
    f1 = f2 = f3 = false;
    if (!IsGuideCalcul(doc.FRecCan))
        return;
    // subKind is also an output: 3 is replaced according to the kind, and this happens even when
    // the contents have no protective conductor and the flags stay false.
    if (subKind == 3)
        subKind = kind == 1 ? 4 : (kind == 2 ? 2 : 1);
    const bool avecPE = c == TContenu::tc3PT || c == TContenu::tc3PNT || c == TContenu::tcPNT ||
                        c == TContenu::tc3PPEN || c == TContenu::tc2PT || c == TContenu::tc1PT;
    if (!avecPE)
        return;
    // f2 is set in every branch, and f1 and f3 are never set together. For example, kind 1 with
    // subKind 3, value 1 and tc3PT first gets subKind 4, then f2 and f3.
    if (kind == 0 || c == TContenu::tc3PPEN || value != 1) {
        f1 = f2 = true;
    } else if (subKind == 6) {
        f2 = true;
    } else {
        f2 = f3 = true;
    }
}

} // namespace fer
