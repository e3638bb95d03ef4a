#include "protection/setting_curves.h"


#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace fer {

namespace {

struct TPoint {
    double i = 0, t = 0;
};
using TPoints = std::array<TPoint, 13>; // 1-based

// The log-log slope of the segment that ends at point k of the curve as given.
double Pente(const TPoints& in, int k)
{
    const TPoint& a = in[size_t(k - 1)];
    const TPoint& b = in[size_t(k)];
    if (!(b.t > 0 && a.t > 0 && a.i > 0 && b.i > a.i))
        return 0;
    return std::log(b.t / a.t) / std::log(b.i / a.i);
}

// The time at current `i` on the line of slope `pente` through `p`.
double SurLaPente(const TPoint& p, double pente, double i)
{
    if (!(p.i > 0 && i > 0))
        return p.t;
    return p.t * std::pow(i / p.i, pente);
}

} // namespace

// The construction of a modular or thermal-magnetic breaker's curve, worked
// on currents and times (log-log) rather than on a chart's window points; the
// curve is not ended at the breaking capacity (the readers hold its last time).
bool CourbePourReglage(TDataCourbe& curve, const TCurveSetting& s)
{
    if (curve.fnc != kFncMultiplesReglages || !(s.Thermal > 0))
        return false;
    const bool total = curve.MinMax == 1;
    const bool modular = s.Kind >= 2 && s.Kind <= 4;
    TPoints in{};
    for (int k = 1; k <= 12; ++k)
        in[size_t(k)] = {curve.PtData.at(k).x, curve.PtData.at(k).y};
    TPoints p = in;
    double irCC = s.Magnetic;
    // The short-circuit setting of a modular breaker's non-tripping bound: its point 7.
    if (modular && !total && in[7].i > 0)
        irCC = curve.Num < 1 ? in[7].i : in[7].i * s.Calibre;
    // The magnetic part of the non-tripping bound earlier by the instantaneous tolerance.
    if (!modular && !total)
        for (int k = 7; k <= 12; ++k)
            if (p[size_t(k)].t > 0)
                p[size_t(k)].t *= 1 - std::abs(curve.TolTInst) / 100.0;
    // The magnetic part after the short-time delay.
    if (curve.TypCrbe == 0)
        for (int k = 7; k <= 12; ++k)
            if (p[size_t(k)].t > 0 && p[size_t(k)].t < p[5].t)
                p[size_t(k)].t += s.Delay - s.MinDelay;
    const double base = (s.ReglInIr == 0 || s.ReglInIr == 2) ? s.Thermal : s.Calibre;
    irCC = std::max(irCC, base);
    for (int k = 1; k <= 6; ++k)
        p[size_t(k)].i *= s.Thermal;
    for (int k = 7; k <= 12 && p[size_t(k)].i > 0; ++k)
        p[size_t(k)].i *= base;
    // The threshold of the setting with its tolerance, at most the magnetic part's third point.
    const double tol = (total ? s.TolMax : s.TolMin) / 100.0;
    double l = irCC * (total ? 1 + tol : 1 - tol);
    if (p[9].i > 0 && p[9].i < l)
        l = p[9].i;
    // The thermal part cut at the threshold.
    int i = 6;
    for (int k = 1; k <= 5; ++k)
        if (p[size_t(k)].i > 0 && p[size_t(k)].i > l) {
            i = k;
            break;
        }
    if (i > 1 && p[size_t(i - 1)].i > 0)
        p[size_t(i)].t = SurLaPente(p[size_t(i - 1)], Pente(in, i), l);
    p[size_t(i)].i = l;
    for (int k = i + 1; k <= 6; ++k)
        p[size_t(k)] = p[size_t(i)];
    // The magnetic part starts at the cut.
    if (p[6].i < p[9].i)
        p[7].i = p[8].i = p[6].i;
    if (curve.NoInstant != 0) {
        // No instantaneous part: the curve ends at the cut.
        p[7].t = 0.001;
        for (int k = 8; k <= 12; ++k)
            p[size_t(k)] = {};
    } else if (p[6].t > p[7].t) {
        if (p[6].i < p[9].i) {
            p[8].t = SurLaPente(p[9], Pente(in, 9), p[8].i);
            if (in[8].t > 0)
                p[7].t = p[8].t * in[7].t / in[8].t;
        } else {
            p[6].i = p[7].i = p[8].i = p[9].i;
        }
    }
    for (int k = 9; k <= 12; ++k) {
        TPoint& q = p[size_t(k)];
        const TPoint& b = p[size_t(k - 1)];
        if (q.i > 0 && q.i < b.i)
            q.i = b.i;
        if (q.t > 0 && q.t > b.t)
            q.t = b.t;
    }
    if (p[4].i == 0 && p[4].t == 0)
        p[5] = {};
    for (int k = 1; k <= 12; ++k)
        curve.PtData.set(k, TPointCourbe{p[size_t(k)].t, p[size_t(k)].i});
    curve.fnc = 0;
    return true;
}

} // namespace fer
