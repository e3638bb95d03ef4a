#pragma once
// The commands of the search results' rows: "Retirer de la sélection" takes
// the selected rows out of the grid, "Vider la sélection" empties it once the
// user agrees, "Déplacer vers le haut" / "Déplacer vers le bas" swap the
// active row with its neighbour, and "Imprimer la sélection" gathers the
// circuits of the circuit grid's rows for the dossier printer. The grid
// only is changed: the project keeps its circuits.
#include <cstdint>

namespace fer {

enum class TShowVision : std::uint8_t;
class TCirArray;
class TCustomFSpread8;
class TProjectDocument;

struct TFoundRowCommands {
    bool edit = false;  // "Editer..."
    bool goTo = false;  // "Atteindre"
    bool sup = false;   // "Retirer de la sélection"
    bool clear = false; // "Vider la sélection"
    bool up = false;    // "Déplacer vers le haut"
    bool down = false;  // "Déplacer vers le bas"
    bool print = false; // "Imprimer la sélection"
};

// What is offered on row `row` (1-based) of `grid`, the circuit grid when
// `circuits`, while the project window shows the view `shown`: a data row is
// edited, and gone to only from a view that shows it (the quick-entry grid,
// the board diagram or the general diagram); the removal and the print show
// on a data row of the circuit grid only.
TFoundRowCommands FoundRowCommandsOf(TCustomFSpread8& grid, int row, bool circuits, TShowVision shown);

// The rows of the selected block, else row `row`, taken out; false when none was.
bool RemoveFoundRows(TCustomFSpread8& grid, int row);
// Every row taken out after "Supprimer tous les éléments de la sélection ?"; false when refused.
bool ClearFoundRows(TCustomFSpread8& grid);
// Row `row` swapped with the row above (`up`) or below, over every column; the
// active row follows it. False at the grid's edge.
bool MoveFoundRow(TCustomFSpread8& grid, int row, bool up);
// The circuit records of the rows of the circuit grid, looked up by their
// reference ("Repere"); a reference the project no longer holds gives an
// empty record.
void FoundCircuits(TProjectDocument& doc, TCustomFSpread8& grid, TCirArray& out);

} // namespace fer
