/*
 * Picks one coefficient by device kind and by side, board or upstream; kinds in neither group keep
 * 1.
 */
#include "calcrules/protection_derating.h"

namespace fer {

double GetCoefTempProt(const TCoefTempInput& in, int kind, bool board, bool force, double given, int mode)
{
    // Mode 4 is tested first, so it gives 1 even when `force` is set.
    if (mode == 4)
        return 1;
    if (!force && !in.Marine)
        return 1;
    const bool relay = kind == 6 || kind == 8 || kind == 9;
    const bool fuse = kind == 7 || kind == 16 || (kind >= 18 && kind <= 20);
    double k = 1;
    if (board || mode == 3) {
        if (relay)
            k = in.AvalLocDeclasstTh;
        else if (fuse)
            k = in.AvalModeTab == 1 || in.AvalModeTab == 2 ? in.AvalKDeclFusN : in.AvalKDeclFusS;
    } else {
        if (relay)
            k = in.AmontLocDeclasstTh;
        else if (fuse)
            k = mode == 2 ? in.AmontKDeclFusA : given;
    }
    // A coefficient left at 0 counts as 1, otherwise it would cancel the setting.
    return k == 0 ? 1 : k;
}

} // namespace fer
