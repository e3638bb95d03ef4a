#include "helpers/ups_values.h"

namespace fer {

bool CheckRecValues(const TDataAsi& a)
{
    using C = TContenu;
    const C s = a.ContenuSortie;
    const bool tri = s == C::tc3PT || s == C::tc3PNT || s == C::tc3P || s == C::tc3PN || s == C::tc3PPEN;
    const bool bi = tri || s == C::tc2P || s == C::tc2PT;
    const bool mono = s == C::tc3PNT || s == C::tc3PN || s == C::tcPNT || s == C::tcPN || s == C::tc3PPEN;
    return a.ASI_Puissance > 0.001f && a.ASI_Nbre != 0 && a.ASI_NbreMin != 0 && a.ASI_NbreMax != 0 &&
           (!tri || a.nI3Max >= 0.0001f) && (!bi || a.nI2Max >= 0.0001f) && (!mono || a.nI1Max >= 0.0001f) &&
           a.t3Max != 0 && a.t2Max != 0 && a.t1Max != 0;
}

} // namespace fer
