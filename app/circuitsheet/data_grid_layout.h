#pragma once
// The two layouts of the circuit sheet's data grids ("Tableaux de données"):
// "Sur une colonne" or "Sur deux colonnes", and the width of the grids' row
// headers in each, for the screen's resolution. No widget.
#include <cstdint>

namespace fer {

enum class TDispositionTableaux : std::uint8_t { UneColonne, DeuxColonnes };

enum class TGrilleDonnees : std::uint8_t { Complementaires, Resultats };

// Pixels at `dpi` (rounded as a screen scaling does): 300 at 96 dpi in one
// column; in two, 156 for the complementary data and 187 for the results.
int LargeurEntetes(TDispositionTableaux disposition, TGrilleDonnees grille, int dpi);

} // namespace fer
