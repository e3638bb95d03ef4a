#pragma once
// Which rows of the board form's current balance ("Bilan des intensités")
// show, for the normal and the backup side. No widget.
#include <cstdint>

namespace fer {

struct TBalanceRows {
    bool Shown = false;  // the side's category: the board takes that supply in its mode
    bool Powers = false; // the power rows: the balance is counted in a power unit
    bool CosPhi = false; // the power-factor rows: an AC supply
};

// The rows of one side of a board in mode `modeTab` (1 normal, 2 both, 3
// backup), the balance counted in `unit` (1 A, 2 kW, 3 W, 4 kVA, 5 VA),
// `sourceIsDC` that side's supply a battery (a normal battery's balance is
// in kW or W only).
TBalanceRows BalanceRows(bool backup, uint8_t modeTab, int unit, bool sourceIsDC);

} // namespace fer
