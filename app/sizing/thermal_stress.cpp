/*
 * Decides whether a circuit's conductors withstand a fault until the protection clears it, and how
 * long that clearing may take. EtatContrainteThermique compares energies or times at the end and
 * at the origin and returns a state, VerifTempsCoupureDefaut judges the disconnection of an earth
 * fault, and CalculTempsCir fills in the circuit's maximum times. Several electrical figures come
 * from functions plugged into VerifServices; when one is absent, ServiceAbsent is called and the
 * calculation goes on without it. Results travel through the circuit record and doc.FRecCan, so
 * fault currents have to be refreshed before they are read.
 */
#include "sizing/thermal_stress.h"

#include "calcrules/disconnection_times.h"
#include "calcrules/earth_presence.h"
#include "calcrules/earth_fault_kind.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/small_routines.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/choice_rounding.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "services/main_window_services.h"
#include "sizing/verification_services.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace fer {

namespace {

// Curve codes of the clearing-time reader.
constexpr int kCourbeDefautTerre = 14;
constexpr int kCourbeAutre = 1;
constexpr int kCourbeContactIndirect = 3;

bool IsCodeDDR(uint8_t code) { return code >= 2 && code <= 5; }

// Milliseconds of a time in seconds, rounded half to even, within the field's range.
int16_t EnMs(double seconds)
{
    // 12.5 ms gives 12. 40 s gives 32767, the most an int16_t holds, where a plain cast would
    // overflow.
    const double ms = std::nearbyint(seconds * 1000.0);
    return int16_t(std::clamp(ms, 0.0, double(std::numeric_limits<int16_t>::max())));
}

// Without the service, the fault counts as kind 1 with a current of 0 A.
double Iccmin(TProjectDocument& doc, TRecCir& rec, int32_t& kind, bool withID)
{
    const auto& f = VerifServices().IccMinProtection;
    if (!f) {
        ServiceAbsent(doc, rec, "le courant de défaut minimal");
        kind = 1;
        return 0;
    }
    return f(doc, rec, kind, withID);
}

// Whether a UPS was found upstream, on either side: the calculation through
// it may store the UPS check values.
bool AsiEnAmont(const TProjectDocument& doc)
{
    for (const TCAmont* a : {doc.Amont(), doc.AmontS()})
        if (a && (a->FAsiTrouveN || a->FAsiTrouveS))
            return true;
    return false;
}

// The same through `partage`: the calculation's result and what it leaves in
// the circuit and in the calculation record, kept by an asking and given back
// to a later one that finds the circuit as that one did. Not shared while the
// UPS check values are being stored through a UPS upstream.
double Iccmin(TProjectDocument& doc, TRecCir& rec, int32_t& kind, bool withID, TIccMinPartage* partage)
{
    TRecCan& can = doc.FRecCan;
    if (!partage || (can.IsEnVerifASI && AsiEnAmont(doc)))
        return Iccmin(doc, rec, kind, withID);
    TIccMinPartage& p = *partage;
    // The key is the document's address, WithID and the bytes of the circuit, not the rest of the
    // document. A share must therefore live only as long as that rest stays put, like the local
    // one in VerifProtectionCC. Padding bytes that differ merely cost a new calculation.
    if (p.Kept && p.Doc == &doc && p.WithID == withID && std::memcmp(p.Before, &rec, sizeof(TRecCir)) == 0) {
        if (!p.Unchanged)
            std::memcpy(static_cast<void*>(&rec), p.After, sizeof(TRecCir));
        // These two live in the calculation record, outside the circuit, so they are given back
        // separately.
        can.Zboucle = p.Zboucle;
        can.IpFaultAval = p.IpFaultAval;
        kind = p.Kind;
        return p.Current;
    }
    // Taken before the calculation, which may write to the circuit. Before and After are raw byte
    // copies, so a field of TRecCir that owned memory would break them.
    std::memcpy(p.Before, &rec, sizeof(TRecCir));
    const double current = Iccmin(doc, rec, kind, withID);
    // Mostly the calculation finds again what the circuit holds: then the
    // circuit as it was is the circuit as it is left.
    p.Unchanged = std::memcmp(p.Before, &rec, sizeof(TRecCir)) == 0;
    if (!p.Unchanged)
        std::memcpy(p.After, &rec, sizeof(TRecCir));
    p.Kept = true;
    p.Doc = &doc;
    p.WithID = withID;
    p.Kind = kind;
    p.Current = current;
    p.Zboucle = can.Zboucle;
    p.IpFaultAval = can.IpFaultAval;
    return current;
}

// Callers read CtrlX1.ID right after this call, so it has to run first when the sections in
// DataForc have changed.
void RecalculIDefaut(TProjectDocument& doc, TRecCir& rec)
{
    const auto& f = VerifServices().CalculIDefautCir;
    if (!f) {
        ServiceAbsent(doc, rec, "le courant de défaut à la terre");
        return;
    }
    f(doc, rec, rec.DataForc.NBCPH, rec.DataForc.SPH, rec.DataForc.NBCPE, rec.DataForc.SPE);
}

// Admissible time (s) of the conductors at a current; negative when unknown.
double TempsAdmissible(TProjectDocument& doc, const TRecCir& rec, int n, int kind, double section, double current)
{
    // The -1 fails the checks of EtatContrainteThermique, which want a time above 0, and becomes 0
    // ms in CalculTempsCir.
    const auto& f = VerifServices().RapportZTerre;
    if (!f) {
        ServiceAbsent(doc, rec, "le temps admissible des conducteurs");
        return -1;
    }
    return f(doc, rec, n, kind, section, current);
}

// For these ProtBase codes the origin check may take its time from the upstream device.
bool SansProtectionPropre(uint8_t protBase) { return protBase == 0 || (protBase >= 11 && protBase <= 15); }

} // namespace

// tc3PPEN is true here and in ContenuAvecNeutreOuPEN, so CalculTempsCir treats it in both roles.
bool ContenuAvecConducteurPE(TContenu c)
{
    switch (c) {
    case TContenu::tc3PT:
    case TContenu::tc3PNT:
    case TContenu::tcPNT:
    case TContenu::tc3PPEN:
    case TContenu::tc2PT:
    case TContenu::tc1PT: return true;
    default: return false;
    }
}

bool ContenuAvecNeutreOuPEN(TContenu c)
{
    switch (c) {
    case TContenu::tc3PNT:
    case TContenu::tc3PN:
    case TContenu::tcPNT:
    case TContenu::tcPN:
    case TContenu::tc3PPEN: return true;
    default: return false;
    }
}

// Clearing time in seconds of the upstream device, or -1 when there is none. The current is
// divided by the largest number of parallel devices, which gives the least current in each. With
// IInstA 10000, TolInst 10, INCCA 2000 and Tolerance_CC 20, 12000 A over two devices is 6000 A
// each: under 9000 and over 1600, so FTempoA applies. From 9000 A up it is TDeclench, below 1600 A
// it is 10 s.
double TempsCoupureAmont(TProjectDocument& doc, double current)
{
    const TCAmont* amont = doc.Amont();
    if (!amont)
        return -1;
    const TDonAmont& d = amont->FData;
    const TTypDIS& dis = amont->FDataDisjA;
    const double defaut = dis.TDeclench / 1000.0;
    // Without an instantaneous setting, a delay or a current there is nothing to choose between,
    // and TDeclench stands.
    if (!(d.IInstA > 0.01 && amont->FTempoA > 0.01 && current > 0))
        return defaut;
    const double i = current / std::max<int>(1, d.NbreMaxProtParalA);
    // The slack of 0.0001 A makes a current equal to the threshold count as reaching it.
    if (i >= d.IInstA * (1 - dis.TolInst / 100.0) - 0.0001)
        return defaut;
    if (i < d.INCCA * (1 - dis.Tolerance_CC / 100.0) - 0.0001)
        return 10;
    return amont->FTempoA / 1000.0;
}

// Tells whether adm, rounded up to the millisecond, is still below t2, calling ArrondiSup only
// where the shortcuts cannot settle it. 4.57 ms against 10 ms is settled by the gap alone; 9.5 ms
// against 10 ms rounds up to 10 and so is not below.
bool AdmissibleArrondiSousTemps(double adm, double t2)
{
    // Rounded upwards, a time not below the clearing time stays not below it.
    if (!(adm < t2))
        return false;
    if (adm > 0 && adm <= 1000) {
        // Rounded up to the millisecond, a positive time of at most 1000 s
        // grows by less than 1.00001 ms: further below, it stays below.
        if (t2 - adm > 0.00101)
            return true;
        // Away from a whole number of milliseconds (its decimal form and
        // itself then lie between the same two), rounding up gives the next
        // one, divided as ArrondiSup divides it.
        const double ms = adm * 1000;
        const double up = std::ceil(ms);
        // Within 1e-6 of a whole millisecond, a binary error could pick the wrong neighbour, so
        // such values are left to ArrondiSup.
        if (up - ms > 1e-6 && ms - (up - 1) > 1e-6)
            return up / 1000 < t2;
    }
    return ArrondiSup(3, adm) < t2;
}

// Withstood energy (k·S·n)² in A²s: k 143, 10 mm² and two cables give 2860², or 8179600. It is 0
// when k is not positive or its service is absent, and the callers take 0 as a failed check.
// Through the earth path the section is that of the earth network and n plays no part.
double CalculK2S2(TProjectDocument& doc, const TRecCir& rec, int conducteur, int n, double section, bool cheminTerre)
{
    if (conducteur == kConducteurPE && cheminTerre) {
        const double k = doc.FOptCalc.OptCalcCab.KI2tTe;
        if (!(k > 0))
            return 0;
        const double s = SectionCuResTerre(doc, rec.ReseauTerre);
        return (s * k) * (s * k);
    }
    const auto& f = VerifServices().KCond;
    if (!f) {
        ServiceAbsent(doc, rec, "le coefficient k des conducteurs");
        return 0;
    }
    const double k = f(doc, rec, conducteur, section);
    if (!(k > 0))
        return 0;
    const double w = k * section * n;
    return w * w;
}

// Here e is the conductor and a the fault kind given by TypeProtDefaut. The end is judged at ikFin
// and the origin at ikAmont, and an origin failure replaces the state found at the end. The
// threshold rules and then the earth-fault rule adjust that state; their order matters, because
// the last can lift a failure the threshold rules have just set.
int EtatContrainteThermique(TProjectDocument& doc, TRecCir& rec, int n, int a, int e, float section,
                            TIccMinPartage* partage)
{
    TRecCan& can = doc.FRecCan;
    const int16_t codeNorme = can.DefVar.CODE_NORME;
    const bool normeSecurite = codeNorme == 119 || codeNorme == 120 || codeNorme == 121 || codeNorme == 231 ||
                               codeNorme == 232 || codeNorme == 233;
    // A circuit of 3 m or less is not checked, except under the norm codes listed above.
    if (!rec.IsCalcCC || !(rec.DataSais.Longueur > 3 || normeSecurite))
        return kContrainteOk;

    const double iccRef = rec.DataForc.INCC * can.TolCCDisj;
    bool p = e == kConducteurPE && a == 5;
    const int kind = can.ProtFictiveCir;
    const bool fusible = IsFuseKind(kind);
    const bool disjoncteur = IsBreakerKind(kind);
    const bool cuivreNu = rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe;
    const bool recherche = can.IsCalcSteTheoEnCours;

    int32_t typeDefaut = 1;
    double ikFin = 0, ikAmont = 0;
    // While the theoretical earth section is being searched, the caller's a and e are replaced and
    // the PE is judged. The fault current is recalculated first because ikFin is read from
    // CtrlX1.ID.
    if (recherche) {
        if (!cuivreNu)
            return kContrainteOk;
        a = TypeProtDefaut(doc, rec);
        e = kConducteurPE;
        RecalculIDefaut(doc, rec);
        ikAmont = ZAmont(doc, rec, 3);
        ikFin = rec.CtrlX1.ID;
        typeDefaut = 3;
        p = a == 4;
    } else {
        // Called for the neutral and the PE as well, although their ikFin is replaced below: the
        // calculation may write to the circuit, so ICC1 and ID are read after it.
        ikFin = Iccmin(doc, rec, typeDefaut, a == 2 || a == 4, partage);
        // The neutral and the PE take their own fault at both ends.
        if (!cuivreNu && e == kConducteurNeutre) {
            typeDefaut = 2;
            ikAmont = ZAmont(doc, rec, 2);
            ikFin = rec.CtrlX1.ICC1;
        } else if (!cuivreNu && e == kConducteurPE) {
            typeDefaut = 3;
            ikAmont = ZAmont(doc, rec, 3);
            ikFin = rec.CtrlX1.ID;
        } else {
            ikAmont = ZAmont(doc, rec, typeDefaut);
        }
    }
    // Bit 2 marks the end fault and bit 4 the origin fault as passing through the bare copper
    // earth network. For the PE, CalculK2S2 then takes the network's section instead of the
    // cable's.
    int drapeauxTerre = 0;
    if (cuivreNu) {
        if (typeDefaut == 3 && ikFin > 0.001)
            drapeauxTerre += 2;
        if (ZAmont(doc, rec, 3) > 0.001 && (disjoncteur || recherche))
            drapeauxTerre += 4;
    }
    const bool cheminTerreFin = e == kConducteurPE && (drapeauxTerre & 2);
    const bool cheminTerreOrigine = e == kConducteurPE && (drapeauxTerre & 4);

    // True when the end fault stays under the device's threshold. INCC 630 and TolCCDisj 1.2 give
    // 756 A, and the margin of 0.001 % keeps a current of exactly 756 A from falling under it
    // through rounding. For a fuse the value changes nothing, since both rules that use it exclude
    // fuses.
    bool sousMagnetique;
    if (can.RemediationUc & 8)
        sousMagnetique = false;
    else if (fusible)
        sousMagnetique = true;
    else
        sousMagnetique = ikFin < iccRef * (1 - 0.001 / 100);

    const TOptCalcul& opt = doc.FOptCalc;
    // Energies are compared when limitation is on, times otherwise. The exception that follows is
    // the one in VerifContrainteThermiqueCond: with no I²t figure to read, the check goes back to
    // times.
    bool voieEnergie = opt.OptCalcProt.AvecLim;
    if (voieEnergie && (codeNorme == 118 || codeNorme == 122 || codeNorme == 123) && !rec.DataForc.SPHForce &&
        disjoncteur && rec.IsCalcCC && can.DonCrbeI2t.Num <= 0 && rec.I2tAdm <= 0)
        voieEnergie = false;
    const int courbe = typeDefaut == 3 ? kCourbeDefautTerre : kCourbeAutre;

    int etat = kContrainteOk;
    if (rec.DataSais.Longueur > 0) {
        // At the end of the circuit: the least fault current.
        double t = 0;
        // For the PE, the time at the end is read only when a is 4; otherwise t stays 0 and the
        // comparison below is skipped. A time that cannot be read, or one above 5 s, fails at
        // once.
        if (e != kConducteurPE || a == 4) {
            if (!TempsDispositif(doc, rec, courbe, ikFin, t)) {
                etat = kContrainteFin;
                t = 0;
            } else if (t > 5) {
                etat = kContrainteFin;
            }
        }
        if (etat == kContrainteOk && t > 0) {
            const double courant = cheminTerreFin ? rec.CtrlX1.ID : ikFin;
            if (voieEnergie) {
                const double k2s2 = CalculK2S2(doc, rec, e, n, section, cheminTerreFin);
                const double w = EnergieLimitee(doc, rec, t, courant);
                // Written as negations so that an energy of 0 or NaN fails as well.
                if (!(w > 0) || !(k2s2 > 0) || k2s2 < w)
                    etat = kContrainteFin;
            } else {
                const double adm = TempsAdmissible(doc, rec, n, e, section, courant);
                if (!(adm > 0) || adm < t)
                    etat = kContrainteFin;
            }
        }
        // At the origin: the largest current, when the device is a breaker.
        if (etat < kContrainteOrigine && ikAmont > 0 && (disjoncteur || recherche)) {
            const TCAmont* amont = doc.Amont();
            double t2 = -1;
            bool connu;
            // With no protection of its own and a number of parallel devices upstream that can
            // vary, the circuit takes its time from TempsCoupureAmont, which divides the current
            // among them.
            if (SansProtectionPropre(rec.DataSais.ProtBase) && amont &&
                amont->FData.NbreMinProtParalA != amont->FData.NbreMaxProtParalA) {
                t2 = TempsCoupureAmont(doc, ikAmont);
                connu = t2 >= 0;
            } else {
                connu = TempsDispositif(doc, rec, courbe, ikAmont, t2);
            }
            // An origin current under the threshold is not judged, even if its clearing time is
            // unknown.
            if (ikAmont >= iccRef) {
                if (!connu) {
                    etat = kContrainteOrigine;
                } else if (voieEnergie) {
                    const double k2s2 = CalculK2S2(doc, rec, e, n, section, cheminTerreOrigine);
                    const double w = EnergieLimitee(doc, rec, t2, ikAmont);
                    if (!(w > 0) || !(k2s2 > 0) || k2s2 < w)
                        etat = kContrainteOrigine;
                } else {
                    const double adm = TempsAdmissible(doc, rec, n, e, section, ikAmont);
                    // Here the admissible time gets the benefit of rounding up to the millisecond;
                    // at the end of the circuit it is compared as it stands.
                    if (!(adm > 0) || AdmissibleArrondiSousTemps(adm, t2))
                        etat = kContrainteOrigine;
                }
            }
        }
    }

    const bool dispense = rec.CirOptions.NonAssSurchCCC;
    // Notes the phase count and section in force when the origin check failed, whichever conductor
    // was being checked.
    if (etat == kContrainteOrigine && dispense) {
        can.SPHI2tMaxX = rec.DataForc.SPH;
        can.NBCPHI2tMaxX = rec.DataForc.NBCPH;
    }
    // Apart from fuses, a device whose threshold the end fault does not reach fails at the end.
    // This rule yields to p and the next one to dispense, so a passing state survives only when
    // both hold.
    if (!p && !fusible && etat != kContrainteFin && etat != kContrainteOrigine && sousMagnetique)
        etat = kContrainteFin;
    // A missing limitation curve leaves the state as the energy of the
    // clearing time decided it: a failed check stays failed.
    if (etat == kContrainteOk && !fusible && sousMagnetique && !dispense)
        etat = kContrainteFin;
    // An earth fault on the PE has its own failure state. A code from 2 to 5 on the circuit or
    // upstream lifts an end failure, while an origin failure stays.
    if (e == kConducteurPE && typeDefaut == 3) {
        if (etat == kContrainteFin)
            etat = kContraintePEFin;
        const TCAmont* amont = doc.Amont();
        if ((etat == kContrainteFin || etat == kContraintePEFin) &&
            (IsCodeDDR(rec.DataSais.ProtUC) || (amont && IsCodeDDR(amont->FData.ProtUCA))))
            etat = kContrainteOk;
    }
    // The section being tried is filed by the check it failed, origin or end; a pass leaves both
    // fields alone.
    if (recherche && MainWindowServices() && MainWindowServices()->CompareVersion()) {
        if (etat == kContrainteOrigine)
            can.SteCCMaxTheo = rec.ReseauTerre.SteTheo;
        else if (etat == kContraintePEFin)
            can.SteCCMinTheo = rec.ReseauTerre.SteTheo;
    }
    return etat;
}

// The fault is cleared in time when the device's time at ID is at most TempsCoupureMax for the
// contact voltage. A breaker must also see ID reach its threshold, unless ProtUC is 2 to 5: with
// INCC 630 and TolCCDisj 1.2, an ID of 500 A fails without such a code even if the time fits.
// TfSupTAdmUC reflects the times alone.
bool VerifTempsCoupureDefaut(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    RecalculIDefaut(doc, rec);
    const auto& contact = VerifServices().TensionContact;
    double u = 0;
    if (contact)
        u = contact(doc, rec);
    else
        ServiceAbsent(doc, rec, "la tension de contact");
    const double tmax = TempsCoupureMax(doc, rec, u);
    double tf = 0;
    const double id = rec.CtrlX1.ID;
    if (!contact || !TempsDispositif(doc, rec, kCourbeContactIndirect, id, tf)) {
        // An earth fault whose clearing time is not known is not taken as cleared in time.
        can.TFonct_UC = std::numeric_limits<float>::max();
        can.TfSupTAdmUC = true;
        return false;
    }
    can.TFonct_UC = float(tf);
    can.TfSupTAdmUC = tmax < tf;
    bool result = tmax >= tf;
    if (id > 0 && IsBreakerKind(can.ProtFictiveCir) &&
        id < rec.DataForc.INCC * can.TolCCDisj * (1 - 0.001 / 100))
        result = result && IsCodeDDR(rec.DataSais.ProtUC);
    return result;
}

void CalculTempsCir(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    TCirCtrlX1& x = rec.CtrlX1;
    x.tMaxProt = 0;
    TContenu contenu = rec.DataSais.CabContenu;
    const bool reseau = AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu);
    // niveau selects the work on the protective conductor: 1 none, 2 its withstand time, 3 the
    // disconnection time, 4 both. rt_MesureTe turns 4 into 3, which drops the withstand time.
    int niveau = 1;
    if (ContenuAvecConducteurPE(rec.DataSais.CabContenu) || reseau) {
        if (rec.IsCalcCC && rec.IsCalcCI)
            niveau = 4;
        else if (rec.IsCalcCC)
            niveau = 2;
        else if (rec.IsCalcCI)
            niveau = 3;
        else
            x.tUC = x.tPE = 0;
        if (niveau == 4 && rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_MesureTe)
            niveau = 3;
    }
    const bool disjoncteur = IsBreakerKind(can.ProtFictiveCir);
    // A tMaxProt of 0 means no limit yet: a first time of 400 is taken as it is, a later 200
    // replaces it, and a time of 0 changes nothing.
    const auto abaisse = [&x](int16_t t) {
        if (t > 0 && (x.tMaxProt == 0 || t < x.tMaxProt))
            x.tMaxProt = t;
    };

    if (niveau >= 2) {
        // With an earth network on a supply that has one, the standard's
        // tables of the earth network's own times are not used here.
        const uint8_t mode = rec.DataSais.ModeCir;
        const bool reseauSource = ((mode == 1 || mode == 2) && PresenceReseauTerre(doc, true)) ||
                                  ((mode == 2 || mode == 3) && PresenceReseauTerre(doc, false));
        // The options as they stood, copied only when they are changed here.
        std::optional<TOptCalcul> saved;
        if (reseauSource && rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe) {
            saved = doc.FOptCalc;
            TOptCalcul o = *saved;
            o.OptCalc.TfMaxUC_Tab4AB = false;
            doc.SetOptCalcTemp(o);
        }
        // Puts the options back when the block is left, by an exception too. Declared after saved,
        // it is destroyed first, so its reference still holds.
        struct Restore {
            TProjectDocument& doc;
            const std::optional<TOptCalcul>& saved;
            ~Restore()
            {
                if (saved)
                    doc.SetOptCalcTemp(*saved);
            }
        } restore{doc, saved};

        if (niveau >= 3) {
            double u = 0;
            if (const auto& contact = VerifServices().TensionContact)
                u = contact(doc, rec);
            else
                ServiceAbsent(doc, rec, "la tension de contact");
            x.tMaxProt = EnMs(TempsCoupureMax(doc, rec, u));
        }
        // Stored before the PE's time can lower tMaxProt, so that tUC keeps the disconnection
        // limit itself.
        x.tUC = x.tMaxProt;
        if (niveau == 2 || niveau == 4) {
            // Behind a breaker the conductor is judged at the origin current; otherwise the end
            // fault counts, since a fuse clears most slowly at a small current. The neutral and
            // the phases below follow the same rule.
            const double i = disjoncteur ? ZAmont(doc, rec, 3) : rec.CtrlX1.ID;
            const double s = TempsAdmissible(doc, rec, rec.DataForc.NBCPE, kConducteurPE, rec.DataForc.SPE, i);
            x.tPE = s > 0 ? EnMs(s) : 0;
            if (x.tPE > 0 && x.tPE < x.tMaxProt)
                x.tMaxProt = x.tPE;
        }
    }

    x.tNE = 0;
    if (rec.IsCalcCC && ContenuAvecNeutreOuPEN(rec.DataSais.CabContenu)) {
        const double i = disjoncteur ? ZAmont(doc, rec, 2) : rec.CtrlX1.ICC1;
        const double s = TempsAdmissible(doc, rec, rec.DataForc.NBCN, kConducteurNeutre, rec.DataForc.SN, i);
        x.tNE = s > 0 ? EnMs(s) : 0;
        abaisse(x.tNE);
    }
    if (!rec.IsCalcCC) {
        x.tPH = 0;
    } else if (rec.DataSais.CabContenu == TContenu::tcPNT || rec.DataSais.CabContenu == TContenu::tcPN) {
        // The phase takes the neutral's time, which has already been offered to tMaxProt above.
        x.tPH = x.tNE;
    } else {
        const double i = disjoncteur ? ZAmont(doc, rec, 1) : MinPositif3(rec.CtrlX1.ID, rec.CtrlX1.ICC1, rec.CtrlX1.ICC2Min);
        const double s = TempsAdmissible(doc, rec, rec.DataForc.NBCPH, kConducteurPhase, rec.DataForc.SPH, i);
        x.tPH = s > 0 ? EnMs(s) : 0;
        abaisse(x.tPH);
    }
    if (x.tMaxProt == 0)
        x.tMaxProt = x.tUC;
}

} // namespace fer
