// The board diagram view: its keys and the editing of a cell.
#include "boarddiagram/board_keys.h"
#include "boarddiagram/image_commands.h"
#include "boarddiagram/image_undo.h"
#include "boarddiagram/board_texts.h"
#include "boarddiagram/text_insertion_dialog.h"
#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "editing/current_distrib_ops.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"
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

// Without main window services, no dialog counts as open.
bool DialogOpen()
{
    const TMainWindowServices* main = MainWindowServices();
    return main && main->GetIsDlgEnCours();
}

// Judged by the extension alone, in lower case: "PLAN.DWG" is a drawing, and the file is not
// opened.
bool IsDrawing(const TInsertImgEx& image)
{
    const QString ext = QFileInfo(image.FileName.text()).suffix().toLower();
    return ext == QLatin1String("dxf") || ext == QLatin1String("dwg");
}

} // namespace

// Returns true when the key was used here, false to leave it to the caller. Editing and clipboard
// keys are tried first; after them FImageSelected decides, a negative index giving the column
// moves and any other the picture's keys.
bool TUnifTab::UnifTabGridKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (!FModel || !FCurAffaire)
        return false;
    TCustomFSpread8& g = *UnifTabGrid;
    const TSS_CellCoord active = g.ActiveCell();
    if (active.Col < 1 || active.Row < 1)
        return false;
    // 1. Space edits the row's text.
    if (key == Qt::Key_Space && FImageSelected < 0 && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        EditCellText(active.Col, active.Row);
        return true;
    }
    // 2. Enter edits the cell, or the selected picture's properties.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Going through the double-click handler gives Enter the same guard against a dialog
        // already open.
        if (FImageSelected < 0)
            UnifTabGridDblClick(active.Col, active.Row);
        else
            Propritsduschma1Click();
        return true;
    }
    // The clipboard keys act on the pictures or the circuits of the columns,
    // as the editing commands do (the grid would copy its cells' texts).
    const QKeyCombination combination(modifiers, Qt::Key(key));
    // A sequence built from a standard key holds the platform's first binding, so a secondary
    // shortcut for the same command does not match here.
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
        // The content of the clipboard chooses the path, not the selection: a copied picture is
        // pasted as a picture even when none is selected. mimeData can be null, hence the first
        // test.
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
            // columnAt gives -1 when the viewport extends past the last column; the last grid
            // column is then used. With 20 columns, first 12 and last -1, the count is 19 - 12 + 1
            // = 8. It never falls below 1.
            const int first = view->columnAt(0), last = view->columnAt(view->viewport()->width() - 1);
            visible = std::max(1, (last < 0 ? gridColumns - 1 : last) - std::max(first, 0) + 1);
        }
        const int target = NavigationColumn(key, active.Col, columns, gridColumns, visible);
        // A negative target means the key makes no move, and it goes back unused.
        if (target < 0)
            return false;
        g.SetActiveCell(TSS_CellCoord{target, active.Row});
        if (modifiers & Qt::ShiftModifier) {
            // The block runs between the old and the new column, put in order: from 5 to 3 it
            // covers 3 to 5. Home always starts it at column 1, whatever target was returned.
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
        // One flag per picture, in list order, so that the index returned by NextImage is valid in
        // the list. Tab is consumed even when there is no other picture to go to.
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
    // ImageKey changes image in place; this copy keeps the earlier state that the journal needs.
    const TInsertImgEx before = image;
    InvalidateImage();
    bool turned = false;
    // A key that means nothing to the picture leaves the list, the journal and the modified flag
    // as they were.
    if (!ImageKey(image, key, modifiers, &turned))
        return false;
    // Stored before the attributes are updated, because that call receives just the index and not
    // the changed copy.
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
    // The drag flags are cleared first, so that no drag is left pending while an editor is open.
    SpreadDragProcess = FinSpreadDrag = false;
    if (FImageSelected >= 0) {
        Propritsduschma1Click();
        return;
    }
    // The -1 makes EditCell leave no picture selected.
    EditCell(col, row, -1);
}

// Opens the editor that suits the column: the circuit's sheet, or the supply's dialog on an
// incoming column. The empty column after the last has no record and is refused.
void TUnifTab::EditCell(int col, int row, int imageIndex)
{
    if (!FModel || !FCurAffaire || col < 1 || row < 1 || col > FModel->SymbScr.Count())
        return;
    // A copy, so it stays usable if the editor opened below changes the columns.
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
        // LitCir is tried only for a supply symbol, and the dialog opens when it finds no feeder.
        // ColLine is indexed by the row itself, 1 to 10, unlike WfTxt, which starts at 0.
        if (symbol.FsFnc == sfSource && !FCurAffaire->LitCir(column.CirAmont, feeder))
            FCurAffaire->EditSource(column.ModeCir != 3);
    }
    if (QTableView* view = UnifTabGrid->View())
        view->viewport()->update();
    FImageSelected = imageIndex;
}

// Edits one row of the column's diagram text. The rows share the single string TxtGraph, so the
// row is taken out, edited within the room left by the others, then put back.
void TUnifTab::EditCellText(int col, int row)
{
    if (!FModel || !FCurAffaire || col < 1 || col > FModel->SymbScr.Count() || row < 1 || row > 10)
        return;
    if (FModel->SymbScr.At(col - 1).isLocked)
        return;
    // Lives until the method returns, so the dialog and the writing fall within the same step. The
    // checks that need no record come before it.
    TEditStep step(*FCurAffaire, QStringLiteral("Modification 'texte'"));
    // 1-3. The row's text, the room the others leave, its layout.
    TRecCir rec{};
    if (FModel->GetCurrentCir(col, rec) != 0)
        return;
    QString txt = rec.DataUnif.TxtGraph.text();
    QString text = RowText(txt, row);
    // An empty row starts with the layout last accepted, a filled one keeps its own. Row 1 is
    // WfTxt[0].
    uint8_t mask = text.isEmpty() ? FDefaulTextMask : rec.DataUnif.WfTxt[row - 1];
    const int room = RowTextRoom(txt, row);
    // 4. The text dialog.
    const auto edit = OnEditText ? OnEditText : [this, row](int column, int maxChars, QString& t, uint8_t& m) {
        TInsertTextFrm form(this);
        TTextFieldColumn fields;
        if (column >= 1 && column <= FModel->SymbScr.Count())
            fields.kind = FModel->SymbScr.At(column - 1).TypR;
        fields.trunking = FCurAffaire->CurTabIdx().TypeDist == kRecKan;
        form.SetColumn(fields);
        // The preview: the cell's symbol, the lines as the diagram resolves them for the column.
        if (column >= 1 && column <= FModel->SymbScr.Count()) {
            const uint8_t id = FModel->SymbScr.At(column - 1).ColLine[row];
            // The identifier is captured by value and the symbol looked up at each drawing, so no
            // reference into the library is held.
            form.DrawSymbol = [this, id](QPainter& p, const QRect& square) {
                FModel->Bib().GetSymb(id).Draw(p, square, true, Qt::black);
            };
        }
        form.ResolveLine = [this, column](const QString& line) {
            QString old = line;
            bool handled = false;
            const QString shown = ImageGetText(*FModel, old, column - 1, handled);
            // A line reported as handled is previewed as empty. The column passed above counts
            // from 0.
            return handled ? QString() : shown;
        };
        const TOptGrids& grids = FCurAffaire->FOptGen.OptGrids;
        form.SetTextFont(grids.UnifTextFont, grids.UnifTextColor);
        form.FirstInit(maxChars, t, m,
                       [this, column](const TFieldCode& code) {
                           (void)column;
                           return FieldCodeLabel(*FModel, code);
                       });
        // A cancelled dialog leaves before the text, mask or font is taken over.
        if (platform::ExecDialog(form) != QDialog::Accepted)
            return false;
        t = form.Text();
        m = form.Mask();
        // The font and colour are those of every diagram text of the project.
        if (form.FontChanged()) {
            // The options are copied whole and set back whole, so the other preferences keep their
            // values.
            TPreferencesAfr prefs = FCurAffaire->FOptGen;
            prefs.OptGrids.UnifTextColor = form.TextColour();
            prefs.OptGrids.UnifTextFont = form.TextFont();
            FCurAffaire->SetOptGen(prefs);
        }
        return true;
    };
    if (!edit(col, room, text, mask))
        return;
    // 5-6. Written in its field; a text that does not fit is refused, the others stay whole.
    QString message;
    // On refusal rec is still untouched and nothing is stored; the user sees the reason in
    // message.
    if (!SetRowText(txt, row, text, message)) {
        MessageDlgEx(message, mtWarning, mbOK, 0);
        return;
    }
    rec.DataUnif.TxtGraph.setText(txt);
    // 7. The layout, the record, the column drawn again.
    rec.DataUnif.WfTxt[row - 1] = mask;
    // Remembered for the next empty row, and only once the text has been accepted.
    FDefaulTextMask = mask;
    FModel->SetCurrentCir(col, rec);
    // Cleared after the record is stored, so that a reload of the column finds the new text.
    FModel->SymbScr.At(col - 1).IsLoaded = false;
    invalidateCol(col);
}

} // namespace fer
