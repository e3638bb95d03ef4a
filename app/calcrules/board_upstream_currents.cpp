/*
 * Converts a board's upstream currents from amperes to kA and stores them per supply side in the
 * document's FRecCan, where VerifPouvoirCoupure later reads IkMax.
 */
#include "calcrules/board_upstream_currents.h"

#include "document/project_document.h"

#include <cmath>

namespace fer {

namespace {

// NaN or infinity becomes 0, so an unusable result is never stored; 12500 A gives 12.5.
float KA(double amperes) { return std::isfinite(amperes) ? float(amperes / 1000.0) : 0.0f; }

float Limited(const TUpstreamLimitation& limit, bool backup, bool coordination, const TIkIcuIcm& side)
{
    // Calling an empty std::function throws, so a default `limit` must return here with the
    // prospective current.
    if (!limit.IkLim)
        return side.IkMax;
    const double v = limit.IkLim(backup, coordination, side.IpMax, side.IkMax);
    return std::isfinite(v) ? float(v) : side.IkMax;
}

void Side(TIkIcuIcm& side, double i_f, double ip, double ik, const TUpstreamLimitation& limit, bool backup)
{
    side.IfMax = KA(i_f);
    side.IpMax = KA(ip);
    side.IkMax = KA(ik);
    side.IpLim = side.IpMax;
    // Limited reads IpMax and IkMax back from `side`, so both must already hold their kA values.
    side.IkLim = Limited(limit, backup, false, side);
    side.IkLimCoord = Limited(limit, backup, true, side);
}

} // namespace

void SetIccAmontTab(TProjectDocument& doc, const TRecCir&, double ifS, double ifN, double ipS, double ipN, double ikS,
                    double ikN, const TUpstreamLimitation& limit)
{
    TRecCan& can = doc.FRecCan;
    Side(can.GIkIcuIcmN, ifN, ipN, ikN, limit, false);
    Side(can.GIkIcuIcmS, ifS, ipS, ikS, limit, true);
    if (!doc.AmontS())
        can.GIkIcuIcmS = can.GIkIcuIcmN;
}

} // namespace fer
