/*
 * Converts stored currents into the powers shown for boards, busbar trunkings and circuits.
 * TensionReseauTab and TensionReseauKan fill the powers of the record they are given and leave
 * saving it to the caller; both use Phases for the powers per phase and Bilan for the balance and
 * the mean power. RecalculAffichagePuissance runs them over the whole project, saves each record,
 * then computes the circuits' powers with the voltage from GetUnDistrib. The normal and backup
 * sides are handled separately, the backup one only when the project has such a source.
 */
#include "calcrules/displayed_powers.h"

#include "boards/board_list.h"
#include "boards/current_sums.h"
#include "boards/trunking_list.h"
#include "calculation/power_rules.h"
#include "calculation/upstream_services.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "helpers/balance_unit.h"
#include "helpers/busy_cursor.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"

#include <QString>

#include <cmath>

namespace fer {

namespace {

using C = TContenu;

bool Monophase(C c) { return c == C::tcPNT || c == C::tcPN || c == C::tc1P || c == C::tc1PT; }
// Decides where a voltage has to be divided by √3 to get the phase voltage. TetraSource below is
// the part of this set that has a neutral, the combined PEN included.
bool Triphase(C c) { return c == C::tc3PT || c == C::tc3PNT || c == C::tc3P || c == C::tc3PN || c == C::tc3PPEN; }
bool TetraSource(C c) { return c == C::tc3PNT || c == C::tc3PN || c == C::tc3PPEN; }

// What Bilan converts: the first three fields and the last are currents, despite the type's name.
// Callers fill it by position, so the order of the fields must not change.
struct TPuissances {
    float autorise, dispo, sigma, cosPhi, moyen;
};

// The allowed, available, summed and uncompensated powers of one side, as
// the calculation sets them, and its mean installed power: at the side's
// power factor, or before the calculation has summed the side at the power
// factor of its phase currents (`cosPhases`).
void Bilan(const TProjectDocument& doc, double u, C contenu, const TPuissances& i, TBilanPuissance& b, float& pMoyen,
           float cosPhases)
{
    PuissancesBilan(doc, float(u), contenu, i.autorise, i.dispo, i.sigma, i.cosPhi, b);
    pMoyen = float(CalculIPhaseEquil(doc, u, contenu, false, i.moyen, i.cosPhi > 0 ? i.cosPhi : cosPhases));
}

// The power factor of a side's phase currents, weighted by the currents (1 without current).
float CosPhases(const TITotalDistEquil& t, bool normal)
{
    const float i[3] = {normal ? t.IPh1N : t.IPh1S, normal ? t.IPh2N : t.IPh2S, normal ? t.IPh3N : t.IPh3S};
    const float c[3] = {normal ? t.CosComp1N : t.CosComp1S, normal ? t.CosComp2N : t.CosComp2S,
                        normal ? t.CosComp3N : t.CosComp3S};
    double si = 0, sp = 0;
    for (int k = 0; k < 3; ++k) {
        si += i[k];
        sp += double(i[k]) * c[k];
    }
    // With 10 A at 0.8, 30 A at 1 and nothing on the third phase, this is 38 / 40 = 0.95. The
    // threshold avoids a division by a sum of zero.
    return si > 0.01 ? float(sp / si) : 1.0f;
}

// Per phase, without the three-phase factor.
void Phases(const TProjectDocument& doc, double u, const TITotalDistEquil& i, bool normal, TPTotalDistEquil& p)
{
    auto f = [&](float current, float cosPhi) {
        return float(CalculIPhaseEquil(doc, u, C::tcPNT, false, current, cosPhi));
    };
    // Only the chosen side is written. The other side keeps its values, which is why callers start
    // from a copy of the record's existing powers.
    if (normal) {
        p.PPh1N = f(i.IPh1N, i.CosComp1N);
        p.PPh2N = f(i.IPh2N, i.CosComp2N);
        p.PPh3N = f(i.IPh3N, i.CosComp3N);
    } else {
        p.PPh1S = f(i.IPh1S, i.CosComp1S);
        p.PPh2S = f(i.IPh2S, i.CosComp2S);
        p.PPh3S = f(i.IPh3S, i.CosComp3S);
    }
}

} // namespace

int GetUnDistrib(TProjectDocument& doc, const TRecCir& rec, const QString& name)
{
    QString n = name.trimmed();
    if (n.isEmpty())
        n = rec.DataSais.TabAmont.text().trimmed();
    double u = 0;
    bool tetra = false;
    TTRec t{};
    if (!n.isEmpty() && doc.LitTabKan(n, t) && (t.recordType() == 26 || t.recordType() == 27 || t.recordType() == 28)) {
        if (t.recordType() == 27) {
            u = t.Kan.KanData.UsKan;
            tetra = t.Kan.HorsData.KanPhase == TPhase::TetraPh;
        } else {
            u = t.Tab.TabData.UsTab;
            tetra = t.Tab.HorsData.TabPhase == TPhase::TetraPh;
        }
    } else {
        // A circuit in mode 3 uses the normal source when the project has no backup source.
        const TSourceData* s =
            rec.DataSais.ModeCir == 3 && doc.SourceSecours() ? doc.SourceSecours() : doc.SourceNormale();
        // Zero means that no voltage is known; callers have to test for it, as
        // RecalculAffichagePuissance does.
        if (!s)
            return 0;
        u = s->FData.UTransfo;
        tetra = TetraSource(s->FData.NatureAlim);
    }
    // The circuit's own conductors decide: on a 400 V supply with neutral a phase-and-neutral
    // circuit gets 231 V, while a three-phase one keeps 400 V.
    if (tetra && Monophase(rec.DataSais.CabContenu)) {
        const double v = std::nearbyint(u / std::sqrt(3.0));
        return std::isfinite(v) ? int(v) : 0;
    }
    return int(u);
}

void TensionReseauTab(TProjectDocument& doc, TRecTab& tab)
{
    double u = tab.TabData.UsTab;
    // A board whose DebR type is 28 takes the voltage from its feeding circuit, the normal one if
    // it is named and otherwise the backup one. This serves the phase powers only; the balance
    // below uses the board's own UsTab.
    if (tab.DebR.tRec == 28) {
        const QString feeder =
            !tab.TabData.CircAmontN.isEmpty() ? tab.TabData.CircAmontN.text() : tab.TabData.CircAmontS.text();
        u = GetUnAmontCir(doc, feeder, tab.HorsData.ContenuTab);
    }
    // A phase's power is its current at the phase voltage, as for a busbar trunking.
    if (Triphase(tab.HorsData.ContenuTab))
        u = std::nearbyint(u / std::sqrt(3.0));
    const TITotalDistEquil i = tab.ITotalDistEquil;
    TPTotalDistEquil p = tab.PTotalDistEquil;
    const bool secours = doc.SecoursExiste();
    Phases(doc, u, i, true, p);
    if (secours)
        Phases(doc, u, i, false, p);
    tab.PTotalDistEquil = p;

    // The balance gets the undivided voltage together with the conductor contents, unlike Phases,
    // which gets a voltage already reduced to one phase.
    const double us = tab.TabData.UsTab;
    const C contenu = tab.HorsData.ContenuTab;
    const TTabBilanData b = tab.BilanData;
    TBilanPuissance bn = tab.BilanPuissancePN;
    float pMoyen = 0;
    Bilan(doc, us, contenu, {b.IAutoriseTab, b.IDispoTab, b.SigmaITab, b.CosPhiTab, tab.IMoyInstalN}, bn, pMoyen,
          CosPhases(i, true));
    tab.BilanPuissancePN = bn;
    tab.PMoyInstalN = pMoyen;
    // Without a backup source the stored backup powers of the board stay as they were.
    if (secours) {
        const TBilanTabSecours s = tab.BilanSecours;
        TBilanPuissance bs = tab.BilanPuissancePS;
        Bilan(doc, us, contenu, {s.IAutoriseTabS, s.IDispoTabS, s.SigmaITabS, s.CosPhiTabS, tab.IMoyInstalS}, bs,
              pMoyen, CosPhases(i, false));
        tab.BilanPuissancePS = bs;
        tab.PMoyInstalS = pMoyen;
    }
}

void TensionReseauKan(TProjectDocument& doc, TRecKan& kan)
{
    const double us = kan.KanData.UsKan;
    const C contenu = kan.KanData.ContenuKan;
    const double uPhase = Triphase(contenu) ? std::nearbyint(us / std::sqrt(3.0)) : us;
    const TITotalDistEquil i = kan.ITotalDistEquil;
    TPTotalDistEquil p = kan.PTotalDistEquil;
    const bool secours = doc.SecoursExiste();
    Phases(doc, uPhase, i, true, p);
    if (secours)
        Phases(doc, uPhase, i, false, p);
    kan.PTotalDistEquil = p;

    const TResultKan r = kan.ResultKan;
    TBilanPuissance bn = kan.BilanPuissancePN;
    float pMoyen = 0;
    Bilan(doc, us, contenu, {r.IAutoriseKan, r.IDispoKan, r.SigmaIKan, kan.HorsData.CosPhiK, kan.IMoyInstalN}, bn,
          pMoyen, CosPhases(i, true));
    // Has to follow Bilan, so that nothing the conversion puts in this field survives.
    bn.CompensationPReactive = 0;
    kan.BilanPuissancePN = bn;
    kan.PMoyInstalN = pMoyen;
    TBilanPuissance bs = kan.BilanPuissancePS;
    // Cleared here for projects without a backup source, and again after Bilan for those with one.
    bs.CompensationPReactive = 0;
    if (secours) {
        const TBilanKanSecours s = kan.BilanSecours;
        Bilan(doc, us, contenu, {s.IAutoriseKanS, s.IDispoKanS, s.SigmaIKanS, s.CosPhiKanS, kan.IMoyInstalS}, bs,
              pMoyen, CosPhases(i, false));
        bs.CompensationPReactive = 0;
        kan.PMoyInstalS = pMoyen;
    }
    kan.BilanPuissancePS = bs;
}

void RecalculAffichagePuissance(TProjectDocument& doc)
{
    const BusyCursorScope busy;
    TListTableaux& tabs = doc.Tableaux();
    for (int k = 1; k <= tabs.Count(); ++k) {
        // A fresh record for each pass, so nothing carries over from the previous board; one that
        // cannot be read is skipped and the rest still go on.
        TRecTab t{};
        if (!doc.LitTab(k, t))
            continue;
        TensionReseauTab(doc, t);
        doc.EcritTabKan(t.TabData.RepTab.text(), TTRec::from(t));
    }
    TListKanaPrefs& kans = doc.KanaPrefs();
    for (int k = 1; k <= kans.Count(); ++k) {
        const TIdx* idx = kans.GetIdx(k);
        if (!idx)
            continue;
        TTRec rec{};
        // The record is shared between boards and trunkings, so its Kan part may be used only once
        // the type is known to be 27.
        if (!doc.LitTabKan(idx->Repere.text(), rec) || rec.recordType() != 27)
            continue;
        TensionReseauKan(doc, rec.Kan);
        doc.EcritTabKan(rec.Kan.KanData.RepKan.text(), rec);
    }
    if (UniteElecBilan(doc.FOptCalc.OptBilanPuis) == 1)
        return;
    TListCircuits& circuits = doc.Circuits();
    // Used until a lookup gives a positive voltage. A failed lookup leaves the last voltage and
    // board name in place, so it is tried again for the next circuit of the same board.
    double u = 400;
    QString amont;
    bool trouve = false;
    for (int k = 1; k <= circuits.Count(); ++k) {
        TRecCir c{};
        if (!doc.LitCir(k, c))
            continue;
        // Has to be copied before PuisCir changes, because EcritCir is given the former record
        // beside the new one.
        const TRecCir avant = c;
        const QString tab = c.DataSais.TabAmont.text();
        if (!trouve || tab.compare(amont, Qt::CaseInsensitive) != 0) {
            const int v = GetUnDistrib(doc, c, QString());
            if (v > 0) {
                u = v;
                trouve = true;
                amont = tab;
            }
        }
        c.PuisCir = float(CalculIPhaseEquil(doc, u, c.DataSais.CabContenu, false, c.DataResult.IBC, c.DataSais.CosPhi));
        doc.EcritCir(k, c, false, &avant);
    }
}

uint8_t AdapteUConsomDC(const TProjectDocument& doc, uint8_t unit)
{
    const TSourceData* n = doc.SourceNormale();
    // Only the normal source counts: without one, or with a battery as backup only, the unit is
    // returned unchanged.
    if (!n || n->FData.NatSource != 8)
        return unit;
    if (unit == 4 || unit == 6)
        return 2;
    if (unit == 5)
        return 3;
    return unit;
}

} // namespace fer
