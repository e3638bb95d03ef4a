/*
 * Works out how a trunking stands up to the circuit that feeds it: voltage drop, overload, peak
 * current and heating of the bars. ResultatsKanCir calls ChuteTensionFinKan first, because the
 * drop can change the circuit's state, which the later thermal tests read. EnergieDefaut then
 * turns fault currents and clearing times into energies to compare with the catalogue withstand.
 * The circuit must already carry its load current, short-circuit currents and protection values,
 * as they are only read here.
 */
#include "helpers/protection_kinds.h"
#include "sizing/trunking_results.h"

#include "calcrules/tensions_vide.h"
#include "calcrules/voltage_drop.h"
#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/tt_rec.h"
#include "sizing/clearing_time.h"
#include "sizing/earth_path.h"
#include "sizing/upstream_conditions.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// I² × t at a fault current, or the withstand + 1 when the time is beyond
// 5 s or cannot be read (a failing value).
double EnergieDefaut(TProjectDocument& doc, const TRecCir& rec, double current, double withstand)
{
    // Written as a negation so that a NaN is turned away along with zero and negative currents; no
    // current means no energy.
    if (!(current > 0))
        return 0;
    double t = 0;
    // For instance 10 000 A cleared in 0.1 s gives 10 000 000 A²s.
    if (GetTempsCoupureArc(doc, rec, kTempsProtCircuit, false, current, t) && t <= 5)
        return current * current * t;
    return withstand + 1;
}

} // namespace

// Adds three drops: with 2.1 % upstream, 1.4 % in the circuit and 0.9 % in the trunking, DUamontK
// is 3.5 and the result 4.4. It also updates the trunking's mode and voltages on the way.
double ChuteTensionFinKan(TProjectDocument& doc, TRecCir& rec)
{
    TTRec& aval = doc.FRecFer.Aval;
    if (aval.recordType() != 27)
        return 0;
    TRecKan& kan = aval.Kan;
    TKanHorsData h = kan.HorsData;
    h.ModeKan = rec.DataSais.ModeCir;
    kan.HorsData = h;
    const TRecCan& can = doc.FRecCan;
    float amont = 0;
    if (!GetDUVariatAmont(doc, rec, amont)) {
        const uint8_t m = rec.DataSais.ModeCir;
        // Mode 1 takes the normal supply, mode 3 the backup, and other modes the worse of the two.
        // This is skipped when GetDUVariatAmont has supplied a drive's drop.
        amont = m == 1 ? can.DUamontN : (m == 3 ? can.DUamontS : std::max(can.DUamontN, can.DUamontS));
    }
    TResultKan r = kan.ResultKan;
    r.DUamontK = float(ChuteTensionCir(doc, rec.DataForc.NBCPH, rec, rec.DataForc.SPH) + amont);
    kan.ResultKan = r;
    int16_t uVide = 0, u0 = 0, us = 0;
    GetTensionsCir(doc, rec, kan.KanData.ContenuKan, doc.FRecFer.Amont, uVide, u0, us);
    kan.KanData.U0Kan = u0;
    kan.KanData.UsKan = us;
    double u = 0;
    return CalculChuteTension(doc, rec, 0, false, true, u, rec.DataSais.CosPhi, rec.DataResult.IBC, 0) + r.DUamontK;
}

// The flags it sets mean that a condition fails. A missing figure, such as a zero Iz or withstand,
// leaves its flag false instead of reporting a failure.
void ResultatsKanCir(TProjectDocument& doc, TRecCir& rec, int kanIndex, bool withLimitation)
{
    TTRec& aval = doc.FRecFer.Aval;
    if (rec.DataSais.TypRecepteur != 7 || aval.recordType() != 27)
        return;
    TRecKan& kan = aval.Kan;
    // Reset first, so that a run without limitation shows no let-through energy from an earlier
    // one.
    kan.I2LimPHK = kan.I2LimNEK = kan.I2LimPEK = 0;
    TKanConformite kc = kan.KanConformite;
    const TRecCan& can = doc.FRecCan;

    // Voltage drop at the end of the trunking.
    const double du = ChuteTensionFinKan(doc, rec);
    // Copied only after ChuteTensionFinKan, which stores DUamontK in the same sub-record; an
    // earlier copy would undo that when stored back.
    TResultKan r = kan.ResultKan;
    r.DUavalK = float(du);
    kan.ResultKan = r;
    kc.DUK_Seuil = du > rec.DataSais.DUmax;
    const uint8_t etat = rec.DataResult.EtatCir;
    // States 2, 4 and 16 are neither replaced nor reported again, but the threshold flag above is
    // set whatever the state.
    if (etat != 2 && etat != 4 && etat != 16 && (kc.DUK_Seuil || du > can.DefVar.DU_DEMARRAGE)) {
        doc.Warning(rec.DataSais.RepCir.text(),
                    QStringLiteral("La chute de tension totale est supérieure au seuil requis. Augmenter la section "
                                   "du câble et/ou le calibre de la CEP manuellement."),
                    0, mtError);
        rec.DataResult.EtatCir = 4;
    }

    // The trunking type chosen, from the file of its kind.
    const TTypKan* type = nullptr;
    // Without a catalogue or a matching row, type stays null; the withstands then count as 0 and
    // the peak and thermal flags that depend on them come out false.
    if (can.DtaCons)
        type = (kan.KanData.TypDistrKan == 5 ? can.DtaCons->Kas : can.DtaCons->Kan).At(kanIndex);

    // Overload: the current the protection lets through over its rated current.
    const TCirConformite& conf = rec.CirConformite;
    // A coefficient that is zero or negative counts as 1, which also keeps the division below away
    // from zero.
    const double facteur = double(kan.KanData.KTKan > 0 ? kan.KanData.KTKan : 1.0f) *
                           (kan.KanData.KNKan > 0 ? kan.KanData.KNKan : 1.0f);
    const double iz = r.IZKan;
    // The rating the trunking would need for 1.45 Iz to reach I2: 362.5 A gives 250 A with a
    // factor of 1, and 312.5 A with 0.8.
    kc.IzKanFictif = conf.I2Prot > 0 ? float(conf.I2Prot / 1.45 / facteur) : 0.0f;
    kc.Cep145Iz = float(1.45 * iz);
    kc.Iz145K_I2 = iz > 0 && conf.I2Prot > 0 && 1.45 * iz < conf.I2Prot;
    kc.InK_Iz = iz > 0 && conf.IrthForce > 0 && iz < conf.IrthForce;
    kc.InK_Ib = iz > 0 && iz < rec.DataResult.IBC;

    // Peak current against the bars' peak withstand.
    kc.IpCal = conf.IpNonLimAval * 1000.0f;
    kc.IpCEP = type ? type->ip_ph * 1000.0f : 0.0f;
    kc.IpCal_IpCEP = kc.IpCEP > 0 && kc.IpCal > kc.IpCEP;
    kc.IpLim_IpCEP = kc.IpCEP > 0 && rec.CtrlX1.ICCCrLimite * 1000.0f > kc.IpCEP;

    // Thermal stress of the bars at the maximum fault currents.
    const bool calcule = rec.DataResult.EtatCir != 0;
    const bool fus = IsFuseKind(can.ProtFictiveCir);
    struct TBarre {
        double withstand; // A²s
        double current;
        float& energy;
        Bool8& flagMax;
        Bool8& flagLim;
        float& lim;
    };
    // The table below refers to these locals, which go back into kc after the loop. The limitation
    // flags start from their stored values and change only when a let-through energy is found.
    float ph = kc.Io2toPH, ne = kc.Io2toNE, pe = kc.Io2toPE;
    Bool8 phMax = kc.Io2toPH_I2mxTpm, neMax = kc.Io2toNE_I2mxTpm, peMax = kc.Io2toPE_I2mxTpm;
    Bool8 phLim = kc.Io2toPH_I2Lim, neLim = kc.Io2toNE_I2Lim, peLim = kc.Io2toPE_I2Lim;
    float limPh = 0, limNe = 0, limPe = 0;
    const double w = 1e6; // kA²s to A²s
    // The order counts, since the PE bar is picked out by its index 2 further down. That bar falls
    // back on i2t_pn when the catalogue gives no PE withstand.
    TBarre barres[] = {
        {type ? type->i2t_ph * w : 0, rec.CtrlX1.ICC3, ph, phMax, phLim, limPh},
        {type ? type->i2t_ne * w : 0, rec.CtrlX1.ICC1max, ne, neMax, neLim, limNe},
        {type ? (type->i2t_pe > 0 ? type->i2t_pe : type->i2t_pn) * w : 0, rec.DataHors.IfMax, pe, peMax, peLim, limPe},
    };
    for (TBarre& b : barres) {
        b.energy = float(EnergieDefaut(doc, rec, b.current, b.withstand));
        // A fuse is not judged on its clearing time here; only its let-through energy can raise a
        // flag.
        b.flagMax = calcule && !fus && b.withstand > 0 && b.energy > b.withstand;
        if (withLimitation) {
            QString message;
            const float lim = CalculI2tLimite(doc, can.ProtFictiveCir, rec, message, b.current);
            if (lim > 0) { // an unknown energy is told by the conductors' check
                b.lim = lim;
                b.flagLim = calcule && b.withstand > 0 && lim > b.withstand;
            }
        }
    }
    // An earth fault cleared by the circuit's residual-current device: the
    // bars' protective conductor over the time the device takes (at least its
    // delay); a time that cannot be read, or beyond 5 s, fails.
    const uint8_t uc = rec.DataSais.ProtUC;
    const double wPe = barres[2].withstand, iPe = rec.DataHors.IfMax;
    bool peDiff = false;
    if (calcule && uc >= 2 && uc <= 5 && wPe > 0 && iPe > 0) {
        double t = 0;
        const bool connu = GetTempsCoupureArc(doc, rec, kTempsDefautTerre, false, iPe, t) && t <= 5;
        peDiff = !connu || iPe * iPe * t > wPe;
    }
    kc.Io2toPE_I2mxTdif = peDiff;
    kc.Io2toPH = ph, kc.Io2toNE = ne, kc.Io2toPE = pe;
    kc.Io2toPH_I2mxTpm = phMax, kc.Io2toNE_I2mxTpm = neMax, kc.Io2toPE_I2mxTpm = peMax;
    kc.Io2toPH_I2Lim = phLim, kc.Io2toNE_I2Lim = neLim, kc.Io2toPE_I2Lim = peLim;
    kan.KanConformite = kc;
    kan.I2LimPHK = limPh, kan.I2LimNEK = limNe, kan.I2LimPEK = limPe;
    kan.I2mxTpmPHK = ph, kan.I2mxTpmNEK = ne, kan.I2mxTpmPEK = pe;
}

} // namespace fer
