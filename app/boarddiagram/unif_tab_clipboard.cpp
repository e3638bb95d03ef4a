// The board diagram view: the grid's clipboard commands on blocks of columns.
#include "boarddiagram/block_clipboard.h"
#include "boarddiagram/block_picture.h"
#include "boarddiagram/private_formats.h"
#include "boarddiagram/unif_tab.h"

#include "circuits/circuit_clipboard.h"
#include "controls/fspread8.h"
#include "document/project_document.h"
#include "helpers/busy_cursor.h"
#include "helpers/message_dialogs.h"
#include "platform/clipboard/clipboard_formats.h"
#include "platform/metafile/metafile_player.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <QClipboard>
#include <QMimeData>
#include <QTableView>
#include <cmath>

namespace fer {

namespace {

// The block covers whole columns: rows of -1, or every row of the grid.
bool WholeColumns(const TCustomFSpread8& grid, int row, int row2)
{
    // Without a view the grid counts as 11 rows: a block from row 1 to 11 then covers whole
    // columns, one from row 2 to 11 does not.
    const QTableView* view = grid.View();
    const int rows = view ? view->model()->rowCount() : 11;
    return row == -1 || row2 == -1 || (row <= 1 && row2 >= rows);
}

} // namespace

// Copies the circuits of columns col to col2 whatever the rows, unlike UnifTabGridDel, which
// refuses a block of partial columns. A cut of such a block therefore fills the clipboard but
// leaves the columns in place.
bool TUnifTab::UnifTabGridCopy(int col, int row, int col2, int row2)
{
    (void)row;
    (void)row2;
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite() || CirArrayFormat() == 0)
        return false;
    TCirArray records;
    SelBloc2CirArray(*FModel, col, col2, false, records);
    if (records.Count() == 0 || !DoCopyToClipBoard(*FCurAffaire, records, true))
        return false;
    // Beside the circuits, their picture for the programs that paste drawings.
    TBlockPicture picture;
    if (GetImage(records, picture)) {
        QClipboard* clipboard = QApplication::clipboard();
        // Setting new clipboard data replaces all of the old, so the formats already there, the
        // circuits among them, are carried over before the picture is added.
        auto* data = new QMimeData;
        if (const QMimeData* current = clipboard->mimeData())
            for (const QString& format : current->formats())
                data->setData(format, current->data(format));
        data->setData(platform::ClipboardFormatMime(platform::CF_ENHMETAFILE), picture.page.SaveToEmf());
        clipboard->setMimeData(data);
    }
    // The picture is an extra: the copy counts as done once the circuits are on the clipboard,
    // even when GetImage fails.
    return true;
}

bool TUnifTab::GetImage(const TCirArray& records, TBlockPicture& picture)
{
    if (!FModel || !FCurAffaire)
        return false;
    const bool shown = FCurAffaire->ShowGrid() == TShowVision::tvUnifTab && FGeometry.displayImg;
    return fer::GetImage(*FModel, records, shown, picture);
}

QPixmap TUnifTab::GetDragImages()
{
    if (!FModel || !FCurAffaire)
        return QPixmap();
    const auto [first, last] = selectedColumns();
    TCirArray records;
    SelBloc2CirArray(*FModel, first, last, false, records);
    return BlockDragPicture(records);
}

QPixmap TUnifTab::BlockDragPicture(const TCirArray& records)
{
    if (!FCurAffaire)
        return QPixmap();
    TBlockPicture picture;
    if (records.Count() == 0 || !GetImage(records, picture) || picture.columns < 1)
        return QPixmap();
    // Three cells a column with the pictures shown.
    const bool shown = FCurAffaire->ShowGrid() == TShowVision::tvUnifTab && FGeometry.displayImg;
    return DragPixmap(picture, shown ? 3.0 : 1.0);
}

bool TUnifTab::UnifTabGridCut(int col, int row, int col2, int row2)
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    // A selected picture takes the cut instead of the columns. It is copied first, since the
    // deletion clears the selection that DoCopy reads.
    if (FImageSelected >= 0) {
        DoCopy();
        return DoDelete();
    }
    // Nothing is deleted unless the copy succeeded, so the circuits stay in the project when the
    // clipboard could not take them.
    if (!UnifTabGridCopy(col, row, col2, row2))
        return false;
    return UnifTabGridDel(col, row, col2, row2);
}

bool TUnifTab::UnifTabGridPaste(int col, int row, int col2, int row2)
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    TCirArray records;
    bool pasted = false;
    if (CirArrayFromClipBoard(*FCurAffaire, records)) {
        const QTableView* view = UnifTabGrid->View();
        const int gridColumns = view ? view->model()->columnCount() : FModel->SymbScr.Count() + 1;
        // A block given with row -1 is not a single cell, even when it spans one column.
        const bool singleCell = col == col2 && row == row2 && row >= 1;
        QString message;
        pasted = PasteCirArray(*FModel, records, col, row, col2, singleCell, gridColumns, message);
        // The message is shown whether or not the paste succeeded, as PasteCirArray reports it
        // apart from its result.
        if (!message.isEmpty())
            MessageDlgEx(message, mtWarning, mbOK, 0);
        if (pasted)
            RefreshAll();
    }
    // The drag corners are cleared even after a failed paste, otherwise UnifTabGridEndDrag would
    // select the old block again.
    DragCellUL = DragCellLR = TSS_CellCoord{};
    return pasted;
}

bool TUnifTab::UnifTabGridDel(int col, int row, int col2, int row2)
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite() || !WholeColumns(*UnifTabGrid, row, row2))
        return false;
    bool deleted = false;
    {
        BusyCursorScope busy;
        // A negative col2 means up to the last column, and a larger one is cut back to it: with 12
        // columns, both -1 and 20 become 12. The busy cursor ends with this scope, before the
        // refresh.
        deleted = DeleteCols(*FModel, col, col2 < 0 ? FModel->SymbScr.Count() : std::min(col2, FModel->SymbScr.Count()));
    }
    if (deleted) {
        // The block goes before the refresh, because the columns it marked no longer exist.
        UnifTabGrid->DeSelectBlock();
        RefreshAll();
        if (FCurAffaire->EditServices.AffectSelectorCir)
            FCurAffaire->EditServices.AffectSelectorCir(UnifTabGrid->ActiveCell().Col, 0);
    }
    DragCellUL = DragCellLR = TSS_CellCoord{};
    return deleted;
}

} // namespace fer
