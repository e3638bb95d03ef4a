/*
 * Checks that a trunking's bars withstand the peak current and the heat of a short circuit.
 * VerifCourantCrete loads the catalogue withstands into KanConformite, then calls
 * VerifContrainteKan for the phase, neutral and PE bars, which reads them from there; the
 * withstands must be stored first. Clearing times and let-through energies come from functions
 * registered in VerifServices. The permitted times returned, in milliseconds, can only lower those
 * already shown in the circuit's CtrlX1.
 */
#include "sizing/trunking_withstand.h"

#include "calcrules/impedances.h"
#include "calculation/earth_fault_rules.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_rounding.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "sizing/thermal_stress.h"
#include "sizing/verification_services.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

bool Triphase(TContenu c)
{
    const int v = int(c);
    return (v >= 1 && v <= 4) || v == 7;
}

// False covers a missing service as well as a time that is unreadable or negative;
// VerifContrainteKan treats each of these as a failed check.
bool Temps(TProjectDocument& doc, const TRecCir& rec, int code, double current, double& seconds)
{
    const auto& f = VerifServices().TempsCoupure;
    if (!f) {
        ServiceAbsent(doc, rec, "le temps de coupure de la protection");
        return false;
    }
    return f(doc, rec, code, current, seconds) && seconds >= 0;
}

// The 0 returned when the service is missing cannot pass for a low energy: the callers require a
// value above 0.
double Energie(TProjectDocument& doc, const TRecCir& rec, double seconds, double current)
{
    const auto& f = VerifServices().I2tLimite;
    if (!f) {
        ServiceAbsent(doc, rec, "l'énergie limitée par la protection");
        return 0;
    }
    QString message;
    return f(doc, doc.FRecCan.ProtFictiveCir, rec, seconds, message, current);
}

// The withstand figures of a trunking type: thermal withstand of the phase,
// neutral and PE bars (kA²s) at bytes 86, 90, 94 and the peak withstand (kA)
// at byte 102 of its 218-byte catalogue record.
struct TTenueKan {
    float i2tPh = 0, i2tNe = 0, i2tPe = 0, ipPh = 0;
};
TTenueKan LitTenueKan(const TTypKan& t)
{
    static_assert(sizeof(TTypKan) == 218);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&t);
    TTenueKan v;
    // Copied byte by byte because offsets such as 86 are not aligned for a float. A change to the
    // record's layout must be carried over to these offsets, which the size assertion alone does
    // not check.
    std::memcpy(&v.i2tPh, bytes + 86, 4);
    std::memcpy(&v.i2tNe, bytes + 90, 4);
    std::memcpy(&v.i2tPe, bytes + 94, 4);
    std::memcpy(&v.ipPh, bytes + 102, 4);
    return v;
}

// A smaller positive time replaces the shown one (0: none shown yet).
int16_t Abaisse(int16_t shown, int t)
{
    // With 400 shown, 250 replaces it while 600 or 0 does not. The cap keeps a long time within 16
    // bits.
    if (t > 0 && (shown == 0 || t < shown))
        return int16_t(std::min(t, 32767));
    return shown;
}

} // namespace

// Tests the bar at the minimum fault current, then for a breaker at the maximum one too. Returns
// the time the bar can bear in milliseconds, or 0 when there is no current or when limitation is
// used.
int VerifContrainteKan(TProjectDocument& doc, TRecCir& rec, int conducteur, int32_t typeDefaut, double courant)
{
    TRecCan& can = doc.FRecCan;
    const TKanConformite& c = doc.FRecFer.Aval.Kan.KanConformite;
    const TContenu contenu = doc.FRecFer.Aval.Kan.KanData.ContenuKan;
    double t = 0;
    bool ok = true;
    double w = c.Io2toPH;
    // ICCMaxAv is in kA, hence the factor; the maximum currents of the neutral and PE cases are
    // used without scaling.
    double imax = double(rec.DataResult.ICCMaxAv) * 1000;
    double i = courant;
    int32_t fk = typeDefaut;
    // For the neutral and the PE the fault type and current passed in are replaced by the
    // circuit's own; only the phase uses the arguments.
    if (conducteur == kConducteurNeutre) {
        imax = rec.CtrlX1.ICC1max;
        i = rec.CtrlX1.ICC1;
        w = c.Io2toNE;
        fk = 2;
    } else if (conducteur == kConducteurPE) {
        imax = rec.DataHors.IfMax;
        i = rec.CtrlX1.ID;
        // In a 3P+PEN trunking the protective bar is the PEN, so the neutral's withstand applies.
        w = contenu == TContenu::tc3PPEN ? c.Io2toNE : c.Io2toPE;
        fk = 3;
    }
    if (i == 0)
        return 0;
    const double iccRef = rec.DataForc.INCC * can.TolCCDisj;
    const int code = fk == 3 ? 14 : 1;
    const bool avecLim = doc.FOptCalc.OptCalcProt.AvecLim;
    double tc = 0;
    if (!Temps(doc, rec, code, i, tc)) {
        ok = false; // a clearing time that cannot be read withstands nothing
    } else if (tc > 0) {
        if (avecLim) {
            const double e = Energie(doc, rec, tc, i);
            ok = e > 0 && w >= e;
        } else {
            // Adiabatic rule t = w / I², capped at 5 s: a withstand of 100 000 000 A²s at 5000 A
            // allows 4 s, so a clearing time of 0.4 s passes.
            t = std::min(5.0, w / (i * i));
            ok = t >= tc;
        }
    }
    ok = ok && imax > 0;
    // At the maximum current the same bar allows far less: 20 000 A leaves 0.25 s. This time
    // replaces the first one and is what the function returns.
    if (ok && IsBreakerKind(can.ProtFictiveCir) && rec.IsCalcCC) {
        t = std::min(5.0, w / (imax * imax));
        double tc2 = 0;
        if (!Temps(doc, rec, code, imax, tc2))
            ok = false;
        else if (ArrondiSup(0, imax) < iccRef)
            ok = false;
        else if (avecLim) {
            const double e = Energie(doc, rec, tc2, imax);
            ok = e > 0 && w > 0 && e <= w;
        } else {
            ok = ArrondiSup(3, t) >= tc2;
        }
    }
    const uint8_t base = rec.DataSais.ProtBase;
    const bool couvert = (base >= 1 && base <= 5) || base == 7 || base == 17 || base == 19 || base == 20;
    // The option silences the message for the listed base protections only; the time returned is
    // the same either way.
    if (!ok && !(rec.CirOptions.NonAssSurchCCC && couvert)) {
        const QString mark = rec.DataSais.RepCir.text();
        if (conducteur == kConducteurPhase)
            doc.Warning(mark, QStringLiteral("Hors calcul : contrainte thermique Phase Canal. Pref. (K26)"), 426, mtError);
        else if (conducteur == kConducteurNeutre)
            doc.Warning(mark, QStringLiteral("Hors calcul : contrainte thermique Neutre Canal. Pref. (K24)"), 424,
                        mtError);
        else
            doc.Warning(mark, QStringLiteral("Hors calcul : contrainte thermique PE Canal. Pref. (K25)"), 425, mtError);
    }
    // With limitation the check compares energies, so no time is given; Abaisse ignores the 0 and
    // the times shown stay.
    if (avecLim)
        return 0;
    return int(std::nearbyint(t * 1000));
}

void VerifCourantCrete(TProjectDocument& doc, TRecCir& rec, int row, uint8_t typDistr, float icc3, int32_t typeIccMin,
                       double iccMin)
{
    if (!rec.IsCalcCC)
        return;
    TRecCan& can = doc.FRecCan;
    const TTypKan* type = nullptr;
    if (can.DtaCons)
        type = (typDistr == 5 ? can.DtaCons->Kas : can.DtaCons->Kan).At(row);
    TRecKan& kan = doc.FRecFer.Aval.Kan;
    TKanConformite& c = kan.KanConformite;
    // Without a row the withstands are 0: the peak test is skipped, whereas the thermal checks
    // fail as soon as there is a positive clearing time.
    const TTenueKan t = type ? LitTenueKan(*type) : TTenueKan{};
    const QString mark = rec.DataSais.RepCir.text();
    c.IpCal = can.DefVar.IsTypeMarine ? rec.CirConformite.IpNonLimAval * 1000 : float(CalculIpCrete(icc3));
    c.IpCEP = t.ipPh * 1000;
    // Other contents skip the peak test and have both peak values cleared.
    if (Triphase(kan.KanData.ContenuKan)) {
        if (c.IpCEP > 0.00001 && c.IpCEP < rec.CtrlX1.ICCCrLimite * 1000) {
            const int kind = can.ProtFictiveCir;
            // Whether limitation was asked for depends on the device: AvecLim for a breaker,
            // LimitationFus for a fuse. The notice that no curve exists is given only in that
            // case.
            const bool limitation = IsBreakerKind(kind) ? bool(doc.FOptCalc.OptCalcProt.AvecLim)
                                                           : (IsFuseKind(kind) && doc.FOptCalc.OptCalcProt.LimitationFus);
            if (can.DonCrbeIp.Num == 0 && can.DonCrbeIp.Nom.text().trimmed().isEmpty() && limitation)
                doc.Warning(mark,
                            QStringLiteral("%1: La courbe de limitation est absente: Aucune limitation n'a été appliquée.")
                                .arg(QStringLiteral("Courant crête")),
                            0, mtInformation);
            doc.Warning(mark, QStringLiteral("Hors calcul : contraintes électrodynamiques (K32)"), 432, mtWarning);
        }
    } else {
        c.IpCEP = 0;
        c.IpCal = 0;
    }
    // From kA²s to A²s. ResultatsKanCir stores fault energies in these same fields, so they hold
    // withstands only until it runs.
    c.Io2toPH = t.i2tPh * 1000000.0f;
    c.Io2toNE = t.i2tNe * 1000000.0f;
    c.Io2toPE = t.i2tPe * 1000000.0f;

    TCirCtrlX1& x = rec.CtrlX1;
    int tk = VerifContrainteKan(doc, rec, kConducteurPhase, typeIccMin, iccMin);
    x.tPH = Abaisse(x.tPH, tk);
    // tMaxProt gathers the shortest time over the bars: 400, 250 and 300 ms leave 250.
    x.tMaxProt = Abaisse(x.tMaxProt, tk);
    if (ContenuAvecNeutreOuPEN(kan.KanData.ContenuKan)) {
        tk = VerifContrainteKan(doc, rec, kConducteurNeutre, 2, rec.CtrlX1.ICC1);
        x.tNE = Abaisse(x.tNE, tk);
        x.tMaxProt = Abaisse(x.tMaxProt, tk);
    }
    if (!IsIDefautCalcule(doc, rec)) {
        tk = VerifContrainteKan(doc, rec, kConducteurPE, 3, rec.CtrlX1.ID);
        x.tPE = Abaisse(x.tPE, tk);
        x.tMaxProt = Abaisse(x.tMaxProt, tk);
    }
}

} // namespace fer
