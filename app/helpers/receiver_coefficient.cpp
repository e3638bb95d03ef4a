/*
 * Gives 1.0 at once for certain protection kinds and for a circuit with Variateur set; otherwise
 * the style's base kind picks the rule, sometimes with the protection kind or x.
 */
#include "helpers/receiver_coefficient.h"

#include <QString>
#include <initializer_list>

namespace fer {

float CoefProtRecepteur(const TStyle& style, uint8_t protBase, float x)
{
    if ((protBase >= 10 && protBase <= 16) || protBase == 18 || style.Circuit.Variateur)
        return 1.0f;
    const auto in = [protBase](std::initializer_list<int> set) {
        for (int v : set)
            if (v == protBase)
                return true;
        return false;
    };
    switch (style.BaseStd) {
    case 1: return in({1, 2, 3, 7, 9, 17, 19, 20}) ? 1.6f : 1.0f;
    case 3: {
        const bool renamed = style.StyleName.text().compare(style.StyleBase.text(), Qt::CaseInsensitive) != 0 &&
                             style.Recepteur.IDIN > 1;
        // With IDIN at 1, an x of 6.5 gives 6.5 and an x of 0 gives 1. Writing the test as !(x >
        // 0) also sends a NaN to IDIN, which x <= 0 would let through.
        return (renamed || !(x > 0)) ? style.Recepteur.IDIN : x;
    }
    case 8: return protBase == 9 ? 2.0f : 1.5f;
    case 9:
        if (in({2, 3, 5, 6, 7, 8, 9, 16, 18, 19, 20}))
            return 2.0f;
        if (in({1, 4, 17}))
            return 1.2f;
        return 1.0f;
    default: return 1.0f;
    }
}

} // namespace fer
