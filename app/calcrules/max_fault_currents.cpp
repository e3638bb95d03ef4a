/*
 * Computes a circuit's earth-fault current and its largest short-circuit currents, leaving the
 * network calculation to the functions it calls and keeping the results in the circuit's record.
 * CalculIccMaxCir takes the three-phase, two-phase and phase-to-neutral currents that the contents
 * and the circuit's style allow, then has the minimum currents worked out, and last compares the
 * maxima with the fault current IfMax read back from the record. That order matters, since the
 * comparison works on values the earlier steps stored.
 */
#include "calcrules/max_fault_currents.h"

#include "calcrules/earth_fault_kind.h"
#include "calcrules/impedances.h"
#include "calcrules/minimum_currents.h"
#include "calcrules/origin_fault_currents.h"
#include "calculation/c_amont.h"
#include "calculation/calc_coefficients.h"
#include "calculation/earth_fault_rules.h"
#include "calculation/supply_contents.h"
#include "document/project_document.h"
#include "document/rec_can.h"

#include <algorithm>

namespace fer {

namespace {

using C = TContenu;

// Contents whose three-phase (or pole-to-pole) current is computed.
bool AvecIk3(C c) { return c != C::tcNeant && c != C::tcPNT && c != C::tcPN; }
// The first seven of them: no phase-to-neutral current decides.
bool PolesSeuls(C c)
{
    return c == C::tc3PT || c == C::tc3PNT || c == C::tc3P || c == C::tc3PN || c == C::tc3PPEN || c == C::tc2P ||
           c == C::tc2PT;
}
bool AvecIk1(C c) { return c == C::tc3PNT || c == C::tc3PN || c == C::tcPNT || c == C::tcPN || c == C::tc3PPEN; }

} // namespace

void CalculIDefautCir(TProjectDocument& doc, TRecCir& rec, int32_t nbPh, double sPh, int32_t nbPe, double sPe)
{
    // Both values are zeroed, not left alone, so that no earlier IfMax enters the comparisons of
    // CalculIccMaxCir.
    if (IsIDefautCalcule(doc, rec)) {
        rec.CtrlX1.ID = 0;
        rec.DataHors.IfMax = 0;
        return;
    }
    TIccAmont scratch;
    CalculIccAmont(doc, rec, rec.DataSais.Longueur, false, nbPh, sPh, nbPe, sPe, scratch, false, true);
}

void CalculIDefautCir(TProjectDocument& doc, TRecCir& rec, int32_t nbPh, double sPh, int32_t nbPe, double sPe,
                      const TConducteursCir& k)
{
    if (IsIDefautCalcule(doc, rec)) {
        rec.CtrlX1.ID = 0;
        rec.DataHors.IfMax = 0;
        return;
    }
    TIccAmont scratch;
    CalculIccAmont(doc, rec, rec.DataSais.Longueur, false, nbPh, sPh, nbPe, sPe, scratch, false, true, k);
}

float CalculIccMaxCir(TProjectDocument& doc, TRecCir& rec, int32_t& code)
{
    code = 1;
    float result = 0, ip3 = 0, ip2 = 0;
    // Cleared before the early return, so a circuit without a three-phase calculation compares
    // with 0.
    rec.CtrlX1.ICC3 = 0;
    if (doc.Amont() && doc.Amont()->FData.IsAlimVariatA)
        return 0;
    const C c = rec.DataSais.CabContenu;
    const double l = rec.DataSais.Longueur;
    if (AvecIk3(c)) {
        TIkCircuit ik;
        CalculIk3Cir(doc, rec, l, false, ik);
        rec.CtrlX1.ICC3 = ik.IkLim;
        ip3 = ik.IpMax;
    }
    if (rec.StyleSpec != 2 && !rec.CirVariateur) {
        TIkCircuit ik;
        CalculIk2Cir(doc, rec, l, false, ik);
        rec.Ik2Max = ik.IkLim;
        ip2 = ik.IpMax;
    }
    if (AvecIk1(c)) {
        TIkCircuit ik;
        CalculIk1Cir(doc, rec, l, false, ik);
        rec.CtrlX1.ICC1max = ik.IkLim;
        rec.CirConformite.IpNonLimAval = ik.IpMax;
        code = 2;
        result = ik.IkLim;
    }
    // Must come before IfMax is read below: this step brings it up to date in the record.
    IccMinProtection(doc, rec, code, TypeProtDefaut(doc, rec) != 1);
    const float icc3 = rec.CtrlX1.ICC3, ik2 = rec.Ik2Max, icc1 = rec.CtrlX1.ICC1max;
    if (PolesSeuls(c)) {
        // Replaces the phase-to-neutral code and result set above for contents with a neutral;
        // code 2 can still come back from the final comparison.
        code = 1;
        result = std::max(icc3, ik2);
        rec.CirConformite.IpNonLimAval = MaxDe3(ip2, ip3, rec.CirConformite.IpNonLimAval);
    } else {
        if (result < icc3) {
            code = 1;
            result = std::max(icc3, ik2);
        }
        if (ContenuAPE(c) && result < rec.DataHors.IfMax) {
            code = 3;
            result = rec.DataHors.IfMax;
        }
        // The division by 1000 brings the fault peak to the kA of the two others.
        rec.CirConformite.IpNonLimAval = MaxDe3(ip3, doc.FRecCan.IpFaultAval / 1000, rec.CirConformite.IpNonLimAval);
    }
    if (rec.DataSais.TypRecepteur == 7) {
        TRecKan& kan = doc.FRecFer.Aval.Kan;
        if (doc.FRecCan.DefVar.IsTypeMarine) {
            kan.KanConformite.IpCal = ip3 * 1000;
            rec.CtrlX1.ICCCrLimite = ip3;
        } else {
            kan.KanConformite.IpCal = float(CalculIpCrete(icc3));
        }
    }
    const float ifMax = rec.DataHors.IfMax;
    // The order settles ties: with ICC3 and Ik2Max at 0 and both ICC1max and IfMax at 3000, the
    // third test succeeds and gives code 2, not 3.
    if (!(icc3 < ik2 || icc3 < icc1 || icc3 < ifMax))
        return icc3;
    if (!(ik2 < icc3 || ik2 < icc1 || ik2 < ifMax))
        return ik2;
    if (!(icc1 < icc3 || icc1 < ik2 || icc1 < ifMax)) {
        code = 2;
        return icc1;
    }
    if (!(ifMax < icc3 || ifMax < ik2 || ifMax < icc1)) {
        code = 3;
        return ifMax;
    }
    return result;
}

} // namespace fer
