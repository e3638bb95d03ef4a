/*
 * Evaluates curve functions, writes axis labels and converts between values and pixels. The label
 * functions take the decade of a number from DecadeOf, round the number scaled by it and pass the
 * result to DecimalText. The value-to-pixel and segment functions round through Rnd, where -1
 * stands for a result that is not finite; a point one pixel before the origin gives -1 too.
 */
#include "curves/curve_functions.h"

#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <QXmlStreamWriter>

#include <cfenv>
#include <cmath>
#include <limits>

namespace fer {

namespace {

int Rnd(double v) { return std::isfinite(v) ? int(std::nearbyint(v)) : -1; }

QString DecimalText(double v, int decimals)
{
    QString s = QString::number(v, 'f', decimals);
    return s.replace(QLatin1Char('.'), platform::FormatSettings().DecimalSeparator);
}

} // namespace

double TCurveFunction::Calculate(double x) const
{
    // The flags are sticky, so one left by earlier arithmetic would otherwise be charged to this
    // call.
    std::feclearexcept(FE_OVERFLOW | FE_UNDERFLOW);
    const double v = OnCalculate(x);
    if (std::fetestexcept(FE_OVERFLOW) || std::isinf(v))
        return std::numeric_limits<double>::max();
    if (std::fetestexcept(FE_UNDERFLOW) && v != 0 && std::fabs(v) < std::numeric_limits<double>::min())
        return std::numeric_limits<double>::min();
    return v;
}

double DecadeOf(double x)
{
    if (std::fabs(x) <= 1e-12)
        return 1;
    double d = 1;
    if (std::trunc(x) > 0) {
        while (std::trunc(x / (10 * d)) != 0)
            d *= 10;
        return d;
    }
    if (x <= -1)
        return 1;
    const double a = std::fabs(x);
    // For 0.03, d goes 1, 0.1, 0.01 and stops there, since 0.03 / 0.01 has a non-zero whole part.
    while (std::trunc(a / d) == 0)
        d /= 10;
    return d;
}

QString FormatSignificant(int n, double x)
{
    const double m = DecadeOf(x);
    const float f = std::pow(10.0f, float(n - 1));
    const double v = std::nearbyint(x * f / m) / (f / m);
    // With n = 3, x = 1234 has decade 1000, rounds to 1230 and gets d = -1, hence no decimals; x =
    // 0.0456 has decade 0.01 and gets 4 decimals.
    const int d = n - int(std::nearbyint(std::log10(m))) - 1;
    return DecimalText(v, d <= 0 ? 0 : d);
}

QString FormatSignificantLinear(int n, double x)
{
    const double m = DecadeOf(x);
    const float f = std::pow(10.0f, float(n - 1));
    const double v = std::nearbyint(x * f / m) / (f / m);
    const int d = n - int(std::nearbyint(m)) - 1;
    return DecimalText(v, d <= 0 ? 0 : d);
}

double LogPixelToValue(double p, double min, double scale)
{
    return (min > 0 && scale > 0) ? std::pow(10.0, std::log10(min) + p / scale) : -1;
}

double LinPixelToValue(double p, double min, double scale)
{
    return (min >= 0 && scale > 0) ? min + p / scale : -1;
}

int LogValueToPixel(double min, double scale, double v)
{
    return (v > 0 && min > 0) ? Rnd((std::log10(v) - std::log10(min)) * scale) : -1;
}

int LinValueToPixel(double min, double scale, double v)
{
    return (v >= 0 && min >= 0) ? Rnd((v - min) * scale) : -1;
}

int LineYAtX(double x, double x0, double y0, double x1, double y1)
{
    // An upright segment has no single Y at this X and would divide by zero, so its middle is
    // taken.
    if (x0 == x1)
        return Rnd((y0 + y1) / 2);
    const double s = (y0 - y1) / (x0 - x1);
    return Rnd(s * x + y0 - s * x0);
}

int LineXAtY(double y, double x0, double y0, double x1, double y1)
{
    if (y0 == y1)
        return Rnd((x0 + x1) / 2);
    const double s = (x0 - x1) / (y0 - y1);
    return Rnd(s * y + x0 - s * y0);
}

void AddValueChild(QXmlStreamWriter& xml, const QString& name, double value)
{
    xml.writeTextElement(name, platform::FloatToStr(value));
}

} // namespace fer
