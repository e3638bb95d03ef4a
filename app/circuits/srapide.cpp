/*
 * Drives the quick-entry sheet, where a row stands for a circuit of the current distribution and
 * the grid asks for its rows on demand. FirstInit ties the grid's events to TQuickEntryRows, which
 * reads, completes, checks, saves and deletes rows. Paste, cut, applied values and typical blocks
 * run between BeginUndo and EndUndo, and RefreshRows then empties the grid so that it reads again.
 * Other windows reach the sheet through Message. Rows are local to the distribution and start at
 * 1; NoCirLoc2Gbl turns them into the project's circuit numbers.
 */
#include "circuits/srapide.h"
#include "circuits/style_reprise_hook.h"

#include <QApplication>

#include "catalogues/puis_std.h"
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_changes.h"
#include "circuits/row_glyphs.h"
#include "circuits/quick_entry_commands.h"
#include "circuits/quick_entry_rules.h"
#include "circuits/project_styles.h"
#include "circuits/style_service.h"
#include "controls/cell_search.h"
#include "controls/fspread8.h"
#include "services/main_window_services.h"
#include "platform/spread/spread_view.h"
#include "document/project_document.h"
#include "document/shown_circuit.h"
#include "document/source_data.h"
#include "helpers/busy_cursor.h"
#include "helpers/fer_exceptions.h"
#include "helpers/input_real.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/window_messages.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QFontDialog>
#include <QScopedValueRollback>
#include <QGuiApplication>
#include <QMenu>
#include <QHeaderView>
#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

constexpr uint32_t kMsgRefresh = platform::WM_REFRESH_VIEW;
constexpr uint32_t kMsgSelectedCircuits = 1385; // the selection's circuits calculated (LParam not 0: only asked)
constexpr uint32_t kMsgReloadRows = 1458;
// Rows the sheet offers beyond the circuits of a distribution.
constexpr int32_t kSheetRows = 2000;

// The styles of the project, else those of the program's library.
TStyleDef* StylesOf(TProjectDocument* doc)
{
    TStyleDef* own = doc ? ProjectStyleDef(*doc) : nullptr;
    return own ? own : TStyleDef::Global();
}

// A library that is missing or throws gives an empty list, so the callers simply offer no styles.
QStringList StyleNames(TProjectDocument* doc)
{
    TStyleDef* def = StylesOf(doc);
    if (!def)
        return {};
    try {
        return def->AllStyles().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

// Renders the rows as text through a temporary grid with the sheet's columns, so the cells read as
// they would on screen. A row that cannot be read is left out, so a position in the result need
// not match the row number.
std::vector<QStringList> QuickEntryRows(TProjectDocument& doc)
{
    std::vector<QStringList> rows;
    TFSpread8 grid(&doc.ViewParent());
    DefineQuickEntryColumns(grid, TQuickEntryLists::Defaults());
    TQuickEntryRows source(doc);
    grid.SetMaxRows(std::max(1, source.Count()));
    for (int r = 1; r <= source.Count(); ++r) {
        TRecCir c{};
        if (!source.ReadRow(r, c))
            continue;
        // The grid takes the coefficients in the row's form, not the stored one, so they are
        // exchanged before the transfer. Mode 2 of TransferRows fills the grid from the buffer;
        // mode 1, used in GetCurrentCir, reads it back.
        ExchangeBusbarCoefficients(c);
        grid.TransferRows(r, RowBuffer(c), 2);
        QStringList cells;
        for (int col = 1; col <= kQuickEntryColumns; ++col)
            cells << grid.GetData(col, r);
        rows.push_back(cells);
    }
    return rows;
}

std::function<Qt::KeyboardModifiers()> TSRapide::KeyState;

// KeyState, when set, replaces the real keyboard. Otherwise the keys held at this moment are
// queried, not those of the last event handled.
Qt::KeyboardModifiers TSRapide::HeldKeys() { return KeyState ? KeyState() : QGuiApplication::queryKeyboardModifiers(); }

TSRapide::TSRapide(TProjectDocument* owner)
    : TWorks(owner), SpreadCircuits(MakePanelGrid(QStringLiteral("SpreadCircuits"))),
      FRows(std::make_unique<TQuickEntryRows>(*owner))
{
    RegisterSheet(true);
}

TSRapide::~TSRapide() { RegisterSheet(false); }

// Prepares the grid once: the pick lists and columns first, then the virtual mode, then the
// handlers that serve its rows.
void TSRapide::FirstInit()
{
    MarkInitialised();
    TCustomFSpread8& g = *SpreadCircuits;
    TQuickEntryLists lists = TQuickEntryLists::Defaults();
    lists.styles = StyleNames(FCurAffaire);
    // The cable families of the project's cable catalogue and the
    // installation methods of its standard.
    if (TStyleDef* def = StylesOf(FCurAffaire)) {
        // The library may be the one shared by the program, so its current document is borrowed
        // for these calls and put back afterwards, also when one of them throws. A list that could
        // not be made keeps its default.
        TProjectDocument* previous = def->CurDoc();
        def->SetCurDoc(FCurAffaire);
        try {
            lists.cableTypes = def->MkLstCable().split(QLatin1Char('\t'), Qt::SkipEmptyParts);
            const TSourceData* normal = FCurAffaire ? FCurAffaire->SourceNormale() : nullptr;
            const QString standard = normal ? normal->FData.NameNorme.text() : QString();
            lists.poses = def->MkLstPose(standard).split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        } catch (const std::exception&) {
        }
        def->SetCurDoc(previous);
    }
    DefineQuickEntryColumns(g, lists);
    g.SetMaxRows(kSheetRows);
    g.SetVirtualMode(true);
    g.SetVirtualRows(4);
    g.SetVirtualOverlap(20);
    g.SetProcessTab(true);
    g.SetEditModeReplace(true);
    g.SetRetainSelBlock(true);
    g.SetAutoClipboard(false);
    g.SetAllowUserFormulas(false);
    g.SetAllowDragDrop(false);
    g.SetProtect(true);
    // The number of circuits, without the entry row; IsCircuitSelected relies on this through
    // MaxEditRows.
    g.OnGetMaxEditRows = [this](TCustomFSpread8*) { return FRows->Count(); };
    g.OnVReadData = [this](TCustomFSpread8*, platform::spread::TSS_VQueryData* q) { return VReadData(q); };
    g.OnDefaultRow = [this](TCustomFSpread8*, int32_t row, TByteSet& empty, void*& data, int32_t size,
                            bool& changed) {
        // A buffer shorter than a full row is left untouched, since CompleteRow works on the whole
        // row layout.
        if (!data || size < int32_t(kRowBufferSize))
            return;
        changed = FRows->CompleteRow(row, static_cast<uint8_t*>(data), empty);
    };
    g.OnVSaveData = [this](TCustomFSpread8*, int32_t row, const void* data, uint16_t len) {
        // The count is taken before the save because a row typed on the entry line adds a circuit,
        // which shows as a different count afterwards.
        const int before = FRows->Count();
        const bool saved = FRows->SaveRow(row, static_cast<const uint8_t*>(data), len);
        // The refresh is queued because the grid is still saving the row here; clearing it now
        // would pull the row away under it.
        if (saved || FRows->Count() != before || !FRows->RefusedBusbar.isEmpty())
            QMetaObject::invokeMethod(this, [this] { RefreshRows(); }, Qt::QueuedConnection);
        // A refused busbar is also answered with true, although the row itself may not have been
        // saved; the queued refresh then shows the stored values again.
        return saved || !FRows->RefusedBusbar.isEmpty();
    };
    g.OnCopy = [this](TCustomFSpread8*, int32_t col, int32_t row, int32_t col2, int32_t row2, bool& handled) {
        return CopyRows(col, row, col2, row2, handled);
    };
    g.OnCut = [this](TCustomFSpread8*, int32_t col, int32_t row, int32_t col2, int32_t row2, bool& handled) {
        // The rows copied as circuits leave the distribution; cells go as the grid's text.
        if (!CopyRows(col, row, col2, row2, handled) || !handled)
            return false;
        // Reached only when whole rows were copied as circuits; a copy that failed or was left to
        // the grid returns above, so nothing is removed without being on the clipboard.
        return ClearCutRows();
    };
    g.OnDel = [this](TCustomFSpread8*, int32_t, int32_t, int32_t, int32_t, bool& handled) {
        handled = true;
        return DeleteSelection();
    };
    g.OnPaste = [this](TCustomFSpread8*, int32_t, int32_t row, int32_t, int32_t row2, bool& handled) {
        return PasteRows(row, row2, handled);
    };
    g.OnLeaveRow = [this](TCustomFSpread8* grid, int32_t, bool, bool, bool, int32_t newRow, bool, bool&) {
        // The project window selects the circuit of the row the user moves to.
        const TEditServices& services = FCurAffaire->EditServices;
        // Not while a block is being selected or rows are being pasted: the project window would
        // otherwise change circuit with each row passed.
        if (newRow >= 0 && !grid->IsBlockSelected() && !FRows->Pasting && services.AffectSelectorCir)
            services.AffectSelectorCir(newRow, 0);
    };
    g.OnPasteValue = [this](TCustomFSpread8*, int32_t col, int32_t row, QString& value) {
        return PasteValue(col, row, value);
    };
    g.OnBlockSelected = [this](TCustomFSpread8*, int32_t, int32_t row, int32_t, int32_t row2) {
        BlockSelected(row, row2);
    };
    g.OnSelChange = [this](TCustomFSpread8*, int32_t, int32_t row, int32_t, int32_t row2, int32_t, int32_t) {
        BlockSelected(row, row2);
    };
    g.OnBlockDeselected = [this](TCustomFSpread8*) { BlockDeselected(); };
    if (g.View() && g.View()->viewport()) {
        // A cell is edited by typing, F2, or a second click on it (not the first).
        g.View()->setOwnerEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        // Qt sends mouse and drop events to the viewport and keys to the view itself, and the
        // header has a viewport of its own, so the filter goes on all three.
        g.View()->viewport()->installEventFilter(this);
        g.View()->installEventFilter(this);
        g.View()->horizontalHeader()->viewport()->installEventFilter(this);
        // Circuits of another project window may be dropped here.
        g.View()->viewport()->setAcceptDrops(true);
        g.View()->viewport()->setMouseTracking(true);
        // The status glyphs of each circuit beside its row number.
        FGlyphs = new TRowGlyphs(*this, *g.View()->verticalHeader());
        // A double click on a row's number or glyphs opens its circuit's sheet too.
        connect(g.View()->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
                [this](int logical) { EditCirAtRow(logical + 1); });
    }
    g.OnEnterCell = [this](TCustomFSpread8* grid, int32_t col, int32_t row) {
        // Kept so that OnExitCell can tell whether the cell changed, and as the earlier value
        // handed to CheckCell.
        FOldValue = grid->GetData(col, row);
        // The protection list offers the kinds the row's circuit may take,
        // and its own kind: the cell never shows another kind unasked.
        if (col == qcProtection && FCurAffaire && row >= 1) {
            TRecCir rec{};
            TByteSet hidden;
            // On the entry row the answer is 1 and the set stays empty, so no protection is hidden
            // there.
            if (GetCurrentCir(row, rec) == 0) {
                hidden = ProtectionsMasqueesCir(*FCurAffaire, rec);
                hidden.reset(rec.DataSais.ProtBase);
            }
            grid->SetLstMasque(col, row, hidden);
        }
    };
    g.OnExitCell = [this](TCustomFSpread8* grid, int32_t col, int32_t row) {
        // What was typed stays until it is refused here, with the reason.
        const QString typed = grid->GetData(col, row);
        // A cell left as it was found is not checked, so merely passing through a row neither
        // alters it nor raises a message.
        if (typed == FOldValue)
            return;
        const TQuickEntryRows::TCellCheck check = FRows->CheckCell(col, row, typed, FOldValue);
        if (check.kept != typed)
            grid->SetData(col, row, check.kept);
        if (check.message.isEmpty() || FRows->Pasting || grid->inPaste())
            return;
        // Three outcomes carry a message: a warning, a value taken with a remark, and a value
        // replaced by another. Only the last one brings the user back to the cell.
        if (check.warning)
            FRows->Warn(check.message);
        else if (check.kept == typed)
            FRows->Status(check.message); // taken, changed: said on the status line
        else
            RefuseAtCell(col, row, check.message);
    };
    // A value the column's cell type does not take (a negative length, a factor out of its bounds).
    g.OnEditError = [this](TCustomFSpread8*, int32_t col, int32_t row, int kind) {
        if (kind == 1 && col >= 1 && row >= 1)
            RefuseAtCell(col, row, TQuickEntryRows::RefusedValueMessage(col));
    };
    g.OnVDelData = [this](TCustomFSpread8*, int32_t row) {
        const bool deleted = FRows->DeleteRow(row);
        // Queued for the same reason as after a save: the grid is still inside its deletion.
        if (deleted)
            QMetaObject::invokeMethod(this, [this] { RefreshRows(); }, Qt::QueuedConnection);
        return deleted;
    };
}

// The reason goes to the status line at once, also during a paste; the return to the cell is
// skipped then, since a paste must not move the active cell.
void TSRapide::RefuseAtCell(int col, int row, const QString& message)
{
    FRows->Status(message);
    if (FRows->Pasting || !SpreadCircuits || SpreadCircuits->inPaste())
        return;
    // Once the move that left the cell is over: back to it, its reason beside it.
    QMetaObject::invokeMethod(
        this,
        [this, col, row, message] {
            // Rows may have gone between the refusal and this queued call; a row beyond the entry
            // row no longer exists for the user.
            if (!SpreadCircuits || row > FRows->Count() + 1)
                return;
            SpreadCircuits->SetActiveCell({col, row});
            platform::spread::SpreadView* view = SpreadCircuits->View();
            QRect cell;
            if (view && view->viewport() && SpreadCircuits->GetCellRect(col, row, cell))
                QToolTip::showText(view->viewport()->mapToGlobal(cell.bottomLeft()), message, view->viewport(), cell,
                                   8000);
        },
        Qt::QueuedConnection);
}

// Two states count as pending: an open cell editor, and a row already typed in but not yet saved,
// which the grid marks with a row number other than 0.
bool TSRapide::HasPendingEdit() const
{
    return m_initialised && SpreadCircuits && (SpreadCircuits->IsEditing() || SpreadCircuits->RowToSave() != 0);
}

bool TSRapide::CommitPendingEdit()
{
    // The cell's editor closes with what was typed, the row is left and saved.
    return !HasPendingEdit() || SpreadCircuits->CanClose();
}

void TSRapide::ActiveWork(bool actif)
{
    if (actif && FCurAffaire)
        AfterChangeCurTab(FCurAffaire->CurTabIdx());
}

void TSRapide::FocusWork() { FocusGrid(SpreadCircuits); }

void TSRapide::AfterChangeCurTab(const TCurDist& value)
{
    // The tab is noted even before the sheet is initialised; the rows are read only afterwards.
    FOldCurTab = value;
    if (!FCurAffaire || !m_initialised)
        return;
    RefreshRows();
}

// Throws away what the grid shows and has it read again from the project. The order matters: the
// row count and pick list first, then the pending row dropped, the old cells and locks cleared,
// and last the new read. FRefreshing stops a nested call from the grid's own events.
void TSRapide::RefreshRows()
{
    if (!FCurAffaire || !m_initialised || FRefreshing)
        return;
    if (SpreadCircuits->inPaste()) {
        // A paste saves its rows one by one: the rows it has not saved yet keep
        // their pasted text, and are read again once it is over.
        QMetaObject::invokeMethod(this, [this] { RefreshRows(); }, Qt::QueuedConnection);
        return;
    }
    FRefreshing = true;
    TCustomFSpread8& g = *SpreadCircuits;
    const int count = FRows->Count();
    const bool readOnly = FCurAffaire->GetModifInterdite();
    // A read-only project gets just its circuits, with one row at least. Otherwise there are 2000
    // rows, or one more than the circuits, so that the entry row exists: 2500 circuits give 2501
    // rows.
    g.SetMaxRows(readOnly ? std::max(count, 1) : std::max(kSheetRows, count + 1));
    // The busbars of the board, offered on every row.
    if (TColumn* jdb = g.Columns()->Items(qcJdb - 1)) {
        int n = 0;
        const QStringList busbars =
            FCurAffaire->Circuits().LstJdbOfDist(FCurAffaire->FCurDistrib.FName, n).split(QLatin1Char('\t'),
                                                                                        Qt::SkipEmptyParts);
        QStringList names;
        // Marks that the dictionary does not know are left out of the list.
        for (const QString& mark : busbars) {
            TIdx* item = nullptr;
            if (FCurAffaire->Circuits().Dic().TryGetIdx(mark, item) && item)
                names << item->Cir.JdBAval.text();
        }
        // The columns are updated only when the names differ from those already offered.
        if (jdb->cCombo() && jdb->cCombo()->PickList() != names) {
            jdb->cCombo()->SetPickList(names);
            g.UpdateColumns();
        }
    }
    // The pending row number belongs to the old content. Left in place, it could have cells of one
    // board saved into the board now shown.
    g.SetRowToSave(0);
    // Notes which board the rows belong to; RowGlyph compares it with the current board before it
    // trusts a row number.
    FRowsDist = FCurAffaire->FCurDistrib.FName;
    FShownGlyphs.clear();
    // Only the rows that hold data, or locks, are cleared: a board of
    // thousands of circuits has loaded only the rows seen so far.
    int32_t cols = 0, dataRows = 0;
    g.GetDataCnt(cols, dataRows);
    // The larger of the rows holding data and the rows locked, capped by the grid: 30 rows of data
    // and locks down to row 45 clear 45 rows.
    const int32_t last = std::min(g.MaxRows(), std::max({dataRows, FLockedTo, int32_t(1)}));
    g.ClearRange(1, 1, kQuickEntryColumns, last);
    // The old locks are lifted here; LockRowCells sets them again, row by row, as the rows are
    // loaded. A read-only project has the whole sheet locked instead, empty rows included.
    g.SetLockRange(1, 1, kQuickEntryColumns, readOnly ? g.MaxRows() : last, readOnly);
    FLockedTo = readOnly ? g.MaxRows() : 0;
    g.VSetRefreshSpread();
    // At most the first 40 rows are asked for now; VReadData serves the others when the grid wants
    // them.
    g.VRefreshRows(1, std::min(g.MaxRows(), 40), true);
    if (FGlyphs)
        FGlyphs->update();
    FRefreshing = false;
}

// Serves one page of rows to the grid. With 25 circuits, a query for 20 rows from row 19 loads
// rows 19 to 25: RowsLoaded is 7, and since 19 + 7 passes 25, AtBottom is set to -1.
bool TSRapide::VReadData(platform::spread::TSS_VQueryData* q)
{
    q->RowsLoaded = 0;
    if (!FCurAffaire)
        return true;
    if (FCurAffaire->DocState() == tsInitialize) {
        // Nothing is read while the project is being read; the grid marks the
        // page as read all the same, so the rows are read again once it is done.
        RefreshWhenRead();
        return true;
    }
    const int count = FRows->Count();
    int loaded = 0;
    try {
        for (int32_t r = q->Row; r < q->Row + q->RowsNeeded && r >= 1 && r <= count; ++r) {
            TRecCir rec{};
            // The loop stops instead of skipping the row: RowsLoaded is a plain count from the
            // first row asked for, so it cannot express a gap.
            if (!FRows->ReadRow(r, rec))
                break;
            // The copy takes the row's form for display, while the locks are worked out from the
            // record as stored.
            TRecCir shown = rec;
            ExchangeBusbarCoefficients(shown);
            SpreadCircuits->TransferRows(r, RowBuffer(shown), 2);
            LockRowCells(r, rec);
            ++loaded;
        }
    } catch (const std::exception&) {
        // the rows already loaded stay
    }
    q->RowsLoaded = loaded;
    q->AtBottom = q->Row + loaded >= count ? -1 : 0;
    return true;
}

// The grid may ask for several pages while the project is still being read; the flag lets them
// share one timer. GetCurrentCir also looks at it, to leave the blank cells alone.
void TSRapide::RefreshWhenRead()
{
    if (FRefreshPending)
        return;
    FRefreshPending = true;
    QTimer::singleShot(0, this, [this] { RefreshAfterReading(); });
}

// Polls every 50 ms until the project has been read, then loads the rows and repeats the
// selection.
void TSRapide::RefreshAfterReading()
{
    if (FCurAffaire && FCurAffaire->DocState() == tsInitialize) {
        // Still being read (a question of the opening is up): asked again later.
        QTimer::singleShot(50, this, [this] { RefreshAfterReading(); });
        return;
    }
    // Cleared before the reload, so that a later page request can schedule a new refresh and
    // GetCurrentCir may read the cells again.
    FRefreshPending = false;
    RefreshRows();
    // The selection made while the rows were unread is made again on them.
    if (FCurAffaire)
        SelectActiveCircuit();
}

// Gives the state and lock of the row's circuit, or nothing on a row without one. The answers are
// remembered in FShownGlyphs under the row number itself, so slot 0 is unused.
std::optional<TRowGlyph> TSRapide::RowGlyph(int32_t row)
{
    if (!FCurAffaire || row < 1)
        return std::nullopt;
    const auto index = size_t(row);
    // The current board has changed but the grid still shows the rows of the former one. The
    // remembered glyph matches what is on screen; reading the row now would give a circuit of the
    // other board.
    if (!FRowsDist.isEmpty() && FCurAffaire->FCurDistrib.FName != FRowsDist)
        return index < FShownGlyphs.size() ? FShownGlyphs[index] : std::nullopt;
    std::optional<TRowGlyph> glyph;
    TRecCir rec{};
    if (FRows->IsCircuitRow(row) && FRows->ReadRow(row, rec)) {
        // A mark the project does not know leaves the item null, and the glyph then shows state 0.
        const int no = FCurAffaire->Circuits().NoItem(rec.DataSais.RepCir.text());
        const TIdx* item = no > 0 ? FCurAffaire->Circuits().GetIdx(no) : nullptr;
        glyph = TRowGlyph{item ? item->Etat : uint8_t(0), rec.DataSais.Verrou};
    }
    // The list grows only for a row that has a glyph: a first glyph on row 5 makes it 6 long. Rows
    // past its end count as having none.
    if (glyph && index >= FShownGlyphs.size())
        FShownGlyphs.resize(index + 1);
    if (index < FShownGlyphs.size())
        FShownGlyphs[index] = glyph;
    return glyph;
}

// Draws five shapes side by side, some left out according to the state, and a padlock for a locked
// circuit. The painter's clip, pen and brush are left changed; TRowGlyphs::paintEvent saves and
// restores them around the call.
void TSRapide::PaintRowGlyphs(QPainter& p, const QRect& cell, int32_t row)
{
    p.fillRect(cell.adjusted(1, 1, -1, -1), SpreadCircuits->palette().color(QPalette::Button));
    const std::optional<TRowGlyph> glyph = RowGlyph(row);
    if (!glyph)
        return;
    const uint8_t state = glyph->state;
    const int dpi = SpreadCircuits->logicalDpiX() > 0 ? SpreadCircuits->logicalDpiX() : 96;
    const int m = 3 * dpi / 96;
    // Fits the shapes to the width and the row height. At 96 dpi m is 3, so a cell 110 wide and 24
    // high gives min(20, 24) - 3 = 17, and the shapes follow each other every 20 pixels.
    const int w = std::max(3, std::min(int(cell.width() / 5.5), cell.height()) - m);
    const int top = cell.top() + (cell.height() - w) / 2;
    // The state colour has red in its low byte, then green, then blue, so it is taken apart by
    // hand for QColor.
    const int32_t bgr = CirStateColor(state);
    const QColor colour((bgr & 0xFF), (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    p.setClipRect(cell);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(colour);
    p.setBrush(colour);
    int x = cell.left() + m / 2;
    const auto next = [&x, w] { x += w + 3; };
    // Square always; circle when compliant; point-up triangle when a criterion
    // or the protection is not; diamond and point-down triangle always.
    p.drawRect(QRect(x, top, w, w));
    next();
    // The position moves on even when a shape is left out, so each shape keeps its own place and
    // the rows line up.
    if (state == 0)
        p.drawEllipse(QRect(x, top, w, w));
    next();
    if (state == 4 || state == 8)
        p.drawPolygon(QPolygon({QPoint(x, top + w), QPoint(x + w, top + w), QPoint(x + w / 2, top)}));
    next();
    p.drawPolygon(QPolygon({QPoint(x, top + w / 2), QPoint(x + w / 2, top), QPoint(x + w, top + w / 2),
                            QPoint(x + w / 2, top + w)}));
    next();
    p.drawPolygon(QPolygon({QPoint(x, top), QPoint(x + w, top), QPoint(x + w / 2, top + w)}));
    if (glyph->locked) {
        // A padlock at the right edge.
        const int left = cell.right() - w - m / 2;
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        // Qt counts arcs in sixteenths of a degree: 180 * 16 is the upper half circle of the
        // shackle.
        p.drawArc(QRect(left + w / 4, top, w / 2, w / 2 + 1), 0, 180 * 16);
        p.setBrush(QColor(0xC0, 0x90, 0x20));
        p.drawRect(QRect(left, top + w / 2 - 1, w, w / 2 + 1));
    }
}

// Colours the row and locks the cells its circuit does not use. Called for each row that VReadData
// loads, with the record in its stored form.
void TSRapide::LockRowCells(int row, const TRecCir& rec)
{
    TCustomFSpread8& g = *SpreadCircuits;
    // RefreshRows needs the lowest locked row to know how far it has to clear the locks.
    FLockedTo = std::max(FLockedTo, row);
    // The row's text takes the colour of the circuit's state.
    const int no = FCurAffaire->Circuits().NoItem(rec.DataSais.RepCir.text());
    const TIdx* item = no > 0 ? FCurAffaire->Circuits().GetIdx(no) : nullptr;
    // Only the text: the background stays the grid's odd or even row colour.
    g.SetCellColorRange(1, row, kQuickEntryColumns, row, TColor(0x8000FFFF), CirStateColor(item ? item->Etat : 0));
    // A locked circuit or a read-only project closes the whole row; the column rules below matter
    // only for an open one.
    if (rec.DataSais.Verrou || FCurAffaire->GetModifInterdite()) {
        g.SetLockRange(1, row, kQuickEntryColumns, row, true);
        return;
    }
    const uint8_t kind = rec.DataSais.TypRecepteur;
    const bool feeder = kind == 6 || kind == 7 || kind == 9 || kind == 10;
    // Each lock is set or lifted explicitly, so a row whose kind has changed does not keep the
    // locks of its former kind.
    g.SetLock(qcNb, row, feeder || (kind == 5 && rec.CirAttr1 == 10));
    // With a single receiver the distance to the first one is no separate entry; ApplyToSelection
    // sets it equal to the length in that case.
    g.SetLock(qcD1erApp, row, feeder || rec.DataSais.NbRecept == 1);
    g.SetLock(qcLongueur, row, kind == 10);
    g.SetLock(qcLieu, row, kind == 10);
    g.SetLock(qcKUtil, row, feeder);
    // One receiver or none locks this cell, except for kind 10: a count of 1 with kind 8 is
    // locked, with kind 10 it stays open.
    g.SetLock(qcKFoison, row, rec.DataSais.NbRecept <= 1 && kind != 10);
    g.SetLock(qcCosPhi, row, kind == 8);
    g.SetLock(qcDOrigine, row, FCurAffaire->DistribIsTab(FCurAffaire->FCurDistrib.FName));
}

// Collects the circuits of rows row to row2, where a row2 of -1 means down to the last one. The
// bounds are clipped to the existing circuits, and rows without a mark are skipped.
void TSRapide::SelectBlock2CirArray(int32_t row, int32_t row2, TCirArray& records)
{
    const int count = FRows->Count();
    if (row2 == -1)
        row2 = count;
    for (int32_t r = std::max(1, row); r <= std::min<int32_t>(row2, count); ++r) {
        TRecCir rec{};
        if (!FRows->ReadRow(r, rec) || rec.DataSais.RepCir.isEmpty())
            continue;
        records.Add(TTRec::from(rec));
        const uint8_t kind = rec.DataSais.TypRecepteur;
        TTRec aval{};
        // For these kinds the record named by RepAval follows its circuit directly in the array.
        // The array can therefore hold more records than circuits, which is why PasteRows counts
        // the circuits itself.
        if ((kind == 6 || kind == 7 || kind == 9) && FCurAffaire->LitTabKan(rec.CtrlX2.RepAval.text(), aval))
            records.Add(aval);
    }
}

// Copies whole rows as circuits and leaves other selections to the grid. Setting handled to false
// is what lets the grid copy the cells as text; the result tells whether circuits were copied.
bool TSRapide::CopyRows(int32_t col, int32_t row, int32_t col2, int32_t row2, bool& handled)
{
    handled = true;
    if (!FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    // The row being typed is saved first, since the records are read from the project and not from
    // the cells.
    SpreadCircuits->DoSaveData();
    // Whole rows go as circuits; cells as the grid's text.
    const bool wholeRows = SpreadCircuits->IsBlockSelected() && (col2 == -1 || (col <= 1 && col2 >= kQuickEntryShownColumns));
    if (!wholeRows) {
        handled = false;
        return false;
    }
    TCirArray records;
    SelectBlock2CirArray(row, row2, records);
    if (records.Count() == 0)
        return false;
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    return DoCopyToClipBoard(*FCurAffaire, records, shift);
}

// Removes the selected rows for both cut and delete. The inner block ends the undo step before the
// final RefreshRows, and the destructor ends it on an exception as well.
bool TSRapide::ClearCutRows()
{
    TCustomFSpread8& g = *SpreadCircuits;
    BusyCursorScope busy;
    bool cleared = false;
    {
        // One step for every row; the step closes whatever happens.
        FCurAffaire->BeginUndo(QStringLiteral("Couper"));
        struct TStep {
            TProjectDocument& doc;
            ~TStep() { doc.EndUndo(); }
        } step{*FCurAffaire};
        cleared = g.ClearSheet();
        // The distribution's circuit list is rebuilt, the active row's circuit selected.
        FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
        SelectActiveCircuit();
    }
    RefreshRows();
    return cleared;
}

bool TSRapide::DeleteSelection()
{
    if (!FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    // Drops a half-typed row, so that it is not saved in the course of the deletion.
    SpreadCircuits->SetRowToSave(0);
    bool deleted = false;
    {
        // Holds back the tree while the rows go. The guard restores the flag at the end of this
        // block, before the tree is rebuilt below.
        const QScopedValueRollback deferTree(FCurAffaire->DelNotUpdateTreeView, true);
        deleted = ClearCutRows();
    }
    // A rebuild requested meanwhile is done once, here. It stays pending when the project also
    // defers its own update.
    if (deleted && FCurAffaire->FRebuildTreeViewLater && !FCurAffaire->FDiffereMajCurdistPost) {
        FCurAffaire->FRebuildTreeViewLater = false;
        if (FCurAffaire->RebuildTreeView)
            FCurAffaire->RebuildTreeView();
    }
    return deleted;
}

bool TSRapide::PasteRows(int32_t row, int32_t row2, bool& handled)
{
    handled = true;
    if (!FCurAffaire || FCurAffaire->GetModifInterdite())
        return false;
    TCirArray records;
    // Without circuits on the clipboard the paste falls back to text, with its own undo step and
    // refresh.
    if (!CirArrayFromClipBoard(*FCurAffaire, records))
        return PasteText();
    SpreadCircuits->DoSaveData();
    int circuits = 0;
    // Only records of types 1 to 10 count as circuits; the array can carry others that belong to
    // them.
    for (int i = 0; i < records.Count(); ++i)
        if (records.Items(i).DebR.tRec >= 1 && records.Items(i).DebR.tRec <= 10)
            ++circuits;
    const bool block = SpreadCircuits->IsBlockSelected();
    const int32_t first = block ? row : SpreadCircuits->ActiveRow();
    // With a block, PasteCopies works out the number of copies from the circuits and the block's
    // rows. Without one, a single copy goes in at the active row.
    const int copies = block ? PasteCopies(circuits, row, row2, FRows->Count() + 1) : 1;
    const bool pasted = PasteArrayAt(records, first, copies);
    if (pasted) {
        FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
        RefreshRows();
    }
    return pasted;
}

void TSRapide::EditCir() { EditCirAtRow(SpreadCircuits->ActiveRow()); }

// Opens the editing sheet of a row's circuit. False means there was nothing to open: no circuit on
// the row, no editor available, or another modal window already up.
bool TSRapide::EditCirAtRow(int32_t row)
{
    if (row < 1 || !FRows->IsCircuitRow(row) || !FCurAffaire->SaisCir || QApplication::activeModalWidget())
        return false;
    const int global = FCurAffaire->NoCirLoc2Gbl(row);
    if (global <= 0)
        return false;
    // What was typed has to be stored before the circuit is opened by its number. If the grid
    // refuses to close the row, no sheet opens, yet the request counts as dealt with.
    if (HasPendingEdit() && !CommitPendingEdit())
        return true;
    if (SpreadCircuits->IsEditing())
        SpreadCircuits->SetEditMode(false);
    if (FCurAffaire->SaisCir(global)) {
        RefreshRows();
        // The editing bar and the results show the circuit as the sheet left it.
        ShowActiveRowCircuitAgain(*FCurAffaire);
    }
    return true;
}

bool TSRapide::PasteArrayAt(TCirArray& records, int32_t row, int copies, const QString& stepName)
{
    // Pasted before the circuit of the row; on the entry row after the last one.
    const int global = FRows->IsCircuitRow(row) ? FCurAffaire->NoCirLoc2Gbl(row) : 0;
    // The position names the circuit to paste after: circuit 5 gives 4. Circuit 1 has none before
    // it and gives -1, while 0 stands for the entry row, after the last circuit.
    const int posit = global > 1 ? global - 1 : global == 1 ? -1 : 0;
    const bool shift = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
    FCurAffaire->BeginUndo(stepName);
    // The destructor closes the undo step on each way out, including an exception, which
    // InsertTypicalBlock passes on to its caller.
    struct TStep {
        TProjectDocument& doc;
        ~TStep() { doc.EndUndo(); }
    } step{*FCurAffaire};
    return DoPasteCirArray(*FCurAffaire, records, posit, copies, shift);
}

// Calls affect for each circuit of the extent within one undo step. The record is a local copy
// that is not written back here, and the result of affect is ignored, so affect has to store its
// own change.
void TSRapide::Affectation(uint8_t etendue, int32_t aValue, const QString& undoText,
                           const std::function<bool(TRecCir& rec, int32_t num, int32_t value)>& affect)
{
    if (!FCurAffaire || !affect || FCurAffaire->GetModifInterdite())
        return;
    SpreadCircuits->DoSaveData();
    FCurAffaire->BeginUndo(undoText);
    struct TStep {
        TSRapide& sheet;
        // On leaving, the undo step is closed first and the rows are read again after it, also
        // when affect throws.
        ~TStep()
        {
            sheet.FCurAffaire->EndUndo();
            sheet.RefreshRows();
        }
    } step{*this};
    for (const int global : SelectedCircuits(etendue)) {
        TRecCir rec{};
        if (FCurAffaire->LitCir(global, rec))
            affect(rec, global, aValue);
    }
}

void TSRapide::InsertTypicalBlock(int number)
{
    TCustomFSpread8& g = *SpreadCircuits;
    TMainWindowServices* main = MainWindowServices();
    if (!FCurAffaire || !main || FCurAffaire->GetModifInterdite() || g.ActiveRow() > FRows->Count() + 1)
        return;
    double copies = 1;
    if (HeldKeys() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Cancelled: one block.
        if (!InputReal(ApplicationTitle(), QStringLiteral("Nombre de blocs de circuits à créer"),
                       copies, 0, 50, 0))
            copies = 1;
    }
    const int count = int(std::lround(copies));
    TCirArray records;
    // An answer of 0 blocks inserts nothing, and neither does a block that cannot be read. Both
    // are settled before the typed row is saved.
    if (count < 1 || !main->ReadTypicalBlock(number, records))
        return;
    g.DoSaveData();
    const int32_t row = std::max<int32_t>(1, g.ActiveRow());
    const int before = FRows->Count();
    // A failure may come after some circuits went in, so the board and the grid are brought up to
    // date before the error goes on.
    try {
        PasteArrayAt(records, row, count, QStringLiteral("Insertion de bloc"));
    } catch (...) {
        FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
        RefreshRows();
        throw;
    }
    FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
    // Moves below the inserted circuits: from row 3, with 10 circuits before and 14 after, to row
    // 7. The entry row is the limit.
    g.SetActiveRow(std::min(row + (FRows->Count() - before), FRows->Count() + 1));
    RefreshRows();
}

void TSRapide::SaveTypicalBlock()
{
    TCustomFSpread8& g = *SpreadCircuits;
    TMainWindowServices* main = MainWindowServices();
    if (!FCurAffaire || !main || !g.IsBlockSelected())
        return;
    g.DoSaveData();
    const platform::spread::TSS_SelBlock b = g.SelBlock();
    TCirArray records;
    // A lower row of -1, a block without an end, is understood by SelectBlock2CirArray as the last
    // circuit.
    SelectBlock2CirArray(b.UL.Row, b.LR.Row, records);
    if (records.Count() > 0)
        main->AddTypicalBlock(records);
}

bool TSRapide::PasteText()
{
    // The grid pastes the cells, each changed row completed and saved as a
    // typed one, all in the step "Coller".
    TCustomFSpread8& g = *SpreadCircuits;
    // While set, the flag silences the messages of cell checks and stops the project window from
    // following the rows. SavedRows starts at 0 to tell afterwards whether this paste stored
    // anything.
    FRows->Pasting = true;
    FRows->SavedRows = 0;
    QString error;
    bool pasted = false;
    FCurAffaire->BeginUndo(QStringLiteral("Coller"));
    try {
        pasted = g.Paste();
    } catch (const EFerError& e) {
        error = e.message();
    }
    FRows->Pasting = false;
    // The step is closed before the error is handled, because the undo below takes back the last
    // finished step.
    FCurAffaire->EndUndo();
    if (!error.isEmpty()) {
        // The rows saved before the error are undone: the project is as before the paste.
        const int pending = g.RowToSave();
        // The message box runs an event loop of its own. The failed row is unmarked meanwhile, so
        // that it cannot be saved behind the message, then marked again for the undo and dropped
        // after it.
        g.SetRowToSave(0);
        MessageDlgEx(error, mtWarning, btn(mbOK), 0, FCurAffaire->HostWidget());
        g.SetRowToSave(pending);
        // Without a saved row there is nothing of this paste to take back, and an undo would hit
        // the user's previous step.
        if (FRows->SavedRows > 0 && TQuickEntryRows::UndoLastStep)
            TQuickEntryRows::UndoLastStep(*FCurAffaire);
        g.SetRowToSave(0);
        pasted = false;
    }
    FRows->SavedRows = 0;
    FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
    RefreshRows();
    return pasted;
}

// Applies one value of the carried record to the selected rows or to the active one; a style
// without a block creates new circuits instead. The low word of wParam is the column, and the high
// word the number of circuits to create.
void TSRapide::ApplyToSelection(uint32_t wParam, const TRecCir* carried)
{
    const int code = int(wParam & 0xFFFF);
    if (!FCurAffaire || !carried || FCurAffaire->GetModifInterdite())
        return;
    TCustomFSpread8& g = *SpreadCircuits;
    FCurAffaire->BeginUndo(code == qcStyle ? QStringLiteral("Nouveau circuit") : QStringLiteral("Saisie circuit"));
    struct TStep {
        TProjectDocument& doc;
        ~TStep() { doc.EndUndo(); }
    } step{*FCurAffaire};
    const auto applyTo = [&](int row) {
        TRecCir rec{};
        if (!FRows->ReadRow(row, rec))
            return;
        TCirDataSais s = rec.DataSais;
        const TCirDataSais& v = carried->DataSais;
        switch (code) {
        case qcStyle: s.Style = v.Style; break;
        case qcConsommation: s.Consommation = v.Consommation; break;
        case qcLongueur:
            // Kind 10 takes no length: its cell is locked in LockRowCells, so the row is passed
            // over here too.
            if (s.TypRecepteur == 10)
                return;
            s.Longueur = v.Longueur;
            // A single receiver sits at the end of the run, so its distance follows the length.
            // The cell is locked in the sheet and could not be corrected by hand.
            if (s.NbRecept == 1)
                s.Dist1erRecep = s.Longueur;
            break;
        case qcDesignation: s.zDesiCir = v.zDesiCir; break;
        default: return;
        }
        rec.DataSais = s;
        ExchangeBusbarCoefficients(rec); // the row's form
        uint8_t buffer[kRowBufferSize];
        std::memcpy(buffer, RowBuffer(rec), sizeof buffer);
        // The value goes through the same SaveRow as a typed row, in the raw row layout that the
        // grid hands over.
        FRows->SaveRow(row, buffer, uint16_t(sizeof buffer));
        // A consumption picked among the standard receivers brings its receiver along.
        if (code == qcConsommation && carried->UsePStd && carried->IDPuisStd > 0)
            CarryStandardReceiver(rec.DataSais.RepCir.text(), v.Consommation.text());
    };
    if (g.IsBlockSelected()) {
        const platform::spread::TSS_SelBlock b = g.SelBlock();
        // A negative lower row means down to the last circuit: a block from row 3 in a board of 12
        // gives rows 3 to 12. The entry row is never included.
        const int last = b.LR.Row < 0 ? FRows->Count() : std::min<int>(b.LR.Row, FRows->Count());
        const int firstRow = std::max(1, b.UL.Row);
        // A style picked from the style field for the selected circuits: the
        // project window says, circuit by circuit, which of the style's values
        // each takes; a cancel ends the run.
        const TRepriseStyleFn& reprise = RepriseStyleHook();
        const bool asking = code == qcStyle && bool(reprise) && FCurAffaire->FAfficherRepriseStyle;
        const bool several = last > firstRow;
        const QString style = carried->DataSais.Style.text();
        bool canceled = false;
        // The first call, with an empty mark, comes before the rows are touched; a cancel there
        // changes no circuit.
        if (asking)
            reprise(*FCurAffaire, style, QString(), several, canceled);
        // Clears the chosen values however the loop ends, so that they do not carry over to a row
        // saved later.
        struct TValues {
            TQuickEntryRows& rows;
            ~TValues() { rows.StyleValues.reset(); }
        } values{*FRows};
        for (int r = firstRow; r <= last && !canceled; ++r) {
            if (asking) {
                TRecCir rec{};
                if (!FRows->ReadRow(r, rec))
                    continue;
                // Set just before applyTo saves the row, as the choice holds for this one circuit.
                // A cancel stops here and leaves the earlier rows changed, all within the same
                // undo step.
                FRows->StyleValues = reprise(*FCurAffaire, style, rec.DataSais.RepCir.text(), several, canceled);
                if (canceled)
                    break;
            }
            applyTo(r);
        }
    } else if (code == qcStyle) {
        // New circuits of the style: the count in the high word, or asked
        // with Ctrl or Shift held (cancelled: none); each goes in at the
        // active row, the row moving down after it.
        int count = wParam > 0xFFFF ? int(wParam >> 16) : 1;
        // The count from wParam is only the proposal when the user is asked: a high word of 3
        // offers 3, and a cancel makes it 0, not 1.
        if (HeldKeys() & (Qt::ControlModifier | Qt::ShiftModifier)) {
            double asked = count;
            count = InputReal(ApplicationTitle(), QStringLiteral("Nombre de circuits à créer"),
                              asked, 0, 50, 0)
                        ? int(std::lround(asked))
                        : 0;
        }
        // A row being typed is saved first: the rows move under it.
        g.DoSaveData();
        const int32_t first = std::clamp(g.ActiveRow(), 1, FRows->Count() + 1);
        int made = 0;
        for (int i = 0; i < count; ++i) {
            // Each new circuit goes below the one before: from row 4, the third goes in at row 6.
            // The limit follows the growing count.
            const int32_t at = std::min(first + made, FRows->Count() + 1);
            if (!FRows->InsertCircuitAtRow(*carried, at))
                break;
            ++made;
            // The board's list is rebuilt after each insertion, because the next row number and
            // Count depend on it.
            FCurAffaire->SetCurTabIdx(FCurAffaire->CurTabIdx());
        }
        g.SetActiveRow(std::min(first + made, FRows->Count() + 1));
    } else {
        applyTo(g.ActiveRow());
    }
    RefreshRows();
    SelectActiveCircuit();
}

// Adds the picked receiver's data to a circuit that applyTo has just saved. The record is read
// again from the project, so the saved consumption is in it.
void TSRapide::CarryStandardReceiver(const QString& mark, const QString& consumption)
{
    TPuisStd* table = FCurAffaire->PuisStd.get();
    TRecCir rec{};
    // Only the receiver picked for that very consumption.
    if (!table || table->PickedValues().IDPuisStd <= 0 ||
        table->PickedValues().Consommation.compare(consumption, Qt::CaseInsensitive) != 0 ||
        !FCurAffaire->LitCir(mark, rec))
        return;
    // The former record goes to EcritCir along with the new one.
    const TRecCir old = rec;
    rec.UsePStd = true;
    // UsePStd is set before the table fills the record and then corrected by the outcome: without
    // a receiver number the circuit does not count as using one.
    table->UpdatePStd(rec, consumption);
    // Only a receiver the table still knows is kept as the circuit's.
    rec.UsePStd = rec.IDPuisStd > 0;
    FCurAffaire->EcritCir(mark, rec, &old);
}

// Gives the circuit as the sheet shows it, unsaved typing included, by laying the row's cells over
// the stored record. A num of 0 is the active row, -1 the entry row, others the row itself. The
// answer is 0 for a circuit and 1 for none.
int32_t TSRapide::GetCurrentCir(int32_t num, TRecCir& recCir)
{
    if (!FCurAffaire)
        return 1;
    const int32_t row = num == 0 ? SpreadCircuits->ActiveRow() : num == -1 ? FRows->Count() + 1 : num;
    if (row > FRows->Count() + 1)
        return 1;
    recCir = TRecCir{};
    FRows->ReadRow(row, recCir);
    // Rows not read into the grid yet (a project being opened) hold blank
    // cells: the stored record is the circuit, nothing of the grid goes over it.
    if (FRows->IsCircuitRow(row) && (num != 0 || SpreadCircuits->ActiveRow() > 0) && !FRefreshPending) {
        // The kind is noted before the cells overwrite it. The cells hold the coefficients in the
        // row's form, and they are exchanged back only if the row was of kind 10 and still is.
        const uint8_t kind = recCir.DataSais.TypRecepteur;
        uint8_t buffer[kRowBufferSize];
        std::memcpy(buffer, RowBuffer(recCir), sizeof buffer);
        SpreadCircuits->TransferRows(row, buffer, 1);
        std::memcpy(RowBuffer(recCir), buffer, sizeof buffer);
        if (kind == 10 && recCir.DataSais.TypRecepteur == 10)
            ExchangeBusbarCoefficients(recCir);
    }
    return FRows->IsCircuitRow(row) ? 0 : 1;
}

// The entry row does not count: with 5 circuits, row 6 answers false.
bool TSRapide::IsCircuitSelected()
{
    const int32_t row = SpreadCircuits->ActiveRow();
    return row >= 1 && row <= SpreadCircuits->MaxEditRows();
}

// Lists project-wide circuit numbers. Extent 0 is the selected block or the active row, 2 the
// whole project, and other values the current board.
std::vector<int> TSRapide::SelectedCircuits(int extent)
{
    std::vector<int> globals;
    if (!FCurAffaire)
        return globals;
    if (extent == 2) {
        for (int i = 1; i <= FCurAffaire->Circuits().Count(); ++i)
            globals.push_back(i);
        return globals;
    }
    const int count = FRows->Count();
    int first = 1, last = count;
    if (extent == 0) {
        first = last = SpreadCircuits->ActiveRow();
        if (SpreadCircuits->IsBlockSelected()) {
            const platform::spread::TSS_SelBlock b = SpreadCircuits->SelBlock();
            first = b.UL.Row;
            last = b.LR.Row < 0 ? count : b.LR.Row;
        }
    }
    // Clipping to the circuits drops the entry row and the empty rows below it; a row without a
    // project number is skipped.
    for (int r = std::max(1, first); r <= std::min(last, count); ++r)
        if (const int global = FCurAffaire->NoCirLoc2Gbl(r); global > 0)
            globals.push_back(global);
    return globals;
}

// Answers 0 when the circuit is not on the current board, so callers test for a row above 0.
int TSRapide::RowOfCircuit(int global) const
{
    for (int r = 1; r <= FRows->Count(); ++r)
        if (FCurAffaire->NoCirLoc2Gbl(r) == global)
            return r;
    return 0;
}

TLockCommands TSRapide::LockCommands()
{
    if (!FCurAffaire || FCurAffaire->GetModifInterdite())
        return {};
    return LockCommandsFor(*FCurAffaire, SelectedCircuits(0));
}

TViewCommandState TSRapide::CommandState()
{
    TViewCommandState s;
    const TLockCommands locks = LockCommands();
    s.lockEnabled = locks.lock;
    s.unlockEnabled = locks.unlock;
    s.circuitSelected = IsCircuitSelected();
    s.activeCell = s.circuitSelected ? ckCircuit : ckNone;
    s.blockSelected = SpreadCircuits->IsBlockSelected();
    s.pasting = SpreadCircuits->inPaste();
    return s;
}

void TSRapide::SelectActiveCircuit()
{
    const TEditServices& services = FCurAffaire->EditServices;
    if (services.AffectSelectorCir)
        services.AffectSelectorCir(SpreadCircuits->ActiveRow(), 0);
}

// Answers the messages of the other windows. Numbers travel in 16-bit halves of the parameters and
// of the result, and 0 stands for nothing done or no circuit.
intptr_t TSRapide::Message(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    using namespace platform;
    if (!FCurAffaire)
        return 0;
    TCustomFSpread8& g = *SpreadCircuits;
    const int32_t row = g.ActiveRow();
    const int32_t last = FRows->Count();
    const auto globalOf = [this](int r) { return FRows->IsCircuitRow(r) ? FCurAffaire->NoCirLoc2Gbl(r) : 0; };
    switch (msg) {
    case WM_CIR_SAVED_FROM_SHEET:
        g.SetEditMode(false);
        g.SetActiveCell(g.ActiveCell());
        return 0;
    case WM_APPLY_TO_SELECTION:
        // lParam points to the caller's record. It is used up before the call returns, so a local
        // one, as in NewCircuitOfStyle, is enough.
        ApplyToSelection(uint32_t(wParam), reinterpret_cast<const TRecCir*>(lParam));
        return 0;
    case kMsgRefresh:
    case kMsgReloadRows:
        RefreshRows();
        return 0;
    case WM_RESELECT_AFTER_CALC:
        // A block of several rows is left as it is; selecting one circuit would take the project
        // window away from it.
        if (!(g.IsBlockSelected() && g.SelBlock().LR.Row != g.SelBlock().UL.Row))
            SelectActiveCircuit();
        return 0;
    case kMsgSelectedCircuits: {
        if (!g.IsBlockSelected())
            return 0;
        const std::vector<int> globals = SelectedCircuits(0);
        if (lParam == 0) {
            // The list starts with its own length: circuits 7 and 9 are passed as 2, 7, 9.
            std::vector<int32_t> list{int32_t(globals.size())};
            list.insert(list.end(), globals.begin(), globals.end());
            if (FCurAffaire->EditServices.CalculerCircuits)
                FCurAffaire->EditServices.CalculerCircuits(list);
        }
        // Answered whenever a block is selected, so a caller that only asks learns that this sheet
        // would calculate the selection.
        return 255;
    }
    case WM_LOCK_CIRCUITS: {
        const std::vector<int> changed = LockCircuits(*FCurAffaire, SelectedCircuits(int(wParam)), lParam != 0);
        if (!changed.empty())
            RefreshRows();
        return 0;
    }
    case WM_MAKE_CIRCUIT_CURRENT:
        if (const int r = RowOfCircuit(int(lParam & 0xFFFF)); r > 0)
            g.SetActiveRow(r);
        return 0;
    case WM_MOVE_TO_CIRCUIT: {
        const bool next = (wParam & 0xFFFF) != 0;
        const int32_t target = next ? row + 1 : row - 1;
        // Forward may go one past the last circuit, onto the entry row; backward stops at row 1.
        if ((next && row >= 1 && target <= last + 1) || (!next && row >= 2)) {
            g.SetActiveRow(target);
            SelectActiveCircuit();
            // The low half marks the move as made, which keeps it apart from 0 even on the entry
            // row, where the circuit number in the high half is 0.
            return intptr_t(0xFFFF) | (intptr_t(globalOf(target)) << 16);
        }
        return 0;
    }
    case WM_HAS_PREV_NEXT: {
        const bool previous = last > 0 && row > 1;
        const bool next = last > 0 && row >= 1 && row < last;
        // Previous is in the low half and next in the high one. With 5 circuits, row 1 gives only
        // next, row 3 both and row 5 only previous.
        return intptr_t(previous ? 1 : 0) | (intptr_t(next ? 1 : 0) << 16);
    }
    case WM_CURRENT_CIRCUIT:
        return globalOf(row);
    case WM_CIRCUIT_BEFORE: {
        const int r = RowOfCircuit(int(lParam & 0xFFFF));
        return r > 1 ? globalOf(r - 1) : 0;
    }
    case WM_LAST_CIRCUIT:
    case WM_LAST_CIRCUIT_2:
        return last > 0 ? globalOf(last) : 0;
    case WM_ACTIVE_CELL_POSITION:
        if (!Panel1 || Panel1->isHidden() || row < 1)
            return 0;
        // The row is in the low half and the column in the high one. WM_SET_ACTIVE_CELL_POSITION
        // takes lParam in the same layout, so this answer can be sent back to restore the cell.
        return intptr_t(std::max(0, row) & 0xFFFF) | (intptr_t(std::max(0, g.ActiveCol())) << 16);
    case WM_SET_ACTIVE_CELL_POSITION:
        g.SetActiveCell({int32_t((lParam >> 16) & 0xFFFF), int32_t(lParam & 0xFFFF)});
        return 0;
    case WM_CIRCUIT_COLUMNS:
        return 0;
    case WM_ACTIVE_ROW:
        return row & 0xFFFF;
    case WM_SELECTED_ROWS: {
        if (!g.IsBlockSelected())
            return 1;
        const platform::spread::TSS_SelBlock b = g.SelBlock();
        const int32_t lastRow = b.LR.Row < 0 ? last : b.LR.Row;
        // The block is copied above because this clears the selection: rows 4 to 9 are answered
        // with 6, and afterwards no block is left.
        DeselectBlock();
        return std::max(1, lastRow - b.UL.Row + 1);
    }
    case WM_INSERT_TYPICAL_BLOCK:
        InsertTypicalBlock(int(wParam));
        return 0;
    case WM_SAVE_TYPICAL_BLOCK:
        SaveTypicalBlock();
        return 0;
    case WM_GIVE_REVISION_INDEX:
        GiveRevisionIndex(*FCurAffaire, SelectedCircuits(0));
        return 0;
    default: return 0;
    }
}

void TSRapide::Rechercher()
{
    // FOldSearch is shared with RechercherEncore, which goes on from the search made here.
    TCellSearch::Find(SpreadCircuits, SpreadCircuits, FOldSearch, JvAppRegistryStorageForms());
}

void TSRapide::RechercherEncore()
{
    TCellSearch::FindNext(SpreadCircuits, SpreadCircuits, FOldSearch, JvAppRegistryStorageForms());
}

void TSRapide::BuildCircuitMenu(QMenu& menu)
{
    TMainWindowServices* main = MainWindowServices();
    // Adds the main window's own action, so that its state and handler are shared. A command that
    // is not available is left out of the menu.
    const auto command = [&menu, main](const char* name) {
        if (QAction* a = main ? main->Command(QString::fromLatin1(name)) : nullptr)
            menu.addAction(a);
    };
    command("ActEditUndo");
    menu.addSeparator();
    for (const char* name : {"ActEditCut", "ActEditCopy", "ActEditPaste", "ActEditSuppr", "ActEditSheetFind"})
        command(name);
    menu.addSeparator();
    command("ActCirEdit");
    // A new circuit of a style at the active row (or the selection replaced).
    const bool replace = FCurAffaire && FCurAffaire->FIsReplaceCir;
    QMenu* styles = menu.addMenu(replace ? QStringLiteral("&Remplacer circuit") : QStringLiteral("&Nouveau circuit"));
    styles->setObjectName(QStringLiteral("NouveauCircuit1"));
    styles->menuAction()->setObjectName(QStringLiteral("NouveauCircuit1"));
    styles->setEnabled(FCurAffaire && !FCurAffaire->GetModifInterdite());
    for (const QString& style : StyleNames(FCurAffaire))
        connect(styles->addAction(style), &QAction::triggered, this, [this, style] { NewCircuitOfStyle(style); });
    for (const char* name : {"ActDistInfo", "ActCirCalcul"})
        command(name);
    menu.addSeparator();
    command("ActOutilPrefs");
    QAction* lines = menu.addAction(QStringLiteral("Affiche la grille du tableur"));
    lines->setCheckable(true);
    // The check mark is set before the signal is connected; the other way round, opening the menu
    // would already trigger the change.
    lines->setChecked(SpreadCircuits->GetBool(9));
    connect(lines, &QAction::toggled, this, [this](bool on) { SpreadGridChange(on); });
    QAction* numbers = menu.addAction(QStringLiteral("Affiche l'entête des lignes dans le tableur"));
    numbers->setCheckable(true);
    numbers->setChecked(SpreadCircuits->GetBool(4));
    connect(numbers, &QAction::toggled, this, [this](bool on) { SpreadShowRowsHeaderChange(on); });
    QAction* font = menu.addAction(QStringLiteral("Fonte des cellules"));
    font->setToolTip(QStringLiteral("Fonte cellules"));
    connect(font, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont chosen = platform::GetFont(&ok, SpreadCircuits->font(), this);
        if (ok)
            FontCirChange(chosen);
    });
    menu.addSeparator();
    command("ActCirVerrouille");
    command("ActCirDeverrouiller");
}

void TSRapide::BuildColumnMenu(QMenu& menu)
{
    QAction* fit = menu.addAction(QStringLiteral("Ajuster la largeur des colonnes"));
    connect(fit, &QAction::triggered, this, [this] {
        if (SpreadCircuits->View())
            SpreadCircuits->View()->resizeColumnsToContents();
    });
    if (TMainWindowServices* main = MainWindowServices())
        if (QAction* a = main->Command(QStringLiteral("ActDispCols")))
            menu.addAction(a);
    QAction* font = menu.addAction(QStringLiteral("Fonte de l'entête des colonnes"));
    font->setToolTip(QStringLiteral("Fonte colonnes"));
    connect(font, &QAction::triggered, this, [this] {
        bool ok = false;
        const QFont chosen = platform::GetFont(&ok, SpreadCircuits->font(), this);
        if (ok)
            FontHeaderChange(chosen);
    });
}

// Sends the style through the same message as the style field: a selected block takes the style,
// otherwise circuits are created at the active row. The high word is empty, so one circuit is made
// unless Ctrl or Shift is held.
void TSRapide::NewCircuitOfStyle(const QString& style)
{
    TRecCir carried{};
    // Ampersands, which menus use as shortcut marks, are removed, and the name is cut to 25
    // characters for the record.
    carried.DataSais.Style.setText(QString(style).remove(QLatin1Char('&')).left(25));
    FocusWork();
    Message(platform::WM_APPLY_TO_SELECTION, qcStyle, reinterpret_cast<intptr_t>(&carried));
}

void TSRapide::FontCirChange(const QFont& font) { SpreadCircuits->SetFontCells(font); }

void TSRapide::FontHeaderChange(const QFont& font) { SpreadCircuits->SetFontHeaders(font); }

void TSRapide::SpreadGridChange(bool lines) { SpreadCircuits->SetBool(9, lines); }

void TSRapide::SpreadShowRowsHeaderChange(bool shown) { SpreadCircuits->SetBool(4, shown); }

} // namespace fer
