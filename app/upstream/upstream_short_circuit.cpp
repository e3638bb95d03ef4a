/*
 * Collects the short-circuit and peak currents at the board or Kan feeding a circuit and turns
 * them into the values its protection is chosen and checked with. LitIkAmont reads one side,
 * normal or backup, into a common structure, and the other functions pick from it by the circuit's
 * contents and mode. GetDonProtAmont and InitDonAmontCirImpl also write into the circuit record
 * and the project's FRecCan, so their order matters to whoever reads those. Record currents are in
 * amperes, and most stored results are divided by 1000.
 */
#include "upstream/upstream_short_circuit.h"

#include "calculation/c_amont.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/magnetic_tolerances.h"
#include "protection/upstream_limitation.h"
#include "upstream/upstream_common.h"

#include <algorithm>
#include <memory>

namespace fer {

using namespace upstream;

namespace {

bool Battery(TProjectDocument& doc)
{
    const TSourceData* n = doc.SourceNormale();
    return n && n->FData.NatSource == 8;
}

bool BiPhase(TContenu c) { return C(c) == 8 || C(c) == 9; }

// Three-phase values count for nothing for a two-phase circuit off a battery,
// the two-phase ones for nothing on a battery supply.
TIkAmont Selection(TProjectDocument& doc, const TRecCir& rec, TIkAmont v)
{
    const bool battery = Battery(doc);
    if (BiPhase(rec.DataSais.CabContenu) && !battery)
        v.I3 = 0, v.Ip3 = 0;
    if (battery)
        v.I2 = 0, v.Ip2 = 0;
    return v;
}

// Record type 27 is read as a Kan and any other type as a board, the same split as in LitIkAmont.
int PhaseAmont(const TTRec& a)
{
    return static_cast<uint8_t>(a.recordType() == 27 ? a.Kan.HorsData.KanPhase : a.Tab.HorsData.TabPhase);
}

// The values of the circuit's mode: a side, or the larger of both.
float ParMode(int mode, float n, float s) { return mode == 1 ? n : mode == 3 ? s : std::max(n, s); }

// Value unchanged until the receiver rules correct it.
float CorrigeCourantRecepteur(float ip) { return ip; }
// Value unchanged until the IT rule of the protective-device checks applies.
float GetIccTriAmontIT(float ik) { return ik; }

} // namespace

TIkAmont LitIkAmont(const TTRec& a, bool s)
{
    TIkAmont v;
    if (a.recordType() == 27) {
        const TRecKan& k = a.Kan;
        // Distribution types 1 and 3 take the currents at the far end, the others those at the
        // head. The peak values have one field per side and do not follow this choice.
        const bool extr = k.KanData.TypDistrKan == 1 || k.KanData.TypDistrKan == 3;
        const TResultKan r = k.ResultKan;
        const TKanEx e = k.KanEx;
        v.I1 = s ? (extr ? e.ICCMExtrMonoKanS : e.ICCMTeteMonoKanS) : (extr ? r.ICCMExtrMonoKan : r.ICCMTeteMonoKan);
        v.I2 = s ? (extr ? k.Ik2MaxExtrKS : e.Ik2MaxKS) : (extr ? k.Ik2MaxExtrKN : e.Ik2MaxKN);
        v.I3 = s ? (extr ? e.ICCMExtrTriKanS : e.ICCMTeteTriKanS) : (extr ? r.ICCMExtrTriKan : r.ICCMTeteTriKan);
        v.If = s ? (extr ? k.IfMaxExtrKS : k.IfMaxTeteKS) : (extr ? k.IfMaxExtrKN : k.IfMaxTeteKN);
        const TICrete c = k.ICrete;
        v.IpMono = s ? c.IpMonoS : c.IpMonoN;
        v.IpPE = s ? c.IpPES : c.IpPEN;
        v.Ip2 = s ? k.Ip2S : k.Ip2N;
        v.Ip3 = s ? e.IpKS : k.KanConformite.IpCal;
    } else {
        const TRecTab& t = a.Tab;
        const TTabNSData ns = t.NSData;
        v.I1 = s ? ns.ICCMaxTabMonoS : ns.ICCMaxTabMonoN;
        v.I2 = s ? t.TabEx.Ik2MaxS : t.TabEx.Ik2MaxN;
        v.I3 = s ? ns.ICCMaxTabTriS : ns.ICCMaxTabTriN;
        v.If = s ? ns.IDTabS : ns.IDTabN;
        const TICrete c = t.ICrete;
        v.IpMono = s ? c.IpMonoS : c.IpMonoN;
        v.IpPE = s ? c.IpPES : c.IpPEN;
        v.Ip2 = s ? t.Ip2S : t.Ip2N;
        v.Ip3 = s ? t.TabEx.IpS : t.TabEx.IpN;
    }
    return v;
}

// Returns the upstream currents and at the same time updates `rec` (ICCMaxAm, IpAmont,
// ICCCrLimite) and the project's IfMaxAmont. ICCMaxAm is written for contents 5, 6, 10 and 11
// alone.
TDonProtAmont GetDonProtAmont(TProjectDocument& doc, TRecCir& rec, float ik1)
{
    const TTRec& a = AmontRec(doc);
    const TIkAmont n = Selection(doc, rec, LitIkAmont(a, false)), s = Selection(doc, rec, LitIkAmont(a, true));
    const int mode = rec.DataSais.ModeCir;
    TDonProtAmont out;
    out.Ik1 = ik1;
    out.Phase = PhaseAmont(a);
    float ipAmont = rec.IpAmont;
    // With phase code 0 the peak current already in the record is kept as the starting value; the
    // cases below may still replace it.
    if (out.Phase != 0) {
        const float ikN = std::max({n.I1, n.I2, n.I3, n.If}), ikS = std::max({s.I1, s.I2, s.I3, s.If});
        const float ipN = std::max({n.IpPE, n.Ip2, n.Ip3}), ipS = std::max({s.IpPE, s.Ip2, s.Ip3});
        out.IkMax = ParMode(mode, ikN, ikS);
        ipAmont = ParMode(mode, ipN, ipS) / 1000;
    }
    // A direct-current standard has no earth-fault pair.
    const bool dc = doc.FRecCan.DefVar.NrmFrequence == 0;
    // Zeroing the pair, instead of skipping it, lets the maxima below work unchanged on direct
    // current.
    const float iff = dc ? 0 : ParMode(mode, n.If, s.If), ipPE = dc ? 0 : ParMode(mode, n.IpPE, s.IpPE);
    const uint8_t c = C(rec.DataSais.CabContenu);
    float ipMono = 0;
    // For other contents Ik1 stays the value passed in by the caller and the single-phase peak
    // stays 0, so for content 11 the peak is that of the earth fault alone.
    if (c == 2 || (c >= 4 && c <= 7)) {
        out.Ik1 = ParMode(mode, n.I1, s.I1);
        ipMono = ParMode(mode, n.IpMono, s.IpMono);
    }
    if (c == 5 || c == 11) {
        rec.DataResult.ICCMaxAm = std::max(out.Ik1, iff) / 1000;
        ipAmont = std::max(ipMono, ipPE) / 1000;
    } else if (c == 6 || c == 10) {
        rec.DataResult.ICCMaxAm = out.Ik1 / 1000;
        ipAmont = ipMono / 1000;
    } else {
        out.Ik3 = out.IkMax / 1000;
        out.IkMax = GetIccTriAmontIT(out.Ik3);
    }
    // Done last because contents 6 and 10 need Ik1 without the earth fault: with Ik1 at 4000 and
    // an earth fault of 5000, ICCMaxAm is 4 while the returned Ik1 is 5000.
    out.Ik1 = std::max(out.Ik1, iff);
    doc.FRecCan.IfMaxAmont = iff;
    rec.IpAmont = ipAmont;
    rec.CtrlX1.ICCCrLimite = CorrigeCourantRecepteur(ipAmont);
    return out;
}

namespace {

// Builds one side's block: the largest current and its peak by contents, then the limited values
// derived from them. QuelIkMax tells which fault gave the maximum (3, 2 or 1 phases) and is not
// set for contents 5, 6, 10 and 11; Ik23Max is set in the last branch only, and
// InitDonAmontCirImpl completes it.
TIkIcuIcm Bloc(TProjectDocument& doc, TRecCir& rec, const TIkAmont& v, const TCAmont& up, int side)
{
    TIkIcuIcm b{};
    const uint8_t c = C(rec.DataSais.CabContenu);
    if (c == 5 || c == 11) {
        b.IkMax = std::max(v.I1, v.If) / 1000;
        b.IpMax = std::max(v.IpMono, v.IpPE) / 1000;
    } else if (c == 6 || c == 10) {
        b.IkMax = v.I1 / 1000;
        b.IpMax = v.IpMono / 1000;
    } else if (BiPhase(rec.DataSais.CabContenu)) {
        b.IkMax = v.I2 / 1000;
        b.IpMax = v.Ip2 / 1000;
        b.QuelIkMax = 2;
    } else {
        // Three-phase wins ties, two-phase wins over single-phase.
        if (v.I3 >= v.I2 && v.I3 >= v.I1)
            b.IkMax = v.I3 / 1000, b.QuelIkMax = 3;
        else if (v.I2 >= v.I1)
            b.IkMax = v.I2 / 1000, b.QuelIkMax = 2;
        else
            b.IkMax = v.I1 / 1000, b.QuelIkMax = 1;
        b.Ik23Max = std::max(v.I3, v.I2) / 1000;
        b.IpMax = std::max({v.IpMono, v.Ip2, v.Ip3}) / 1000;
    }
    // The contents that match the distribution's phases.
    const int phase = rec.DataSais.TypRecepteur == 10 ? PhaseAmont(AmontRec(doc)) : static_cast<uint8_t>(up.FData.PhaseA);
    // Phase codes 0, 1 and 2 become contents 5, 9 and 1, and any other code becomes 2.
    const int k = phase == 0 ? 5 : phase == 1 ? 9 : phase == 2 ? 1 : 2;
    b.IkIT = float(GetTolMagDisj(doc.FRecCan.DefVar.CODE_NORME, up.FSchemaA, k, side, std::max(v.If, v.I1), v.I3, false));
    b.IpLim = CorrigeCourantRecepteur(b.IpMax);
    const bool marine = doc.FRecCan.DefVar.IsTypeMarine;
    // IkMax goes in already divided by 1000 while the peak is multiplied back to amperes. The same
    // computation follows with the coordination device's curve and kind.
    b.IkLim = float(ArrondiMilli(GetIkMinEquivalent(up.DonCrbeIpA, up.FData.ProtA, false, b.IkMax, b.IpMax * 1000, marine)));
    b.IkLimCoord =
        float(ArrondiMilli(GetIkMinEquivalent(up.DonCrbeIpCoorA, up.FData.ProtCoorA, false, b.IkMax, b.IpMax * 1000, marine)));
    b.IfMax = v.If / 1000;
    return b;
}

} // namespace

void InitDonAmontCirImpl(TProjectDocument& doc, TRecCir& rec)
{
    TRecCan& can = doc.FRecCan;
    can.GIkIcuIcmN = TIkIcuIcm{};
    can.GIkIcuIcmS = TIkIcuIcm{};
    const TTRec& a = AmontRec(doc);
    TIkAmont n = LitIkAmont(a, false), s = LitIkAmont(a, true);
    // Affects just the IkIT tolerance, since the two-phase case of Bloc takes its maximum and peak
    // from I2 and Ip2 anyway.
    if (a.recordType() == 27 && BiPhase(rec.DataSais.CabContenu))
        n.I3 = n.Ip3 = s.I3 = s.Ip3 = 0;
    // An empty upstream stands in only when there is none: it is a large object
    // to clear, so it is made only then (an empty std::optional of it would be
    // cleared whole at every call).
    std::unique_ptr<TCAmont> none;
    const TCAmont& up = doc.Amont() ? *doc.Amont() : *(none = std::make_unique<TCAmont>());
    const TCAmont* backupUp = doc.AmontS();
    const int mode = rec.DataSais.ModeCir;
    can.GIkIcuIcmN = Bloc(doc, rec, n, up, 1);
    // The backup block uses the backup walk when there is one, else the normal walk with the
    // backup currents. In any mode but 3 without a backup walk it stays empty, which the maxima
    // below tolerate.
    if (backupUp || mode == 3)
        can.GIkIcuIcmS = Bloc(doc, rec, s, backupUp ? *backupUp : up, 3);
    // A circuit with a single supply ends with the same block on both sides: the backup one is
    // copied over for mode 3, the normal one for mode 1.
    if (!backupUp && mode == 3)
        can.GIkIcuIcmN = can.GIkIcuIcmS;
    if (mode == 1)
        can.GIkIcuIcmS = can.GIkIcuIcmN;
    TIkIcuIcm bn = can.GIkIcuIcmN, bs = can.GIkIcuIcmS;
    rec.CirConformite.IccMonoIT = std::max(bn.IkIT, bs.IkIT);
    rec.IkMaxChoixProt = std::max(bn.IkMax, bs.IkMax);
    // Fills the gap left by the contents for which Bloc sets no Ik23Max: an IkMax of 4 then gives
    // an Ik23Max of 4. It works on copies, hence the write back at the end.
    if (bn.Ik23Max == 0)
        bn.Ik23Max = bn.IkMax;
    if (bs.Ik23Max == 0)
        bs.Ik23Max = bs.IkMax;
    can.GIkIcuIcmN = bn;
    can.GIkIcuIcmS = bs;
}

// Returns an upstream current in the unit of the records, not divided by 1000: kind 1 for the
// phases, 2 for single-phase, 3 for the earth fault, and 0 for any other kind.
float GetZAmontTab(TProjectDocument& doc, const TRecCir& rec, int kind)
{
    const TTRec& a = AmontRec(doc);
    const TIkAmont n = Selection(doc, rec, LitIkAmont(a, false)), s = Selection(doc, rec, LitIkAmont(a, true));
    const int mode = rec.DataSais.ModeCir;
    const TContenu c = rec.DataSais.CabContenu;
    // A single-phase circuit gets the single-phase current whatever kind was asked for, the earth
    // fault included.
    if (Mono(c))
        kind = 2;
    switch (kind) {
    case 1:
        // On a battery Selection has already zeroed I2, so this maximum comes down to I3.
        if (!BiPhase(c) || Battery(doc))
            return ParMode(mode, std::max(n.I3, n.I2), std::max(s.I3, s.I2));
        return ParMode(mode, n.I2, s.I2);
    case 2: {
        const uint8_t v = C(c);
        return (v == 2 || (v >= 4 && v <= 7)) ? ParMode(mode, n.I1, s.I1) : 0.0f;
    }
    case 3: {
        // A circuit without a protective conductor still gets the earth-fault current when its
        // earthing is one of these two types.
        const auto t = rec.ReseauTerre.TypeResTerre;
        const bool reseau = t == TTypeReseauTerre::rt_MesureTe || t == TTypeReseauTerre::rt_CuNuTe;
        return (AvecPE(c) || reseau) ? ParMode(mode, n.If, s.If) : 0.0f;
    }
    default: return 0;
    }
}

} // namespace fer
