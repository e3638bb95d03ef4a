#pragma once
// The general diagram view of a project window: the whole installation on a
// grid of square cells (UnifGenGrid), each cell drawn by the view from the
// diagram's cells (its page recorded once, then played).
#include "controls/works.h"
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/general_drawing.h"
#include "generaldiagram/general_labels.h"
#include "generaldiagram/general_refresh.h"
#include "generaldiagram/general_selection.h"
#include "generaldiagram/general_zoom.h"
#include "platform/metafile/metafile.h"

#include "circuits/quick_entry_commands.h"
#include "platform/spread/spread_messages.h"
#include "controls/spread8_types.h"

#include <QHash>
#include <functional>
#include <optional>
#include <memory>

class QComboBox;
class QMenu;
class QMimeData;
class QPixmap;
class QTimer;
class QToolBar;
class QToolButton;

namespace fer {

class TCustomFSpread8;

// The end of a move or resize of the view: the zoom is applied again.
inline constexpr uint32_t kMsgEndSizeMove = 562;

class TUnifGen : public TWorks {
    Q_OBJECT
public:
    explicit TUnifGen(TProjectDocument* owner);
    ~TUnifGen() override;

    TCustomFSpread8* UnifGenGrid = nullptr; // lives in Panel1
    // The tool bar under the grid: the base distribution, the zoom, rebuild and redraw.
    QToolBar* UGenToolBar = nullptr;
    QComboBox* BaseUGen = nullptr;
    QComboBox* ZoomUGen = nullptr;
    // The zoom-window mode; its menu holds the main window's zoom-window and zoom-centre commands.
    QToolButton* BtnZoomFenetre = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QToolButton* BtnReconstruire = nullptr;
    QToolButton* BtnRedressiner = nullptr;
    // The circuits changed while the diagram could not follow.
    TGeneralRefreshQueue FRefresh;
    // The diagram is being rebuilt (the window refuses to close meanwhile).
    bool Updating = false;
    bool UptoDate = false;
    std::unique_ptr<TGeneralDiagram> FDiagram;
    std::unique_ptr<TSystemLibrary> FSystemBib;
    // The labels' composer while label columns are on.
    std::unique_ptr<TGeneralLabels> FLabels;
    // The width of a label column in pixels.
    int FWidthColEtiq = 60;
    int CellSize = 30;
    // A custom zoom is in force ("Personnalisé" in the zoom list) and the list position before it.
    bool VuePerso = false;
    int OldZoom = -1;
    // The position of the zoom list shown (0-based).
    int ZoomIndex = 9;

    // The cell side applied to every column and row.
    void SetCellSize(int size);
    // A percentage applied (kZoomFit: the diagram fitted in the window); the
    // list position is stored in the project's preferences when `store`.
    void ApplyZoom(int zoom, bool store);
    // The cell and the zoom that show the whole diagram in the grid's window.
    TFitZoom FitWholeDiagram() const;
    // The zoom of the project's preferences (list position, custom zoom) applied.
    void SetZoom();
    // A zoom chosen on the main window's track bar: a percentage, or the fit.
    void TrckbrZoomChange(int realZoom, bool fitToPage);
    // The main window's zoom track bar shows the diagram's zoom (this project window active).
    void SetTrackZoom();
    // One zoom step in or out around a cell.
    void ZoomStep(bool zoomIn, int col, int row);
    // The zoom modes the main window sets: a block drawn zooms the diagram
    // to it (window, once), a click zooms in around a cell, out with Ctrl
    // (centre).
    enum class TZoomMode { None, Window, Centre };
    // Mixed with the window colour into the selection colour while a block is drawn to zoom to.
    static constexpr uint32_t kZoomWindowTint = 0xA4A0A0;
    TZoomMode ZoomMode = TZoomMode::None;
    void SetZoomMode(TZoomMode mode);
    // The window mode ended after its block (the main window unticks its command).
    std::function<void()> OnZoomModeEnded;
    // The block (grid cells) fitted into the window, its first cell at the top left.
    void ZoomToBlock(const QRect& block);

    void FirstInit() override;
    // The grid made `nbCols` by `nbRows` cells again for the diagram: the
    // label spans set anew, every cell drawn by the view and locked.
    void ReInitGrid(int nbCols, int nbRows);
    // Opens the system symbol library again (after the configuration database changed).
    void InitSystemBib();
    // Rebuilds the diagram from the project.
    void UpdateUnifGen();

    // The diagram drawn from another base distribution (stored in the preferences).
    void CirBaseChange(const QString& name);
    // The base distribution the list shows.
    void CirBaseChanged();
    // The zoom the list shows applied (its last item fits the diagram in the window).
    void ZoomUGenChange();
    void BtnReconstruireClick();
    void BtnRedressinerClick();
    // After a busy spell, the changes noted meanwhile are drawn.
    void DoAfterBusy() override;

    void ActiveWork(bool actif) override;
    void FocusWork() override;
    void AfterChangeCurTab(const TCurDist& value) override;
    // The circuit of index `num` (0: the selected circuit's cell), read from
    // the project; 1 when the cell holds no circuit.
    int32_t GetCurrentCir(int32_t num, TRecCir& recCir) override;
    // Enter on the active cell: its item edited as a double click does.
    void EditCir() override;
    int32_t DistributionAval() override { return 0; }
    intptr_t Message(uint32_t msg, intptr_t wParam, intptr_t lParam) override;

    // ---- selection, locks, moves and creation (unif_gen_interaction.cpp)
    TSelection Sel;
    int ActiveCellType = 0;
    // Set while a circuit's cell hands its circuit to the project window.
    bool FHandingCircuit = false;
    // The selection follows the cell (col, row).
    void SelectCell(int col, int row);
    void UnifGenGridLeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    // The selected block, when the grid has one.
    std::optional<QRect> SelectedBlock() const;
    // The circuits the lock commands consider and whether they apply.
    TLockCommands LockCommands();
    // The kind of the grid's active cell (a label column standing for the
    // distribution on its left) and of the cell on its left.
    TViewCommandState CommandState() override;
    // A block of cells dropped on another cell: its circuits move under the
    // distribution (or sub-busbar) of that cell, in one undo step.
    bool MoveBlock(const QRect& block, int newCol, int newRow);
    // The same dropped with Ctrl held: its circuits pasted at that cell (one
    // target cell, the step "Coller") and the diagram rebuilt.
    bool CopyBlock(const QRect& block, int newCol, int newRow);
    void UnifGenGridDragDropBlock(platform::spread::SS_DragDropPacket& p);
    // The context menu of the grid at a screen point (this project window
    // active, no dialog open): the editing commands, the item's editor, new
    // circuits of a style, the options, the symbol's properties, the tool
    // bar, the locks and the previous zoom.
    void ShowPopupMenu(const QPoint& global);
    std::unique_ptr<QMenu> BuildPopupMenu();
    // The hover card's circuit: an item opening its sheet on its calculation
    // data, then what its calculation verifies (ticked, shown only). None
    // without a circuit on the card.
    std::unique_ptr<QMenu> PpMenuInfoTypeCalcul();
    // One circuit of the style an item of the new-circuit menu names (its "&" removed).
    void NewCirMenuClick(const QString& caption);
    // The active cell's symbol in the properties browser.
    void Proprietedusymbole1Click();
    // The custom zoom left for the list position before it.
    void ZoomPrecedent();
    // The grid's clipboard commands over the block (col..col2, row..row2):
    // the circuits copied, cut, deleted, or the clipboard's circuits pasted
    // under the selected distribution; the diagram is rebuilt after a change.
    bool UnifGenGridCopy(int col, int row, int col2, int row2);
    bool UnifGenGridCut(int col, int row, int col2, int row2);
    bool UnifGenGridDel(int col, int row, int col2, int row2);
    bool UnifGenGridPaste(int col, int row, int col2, int row2);
    // The end of a block selection: the block a drag may start from, and
    // the circuit band showing its circuits' style, consumption and length.
    void UnifGenGridBlockSelected(int col, int row, int col2, int row2);
    std::optional<QRect> DragBlock;
    // Set while a paste runs (another one waits).
    bool OkForPast = true;
    // Circuits of a style created under the selected distribution (message 1337).
    int CreateFromTemplate(uint32_t wParam, const TRecCir& templ);
    // A double click edits the item of the cell: a circuit's sheet, a
    // distribution's form (the project window's `OnInfoDistrib`), a
    // sub-busbar's own circuit, a supply's dialog. True when it was changed;
    // the diagram is then built again.
    bool UnifGenGridDblClick(int col, int row);
    std::function<bool(const QString& distribution)> OnInfoDistrib;
    // ---- answers to the project window's messages (unif_gen_messages.cpp)
    // The circuit's cells selected, its first cell active (unless the cell
    // change itself asks), its board made current, the selector told.
    bool SelectCir(const TCir* node);
    // The selection shown again from its kind and name.
    void Reselect();
    // Message 1391: the next (or previous) circuit of the distribution of
    // circuit `mark` (the selected circuit, else the circuit under the active
    // cell, when empty) selected: high word its index, low word 0xFFFF;
    // without one the active column moves one column that way and the
    // answer is 0.
    intptr_t MoveToCircuit(bool next, const QString& mark);
    // The active cell moved one row down in its column; the number of the
    // circuit under it (the nearest one when none is exactly there), 0 none.
    int CirSousCelluleSuivante();
    // Message 1392: low word 1 when circuit `mark` has a previous circuit in
    // its distribution, high word 1 when it has a next one; 0 for a mark of no node.
    intptr_t HasPrevNext(const QString& mark) const;
    // Message 1396: the index of the last circuit of the selected
    // distribution, the selection first brought onto the current distribution.
    intptr_t LastCircuitOfSelection();
    // Messages 1422 and 1455: the node of `oldMark` takes `newMark`.
    bool RenameNode(const QString& oldMark, const QString& newMark);
    // Message 1457: the supply view switched (1 to the normal, 3 to the
    // backup one), the project window's element selected, and with `open` edited.
    void ShowCurrentElement(int supplySwitch, bool open);
    // Message 1385: the selection's circuits (a distribution's: all its
    // circuits) calculated by the project window unless `askOnly`; 255 when
    // there were some, else 0.
    intptr_t CalculateSelection(bool askOnly);
    // Message 1335: typical block `index` of the program's store inserted
    // under the active cell's place, as many times as asked with Ctrl or
    // Shift held, in one step; the diagram built again.
    bool InsertBlocType(int index);
    // Message 1448: the selected block's circuits (the selected circuit's
    // without a block) stored as a typical block; the block deselected.
    bool WriteSType();
    // Message 1461: the circuits on the active row of the selected columns.
    std::vector<int> CircuitsOnActiveRow() const;

    // ---- objects dragged over the diagram (unif_gen_drops.cpp)
    enum class TGeneralDrop { None, CircuitButton, Circuits };
    // A style or typical-block button of this project window's launch pads;
    // circuits of this project window, or of another with Ctrl held.
    TGeneralDrop DropKindOf(const QMimeData* mime, Qt::KeyboardModifiers keys) const;
    // Whether the selection takes what is dragged (`mime`): the project may
    // be changed, and circuits need a selected distribution or sub-busbar;
    // behind a utility connection (normal supply of nature 6) the supply and
    // the utility boards take only circuits computed under another
    // reference, the other items only the others.
    bool DropAccepted(TGeneralDrop kind, const QMimeData* mime) const;
    // The pointer at a viewport point: on a new cell the dwell starts again
    // and at an edge of the view the grid scrolls (refused for that move);
    // resting on a cell past the dwell its item becomes the selection.
    // Whether the drop of `mime` would be taken there.
    bool UnifGenGridDragOver(TGeneralDrop kind, const QPoint& point, const QMimeData* mime = nullptr);
    // A drop on a cell: what a button stands for (its typical block, a
    // circuit of its style) made by the project window under the item
    // there, circuits moved there (copied with Ctrl); true when taken.
    bool UnifGenGridDragDrop(const QMimeData* mime, Qt::KeyboardModifiers keys, const QPoint& point);
    void UnifGenGridEndDrag();
    // The picture of the dragged circuits drawn by the board diagram: ten
    // pixels a circuit column, eleven cells high; null when none.
    QPixmap GetDragImages();
    // The circuits of the block kept for a drag carried out of the diagram
    // (to another project window, a launch pad or back onto the diagram).
    void UnifGenGridStartDrag();
    QTimer* DragDropTimer = nullptr;
    TSS_CellCoord OldDropCell{};

    // The hover card follows the pointer at (x, y) in the grid.
    void UnifGenGridMouseMove(int x, int y);
    class TMyCustomControl* HoverCard = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installInteraction();
    // Each label cell merged with the cells below it that its lines take.
    void setEtiqSpans();
    void clearSpans();
    // The base list and the zoom list shown from the diagram.
    void fillToolBar();
    // The circuits changed (message 1343).
    void circuitsChanged(intptr_t wParam, intptr_t lParam);
    bool m_filling = false;
    // The viewport's drag events; true when taken.
    bool dragEvent(QEvent* event);
    // The press, moves and release that start a drag of the block kept; true when taken.
    bool dragStartEvent(QEvent* event);
    bool m_dragArmed = false;
    QPoint m_dragFrom;
    bool m_dwellDone = false;
    // The item of the cell the dragging pointer rests on made the selection, once a dwell.
    void selectDropCell();
    bool m_dropping = false;
    // Drag moves are refused until then (ms since the epoch), after a scroll.
    qint64 m_dragPauseUntil = 0;
    // Restarted by each resize of the view: its end applies the zoom again.
    QTimer* m_resizeEnd = nullptr;
    // The label spans set on the grid, removed before the next build.
    std::vector<QPoint> m_spans;
    void drawItem(int col, int row, intptr_t dc, const QRect& rect);
    QHash<quint64, platform::TMetafile> m_cells;
};

} // namespace fer
