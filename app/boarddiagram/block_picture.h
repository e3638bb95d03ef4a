#pragma once
// The picture of a block of circuits: their board-diagram columns drawn into
// a recorded page of their own (cells 30 units high), the picture that goes
// on the clipboard beside the copied circuits and that a drag of circuits shows.
#include "platform/metafile/metafile.h"

#include <QPixmap>

namespace fer {

class TBoardDiagram;
class TCirArray;

struct TBlockPicture {
    platform::TMetafile page;
    int width = 0, height = 0;
    // The number of columns drawn.
    int columns = 0;
};

// The columns of `records` found in the diagram of `model` (the first by
// the first item found, the last by the last one if it has the same board),
// drawn three cells wide with their pictures, connections and earth bar when
// `imagesShown`, else their symbols alone. False when no item is in the
// diagram (after it was built again once) or when drawing failed.
bool GetImage(TBoardDiagram& model, const TCirArray& records, bool imagesShown, TBlockPicture& out);

// What a drag of the circuits shows: the picture stretched on the tooltip
// background, ten pixels a cell at 96 dots per inch (scaled to the screen),
// `cellsPerColumn` cells a column and eleven cells high; its hot spot is its
// top left corner.
QPixmap DragPixmap(const TBlockPicture& picture, double cellsPerColumn);

} // namespace fer
