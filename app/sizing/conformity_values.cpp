/*
 * Compares a sized circuit with the rules it must meet and stores, in its conformity record, the
 * compared values and a flag for each condition that fails. CalculConformiteCir first finds which
 * device protects against overload, then checks settings, sections, voltage drop, touch voltage
 * and the thermal stress of each conductor. The operating times come from the protection's curve,
 * and a time that cannot be read is negative and counts against the circuit. Earlier steps feed
 * later ones: the overload setting and the magnetic threshold must be known before the flags that
 * use them. It relies on sections, fault currents and curves already present in the circuit and
 * calculation records.
 */
#include "helpers/protection_kinds.h"
#include "sizing/conformity_values.h"

#include "calcrules/breaking_capacity.h"
#include "calcrules/disconnection_times.h"
#include "calcrules/theoretical_section.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "catalogues/cable_results.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/dta_cons.h"
#include "catalogues/puis_std.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/protection_settings.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "sizing/clearing_time.h"
#include "sizing/earth_path.h"
#include "sizing/trunking_results.h"
#include "sizing/verification_services.h"
#include "upstream/upstream_short_circuit.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace fer {

namespace {

using C = TContenu;

// Two-phase contents are left out on purpose of this list: it decides whether the phase results
// are replaced by the neutral's, which needs a neutral or single-conductor fault loop.
bool Monophase(C c) { return c == C::tcPNT || c == C::tcPN || c == C::tc1P || c == C::tc1PT; }
// Rounds to seven decimals, so that tiny errors of a chain of divisions do not tip a later
// comparison: 110.344827586 becomes 110.3448276.
double R7(double x) { return std::nearbyint(x * 1e7) / 1e7; }

// The limit touch voltage of a code.
double TensionLimite(int code)
{
    // The argument is a small selector, not a voltage: 2 gives 25 V, 3 gives 120 V and any other
    // value, 0 included, gives 50 V.
    switch (code) {
    case 2: return 25;
    case 3: return 120;
    default: return 50;
    }
}

// The factor is used both to multiply and to divide, so a result of zero or less is replaced by 1,
// which changes nothing. Without an upstream protection, its two inputs keep their defaults.
double CoefTemp(const TProjectDocument& doc, int kind)
{
    TCoefTempInput in;
    in.Marine = doc.FRecCan.DefVar.IsTypeMarine;
    if (const TCAmont* a = doc.Amont()) {
        in.AmontLocDeclasstTh = a->FOptionsDistr.LocDeclasstTh;
        in.AmontKDeclFusA = a->FData.KDeclFusA;
    }
    const double k = GetCoefTempProt(in, kind, false, false, 0, 0);
    return k > 0 ? k : 1.0;
}

// Time (s) at a current; negative when it cannot be read.
double Temps(TProjectDocument& doc, const TRecCir& rec, double current)
{
    // A failed reading becomes the negative marker, so callers need to test just the sign and
    // cannot mistake a failure for an instant trip.
    double t = 0;
    if (!GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, current, t))
        return kTempsCoupureInconnu;
    return t;
}

// The times of the circuit's device read by one conformity check: a current
// asked again (the earth fault of the touch voltage and of the protective
// conductor, a neutral's fault equal to the earth fault...) takes the time
// read first. Nothing the check does between changes the circuit's device,
// its settings or the upstream device; a calculation error that stops the
// readings is looked at each time.
class TTempsDuControle {
public:
    double operator()(TProjectDocument& doc, const TRecCir& rec, double current)
    {
        // Under this error the table is neither consulted nor filled: a time stored before the
        // error must not be given back, and a failure caused by it must not be remembered.
        if (doc.FRecCan.IErrDon == kErreurSansTemps)
            return Temps(doc, rec, current);
        // Currents are matched by their exact bits, with no tolerance. Two nearly equal currents
        // are therefore read separately, which costs a reading but cannot return the time of
        // another current. Failed readings are stored as well, so they are not tried again.
        std::uint64_t bits = 0;
        std::memcpy(&bits, &current, sizeof bits);
        for (int i = 0; i < FNombre; ++i)
            if (FCourants[size_t(i)] == bits)
                return FTemps[size_t(i)];
        const double t = Temps(doc, rec, current);
        // Once the table is full, further times are still read and returned, just not kept.
        if (FNombre < int(FCourants.size())) {
            FCourants[size_t(FNombre)] = bits;
            FTemps[size_t(FNombre)] = t;
            ++FNombre;
        }
        return t;
    }

private:
    static constexpr std::int32_t kErreurSansTemps = 11; // GetTempsCoupureArc reads no time under it
    // One check asks for ten times at most: one for the touch voltage and three for each of the
    // three conductors. Twelve places therefore suffice; new readings added to the check should be
    // counted against this size.
    std::array<std::uint64_t, 12> FCourants{};
    std::array<double, 12> FTemps{};
    int FNombre = 0;
};

// A circuit fed through a variable-speed drive (special style 2, not a drive
// itself): its protection against the drive's current and protection.
void VerifVariateur(TProjectDocument& doc, const TRecCir& rec)
{
    // The tests go from the most to the least specific thermal position, and the first group that
    // applies ends the method, so a circuit gets one message at most from here.
    if (rec.StyleSpec != 2 || rec.CirVariateur)
        return;
    const TCAmont* n = doc.Amont();
    if (!n)
        return;
    const TCAmont* s = doc.AmontS();
    const QString rep = rec.DataSais.RepCir.text();
    const int pos = rec.PosThermique;
    const int kind = rec.DataSais.ProtBase;
    const double ib = rec.DataResult.IBC;
    if (pos == 1 || pos == 3 || pos == 4) {
        const TDonAmont& a = n->FData;
        // The limit is 1.05 times the drive's current when known, else the upstream overload
        // setting, else 1.2 times the design current. A 40 A drive thus gives 42 A.
        const double o = a.IBVariatA > 0 ? 1.05 * a.IBVariatA : (a.InSurSurchA > 0 ? double(a.InSurSurchA) : 1.2 * ib);
        // Fuses of these kinds at position 1 are judged on their short-circuit rating; the second
        // half of the test looks at the overload setting of the listed kinds.
        const bool fusCC = pos == 1 && (kind == 7 || kind == 19 || kind == 20);
        const bool depasse = (fusCC && rec.DataForc.INCC > o) ||
                             (((kind >= 1 && kind <= 9) || kind == 17 || kind == 19 || kind == 20) &&
                              rec.DataForc.INSUR > o);
        if (depasse)
            doc.Warning(rep,
                        QStringLiteral("In/Irth protection circuit > In/Irth du variateur ou de sa protection. "
                                       "Vérifiez votre choix."),
                        0, mtWarning);
        return;
    }
    // The lambda accepts a null pointer because there may be no backup upstream side; that side
    // then simply does not count.
    auto positionProtegee = [](const TCAmont* a) {
        return a && (a->FData.PosTherVariatA == 1 || a->FData.PosTherVariatA == 2);
    };
    if (positionProtegee(n) || positionProtegee(s)) {
        const bool depasse = (positionProtegee(n) && ib > 1.05 * n->FData.InSurSurchA) ||
                             (positionProtegee(s) && ib > 1.05 * s->FData.InSurSurchA);
        if (depasse)
            doc.Warning(rep, QStringLiteral("Vérifiez In ou Irth de la protection du variateur et du moteur."), 0,
                        mtError);
        return;
    }
    // The circuit should draw roughly what the drive is set for. With a drive of 100 A, more than
    // 105 A is reported as an error and less than about 76.9 A as a warning that the circuit may
    // need its own overload protection.
    if (ib > 1.05 * n->FData.IBVariatA || (s && ib > 1.05 * s->FData.IBVariatA)) {
        doc.Warning(rep,
                    QStringLiteral("Ib du circuit est %1 Ib du variateur. Vérifiez vos paramètres.")
                        .arg(QStringLiteral("supérieur")),
                    0, mtError);
    } else if (ib < n->FData.IBVariatA / 1.3 || (s && ib < s->FData.IBVariatA / 1.3)) {
        doc.Warning(rep,
                    QStringLiteral("La consommation du circuit est inférieure à I variateur. Prévoir le cas échéant "
                                   "une protection contre les surcharges sur le circuit."),
                    0, mtWarning);
    }
}

} // namespace

void DonneesProtArriveeTab(const TProjectDocument& doc, int typRecepteur, int modeCir, TDonneesSurcharge& d)
{
    // Kind 15 is set first and means that no device was found. The other fields are then left
    // untouched, so the caller must look at the kind before it relies on them.
    d.kind = 15;
    const TTRec& aval = doc.FRecFer.Aval;
    if (typRecepteur != 6 || (aval.recordType() != 26 && aval.recordType() != 28))
        return;
    const TRecTab& t = aval.Tab;
    auto prise = [](int k) { return (k >= 1 && k <= 9) || k == 17 || k == 19 || k == 20; };
    // ModeCir selects the side of the board: 1 or 2 reads the normal incoming device, 3 the backup
    // one. The side must also have a forced protection of a listed kind.
    if ((modeCir == 1 || modeCir == 2) && t.NSData.ProtecForceN && prise(t.TabData.ProtTabN)) {
        d.derated = t.CalibreDeclasseN;
        d.incc = t.NSData.INCCProtN;
        d.setting = t.NSData.InSurchProtN;
        d.rating = t.NSData.CalProtN;
        d.kind = t.TabData.ProtTabN;
    } else if (modeCir == 3 && t.NSData.ProtecForceS && prise(t.TabData.ProtTabS)) {
        d.derated = t.CalibreDeclasseS;
        d.incc = t.NSData.INCCProtS;
        d.setting = t.NSData.InSurchProtS;
        d.rating = t.NSData.CalProtS;
        d.kind = t.TabData.ProtTabS;
    }
}

void DonneesProtSurcharge(const TProjectDocument& doc, const TRecCir& rec, TDonneesSurcharge& d)
{
    // A device that covers overload by itself keeps the data the caller prepared. The rest is a
    // series of fallbacks: the fed board or the upstream device, then the drive, then the design
    // current.
    if (!IsWithoutOwnOverloadKind(rec.DataSais.ProtBase) || !IsWithoutOwnOverloadKind(d.kind))
        return;
    const TCAmont* amont = doc.Amont();
    if (rec.PosThermique == 3) {
        DonneesProtArriveeTab(doc, rec.DataSais.TypRecepteur, rec.DataSais.ModeCir, d);
    } else if (rec.PosThermique == 2 && amont && !IsWithoutOwnOverloadKind(amont->FData.ProtSurchA)) {
        const TDonAmont& a = amont->FData;
        d.kind = a.ProtSurchA;
        d.derated = a.InSurSurchDecA;
        d.setting = d.kind == 7 ? double(a.INCCA) : a.INSurMaxA;
        d.rating = a.CalibreSurchA;
        // Just the fuse kinds take the upstream short-circuit rating. For the others `incc` keeps
        // the circuit's own value, which the magnetic threshold is later computed from.
        if (d.kind == 7 || d.kind == 19 || d.kind == 20)
            d.incc = a.InCCSurchA;
    }
    // Downstream of a drive, its current stands in when the thermal position is 5 or when the
    // steps above found no setting.
    if (rec.StyleSpec == 2 && !rec.CirVariateur && (rec.PosThermique == 5 || d.setting == 0) && amont &&
        amont->FData.IBVariatA > 0) {
        d.kind = 15;
        d.setting = d.derated = d.rating = amont->FData.IBVariatA;
        d.incc = 0;
    }
    // The last resort takes the corrected design current as the setting. For fuse kinds `incc`
    // gets the same value, because the caller divides by it and tests that it is above zero.
    if (d.setting == 0) {
        const double ib = double(rec.DataResult.IBC) * rec.DataHors.KSurC;
        d.setting = d.derated = d.rating = ib;
        if (d.kind == 7 || d.kind == 19 || d.kind == 20)
            d.incc = ib;
    }
}

// The times arrive negative when unknown and are never squared into an energy in that case: a
// value just above the withstand replaces them, so that an unreadable curve cannot look like a
// pass.
void CompareContrainteThermique(TContrainteConducteur& c)
{
    if (c.fusible) {
        const bool connu = c.tMin >= 0;
        // A fuse is judged at the least current. At 1000 A for 0.5 s the energy is 500 000 A²s;
        // with an unknown time, or one over 5 s, it is set to 1.1 times the withstand.
        c.i2tMin = connu && c.tMin <= 5 ? c.iMin * c.iMin * c.tMin : 1.1 * c.ks2;
        c.flagMin = c.etatCalcule && c.ks2 > 0 && c.i2tMin > c.ks2 && (!connu || c.tMin > 5);
        return;
    }
    // No flag is raised while the circuit's state is 0 or its withstand is zero, but the energies
    // are still worked out for display.
    const bool flagsOn = c.etatCalcule && c.ks2 > 0;
    c.flagMag = flagsOn && c.iMag > 0 && c.iMin < c.iMag;
    const bool tMinConnu = c.tMin >= 0;
    bool max = c.i2tMax > c.ks2 && (!tMinConnu || c.tMin > 5);
    if (!max) {
        c.i2tMax = c.tAmont >= 0 ? c.iAmont * c.iAmont * c.tAmont : c.ks2 + 1;
        max = c.i2tMax > c.ks2;
    }
    // The kept energy is raised step by step from the origin fault to the least and then the
    // greatest. With a withstand of 1 000 000: 5000 A for 0.03 s gives 750 000, 2000 A for 0.1 s
    // gives 400 000, and 8000 A for 0.02 s gives 1 280 000, which is kept and flagged.
    const double eMin = tMinConnu ? c.iMin * c.iMin * c.tMin : c.ks2 + 1;
    if (c.i2tMax < eMin)
        c.i2tMax = eMin;
    if (!max) {
        const double eMax = c.tMax >= 0 ? c.iMax * c.iMax * c.tMax : c.ks2 + 1;
        max = c.i2tMax > c.ks2;
        if (c.i2tMax < eMax)
            c.i2tMax = eMax;
        max = max || c.i2tMax > c.ks2;
    }
    c.flagMax = flagsOn && max;
}

// The order inside is strict: the overload device is identified first, `irth` goes through several
// corrections before it is stored in IrthForce, and the conductor checks need IFoncMag from the
// touch-voltage part. It writes results, the derated ratings and sometimes the state into the
// record.
void CalculConformiteCir(TProjectDocument& doc, TRecCir& rec, int kanIndex)
{
    TRecCan& can = doc.FRecCan;
    TCirConformite& conf = rec.CirConformite;
    const bool longueur = rec.DataSais.Longueur > 0.1;
    // The circuit's mark, made only for a warning.
    const auto rep = [&rec] { return rec.DataSais.RepCir.text(); };
    const TTempsCoupureScope tempsLus; // the device's curve is looked up once for its many times
    TTempsDuControle temps;            // and each current's time read once
    VerifVariateur(doc, rec);

    // Let-through energy applies.
    const TSourceData* src = doc.SourceNormale();
    // `e` tells whether the let-through energy is compared at all. A breaker without an energy
    // curve is left out when the short circuit is calculated, the phase section is not forced and
    // no admissible energy is given. Fuses have an option of their own.
    bool e = (doc.FOptCalc.OptCalcProt.AvecLim && !IsFuseKind(can.ProtFictiveCir) &&
              !(IsBreakerKind(can.ProtFictiveCir) && !rec.DataForc.SPHForce && rec.IsCalcCC && can.DonCrbeI2t.Num <= 0 &&
                !(rec.I2tAdm > 0))) ||
             (doc.FOptCalc.OptCalcProt.LimitationFus && IsFuseKind(can.ProtFictiveCir));
    if (src && src->FData.NatSource == 8)
        e = false;

    // The device that protects against overload: the circuit's own, else the
    // upstream one, the fed board's incoming one or the drive's.
    TDonneesSurcharge d;
    d.kind = rec.DataSais.ProtBase;
    {
        // For a fuse the short-circuit rating serves as rating and setting at once; other devices
        // keep the two apart.
        const bool f = IsFuseKind(d.kind);
        d.rating = f ? double(rec.DataForc.INCC) : rec.DataForc.ProtCalibre;
        d.setting = f ? double(rec.DataForc.INCC) : double(rec.DataForc.INSUR);
        d.incc = rec.DataForc.INCC;
        d.derated = rec.CalibreDeclasse;
    }
    DonneesProtSurcharge(doc, rec, d);
    // These copies are taken after the call above, which may have replaced the whole description
    // of the device.
    const int kind = d.kind;
    const bool fus = IsFuseKind(kind);
    const double setting = d.setting;
    const double incc = d.incc;

    // The overload setting that counts.
    double irth = 0;
    if ((kind >= 1 && kind <= 6) || kind == 8 || kind == 9 || kind == 17) {
        irth = setting;
        // For kinds 2 to 4 the derated value counts when it is higher than the setting; the
        // setting itself comes back further down, once the derated rating has been stored.
        if (kind >= 2 && kind <= 4 && d.derated > irth)
            irth = d.derated;
    } else if (kind == 7 || kind == 19 || kind == 20) {
        // Kind 7 always goes through its conventional current I2. Kinds 19 and 20 do so when the
        // header of their catalogue file carries a year after 2020; without the catalogue they
        // keep the plain setting.
        bool parI2 = kind == 7;
        if (!parI2 && can.DtaCons)
            parI2 = AnneeEnteteDis((kind == 19 ? can.DtaCons->FusGR : can.DtaCons->FusGS).Entete) > 2020;
        // The setting is turned into the current that satisfies the 1.45 rule. For 100 A in both
        // setting and rating, I2 of 160 A and a factor of 1, the result is 160 / 1.45 =
        // 110.3448276 A. The test on `incc` prevents a division by zero.
        if (parI2 && rec.CirCalcule != TTypeCalcul(4) && incc > 0)
            irth = R7(setting * conf.I2Prot / CoefTemp(doc, kind) / 1.45 / incc);
        else
            irth = setting;
    } else if (kind == 15 || kind == 16 || kind == 18) {
        irth = setting;
    } else {
        irth = (setting > 0 && can.DefVar.IsTypeMarine) ? double(rec.InNominalDeclasse) : d.rating;
    }
    const int pos = rec.PosThermique;
    if ((rec.DataSais.ProtBase == 0 || (rec.DataSais.ProtBase >= 11 && rec.DataSais.ProtBase <= 15)) && pos != 3 &&
        pos != 4) {
        // A circuit without a protection device of its own, unless the thermal position is 3 or 4,
        // takes the setting found elsewhere as its derated values.
        rec.InNominalDeclasse = float(setting);
        rec.CalibreDeclasse = float(setting);
        if (irth == 0)
            irth = rec.CalibreDeclasse;
    }
    const int code = can.DefVar.CODE_NORME;
    // Zero here means that no overload setting applies: the tests that follow all ask for a
    // positive value, so they stay silent for this circuit.
    if (((code >= 1 && code <= 80) || (code >= 200 && code <= 220)) && pos == 2 && doc.Amont() && doc.Amont()->BTBTAmont.GetTrBTExist(true))
        irth = 0;

    // The current of one receiver against the setting.
    if (rec.CirCalcule != TTypeCalcul(4) && (pos == 1 || pos == 2) && doc.PuisStd && irth > 1e-4 &&
        irth < 0.999 * doc.PuisStd->InRecepteur())
        doc.Warning(rep(),
                    QStringLiteral("In ou Irth de la protection est < à In d'un récepteur. Vérifier le réglage de la "
                                   "protection et/ou vérifier le coefficient de foisonnement."),
                    0, mtWarning);

    // A setting below the design current.
    if (rec.DataResult.EtatCir == 0 && !(kind >= 11 && kind <= 15) && IsWithoutOwnOverloadKind(rec.DataSais.ProtBase) &&
        irth > 0 && irth < rec.DataResult.IBC && pos != 1 && pos != 4) {
        doc.Warning(rep(),
                    QStringLiteral("Vérifier que le réglage de la protection surcharges en %1 est ≥ à Ib du circuit.")
                        .arg(pos == 3 ? QStringLiteral("Aval") : QStringLiteral("Amont")),
                    0, mtWarning);
        // The state changes when the protection lies upstream; with the overload device downstream
        // (position 3) the user gets just the warning.
        if (pos != 3)
            rec.DataResult.EtatCir = 8;
    }

    if (can.DefVar.IsTypeMarine && kind != 6 && kind != 8 && kind != 9)
        irth *= CoefTemp(doc, kind);
    // For fuses the derated rating comes from the short-circuit rating, not from `irth`, which may
    // already have been converted through I2.
    if (kind == 7 || kind == 19 || kind == 20) {
        rec.CalibreDeclasse = float(CoefTemp(doc, kind) * incc);
    } else {
        rec.CalibreDeclasse = float(irth);
        // The two stored values part here. With a setting of 80 A and a derated value of 100 A,
        // CalibreDeclasse keeps 100 while IrthForce goes back to 80.
        if (kind >= 2 && kind <= 4 && rec.CalibreDeclasse > setting)
            irth = setting;
    }
    conf.IrthForce = float(irth);

    // Breaking capacity and the overload conditions.
    VerifPouvoirCoupure(doc, rec, true);
    conf.Selec_Diff = rec.CtrlX1.SelectDiff == 2;
    conf.Selec_Therm = rec.CtrlX1.SelTherm == 2;
    const double ibk = double(rec.DataResult.IBC) * rec.DataHors.KSurC;
    // The margin of 1e-5 keeps single-precision rounding from flagging a rating equal to the
    // design current.
    if (!(kind >= 2 && kind <= 4))
        conf.Irth_Ib = rec.CalibreDeclasse > 0 && ibk > 0 && rec.CalibreDeclasse + 1e-5 < ibk;
    const double in = conf.InSurchToler;
    conf.Iz_In = in > 0 && conf.IrthForce > 0 && in < conf.IrthForce;
    if (longueur) {
        // With an admissible current of 100 A, an I2 of 160 A fails since 145 < 160. The test is
        // independent of the one on Iz above: a circuit can pass that one and fail here. Zero
        // values mean unknown and raise nothing.
        conf.Iz145_I2 = in > 0 && conf.I2Prot > 0 && 1.45 * in < conf.I2Prot;
        const int nph = rec.DataForc.NBCPH;
        conf.NxSForce = float(nph * rec.DataForc.SPH);
        const double k = double(rec.DataSais.KN) * rec.DataSais.KT;
        // The theoretical section is per conductor, so both sides are multiplied by the number of
        // conductors per phase before they are compared.
        conf.NxSCalcule = float(nph * CalculSectionTheoIz(doc, SectionTheoInputCir(doc, rec, nph, k, conf.I2Prot)));
        conf.Sph_SphCal = conf.NxSForce > 0 && conf.NxSCalcule > 0 && conf.NxSCalcule > conf.NxSForce;
        if (rec.IsCalcDU) {
            conf.SeuilDuD = can.DefVar.DU_DEMARRAGE;
            conf.DU_Seuil = rec.DataResult.DUTotal > rec.DataSais.DUmax;
            // The drop at start-up cannot be less than the drop in normal service, so it is raised
            // to it before the comparison with its own limit.
            if (rec.CtrlX2.DUD < rec.DataResult.DUTotal)
                rec.CtrlX2.DUD = rec.DataResult.DUTotal;
            conf.DUDem_Seuil = rec.CtrlX2.DUD > conf.SeuilDuD;
        }
    }

    // Touch voltage and disconnection times.
    const bool reseau = rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
    // The small amount taken off lets a fault current exactly equal to the threshold pass: 500 A
    // with a factor of 1.2 gives 599.999 A, and a fault of 600 A is not below it.
    if (!fus)
        conf.IFoncMag = float(incc * can.TolCCDisj - 0.001);
    const uint8_t uc = rec.DataSais.ProtUC;
    if ((rec.DataForc.SPE > 0.5f || reseau) && (uc == 1 || rec.CtrlX1.zzTempoDiff > 0)) {
        // The touch voltage is rounded up, so 48.2 V is treated as 49 V, and the allowed time is
        // looked up with that rounded value.
        rec.UCCalc = int16_t(std::ceil(TensionContactCir(doc, rec)));
        const double t = temps(doc, rec, rec.CtrlX1.ID);
        // Times are stored in milliseconds, 0.4 s as 400, with -1 for a time that could not be
        // read. The comparison below uses `t` and not this rounded field.
        rec.CtrlX1.tMaxProt = t < 0 ? int16_t(-1) : int16_t(std::lrint(t * 1000.0));
        rec.CtrlX1.tUC = int16_t(std::lrint(TempsCoupureMax(doc, rec, rec.UCCalc) * 1000.0));
        const double tuc = rec.CtrlX1.tUC;
        if (!(rec.CtrlX1.zzIrDiff > 0))
            conf.Id_Irm = rec.CtrlX1.ID > 0 && conf.IFoncMag > 0 && rec.CtrlX1.ID < conf.IFoncMag;
        conf.Tuc_TDR = tuc > 0 && rec.CtrlX1.zzTempoDiff > 0 && tuc < rec.CtrlX1.zzTempoDiff;
        if (!(rec.CtrlX1.zzTempoDiff > 0) && rec.CtrlX1.ID > 0) {
            // An operating time that cannot be read never passes.
            const bool depasse = t < 0 || t * 1000.0 > tuc;
            if (fus) {
                conf.Tuc_Tfus = depasse;
                if (depasse)
                    rec.DataResult.EtatCir = 8;
            } else {
                conf.Tuc_Tfm = depasse;
            }
        }
    }

    // Thermal stress of the conductors.
    bool i2tInconnu = false;
    // `lim` tells whether the let-through energy was obtained. The caller must test it before it
    // copies i2tLim and fLim, otherwise a zero would overwrite the stored value.
    struct TResultat {
        float ks2 = 0, i2tMax = 0, i2tMin = 0, i2tLim = 0;
        bool fMin = false, fMag = false, fMax = false, fLim = false, lim = false;
    };
    // The current at the origin of the sizing's thermal-stress check of a conductor: the
    // neutral and the protective conductor their own faults, the phases (and every
    // conductor on a bare-copper earth network) the fault of the circuit's least current.
    int32_t defautMin = 0;
    const auto CourantOrigineContrainte = [&](int cond) {
        const bool cuivreNu = rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe;
        if (!cuivreNu && (cond == 2 || cond == 3))
            return GetZAmontTab(doc, rec, cond);
        // The search runs when a conductor first needs it and its answer is kept for the next
        // ones. The kind starts at 1, so a missing service still leaves a usable fault, and the
        // copy of the record keeps the search's writes out of the circuit.
        if (defautMin == 0) {
            defautMin = 1;
            if (const auto& f = VerifServices().IccMinProtection) {
                TRecCir copie = rec; // the search writes the least currents it finds
                f(doc, copie, defautMin, false);
            }
        }
        return GetZAmontTab(doc, rec, defautMin);
    };
    // `cond` is 1 for the phases, 2 for the neutral and 3 for the protective conductor; `n` and
    // `s` are its count and section. The lambda does not store its results, so each caller maps
    // them to its own fields.
    auto conducteur = [&](int cond, int n, double s, double iMin, double iMax, float i2tMax) {
        TResultat r;
        TContrainteConducteur c;
        c.fusible = IsFuseKind(can.ProtFictiveCir);
        c.etatCalcule = rec.DataResult.EtatCir != 0;
        if (cond == 3 && rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe) {
            const TResTerre res = rec.ReseauTerre;
            c.ks2 = std::pow(doc.FOptCalc.OptCalcCab.KI2tTe * SectionCuResTerre(doc, res), 2);
        } else {
            // The withstand is the square of k times the total section: with k = 115 and one
            // conductor of 25 mm², 2875² = 8 265 625 A²s. The count belongs inside the square
            // because parallel conductors share the fault.
            c.ks2 = std::pow(CalculKCond(doc, rec, cond == 3 ? kCondPE : cond, s) * s * n, 2);
        }
        r.ks2 = float(c.ks2);
        c.iMin = iMin;
        c.iMax = iMax;
        c.iMag = conf.IFoncMag;
        c.iAmont = GetZAmontTab(doc, rec, cond);
        // With a residual-current type (ProtUC 2 to 5), the least earth fault is taken as cut at
        // once, so it adds no energy for the protective conductor. The times at the other two
        // currents are still read.
        c.tMin = (cond == 3 && uc >= 2 && uc <= 5) ? 0.0 : temps(doc, rec, iMin);
        c.tMax = temps(doc, rec, iMax);
        c.tAmont = temps(doc, rec, c.iAmont);
        c.i2tMax = i2tMax;
        CompareContrainteThermique(c);
        r.i2tMax = float(c.i2tMax);
        r.i2tMin = float(c.i2tMin);
        r.fMin = c.flagMin;
        r.fMag = c.flagMag;
        r.fMax = c.flagMax;
        if (e) {
            // The energy let through at the circuit's origin, on the fault the thermal-stress
            // check of the sizing holds the conductor to there; else at its end.
            QString message;
            const double iOrigine = CourantOrigineContrainte(cond);
            const float lim =
                CalculI2tLimite(doc, can.ProtFictiveCir, rec, message, iOrigine > 0 ? iOrigine : iMax);
            // A message together with no positive value means the energy could not be determined.
            // It is then remembered for a single warning after the conductors, and the stored
            // limits stay as they were.
            if (!message.isEmpty() && !(lim > 0)) {
                i2tInconnu = true; // nothing stored: the energy is not known
            } else {
                r.lim = true;
                r.i2tLim = lim;
                r.fLim = longueur && c.ks2 > 0 && lim > c.ks2;
            }
        }
        return r;
    };
    if (rec.CtrlX1.ICC2Min > 0.1f) {
        const TResultat r = conducteur(1, rec.DataForc.NBCPH, rec.DataForc.SPH, rec.CtrlX1.ICC2Min, rec.CtrlX1.ICC3,
                                       conf.I2mxTpmPH);
        conf.KS2PH = r.ks2;
        conf.I2mxTpmPH = r.i2tMax;
        conf.I2miTfuPH = r.i2tMin;
        conf.KS2PH_I2miTfu = r.fMin;
        conf.ImiPH_Irm = r.fMag;
        conf.KS2PH_I2mxTpm = r.fMax;
        if (r.lim) {
            conf.I2LimPH = r.i2tLim;
            conf.KS2PH_I2Lim = r.fLim;
        }
    }
    if (rec.DataForc.SN > 0.5f) {
        const TResultat r = conducteur(2, rec.DataForc.NBCN, rec.DataForc.SN, rec.CtrlX1.ICC1, rec.CtrlX1.ICC1max,
                                       conf.I2mxTpmNE);
        conf.KS2NE = r.ks2;
        conf.I2mxTpmNE = r.i2tMax;
        conf.I2miTfuNE = r.i2tMin;
        conf.KS2NE_I2miTfu = r.fMin;
        conf.ImiNE_Irm = r.fMag;
        conf.KS2NE_I2mxTpm = r.fMax;
        if (r.lim) {
            conf.I2LimNE = r.i2tLim;
            conf.KS2NE_I2Lim = r.fLim;
        }
    }
    // On a bare-copper earth network the check is made even without a PE in the cable, since the
    // withstand then comes from the network's own copper section.
    if (rec.CtrlX1.ID > 0 && (rec.DataForc.SPE > 0.5f || rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe)) {
        const TResultat r =
            conducteur(3, rec.DataForc.NBCPE, rec.DataForc.SPE, rec.CtrlX1.ID, rec.DataHors.IfMax, conf.I2mxTpmPE);
        conf.KS2PE = r.ks2;
        conf.I2mxTpmPE = r.i2tMax;
        conf.I2miTfuPE = r.i2tMin;
        conf.KS2PE_I2miTfu = r.fMin;
        conf.Id_Irm = r.fMag;
        conf.KS2PE_I2mxTpm = r.fMax;
        if (r.lim) {
            conf.I2LimPE = r.i2tLim;
            conf.KS2PE_I2Lim = r.fLim;
        }
    }
    if (i2tInconnu)
        doc.Warning(rep(), TexteCourbeTempsAbsente(QStringLiteral("Contrainte thermique")), 264, mtWarning);
    // In a single-phase circuit the phase carries the same loop fault as the neutral, so the
    // neutral's results replace those of the phase. This has to come before EffaceConformiteNeutre
    // is given the record.
    if (Monophase(rec.DataSais.CabContenu)) {
        conf.KS2PH = conf.KS2NE;
        conf.I2mxTpmPH = conf.I2mxTpmNE;
        conf.I2miTfuPH = conf.I2miTfuNE;
        conf.I2LimPH = conf.I2LimNE;
        conf.KS2PH_I2miTfu = conf.KS2NE_I2miTfu;
        conf.ImiPH_Irm = conf.ImiNE_Irm;
        conf.KS2PH_I2mxTpm = conf.KS2NE_I2mxTpm;
        conf.KS2PH_I2Lim = conf.KS2NE_I2Lim;
    }
    ResultatsKanCir(doc, rec, kanIndex, e);
    // This reset comes after ResultatsKanCir and the breaking-capacity check, so nothing they may
    // have stored in the field remains for this nature of source.
    if (src && src->FData.NatSource == 8)
        conf.PdCMonoDJ = 0;
    EffaceConformiteNeutre(doc, rec);
    // Reaching the limit already counts: with selector 2, a rounded touch voltage of 25 V sets the
    // flag. If the touch voltage was not calculated above, the comparison uses the UCCalc already
    // in the record.
    conf.UL_UC = TensionLimite(rec.CtrlX2.ULMaxi) <= rec.UCCalc;
}

} // namespace fer
