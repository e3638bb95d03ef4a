#include "catalogues/arrondi_reglage.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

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
// A value already rounded to five decimals is the double nearest k / 10^5 for
// a whole k, and prints as k's digits: its decimals are 5 less the trailing
// zeros of k. Values too large for that exactness are printed.
int DecimalsOfFixed5(double v)
{
    if (std::fabs(v) < 1e9) {
        long long k = std::llround(v * 1e5);
        if (double(k) / 1e5 == v) {
            if (k == 0)
                return 0;
            int d = 5;
            while (d > 0 && k % 10 == 0)
                k /= 10, --d;
            return d;
        }
    }
    const QString text = QString::number(v, 'f', 5);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u'0')
        --end;
    return DecimalsOf(text.left(end));
}

// Decimals of a reference printed with five significant digits. The
// references are a device's few ratings and settings, met again and again:
// the last ones printed are remembered by their bits.
int DecimalsOfSignificant5(double ref)
{
    struct TEntry {
        std::uint64_t Bits = 0;
        int Decimals = -1;
    };
    thread_local std::array<TEntry, 1024> kept{};
    std::uint64_t bits = 0;
    std::memcpy(&bits, &ref, sizeof bits);
    TEntry& e = kept[(bits ^ (bits >> 29) ^ (bits >> 47)) % kept.size()];
    if (e.Decimals < 0 || e.Bits != bits) {
        e.Bits = bits;
        e.Decimals = DecimalsOf(QString::number(ref, 'g', 5));
    }
    return e.Decimals;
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
    int c = DecimalsOfSignificant5(refA);
    if (refB > 0) {
        int cb = DecimalsOfSignificant5(refB);
        if (cb == 0)
            cb = c;
        c = std::max(c, cb);
    }
    return c < d ? ArrondiPuissance10(-c, 2, v) : v;
}

} // namespace fer
