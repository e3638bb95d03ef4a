#include "calcrules/fault_loops.h"

#include "calcrules/earth_presence.h"
#include "calcrules/impedances.h"
#include "calcrules/supply_loop_part.h"
#include "calcrules/upstream_reads.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "calculation/earth_network.h"
#include "calculation/lvlv_transformer.h"
#include "calculation/supply_contents.h"
#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "document/rec_can.h"
#include "document/source_data.h"

#include <cmath>
#include <optional>

namespace fer {

namespace {

using C = TContenu;

constexpr uint8_t kRecKan = 27;
constexpr float kR1PhNeMax = 99999;

// The earth network of the element `rep` feeding a distribution: a circuit of
// that mark, else the normal or the backup supply of that mark; none otherwise.
TResTerre ReseauTerreAlim(TProjectDocument& doc, const TMarkKey& rep)
{
    TResTerre none{};
    none.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
    if (rep.isEmpty())
        return none;
    TResTerre feeder{};
    if (upstreamreads::FeederEarth(doc, rep, feeder))
        return feeder;
    const QString mark = rep.Text();
    for (const TSourceData* s : {doc.SourceNormale(), doc.SourceSecours()})
        if (s && s->FData.Repere.text().compare(mark, Qt::CaseInsensitive) == 0)
            return s->FData.ReseauTerre;
    return none;
}

// The earth conductor (CP) of that feeder's network: its R and X, and whether
// the feeder has an earth network at all.
struct TerreAlim {
    double rcp = 0, xcp = 0;
    bool avecTerre = false;
};

TerreAlim TerreDuDepart(TProjectDocument& doc, const TMarkKey& rep)
{
    const TResTerre res = ReseauTerreAlim(doc, rep);
    TerreAlim t;
    t.avecTerre = res.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
    CalculRXCPResTerre(doc, res, t.rcp, t.xcp);
    return t;
}

// The fields of one side (normal or backup) of the reference impedances.
struct RefSide {
    float &R0PhPh, &R1PhPh, &XPh, &XPhPh, &R0PhNe, &R1PhN, &XPhN, &R0PhPe, &R1PhPe, &XPhPe, &R0PhTe, &R1PhTe, &XPhTe;
    float &Ru0PhPh2, &Xu0PhPh2, &Ru1PhPh3, &Xu1PhPh3, &RPEAmont, &DUamont;
};

RefSide Refs(TRecCan& c, bool normal)
{
    if (normal)
        return {c.R0PhPhRefAMN, c.R1PhPhRefAMN, c.XPhRefAMN,    c.XPhPhRefAMN,  c.R0PhNeRefAMN, c.R1PhNRefAMN,
                c.XPhNRefAMN,   c.R0PhPeRefAMN, c.R1PhPERefAMN, c.XPhPERefAMN,  c.R0PhTeRefAmN, c.R1PhTeRefAmN,
                c.XPhTeRefAmN,  c.Ru0PhPh2AmN,  c.Xu0PhPh2AmN,  c.Ru1PhPh3AmN,  c.Xu1PhPh3AmN,  c.RPEAmontN,
                c.DUamontN};
    return {c.R0PhPhRefAMS, c.R1PhPhRefAMS, c.XPhRefAMS,    c.XPhPhRefAMS, c.R0PhNeRefAMS, c.R1PhNRefAMS,
            c.XPhNRefAMS,   c.R0PhPeRefAMS, c.R1PhPERefAMS, c.XPhPERefAMS, c.R0PhTeRefAmS, c.R1PhTeRefAmS,
            c.XPhTeRefAmS,  c.Ru0PhPh2AmS,  c.Xu0PhPh2AmS,  c.Ru1PhPh3AmS, c.Xu1PhPh3AmS,  c.RPEAmontS,
            c.DUamontS};
}

// The upstream values of one side of a board's record, copied so that no
// reference is taken to the packed record.
struct AmontSide {
    float R0PhPh, R1PhPh, XPh, XPhPh, R0PhNe, R1PhNe, XPhN, R0PhPe, R1PhPe, XPhPe, R0PhTe, R1PhTe, XPhTe;
    float RPECumule, DUamont;
    float uR0Ph2, uX0Ph2, uR1Ph3, uX1Ph3;
};

AmontSide TabSide(const TRecTab& t, bool normal)
{
    const TTabInfoData& i = t.InfoData;
    const TCalculASI& u = t.CalculASI;
    if (normal)
        return {i.R0PhPhAmN, i.R1PhPhAmN,  i.XPhAmN,    i.XPhPhAmN,  i.R0PhNeAmN,     i.R1PhNeAmN,
                i.XPhNAmN,   i.R0PhPeAmN,  i.R1PhPEAmN, i.XPhPEAmN,  i.R0PhTeAmN,     i.R1PhTeAmN,
                i.XPhTeAmN,  t.RPECumuleN, t.NSData.DUamontTabN, u.R0Ph2_N, u.X0Ph2_N, u.R1Ph3_N, u.X1Ph3_N};
    return {i.R0PhPhAmS, i.R1PhPhAmS,  i.XPhAmS,    i.XPhPhAmS,  i.R0PhNeAmS,     i.R1PhNeAmS,
            i.XPhNAmS,   i.R0PhPeAmS,  i.R1PhPEAmS, i.XPhPEAmS,  i.R0PhTeAmS,     i.R1PhTeAmS,
            i.XPhTeAmS,  t.RPECumuleS, t.NSData.DUamontTabS, u.R0Ph2_S, u.X0Ph2_S, u.R1Ph3_S, u.X1Ph3_S};
}

AmontSide KanSide(const TRecKan& k, bool normal)
{
    const TKanInfoData& i = k.InfoData;
    const TCalculASI& u = k.CalculASI;
    if (normal)
        return {i.R0PhPhAmNK, i.R1PhPhAmN,  i.XPhAmKN,   i.XPhPhAmN, i.R0PhNAmN,  i.R1PhNAmN,
                i.XPhNAmN,    i.R0PhPeAmN,  i.R1PhPEAmN, i.XPhPEAmN, i.R0PhTeAmN, i.R1PhTeAmN,
                i.XPhTeAmN,   k.RPECumuleN, k.ResultKan.DUamontK, u.R0Ph2_N, u.X0Ph2_N, u.R1Ph3_N, u.X1Ph3_N};
    return {i.R0PhPhAmS, i.R1PhPhAmS,  i.XPhAmKS,   i.XPhPhAmS, i.R0PhNAmS,  i.R1PhNAmS,
            i.XPhNAmS,   i.R0PhPeAmS,  i.R1PhPEAmS, i.XPhPEAmS, i.R0PhTeAmS, i.R1PhTeAmS,
            i.XPhTeAmS,  k.RPECumuleS, k.ResultKan.DUamontK, u.R0Ph2_S, u.X0Ph2_S, u.R1Ph3_S, u.X1Ph3_S};
}

void BoardSide(TProjectDocument& doc, const TRecTab& t, const TMarkKey& feeder, bool normal, bool viaTransfo,
               bool avecResTerre, TContenu contenu, const TCAmont* amont)
{
    RefSide r = Refs(doc.FRecCan, normal);
    const AmontSide a = TabSide(t, normal);
    r.R0PhPh = a.R0PhPh, r.XPh = a.XPh, r.DUamont = a.DUamont, r.R0PhNe = a.R0PhNe;
    r.R1PhPh = a.R1PhPh, r.XPhPh = a.XPhPh, r.R1PhN = a.R1PhNe, r.XPhN = a.XPhN;
    const TerreAlim cp = TerreDuDepart(doc, feeder);
    const double kRho1 = doc.FOptCalc.OptCalcCab.KRho1Te;
    if (!viaTransfo && cp.avecTerre && ContenuAPE(contenu)) {
        r.R0PhPe = float(a.R0PhPe + cp.rcp);
        r.R1PhPe = float(cp.rcp * kRho1 + a.R1PhPe);
        r.XPhPe = float(a.XPhPe + cp.xcp);
    } else {
        r.R0PhPe = a.R0PhPe, r.R1PhPe = a.R1PhPe, r.XPhPe = a.XPhPe;
    }
    r.RPEAmont = a.RPECumule;
    if (PresenceReseauTerre(doc, normal)) {
        r.R0PhTe = a.R0PhTe, r.R1PhTe = a.R1PhTe, r.XPhTe = a.XPhTe;
        if (!viaTransfo && !avecResTerre) {
            r.R0PhTe = float(r.R0PhTe + cp.rcp);
            r.R1PhTe = float(r.R1PhTe + cp.rcp * kRho1);
            r.XPhTe = float(r.XPhTe + cp.xcp);
        }
    } else {
        r.R0PhTe = r.R1PhTe = r.XPhTe = 0;
    }
    // The loops seen through a UPS come from the board's UPS block on a side
    // where a UPS was found; otherwise from the board's own upstream values,
    // the two-phase pair as a loop value (the two-phase current takes half
    // of it with each conductor), so the phase reactance counts twice.
    const bool asi = amont && (normal ? amont->FAsiTrouveN : amont->FAsiTrouveS);
    if (asi) {
        r.Ru0PhPh2 = a.uR0Ph2, r.Xu0PhPh2 = a.uX0Ph2, r.Ru1PhPh3 = a.uR1Ph3, r.Xu1PhPh3 = a.uX1Ph3;
    } else {
        r.Ru0PhPh2 = a.R0PhPh, r.Xu0PhPh2 = 2 * a.XPh, r.Ru1PhPh3 = a.R1PhPh, r.Xu1PhPh3 = a.XPhPh;
    }
}

void TrunkingSide(TProjectDocument& doc, const TRecKan& k, bool normal, bool avecResTerre, double du)
{
    RefSide r = Refs(doc.FRecCan, normal);
    const AmontSide a = KanSide(k, normal);
    const TKanInfoData& own = k.InfoData; // the trunking's impedances for its whole length
    const float kl = doc.FRecCan.KLongCana;
    auto at = [kl](float whole, float up) { return float(kl * whole + up); };
    r.R0PhPh = at(own.R0PhPh, a.R0PhPh), r.XPh = at(own.XPh, a.XPh);
    r.R0PhNe = at(own.R0PhN, a.R0PhNe), r.R0PhPe = at(own.R0PhPe, a.R0PhPe);
    r.R1PhPh = at(own.R1PhPh, a.R1PhPh), r.XPhPh = at(own.XPhPh, a.XPhPh);
    r.R1PhN = at(own.R1PhN, a.R1PhNe), r.XPhN = at(own.XPhN, a.XPhN);
    r.R1PhPe = at(own.R1PhPe, a.R1PhPe), r.XPhPe = at(own.XPhPe, a.XPhPe);
    r.RPEAmont = float(kl * own.R1PhPe / 2 + a.RPECumule);
    r.DUamont = float(du * kl + a.DUamont);
    // Through a UPS: the trunking's share plus the UPS block, whether a UPS
    // was found or not; the hot three-phase reactance takes the trunking's
    // upstream phase-to-phase reactance (normal side on both).
    r.Ru0PhPh2 = at(own.R0PhPh, a.uR0Ph2), r.Xu0PhPh2 = at(own.XPh, a.uX0Ph2);
    r.Ru1PhPh3 = at(own.R0PhPh, a.uR1Ph3), r.Xu1PhPh3 = at(own.XPhPhAmN, a.uX1Ph3);
    if (!PresenceReseauTerre(doc, normal)) {
        r.R0PhTe = r.R1PhTe = r.XPhTe = 0;
        return;
    }
    if (avecResTerre) {
        r.R0PhTe = float(kl * own.R0PhPh / 2 + a.R0PhTe);
        r.R1PhTe = float(kl * own.R1PhPh / 2 + a.R1PhTe);
        r.XPhTe = float(kl * own.XPhPh / 2 + a.XPhTe);
        return;
    }
    const TerreAlim cp = TerreDuDepart(doc, k.KanData.CircAmontKan);
    r.R0PhTe = float(kl * own.R0PhPe + a.R0PhTe + cp.rcp);
    r.R1PhTe = float(kl * own.R1PhPe + a.R1PhTe + cp.rcp * doc.FOptCalc.OptCalcCab.KRho1Te);
    r.XPhTe = float(kl * own.XPhPe + a.XPhTe + cp.xcp);
}

bool Batterie(const TProjectDocument& doc) { return doc.SourceNormale() && doc.SourceNormale()->FData.NatSource == 8; }

bool PointMilieuDC(const TProjectDocument& doc)
{
    return doc.SourceNormale() && bool(doc.SourceNormale()->FData.WithPtMilieuDC);
}

} // namespace

void CalculZAmontCir(TProjectDocument& doc, const QString& repCir, bool avecResTerre, TContenu contenu)
{
    const bool viaTransfo = upstreamreads::FeedOf(doc, repCir).ViaTransfo;
    TTRec& amontRec = doc.FRecFer.Amont;
    if (amontRec.recordType() == kRecKan) {
        const TRecKan k = amontRec.Kan;
        const double du = CalculDUKana(doc);
        TrunkingSide(doc, k, true, avecResTerre, du);
        TrunkingSide(doc, k, false, avecResTerre, du);
        return;
    }
    // A normal-side phase-to-neutral resistance out of range (or not a
    // number) is taken at its bound, in the copy too.
    const float r1 = amontRec.Tab.InfoData.R1PhNeAmN;
    if (!(r1 <= kR1PhNeMax))
        amontRec.Tab.InfoData.R1PhNeAmN = kR1PhNeMax;
    // Nothing below writes the upstream record.
    const TRecTab& t = amontRec.Tab;
    const TCAmont* amont = doc.Amont();
    const TCAmont* amontS = doc.AmontS() ? doc.AmontS() : amont;
    BoardSide(doc, t, t.TabData.CircAmontN, true, viaTransfo, avecResTerre, contenu, amont);
    BoardSide(doc, t, t.TabData.CircAmontS, false, viaTransfo, avecResTerre, contenu, amontS);
}

float ChoixTensionBoucle(const TProjectDocument& doc, bool aMin, float u)
{
    const TSourceData* src = doc.SourceNormale();
    const TTRec& a = doc.FRecFer.Amont;
    if (aMin && src)
        u = src->FData.UnFinDech;
    else if (!aMin && doc.FRecCan.DefVar.CODE_NORME > 220)
        u = a.recordType() == kRecKan ? a.Kan.KanData.UsKan : a.Tab.TabData.UsTab;
    if (PointMilieuDC(doc))
        u /= 2;
    return u;
}

namespace {

// What a loop before the supply takes from the upstream data, whichever of
// its least and largest currents is asked: taken once for the two when both
// are asked of the same loop.
struct TAmontBoucle {
    // Filled by PrendAmontBoucle, field by field: left without initial values,
    // which would clear the whole of it at every loop first.
    const TCAmont* first;
    const TCAmont* up;
    bool normal;
    bool secondBTBT;
    // The supply's impedances, read in place; a copy (the caller's, made
    // only then) is taken only before the transformer's calculation, which
    // is given the document.
    const TSrce* src;
    const TCBTBTAmont* bt;
    bool battery, delta, useTerre;
    const TResTerre* resTerre;
    uint8_t s;
    double u0; // the voltage before its coefficient c
    TContenu co;
    bool sansBoucle; // TT, or no protective conductor upstream: nothing below is read
    double ku, xamt, vr, vx;
    bool transfoBTBT; // an LV/LV transformer upstream other than of kind 1
    const TSourceData* supply;
    double f;
};

// `copie`: where the supply's impedances are copied to for the transformer's
// calculation; it outlives `a`, which may point at it.
void PrendAmontBoucle(TProjectDocument& doc, bool fromBoard, bool secondBTBT, bool backupSupply, TContenu contOrigine,
                      TContenu contCir, uint8_t schema, const TResTerre& resTerre, std::optional<TSrce>& copie,
                      TAmontBoucle& a)
{
    static const TCAmont none;
    a.first = doc.Amont() ? doc.Amont() : &none;
    a.up = backupSupply && doc.AmontS() ? doc.AmontS() : a.first;
    a.normal = !backupSupply;
    a.secondBTBT = secondBTBT;
    const bool normal = a.normal;
    a.src = normal ? &a.up->FSrceN : &a.first->FSrceS;
    const TCBTBTAmont& bt = a.up->BTBTAmont;
    a.bt = &bt;
    const TRecCan& can = doc.FRecCan;
    a.battery = Batterie(doc);
    a.delta = bt.GetTranfoDeltaTrouve(normal);
    a.resTerre = &resTerre;
    const TTypeReseauTerre terre = resTerre.TypeResTerre;

    a.useTerre = false;
    if (PresenceReseauTerre(doc, normal)) {
        if (terre == TTypeReseauTerre::rt_MesureTe || terre == TTypeReseauTerre::rt_CuNuTe)
            a.useTerre = true;
        else if (ContenuAPE(contOrigine))
            a.useTerre = a.delta && !ContenuAPE(bt.GetLastPolesPrim(normal));
        else
            a.useTerre = true;
    }

    const TTRec& amont = doc.FRecFer.Amont;
    const TRecTab& aval = doc.FRecFer.Aval.Tab;
    a.s = schema;
    if (secondBTBT) {
        a.src = &copie.emplace(*a.src);
        TRecTab t = aval;
        double rtr = 0, xtr = 0, x0 = 0;
        CalculZTrBTBT(doc, t, contCir, rtr, xtr, x0);
        a.vr = rtr / 2, a.vx = xtr;
        a.s = aval.TabData.TabNeutre;
        a.u0 = aval.TabData.U0Tab;
        a.co = aval.HorsData.ContenuTab;
    } else {
        a.u0 = amont.recordType() == kRecKan ? amont.Kan.KanData.U0Kan : amont.Tab.TabData.U0Tab;
        a.co = fromBoard ? amont.Tab.HorsData.ContenuTab : amont.Kan.KanData.ContenuKan;
    }
    // No loop through the earth in TT, none without protective conductor upstream.
    a.sansBoucle = a.s == 2 || a.up->FData.NotPEA;
    if (a.sansBoucle)
        return;

    if (secondBTBT) {
        a.ku = normal ? can.KuSecBTBTSrceN : can.KuSecBTBTSrceS;
        a.transfoBTBT = false;
        a.xamt = 0;
    } else {
        a.ku = bt.GetKuPrimSec(normal, C::tcPNT);
        a.transfoBTBT = bt.GetTrBTExist(normal) && bt.FTypeLastTransfo != 1;
        a.xamt = bt.GetXbAmontBTBT(normal);
        a.vr = bt.GetRbPhPEBTBT(normal);
        a.vx = bt.GetXbPhPEBTBT(normal);
    }
    a.supply = normal ? doc.SourceNormale() : doc.SourceSecours();
    const C fed = aval.HorsData.ContenuTab;
    a.f = a.s == 1 && fed != C::tc2P && fed != C::tc2PT ? 2 : 1;
}

// The least (`aMin`) or the largest current of the loop from what it takes upstream.
void BoucleAmont(TProjectDocument& doc, const TAmontBoucle& a, bool aMin, float rLoop, float xLoop, bool viaAsi,
                 float& ik, float& kappa, float& ip)
{
    ik = 0, kappa = 1, ip = 0;
    if (a.sansBoucle)
        return;
    TRecCan& can = doc.FRecCan;
    const double c = aMin ? can.COEF_C_MIN : can.COEF_C_MAX;
    const bool secondBTBT = a.secondBTBT;
    const uint8_t s = a.s;
    double u = a.u0 * c;
    if (!secondBTBT && a.battery)
        u = ChoixTensionBoucle(doc, aMin, float(u));

    double m2 = aMin ? MultiplicateurBoucleMin(s) : 1;
    double m = 1, ramt = 0;
    if (!secondBTBT) {
        m = a.transfoBTBT ? 1 : m2;
        ramt = aMin ? a.bt->GetRb1AmontBTBT(a.normal) : a.bt->GetRb0AmontBTBT(a.normal);
    }
    const TCBTBTAmont& bt = *a.bt;
    LoopCase k{};
    k.aMin = aMin, k.normal = a.normal, k.battery = a.battery, k.useTerre = a.useTerre, k.delta = a.delta;
    k.viaAsi = viaAsi || a.first->GetModeFncASI(1, aMin ? 8 : 4) == 3;
    k.s = s, k.typeLastTransfo = bt.FTypeLastTransfo, k.couplage = bt.FCouplage;
    k.ku = a.ku, k.m = m;
    k.natureAlim = a.supply ? TContenu(a.supply->FData.NatureAlim) : C::tcNeant;
    const SourcePart p = PartSource(doc, k, *a.src);

    const double f = a.f;
    if (!aMin)
        m2 = 1;
    double rt = 0, xt = 0;
    if (secondBTBT) {
        const double it = s == 1 ? 1 : 0;
        const double fg = aMin ? 1 : f;
        rt = rLoop + fg * p.g + it * a.vr;
        xt = xLoop + fg * p.h + it * a.vx;
    } else {
        const double dr = rLoop - ramt - a.vr, dx = xLoop - a.xamt - a.vx;
        const double fg = aMin ? 1 : f;
        rt = ramt + fg * p.g + f * a.vr + m2 * dr;
        xt = a.xamt + fg * p.h + f * a.vx + m2 * dx;
    }
    const TContenu co = a.co;
    if (!a.battery && co != C::tcPNT && co != C::tcPN && (s == 3 || s == 4))
        u /= std::sqrt(3.0);
    double z = std::sqrt(rt * rt + xt * xt);
    if (!secondBTBT && a.resTerre->TypeResTerre == TTypeReseauTerre::rt_MesureTe)
        z = m2 * double(a.resTerre->ZteMesure);
    if (!std::isfinite(z))
        z = 0;
    can.Zboucle = float(z);
    if (!(z > 1e-4))
        return;
    const double i = u / z;
    if (!std::isfinite(i))
        return;
    const double kp = CalculKappa(doc, i, xt, rt);
    ik = float(i);
    kappa = std::isfinite(kp) ? float(kp) : 1.0f;
    ip = ik * kappa;
}

} // namespace

void CalculZBoucleAmont(TProjectDocument& doc, bool aMin, bool fromBoard, float rLoop, float xLoop, bool secondBTBT,
                        bool backupSupply, TContenu contOrigine, TContenu contCir, float& ik, float& kappa, float& ip,
                        bool viaAsi, uint8_t schema, const TResTerre& resTerre)
{
    std::optional<TSrce> copie;
    TAmontBoucle a;
    PrendAmontBoucle(doc, fromBoard, secondBTBT, backupSupply, contOrigine, contCir, schema, resTerre, copie, a);
    BoucleAmont(doc, a, aMin, rLoop, xLoop, viaAsi, ik, kappa, ip);
}

void CalculZBouclesAmont(TProjectDocument& doc, bool fromBoard, float rMin, float xMin, float rMax, float xMax,
                         bool secondBTBT, bool backupSupply, TContenu contOrigine, TContenu contCir, float& ikMin,
                         float& ikMax, float& kappa, float& ip, uint8_t schema, const TResTerre& resTerre)
{
    std::optional<TSrce> copie;
    TAmontBoucle a;
    PrendAmontBoucle(doc, fromBoard, secondBTBT, backupSupply, contOrigine, contCir, schema, resTerre, copie, a);
    float kappaMin = 1, ipMin = 0;
    BoucleAmont(doc, a, true, rMin, xMin, false, ikMin, kappaMin, ipMin);
    BoucleAmont(doc, a, false, rMax, xMax, false, ikMax, kappa, ip);
}

} // namespace fer
