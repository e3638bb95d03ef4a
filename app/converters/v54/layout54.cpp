/*
 * Gives the record sizes and field offsets of version 5.4 as two shared constants, each built on
 * the first call and returned by reference.
 */
#include "converters/v54/layout54.h"

namespace fer::v54 {

const TAnsiSizes& Sizes54()
{
    static const TAnsiSizes s{4636, 2261, 509, 3195, 2064, 2492, 1365, 156, 109, 2495, 58};
    return s;
}

const TAnsiPlaces& Places54()
{
    // Filled by name in a lambda so that the result can be const; a place not named here keeps the
    // default of TAnsiPlaces.
    static const TAnsiPlaces p = [] {
        TAnsiPlaces p;
        p.srcNatSource = 42;
        p.srcNameNorme = 196;
        p.srcVerrou = 3091;
        p.srcARecalculer = 225;
        p.tabErrone = 557;
        p.kanErrone = 339;
        p.cirAmeCable = 174;
        p.cirCabMode = 175;
        p.cirVerrou = 199;
        p.cirNBCPH = 219;
        p.cirSPH = 222;
        p.cirNBCN = 227;
        p.cirNBCPE = 235;
        p.cirNbCab = 341;
        p.cirEtat = 437;
        p.cirRepAval = 574;
        p.optSMaxMulti = 74;
        return p;
    }();
    return p;
}

} // namespace fer::v54
