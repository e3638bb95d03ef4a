// The board diagram view: blocks dragged inside its grid.
#include "boarddiagram/column_moves.h"
#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "platform/spread/spread_types.h"
#include "platform/window_messages.h"

#include <QTableView>
#include <cstdlib>

namespace fer {

void TUnifTab::UnifTabGridDragDropBlock(int col, int row, int col2, int row2, int newCol, int newRow, int newCol2,
                                        int newRow2, bool& dataOnly, bool& cancel)
{
    // The columns are built again from the project: the grid moves no cell itself.
    dataOnly = true;
    cancel = true;
    if (!FModel || !FCurAffaire)
        return;
    TCustomFSpread8& g = *UnifTabGrid;
    TSS_CellCoord ul{}, lr{};
    const int width = g.GetSelectBlock(ul, lr) ? std::abs(lr.Col - ul.Col) + 1 : 1;
    TColumnDrop drop{col, row, col2, row2, newCol, newRow, newCol2, newRow2};
    const TColumnDropKind kind = AcceptColumnDrop(*FModel, drop, width);
    if (kind == TColumnDropKind::Cancel) {
        g.DeSelectBlock();
        return;
    }
    const TColumnDropResult result = ExecuteColumnDrop(*FModel, kind, drop);
    if (result.changed && kind == TColumnDropKind::CircuitMove) {
        // The whole diagram, and the general one, from the new order.
        Message(platform::WM_REFRESH_VIEW, 1, -1);
    } else if (result.rebuild) {
        ChangeCurTab(true);
        g.SetSelectBlock(TSS_CellCoord{drop.NewCol, drop.NewRow}, TSS_CellCoord{drop.NewCol2, drop.NewRow2});
        return;
    } else if (result.changed) {
        invalidateCol(col);
        if (result.busbarColumn > 0)
            invalidateCol(result.busbarColumn);
    }
    if (QTableView* view = g.View())
        view->viewport()->update();
    g.DeSelectBlock();
}

} // namespace fer
