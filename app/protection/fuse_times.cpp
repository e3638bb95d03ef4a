/*
 * Computes fuse melting times, picks the residual-current delay that counts for a circuit, and
 * searches for the current that matches a given operating time. The melting-time functions take a
 * curve's answer only when it is above 0 and otherwise fall back on a formula, so a missing curve
 * is no error. The current search knows the device only through the time function it is passed.
 */
#include "protection/fuse_times.h"

#include "protection/fuse_choice.h"

#include <algorithm>
#include <cmath>

namespace fer {

bool IsCourbeFusibleGG(const TTypgG& fuse)
{
    if (fuse.Crbe.text().trimmed().compare(QLatin1String("Crbe"), Qt::CaseInsensitive) == 0)
        return true;
    return fuse.Exp.at(1) == 0 && fuse.Exp.at(2) == 0;
}

double TempsFusiongG(const TTypgG* fuses, int count, int index, double current, const TFuseCurveTime& curve)
{
    if (!fuses || count <= 0 || index < 1 || index > count)
        return 0;
    const TTypgG& f = fuses[index - 1];
    if (f.I2 > current)
        return 10000;
    if (IsCourbeFusibleGG(f) && curve) {
        const double t = curve(f.Calibre, current);
        if (t > 0)
            return t;
    }
    return GetTempsFusible(fuses, count, index, false, current, f.Calibre);
}

double TempsFusionaM(bool loaded, bool curveFirst, double in, double current, bool cenelec,
                     const TFuseCurveTime& curve)
{
    if (curveFirst && in > 0 && curve) {
        const double t = curve(in, current);
        if (t > 0)
            return t;
    }
    if (!loaded || !(in > 0) || !(current > 0))
        return 0;
    double t;
    // Both CENELEC branches give 1 s at their own pivot. For a 100 A fuse, 1090 A takes the first
    // branch and gives 1 s, while 1200 A takes the second and gives about 0.59 s. The other law
    // gives 1 s at 1100 A.
    if (cenelec)
        t = current / in <= 10.9 ? std::pow(current / (10.9 * in), -6.47) : std::pow(current / (10.76 * in), -4.84);
    else
        t = std::pow(11 * in / current, 4.55);
    return std::isfinite(t) ? t : 0;
}

std::int16_t GetTempoDiffAmont(std::uint8_t protUC, std::int16_t ownDelay, const TUpstreamRcd& normal,
                               const TUpstreamRcd* backup)
{
    if (protUC >= 2 && protUC <= 5)
        return ownDelay;
    if (protUC != 1)
        return 0;
    const auto delay = [](const TUpstreamRcd& u) -> std::int16_t {
        const bool rcd = u.ProtUCA >= 2 && u.ProtUCA <= 5;
        const bool it = u.Schema == 1 || u.Schema == 4;
        return rcd && !it ? u.TpDiffA : std::int16_t(0);
    };
    std::int16_t d = delay(normal);
    if (backup)
        d = std::max(d, delay(*backup));
    return d;
}

double CourantPourTempsIcw(double tForIcw, double iccMax, double threshold,
                           const std::function<double(double currentKA)>& timeAt)
{
    // The second test is written as a negation so that a NaN is also read as 1.
    double target = tForIcw;
    if (target > 10000)
        target = 10000;
    else if (!(target > 0))
        target = 1;
    if (!timeAt)
        return 0;
    double c = iccMax;
    double d = iccMax / 10;
    const double tmax = timeAt(c);
    const double tS = timeAt(threshold);
    // Even the largest current takes longer than asked, so there is nothing to search for below
    // it.
    if (tmax > target)
        return c;
    if (target > tS)
        return threshold;
    const auto round3 = [](double v) { return std::nearbyint(v * 1000) / 1000; };
    for (int guard = 0; guard < 100000; ++guard) {
        if (c <= d)
            d /= 2;
        c -= d;
        const double t = timeAt(c);
        if (t < tmax || t > tS || round3(t) == round3(target))
            break;
        // A time the curve cannot give ends the search; a device faster than
        // 1 ms at this current only means the search goes on downwards.
        if (!(t > 0) || !std::isfinite(t) || t > 10000)
            break;
        // Too long a time means the step went too far down: go back up and halve it. From 10 kA
        // with a step of 1, a time too long at 7 returns to 8 and tries 7.5 next.
        if (t > target) {
            c += d;
            d /= 2;
        }
        if (d <= 0.001 || std::fabs(t - target) < 0.0005)
            break;
    }
    return c;
}

} // namespace fer
