/*
 * Pure decisions for a drag over the diagram, computed from the arguments alone, so the caller
 * keeps the countdown and the active cell between calls.
 */
#include "boarddiagram/board_drops.h"

#include <algorithm>

namespace fer {

bool HoverAccepted(TDropKind kind, int col, int row, int columns)
{
    if (kind == TDropKind::None || row < 1 || row > 10 || col < 1)
        return false;
    // New circuits may go after the last one.
    if (kind == TDropKind::CircuitStyle || kind == TDropKind::CircuitBlock || kind == TDropKind::Circuits)
        return col <= columns + 1;
    return col <= columns;
}

int HoverCountdown(int countdown, bool onActive, TCellSight sight)
{
    if (onActive)
        return 10;
    // The result can pass below zero: from 1, a hidden cell gives -1, so an expiry test has to
    // accept negative values.
    switch (sight) {
    case TCellSight::Whole: return 0;
    case TCellSight::Partial: return countdown - 1;
    case TCellSight::Hidden: return countdown - 2;
    }
    return countdown;
}

platform::spread::TSS_CellCoord CellBeyondEdge(const platform::spread::TSS_CellCoord& active, int dx, bool down,
                                               int columns)
{
    platform::spread::TSS_CellCoord next = active;
    if (active.Row < 1 || active.Row > 10 || active.Col < 1 || active.Col > columns + 1)
        return next;
    // Sideways movement wins over `down`, so leaving by a bottom corner changes the column and
    // keeps the row.
    if (dx > 0)
        next.Col = std::min(active.Col + 1, columns + 1);
    else if (dx < 0)
        next.Col = std::max(active.Col - 1, 1);
    else if (down)
        next.Row = std::min(active.Row + 1, 10);
    return next;
}

} // namespace fer
