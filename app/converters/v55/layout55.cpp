/*
 * Gives the sizes and places of the 5.5 records, starting from the 5.6 places and replacing the
 * two that differ in 5.5.
 */
#include "converters/v55/layout55.h"

#include "converters/v56/layout56.h"

namespace fer::v55 {

const TAnsiSizes& Sizes55()
{
    static const TAnsiSizes s{4636, 2780, 509, 4100, 2530, 2495, 1466, 156, 109, 3476, 380};
    return s;
}

const TAnsiPlaces& Places55()
{
    static const TAnsiPlaces p = [] {
        TAnsiPlaces p = v56::Places56(); // the leading fields lie alike
        p.tabRecalculer = 2453;
        p.optSMaxMulti = 70;
        return p;
    }();
    return p;
}

} // namespace fer::v55
