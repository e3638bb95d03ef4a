/*
 * Builds the 256 colours once, on first use, and answers lookups from that table. Indexes 10 to
 * 249 are computed by shade() from a hue, a brightness and a saturation; the basic colours and the
 * greys are listed. Both searches compare red, green and blue without alpha.
 */
#include "platform/dxf/aci_palette.h"

#include <array>

namespace platform {

namespace {

// One shade of a hue row: the brightest channel at `value`, the weakest at
// value × (1 - saturation), the middle one between them by the hue's place.
QRgb shade(int hue, double value, double saturation)
{
    const double max = value, min = value * (1.0 - saturation);
    // Hues run from 0 to 345, so the sector is 0 to 5 and `f` the place inside it.
    const int sector = hue / 60;
    const double f = double(hue % 60) / 60.0;
    const double rising = min + (max - min) * f, falling = max - (max - min) * f;
    double r = 0, g = 0, b = 0;
    switch (sector) {
    case 0: r = max, g = rising, b = min; break;
    case 1: r = falling, g = max, b = min; break;
    case 2: r = min, g = max, b = rising; break;
    case 3: r = min, g = falling, b = max; break;
    case 4: r = rising, g = min, b = max; break;
    default: r = max, g = min, b = falling; break;
    }
    return qRgb(int(r), int(g), int(b));
}

std::array<QRgb, 256> build()
{
    std::array<QRgb, 256> p{};
    const QRgb basic[10] = {qRgb(0, 0, 0),     qRgb(255, 0, 0),     qRgb(255, 255, 0),  qRgb(0, 255, 0),
                            qRgb(0, 255, 255), qRgb(0, 0, 255),     qRgb(255, 0, 255),  qRgb(255, 255, 255),
                            qRgb(128, 128, 128), qRgb(192, 192, 192)};
    for (int i = 0; i < 10; ++i)
        p[i] = basic[i];
    const int values[5] = {255, 204, 153, 127, 76};
    for (int i = 10; i < 250; ++i) {
        // The integer division comes first, so ten indexes share a hue. Index 21 gives hue 15 and
        // k = 1: value 255, saturation 0.5, colour (255, 159, 127).
        const int hue = (i - 10) / 10 * 15;
        const int k = (i - 10) % 10;
        p[i] = shade(hue, values[k / 2], k % 2 ? 0.5 : 1.0);
    }
    const int greys[6] = {51, 91, 132, 173, 214, 255};
    for (int i = 0; i < 6; ++i)
        p[250 + i] = qRgb(greys[i], greys[i], greys[i]);
    return p;
}

const std::array<QRgb, 256>& palette()
{
    static const std::array<QRgb, 256> p = build();
    return p;
}

} // namespace

QRgb AciRgb(int index) { return index >= 0 && index < 256 ? palette()[index] : qRgb(0, 0, 0); }

int AciExactIndex(QRgb rgb)
{
    const QRgb c = rgb & 0xFFFFFF;
    // Some colours occur twice: pure red is both 1 and 10, and 1 is returned.
    for (int i = 0; i < 256; ++i)
        if ((palette()[i] & 0xFFFFFF) == c)
            return i;
    return -1;
}

int AciNearestIndex(QRgb rgb)
{
    if ((rgb & 0xFFFFFF) == 0)
        return 7;
    int best = 1;
    long bestDistance = -1;
    for (int i = 1; i < 256; ++i) {
        if (i == 7)
            continue;
        const QRgb c = palette()[i];
        const long dr = qRed(c) - qRed(rgb), dg = qGreen(c) - qGreen(rgb), db = qBlue(c) - qBlue(rgb);
        const long d = dr * dr + dg * dg + db * db;
        // A tie keeps the lower index. White skips 7 and gives 255.
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace platform
