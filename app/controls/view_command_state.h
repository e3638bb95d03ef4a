#pragma once
// What a work view tells the main window's command rules: the kind of its
// active cell (and of the cell one column to its left), whether a circuit or
// a block of cells is selected, whether its lock commands apply, and the
// board diagram's active column. Each view that has cells fills it from its
// own grid; the main window reads it from the view shown.
#include <array>
#include <cstdint>

namespace fer {

// The kinds of cell: nothing, a circuit, a distribution (board, LV/LV
// transformer or busbar trunking), a sub-busbar, the normal supply, the
// backup supply.
enum TCellKind { ckNone = 0, ckCircuit = 1, ckDistrib = 2, ckSubBusbar = 3, ckSupplyN = 4, ckSupplyS = 5 };
// Every kind, in code order.
inline constexpr std::array<TCellKind, 6> kCellKinds = {ckNone,     ckCircuit, ckDistrib,
                                                        ckSubBusbar, ckSupplyN, ckSupplyS};

struct TViewCommandState {
    int activeCell = ckNone; // the kind of the active cell
    int leftCell = ckNone;   // the kind of the cell one column to its left
    bool circuitSelected = false;
    bool blockSelected = false;            // the view's grid has a block of cells selected
    bool lockEnabled = false, unlockEnabled = false;
    bool pasting = false;                  // the view's grid is pasting
    // The board diagram: its active column (0 none) and its number of columns.
    int activeColumn = 0;
    int columns = 0;
};

} // namespace fer
