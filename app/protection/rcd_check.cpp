/*
 * Judges a candidate's residual-current device in order: whether one is required, sensitivity
 * class, delay, then adjustable sensitivity. The reasons are gathered in the caller's set, and the
 * answer is true exactly when that set stays empty.
 */
#include "protection/rcd_check.h"

namespace fer {

// Bounds of 100 and 300 accept 99.9 to 300.3.
bool DansPlageTol(double minimum, double maximum, double value)
{
    return minimum - minimum / 1000 <= value && maximum + maximum / 1000 >= value;
}

bool VerifDDRDisj(bool delayRequired, std::int32_t delay, std::uint8_t code, double irDiff, const TDonDisjCir& d,
                  TRaisonsRejet& reasons, bool imposed, bool withRanges)
{
    reasons.reset();
    const bool nonSep = d.DDR_Non_Sep;
    if (!imposed && !nonSep)
        return true;
    if (code < 2 || code > 5) {
        if (nonSep)
            reasons.set(17);
        return !nonSep;
    }
    // Slot of the sensitivity class: code 4 slot 1, 3 slot 2, 2 slot 3, 5 slot 4.
    const int slot = code == 4 ? 1 : code == 3 ? 2 : code == 2 ? 3 : 4;
    if (!d.DDR.at(slot)) {
        reasons.set(7);
        return false;
    }
    if (delayRequired) {
        const bool fits = withRanges ? DansPlageTol(d.TempoDiff_Min, d.TempoDiff_Max, delay) : d.TempoDiff_Max > 0;
        if (!fits) {
            if (nonSep) {
                reasons.set(7);
                return false;
            }
            // No return here: with code 5 the sensitivity test still runs, so 9 and 8 can come
            // back together.
            reasons.set(9);
        }
    }
    if (code == 5) {
        // With ranges, an irDiff of 0 passes whatever the bounds are.
        const bool fits =
            withRanges ? DansPlageTol(d.IrDiff_Min, d.IrDiff_Max, irDiff) || irDiff == 0 : d.IrDiff_Max > 0;
        if (!fits)
            reasons.set(nonSep ? 7 : 8);
    }
    return reasons.none();
}

} // namespace fer
