/*
 * Works out which commands a result row offers and carries out those that remove, clear, move or
 * collect rows. FoundRowCommandsOf only computes flags; the other functions do not rely on them
 * and handle rows out of range or an empty grid themselves. All state lives in the grid.
 */
#include "projectwindow/search_row_commands.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "records/preferences_afr.h"
#include "records/tt_rec.h"

#include <algorithm>

namespace fer {

TFoundRowCommands FoundRowCommandsOf(TCustomFSpread8& grid, int row, bool circuits, TShowVision shown)
{
    TFoundRowCommands c;
    const int rows = grid.MaxRows();
    const bool onRow = row >= 1 && row <= rows;
    c.edit = onRow;
    c.goTo = onRow && (shown == TShowVision::tvTableur || shown == TShowVision::tvUnifTab ||
                       shown == TShowVision::tvUnifGen);
    c.sup = circuits && onRow;
    c.print = circuits && onRow;
    c.clear = rows > 0;
    c.up = onRow && row > 1;
    c.down = onRow && row < rows;
    return c;
}

bool RemoveFoundRows(TCustomFSpread8& grid, int row)
{
    int first = row, last = row;
    TSS_CellCoord ul{}, lr{};
    // A selected block replaces the clicked row; a last row below 1 means down to the end of the
    // grid.
    if (grid.IsBlockSelected() && grid.GetSelectBlock(ul, lr) && ul.Row >= 1) {
        first = ul.Row;
        last = lr.Row < 1 ? grid.MaxRows() : lr.Row;
    }
    last = std::min(last, grid.MaxRows());
    if (first < 1 || first > last)
        return false;
    int removed = 0;
    // Going from the bottom up keeps the numbers of the rows still to be deleted valid.
    for (int r = last; r >= first; --r)
        if (grid.DelRow(r))
            ++removed;
    grid.SetMaxRows(std::max(0, grid.MaxRows() - removed));
    return removed > 0;
}

bool ClearFoundRows(TCustomFSpread8& grid)
{
    if (grid.MaxRows() < 1)
        return false;
    if (MessageDlgEx(QStringLiteral("Supprimer tous les éléments de la sélection ?"), mtConfirmation,
                     mbYes | mbNo, 0) != mrYes)
        return false;
    for (int r = grid.MaxRows(); r >= 1; --r)
        grid.DelRow(r);
    grid.SetMaxRows(0);
    return true;
}

bool MoveFoundRow(TCustomFSpread8& grid, int row, bool up)
{
    const int other = up ? row - 1 : row + 1;
    if (row < 1 || row > grid.MaxRows() || other < 1 || other > grid.MaxRows())
        return false;
    for (int col = 1; col <= grid.MaxCols(); ++col) {
        const QString a = grid.GetData(col, row);
        grid.SetData(col, row, grid.GetData(col, other));
        grid.SetData(col, other, a);
    }
    // The active cell follows the moved row, in the same column.
    const TSS_CellCoord active = grid.ActiveCell();
    grid.SetActiveCell({active.Col >= 1 ? active.Col : 1, other});
    return true;
}

void FoundCircuits(TProjectDocument& doc, TCustomFSpread8& grid, TCirArray& out)
{
    out.Clear();
    const int col = grid.GetColFromID(QStringLiteral("Repere"));
    for (int r = 1; r <= grid.MaxRows(); ++r) {
        TRecCir rec{};
        // An unreadable circuit still adds a blank record, so `out` keeps one entry per grid row,
        // in order.
        if (col < 1 || !doc.LitCir(grid.GetData(col, r), rec))
            rec = TRecCir{};
        out.Add(TTRec::from(rec));
    }
}

} // namespace fer
