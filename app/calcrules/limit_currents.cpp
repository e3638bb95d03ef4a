/*
 * Supplies a circuit's limit currents from its own calculated currents: LimitesParDefaut derives
 * them, and CompleteLimites writes each one just where LimiteRenseignee finds none set.
 */
#include "calcrules/limit_currents.h"

#include "calculation/small_routines.h"

#include <cmath>

namespace fer {

TLimitesCircuit LimitesParDefaut(const TRecCir& rec)
{
    TLimitesCircuit l;
    // Divided by 1000 for kA, whereas IfMax below takes ID in A.
    l.IkLimMinExt = MinPositif3(rec.CtrlX1.ID, rec.CtrlX1.ICC2Min, rec.CtrlX1.ICC1) / 1000.0f;
    l.IkLimMaxExt = rec.DataResult.ICCMaxAv;
    l.IkLimMax = rec.DataResult.ICCMaxAm;
    l.IfMax = rec.CtrlX1.ID;
    return l;
}

// A negative number counts as set and is kept.
bool LimiteRenseignee(float v) { return std::isfinite(v) && v != 0; }

void CompleteLimites(TRecCir& rec)
{
    const TLimitesCircuit d = LimitesParDefaut(rec);
    if (!LimiteRenseignee(rec.IkLimMinExt))
        rec.IkLimMinExt = d.IkLimMinExt;
    if (!LimiteRenseignee(rec.IkLimMaxExt))
        rec.IkLimMaxExt = d.IkLimMaxExt;
    if (!LimiteRenseignee(rec.IkLimMax))
        rec.IkLimMax = d.IkLimMax;
    if (!LimiteRenseignee(rec.DataHors.IfMax))
        rec.DataHors.IfMax = d.IfMax;
}

} // namespace fer
