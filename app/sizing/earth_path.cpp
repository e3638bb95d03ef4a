/*
 * Works out what an earth fault does to a circuit: the touch voltage it raises, the time a
 * conductor withstands it and the energy the protection lets through. The withstand time rests on
 * the conductor factor, which comes from the guide's calculation or from fixed values by standard,
 * metal, temperature and section. The functions read the cable family and the state of the current
 * circuit in `FRecCan`, which must therefore belong to the record passed in. `TensionContactCir`
 * and `AjusteForcagePEN` also change that record.
 */
#include "sizing/earth_path.h"

#include "calcrules/cable_state.h"
#include "calcrules/conductor_constants.h"
#include "calcrules/impedances.h"
#include "calcrules/overload_position.h"
#include "calcrules/temperature_factors.h"
#include "calculation/c_amont.h"
#include "calculation/calc_coefficients.h"
#include "calculation/earth_network.h"
#include "catalogues/fer_cables.h"
#include "document/project_document.h"
#include "helpers/protection_kinds.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "protection/fuse_choice.h"
#include "records/rec_cir.h"
#include "sizing/clearing_time.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

using C = TContenu;

bool IsTypeResTerre(TTypeReseauTerre k)
{
    return k == TTypeReseauTerre::rt_MesureTe || k == TTypeReseauTerre::rt_CuNuTe;
}

bool IsNormeGuide(int code) { return code == 118 || code == 122 || code == 123; }

int TempMaxPose(const TProjectDocument& doc) { return doc.FerCables ? doc.FerCables->TempMaxPose() : 70; }

} // namespace

float CalculZResTerre(const TProjectDocument& doc, const TResTerre& res, float id, float ifMax)
{
    if (!IsTypeResTerre(res.TypeResTerre))
        return 0;
    const TElementResTerre cp = res.CP;
    double r = 0, x = 0;
    CalculRXElementTerre(doc, cp, r, x);
    const float k = doc.FOptCalc.OptCalcCab.KRho1Te;
    // The larger of two voltages is kept: `ifMax` with the plain resistance, and `id` with the
    // resistance raised by `k`. With r 0.01, x 0, k 1.25, `ifMax` 900 and `id` 800, they are 9 and
    // 10, so 10 is returned.
    const float a = ifMax * ModuleZ(float(r), float(x));
    const float b = id * ModuleZ(float(k * r), float(x));
    return b > a ? b : a;
}

float TensionContactCir(TProjectDocument& doc, TRecCir& rec)
{
    TContenu contenu = rec.DataSais.CabContenu;
    const bool reseau = AdapteContenuResTerre(rec.ReseauTerre.TypeResTerre, contenu);
    // The adapted contents are stored whatever the result, so asking for the touch voltage can
    // change the circuit.
    rec.DataSais.CabContenu = contenu;
    if (reseau) {
        const TResTerre res = rec.ReseauTerre;
        return CalculZResTerre(doc, res, rec.CtrlX1.ID, rec.DataHors.IfMax);
    }
    // The circuit's own installation method, looked at in its record.
    double r = CalculRConducteurCir(doc, rec, 3, true, rec.DataSais.Longueur, rec.DataForc.SPE, rec.DataForc.NBCPE);
    // The upstream protective conductor adds its resistance unless the board has its equipotential
    // bonding. In mode 2 the larger of the two upstream values counts: 0.05 plus 0.02 under an
    // `ID` of 400 gives 28.
    if (!doc.FOptCalc.OptCalc.TabAEquipot) {
        const TRecCan& can = doc.FRecCan;
        r += rec.DataSais.ModeCir == 2 ? std::max(can.RPEAmontN, can.RPEAmontS) : can.RPEAmontN;
    }
    return float(rec.CtrlX1.ID * r);
}

float KCondNonCenelec(const TProjectDocument& doc, int metal, bool incorporated, int peKind)
{
    const bool cu = metal == 1;
    const bool al = metal == 2 || metal == 4;
    // A factor of 0 means that no value is known; `CalculRapportZTerre` then yields a time of 0.
    if (!cu && !al)
        return 0;
    if (incorporated) {
        const int t = TempMaxPose(doc);
        if (t == 70)
            return cu ? 115 : 76;
        if (t == 90)
            return cu ? 143 : 94;
        return 0;
    }
    if (peKind == 1)
        return cu ? 143 : 95;
    if (peKind == 2)
        return cu ? 174 : 114;
    return 0;
}

float KCondNorme(const TProjectDocument& doc, int metal, int kind, double section, int peKind)
{
    const TRecCan& can = doc.FRecCan;
    const int t = TempMaxPose(doc);
    const int code = can.DefVar.CODE_NORME;
    // Only a protective conductor outside a multi-core cable is treated as separate; every other
    // conductor depends on the temperature its insulation allows.
    const bool incorporated = kind != kCondPE || can.CabPol == MULTIPOL;
    // Tested before the metal, so under this code the factor is the same for copper and aluminium.
    if (code == 9)
        return t == 90 ? 135 : 115;
    if (!can.DefVar.BCENELEC)
        return KCondNonCenelec(doc, metal, incorporated, peKind);
    const bool cu = metal == 1;
    const bool al = metal == 2 || metal == 4;
    if (!cu && !al)
        return 68;
    const bool varT = code == 84;
    const bool marine = can.DefVar.IsTypeMarine85;
    if (incorporated) {
        // A section of exactly 300 still belongs to the lower range: a copper phase at 70 degrees
        // has 115 at 300 and 103 at 400, outside code 84.
        if (t == 70)
            return section <= 300 ? (cu ? (varT ? 111.0f : 115.0f) : (varT ? 73.6f : 76.0f)) : (cu ? 103.0f : 68.0f);
        if (t == 90)
            return cu ? (marine ? 134.0f : 143.0f) : (marine ? 89.0f : (varT ? 94.5f : 94.0f));
        return 68;
    }
    if (peKind == 1) {
        if (t == 90)
            return cu ? 176 : 116;
        if (t != 70)
            return cu ? 166 : 110;
        if (section <= 300)
            return cu ? (marine ? 134.0f : 143.0f) : (marine ? 90.0f : (varT ? 94.5f : 95.0f));
        return cu ? 133.0f : (varT ? 88.2f : 88.0f);
    }
    if (peKind == 2)
        return cu ? 159 : 105;
    return 68;
}

float CalculKCond(TProjectDocument& doc, const TRecCir& rec, int kind, double section)
{
    int metal = rec.DataSais.AmeCable;
    // With metal 4 the protective conductor counts as copper, while the other conductors count as
    // aluminium.
    if (kind == kCondPE && metal == 4)
        metal = 1;
    // Without a cable family the guide's calculation has no temperatures to work from, and the
    // fixed values serve instead.
    if (IsGuideCalcul(doc.FRecCan) && doc.FerCables) {
        const int ambiante =
            int(std::nearbyint(CalculTempAmbiante(doc, rec.DataSais.TypCable.text(), false, rec.DataSais.KT)));
        const TCableDB& db = doc.FerCables->DataDB();
        const double rho = GetRhoConducteur(doc, metal, 0, kind == kCondPE, section, TempMaxCable(doc, rec));
        const TKConduct k(kind != kCondPE, rho, rec.IsPEAccole, db.TempMaxCC, db.TempMax, ambiante, metal);
        return float(k.FKCond);
    }
    return KCondNorme(doc, metal, kind, section, rec.CirOptions.PECondTC);
}

// The conductor factors of this file taken in line: the checks ask it for every section tried.
[[gnu::flatten]] float CalculRapportZTerre(TProjectDocument& doc, const TRecCir& rec, int nbParal, double current,
                                           double section, int kind)
{
    // No current, or one that is not a number, gives the same 5 seconds as the upper bound below.
    if (!(current > 0))
        return 5;
    if (nbParal == 0)
        nbParal = 1;
    double t = 0;
    if (rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_CuNuTe && kind == kCondPE) {
        const TResTerre res = rec.ReseauTerre;
        const double s = SectionCuResTerre(doc, res);
        t = std::pow(s * doc.FOptCalc.OptCalcCab.KI2tTe / current, 2);
    } else {
        // Adiabatic heating, t = (k S / I)², with the current shared equally between the parallel
        // conductors. With k 115, S 10 and 1000 A in one conductor this gives 1.32 s; S 25 gives
        // 8.27 s, brought down to 5.
        t = std::pow(CalculKCond(doc, rec, kind, section) * section / (current / nbParal), 2);
    }
    return float(std::min(t, 5.0));
}

QString TexteLimitationAbsente(const QString& what)
{
    return QStringLiteral("%1: La courbe de limitation est absente: Aucune limitation n'a été appliquée.").arg(what);
}

QString TexteCourbeTempsAbsente(const QString& what)
{
    return QStringLiteral("%1: La courbe temps/courant est absente.").arg(what);
}

float CalculI2tLimite(TProjectDocument& doc, int protBase, const TRecCir& rec, QString& message, double current)
{
    if (current == 0)
        return 0;
    const TRecCan& can = doc.FRecCan;
    const double ika = current / 1000.0;
    const int fictive = can.ProtFictiveCir;
    const int code = can.DefVar.CODE_NORME;
    const bool baseDisj = IsBreakerKind(protBase);
    const TDataCourbe ip = can.DonCrbeIp;
    const TDataCourbe i2t = can.DonCrbeI2t;
    const QString what = QStringLiteral("Contrainte thermique");

    // During the reading, -1 stands for an unknown energy and 0 for a current too low for the
    // device to limit; only a positive value is an energy that can be used directly.
    double e = 0;
    bool commeDisj = true;
    // A device that is not a breaker needs its peak current curve first: without it the energy is
    // unknown, and up to its first point nothing is limited. Beyond that point it is read like a
    // breaker, on the energy curve.
    if (ip.Num == 0 && !IsBreakerKind(fictive)) {
        e = -1;
        commeDisj = false;
    } else if (!IsBreakerKind(fictive)) {
        const TPointCourbe p1 = ip.PtData.at(1);
        if (p1.x > 0 && p1.x >= ika) {
            e = 0;
            commeDisj = false;
        }
    }
    if (commeDisj) {
        if (i2t.Num <= 0) {
            e = (IsNormeGuide(code) && baseDisj && rec.I2tAdm > 0) ? double(rec.I2tAdm) : -1;
        } else {
            const TPointCourbe p1 = i2t.PtData.at(1);
            if (ika <= p1.x) {
                e = 0;
            } else {
                const float y = InterpolePoints12(0, 0, i2t, ika);
                e = y < 0 ? -1 : y * 1000.0 * GetCoefTempFusible(fictive, rec.DataSais.CosPhi);
            }
        }
    }

    // The energy from the clearing time: unknown when the time cannot be read.
    auto parTemps = [&]() -> double {
        double t = 0;
        if (!GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, current, t)) {
            message = TexteCourbeTempsAbsente(what);
            return -1;
        }
        // A current of 5000 A cleared in 0.02 s gives 500 000 A²s.
        return current * current * t;
    };

    double result = e;
    // A breaker falls back on its clearing time in both cases, with a message when the curve is
    // absent. Another device does so only under the guide's calculation and only when the current
    // is too low to be limited.
    if (!(e > 0)) {
        if (baseDisj) {
            if (e == -1)
                message = TexteLimitationAbsente(what);
            result = parTemps();
        } else if (!IsGuideCalcul(can) || e != 0) {
            // A fuse without its energy curve: its let-through energy is not
            // known here (no time-current integration of the fuse curves).
            result = -1;
        } else {
            result = parTemps();
        }
    }
    if ((result == -1 || !message.isEmpty()) && doc.FOptCalc.OptCalcProt.AvecLim) {
        const bool sauf = IsNormeGuide(code) && !rec.DataForc.SPHForce && baseDisj && rec.IsCalcCC && i2t.Num <= 0 &&
                          !(rec.I2tAdm > 0);
        if (!sauf && message.isEmpty())
            message = TexteLimitationAbsente(what);
    }
    if (result == -1) {
        if (message.isEmpty())
            message = TexteLimitationAbsente(what);
        // An unknown energy leaves as 0, the same value as no current; `message` is what tells
        // them apart.
        result = 0;
    }
    return float(result);
}

void AjusteForcagePEN(TProjectDocument& doc, TRecCir& rec)
{
    const C contenu = rec.DataSais.CabContenu;
    if (contenu == C::tc3PPEN) {
        const uint8_t uc = rec.DataSais.ProtUC;
        if (uc >= 2 && uc <= 5)
            rec.DataSais.ProtUC = 1;
        // A PEN is one conductor, so two different forced sections cannot both hold. Both are
        // released, along with their counts, before the conductors are checked below.
        if (rec.DataForc.SNForce && rec.DataForc.SPEForce && rec.DataForc.SN != rec.DataForc.SPE) {
            rec.DataForc.NBCNForce = false;
            rec.DataForc.SNForce = false;
            rec.DataForc.NBCPEForce = false;
            rec.DataForc.SPEForce = false;
        }
    }
    InitEtatCalculCir(doc, rec);
    VerifConducteursCir(doc, rec);
    const int err = doc.FRecCan.IErrDon;
    // On these errors the forced values stay as they are, for neutral and protective conductor
    // alike.
    if (err == 7 || (err >= 24 && err <= 26))
        return;
    const bool sansNeutre = contenu == C::tcNeant || contenu == C::tc3PT || contenu == C::tc3P || contenu == C::tc2P ||
                            contenu == C::tc2PT || contenu == C::tc1P || contenu == C::tc1PT;
    const bool sansPE = contenu == C::tcNeant || contenu == C::tc3P || contenu == C::tc3PN || contenu == C::tcPN ||
                        contenu == C::tc2P || contenu == C::tc1P;
    // Forcing is dropped for conductors the cable does not contain: `tc3PT` loses the neutral's,
    // `tc3P` both. Only the flags are cleared; the stored sections and counts stay.
    if (sansNeutre) {
        rec.DataForc.NBCNForce = false;
        rec.DataForc.SNForce = false;
    }
    if (sansPE) {
        rec.DataForc.NBCPEForce = false;
        rec.DataForc.SPEForce = false;
    }
}

} // namespace fer
