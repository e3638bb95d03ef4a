/*
 * Refreshes the board record FRecFer.Aval.Tab as the secondary of the transformer fed by a
 * circuit, for the normal and the standby supply. Control starts in VerifAmontCir, which loads the
 * source impedances, empties old side values and settles contents and voltage ratios. For each fed
 * side it then refers the impedances to the secondary, corrects them for some standards and turns
 * them into short-circuit currents; earth faults and the current balance come last. The steps talk
 * through the board record and doc.FRecCan, each reading what earlier ones stored, so their order
 * is fixed.
 */
#include "sizing/transformer_feeder_pass.h"

#include "calcrules/board_feeders.h"
#include "calcrules/earth_presence.h"
#include "calcrules/earthing_systems.h"
#include "calcrules/fault_loops.h"
#include "calcrules/impedances.h"
#include "calcrules/origin_fault_currents.h"
#include "calcrules/voltage_drop.h"
#include "calculation/c_amont.h"
#include "calculation/lvlv_transformer.h"
#include "calculation/ups_fault_current.h"
#include "calculation/upstream_services.h"
#include "document/project_document.h"
#include "document/record_compare.h"
#include "document/source_data.h"
#include "helpers/msg_dlg_type.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "sizing/feeder_sides.h"

#include <cmath>

namespace fer {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

// Turns contents into their number, because the rules below are written as sets and ranges of
// codes, such as ct >= 1 && ct <= 4.
int Code(TContenu c) { return static_cast<int>(c); }
bool In(int v, std::initializer_list<int> set)
{
    for (const int x : set)
        if (v == x)
            return true;
    return false;
}
// Magnitude of an impedance from its resistance and reactance: 3 and 4 give 5.
double Module(double r, double x) { return std::sqrt(r * r + x * x); }

// Puts the upstream data's source impedances back on every exit.
class TSourcesGardees {
public:
    explicit TSourcesGardees(TProjectDocument& doc) : FDoc(doc)
    {
        // Without upstream data nothing is saved and both copies stay zeroed; the destructor makes
        // the same test before writing back.
        if (TCAmont* a = doc.Amont())
            FN = a->FSrceN, FS = a->FSrceS;
        FDoc.InCalculTrAval = true;
    }
    ~TSourcesGardees()
    {
        if (TCAmont* a = FDoc.Amont())
            a->FSrceN = FN, a->FSrceS = FS;
        // The flag goes to false, not to its former value, so two guards on one document must not
        // be nested.
        FDoc.InCalculTrAval = false;
    }
    // A copy would put the impedances back and drop the flag at its own end, while the pass may
    // still be running.
    TSourcesGardees(const TSourcesGardees&) = delete;
    TSourcesGardees& operator=(const TSourcesGardees&) = delete;

private:
    TProjectDocument& FDoc;
    TSrce FN{}, FS{};
};

// The values of one side at the transformer's secondary.
struct TCoteBTBT {
    bool secours;
    // Upstream impedances of this side, taken from the calculation record and not yet referred to
    // the secondary voltage.
    TRefAmont ref;
    float ku; // KuSecBTBTSrce of the side
    // Source impedances of this side, at the source's voltage; each use multiplies them by ku.
    // This is a copy, so it must be made after the source impedances are loaded.
    TSrce src;
};

// The upstream values seen from the secondary (the table of the secondary-side impedances).
void ImpedancesSecondaire(TProjectDocument& doc, const TRecCir& rec, TRecTab& t, const TCoteBTBT& c, double rt2,
                          double xt2, double x0)
{
    const TRecCan& can = doc.FRecCan;
    const TRefAmont& r = c.ref;
    const int ct = Code(t.HorsData.ContenuTab), cc = Code(rec.DataSais.CabContenu);
    // With secondary contents 8 or 9 the transformer's share is halved: rt2 / k with rt2 = 4 adds
    // 2 instead of 4.
    const double k = (ct == 8 || ct == 9) ? 2 : 1;
    // Both multipliers are squared voltage ratios, since an impedance changes with the square of
    // the voltage. From 400 V to 230 V, ku = (230 / 400)² = 0.33.
    const double ku = can.KuPrimSecBTBT, kum = can.KuPrimSecMonoBTBT;
    const double rt = t.Rt;
    // Works on a copy: the board sees nothing until EcritCoteTab at the end, and fields not set
    // here keep their stored values.
    TCoteTab v = LitCoteTab(t, c.secours);
    v.XPh = float((r.XPh + can.XPhCir) * ku + xt2 / (2 * k));
    // A phase-to-phase loop goes out and back, so the circuit counts twice and the upstream loop
    // once. With R0Phcir = 10, R0PhPh = 20, ku = 0.25, rt2 = 4 and k = 1 the result is (20 + 20) ×
    // 0.25 + 4 = 14.
    v.R0PhPh = float((2 * can.R0Phcir + r.R0PhPh) * ku + rt2 / k);
    v.R1PhPh = float((2 * can.R1PhCir + r.R1PhPh) * ku + rt2 / k);
    v.XPhPh = float((2 * can.XPhCir + r.XPhPh) * ku + xt2 / k);
    TCalculASI asi = t.CalculASI;
    const float r0Ph2 = float((2 * can.R0Phcir + r.Ru0PhPh2) * ku + rt2 / k);
    // Halved as a whole, because CourantsSecondaire doubles it again when it forms the two-phase
    // reactance; changing one side alone would falsify Ik2Max.
    const float x0Ph2 = float((2 * (r.Xu0PhPh2 + can.XPhCir) * ku + xt2 / k) / 2);
    const float r1Ph3 = float((2 * can.R1PhCir + r.Ru1PhPh3) * ku + rt2 / k);
    const float x1Ph3 = float((2 * can.XPhCir + r.Xu1PhPh3) * ku + xt2 / k);
    if (c.secours)
        asi.R0Ph2_S = r0Ph2, asi.X0Ph2_S = x0Ph2, asi.R1Ph3_S = r1Ph3, asi.X1Ph3_S = x1Ph3;
    else
        asi.R0Ph2_N = r0Ph2, asi.X0Ph2_N = x0Ph2, asi.R1Ph3_N = r1Ph3, asi.X1Ph3_N = x1Ph3;
    t.CalculASI = asi;

    const bool cirMonoBi = In(cc, {5, 6, 8, 9});
    // The loops through the neutral, the PE and the phase-to-phase form, by the multiplier Kum.
    const auto neutre = [&](float& r0, float& r1, float& x) {
        r0 = float((r.R0PhNe + can.R0Phcir + can.R0Necir) * kum + rt);
        r1 = float((r.R1PhN + can.R1PhCir + can.R1NCir) * kum + rt);
        x = float((r.XPhN + can.XPhCir + can.XNCir) * kum + x0);
    };
    const auto phPh = [&](float& r0, float& r1, float& x) {
        r0 = float((2 * can.R0Phcir + r.R0PhPh) * kum + rt);
        r1 = float((2 * can.R1PhCir + r.R1PhPh) * kum + rt);
        x = float((2 * can.XPhCir + r.XPhPh) * kum + x0);
    };
    const auto pe = [&](float& r0, float& r1, float& x) {
        r0 = float((r.R0PhPe + can.R0Phcir + can.R0Pecir) * kum + rt);
        r1 = float((r.R1PhPE + can.R1PhCir + can.R1PECir) * kum + rt);
        x = float((r.XPhPE + can.XPhCir + can.XPECir) * kum + x0);
    };
    // Contents with these codes get a phase-to-neutral loop: the real neutral path when the
    // circuit code is 5, 6, 8 or 9 or TypeTransfo is not 0, otherwise the primary's phase-to-phase
    // loop, since the fault then returns through two primary phases.
    if (In(ct, {2, 4, 5, 6})) {
        if (cirMonoBi || t.TypeTransfo != 0)
            neutre(v.R0PhNe, v.R1PhNe, v.XPhN);
        else
            phPh(v.R0PhNe, v.R1PhNe, v.XPhN);
    } else {
        // Other contents take half the phase-to-phase loop, so the phase-to-neutral fields still
        // hold a value.
        v.R0PhNe = v.R0PhPh / 2, v.R1PhNe = v.R1PhPh / 2, v.XPhN = v.XPhPh / 2;
    }
    if (In(ct, {1, 2, 5, 7, 9, 11})) {
        // Only a TypeTransfo other than 0 lets the primary PE into the loop. For type 0 the PE
        // fault is seen on the primary as a neutral or phase-to-phase fault, as in the branch
        // above.
        if (t.TypeTransfo != 0)
            pe(v.R0PhPe, v.R1PhPE, v.XPhPE);
        else if (cirMonoBi)
            neutre(v.R0PhPe, v.R1PhPE, v.XPhPE);
        else
            phPh(v.R0PhPe, v.R1PhPE, v.XPhPE);
    } else {
        v.R0PhPe = v.R0PhPh / 2, v.R1PhPE = v.R1PhPh / 2, v.XPhPE = v.XPhPh / 2;
    }
    // The second argument is true for the normal side, hence the negation.
    if (PresenceReseauTerre(doc, !c.secours)) {
        v.R0PhTe = float((r.R0PhTe + can.R0Phcir + can.R0TeCir) * kum + rt);
        v.R1PhTe = float((r.R1PhTe + can.R1PhCir + can.R1TeCir) * kum + rt);
        v.XPhTe = float((r.XPhTe + can.XPhCir + can.XTeCir) * kum + x0 / 2);
        // A circuit without a PE or PEN code returns its fault through the earth network, so that
        // loop replaces the PE one. The test on R1PhTe keeps an empty earth loop from overwriting
        // a usable value.
        if (!In(cc, {1, 2, 5, 7, 9, 11}) && v.R1PhTe > 0)
            v.R0PhPe = v.R0PhTe, v.R1PhPE = v.R1PhTe, v.XPhPE = v.XPhTe;
    }
    EcritCoteTab(t, c.secours, v);
}

// The phase-to-neutral values from the phase-to-phase ones for the standards
// whose zero-sequence impedance of a delta-star transformer is taken apart.
void CorrectionHomopolaire(TProjectDocument& doc, const TRecCir& rec, TRecTab& t, const TCoteBTBT& c, double rt2,
                           double xt2)
{
    // UsTab divides just below, so a zero voltage leaves the values of ImpedancesSecondaire as
    // they are.
    if (t.TabData.UsTab == 0)
        return;
    const TRecCan& can = doc.FRecCan;
    const int ct = Code(t.HorsData.ContenuTab), cc = Code(rec.DataSais.CabContenu);
    // Primary to secondary voltage: 400 V over 200 V gives n = 2, and the source's impedance is
    // then divided by n² = 4. A zero ratio is refused because of that division.
    const double n = double(can.UnProtCir) / t.TabData.UsTab;
    if (!(n > 0))
        return;
    TCoteTab v = LitCoteTab(t, c.secours);
    // Takes the transformer out of the loop, keeps a third of the rest, puts half the transformer
    // back and subtracts two thirds of the referred source. With R0PhPh = 10, rt2 = 4, source 3
    // and n = 1: 6 / 3 + 2 - 2 = 2. It reads phase-to-phase values, so ImpedancesSecondaire must
    // have run.
    v.R0PhNe = float((v.R0PhPh - rt2) / 3 + rt2 / 2 - (2.0 / 3) * c.src.R0PhPh / (n * n));
    v.R1PhNe = float((v.R1PhPh - rt2) / 3 + rt2 / 2 - (2.0 / 3) * c.src.R1PhPh / (n * n));
    v.XPhN = float((v.XPhPh - xt2) / 3 + xt2 / 2 - (2.0 / 3) * c.src.X0PhPh / (n * n));
    const bool avecPE = In(ct, {1, 2, 5, 7, 9, 11}) || In(cc, {1, 2, 5, 7, 9, 11});
    // The PE loop takes the corrected neutral values as soon as either the board or the circuit
    // has a protective conductor.
    if (avecPE)
        v.R0PhPe = v.R0PhNe, v.R1PhPE = v.R1PhNe, v.XPhPE = v.XPhN;
    if (PresenceReseauTerre(doc, !c.secours)) {
        v.R0PhTe = v.R0PhNe, v.R1PhTe = v.R1PhNe, v.XPhTe = v.XPhN;
        if (!In(cc, {1, 2, 5, 7, 9, 11}) && v.R1PhTe > 0)
            v.R0PhPe = v.R0PhTe, v.R1PhPE = v.R1PhTe, v.XPhPE = v.XPhTe;
    }
    EcritCoteTab(t, c.secours, v);
}

// One current of the secondary: the loop's value when its impedance is above
// 0, then through the UPS of the side (the guide's UPS rules) or its per-unit bound.
struct TCourantSecondaire {
    TProjectDocument& doc;
    TRecCir& rec;
    // Held by reference, like doc and rec, so this helper must not outlive the call that builds
    // it.
    const TCoteBTBT& c;
    // Squared voltage ratio of the side to its source; Asi takes its square root to convert
    // currents.
    double ku;
    bool regleAsi; // the guide's UPS rules and a UPS found on this side

    // `k` the UPS case, `num` the current's numerator over Z (or Z/2), `demi` Z/2.
    bool Calcule(double r, double x, double num, bool demi, float& out, double& z) const
    {
        // z is written even when the loop is refused, whereas out then keeps its former value and
        // no division by zero takes place.
        z = Module(r, x);
        if (!(z > 0))
            return false;
        // Two-way loops are passed with demi, which divides by one conductor's share: 230 V over z
        // = 0.02 gives 230 / 0.01 = 23000 A.
        out = float(num / (demi ? z / 2 : z));
        return true;
    }
    void Asi(int kind, double inetNumer, bool demi, bool minimum, float nMinPer, float nMaxPer, float& ik) const
    {
        // The standby side falls back on the normal upstream data when it has none of its own;
        // CourantsSecondaire picks the same way, and both must agree on the UPS.
        const TCAmont* a = c.secours && doc.AmontS() ? doc.AmontS() : doc.Amont();
        if (a == nullptr)
            return;
        // Supply number for the upstream data: 3 for standby, 1 for normal.
        const int supply = c.secours ? 3 : 1;
        const TDataAsi d = a->GetDonASI(supply);
        if (regleAsi) {
            double xu = 0, ru = 0;
            a->SetReseauASI(supply, kind, true, false, xu, ru);
            const double zu = Module(ru, xu);
            double ilim = 0;
            // Network current behind the UPS. Kind 6 gets it from CalculZBoucle and ignores
            // inetNumer, so its caller passes 0; without a network impedance the limit stays 0.
            if (zu > 0)
                ilim = kind == 6 ? CalculZBoucle(doc, rec, 0, 0, xu, ru) : inetNumer / (demi ? zu / 2 : zu);
            const double s = std::sqrt(ku);
            if (!(s > 0))
                return;
            // UPS currents are known at the source's voltage and vary inversely with it: with ku =
            // 0.25, s is 0.5 and 100 A becomes 200 A at the secondary.
            CalculIkASI(doc, false, kind, doc.FRecFer.Aval, rec, float(nMaxPer / s), float(nMinPer / s), supply, ik,
                        float(ilim), float(ru), float(xu), ik);
        } else {
            // Without the guide's rules the loop current is only bounded, by the minimum or
            // maximum per-unit value according to the current sought.
            ik = float(LimiteIccASI(!minimum, ik, minimum ? nMinPer : nMaxPer, d.ASI_NbreMax, d.ASI_NbreMin));
        }
    }
};

// Computes the currents of one side from the loops stored on the board. Maximum currents use the
// R0 resistances with COEF_C_MAX, minimum ones the R1 resistances with COEF_C_MIN; f raises R1
// further in some loops. Each result passes through Asi when the side has a UPS. g and u are the
// contents factor and the loop voltage worked out by the caller.
void CourantsSecondaire(TProjectDocument& doc, TRecCir& rec, TRecTab& t, const TCoteBTBT& c, double g, double u,
                        double f)
{
    const TRecCan& can = doc.FRecCan;
    const int ct = Code(t.HorsData.ContenuTab);
    const TCoteTab v = LitCoteTab(t, c.secours);
    const TCalculASI asi0 = t.CalculASI;
    const TSrce& s = c.src;
    const double ku = c.ku;
    const TCAmont* a = c.secours && doc.AmontS() ? doc.AmontS() : doc.Amont();
    const bool regle =
        a != nullptr && a->IsASI15500(false) && (c.secours ? a->FAsiTrouveS : a->FAsiTrouveN);
    const bool avecAsi = a != nullptr && (c.secours ? a->FAsiTrouveS : a->FAsiTrouveN);
    const TDataAsi d = a != nullptr ? a->GetDonASI(c.secours ? 3 : 1) : TDataAsi{};
    const TCourantSecondaire k{doc, rec, c, ku, regle};
    const double cmax = can.COEF_C_MAX, cmin = can.COEF_C_MIN;
    double z = 0;

    // Locals start from the stored values, so a loop without impedance leaves the board's figure
    // in place when they are written back.
    float icc = c.secours ? t.NSData.ICCMaxTabTriS : t.NSData.ICCMaxTabTriN;
    float ik3Min = c.secours ? asi0.Ik3MinS : asi0.Ik3MinN;
    float ik2Max = c.secours ? t.TabEx.Ik2MaxS : t.TabEx.Ik2MaxN;
    float ik2Min = c.secours ? t.Ik2MinS : t.Ik2MinN;
    if ((ct >= 1 && ct <= 4) || (ct >= 7 && ct <= 9)) {
        const double r3 = s.R0PhPh * ku + v.R0PhPh, x3 = 2 * v.XPh + s.X0PhPh * ku;
        // With U0Tab = 400 the caller passes u = 231, so a loop of 0.02 gives 231 / 0.01 = 23100
        // A, times the voltage factor.
        if (k.Calcule(r3, x3, g * u * cmax, true, icc, z)) {
            if (avecAsi)
                k.Asi(1, g * u * cmax, true, false, d.nI3Min, d.nI3Max, icc);
            // Taken after the UPS step, so the peak follows the limited current. It is stored
            // divided by 1000: 10000 × 1.8 becomes 18.
            const double kappa = CalculKappa(doc, icc, x3, r3);
            if (c.secours)
                t.TabEx.KAsymS = float(kappa), t.TabEx.IpS = float(icc * kappa / 1000);
            else
                t.TabEx.KAsymN = float(kappa), t.TabEx.IpN = float(icc * kappa / 1000);
        }
        const float r0Ph2 = c.secours ? asi0.R0Ph2_S : asi0.R0Ph2_N, x0Ph2 = c.secours ? asi0.X0Ph2_S : asi0.X0Ph2_N;
        const float r1Ph3 = c.secours ? asi0.R1Ph3_S : asi0.R1Ph3_N, x1Ph3 = c.secours ? asi0.X1Ph3_S : asi0.X1Ph3_N;
        if (k.Calcule(s.R1PhPh * ku + r1Ph3, s.XPhPh * ku + x1Ph3, g * u * cmin, true, ik3Min, z) && avecAsi)
            k.Asi(5, kSqrt3 * g * u * cmin, false, true, d.nI3Min, d.nI3Max, ik3Min);
        // Two-phase faults see the full loop and √3 × u, hence no halving of z here.
        if (k.Calcule(s.R0PhPh * ku + r0Ph2, 2 * x0Ph2 + s.X0PhPh * ku, kSqrt3 * u * cmax, false, ik2Max, z) && avecAsi)
            k.Asi(2, kSqrt3 * g * u * cmax, false, false, d.nI2Min, d.nI2Max, ik2Max);
        const double r2 = v.R1PhPh * f + s.R1PhPh * ku, x2 = s.XPhPh * ku + v.XPhPh;
        if (k.Calcule(r2, x2, t.TabData.U0Tab * cmin, false, ik2Min, z) && avecAsi)
            k.Asi(6, 0, false, true, d.nI2Min, d.nI2Max, ik2Min);
    } else {
        icc = 0, ik2Min = 0;
    }
    TCalculASI asi = t.CalculASI;
    if (c.secours) {
        t.NSData.ICCMaxTabTriS = icc, asi.Ik3MinS = ik3Min, t.TabEx.Ik2MaxS = ik2Max, t.Ik2MinS = ik2Min;
    } else {
        t.NSData.ICCMaxTabTriN = icc, asi.Ik3MinN = ik3Min, t.TabEx.Ik2MaxN = ik2Max, t.Ik2MinN = ik2Min;
    }
    t.CalculASI = asi;

    // Phase to neutral.
    float icc1 = c.secours ? t.NSData.ICC1TabS : t.NSData.ICC1TabN;
    float mono = c.secours ? t.NSData.ICCMaxTabMonoS : t.NSData.ICCMaxTabMonoN;
    // Both flags come from DecodeSchemaLiaison, which the caller must run before this function.
    if (t.HorsData.TabAvecPEN || t.HorsData.TabAvecN) {
        if (k.Calcule(v.R1PhNe * f + s.R1PhNe * ku, s.XPhNe * ku + v.XPhN, u * cmin, false, icc1, z) && avecAsi)
            k.Asi(7, u * cmin, false, true, d.nI1Min, d.nI1Max, icc1);
    }
    if (ct == 2 || (ct >= 4 && ct <= 7)) {
        const double r1 = s.R0PhNe * ku + v.R0PhNe, x1 = s.X0PhNe * ku + v.XPhN;
        // Largest phase-to-neutral current; its peak goes to ICrete, apart from the three-phase
        // peak in TabEx, so a board with both keeps both.
        if (k.Calcule(r1, x1, u * cmax, false, mono, z)) {
            if (avecAsi)
                k.Asi(3, u * cmax, false, false, d.nI1Min, d.nI1Max, mono);
            const double kappa = CalculKappa(doc, mono, x1, r1);
            TICrete cr = t.ICrete;
            if (c.secours)
                cr.KAsymMonoS = float(kappa), cr.IpMonoS = float(mono * kappa / 1000);
            else
                cr.KAsymMonoN = float(kappa), cr.IpMonoN = float(mono * kappa / 1000);
            t.ICrete = cr;
        }
    }
    if (c.secours)
        t.NSData.ICC1TabS = icc1, t.NSData.ICCMaxTabMonoS = mono;
    else
        t.NSData.ICC1TabN = icc1, t.NSData.ICCMaxTabMonoN = mono;
}

// Empties the impedances, feeder data and currents of a side, so results of an earlier calculation
// cannot survive where a loop yields nothing. To be called before the side is computed.
void EffaceCote(TRecTab& t, bool s)
{
    EcritCoteTab(t, s, TCoteTab{});
    TTabNSData ns = t.NSData;
    if (!s) {
        ns.DUamontTabN = 0, ns.FicConstTN.clear(), ns.FamProtN1.clear(), ns.CalProtN = 0, ns.InSurchProtN = 0;
        ns.INCCProtN = 0, ns.MagnetiqueNTab = 0, ns.ICCMaxTabTriN = 0, ns.ICCMaxTabMonoN = 0, ns.IDTabN = 0;
        ns.ICC1TabN = 0;
        t.TabEx.Ik2MaxN = 0, t.Ik2MinN = 0, t.IfMinN = 0, t.Ip2N = 0, t.KAsym2N = 0;
        t.Ik2MinS = 0, t.TabEx.Ik2MaxS = 0, t.IfMinS = 0, t.Ip2S = 0, t.KAsym2S = 0;
    } else {
        ns.DUamontTabS = 0, ns.FicConstTS.clear(), ns.FamProtS1.clear(), ns.CalProtS = 0, ns.InSurchProtS = 0;
        ns.INCCProtS = 0, ns.MagnetiqueSTab = 0, ns.ICC1TabS = 0, ns.IDTabS = 0, ns.ICCMaxTabTriS = 0;
        ns.ICCMaxTabMonoS = 0;
        t.IfMinS = 0, t.Ik2MinS = 0, t.TabEx.Ik2MaxS = 0, t.Ip2S = 0, t.KAsym2S = 0;
    }
    t.NSData = ns;
}

uint8_t SchemaAmont(const TProjectDocument& doc)
{
    // The record type tells which member holds the data: 27 is read as trunking, anything else as
    // a board.
    const TTRec& a = doc.FRecFer.Amont;
    if (a.recordType() == 27)
        return a.Kan.KanData.KanNeutre;
    return a.Tab.TabData.TabNeutre;
}

} // namespace

void VerifAmontCir(TProjectDocument& doc, TRecCir& rec)
{
    // Comes first so that the source impedances changed below are put back however the function
    // ends, an exception included.
    TSourcesGardees garde(doc);
    TRecTab& t = doc.FRecFer.Aval.Tab;
    TRecCan& can = doc.FRecCan;
    TCalculASI asi = t.CalculASI;
    asi.ModeFncASIN = TModeFncASI{};
    asi.ModeFncASIS = TModeFncASI{};
    t.CalculASI = asi;
    const uint8_t mode = rec.DataSais.ModeCir;
    const TContenu cirC = rec.DataSais.CabContenu;
    // Mode 1 feeds the normal side, 3 the standby side and 2 both.
    const bool n = mode == 1 || mode == 2, s = mode == 2 || mode == 3;

    // The source impedances of each supply the circuit uses, and the voltage ratio to the source.
    TCAmont* amont = doc.Amont();
    const auto ratio = [&](const TSourceData* src) -> float {
        // Without a source or its voltage the impedances are taken as they are, which also avoids
        // a division by zero.
        if (src == nullptr || src->FData.UTransfo == 0)
            return 1;
        double v = t.TabData.UsTab;
        // A three-phase source is compared phase to phase, so the secondary voltage of a
        // single-phase circuit is raised first: 230 × √3 = 398.4, cut to 398, and against 400 V
        // the ratio is (398 / 400)² = 0.99.
        if (ContenuTriphase(src->FData.NatureAlim) && ContenuMono(cirC))
            v = std::trunc(kSqrt3 * t.TabData.UsTab);
        return float(std::pow(v / src->FData.UTransfo, 2));
    };
    if (amont != nullptr) {
        if (n && doc.SourceNormale() != nullptr) {
            amont->FSrceN = amont->GetZHTBTSrce(doc, *doc.SourceNormale(), true, cirC, false);
            can.KuSecBTBTSrceN = ratio(doc.SourceNormale());
        }
        if (s && doc.SourceSecours() != nullptr) {
            amont->FSrceS = amont->GetZHTBTSrce(doc, *doc.SourceSecours(), true, cirC, false);
            can.KuSecBTBTSrceS = ratio(doc.SourceSecours());
        }
    }
    doc.Warning(rec.DataSais.RepCir.text(),
                QStringLiteral("La chute de tension en amont est négligée à partir de ce transfo. (C99)"), 299,
                mtInformation);

    // Factor applied to the R1 resistances of the smallest two-phase and phase-to-neutral
    // currents.
    const double f = can.DefVar.BCENELEC ? 1.0 : 1.2;
    // Contents must be known before they select the loops, so a board still at 0 gets them here
    // from its earthing system and transformer type.
    if (Code(t.HorsData.ContenuTab) == 0) {
        TContenu c = t.HorsData.ContenuTab;
        TValeursExclues exclus;
        SchemasPossibles(doc, c, t.TabData.TabNeutre, exclus, t.TypeTransfo);
        t.HorsData.ContenuTab = c;
    }
    if (mode == 1 || mode == 3)
        ReconcilieAmontsTab(doc, rec, t, false);
    CalculZAmontCir(doc, rec.DataSais.RepCir.text(), rec.ReseauTerre.TypeResTerre != TTypeReseauTerre::rt_SansResTe,
                    cirC);
    t.HorsData.ErroneTab = 0;
    // A side is emptied when this circuit supplies it or when no feeder is named for it. All
    // emptying comes before the first value is stored, or it would wipe new results.
    if (n || t.TabData.CircAmontN.text().trimmed().isEmpty())
        EffaceCote(t, false);
    if (s || t.TabData.CircAmontS.text().trimmed().isEmpty())
        EffaceCote(t, true);
    // Starts from the circuit's mode, then lets the named feeders decide: both give 2, standby
    // alone gives 3.
    t.HorsData.ModeTab = mode;
    const bool refN = !t.TabData.CircAmontN.text().trimmed().isEmpty();
    const bool refS = !t.TabData.CircAmontS.text().trimmed().isEmpty();
    if (refN && refS)
        t.HorsData.ModeTab = 2;
    else if (refS)
        t.HorsData.ModeTab = 3;
    const uint8_t modeTab = t.HorsData.ModeTab;
    // Follows the board's mode, not the circuit's: a circuit of mode 1 on a board that also names
    // a standby feeder has both sides computed.
    const bool fedN = modeTab == 1 || modeTab == 2, fedS = modeTab == 2 || modeTab == 3;

    if (t.TypeTransfo == 1 || t.TypeTransfo == 2) {
        // Type 1 passes on the circuit's contents and the upstream earthing system, so this must
        // precede the reading of ct and TabNeutre below.
        if (t.TypeTransfo == 1) {
            t.HorsData.ContenuTab = cirC;
            t.TabData.TabNeutre = SchemaAmont(doc);
        }
        const double du = ChuteTensionCir(doc, rec.DataForc.NBCPH, rec, rec.DataForc.SPH);
        if (fedN)
            t.NSData.DUamontTabN = float(du + can.DUamontN);
        if (fedS)
            t.NSData.DUamontTabS = float(du + can.DUamontS);
    }

    // Voltage ratios of the secondary to the circuit's origin.
    const int ct = Code(t.HorsData.ContenuTab);
    const double uo = GetUnAmontCir(doc, rec.DataSais.RepCir.text(), cirC);
    // An unknown origin voltage gives a ratio of 0, which cancels the upstream and circuit part
    // and leaves only the transformer's impedance.
    can.KuPrimSecBTBT = uo > 0 ? float(std::pow(t.TabData.UsTab / uo, 2)) : 0.f;
    const uint8_t neutre = t.TabData.TabNeutre;
    const bool ctTri = ContenuTriphase(t.HorsData.ContenuTab);
    can.KuPrimSecMonoBTBT = can.KuPrimSecBTBT;
    // For type 0 a secondary phase-to-neutral loop weighs a third as much: at 400 V on both sides
    // the ratio is 1 and this one 0.33. Earthing system 1 with three-phase contents returns to the
    // full ratio just after.
    if (t.TypeTransfo == 0 && (ctTri || neutre == 2 || neutre == 3 || neutre == 4))
        can.KuPrimSecMonoBTBT = can.KuPrimSecBTBT / 3;
    if (neutre == 1 && ctTri && t.TypeTransfo == 0)
        can.KuPrimSecMonoBTBT = can.KuPrimSecBTBT;

    const double g = (ct == 8 || ct == 9) ? kSqrt3 / 2 : 1.0;
    const bool ctMono = In(ct, {5, 6, 10, 11});
    // Loop voltage: U0Tab itself for single-phase secondaries, otherwise U0Tab / √3, so 400 gives
    // 231.
    const double u = ((ContenuTriphase(cirC) && ctMono) || ct == 5 || ct == 6) ? t.TabData.U0Tab
                                                                                : t.TabData.U0Tab / kSqrt3;
    double rt2 = 0, xt2 = 0, x0 = 0;
    // Depends on the contents settled above. The two sides share these transformer impedances;
    // only their upstream parts differ.
    CalculZTrBTBT(doc, t, cirC, rt2, xt2, x0);
    const TSrce vide{};
    // Copies the source impedances and ratio loaded above, or zeros without upstream data.
    const TCoteBTBT cN{false, RefAmont(can, false), can.KuSecBTBTSrceN, amont ? amont->FSrceN : vide};
    const TCoteBTBT cS{true, RefAmont(can, true), can.KuSecBTBTSrceS, amont ? amont->FSrceS : vide};
    if (fedN)
        ImpedancesSecondaire(doc, rec, t, cN, rt2, xt2, x0);
    if (fedS)
        ImpedancesSecondaire(doc, rec, t, cS, rt2, xt2, x0);
    const int code = can.DefVar.CODE_NORME;
    const int cc = Code(cirC);
    // The correction replaces the phase-to-neutral loops just stored, so it comes after them and
    // before the currents. It is limited to type 0 with coupling 1 or 3, under two codes of
    // standard, where both windings have contents it applies to.
    if ((code == 102 || code == 103) && !In(cc, {5, 6, 10, 11}) && t.TypeTransfo == 0 && neutre != 1 &&
        !(ct == 0 || ct == 3 || ct == 8 || ct == 10 || ct > 11) && (t.Couplage == 1 || t.Couplage == 3)) {
        if (fedN)
            CorrectionHomopolaire(doc, rec, t, cN, rt2, xt2);
        if (fedS)
            CorrectionHomopolaire(doc, rec, t, cS, rt2, xt2);
    }
    // CourantsSecondaire reads the neutral and PEN flags set here to decide on the
    // phase-to-neutral current.
    const TSchemaLiaison sch = DecodeSchemaLiaison(9, t.HorsData.ContenuTab, t.HorsData.RepartiPhase.text());
    t.HorsData.TabPhase = sch.phase;
    t.HorsData.TabAvecN = sch.neutre;
    t.HorsData.TabAvecT = sch.pe;
    t.HorsData.TabAvecPEN = sch.pen;
    t.HorsData.RepartiPhase.setText(sch.repPh);
    // These flags describe the secondary's contents, not those of the feeding circuit.
    can.NPresent = In(ct, {2, 4, 5, 6});
    can.PENPresent = ct == 7;
    can.TPresente = In(ct, {1, 2, 5, 9});

    // Short-circuit currents at the secondary.
    if (fedN)
        CourantsSecondaire(doc, rec, t, cN, g, u, f);
    if (fedS)
        CourantsSecondaire(doc, rec, t, cS, g, u, f);

    // Earth-fault currents at the secondary.
    TIccAmont io;
    // Copied only now because CourantsSecondaire has just written the phase-to-neutral peaks into
    // ICrete; an older copy would erase them when stored back.
    TICrete cr = t.ICrete;
    // The board keeps the largest earth-fault current in IDTab and the smallest in IfMin.
    io.IfMaxN = t.NSData.IDTabN, io.IfMaxS = t.NSData.IDTabS, io.IdN = t.IfMinN, io.IdS = t.IfMinS;
    // The last letter of these names is the side: IpPEN and KAsymPEN belong to the normal supply,
    // IpPES and KAsymPES to the standby one.
    io.IpN = cr.IpPEN, io.KappaN = cr.KAsymPEN, io.IpS = cr.IpPES, io.KappaS = cr.KAsymPES;
    CalculIccAmont(doc, rec, rec.DataSais.Longueur, false, rec.DataForc.NBCPH, rec.DataForc.SPH, rec.DataForc.NBCPE,
                   rec.DataForc.SPE, io, true, false);
    cr.IpPES = io.IpS, cr.KAsymPES = io.KappaS, cr.IpPEN = io.IpN, cr.KAsymPEN = io.KappaN;
    t.ICrete = cr;
    // Reverse of the mapping above: IfMax returns to IDTab and Id to IfMin.
    t.NSData.IDTabS = io.IfMaxS, t.NSData.IDTabN = io.IfMaxN, t.IfMinS = io.IdS, t.IfMinN = io.IdN;

    // Two feeders of different earthing systems or voltages.
    const uint8_t compat =
        VerifTensionsAlimTab(doc, t.TabData.CircAmontN.text(), rec, t.TabData.CircAmontS.text());
    if (compat != 0) {
        if (compat == 1)
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("Tableau aval erroné car alimenté par deux schémas de liaisons à la terre "
                                       "différents (T2)"),
                        502, mtError);
        else
            doc.Warning(rec.DataSais.RepCir.text(),
                        QStringLiteral("Tableau aval erroné car alimenté par deux niveaux de tension différentes (T7)"),
                        507, mtError);
        // Feeders that disagree make the figures of both sides meaningless, so they are zeroed.
        // This has to follow the calculations, which would otherwise fill them again.
        TTabNSData ns = t.NSData;
        ns.ICC1TabN = ns.IDTabN = ns.ICCMaxTabTriN = ns.ICCMaxTabMonoN = 0;
        ns.ICC1TabS = ns.IDTabS = ns.ICCMaxTabTriS = ns.ICCMaxTabMonoS = 0;
        t.NSData = ns;
        t.TabEx.Ik2MaxN = t.Ik2MinN = t.IfMinN = t.Ip2N = t.KAsym2N = 0;
        t.Ik2MinS = t.TabEx.Ik2MaxS = t.IfMinS = t.Ip2S = t.KAsym2S = 0;
    }

    // Allowed and available current.
    const auto bilan = [&](bool secours) {
        double iAut = 0;
        const bool ok = t.TabData.UsTab != 0;
        if (ok) {
            // Power over voltage, and over √3 for three phases: 100 kVA at 400 V gives 250 A, then
            // 144.3 A. With 100 A already drawn, 44 A remain after rounding.
            iAut = t.BilanData.PTrBT * 1000.0 / t.TabData.UsTab;
            if (ctTri)
                iAut /= kSqrt3;
        } else {
            rec.DataResult.EtatCir = 2;
            rec.IErreurCir = 27;
        }
        if (secours) {
            t.BilanSecours.IAutoriseTabS = float(iAut);
            t.BilanSecours.IDispoTabS = float(std::nearbyint(iAut - t.BilanSecours.SigmaITabS));
        } else {
            t.BilanData.IAutoriseTab = float(iAut);
            t.BilanData.IDispoTab = float(std::nearbyint(iAut - t.BilanData.SigmaITab));
        }
    };
    // The balance follows the circuit's own mode, unlike the currents, which follow the board's.
    if (mode == 1 || mode == 2)
        bilan(false);
    if (mode == 3 || mode == 2)
        bilan(true);
    t.HorsData.TabModif = NowAsDateTime();
}

} // namespace fer
