/*
 * Holds the record sizes of 5.6 and 5.7 and the byte places the conversion reads or sets, each
 * table built on first use and shared by reference. A place counts from the start of its record,
 * and the 5.6 and 5.7 places of a field have to match the runs that TStep56To57 carries. The 5.5
 * table starts as a copy of Places56, so a change there reaches that version too.
 */
#include "converters/v56/layout56.h"

namespace fer::v56 {

const TAnsiSizes& Sizes56()
{
    // Filled by position, so the order is that of the fields of TAnsiSizes.
    static const TAnsiSizes s{5689, 2815, 471, 4313, 3034, 3476, 1466, 156, 109, 6657, 380};
    return s;
}

const TAnsiSizes& Sizes57()
{
    static const TAnsiSizes s{5689, 2721, 881, 4410, 3030, 3614, 1672, 169, 109, 6657, 381};
    return s;
}

const TAnsiPlaces& Places56()
{
    static const TAnsiPlaces p = [] {
        TAnsiPlaces p;
        p.srcNatSource = 41;
        p.srcNameNorme = 213;
        p.srcVerrou = 3372;
        p.srcARecalculer = 242;
        p.tabErrone = 557;
        p.tabRecalculer = 3065;
        p.kanErrone = 357;
        p.kanRecalculer = 1458;
        p.cirAmeCable = 194;
        p.cirCabMode = 195;
        p.cirVerrou = 219;
        p.cirNBCPH = 239;
        p.cirSPH = 242;
        p.cirNBCN = 247;
        p.cirNBCPE = 255;
        p.cirNbCab = 361;
        p.cirEtat = 511;
        p.cirRepAval = 648;
        p.optSMaxMulti = 37;
        return p;
    }();
    return p;
}

const TAnsiPlaces& Places57()
{
    static const TAnsiPlaces p = [] {
        TAnsiPlaces p;
        p.srcNatSource = 41;
        p.srcNameNorme = 239;
        p.srcVerrou = 3398;
        p.srcARecalculer = 268;
        p.tabErrone = 583;
        p.tabRecalculer = 3051;
        p.kanErrone = 370;
        p.kanRecalculer = 1471;
        p.cirAmeCable = 194;
        p.cirCabMode = 195;
        p.cirVerrou = 237;
        p.cirNBCPH = 257;
        p.cirSPH = 260;
        p.cirNBCN = 265;
        p.cirNBCPE = 273;
        p.cirNbCab = 379;
        p.cirEtat = 529;
        p.cirRepAval = 692;
        p.optSMaxMulti = 37;
        return p;
    }();
    return p;
}

const TLinkPlaces& LinkPlaces57()
{
    // Also by position, in the order of TLinkPlaces; the last two repeat srcVerrou and
    // srcARecalculer of Places57.
    static const TLinkPlaces p{82,   81,   252,  159,  166,  266,  161,  168,  173,
                               4045, 4056, 4067, 3470, 3501, 3532, 115,  3398, 268};
    return p;
}

} // namespace fer::v56
