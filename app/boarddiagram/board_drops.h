#pragma once
// What may be dropped onto the board diagram from outside it, and where: a
// symbol of this project window's palette, a circuit-style button of its
// launch pad, a picture of the standard diagrams, circuits of another
// project window (Ctrl held). The rules of the hover (which cells accept,
// when the active cell follows the pointer) without a window.
#include "platform/spread/spread_types.h"

namespace fer {

enum class TDropKind { None, PaletteSymbol, CircuitStyle, CircuitBlock, Picture, Circuits };

// The payload of a picture dragged from the standard diagrams: its file's path (UTF-8).
inline constexpr const char* kDiagramFileMime = "application/x-ferlan-diagram-file";

// How much of a cell the grid shows.
enum class TCellSight { Whole, Partial, Hidden };

// Whether hovering cell (col, row) accepts the object: a column of the
// diagram (any column up to the empty one after the last for circuits and
// circuit styles) and rows 1 to 10 (the active row for the hover inside the grid).
bool HoverAccepted(TDropKind kind, int col, int row, int columns);

// The countdown before the active cell follows the pointer: back to 10 on
// the active cell; else 0 over a cell seen whole, one less over a cell seen
// in part, two less over a hidden one.
int HoverCountdown(int countdown, bool onActive, TCellSight sight);

// The active cell once the pointer left the grid beyond its right edge
// (dx 1), its left edge (dx -1) or its bottom (down): the next column (at
// most the empty one after the last), the previous one (at least 1), the
// next row (at most 10). Unchanged while the active cell is out of rows
// 1..10 or out of the columns.
platform::spread::TSS_CellCoord CellBeyondEdge(const platform::spread::TSS_CellCoord& active, int dx, bool down,
                                               int columns);

// A drop acts only on the active cell.
inline bool DropActs(const platform::spread::TSS_CellCoord& at, const platform::spread::TSS_CellCoord& active)
{
    return at.Col == active.Col && at.Row == active.Row && at.Col >= 1 && at.Row >= 1;
}

} // namespace fer
