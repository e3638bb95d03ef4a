#pragma once
// What the board diagram answers as a work view of its project window,
// without a window: the columns an assignment covers and its application,
// the values a selected block shows in the circuit band, the columns kept
// frozen, the records of a selected block and the distribution's datasets.
#include "records/rec_cir.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace fer {

class TBoardDiagram;
class TCirArray;

// The columns first..last an assignment of extent 0 (the selected columns
// sel1..sel2, clipped to the diagram) or 1 (every circuit column) covers; a
// diagram without columns gives 1..1.
struct TColumnRange {
    int first = 1;
    int last = 1;
};
TColumnRange AffectationColumns(const TBoardDiagram& model, int extent, int sel1, int sel2);

// The assignment callback: the record (changed and written by it), the
// circuit's global number and the value; true when it changed the circuit.
using TAffectCallback = std::function<bool(TRecCir& rec, int32_t num, int32_t value)>;

// Applies `affect` over an extent: 2 every circuit of the project that can
// be read, else the circuits (receiver kinds 1 to 10) of columns first..last;
// the caller frames it in an undo step. The global numbers of the circuits to
// be shown again (every one reached for extent 2, those changed otherwise);
// the columns touched are marked to be completed again.
std::vector<int> ApplyAffectation(TBoardDiagram& model, int extent, int first, int last, int32_t value,
                                  const TAffectCallback& affect);

// The circuit band's values for a block of columns c1..c2: the first
// column's style, consumption and length (empty when it holds no circuit),
// and the flags of what the others do not share (2 style, 4 consumption, 8
// length, a busbar's length aside).
struct TBlockBand {
    QString style, consumption, length;
    int flags = 0;
};
TBlockBand BlockBand(TBoardDiagram& model, int c1, int c2);

// The number of columns the grid keeps frozen for the option `option`: none
// for 0, the incoming columns when the option does not leave circuits to scroll.
int FrozenColumns(int option, int columns, int incoming);

// The records of columns c1..c2 (rows and -1 as the grid gives them): a
// column's circuit, a busbar's associated circuit only after its busbar in
// the block, a feeder followed by the distribution it feeds and by the UPS of
// a board that has one.
void SelectBlock2CirArray(TBoardDiagram& model, int c1, int c2, TCirArray& records);

// The distribution's record put into the boards dataset (record types 26 and
// 28) or the trunkings dataset, both emptied first.
void UpdateFerDSDistribution(TBoardDiagram& model, const void* distrib, uint8_t recordType);
// The normal (true) or backup supply record put into its row of the sources dataset.
void UpdateFerDSSource(TBoardDiagram& model, bool normale);

} // namespace fer
