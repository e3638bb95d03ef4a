#pragma once
// The board diagram view of a project window: the columns of the current
// distribution (its incoming lines, then its circuits) in the grid
// UnifTabGrid, each cell drawn by the view: the page of the cell (its symbol,
// its connections, the column's name) recorded once and played.
#include "boarddiagram/board_drawing.h"
#include "boarddiagram/board_drops.h"
#include "boarddiagram/board_model.h"
#include "boarddiagram/column_image_properties.h"
#include "boarddiagram/image_geometry.h"
#include "boarddiagram/image_list.h"
#include "circuits/quick_entry_commands.h"
#include "controls/spread8_types.h"
#include "controls/works.h"
#include "platform/metafile/metafile.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QAction;
class QMimeData;
class QTimer;
class QMenu;
class QProcess;

namespace fer {

class TCustomFSpread8;
class TImageCommands;
class TCirArray;
struct TBlockPicture;

// The columns of the board diagram for the current distribution of `doc`: the
// columns' names as titles, then the rows designation and receiver kind.
struct TBoardDiagramColumns {
    QStringList references;
    std::vector<QStringList> rows;
};
TBoardDiagramColumns BoardDiagramColumns(TProjectDocument& doc);

// The base cell height of a screen: Round(menu-bar height × 1.4 × h / 480), h
// the screen height, at most 768.
int BaseCellSize(int screenHeight, int menuBarHeight);
// The zoom (percent of the reference cell) shown on the track bar: z up to
// 100, then 100 + (z - 100) / 3, rounded.
int TrackBarPosition(int cellHeight, int referenceCell);
// The cell height of a zoom.
int ZoomedCell(double realZoom, int referenceCell);

class TUnifTab : public TWorks {
    Q_OBJECT
public:
    explicit TUnifTab(TProjectDocument* owner);
    ~TUnifTab() override;

    TCustomFSpread8* UnifTabGrid = nullptr; // lives in Panel1
    bool FModeFolio = false;
    std::unique_ptr<TBoardDiagram> FModel;
    // The pictures of the distribution shown (kept in the project's table).
    std::unique_ptr<TListImageUnif> ImageListUnif;
    // The pictures live in the project's picture table; false: each column
    // keeps its own in its circuit's record (the older mode, never chosen
    // when the window is made).
    bool ImagesInDB = true;
    TBoardGeometry FGeometry;

    void FirstInit() override;
    void SetModeFolio(bool value);
    // The diagram's folio at 100 %: every column and the eleven rows, in
    // pixels; the zoom dialog's fits compare it with the view.
    QSize FolioSizeAtFullZoom() const;
    void SetUptoDate(bool value) { m_uptoDate = value; }
    bool UptoDate() const { return m_uptoDate; }
    // Rebuilds the columns from the project and shows them.
    void ChangeCurTab(bool update);
    void RefreshAll() { ChangeCurTab(true); }
    // The cell sizes of the grid from the cell height and the images option.
    void TailleCells();
    void TrckbrZoomChange(double realZoom);
    // The main window's zoom track bar shows the diagram's zoom (this project window active).
    void SetTrackZoom();
    // Scrolls the grid by `count` columns (negative: towards the left).
    void ScrollColumns(int count);
    // The page commands of the active column, each an undo step: a page
    // break before it toggled; blank pages before it set (the user gives
    // their number) or removed.
    void SautDePage();
    void InsertPage();

    // Reloads the normal (true) or backup supply record into the source data.
    virtual void UpdateFerDSSource(bool normale);
    // The distribution's record (a board or LV/LV transformer for record
    // types 26 and 28, else a busbar trunking) put alone into its dataset.
    void UpdateFerDSDistribution(const void* distrib, uint8_t recordType);
    void ClearDatasets() override { m_uptoDate = false; }

    // ---- as a work view of the project window
    // The number of columns of the diagram (0 before they exist).
    int GetNbCirsOnTab() const;
    // The active cell is on a column of the diagram and no picture is selected.
    bool IsCircuitSelected() const;
    void ValidateBoundsRect() override;
    // The grid keeps the first columns frozen (the preferences' number, the
    // incoming columns when that number leaves no circuit to scroll).
    void CtrlColsFrozen();
    // The assignment `affect` over the selected columns (0), every circuit
    // column (1) or every circuit of the project (2), in the step `undoText`.
    void Affectation(uint8_t etendue, int32_t aValue, const QString& undoText,
                     const std::function<bool(TRecCir& rec, int32_t num, int32_t value)>& affect) override;
    // A block selected in the grid: the circuit band shows its first
    // circuit's values (those the others differ on flagged), the new-circuit
    // button replaces circuits of the block.
    void UnifTabGridBlockSelected(int blockCol, int blockRow, int blockCol2, int blockRow2);
    void UnifTabGridBlockDeselected();
    // The block selection removed from code.
    void DeselectBlock();
    // The records of the selected block; empty without one.
    void SelectBlock2CirArray(TCirArray& records);
    // An entry of the circuit band (a style, a consumption, a length or a
    // designation, the kinds of the band's message) given to the circuits of
    // the selected columns in the step "Saisie circuit"; a style on an
    // incoming column gives it an associated circuit. Without a block a
    // style makes `count` new circuits at the active column (CreateCircuits).
    void ApplyBandEntry(int kind, const TRecCir* source, int count = 0);
    // `count` (0: one) new circuits of the style of `source` before the
    // active column's circuit, in the step "Saisie circuit"; with Ctrl or
    // Shift held their number is asked. Only an associated style goes on an
    // incoming column. False when none was made.
    bool CreateCircuits(const TRecCir& source, int count);

    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void BeforChangeCurTab(const TCurDist& value) override;
    void AfterChangeCurTab(const TCurDist& value) override;
    // Before the project is saved: the pictures written back, then those of
    // distributions and circuits that are gone removed.
    void SaveImages();
    // The selected circuit columns' symbol lines built again; with `emptyLine` (Shift held)
    // from the library's empty line, so that symbols chosen by hand go too.
    void RedrawCir(bool reconstruction, bool emptyLine);
    // Whether the lock and unlock commands apply to the selected columns.
    TLockCommands LockCommands() const;
    // An incoming column active: the board's cell; a circuit's column: a circuit cell.
    TViewCommandState CommandState() override;
    int32_t GetCurrentCir(int32_t num, TRecCir& recCir) override;
    // "Editer...": the active column's circuit or distribution, as a double click.
    void EditCir() override;
    int32_t DistributionAval() override { return 0; }
    intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t lParam) override;

    // ---- pictures over the columns
    // The selected picture (an index of ImageListUnif), the one under the pointer; -1 for none.
    int FImageSelected = -1;
    int FOnPict = -1;
    // The picture commands of the popup menu.
    QMenu* PopupMenu1 = nullptr;
    QMenu* Schema = nullptr;
    QAction* Editer1 = nullptr;
    QAction* InformationsDistribution1 = nullptr;
    QAction* ProprieteSymbole = nullptr;
    QMenu* NouveauCircuit1 = nullptr;
    QAction* Optionsoutilsaisie = nullptr;
    QAction* InsererImageFerlan = nullptr;
    QAction* Editerleschma1 = nullptr;
    QAction* Insreruneimage1 = nullptr;
    QAction* Supprimerleschma1 = nullptr;
    QAction* Propritsduschma1 = nullptr;
    // Inserts or replaces a picture on grid column `col` (0: the active one;
    // every column of a selected block), at the active row.
    void DoInsertImage(const QString& fileName, int col, bool showDialog, bool replace);
    // The same asked by the project window's pictures list for circuit number
    // `numCir` (above 32767 an associated circuit); `dbIndexImage` the row of
    // the picture table to change when the diagram does not show the circuit.
    void DoInsertImageForCircuit(const QString& fileName, int numCir, int dbIndexImage, bool showDialog, bool replace);
    // Before the popup menu shows: the active cell moved under the pointer
    // (`viewportPoint`) unless a block is selected, its circuit selected in
    // the project window, the items enabled for what lies there.
    void PopupMenu1Popup(const QPoint& viewportPoint);
    // The caption of the new-circuit menu: the project window's button's.
    QString NewCircuitCaption() const;
    // A style of the new-circuit menu chosen (`tag`: its entry's): new circuits
    // at the active column, or the selected block's circuits replaced.
    void NouveauCircuitClick(int tag);
    // A standard diagram chosen in the picker inserted on the active column
    // (not on a locked one).
    void InsertSchemaFerlan();
    // The picker (unset: the standard-diagram dialog); the file chosen, empty when cancelled.
    std::function<QString(const QString& folder)> OnChooseStandardDiagram;
    void Insreruneimage1Click();
    void Editerleschma1Click();
    void Supprimerleschma1Click();
    void Propritsduschma1Click();
    // With pictures in the circuit records: the properties of column `col`'s
    // picture edited (place, scales, proportions; the defaults of new
    // pictures when asked) as one step; false when cancelled or without one.
    bool PropImage(int col);
    // The column picture's properties edited (unset: the properties dialog);
    // false when cancelled.
    std::function<bool(TPropSchemaModel& model)> OnEditColumnImage;
    // The selected picture read again from its file after an outside edit.
    void AfterModifImage();
    // Repaints a rectangle grown by half a cell, else the selected picture's area.
    void InvalidateImage(const QRect& rect = QRect());
    // The picture under a point of the grid's cells; -1 when none.
    int ImageAt(const QPoint& p) const;
    // Copy, paste and delete act on the selected picture when there is one.
    bool DoDelete() override;
    void DoCopy() override;
    void DoPaste() override;
    // A key in the grid: Enter edits the active cell (or the selected
    // picture's properties); Home, End, Page Up and Page Down move among the
    // columns (Shift selects them); the selected picture's nudges, each an
    // undo step. True when the key was taken.
    bool UnifTabGridKeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The text of row `row` of a column edited ("Modification 'texte'"), on a
    // column that is not locked, rows 1-10; a text that does not fit the
    // column's texts is refused with a message.
    void EditCellText(int col, int row);
    // The text dialog: the text and mask in, the new ones out; false when cancelled.
    std::function<bool(int col, int maxChars, QString& text, uint8_t& mask)> OnEditText;
    // The layout given to a new row text (the last one chosen).
    uint8_t FDefaulTextMask = 0;
    // A double click: the cell's item edited, or the selected picture's properties.
    void UnifTabGridDblClick(int col, int row);
    // The project window's element to show (its `FCurDistr`, `FCurElemName`):
    // its distribution made current, its column active on row 5 and handed to
    // the selector, and with `open` edited as by a double click.
    void ShowCurrentElement(bool open);
    // The project window's selection told which circuit column `col` (0: the
    // active one) designates (flags and numbers of SelectorTarget).
    void AffectSelector(int col);
    // The active cell leaves (col, row) for (newCol, newRow): refused while a
    // dialog is open or the diagram is not shown; another column is followed
    // by the project window's selection, a row of a C 14-100 board by its
    // style list (both posted to this view).
    void UnifTabGridLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    // A selection follow-up is posted and not handled yet.
    bool FAffectUSelectCirEnCours = false;
    // The project window's style list refilled for its selected circuit.
    std::function<void()> OnUpdateLstStyles;
    // Opens what the cell stands for: the circuit sheet of a circuit column,
    // the supply dialog for a supply's symbol.
    void EditCell(int col, int row, int imageIndex);
    // The grid's clipboard on blocks of columns: their circuits copied, cut,
    // pasted (as many copies as the selected columns hold) or deleted; true when done.
    bool UnifTabGridCopy(int col, int row, int col2, int row2);
    bool UnifTabGridCut(int col, int row, int col2, int row2);
    bool UnifTabGridPaste(int col, int row, int col2, int row2);
    bool UnifTabGridDel(int col, int row, int col2, int row2);
    // The picture of the columns of `records` (three cells a column when the
    // diagram is shown with its pictures); false when none of them is here.
    bool GetImage(const TCirArray& records, TBlockPicture& picture);
    // The picture shown while the selected columns' circuits are dragged:
    // their columns on the tooltip background, ten pixels a cell (three
    // cells wide with the pictures shown), eleven cells high; null when none.
    QPixmap GetDragImages();
    // The picture of the columns of `records` as a drag shows it (from this
    // diagram, the general diagram or the quick-entry sheet): ten pixels a
    // cell, three cells a column with this diagram shown with its pictures.
    QPixmap BlockDragPicture(const TCirArray& records) override;
    // A block dragged inside the grid and dropped: a symbol moved in its
    // column, a circuit or an associated circuit moved; the columns built
    // again from the project. The grid itself never moves the cells.
    void UnifTabGridDragDropBlock(int col, int row, int col2, int row2, int newCol, int newRow, int newCol2,
                                  int newRow2, bool& dataOnly, bool& cancel);

    // The palette's symbol (its GUID) applied to the active cell: the circuit
    // of the column takes it as the symbol rules allow, in one step, and the
    // active cell moves on.
    void ApplySymbol(const QString& guid);

    // ---- objects dragged from outside the diagram
    // What a drag carries that the diagram takes (a symbol of this project
    // window's palette, circuits of another project window with Ctrl held, a
    // picture of the standard diagrams).
    TDropKind DropKindOf(const QMimeData* mime, Qt::KeyboardModifiers keys) const;
    // The pointer over a viewport point (`inside` the cells, else beyond an
    // edge): the active cell follows it, the grid scrolls near its edges;
    // whether the drop would be taken there.
    bool UnifTabGridDragOver(TDropKind kind, const QPoint& point, bool inside);
    // Records inserted at grid column `col` before or `after` its circuit;
    // after it, the active cell moves on by the number inserted over
    // `divisor` + 1. The number of records inserted.
    int InsertCirArrayAt(int col, TCirArray& records, int divisor, bool after);
    // A new associated circuit at the active column, in the step "Saisie
    // circuit"; false when none went in.
    bool InsCirAss(bool after);
    // The selected columns (the active one without a block) saved as a
    // typical block of the program's store, their pictures with them.
    bool WriteSType();
    // Typical block `index` of the store inserted at the active column
    // (rows 1-10), as many times as asked when Ctrl or Shift is held.
    bool InsertBlocType(int index);
    // The form of the current distribution (the project window's).
    std::function<void()> OnInfoCurDistrib;
    // The keys held; tests may replace it.
    std::function<Qt::KeyboardModifiers()> KeyState;
    Qt::KeyboardModifiers HeldKeys() const;
    // A new circuit of style `style` at column `col` (the empty column after
    // the last: after the last circuit), in one step; false when none was made.
    bool InsertCirFromStyle(const QString& style, int col);
    // Typical block `number` (1-based, of the block file) inserted at column
    // `col` in one step; false when nothing was inserted.
    bool InsertBlockAt(int number, int col);
    // A drop at a viewport point: acts on the active cell only (new circuits
    // also on the empty column after the last); true when something was put there.
    bool UnifTabGridDragDrop(const QMimeData* mime, Qt::KeyboardModifiers keys, const QPoint& point);
    // The circuits of the selected block dragged out of the diagram (to a
    // launch pad, another view or project window); returns once the drag ended.
    void UnifTabGridStartDrag();
    // The end of a drag over or out of the diagram: the hover stops, the one
    // drag of the palettes may start again and a dragged block is selected again.
    void UnifTabGridEndDrag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void drawItem(int col, int row, intptr_t dc, const QRect& rect);
    // The column's cells recorded again and repainted.
    void invalidateCol(int col);
    // The columns of a circuit (and of its associated circuits) loaded again and repainted.
    void refreshCircuit(int number);
    // Over the cells seen: the page marks, the earth bar, the terminals, the row texts.
    void paintOverlay(QPainter& p);
    // After records went in at the active column: the message shown, the
    // active cell moved past them, the diagram built again, the selection told.
    void afterInsertion(int inserted, int divisor, bool after, const QString& message);
    // A message to this view handled once the events of the moment are.
    void post(uint32_t msg, intptr_t wParam, intptr_t lParam);
    // The selected columns (the active cell's without a block).
    std::pair<int, int> selectedColumns() const;
    // The global numbers of the circuits of the selected columns.
    std::vector<int> selectedCircuits() const;
    // The lock command: the selected columns (0), every circuit column (1) or every circuit of the project (2).
    void lockColumns(int range, bool lock);
    // The pictures of the distribution shown, read again unless the list holds them.
    void loadImages();
    // The picture commands over the list, with the main window's defaults of the moment.
    std::unique_ptr<TImageCommands> imageCommands();
    bool selectedImage(TInsertImgEx& image, QRect& rect) const;
    // With pictures in the circuit records: the selected column has one.
    bool columnImageSelected() const;
    void selectImage(int index);
    // The pointer over the pictures; true when the event is the picture's.
    bool imageMouse(QEvent* event);
    // The pointer over the cells: the selection's border grabbed and dropped,
    // the page-break hints; true when the event is taken.
    bool gridPointer(QEvent* event);
    // The pointer over the column headers: a press on a column of the
    // selected block drags its circuits out as a press in its cells does.
    bool headerPointer(QEvent* event);
    // The selection's outline in the viewport (whole columns or the active cell).
    QRect selectionOutline(bool& blockSelected, bool& wholeColumns) const;
    // A viewport point as the grid's cell (0 outside the cells).
    TSS_CellCoord cellAt(const QPoint& viewportPoint) const;
    // The selection's border is under the pointer; the grid is dragging the selection.
    bool FinSpreadDrag = false;
    bool SpreadDragProcess = false;
    // The block grabbed (whole columns have rows of -1).
    TSS_CellCoord DragCellUL{}, DragCellLR{};
    // The cell a press on the cells began on (the start of a drag); none before.
    TSS_CellCoord SCCoord{};
    void paintGrips(QPainter& p);
    // A picture's gesture undone: its place, scales and turn back; false when
    // the entry names no picture.
    bool restoreImageGesture(const uint8_t* data, int32_t size);
    // The popup menu's items, the main window's commands among them.
    void buildPopupMenu();
    void showImageStatus(int index);
    // The cell under a viewport point, the empty column after the last included.
    TSS_CellCoord dropCellAt(const QPoint& point) const;
    // The circuit new circuits at column `col` go after (0: after the last, -1: first).
    int circuitBeforeColumn(int col) const;
    // Inserts the records at column `col` in one step named `stepName`.
    bool insertRecordsAt(TCirArray& records, int col, const QString& stepName);
    // The drag events of the viewport; true when taken.
    bool dragEvent(QEvent* event);
    void dragDropTimerTimer();
    void stopDragTimer();
    QTimer* FDragDropTimer = nullptr;
    TDropKind FDragKind = TDropKind::None;
    // A press inside the selected block, where: its circuits go once the pointer moved enough.
    bool m_outDragArmed = false;
    QPoint m_outDragAt;
    int FDragCountdown = 10;
    TImageCapture m_capture;
    // The selected picture as it was when the gesture began, for its undo.
    TInsertImgEx m_captureBefore{};
    TImageGrips m_grips;
    QRect m_captureRect;
    QPointer<QProcess> m_editor;
    bool m_uptoDate = false;
    bool m_overlayBusy = false;
    QHash<quint64, platform::TMetafile> m_cells;
};

} // namespace fer
