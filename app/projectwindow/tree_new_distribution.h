#pragma once
// "Nouvelle distribution" of the distribution tree's menu: a board, an LV/LV
// transformer or a busbar trunking made by the active work view after its
// last circuit, with the built-in style of its kind.
#include <cstdint>

namespace fer {

class TProjectDocument;

// The kinds of the menu's three items.
enum class TNewDistributionKind : uint8_t { Board, Transformer, Trunking };

// The built-in style number of a kind: 6 board, 9 LV/LV transformer, 7 busbar trunking.
int NewDistributionStyle(TNewDistributionKind kind);

// The active view asked for its insertion place, made to go past it and to
// create the record of the kind's style; every view but the general diagram
// then refreshes. Nothing without an active view.
void NewDistributionFromTree(TProjectDocument& doc, TNewDistributionKind kind);

} // namespace fer
