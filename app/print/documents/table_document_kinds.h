#pragma once
// The kind codes of the documents printed as tables.

namespace fer {

// The kind codes whose models are tables the composition edits: sources,
// circuits, boards, LV/LV transformers, busbar trunking, bills, costs, power
// balance, routes, exchange journal, UPS and arc-flash labels.
bool IsTableCompositionKind(int kind);

} // namespace fer
