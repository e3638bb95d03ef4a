/*
 * Fills the twelve fault currents used for selectivity: three-phase, two-phase, phase-to-neutral
 * and earth fault, each upstream, at the first receiver and downstream. CalculSelectiviteCir
 * empties them, takes the upstream ones from the distribution's record, sets the probabilities and
 * then computes the other two places. Items are in kA while the sources are in A, hence the
 * divisions by 1000. CourantGroupeSelec later reduces one place to a single current.
 */
#include "sizing/selectivity_data.h"

#include "calcrules/impedances.h"
#include "calcrules/max_fault_currents.h"
#include "calculation/earth_fault_rules.h"
#include "document/project_document.h"
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "sizing/trunking_feeder_pass.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

using C = TContenu;

bool Triphase(C c) { return c == C::tc3PT || c == C::tc3PNT || c == C::tc3P || c == C::tc3PN || c == C::tc3PPEN; }
// Unlike a plain test for N, this counts the PEN, since a phase-to-neutral fault can return
// through it.
bool AvecNeutre(C c) { return c == C::tc3PNT || c == C::tc3PN || c == C::tcPNT || c == C::tcPN || c == C::tc3PPEN; }

TSelectivite Item(float ik, uint8_t probabilite)
{
    TSelectivite s{};
    s.IkMax = ik;
    s.Selectif = false;
    s.Probabilite = probabilite;
    return s;
}

// The twelve items in their order, as an array and back.
static_assert(sizeof(TSelecGraf) == 12 * sizeof(TSelectivite));
struct TItems {
    TSelectivite v[12];
};
// The copy relies on the size check above: a field added to TSelecGraf, or padding, would stop the
// build instead of shifting the items.
TItems Lit(const TSelecGraf& g)
{
    TItems a;
    std::memcpy(static_cast<void*>(a.v), &g, sizeof g);
    return a;
}
void Ecrit(TSelecGraf& g, const TItems& a) { std::memcpy(static_cast<void*>(&g), a.v, sizeof g); }

} // namespace

// Items that hold a current keep their verdict and probability; only the empty ones go back to the
// state RazSelecGrafCir gives.
void InitSelecGrafCir(TRecCir& rec)
{
    TSelecGraf g = rec.SelecGraf;
    TItems a = Lit(g);
    for (TSelectivite& s : a.v)
        if (s.IkMax == 0) {
            s.Selectif = false;
            s.Probabilite = 3;
        }
    Ecrit(g, a);
    rec.SelecGraf = g;
}

void RazSelecGrafCir(TRecCir& rec)
{
    TSelecGraf g{};
    TItems a;
    for (TSelectivite& s : a.v)
        s = Item(0, 3);
    Ecrit(g, a);
    rec.SelecGraf = g;
}

// For receiver kind 7 the code decides: 1 or 3 gives 2, another code gives 1. For other kinds the
// code is ignored.
uint8_t ProbabiliteRecepteur(int t, int code)
{
    if (t == 7)
        return (code == 1 || code == 3) ? 2 : 1;
    return (t == 6 || t == 9 || t == 10 || t == 11) ? 2 : 1;
}

void ProbabiliteSelecGraf(TRecCir& rec, int typRecepteur, int code)
{
    TSelecGraf g = rec.SelecGraf;
    TItems a = Lit(g);
    // The first four items are the upstream ones and always get 2. This depends on the order of
    // the fields in TSelecGraf.
    for (int i = 0; i < 12; ++i)
        a.v[i].Probabilite = i < 4 ? 2 : ProbabiliteRecepteur(typRecepteur, code);
    Ecrit(g, a);
    rec.SelecGraf = g;
}

void IkAmontSelecGraf(TProjectDocument& doc, TRecCir& rec)
{
    const TTRec& up = doc.FRecFer.Amont;
    const C c = rec.DataSais.CabContenu;
    // The distributions hold their currents in A, the items in kA.
    float tri = 0, mono = 0, id = 0;
    if (up.recordType() == 26 || up.recordType() == 28) {
        // A board can hold two sets of currents, and the larger of each pair is kept as the
        // maximum.
        const TTabNSData& ns = up.Tab.NSData;
        tri = std::max(ns.ICCMaxTabTriN, ns.ICCMaxTabTriS);
        mono = std::max(ns.ICCMaxTabMonoN, ns.ICCMaxTabMonoS);
        id = std::max(ns.IDTabN, ns.IDTabS);
    } else if (up.recordType() == 27) {
        tri = up.Kan.ResultKan.ICCMExtrTriKan;
        mono = up.Kan.ResultKan.ICCMExtrMonoKan;
        id = up.Kan.ResultKan.IDKan;
    } else {
        return;
    }
    tri /= 1000, mono /= 1000, id /= 1000;
    TSelecGraf g = rec.SelecGraf;
    if (Triphase(c))
        g.Ik3_Amont = Item(tri, 2);
    // The two-phase current is √3/2 of the three-phase one, so 10 kA gives 8.66 kA; Ik3_Amont must
    // therefore be set first.
    if (c != C::tcPNT && c != C::tcPN)
        g.Ik2_Amont = Item(float(std::sqrt(3.0) / 2 * g.Ik3_Amont.IkMax), 2);
    if (AvecNeutre(c))
        g.Ik1_Amont = Item(mono, 2);
    if (!IsIDefautCalcule(doc, rec))
        g.If_Amont = Item(id, 2);
    rec.SelecGraf = g;
}

void CalculSelectiviteCir(TProjectDocument& doc, TRecCir& rec)
{
    // The order matters: the reset would wipe the upstream currents if it came later, and the
    // probabilities are set before the items below are built with their own.
    RazSelecGrafCir(rec);
    IkAmontSelecGraf(doc, rec);
    const TTRec& up = doc.FRecFer.Amont;
    const int code = up.recordType() == 27 ? int(up.Kan.KanData.TypDistrKan) : 0;
    const int t = rec.DataSais.TypRecepteur;
    ProbabiliteSelecGraf(rec, t, code);
    const TTRec& aval = doc.FRecFer.Aval;
    const bool kan = t == 7 && aval.recordType() == 27;
    if (kan) {
        // The trunking's end currents are read below; its harmonics notice is
        // left to the pass that follows the circuit's sizing.
        VerifCourantsDefautCir(doc, rec, false);
    }
    const TRecCan& can = doc.FRecCan;
    // Copied only now, so that the upstream items and probabilities just written to the record are
    // kept when g is stored at the end.
    TSelecGraf g = rec.SelecGraf;
    const uint8_t p = ProbabiliteRecepteur(t, code);
    const double d1 = rec.DataSais.Dist1erRecep;
    // The first receiver is computed only when it lies at a distance of its own: 20 on a length of
    // 50 counts, 0 or 50 does not.
    if (t != 7 && d1 != 0 && d1 != rec.DataSais.Longueur) {
        if (can.NPresent || can.PENPresent) {
            TIkCircuit ik;
            CalculIk1Cir(doc, rec, d1, true, ik);
            g.Ik1_PremRec = Item(ik.IkLim / 1000.0f, p);
        }
        // The fault current at the first receiver.
        TRecCir premier = rec;
        // The shortened length and the resulting IfMax stay in this copy, so the circuit keeps its
        // real length and fault current.
        premier.DataSais.Longueur = rec.DataSais.Dist1erRecep;
        CalculIDefautCir(doc, premier, premier.DataForc.NBCPH, premier.DataForc.SPH, premier.DataForc.NBCPE,
                         premier.DataForc.SPE);
        g.If_Premrec = Item(premier.DataHors.IfMax / 1000.0f, p);
        if (!can.Mono) {
            TIkCircuit i3, i2;
            CalculIk3Cir(doc, rec, d1, true, i3);
            CalculIk2Cir(doc, rec, d1, true, i2);
            g.Ik3_PremRec = Item(i3.IkLim / 1000.0f, p);
            g.Ik2_PremRec = Item(i2.IkLim / 1000.0f, p);
        }
    }
    if (!can.Mono) {
        const float aval3 = (kan ? float(aval.Kan.ResultKan.ICCMExtrTriKan) : rec.CtrlX1.ICC3) / 1000.0f;
        // On a two-phase circuit the value read above is itself the two-phase current, so it is
        // stored without the factor and the three-phase item is zero. Otherwise 6000 A gives 6 kA
        // and 5.2 kA.
        if (can.Bi) {
            g.Ik2_Aval = Item(aval3, p);
            g.Ik3_Aval = Item(0, p);
        } else {
            g.Ik3_Aval = Item(aval3, p);
            g.Ik2_Aval = Item(float(std::sqrt(3.0) / 2 * aval3), p);
        }
    }
    // A trunking without neutral falls through to the circuit's own contents and ICC1max.
    if (kan && AvecNeutre(aval.Kan.KanData.ContenuKan))
        g.Ik1_Aval = Item(aval.Kan.ResultKan.ICCMExtrMonoKan / 1000.0f, p);
    else if (AvecNeutre(rec.DataSais.CabContenu))
        g.Ik1_Aval = Item(rec.CtrlX1.ICC1max / 1000.0f, p);
    if (!IsIDefautCalcule(doc, rec))
        g.If_Aval = Item(rec.CtrlX1.ID / 1000.0f, p);
    if (t == 7) {
        // For kind 7 the first-receiver items repeat the downstream ones, so this must follow
        // their calculation.
        g.Ik3_PremRec = g.Ik3_Aval;
        g.Ik2_PremRec = g.Ik2_Aval;
        g.Ik1_PremRec = g.Ik1_Aval;
        g.If_Premrec = g.If_Aval;
    }
    rec.SelecGraf = g;
}

// Places 1 and 2 give their largest current, place 3 its smallest non-zero one: with 6, 5.2, 0 and
// 1.1 kA the answers are 6 and 1.1. Another group number, or a place with no current, gives 0.
float CourantGroupeSelec(const TRecCir& rec, int groupe)
{
    if (groupe < 1 || groupe > 3)
        return 0;
    const TSelecGraf g = rec.SelecGraf;
    const TSelectivite items[3][4] = {{g.Ik3_Amont, g.Ik2_Amont, g.Ik1_Amont, g.If_Amont},
                                      {g.Ik3_PremRec, g.Ik2_PremRec, g.Ik1_PremRec, g.If_Premrec},
                                      {g.Ik3_Aval, g.Ik2_Aval, g.Ik1_Aval, g.If_Aval}};
    std::array<float, 4> v{};
    for (size_t k = 0; k < 4; ++k)
        v[k] = items[groupe - 1][k].IkMax;
    std::sort(v.begin(), v.end(), std::greater<float>());
    if (groupe != 3)
        return v[0];
    // The values are in descending order, so walking from the end skips the zeros of currents that
    // do not exist for this circuit.
    for (size_t k = 4; k-- > 0;)
        if (v[k] > 0)
            return v[k];
    return 0;
}

} // namespace fer
