#pragma once
// The colour of a circuit in the grids and diagrams by its state and the
// display theme: the calculation state (theme 0), the sizing criterion
// (1), the non-compliant criterion (2), the selectivity on short circuit (3)
// and the residual-current selectivity (4).
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TThemeColours;

// Themes 1 to 4; theme 0 is the document's own (vital kinds included).
uint32_t ThemeCirColor(const TThemeColours& colours, const TRecCir& rec, uint8_t state, int theme,
                       uint32_t colorEtat);

} // namespace fer
