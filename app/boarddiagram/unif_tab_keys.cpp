// The board diagram view: its keys and the editing of a cell.
#include "boarddiagram/board_keys.h"
#include "boarddiagram/image_commands.h"
#include "boarddiagram/image_undo.h"
#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "editing/current_distrib_ops.h"
#include "platform/window_messages.h"
#include "services/main_window_services.h"
#include "symbols/symbols.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMimeData>
#include <QKeySequence>
#include <QTableView>

namespace fer {

namespace {

bool DialogOpen()
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->GetIsDlgEnCours();
}

bool IsDrawing(const TInsertImgEx& image)
{
    const QString ext = QFileInfo(image.FileName.text()).suffix().toLower();
    return ext == QLatin1String("dxf") || ext == QLatin1String("dwg");
}

} // namespace

bool TUnifTab::UnifTabGridKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (!FModel || !FCurAffaire)
        return false;
    TCustomFSpread8& g = *UnifTabGrid;
    const TSS_CellCoord active = g.ActiveCell();
    if (active.Col < 1 || active.Row < 1)
        return false;
    // 2. Enter edits the cell, or the selected picture's properties.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (FImageSelected < 0)
            UnifTabGridDblClick(active.Col, active.Row);
        else
            Propritsduschma1Click();
        return true;
    }
    // The clipboard keys act on the pictures or the circuits of the columns,
    // as the editing commands do (the grid would copy its cells' texts).
    const QKeyCombination combination(modifiers, Qt::Key(key));
    const QKeySequence typed(combination);
    if (typed == QKeySequence(QKeySequence::Copy)) {
        if (FImageSelected >= 0)
            DoCopy();
        else
            g.CopyToClipBoard();
        return true;
    }
    if (typed == QKeySequence(QKeySequence::Cut)) {
        g.CutToClipBoard();
        return true;
    }
    if (typed == QKeySequence(QKeySequence::Paste)) {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        if (data && data->hasFormat(kImageClipboardFormat))
            DoPaste();
        else
            g.PasteFromClipBoard();
        return true;
    }
    const QTableView* view = g.View();
    if (FImageSelected < 0) {
        // 3. Moves among the columns.
        const int columns = FModel->SymbScr.Count();
        const int gridColumns = view ? view->model()->columnCount() : columns;
        int visible = 1;
        if (view) {
            const int first = view->columnAt(0), last = view->columnAt(view->viewport()->width() - 1);
            visible = std::max(1, (last < 0 ? gridColumns - 1 : last) - std::max(first, 0) + 1);
        }
        const int target = NavigationColumn(key, active.Col, columns, gridColumns, visible);
        if (target < 0)
            return false;
        g.SetActiveCell(TSS_CellCoord{target, active.Row});
        if (modifiers & Qt::ShiftModifier) {
            const int from = key == Qt::Key_Home ? 1 : active.Col;
            const int to = key == Qt::Key_Home ? active.Col : target;
            g.SetSelectBlock(TSS_CellCoord{std::min(from, to), -1}, TSS_CellCoord{std::max(from, to), -1});
        }
        Message(platform::WM_RESELECT_AFTER_CALC, 0, target);
        return true;
    }
    // 4. The selected picture's keys.
    if (!ImageListUnif || FImageSelected >= ImageListUnif->Count())
        return false;
    if (key == Qt::Key_Escape) {
        selectImage(-1);
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        std::vector<bool> deleted;
        for (int i = 0; i < ImageListUnif->Count(); ++i)
            deleted.push_back(ImageListUnif->GetImageToDel(i));
        const int next = NextImage(deleted, FImageSelected, key == Qt::Key_Backtab);
        if (next >= 0)
            selectImage(next);
        return true;
    }
    TInsertImgEx image;
    ImageListUnif->GetItem(FImageSelected, image);
    const TInsertImgEx before = image;
    InvalidateImage();
    bool turned = false;
    if (!ImageKey(image, key, modifiers, &turned))
        return false;
    ImageListUnif->SetItem(FImageSelected, image);
    if (turned && IsDrawing(image))
        ImageListUnif->UpdateAttributsImage(FImageSelected);
    {
        TEditStep step(*FCurAffaire, QStringLiteral("Modification schéma annexe"));
        JournalImageGesture(*FCurAffaire, before, FImageSelected);
    }
    FCurAffaire->SetAffModified(true);
    if (QTableView* v = g.View())
        v->viewport()->update();
    return true;
}

void TUnifTab::UnifTabGridDblClick(int col, int row)
{
    if (DialogOpen())
        return;
    SpreadDragProcess = FinSpreadDrag = false;
    if (FImageSelected >= 0) {
        Propritsduschma1Click();
        return;
    }
    EditCell(col, row, -1);
}

void TUnifTab::EditCell(int col, int row, int imageIndex)
{
    if (!FModel || !FCurAffaire || col < 1 || row < 1 || col > FModel->SymbScr.Count())
        return;
    const TUserData column = FModel->SymbScr.At(col - 1);
    const bool incoming = col <= FModel->FNbIdxArr && !column.IsAssociated();
    if (!incoming) {
        // A circuit or an associated circuit: its sheet.
        if (FCurAffaire->SaisCir)
            FCurAffaire->SaisCir(int(column.wNoCir));
    } else if (row >= 1 && row <= 10) {
        // A supply's symbol fed by no circuit of the project: the supply's dialog.
        TRecCir feeder{};
        const TSymbole& symbol = FModel->Bib().GetSymb(column.ColLine[row]);
        if (symbol.FsFnc == sfSource && !FCurAffaire->LitCir(column.CirAmont, feeder))
            FCurAffaire->EditSource(column.ModeCir != 3);
    }
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
    FImageSelected = imageIndex;
}

} // namespace fer
