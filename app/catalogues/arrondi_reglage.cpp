#include "catalogues/arrondi_reglage.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace fer {

namespace {

// Decimals of a value as printed.
int DecimalsOf(const QString& text)
{
    const int dot = text.indexOf(u'.');
    const int exp = text.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (dot < 0)
        return 0;
    return (exp > dot ? exp : int(text.size())) - dot - 1;
}

// Decimals of a value printed with five decimals, its trailing zeros left out.
int DecimalsOfFixed5(double v)
{
    const QString text = QString::number(v, 'f', 5);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'0')
        --end;
    return DecimalsOf(text.left(end));
}

} // namespace

double ArrondiPuissance10(int exponent, int mode, double value)
{
    if (exponent > 0) {
        const double p = std::pow(10.0, exponent);
        return std::nearbyint(value / p) * p;
    }
    const double scale = std::pow(10.0, -exponent);
    const double scaled = value * scale;
    const double nearest = std::nearbyint(scaled);
    if (mode == 0 || std::fabs(scaled - nearest) < 1e-7)
        return nearest / scale;
    return (mode == 1 ? std::floor(scaled) : std::ceil(scaled)) / scale;
}

double ArrondiDecimales(int exponent, double value) { return ArrondiPuissance10(exponent, 0, value); }

double ArrondiReglage(int kind, bool stepFlag, double value, double refA, double refB)
{
    (void)stepFlag;
    if (!std::isfinite(value))
        return value;
    if (kind == 1 || kind == 6 || kind == 10 || kind == 17)
        return ArrondiPuissance10(-7, 0, value);
    const double v = ArrondiPuissance10(-5, 0, value);
    const int d = DecimalsOfFixed5(v);
    if (!(refA > 0))
        return v;
    int c = DecimalsOf(QString::number(refA, 'g', 5));
    if (refB > 0) {
        int cb = DecimalsOf(QString::number(refB, 'g', 5));
        if (cb == 0)
            cb = c;
        c = std::max(c, cb);
    }
    return c < d ? ArrondiPuissance10(-c, 2, v) : v;
}

} // namespace fer
