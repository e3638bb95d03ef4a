/*
 * Picks the derating rule by device kind: a temperature column of the breaker's table, a factor on
 * the fuse or relay current, or the plain rating.
 */
#include "protection/derated_rating.h"

#include "catalogues/dta_cons.h"
#include "protection/breaker_data.h"

#include "platform/dataset/real48.h"

#include <cmath>

namespace fer {

namespace {

float FirstDerated(const TTypDIS& dis, int column)
{
    double values[11];
    // CalibreDec counts from 1, the array from 0.
    for (int i = 1; i <= 11; ++i)
        values[i - 1] = dis.CalibreDec.at(i);
    return FirstPositiveValue(values, 10, column);
}

} // namespace

float GetCalibreDeclasse(const TDtaCons* dta, int relayNo, int kind, const TTabOptions& options, const TTypDIS& dis,
                         double protCalibre, double fuseRating, double previous, double fuseFactor)
{
    switch (kind) {
    case 1:
    case 5:
    case 17: return FirstDerated(dis, options.LocTetaProtDis);
    case 2:
    case 3:
    case 4: return FirstDerated(dis, options.LocTetaProtPdj);
    case 7:
    case 8:
    case 9:
    case 16:
    case 18:
    case 19:
    case 20: {
        // Rounded to a whole number: 63 × 0.9 = 56.7 gives 57. A result that is not finite gives
        // −1.
        const double v = std::nearbyint(fuseRating * fuseFactor);
        return std::isfinite(v) ? float(v) : -1.0f;
    }
    case 6: {
        double r = 0;
        if (relayNo > 0) {
            const TypDth* relay = dta ? dta->Dth.At(relayNo) : nullptr;
            if (!relay)
                return -1;
            r = std::nearbyint(platform::real48ToDouble(relay->Iemax.bytes));
        }
        // A positive relay current replaces `previous`; relay number 0 needs no loaded file.
        // Unlike the fuse's, this product is not rounded.
        const double v = (r > 0 ? r : previous) * double(options.LocDeclasstTh);
        return std::isfinite(v) ? float(v) : -1.0f;
    }
    case 10: return float(protCalibre);
    // Kinds 0 and 11 to 15 end here with 0.
    default: return kind >= 0 && kind <= 15 ? 0.0f : -1.0f;
    }
}

} // namespace fer
