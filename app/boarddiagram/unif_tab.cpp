/*
 * Shows the current distribution as a grid with one column per record of FModel->SymbScr and
 * eleven rows, drawn by the model's painter. The constructor wires the grid's events, FirstInit
 * creates the model, and ChangeCurTab rebuilds the columns whenever the distribution changes. A
 * cell is recorded once in m_cells and replayed on later paints, so a change to a column has to go
 * through invalidateCol to be seen. Message answers the requests of the rest of the program, and
 * post delays one until the grid has finished its own event. FModel is null until FirstInit has
 * run with a document, hence the checks at the entry points.
 */
#include "boarddiagram/unif_tab.h"

#include "boarddiagram/board_locks.h"
#include "boarddiagram/board_navigation.h"
#include "boarddiagram/board_pointer.h"
#include "boarddiagram/image_commands.h"
#include "boarddiagram/project_images.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "document/record_types.h"
#include "document/undo_extensions.h"
#include "editing/current_distrib_ops.h"
#include "editing/network_types.h"
#include "editing/sheet_services.h"
#include "helpers/input_real.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/spread/spread_types.h"
#include "platform/spread/spread_view.h"
#include "platform/window_messages.h"
#include "records/rec_cir.h"
#include "services/main_window_services.h"

#include <QGuiApplication>
#include <algorithm>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QWheelEvent>
#include <QHeaderView>
#include <QTableView>
#include <QScreen>
#include <cmath>

namespace fer {

namespace {
// nearbyint follows the current rounding mode, by default halves to the even number: 2.5 gives 2
// and 3.5 gives 4.
int Round(double v) { return int(std::nearbyint(v)); }
// The reference cell: 30 pixels at 96 dots per inch.
constexpr int kReferenceCell = 30;
// The selection's circuits calculated (LParam not 0: only asked).
constexpr uint32_t kMsgSelectedCircuits = 1385;
// The project window's style list refilled from its selected circuit.
constexpr uint32_t kMsgUpdateStyleList = 1478;
} // namespace

int BaseCellSize(int screenHeight, int menuBarHeight)
{
    // Screens higher than 768 count as 768, so the cell stops growing there. With a menu bar of
    // 19, a screen of 600 gives 33.25, so 33 pixels, and one of 1080 gives 42.56, so 43.
    const int h = std::min(screenHeight, 768);
    return Round(menuBarHeight * 1.4 * h / 480.0);
}

int TrackBarPosition(int cellHeight, int referenceCell)
{
    // Up to 100 % the position is the zoom itself; beyond that one step of the bar is worth three
    // percent. A cell of 45 on a reference of 30 is 150 %, shown at 117; a cell of 60 is 200 %,
    // shown at 133.
    const double z = cellHeight * 100.0 / referenceCell;
    return Round(z <= 100 ? z : 100 + (z - 100) / 3);
}

// Takes the real zoom in percent and not the bar's position: 150 on a reference of 30 gives 45
// pixels.
int ZoomedCell(double realZoom, int referenceCell) { return Round(realZoom * referenceCell / 100.0); }

TBoardDiagramColumns BoardDiagramColumns(TProjectDocument& doc)
{
    TBoardDiagramColumns out;
    QStringList designations, kinds;
    const std::vector<int32_t>& numbers = doc.CirDistrib();
    // Entry 0 of the list is not read as a circuit. A circuit that cannot be read is left out of
    // all three lists at once, so the same index keeps meaning the same circuit in each.
    for (size_t i = 1; i < numbers.size(); ++i) {
        TRecCir c{};
        if (!doc.LitCir(numbers[i], c))
            continue;
        QString kind;
        // A kind without a name is shown as its number, which keeps the kinds as long as the
        // references.
        if (!TypeRecName(c.DataSais.TypRecepteur, kind))
            kind = QString::number(c.DataSais.TypRecepteur);
        out.references << c.DataSais.RepCir.text();
        designations << c.DataSais.zDesiCir.text();
        kinds << kind;
    }
    if (!out.references.isEmpty())
        out.rows = {designations, kinds};
    return out;
}

TUnifTab::TUnifTab(TProjectDocument* owner) : TWorks(owner), UnifTabGrid(MakePanelGrid(QStringLiteral("UnifTabGrid")))
{
    // The handlers capture this and can be called before FirstInit, which is why those that read
    // the model test it or leave the test to the method they call.
    UnifTabGrid->OnDrawItem = [this](TCustomFSpread8*, int32_t col, int32_t row, intptr_t dc, const QRect& rect,
                                     int32_t, const QString&) { drawItem(col, row, dc, rect); };
    UnifTabGrid->OnPaint = [this](TCustomFSpread8*, QPainter& p, const QRect&) { paintOverlay(p); };
    // The tips: the column passed while scrolling sideways, a cell's texts.
    UnifTabGrid->SetHasHTips(true);
    UnifTabGrid->OnHScrollTip = [this](TCustomFSpread8*, int32_t locate, QString& caption) {
        caption = FModel ? HScrollTip(*FModel, locate) : QString();
        return true;
    };
    UnifTabGrid->OnTextTipFetch = [this](TCustomFSpread8*, int32_t col, int32_t row, int16_t& multiLine, int16_t&,
                                         QString& tipText, bool& showTip) {
        tipText = FModel ? CellTextTip(*FModel, col, row, FGeometry.displayImg) : QString();
        multiLine = 2;
        showTip = true;
    };
    UnifTabGrid->OnDragDropBlock = [this](TCustomFSpread8*, platform::spread::SS_DragDropPacket& p) {
        // The packet holds its flags as numbers, so they go through bool variables that the method
        // can change and are written back as 1 or 0.
        bool dataOnly = p.DataOnly != 0, cancel = p.Cancel != 0;
        UnifTabGridDragDropBlock(p.Col, p.Row, p.Col2, p.Row2, p.NewCol, p.NewRow, p.NewCol2, p.NewRow2, dataOnly,
                                 cancel);
        p.DataOnly = dataOnly ? 1 : 0;
        p.Cancel = cancel ? 1 : 0;
    };
    // The grid's clipboard acts on the circuits of the columns.
    UnifTabGrid->OnCopy = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        // In the four clipboard handlers handled is set whatever the method returns, so a refused
        // copy or paste is still reported as dealt with here.
        handled = true;
        return UnifTabGridCopy(c, r, c2, r2);
    };
    UnifTabGrid->OnCut = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        handled = true;
        return UnifTabGridCut(c, r, c2, r2);
    };
    UnifTabGrid->OnPaste = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        handled = true;
        return UnifTabGridPaste(c, r, c2, r2);
    };
    UnifTabGrid->OnDel = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2, bool& handled) {
        handled = true;
        return UnifTabGridDel(c, r, c2, r2);
    };
    UnifTabGrid->OnDblClick = [this](TCustomFSpread8*, int32_t col, int32_t row) { UnifTabGridDblClick(col, row); };
    UnifTabGrid->OnLeaveCell = [this](TCustomFSpread8*, int32_t col, int32_t row, int32_t newCol, int32_t newRow,
                                      bool& cancel) { UnifTabGridLeaveCell(col, row, newCol, newRow, cancel); };
    UnifTabGrid->OnBlockSelected = [this](TCustomFSpread8*, int32_t c, int32_t r, int32_t c2, int32_t r2) {
        UnifTabGridBlockSelected(c, r, c2, r2);
    };
    UnifTabGrid->OnBlockDeselected = [this](TCustomFSpread8*) { UnifTabGridBlockDeselected(); };
    // The view receives the keys, its viewport the mouse and the drags, and the header has a
    // viewport of its own, so each needs the filter. Mouse tracking delivers moves with no button
    // held down.
    if (QTableView* view = UnifTabGrid->View()) {
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
        view->viewport()->setMouseTracking(true);
        view->viewport()->setAcceptDrops(true);
        view->horizontalHeader()->viewport()->installEventFilter(this);
    }
    // A picture's gesture undone: its place, scales and turn back in the list.
    SetUndoEntryReplay(owner, kUndoDiagramImage,
                       [this](const uint8_t* data, int32_t size, int32_t) { return restoreImageGesture(data, size); });
    buildPopupMenu();
}

// Returning true stops the event before the watched widget sees it. The order gives the priority:
// drags, then pictures, then cells, so that a click on a picture does not also reach the column
// beneath it.
bool TUnifTab::eventFilter(QObject* watched, QEvent* event)
{
    // Objects dragged from outside the diagram.
    if (QTableView* view = UnifTabGrid->View(); view && watched == view->viewport() &&
                                                (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
                                                 event->type() == QEvent::DragLeave || event->type() == QEvent::Drop))
        return dragEvent(event);
    // The pictures over the cells take the pointer first.
    if (QTableView* view = UnifTabGrid->View(); view && watched == view->viewport() && imageMouse(event))
        return true;
    if (QTableView* view = UnifTabGrid->View(); view && watched == view->viewport() && gridPointer(event))
        return true;
    if (QTableView* view = UnifTabGrid->View();
        view && watched == view->horizontalHeader()->viewport() && headerPointer(event))
        return true;
    if (QTableView* view = UnifTabGrid->View(); view && watched == view && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (UnifTabGridKeyDown(key->key(), key->modifiers()))
            return true;
    }
    // The wheel over the grid scrolls it one column: towards the right when turned towards the user.
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // A sideways wheel reports its turn in x only, so x serves when y is 0. Only the sign
        // counts: a turn of 120 and one of 15 both move one column.
        const int delta = wheel->angleDelta().y() != 0 ? wheel->angleDelta().y() : wheel->angleDelta().x();
        ScrollColumns(delta <= 0 ? 1 : -1);
        return true;
    }
    return TWorks::eventFilter(watched, event);
}

void TUnifTab::ScrollColumns(int count)
{
    int32_t col = 0, row = 0;
    if (!UnifTabGrid->GetTopLeftCell(col, row) || col < 1)
        return;
    // The inner max keeps the upper bound at 1 or more on an empty grid, since clamp needs bounds
    // in order. Scrolling left from column 1 aims at 0 and stays on 1.
    const int target = std::clamp(col + count, 1, std::max(1, UnifTabGrid->MaxCols()));
    UnifTabGrid->ShowCell(target, std::max(row, 1), 0);
}

// The replay function registered by the constructor captured this, so it is replaced by an empty
// one before the object goes; otherwise a later undo of a picture gesture would call into a
// destroyed tab.
TUnifTab::~TUnifTab() { SetUndoEntryReplay(FCurAffaire, kUndoDiagramImage, {}); }

void TUnifTab::FirstInit()
{
    MarkInitialised();
    m_uptoDate = false;
    if (!FCurAffaire)
        return;
    // The model is built on the document and receives a plain pointer to the picture list. This
    // object owns both, so the list must not be replaced without giving the model the new pointer.
    FModel = std::make_unique<TBoardDiagram>(*FCurAffaire);
    ImageListUnif = std::make_unique<TListImageUnif>(nullptr, ProjectImageListContext(*FCurAffaire));
    FModel->ImageListUnif = ImageListUnif.get();
    // The cell sizes of the preferences, else the base size of the screen.
    TOptGrids& o = FCurAffaire->FOptGen.OptGrids;
    // A size of 0 means none was chosen. Each of the two is filled on its own, so a size already
    // set is kept. On a screen 768 or more high the defaults are 43 for the cells and 86 for row
    // 11.
    if (o.CellSize == 0 || o.RepCellSize == 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int base = BaseCellSize(screen ? screen->size().height() : 768, 19);
        // The change is made on a copy and handed to the document as a whole. Below, o is read
        // again as a reference to the document's options, to pick up the sizes after that call.
        TPreferencesAfr prefs = FCurAffaire->FOptGen;
        if (prefs.OptGrids.CellSize == 0)
            prefs.OptGrids.CellSize = base;
        if (prefs.OptGrids.RepCellSize == 0)
            prefs.OptGrids.RepCellSize = 2 * base;
        FCurAffaire->SetOptGenTemp(prefs);
    }
    FGeometry.cellHeight = o.CellSize;
    FGeometry.row11Height = o.RepCellSize;
    FGeometry.displayImg = o.DisplayImg;
    UnifTabGrid->SetMaxRows(11);
    // The grid has no column until ChangeCurTab knows how many records there are.
    UnifTabGrid->SetMaxCols(0);
}

void TUnifTab::SetModeFolio(bool value)
{
    if (FModeFolio == value)
        return;
    // Nothing is rebuilt here; the diagram is only marked out of date, and setting the same mode
    // again keeps it valid.
    FModeFolio = value;
    m_uptoDate = false;
}

QSize TUnifTab::FolioSizeAtFullZoom() const
{
    // Works on a copy, so the zoom on screen does not move. Only cellHeight is replaced, by 30;
    // the other fields, row11Height among them, keep their present values. An empty diagram is
    // measured as one column.
    TBoardGeometry full = FGeometry;
    full.cellHeight = kReferenceCell;
    const int columns = std::max(UnifTabGrid ? UnifTabGrid->MaxCols() : 0, 1);
    return QSize(columns * full.ColumnWidth(), full.PageHeight());
}

// Applies FGeometry to the columns the grid has at this moment, so it must run after SetMaxCols.
// Rows 1 to 10 share cellHeight, while row 11 has a height of its own that the zoom leaves alone.
void TUnifTab::TailleCells()
{
    TCustomFSpread8& g = *UnifTabGrid;
    const int cols = g.MaxCols();
    for (int c = 1; c <= cols; ++c)
        g.SetColWidthInPixels(c, int16_t(FGeometry.ColumnWidth()));
    for (int r = 1; r <= 10; ++r)
        g.SetRowHeightInPixels(r, int16_t(FGeometry.cellHeight));
    g.SetRowHeightInPixels(11, int16_t(FGeometry.row11Height));
}

void TUnifTab::TrckbrZoomChange(double realZoom)
{
    FGeometry.cellHeight = ZoomedCell(realZoom, kReferenceCell);
    if (FCurAffaire) {
        // The zoom is kept as a cell size in pixels, which FirstInit reads back: 150 % is stored
        // as 45.
        TPreferencesAfr prefs = FCurAffaire->FOptGen;
        prefs.OptGrids.CellSize = FGeometry.cellHeight;
        FCurAffaire->SetOptGen(prefs);
    }
    // The recordings were made for the old cell size, so they are dropped before the grid asks for
    // the cells again.
    m_cells.clear();
    TailleCells();
    SetTrackZoom();
}

void TUnifTab::SetTrackZoom()
{
    TMainWindowServices* main = MainWindowServices();
    // The bar belongs to the main window and is shared by the documents, so only the active one
    // may move it.
    if (main && FCurAffaire && main->ActiveChild() == FCurAffaire)
        main->SetTrackZoom(TrackBarPosition(FGeometry.cellHeight, kReferenceCell));
}

// Forgets the recordings of one column and asks for its repaint. It does not read the circuit
// again: a caller whose data changed also clears IsLoaded or reloads the column.
void TUnifTab::invalidateCol(int col)
{
    // The key has the column in its high 32 bits and the row in the low ones, and must stay the
    // same as the one built in drawItem.
    for (int r = 1; r <= 11; ++r)
        m_cells.remove((quint64(uint32_t(col)) << 32) | uint32_t(r));
    // The column from the top of the cells to their bottom (the whole grid when none is seen).
    QTableView* view = UnifTabGrid->View();
    if (!view) {
        UnifTabGrid->update();
        return;
    }
    QWidget* cells = view->viewport();
    // Qt numbers columns from 0, the grid from 1. A column that begins left of the viewport or
    // beyond its right edge has no usable position here, so all the cells are repainted.
    const int x = view->columnViewportPosition(col - 1);
    if (x < 0 || x >= cells->width())
        cells->update();
    else
        cells->update(QRect(x, 0, view->columnWidth(col - 1), cells->height()));
}

void TUnifTab::SautDePage()
{
    if (!FModel || !FCurAffaire)
        return;
    const int col = UnifTabGrid->ActiveCell().Col;
    if (col < 1)
        return;
    // The step is opened before the toggle so that its writes fall inside, and closed whether or
    // not the model changed anything. No return may be added between the two calls.
    FCurAffaire->BeginUndo(QStringLiteral("Saut de page"));
    const bool done = FModel->TogglePageBreak(col);
    FCurAffaire->EndUndo();
    if (done)
        invalidateCol(col);
}

void TUnifTab::InsertPage()
{
    if (!FModel || !FCurAffaire)
        return;
    const int col = UnifTabGrid->ActiveCell().Col;
    if (col < 1)
        return;
    FCurAffaire->BeginUndo(QStringLiteral("Insertion de pages"));
    double count = 0;
    // The question is asked only for a column without blank pages, as the test stops at the first
    // part otherwise. Leaving the dialog gives 0. The limit of 15 is the largest count that fits
    // in the four bits DecodeDataUnif reads.
    if (!FModel->HasBlankPages(col) &&
        !InputReal(ApplicationTitle(), QStringLiteral("Nombre de pages vierges à créer"), count, 0, 15, 0))
        count = 0;
    const bool done = FModel->ToggleBlankPages(col, int(count));
    FCurAffaire->EndUndo();
    if (done)
        invalidateCol(col);
}

// The order matters: BuildDonDist fills the records, the pictures are then loaded for that
// distribution, and the old recordings are dropped before the grid gets its new column count. With
// update false the data is ready but the repaint is left to the caller.
void TUnifTab::ChangeCurTab(bool update)
{
    if (!FModel || !FCurAffaire)
        return;
    FModel->ShownView = FCurAffaire->ShowGrid() == TShowVision::tvUnifTab;
    FModel->BuildDonDist(true);
    loadImages();
    m_cells.clear();
    TCustomFSpread8& g = *UnifTabGrid;
    const int n = FModel->SymbScr.Count();
    g.SetMaxCols(n);
    g.SetMaxRows(11);
    for (int c = 1; c <= n; ++c) {
        // Loaded before its title is set, because the title is read from the record's Name.
        FModel->LoadCir(c);
        g.SetTitle(c, FModel->SymbScr.At(c - 1).Name);
    }
    // An empty distribution has no cell range to format; the grid then keeps zero columns.
    if (n > 0) {
        TSS_CellType ct;
        g.SetTypeOwnerDraw(ct, 0);
        g.SetCellTypeRange(1, 1, n, 11, ct);
        // Locked cells refuse typing once protection is on, and an owner-drawn cell leaves its
        // look to drawItem.
        g.SetLockRange(1, 1, n, 11, true);
    }
    g.SetProtect(true);
    TailleCells();
    m_uptoDate = true;
    if (update)
        g.update();
}

void TUnifTab::drawItem(int col, int row, intptr_t dc, const QRect& rect)
{
    // The dc value carries a QPainter pointer, valid for the duration of this call.
    auto* painter = reinterpret_cast<QPainter*>(dc);
    if (!painter || !FModel || !FCurAffaire || FCurAffaire->DocState() == tsNone)
        return;
    // The cell's page: recorded once, played on every paint.
    const quint64 key = (quint64(uint32_t(col)) << 32) | uint32_t(row);
    auto it = m_cells.find(key);
    // The page is one pixel larger each way than the cell: a rectangle of 30 by 30 is recorded and
    // played at 31 by 31. The comparison with the stored page uses the same size, so a zoom or a
    // new width records the cell again.
    const QRect cell(0, 0, rect.width() + 1, rect.height() + 1);
    if (it == m_cells.end() || it->Width() != cell.width() || it->Height() != cell.height()) {
        platform::TMetafile page(cell.width(), cell.height());
        {
            // The inner block ends the canvas and its painter before the page is copied into the
            // cache.
            platform::TMetafileCanvas canvas(page);
            TBoardPainter cells(*FModel, FGeometry);
            if (const TMainWindowServices* s = MainWindowServices())
                cells.ColorCirUnifTab = s->ColorCirUnifTab();
            try {
                // If this throws, what was recorded so far is cached all the same, so the failing
                // cell is not tried again on each paint but only after its recording is dropped or
                // its size changes.
                cells.DrawCell(canvas.painter(), col, row, cell);
            } catch (...) {
                // One bad cell does not stop the painting of the grid.
            }
        }
        it = m_cells.insert(key, page);
    }
    platform::PlayMetafile(*painter, *it, QRectF(rect.left(), rect.top(), cell.width(), cell.height()));
}

void TUnifTab::paintOverlay(QPainter& p)
{
    if (!FModel || !FCurAffaire || FCurAffaire->DocState() != tsOperational || m_overlayBusy)
        return;
    QTableView* view = UnifTabGrid->View();
    const int n = FModel->SymbScr.Count();
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // The overlay covers rows 1 to 10, so there is nothing to draw when row 11 is the top one.
    // Columns are limited to n further down, as the grid may report more than the model holds.
    if (!view || n == 0 || !UnifTabGrid->GetTopLeftCell(left, top) || !UnifTabGrid->GetBottomRightCell(right, bottom) ||
        left < 1 || top < 1 || top > 10)
        return;
    // Drawing may lead to another paint of the grid, and the flag makes that nested call return at
    // once. It is cleared after the catch, so an exception cannot leave the overlay switched off.
    m_overlayBusy = true;
    // A cell's rectangle in the viewport, seen or not.
    const auto cell = [view](int col, int row) {
        // Cells outside the view get a rectangle too, so a shape spanning several cells keeps its
        // true place; the clip below cuts what falls outside.
        return QRect(view->columnViewportPosition(col - 1), view->rowViewportPosition(row - 1), view->columnWidth(col - 1),
                     view->rowHeight(row - 1));
    };
    p.save();
    p.setClipRect(view->viewport()->rect());
    try {
        TBoardPainter painter(*FModel, FGeometry);
        if (const TMainWindowServices* s = MainWindowServices())
            painter.ColorCirUnifTab = s->ColorCirUnifTab();
        DrawBoardOverlay(p, painter, left, std::min<int>(right, n), top, std::min<int>(bottom, 10), cell);
        paintGrips(p);
    } catch (...) {
        // The overlay stops; the cells stay drawn.
    }
    p.restore();
    m_overlayBusy = false;
}

void TUnifTab::ActiveWork(bool actif)
{
    if (actif && FCurAffaire) {
        // Coming to the front goes through the same path as a change of distribution, so the
        // columns are rebuilt each time. Leaving the view does nothing.
        AfterChangeCurTab(FCurAffaire->CurTabIdx());
        SetTrackZoom();
    }
}

void TUnifTab::FocusWork() { FocusGrid(UnifTabGrid); }

void TUnifTab::BeforChangeCurTab(const TCurDist& value)
{
    // A picture stays selected only on its own distribution.
    FImageSelected = FOnPict = -1;
    // The selected index and the gesture under way refer to the old list, so they are reset.
    // Pending picture changes are flushed before the base class is told of the new distribution.
    m_capture = TImageCapture();
    if (ImageListUnif)
        ImageListUnif->FlushImages();
    TWorks::BeforChangeCurTab(value);
}

void TUnifTab::loadImages()
{
    if (!ImageListUnif)
        return;
    // The list is kept while it holds the pictures of the distribution shown.
    bool keep = false;
    if (ImageListUnif->Count() > 0) {
        TInsertImgEx first;
        ImageListUnif->GetItem(0, first);
        // The first picture answers for the whole list, which holds the pictures of one
        // distribution. The identifiers are compared without regard to letter case, and an empty
        // list is never kept.
        keep = first.DistributionGUID.text().compare(GetCurDistGUID(*FCurAffaire), Qt::CaseInsensitive) == 0;
    }
    ImageListUnif->BuildImageList(QString(), keep);
}

// Gives the columns of the block, or the active column twice without one. A block of whole rows
// has negative columns: on 12 columns, -1 to -1 becomes 1 to 12. The result is not limited to
// existing columns, so callers that index the records clamp it first.
std::pair<int, int> TUnifTab::selectedColumns() const
{
    const TCustomFSpread8& g = *UnifTabGrid;
    int first = g.ActiveCell().Col, last = first;
    if (g.IsBlockSelected()) {
        const TSS_SelBlock b = g.SelBlock();
        first = b.UL.Col < 1 ? 1 : b.UL.Col;
        last = b.LR.Col < 0 ? (FModel ? FModel->SymbScr.Count() : 0) : b.LR.Col;
    }
    return {first, last};
}

void TUnifTab::RedrawCir(bool reconstruction, bool emptyLine)
{
    if (!FModel || !FCurAffaire)
        return;
    const auto [first, last] = selectedColumns();
    const int n = FModel->SymbScr.Count();
    (void)reconstruction; // the incoming lines are rebuilt by their own loading (MajArrivees)
    for (int c = std::max(first, 1); c <= std::min(last, n); ++c) {
        TUserData& col = FModel->SymbScr.At(c - 1);
        // Incoming columns are skipped, except for an associated circuit standing among them.
        if (c <= FModel->FNbIdxArr && !col.IsAssociated())
            continue;
        // The column's line built again when it is next loaded (its own line emptied with Shift).
        for (int k = c; k <= std::min(c + 1, n); ++k) {
            TUserData& item = FModel->SymbScr.At(k - 1);
            TRecCir rec{};
            const bool asso = item.IsAssociated();
            // Associated circuits are numbered from kAssocCirBase in the columns but from their
            // own start in the document, so the base is taken off for reading and for writing.
            if (!(asso ? FCurAffaire->LitCirAss(item.wNoCir - kAssocCirBase, rec) : FCurAffaire->LitCir(item.wNoCir, rec)))
                break;
            rec.DataUnif.WfStPage |= 0x08;
            // The record is marked unloaded before LoadCir further down, which is to take in the
            // line just written.
            item.IsLoaded = false;
            {
                std::unique_ptr<TEditStep> step;
                // The undo step exists only when the line is emptied, and only for kinds up to 10.
                // Being local to the block, it ends after the write and before the column is
                // loaded again.
                if (emptyLine && rec.DataSais.TypRecepteur <= 10) {
                    step = std::make_unique<TEditStep>(*FCurAffaire, QStringLiteral("Saisie circuit"));
                    FModel->Bib().LineVide().To(rec.DataUnif.Symboles);
                }
                if (asso)
                    FCurAffaire->EcritCirAss(item.wNoCir - kAssocCirBase, rec);
                else
                    FCurAffaire->EcritCir(item.wNoCir, rec, false, nullptr);
            }
            FModel->LoadCir(k);
            invalidateCol(k);
            // A busbar circuit: the column that hangs on it too.
            if (k > c || rec.DataSais.TypRecepteur != 10)
                break;
        }
    }
    UnifTabGrid->update();
}

std::vector<int> TUnifTab::selectedCircuits() const
{
    // The circuits of the selected columns (associated circuits and incoming columns aside).
    std::vector<int> globals;
    if (!FModel)
        return globals;
    const auto [first, last] = selectedColumns();
    // Starts after the incoming columns: with 2 of them, a selection of columns 1 to 4 gives the
    // circuits of 3 and 4. The result holds circuit numbers, not column indexes.
    for (int c = std::max(first, FModel->FNbIdxArr + 1); c <= std::min(last, FModel->SymbScr.Count()); ++c) {
        const TUserData& col = FModel->SymbScr.At(c - 1);
        if (!col.IsAssociated() && col.wNoCir > 0)
            globals.push_back(col.wNoCir);
    }
    return globals;
}

TLockCommands TUnifTab::LockCommands() const
{
    // The lock commands are the circuits'; a selected picture has none.
    if (!FModel || FImageSelected != -1)
        return {};
    const auto [first, last] = selectedColumns();
    return ColumnLockCommands(*FModel, first, last);
}

TViewCommandState TUnifTab::CommandState()
{
    TViewCommandState s;
    if (!FModel || !UnifTabGrid)
        return s;
    s.activeColumn = UnifTabGrid->ActiveCell().Col;
    s.columns = FModel->SymbScr.Count();
    const TLockCommands locks = LockCommands();
    s.lockEnabled = locks.lock;
    s.unlockEnabled = locks.unlock;
    s.circuitSelected = IsCircuitSelected();
    s.blockSelected = UnifTabGrid->IsBlockSelected();
    // The active cell can lie past the last record, so the column is checked before its kind is
    // read; activeCell then keeps its default.
    if (s.circuitSelected && s.activeColumn <= s.columns) {
        const uint8_t kind = FModel->SymbScr.At(s.activeColumn - 1).TypR;
        // An incoming column stands for the board; a sub-busbar's feeder for its sub-busbar.
        s.activeCell = kind >= 26 && kind <= 30 ? ckDistrib : kind == 10 ? ckSubBusbar : ckCircuit;
    }
    return s;
}

void TUnifTab::lockColumns(int range, bool lock)
{
    const auto [first, last] = selectedColumns();
    TLockChange change;
    {
        TEditStep step(*FCurAffaire, QStringLiteral("Verrou"));
        // The range is limited to 0..2 before it becomes an enumerator. The step closes at the end
        // of this block, before the columns are redrawn.
        change = LockColumns(*FModel, TLockRange(std::clamp(range, 0, 2)), first, last, lock);
    }
    if (range == 2 || change.rebuild) {
        ChangeCurTab(true);
        return;
    }
    for (const int c : change.columns)
        invalidateCol(c);
}

void TUnifTab::SaveImages()
{
    if (!ImageListUnif)
        return;
    // A failure leaves the table as it was (logged); the save goes on.
    ImageListUnif->FlushImages();
    ImageListUnif->PurgeImages();
}

void TUnifTab::AfterChangeCurTab(const TCurDist& value)
{
    // Compared before FOldCurTab is overwritten. The new value is remembered even when the view is
    // not initialised yet. The same distribution is rebuilt too, but the active cell stays where
    // it was.
    const bool another = value.IdxDist != FOldCurTab.IdxDist || value.TypeDist != FOldCurTab.TypeDist;
    FOldCurTab = value;
    if (!FCurAffaire || !m_initialised)
        return;
    ChangeCurTab(true);
    CtrlColsFrozen();
    // Another distribution: its first column's first cell, in sight.
    if (another && FModel && FModel->SymbScr.Count() > 0) {
        UnifTabGrid->SetActiveCell({1, 1});
        UnifTabGrid->ShowCell(1, 1, 0);
    }
}

int32_t TUnifTab::GetCurrentCir(int32_t num, TRecCir& recCir)
{
    if (!FCurAffaire || !FModel)
        return 1;
    // The model finds the current circuit through ActiveCol, which is therefore brought in line
    // with the grid first. Without a model the answer is 1.
    FModel->ActiveCol = UnifTabGrid->ActiveCell().Col;
    return FModel->GetCurrentCir(num, recCir);
}

// Marks the columns of a circuit to be read again and drops their recordings; the rest of the grid
// is untouched. A number above kAssocCirBase names one associated circuit and matches only columns
// bearing it.
void TUnifTab::refreshCircuit(int number)
{
    const int n = FModel->SymbScr.Count();
    for (int c = 1; c <= n; ++c) {
        TUserData& col = FModel->SymbScr.At(c - 1);
        const bool match = col.wNoCir == number;
        // An associated circuit's column follows its circuit.
        const bool associated = number <= kAssocCirBase && col.IsAssociated() && ColumnCircuit(*FModel, c) == number;
        if (!match && !associated)
            continue;
        col.IsLoaded = false;
        invalidateCol(c);
        // The walk ends at the circuit's own column (incoming columns do not end it).
        if (match && c > FModel->FNbIdxArr && number <= kAssocCirBase) {
            // The outer walk stops at the circuit's own column, so the associated columns to its
            // right are handled here first. Those to its left were met on the way.
            for (int a = c + 1; a <= n; ++a)
                if (FModel->SymbScr.At(a - 1).IsAssociated() && ColumnCircuit(*FModel, a) == number) {
                    FModel->SymbScr.At(a - 1).IsLoaded = false;
                    invalidateCol(a);
                }
            break;
        }
    }
}

void TUnifTab::ShowCurrentElement(bool open)
{
    if (!FModel || !FCurAffaire)
        return;
    if (!FCurAffaire->FCurDistr.isEmpty())
        SetTabName(*FCurAffaire, FCurAffaire->FCurDistr);
    if (!FModel)
        return;
    // IndexOf gives -1 for an unknown name, which becomes 0 and leaves the selection alone. The
    // empty name is refused as well, since it would match a record that has no name.
    const int col = FModel->SymbScr.IndexOf(FCurAffaire->FCurElemName) + 1;
    if (col < 1 || FCurAffaire->FCurElemName.isEmpty())
        return;
    UnifTabGrid->SetActiveCell({col, 5});
    FModel->ActiveCol = col;
    if (FCurAffaire->EditServices.AffectSelectorCir)
        FCurAffaire->EditServices.AffectSelectorCir(col, 0);
    if (open)
        UnifTabGridDblClick(col, 5);
}

void TUnifTab::AffectSelector(int col)
{
    if (!FModel || !FCurAffaire || !FCurAffaire->EditServices.AffectSelectorCir)
        return;
    // Column 0 stands for the active one; a negative column does nothing.
    if (col == 0)
        col = UnifTabGrid->ActiveCell().Col;
    if (col < 1)
        return;
    const TSelectorTarget target = SelectorTarget(*FModel, col);
    FCurAffaire->EditServices.AffectSelectorCir(target.number, target.flags);
}

void TUnifTab::UnifTabGridLeaveCell(int col, int row, int newCol, int newRow, bool& cancel)
{
    if (!FModel || !FCurAffaire)
        return;
    const TMainWindowServices* main = MainWindowServices();
    const auto [first, last] = selectedColumns();
    const bool several = UnifTabGrid->IsBlockSelected() && last > first;
    TProjectDocument& doc = *FCurAffaire;
    const TLeaveCellFollowUp next =
        LeaveCellFollowUp(col, row, newCol, newRow, main && main->GetIsDlgEnCours(),
                          doc.ShowGrid() == TShowVision::tvUnifTab, several, [&doc] { return CurTabIsC14100(doc); });
    switch (next) {
    case TLeaveCellFollowUp::Cancel: cancel = true; break;
    case TLeaveCellFollowUp::StyleList: post(kMsgUpdateStyleList, 0, 0); break;
    case TLeaveCellFollowUp::Selection:
        // The flag stays up from here until the posted message has run. The new column travels in
        // the message because the grid may still refuse or delay the move while this event is
        // being handled.
        FAffectUSelectCirEnCours = true;
        post(platform::WM_RESELECT_AFTER_CALC, 0, newCol);
        break;
    case TLeaveCellFollowUp::None: break;
    }
}

void TUnifTab::post(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    // The call runs when control is back in the event loop and is dropped if this object is
    // destroyed before that. A pointer passed in either parameter must stay valid until then.
    QMetaObject::invokeMethod(
        this, [this, msg, wParam, lParam] { Message(msg, wParam, lParam); }, Qt::QueuedConnection);
}

// The meaning of the parameters and of the result depends on the message. The result is 0 for a
// message not listed and whenever there is no model or document.
intptr_t TUnifTab::Message(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    using namespace platform;
    using namespace platform::spread;
    if (!FModel || !FCurAffaire)
        return 0;
    TCustomFSpread8& g = *UnifTabGrid;
    const TSS_CellCoord active = g.ActiveCell();
    const int n = FModel->SymbScr.Count();
    switch (msg) {
    case WM_REFRESH_VIEW: {
        if (!m_initialised)
            return 0;
        // For example, 0 and 0 only mark the diagram out of date, 0 and 12 refresh circuit 12, and
        // 1 and 0 rebuild every column, unless the main window is busy and the rebuild has to
        // wait.
        if (wParam != 1 && lParam == 0) {
            // Rebuilt when next shown.
            m_uptoDate = false;
        } else if (lParam > 0) {
            refreshCircuit(int(lParam));
        } else {
            const TMainWindowServices* s = MainWindowServices();
            if (s && s->GetBusy())
                m_uptoDate = false;
            else
                ChangeCurTab(true);
        }
        // The general diagram hears of it too; this diagram's state stays its own.
        if (TWorks* general = FCurAffaire->FWorks[int(TShowVision::tvUnifGen) - 1]; general && general != this) {
            const bool saved = m_uptoDate;
            general->Message(msg, wParam, lParam);
            m_uptoDate = saved;
        }
        return 0;
    }
    case WM_LOCK_CIRCUITS:
        lockColumns(int(wParam), lParam != 0);
        return 0;
    case WM_RESELECT_DRAG_BLOCK:
        // The corners of the last drag stay as they are.
        if (DragCellUL.Col >= 1 && DragCellUL.Col <= n) {
            const TSS_CellCoord ul = DragCellUL, lr = DragCellLR;
            g.SetSelectBlock(ul, lr);
            DragCellUL = ul;
            DragCellLR = lr;
        }
        return 0;
    case WM_APPLY_TO_SELECTION:
        // The low word of WParam is the first argument and the high word the last: 0x00020005
        // passes 5 and 2. LParam is the address of a circuit record owned by the sender.
        ApplyBandEntry(int(wParam & 0xFFFF), reinterpret_cast<const TRecCir*>(lParam), int((wParam >> 16) & 0xFFFF));
        return 0;
    case kMsgSelectedCircuits: {
        // The selection's circuits, calculated by the project window unless only asked.
        if (!g.IsBlockSelected())
            return 0;
        const std::vector<int> globals = selectedCircuits();
        if (lParam == 0 && FCurAffaire->EditServices.CalculerCircuits) {
            // The list begins with its length: circuits 7 and 9 are passed as 2, 7, 9. The answer
            // is 255 for any block, even when nothing was calculated.
            std::vector<int32_t> list{int32_t(globals.size())};
            list.insert(list.end(), globals.begin(), globals.end());
            FCurAffaire->EditServices.CalculerCircuits(list);
        }
        return 255;
    }
    case WM_RESELECT_AFTER_CALC: {
        // The project window's selected circuit follows column LParam, unless several columns
        // are selected or a dialog of the main window is open.
        const auto [first, last] = selectedColumns();
        const TMainWindowServices* main = MainWindowServices();
        if (!(g.IsBlockSelected() && last > first) && !(main && main->GetIsDlgEnCours()))
            AffectSelector(int(lParam));
        // Lowered even when the selector was not moved, as the leave-cell handler raised it for
        // this message.
        FAffectUSelectCirEnCours = false;
        return 0;
    }
    case kMsgUpdateStyleList:
        if (OnUpdateLstStyles)
            OnUpdateLstStyles();
        return 0;
    case WM_INSERT_TYPICAL_BLOCK:
        InsertBlocType(int(wParam));
        return 0;
    case WM_INSERT_ASSOCIATED:
        // 1 when refused.
        return InsCirAss(lParam == 1) ? 0 : 1;
    case WM_SAVE_TYPICAL_BLOCK:
        // Other windows can have the focus when this arrives; the block is saved only if the grid
        // has it.
        if (const QTableView* view = g.View(); view && view->hasFocus())
            WriteSType();
        return 0;
    case WM_GIVE_REVISION_INDEX:
        GiveRevisionIndex(*FCurAffaire, selectedCircuits());
        return 0;
    case WM_MAKE_CIRCUIT_CURRENT:
        if (const int c = ColOfNoCir(*FModel, int(lParam & 0xFFFF)); c > 0)
            g.SetActiveCell({c, active.Row >= 1 ? active.Row : 1});
        return 0;
    case WM_MOVE_TO_CIRCUIT: {
        const int c = NeighbourColumn(*FModel, active.Col, (wParam & 0xFFFF) != 0);
        if (c < 1)
            return 0;
        g.SetActiveCell({c, std::max(active.Row, 1)});
        FModel->ActiveCol = c;
        // The neighbour may be an incoming column or lie past the last record, and the number is
        // then 0. Otherwise circuit 12 is returned as 0x000CFFFF, with the number in the high
        // word.
        const int number = c <= n && c > FModel->FNbIdxArr ? FModel->SymbScr.At(c - 1).wNoCir : 0;
        return intptr_t(0xFFFF) | (intptr_t(number & 0xFFFF) << 16);
    }
    case WM_CIRCUIT_REFERENCES: {
        // Where circuit WParam goes, seen from the cell the drag began on (the
        // active one without a drag): a tab and the circuit it goes before, or
        // two tabs and the circuit it goes after.
        auto* out = reinterpret_cast<QString*>(lParam);
        if (!out)
            return 0;
        const int from = SCCoord.Col >= 1 ? SCCoord.Col : active.Col;
        *out = DroppedCircuitNeighbour(*FModel, int(wParam & 0xFFFF), from);
        return intptr_t(out->size());
    }
    case WM_CIRCUIT_BEFORE:
    case WM_LAST_CIRCUIT_2: {
        // The circuit feeding the busbar met at the active row from the column on the left.
        if (active.Col < 1 || active.Row < 1)
            return 0;
        const QString jdb = fer::GetJdbAtRow(*FModel, active.Col, active.Row);
        return jdb.isEmpty() ? 0 : Jdb2Cir(*FCurAffaire, jdb);
    }
    case WM_SHOW_COMPARED_ELEMENT:
        ShowCurrentElement(wParam == 1);
        return 0;
    case WM_HAS_PREV_NEXT:
        return intptr_t(NeighbourFlags(*FModel, active.Col));
    case WM_CURRENT_CIRCUIT:
        return ColumnCircuit(*FModel, active.Col);
    case WM_LAST_CIRCUIT:
        return LastColumnNumber(*FModel, wParam != 0);
    case WM_ACTIVE_CELL_POSITION:
        if (active.Col < 1 || active.Row < 1)
            return 0;
        // Row in the low word, column in the high one: column 3, row 5 gives 0x00030005. The
        // message that sets the position reads LParam packed the same way.
        return intptr_t(active.Row & 0xFFFF) | (intptr_t(active.Col & 0xFFFF) << 16);
    case WM_SET_ACTIVE_CELL_POSITION:
        g.SetActiveCell({int32_t((lParam >> 16) & 0xFFFF), int32_t(lParam & 0xFFFF)});
        return 0;
    case WM_CIRCUIT_COLUMNS:
        return FModel->FNbIdxArr;
    case WM_ACTIVE_ROW:
        // Circuits run across in this view, so the row asked for is the active column, or 0 when
        // there is none.
        return std::max(0, active.Col) & 0xFFFF;
    case WM_SELECTED_ROWS: {
        if (!g.IsBlockSelected())
            return 1;
        const TSS_SelBlock b = g.SelBlock();
        const int32_t last = b.LR.Col < 0 ? n : b.LR.Col;
        // Asking also removes the selection, so a second request answers 1. Columns 3 to 6 count
        // as 4.
        g.DeSelectBlock();
        return std::max(1, last - b.UL.Col + 1);
    }
    case WM_MOVE_ACTIVE_COLUMN: {
        // The move may end one place after the last column: with 8 columns, 3 steps from column 8
        // stop at 9. An empty diagram stays on 1.
        const int c = std::clamp(active.Col + int(wParam), 1, std::max(1, n + 1));
        g.SetActiveCell({c, std::max(active.Row, 1)});
        return 0;
    }
    default: return 0;
    }
}

} // namespace fer
