#pragma once
// What leaving the circuit sheet's page "Aval" gives the circuit: the mark,
// UPS attribute, receiver count or consumption of the distribution it feeds,
// as its docked form left them. No widget.
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

namespace fer {

// A board fed: the circuit's receiver mark is the board's; its first
// attribute says whether the board has a UPS (1) or not (0).
void QuitteTabAval(TRecCir& cir, const TRecTab& board);
// A busbar trunking fed: the receiver mark is the trunking's; a trunking of
// another kind than 4 takes a single receiver.
void QuitteKanAval(TRecCir& cir, const TRecKan& kan);
// An LV/LV transformer fed: the first attribute follows its UPS and kind
// (1 a UPS, else 4 kind 2, 3 kind 1, 0); the receiver mark is its mark; its
// power in kVA ("250.00kVA") is the consumption unless it is of kind 2.
void QuitteTrAval(TRecCir& cir, const TRecTab& transfo);
// Whatever was fed: the downstream mark `repAval` (at most 25 characters)
// is also the receiver mark; at least one conductor of each kind.
void FinQuitteAval(TRecCir& cir, const QString& repAval);

} // namespace fer
