#pragma once
// A symbol of the palette applied to a cell of a circuit column of the board
// diagram: the symbol rules decide, the circuit's data follow, the circuit is
// written in one undo step named after it and the active cell moves on.
#include "platform/spread/spread_types.h"

#include <cstdint>

namespace fer {

class TBoardDiagram;

struct TSymbolClick {
    bool accepted = false;
    // The circuit's number (0 when nothing was written).
    int circuit = 0;
    // The cell the active cell goes to: the next column after a horizontal
    // symbol, else the next row (row 1 of the next column after row 10).
    platform::spread::TSS_CellCoord next;
};

// Symbol `id` applied to cell (col, row), 1 <= row <= 10, of a circuit or
// associated-circuit column; a locked circuit and a refused symbol change
// nothing. Incoming columns take no symbol here.
TSymbolClick ApplySymbolToCell(TBoardDiagram& model, uint8_t id, int col, int row);

} // namespace fer
