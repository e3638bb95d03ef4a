#pragma once
// The entries of the project window's circuit band given to the circuits of
// board diagram columns: a style, a consumption, a length or a designation,
// each with the consequences the circuit sheet's entry has (recalculation
// marks, standard receiver, cable mark). Locked circuits are left as they are.
#include "records/rec_cir.h"

namespace fer {

class TBoardDiagram;

// The kinds of entry (those of the band's message).
inline constexpr int kBandStyle = 2, kBandConsommation = 5, kBandLongueur = 6, kBandDesignation = 13;

// Applies entry `kind` of `source` to the circuit of grid column `col` (a
// circuit or an associated circuit of the diagram; the empty column after
// the last for a style, which makes a new circuit). The caller frames it in
// one undo step. True when the column is to be shown again.
bool AppliqueSaisieBandeau(TBoardDiagram& model, int kind, const TRecCir& source, int col);

} // namespace fer
