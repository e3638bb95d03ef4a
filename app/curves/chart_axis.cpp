#include "curves/chart_axis.h"

#include "curves/curve_functions.h"

#include "platform/rtl/float_text.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// The share of a value by which a bound may be missed and still hold it
// (the bounds of a range come from sums and products of decades).
constexpr double kRelativeSlack = 1e-9;

// Whether v lies in min..max, each bound missed by at most `slack`.
bool Within(double v, double min, double max, double slackMin, double slackMax)
{
    return v >= min - slackMin && v <= max + slackMax;
}

// k × 10^n, from the exact power rather than a product of tens (0.001 × 10 × 10
// is not 0.1).
double Decade(int k, int n) { return n >= 0 ? k * std::pow(10.0, n) : k / std::pow(10.0, -n); }

} // namespace

QString AxisLabel(double value, TAxisLabelStyle style)
{
    switch (style) {
    case TAxisLabelStyle::Significant:
        return FormatSignificant(1, value);
    case TAxisLabelStyle::Grouped:
        // The grouping of the number format (the program's separator, a
        // blank in French), not a literal blank of the picture, which a short
        // number would carry at its end.
        return platform::FormatFloat(QStringLiteral("#,##0"), value);
    case TAxisLabelStyle::Plain:
        break;
    }
    if (std::fabs(value) >= 10 || value == 0)
        return QString::number(std::nearbyint(value), 'f', 0);
    // As many decimals as the first significant digit needs, trailing zeros dropped.
    const int decimals = std::clamp(int(std::ceil(-std::log10(std::fabs(value)) - 1e-9)) + 5, 0, 15);
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

std::vector<TAxisTick> LogAxisTicks(double min, double max, TAxisLabelStyle style)
{
    std::vector<TAxisTick> ticks;
    if (!(min > 0) || !(max > min) || !std::isfinite(min) || !std::isfinite(max))
        return ticks;
    const int first = int(std::floor(std::log10(min) + kRelativeSlack));
    const int last = int(std::floor(std::log10(max) + kRelativeSlack));
    for (int n = first; n <= last; ++n)
        for (int k = 1; k <= 9; ++k) {
            const double v = Decade(k, n);
            if (!Within(v, min, max, kRelativeSlack * min, kRelativeSlack * max))
                continue;
            TAxisTick t;
            t.Value = v;
            t.Major = k == 1 || k == 5;
            if (t.Major)
                t.Label = AxisLabel(v, style);
            ticks.push_back(t);
        }
    return ticks;
}

double LinearAxisStep(double min, double max, int intervals)
{
    const double span = max - min;
    if (!(span > 0) || !std::isfinite(span) || intervals < 1)
        return 0;
    const double raw = span / intervals;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (double k : {1.0, 2.0, 5.0, 10.0})
        if (k * decade >= raw * (1 - kRelativeSlack))
            return k * decade;
    return 10 * decade;
}

double LinearAxisEnd(double min, double max, int intervals)
{
    // From 0 the end is at most `intervals` steps away and keeps the step;
    // from another start the longer range may ask a larger step, and the end
    // is raised to that one's multiple in turn.
    double end = max;
    for (int pass = 0; pass < 8; ++pass) {
        const double step = LinearAxisStep(min, end, intervals);
        if (!(step > 0))
            return max;
        const double next = std::ceil(end / step - kRelativeSlack) * step;
        if (LinearAxisStep(min, next, intervals) == step)
            return next;
        end = next;
    }
    return end;
}

std::vector<TAxisTick> LinearAxisTicks(double min, double max, int intervals, TAxisLabelStyle style)
{
    std::vector<TAxisTick> ticks;
    const double step = LinearAxisStep(min, max, intervals);
    if (!(step > 0))
        return ticks;
    const double slack = kRelativeSlack * (max - min);
    for (double n = std::floor(min / step + kRelativeSlack) + 1;; ++n) {
        const double v = n * step;
        if (!Within(v, min, max, slack, slack))
            break;
        ticks.push_back({v, true, AxisLabel(v, style)});
    }
    return ticks;
}

int AxisOffset(double exact, int length)
{
    if (!std::isfinite(exact))
        return 0;
    // Held within the axis before it is rounded to a whole unit.
    const double lo = std::min(0, length), hi = std::max(0, length);
    return int(std::nearbyint(std::clamp(exact, lo, hi)));
}

} // namespace fer
