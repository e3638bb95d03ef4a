#pragma once
// The quick-entry sheet of a project window: the circuits of the current
// distribution, one row each, 29 columns of their entered data in the grid
// SpreadCircuits (virtual mode: rows read when they come into sight, a changed
// row saved when it is left); the row below the last circuit enters a new one.
#include "circuits/quick_entry_commands.h"
#include "circuits/quick_entry_rows.h"
#include "circuits/row_glyph.h"
#include "controls/works.h"
#include "platform/spread/spread_messages.h"
#include "platform/spread/spread_types.h"

#include <QCursor>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QFont;
class QMenu;
class QPainter;
class QRect;
class QTimer;
class QKeyEvent;
class QMimeData;
class QPixmap;

namespace fer {

class TCirArray;
class TRowGlyphs;
class TCustomFSpread8;

// The rows of the sheet for the current distribution of `doc`, in its circuit
// order, as the sheet's columns show them (mark, style, ...).
std::vector<QStringList> QuickEntryRows(TProjectDocument& doc);

class TSRapide : public TWorks {
    Q_OBJECT
public:
    explicit TSRapide(TProjectDocument* owner);
    ~TSRapide() override;

    TCustomFSpread8* SpreadCircuits = nullptr; // lives in Panel1

    void FirstInit() override;
    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override;
    int32_t GetCurrentCir(int32_t num, TRecCir& recCir) override;
    // "Editer...": the circuit sheet on the circuit of the active row.
    void EditCir() override;
    int32_t DistributionAval() override { return 0; }
    bool HasPendingEdit() const override;
    // Opens the circuit sheet on the circuit of grid row `row` (the pending
    // row saved first); false when the row holds no circuit or no sheet opens.
    bool EditCirAtRow(int32_t row);
    bool CommitPendingEdit() override;
    // The messages of the project window and the views (platform/window_messages.h):
    // the rows read again, the active row's circuit and its neighbours, moves,
    // locks, the selection's circuits calculated, the revision index.
    intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t lParam) override;
    // The global numbers of the circuits of `extent`: 0 the selected block (or
    // the active row), 1 the current distribution, 2 the whole project.
    std::vector<int> SelectedCircuits(int extent);
    // Whether the lock and unlock commands apply to the selection.
    TLockCommands LockCommands();
    // A circuit row active: a circuit cell; the entry row: none.
    TViewCommandState CommandState() override;
    // The find dialog over the sheet, and the search again (the dialog when
    // nothing was searched yet); the earlier texts stay with the sheet.
    void Rechercher();
    void RechercherEncore();
    // The circuit menu of the sheet (right button): the main window's commands
    // that work on the sheet, its grid lines and row numbers.
    void BuildCircuitMenu(QMenu& menu);
    // The column menu (right button on the column headers): fit the widths,
    // show or hide columns, the headers' font.
    void BuildColumnMenu(QMenu& menu);
    // The new-circuit menu's style item: circuits of `style` at the active row
    // (the selected rows take it in replace mode).
    void NewCircuitOfStyle(const QString& style);
    // The status glyphs of row `row` in its header cell `cell` (beside the row's number).
    void PaintRowGlyphs(QPainter& painter, const QRect& cell, int32_t row);
    // What the glyphs of row `row` show (none: the row holds no circuit). Read
    // from the row's circuit while the project's current distribution is the
    // one the rows were read from; while a walk over the boards has moved it
    // (the print counting its pages behind its dialog), the row's glyphs as
    // last read, as its texts are.
    std::optional<TRowGlyph> RowGlyph(int32_t row);

    // The active row holds a circuit.
    bool IsCircuitSelected();
    void FontCirChange(const QFont& font);
    void FontHeaderChange(const QFont& font);
    void SpreadGridChange(bool lines);
    void SpreadShowRowsHeaderChange(bool shown);
    // Reads every row of the current distribution again.
    void RefreshRows();
    // A refused value: its reason told at the cell (and on the status line),
    // the cell made current again for the user to correct it.
    void RefuseAtCell(int col, int row, const QString& message);
    TQuickEntryRows& Rows() { return *FRows; }

    // The circuits of rows row..row2 (-1: the last) with the distributions they feed.
    void SelectBlock2CirArray(int32_t row, int32_t row2, TCirArray& records);
    bool CopyRows(int32_t col, int32_t row, int32_t col2, int32_t row2, bool& handled);
    bool PasteRows(int32_t row, int32_t row2, bool& handled);
    // The fill: the cells of `source` copied over the part of `selected`
    // beside it (the target), references of a one-row source numbered on, in
    // the step "Saisie circuit"; the clipboard as it was afterwards.
    bool FillBlock(const platform::spread::TSS_SelBlock& source, const platform::spread::TSS_SelBlock& selected);
    static platform::spread::TSS_SelBlock FillTarget(const platform::spread::TSS_SelBlock& source,
                                                     const platform::spread::TSS_SelBlock& selected);
    // A pasted value of column 1: numbered during a fill, a reference another
    // circuit or a supply holds renamed. False: the grid stores it.
    bool PasteValue(int32_t col, int32_t row, QString& value);
    // The selected rows (the active row without a block) deleted in the step
    // "Couper", the locked ones kept; true when some went.
    bool ClearCutRows();
    // The Delete key and command: the pending row dropped, then ClearCutRows.
    bool DeleteSelection();
    // A text paste in the step "Coller"; a data-change error undoes the rows
    // it had saved.
    bool PasteText();
    // The keys held (Ctrl or Shift ask how many circuits or blocks); a test
    // may tell them through KeyState.
    static Qt::KeyboardModifiers HeldKeys();
    static std::function<Qt::KeyboardModifiers()> KeyState;
    // Message 1337: the value of column `wParam & 0xFFFF` of `carried` given to
    // the selected rows (or the active row); style without a block: new
    // circuits of that style, as many as the high word says (1 without).
    void ApplyToSelection(uint32_t wParam, const TRecCir* carried);
    // The values rows row..row2 (-1: the last) do not share with the first:
    // 2 the style, 4 the consumption, 8 the length (not of a busbar feeder).
    int BandFlags(int32_t row, int32_t row2);
    // A block selected (or deselected): the band and the new-circuit button follow.
    void BlockSelected(int32_t row, int32_t row2);
    void BlockDeselected();
    // Deselects the block, the band and the new-circuit button following.
    void DeselectBlock();
    // A left click on `cell`: the second one on the active cell within a
    // second opens its editor (true). EndSecondClick: the second is over.
    bool ClickOnCell(const platform::spread::TSS_CellCoord& cell);
    void EndSecondClick();
    bool SecondClickArmed() const { return FEntrerModeEdition; }
    // The active cell's editor, the caret at the end of its text.
    void OpenCellEditor();

    // Dragging the selected block's circuits; dropping circuits of another
    // project window (Ctrl held) at the active cell.
    bool InsideDragBlock(const platform::spread::TSS_CellCoord& cell) const;
    // The sheet whose grid (or its view) is `control`; none when it is not a sheet's.
    static const TSRapide* SheetOfControl(const QWidget* control);
    bool StartDrag();
    // What the drag of the selected block shows: the board diagram's picture
    // of its circuits' columns (TUnifTab::GetImage), as a drag from either
    // diagram shows it; null without a block or a circuit the diagram draws.
    QPixmap GetDragImages();
    bool AcceptsDrag(const QMimeData* mime, Qt::KeyboardModifiers keys) const;
    // The pointer over `at` (inside the grid), or beyond it (`inside` false: a
    // negative column or row is the side it left by): the active cell follows;
    // true when a drop would be accepted.
    bool DragOverCell(const platform::spread::TSS_CellCoord& at, bool inside);
    bool DropCircuits(const QMimeData* mime, const platform::spread::TSS_CellCoord& at);
    // `copies` copies of `records` pasted at row `row` (before its circuit,
    // after the last one on the entry row) in the step "Coller".
    bool PasteArrayAt(TCirArray& records, int32_t row, int copies, const QString& step = QStringLiteral("Coller"));
    // Applies `affect` to the circuits of `etendue` (0 the selection, 1 the
    // distribution, 2 the project) in the step `undoText`.
    void Affectation(uint8_t etendue, int32_t aValue, const QString& undoText,
                     const std::function<bool(TRecCir& rec, int32_t num, int32_t value)>& affect) override;
    // The typical block `number` of the typical-block file inserted at the
    // active row (as many times as asked with Ctrl or Shift held); the selected
    // block's circuits saved as a new typical block.
    void InsertTypicalBlock(int number);
    void SaveTypicalBlock();

private:
    // The circuit `mark`, given `consumption` picked among the standard
    // receivers, takes that receiver (id, name, poles) and its design current.
    void CarryStandardReceiver(const QString& mark, const QString& consumption);
    bool VReadData(platform::spread::TSS_VQueryData* query);
    void LockRowCells(int row, const TRecCir& rec);
    // Rows asked while the project is being read are read again once it is.
    void RefreshWhenRead();
    int RowOfCircuit(int global) const;
    void SelectActiveCircuit();
    void RefreshAfterReading();
    std::unique_ptr<TQuickEntryRows> FRows;
    QString FOldValue; // the text of the cell when it was entered
    bool FRefreshing = false;
    // The fill handle: pressed on (FFilling), its source, the references numbered so far
    // (-1 a source of several rows, -2 no fill).
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool OnHandle(const QPoint& pos);
    // The cross cursor over the handle (`over` the widget under the mouse, none: the cursor given back).
    void ShowHandleCursor(QWidget* over);
    QPointer<QWidget> FCursorOn;
    QCursor FCursorBefore;
    QString FOldSearch; // the earlier searched texts, one a line
    bool FFilling = false;
    platform::spread::TSS_SelBlock FFillSource{};
    int FFillCount = -2;
    QString FFillFirst;
    bool FRefreshPending = false;
    int32_t FLockedTo = 0; // the last row that may carry locks of its own
    QPointer<TRowGlyphs> FGlyphs; // over the row headers, owned by them
    QString FRowsDist;                              // the distribution the rows were read from
    std::vector<std::optional<TRowGlyph>> FShownGlyphs; // each row's glyphs as last read
    bool FEntrerModeEdition = false; // a first click on the active cell was made
    QTimer* FSecondClick = nullptr;
    // A press inside the selected block: a drag starts once the mouse moves far enough.
    bool FDragArmed = false;
    QPoint FDragPress;
    QTimer* FDragDropTimer = nullptr;
    void StopDragTimer();
    void RegisterSheet(bool alive) const;
    void ReplayDragOver();
    bool DragEvent(QEvent* event);
    bool KeyDown(QKeyEvent* event);
};

} // namespace fer
