// The board diagram view: records inserted at the active column (associated
// circuits, typical blocks) and typical blocks saved from the selected columns.
#include "boarddiagram/block_insertion.h"
#include "boarddiagram/unif_tab.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"
#include "platform/window_messages.h"
#include "records/tt_rec.h"
#include "services/main_window_services.h"

#include <QGuiApplication>
#include <QTableView>

namespace fer {

// A KeyState function, when one is set, takes the place of the keyboard. Otherwise the modifiers
// are queried at the moment of the call, not taken from the last event received, so a command
// started from a menu also sees a key held down.
Qt::KeyboardModifiers TUnifTab::HeldKeys() const
{
    return KeyState ? KeyState() : QGuiApplication::queryKeyboardModifiers();
}

// The common end of the insertion commands. The message is shown even when nothing went in, since
// a refusal is reported through it, while the grid is touched only for a positive count.
void TUnifTab::afterInsertion(int inserted, int divisor, bool after, const QString& message)
{
    if (!message.isEmpty())
        MessageDlgEx(message, mtWarning, mbOK, 0);
    if (inserted <= 0)
        return;
    // After the column: the active cell stays on the column it was on.
    const TSS_CellCoord active = UnifTabGrid->ActiveCell();
    // The count is divided by divisor + 1 to get the columns to move: 4 records with divisor 1
    // give 4 / 2 = 2, with divisor 0 they give 4. A negative divisor counts as 0, so the division
    // never meets a zero.
    if (after && active.Col >= 1)
        UnifTabGrid->SetActiveCell({active.Col + inserted / (std::max(divisor, 0) + 1), std::max(active.Row, 1)});
    RefreshAll();
    // The column is read again here because the move above may have changed it.
    Message(platform::WM_RESELECT_AFTER_CALC, 0, UnifTabGrid->ActiveCell().Col);
}

int TUnifTab::InsertCirArrayAt(int col, TCirArray& records, int divisor, bool after)
{
    if (!FModel || !FCurAffaire)
        return 0;
    QString message;
    // The fer:: prefix is needed: the bare name would find this method, which hides the free
    // function.
    const int h = fer::InsertCirArrayAt(*FModel, col, records, after, message);
    afterInsertion(h, divisor, after, message);
    return h;
}

bool TUnifTab::InsCirAss(bool after)
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    const int col = UnifTabGrid->ActiveCell().Col;
    // With 5 columns, 1 to 6 are accepted: 6 is the empty column after the last.
    if (col < 1 || col > FModel->SymbScr.Count() + 1)
        return false;
    QString message;
    int h = 0;
    {
        // The step closes with this block, before afterInsertion, so that the warning dialog and
        // the refresh run outside it.
        TEditStep step(*FCurAffaire, QStringLiteral("Saisie circuit"));
        h = fer::InsCirAss(*FModel, col, after, message);
    }
    afterInsertion(h, 1, after, message);
    return h > 0;
}

// Reads the selected columns into records and hands them to the main window. The project is not
// edited, hence no edit step. An empty selection of records stops at the count and reaches no
// service.
bool TUnifTab::WriteSType()
{
    TMainWindowServices* main = MainWindowServices();
    if (!FModel || !FCurAffaire || !main)
        return false;
    const auto [first, last] = selectedColumns();
    TCirArray records;
    TypicalBlockRecords(*FModel, ImageListUnif.get(), first, last, records);
    return records.Count() > 0 && main->AddTypicalBlock(records);
}

bool TUnifTab::InsertBlocType(int index)
{
    TMainWindowServices* main = MainWindowServices();
    if (!FModel || !FCurAffaire || !main || FCurAffaire->GetModifInterdite())
        return false;
    const TSS_CellCoord active = UnifTabGrid->ActiveCell();
    if (active.Col < 1 || active.Col > FModel->SymbScr.Count() + 1 || active.Row < 1 || active.Row > 10)
        return false;
    TCirArray block;
    // An unreadable or empty block ends the command before a number of copies is asked for.
    if (!main->ReadTypicalBlock(index, block) || block.Count() == 0)
        return false;
    // With Ctrl or Shift held, as many blocks as asked (cancelled: one).
    double copies = 1;
    if (HeldKeys() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (!InputReal(ApplicationTitle(), QStringLiteral("Nombre de blocs de circuits à créer"), copies, 0, 50, 0))
            copies = 1;
    }
    QString message;
    const bool inserted = InsertBlockCopies(*FModel, block, active.Col, active.Row, int(copies), message);
    // InsertBlockCopies tells success, not a count, so 1 stands for "something went in". The value
    // moves nothing, because after is false.
    afterInsertion(inserted ? 1 : 0, 0, false, message);
    return inserted;
}

// Creates circuits from the style name of the source; its other fields are not read. Returns true
// as soon as one record went in, even if a later copy was refused.
bool TUnifTab::CreateCircuits(const TRecCir& source, int count)
{
    if (!FModel || !FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    TProjectDocument& doc = *FCurAffaire;
    const QString style = source.DataSais.Style.text().trimmed();
    int col = UnifTabGrid->ActiveCell().Col;
    const int n = FModel->SymbScr.Count();
    if (style.isEmpty() || col < 1)
        return false;
    // Without the style service the kind is 0: the style is then handled as an ordinary circuit
    // and is refused on an incoming column.
    const uint8_t kind = doc.EditServices.Style2TypRecepteur ? doc.EditServices.Style2TypRecepteur(style) : 0;
    const bool associated = kind == 11 || kind == 12;
    // An incoming column takes associated circuits only.
    if (col <= FModel->FNbIdxArr && !FModel->SymbScr.At(col - 1).IsAssociated() && kind != 11)
        return false;
    // A zero or negative count means one copy, which is also the value offered in the dialog.
    double copies = count > 0 ? count : 1;
    if (HeldKeys() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Cancelled: none.
        if (!InputReal(ApplicationTitle(), QStringLiteral("Nombre de circuits à créer"), copies, 0, 50, 0))
            copies = 0;
    }
    if (int(copies) < 1)
        return false;
    // Never beyond the empty column after the last.
    if (col > n + 1) {
        // With 5 columns and the active cell on 9, both col and the cell go to 6. The cell must
        // follow, as afterInsertion reads it to reselect.
        col = n + 1;
        UnifTabGrid->SetActiveCell({col, std::max(UnifTabGrid->ActiveCell().Row, 1)});
    }
    int inserted = 0;
    bool feeder = false;
    QString message;
    {
        // One step surrounds the loop, so the copies belong to a single edit and not to one each.
        TEditStep step(doc, QStringLiteral("Saisie circuit"));
        for (int i = 0; i < int(copies); ++i) {
            int h = 0;
            if (associated) {
                h = fer::InsCirAss(*FModel, col, false, message);
            } else {
                const TRecCir rec = NewCircuitOfStyle(doc, style);
                // A board, busbar trunking or transformer feeder.
                const uint8_t made = rec.DataSais.TypRecepteur;
                // Noted before the insertion is known to succeed, which is why the tree is rebuilt
                // only if inserted is positive as well.
                feeder = feeder || made == 6 || made == 7 || made == 9;
                h = fer::InsertCir(*FModel, col, rec, message);
            }
            // The first refusal ends the loop; the copies already made stay and are counted.
            if (h <= 0)
                break;
            inserted += h;
        }
    }
    doc.ProcessingPaste = false;
    // A feeder brings its distribution into the tree.
    if (inserted > 0 && feeder && doc.RebuildTreeView)
        doc.RebuildTreeView();
    afterInsertion(inserted, 0, false, message);
    return inserted > 0;
}

} // namespace fer
