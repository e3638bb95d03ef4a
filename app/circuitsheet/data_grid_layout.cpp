#include "circuitsheet/data_grid_layout.h"

namespace fer {

namespace {

// a × b / c rounded half away from zero, for positive sizes.
int MulDiv(int a, int b, int c) { return c > 0 ? int((int64_t(a) * b * 2 + c) / (int64_t(c) * 2)) : a; }

} // namespace

int LargeurEntetes(TDispositionTableaux disposition, TGrilleDonnees grille, int dpi)
{
    int a96 = 300;
    if (disposition == TDispositionTableaux::DeuxColonnes)
        a96 = grille == TGrilleDonnees::Complementaires ? 156 : 187;
    return MulDiv(a96, dpi, 96);
}

} // namespace fer
