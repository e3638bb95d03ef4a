#pragma once
// The general diagram's circuits on the clipboard: the records of a
// selection in tree order (each feeder followed by its distribution, that
// distribution's UPS, its associated circuits and then what hangs under it),
// copied, cut, deleted ("Couper") and pasted under the selected distribution
// ("Coller"). Each change is one undo step closed on every path.
#include "boarddiagram/board_work_view.h"
#include "generaldiagram/general_selection.h"
#include "helpers/rec_array.h"

#include <QRect>
#include <optional>

namespace fer {

class TGeneralDiagram;
class TProjectDocument;

// The records of the circuits in the block (else of the cell (col, row)),
// ordered depth first as described above, added to `out`.
void SelectBlock2CirArray(TProjectDocument& doc, const TGeneralDiagram& diagram, const std::optional<QRect>& block,
                          int col, int row, TCirArray& out);
// Records collected in any order added to `out` in tree order (the ordering alone).
void OrderCirArray(std::vector<TTRec> records, TCirArray& out);

// The circuit band's values for the records of a selected block: the first
// record's style, consumption and cable length, and the flags of what the
// further circuits do not share (2 style, 4 consumption, 8 length, a
// sub-busbar's length aside). Empty with fewer than two records.
TBlockBand BlockBandOfRecords(const TCirArray& records);

// Copies the selection's records to the clipboard; false when the project
// may not be modified or there is nothing to copy.
bool CopySelection(TProjectDocument& doc, const TGeneralDiagram& diagram, const std::optional<QRect>& block, int col,
                   int row);

// Deletes, in the step "Couper", the topmost circuit of each column of the
// block (without a block the selected circuit). `sel` becomes the parent
// board or sub-busbar of the last circuit deleted. True when one went.
bool DeleteSelection(TProjectDocument& doc, const TGeneralDiagram& diagram, const std::optional<QRect>& block,
                     TSelection& sel);

// Pastes the records under the selected distribution or sub-busbar (`sel`
// above 9999; a selected circuit pastes nothing), in the step "Coller": once
// onto one cell, else as many times as the block's columns hold copies.
// With an active cell they go at the place found under it (a distribution
// without circuits: right after its feeder); without one after the
// distribution's last circuit. The node then shows the distribution's
// available current. True when records went in.
bool PasteCirArray(TProjectDocument& doc, TGeneralDiagram& diagram, const TSelection& sel, TCirArray& records,
                   const QRect& target, const std::optional<QPoint>& active = std::nullopt);
// The position a paste under the selected distribution takes for the active cell.
int PastePosition(const TGeneralDiagram& diagram, const TSelection& sel, const std::optional<QPoint>& active);

} // namespace fer
