#include "sizing/two_decimals.h"

#include <cmath>
#include <cstdint>

namespace fer {

void AjouteDeuxDecimales(QString& out, double v)
{
    // A negative value (−0 included), one too large for the sum below or not
    // a number: Qt's own conversion.
    if (std::signbit(v) || !(v < 1e15)) {
        out += QString::number(v, 'f', 2);
        return;
    }
    // v = mantisse·2^(e−53) exactly, so v·100 = mantisse·100 / 2^(53−e) with
    // mantisse·100 below 2^60; v < 2^50 puts the shift at 3 or more.
    int e = 0;
    const double m = std::frexp(v, &e);
    const std::uint64_t p = std::uint64_t(std::ldexp(m, 53)) * 100u;
    const int shift = 53 - e;
    std::uint64_t centiemes = 0;
    if (shift < 64) {
        centiemes = p >> shift;
        const std::uint64_t reste = p & ((std::uint64_t(1) << shift) - 1);
        if (reste >= (std::uint64_t(1) << (shift - 1)))
            ++centiemes;
    } // else v·100 < 2^60 / 2^64: below a half, no hundredth
    char16_t chiffres[24];
    int n = int(sizeof chiffres / sizeof chiffres[0]);
    std::uint64_t reste = centiemes;
    chiffres[--n] = char16_t(u'0' + reste % 10);
    reste /= 10;
    chiffres[--n] = char16_t(u'0' + reste % 10);
    reste /= 10;
    chiffres[--n] = u'.';
    do {
        chiffres[--n] = char16_t(u'0' + reste % 10);
        reste /= 10;
    } while (reste != 0);
    out.append(reinterpret_cast<const QChar*>(chiffres + n), qsizetype(sizeof chiffres / sizeof chiffres[0]) - n);
}

} // namespace fer
