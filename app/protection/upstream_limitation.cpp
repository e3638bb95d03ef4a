/*
 * Builds the IkLim callback that turns a prospective current into the current let through. It
 * captures copies of both sides' devices, so the arguments need not outlive it.
 */
#include "protection/upstream_limitation.h"

#include "protection/device_curves.h"
#include "protection/magnetic_tolerances.h"

#include <cmath>

namespace fer {

double ArrondiMilli(double amperes) { return std::nearbyint(amperes) / 1000.0; }

namespace {

bool Limits(const TUpstreamPeakCurve& d)
{
    return d.kind != 0 && (d.kind < 12 || d.kind > 15) && IsCourbeValide(d.curve);
}

} // namespace

TUpstreamLimitation UpstreamLimitation(const TUpstreamSideDevices& normal, const TUpstreamSideDevices& backup,
                                       bool marine)
{
    TUpstreamLimitation limit;
    limit.IkLim = [normal, backup, marine](bool isBackup, bool coordination, double ipKA, double ikKA) {
        const TUpstreamSideDevices& side = isBackup ? backup : normal;
        const TUpstreamPeakCurve& d = coordination ? side.coordination : side.base;
        if (!Limits(d) || !(ikKA > 0))
            return ikKA;
        // The prospective current goes in as kA but the peak as amperes. A result of 12345.6 A
        // rounds to 12346 and comes back as 12.346 kA.
        return ArrondiMilli(GetIkMinEquivalent(d.curve, d.kind, false, ikKA, ipKA * 1000, marine));
    };
    return limit;
}

} // namespace fer
