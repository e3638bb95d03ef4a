// The row-header widths of the circuit sheet's data grids in each layout.
#include "circuitsheet/data_grid_layout.h"

#include <gtest/gtest.h>

namespace fer {
namespace {

// A header width is a base at 96 dpi multiplied by dpi / 96 and rounded to the nearest pixel, so
// 300 becomes 450 at 144 dpi. In one column both grids share the base 300; in two columns each has
// its own, 156 or 187.
TEST(DataGridLayout, TheRowHeadersAreSizedForTheLayoutTheGridAndTheResolution)
{
    using D = TDispositionTableaux;
    using G = TGrilleDonnees;
    const struct {
        D disposition;
        G grille;
        int dpi, largeur;
    } cases[] = {
        {D::UneColonne, G::Complementaires, 96, 300}, {D::UneColonne, G::Resultats, 96, 300},
        {D::DeuxColonnes, G::Complementaires, 96, 156}, {D::DeuxColonnes, G::Resultats, 96, 187},
        {D::UneColonne, G::Resultats, 144, 450},       {D::DeuxColonnes, G::Resultats, 120, 234}, // 233.75
        {D::DeuxColonnes, G::Complementaires, 120, 195}, {D::DeuxColonnes, G::Resultats, 72, 140}, // 140.25
    };
    for (const auto& c : cases)
        EXPECT_EQ(LargeurEntetes(c.disposition, c.grille, c.dpi), c.largeur)
            << int(c.disposition) << " " << int(c.grille) << " " << c.dpi;
}

} // namespace
} // namespace fer
