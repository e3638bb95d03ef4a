#include "calcrules/board_upstream_currents.h"

#include "document/mdi_child.h"

#include <cmath>

namespace fer {

namespace {

float KA(double amperes) { return std::isfinite(amperes) ? float(amperes / 1000.0) : 0.0f; }

void Side(TIkIcuIcm& side, double i_f, double ip, double ik)
{
    side.IfMax = KA(i_f);
    side.IpMax = KA(ip);
    side.IkMax = KA(ik);
    side.IpLim = side.IpMax;
    side.IkLim = side.IkLimCoord = side.IkMax;
}

} // namespace

void SetIccAmontTab(TMDIChild& doc, const TRecCir&, double ifS, double ifN, double ipS, double ipN, double ikS,
                    double ikN)
{
    TRecCan& can = doc.FRecCan;
    Side(can.GIkIcuIcmN, ifN, ipN, ikN);
    Side(can.GIkIcuIcmS, ifS, ipS, ikS);
    if (!doc.FAmontS)
        can.GIkIcuIcmS = can.GIkIcuIcmN;
}

} // namespace fer
