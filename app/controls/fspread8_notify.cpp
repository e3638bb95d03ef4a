// The library's notifications turned into the grid's events and into the
// record processing; tips, hot tracking of the headers and the clipboard keys.
#include "controls/fspread8.h"

#include "controls/grid_cursors.h"
#include "controls/grid_overlays.h"
#include "helpers/busy_cursor.h"
#include "platform/rtl/rtl_errors.h"

#include <QApplication>
#include <QCursor>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolTip>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace fer {

using namespace platform::spread;

namespace {

// The two exception types that carry their own message are tried first; for the others what() is
// read as UTF-8. A null from dynamic_cast simply moves on to the next test.
QString messageOf(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const EFerError*>(&e))
        return f->message();
    if (const auto* r = dynamic_cast<const platform::ERtlError*>(&e))
        return r->message();
    return QString::fromUtf8(e.what());
}

// The two style bits exclude each other: setHeaderHot clears one whenever it sets the other.
constexpr int32_t kHeaderHot = 0x200, kHeaderCold = 0x80;

} // namespace

// After an exception the library gets 0, the same answer as for most handled messages. Packet
// fields a branch had already written stay written.
intptr_t TCustomFSpread8::spreadNotify(SpreadMessage message, intptr_t lParam)
{
    // Handlers run inside the library's message processing: nothing they raise
    // goes further than here; it is shown to the user.
    try {
        return dispatchNotify(message, lParam);
    } catch (const std::exception& e) {
        Avertir(messageOf(e));
    } catch (...) {
        Avertir(QStringLiteral("Erreur"));
    }
    return 0;
}

// Maps each library message to its event or processing step. Most branches return 0; LeaveCell and
// DrawItem return what their helpers compute, and VQueryData returns 1 when it has no packet.
intptr_t TCustomFSpread8::dispatchNotify(SpreadMessage message, intptr_t lParam)
{
    // This view of lParam holds only for messages that send an SS_CellPacket. Others send another
    // packet or a plain number, as RowRestricted and KeyDown do, and must not read through cell.
    auto* cell = reinterpret_cast<SS_CellPacket*>(lParam);
    switch (message) {
    case SpreadMessage::DblClk:
        if (OnDblClick && cell)
            OnDblClick(this, cell->Col, cell->Row);
        return 0;
    case SpreadMessage::EditModeOn:
        if (!cell)
            return 0;
        SetModifLocale(false);
        DoSendEdit(true, {cell->Col, cell->Row});
        // The setting is remembered so that EditModeOff can put it back; the automatic clipboard
        // is on only for the length of the edit.
        LocalAutoclipbord = AutoClipboard();
        SetAutoClipboard(true);
        // A float column with fsNoDecimals gets its full number of decimals while it is edited.
        // With Decimals() at 2, a cell holding 12 is switched to two decimals here and back to
        // none in EditModeOff. The type is written only if the number differs.
        if (TColumn* def = DefOfGridCol(cell->Col); def && def->cFloat() && (def->cFloat()->Style & fsNoDecimals)) {
            TSS_CellType ct;
            if (SSGetCellType(Handle(), cell->Col, cell->Row, &ct) && ct.Float.Right != def->cFloat()->Decimals()) {
                ct.Float.Right = int16_t(def->cFloat()->Decimals());
                SSSetCellType(Handle(), cell->Col, cell->Row, &ct);
            }
        }
        if (OnEditMode)
            OnEditMode(this, cell->Col, cell->Row, 1, false);
        return 0;
    case SpreadMessage::EditModeOff: {
        if (!lParam)
            return 0;
        // This message has its own packet type, so lParam is tested and cast again and cell is not
        // used.
        const auto* p = reinterpret_cast<const SS_EditModeOffPacket*>(lParam);
        // Opening an edit always reaches DoSendEdit, closing it only if the text was changed.
        if (p->ChangeMade)
            DoSendEdit(false, {p->Col, p->Row});
        SetModifLocale(false);
        SetAutoClipboard(LocalAutoclipbord);
        if (TColumn* def = DefOfGridCol(p->Col); def && def->cFloat() && (def->cFloat()->Style & fsNoDecimals)) {
            TSS_CellType ct;
            double v = 0;
            // Only whole values lose their decimals: 12.0 equals its floor and goes to 0 decimals,
            // while 12.5 keeps them so that the fraction stays visible.
            if (SSGetCellType(Handle(), p->Col, p->Row, &ct) && SSGetFloat(Handle(), p->Col, p->Row, v) &&
                std::floor(v) == v && ct.Float.Right != 0) {
                ct.Float.Right = 0;
                SSSetCellType(Handle(), p->Col, p->Row, &ct);
            }
        }
        if (OnEditMode)
            OnEditMode(this, p->Col, p->Row, 0, p->ChangeMade != 0);
        return 0;
    }
    // The last argument of OnEditError tells the cause: 1 here, 2 for a column, 3 for data, 4 for
    // a row, and 5 from InvalidData in spreadCommand. Where the message names only a row or only a
    // column, the other is passed as -1.
    case SpreadMessage::EditError:
        if (OnEditError && cell)
            OnEditError(this, cell->Col, cell->Row, 1);
        return 0;
    case SpreadMessage::RowRestricted:
        if (OnEditError)
            OnEditError(this, -1, int32_t(lParam), 4);
        return 0;
    case SpreadMessage::ColRestricted:
        if (OnEditError)
            OnEditError(this, int32_t(lParam), -1, 2);
        return 0;
    case SpreadMessage::DataRestricted:
        if (OnEditError && cell)
            OnEditError(this, cell->Col, cell->Row, 3);
        return 0;
    case SpreadMessage::DataChange:
        if (cell) {
            // Nested sends (a host handler changing cells) keep their own result apart.
            const bool sentByProgram = FSendingNotify;
            processDataChange(cell->Col, cell->Row);
            if (!sentByProgram && !FDataChangeCanceled.isEmpty()) {
                // A change made by the user: nobody re-raises the error, so it is shown here.
                const QString text = FDataChangeCanceled;
                FDataChangeCanceled.clear();
                Avertir(text);
            }
        }
        return 0;
    // The packet is passed on as writable and the helper's return value becomes the answer to the
    // library.
    case SpreadMessage::LeaveCell: return lParam ? processLeaveCell(*reinterpret_cast<SS_LeaveCellPacket*>(lParam)) : 0;
    case SpreadMessage::Click:
        if (OnClick && cell)
            OnClick(this, cell->Col, cell->Row);
        return 0;
    case SpreadMessage::KeyDown: {
        // The low word is the key code, the high word the shift state, with Shift in bit 0 and
        // Ctrl in bit 1. For example 0x0001002D gives key 0x2D with Shift, which pastes when the
        // automatic clipboard is off.
        const uint16_t vk = uint16_t(lParam & 0xFFFF), shifts = uint16_t((lParam >> 16) & 0xFFFF);
        const bool shift = shifts & 1, ctrl = shifts & 2;
        if (!AutoClipboard()) {
            if (vk == 0x2D && shift)
                PasteFromClipBoard();
            else if (vk == 0x2D && ctrl)
                CopyToClipBoard();
            else if (vk == 0x2E && shift)
                CutToClipBoard();
        } else if (vk == 0x2E && SSGetEditMode(Handle())) {
            // The automatic clipboard is on in this branch, so KeyPress skips its own cut, and 24
            // is below 32, so no character gets selected. The key goes straight to OnKeyPress, and
            // what the handler writes into it is dropped.
            QChar key(24);
            KeyPress(key);
        }
        return 0;
    }
    case SpreadMessage::LeaveRow:
        if (lParam)
            processLeaveRow(*reinterpret_cast<SS_LeaveRowPacket*>(lParam));
        return 0;
    case SpreadMessage::RightClick:
        if (OnRightClick && lParam) {
            const auto* p = reinterpret_cast<const SS_RightClickPacket*>(lParam);
            OnRightClick(this, p->ClickType, p->Col, p->Row, p->MouseX, p->MouseY);
        }
        return 0;
    case SpreadMessage::EnterRow:
        if (lParam) {
            const auto* p = reinterpret_cast<const SS_EnterRowPacket*>(lParam);
            if (OnEnterRow)
                OnEnterRow(this, p->Row, p->RowIsLast != 0);
            // Remembered even without a handler: SetFocus in spreadCommand compares it with the
            // active row to avoid announcing the same row twice.
            LastRowEdited = p->Row;
        }
        return 0;
    case SpreadMessage::ColWidthChange:
        if (OnColWidthChange && lParam) {
            const auto* p = reinterpret_cast<const SS_RangePacket*>(lParam);
            OnColWidthChange(this, p->First, p->Last);
        }
        return 0;
    case SpreadMessage::RowHeightChange:
        if (OnRowHeightChange && lParam) {
            const auto* p = reinterpret_cast<const SS_RangePacket*>(lParam);
            OnRowHeightChange(this, p->First, p->Last);
        }
        return 0;
    case SpreadMessage::DrawItem: return drawItem(reinterpret_cast<const SS_DrawItemPacket*>(lParam));
    case SpreadMessage::VQueryData: {
        if (!lParam)
            return 1;
        auto* q = reinterpret_cast<TSS_VQueryData*>(lParam);
        // A host handler replaces the page reading below completely. It works on copies, and the
        // flags are written back as -1 or 0.
        if (OnQueryData) {
            bool atTop = q->AtTop != 0, atBottom = q->AtBottom != 0;
            int rowsLoaded = q->RowsLoaded;
            OnQueryData(this, q->Row, q->RowsNeeded, rowsLoaded, q->Direction, atTop, atBottom);
            q->RowsLoaded = rowsLoaded;
            q->AtTop = atTop ? -1 : 0;
            q->AtBottom = atBottom ? -1 : 0;
            return 0;
        }
        // The rows the window shows go through the page bookkeeping, so that a
        // page the window asked for is not read again at the next cell access.
        BusyCursorScope busy;
        // A request for zero rows still refreshes one, since the count is raised to at least 1.
        const int32_t last = q->Row + std::max(q->RowsNeeded, 1) - 1;
        VRefreshRows(q->Row, last, false);
        // Read after the refresh, so a record count changed by it is the one used. With Row 101
        // and 20 rows needed, 110 records give 10 loaded rows, and 90 records give -10, which is
        // raised to 0.
        const int32_t records = MaxEditRows();
        q->RowsLoaded = std::max(0, std::min(q->RowsNeeded, records - q->Row + 1));
        return 0;
    }
    case SpreadMessage::DragDropBlock:
        if (OnDragDropBlock && lParam)
            OnDragDropBlock(this, *reinterpret_cast<SS_DragDropPacket*>(lParam));
        return 0;
    case SpreadMessage::VClearData:
        if (OnVirtualClearData && lParam) {
            const auto* p = reinterpret_cast<const SS_RangePacket*>(lParam);
            OnVirtualClearData(this, p->First, p->Last);
        }
        return 0;
    case SpreadMessage::KeyPress:
        if (lParam) {
            // The character travels both ways: whatever KeyPress or its handler leaves in key is
            // written back, so a key set to 0 reaches the library as 0.
            auto* ch = reinterpret_cast<char16_t*>(lParam);
            QChar key(*ch);
            KeyPress(key);
            *ch = key.unicode();
        }
        return 0;
    case SpreadMessage::ComboSelChange:
        if (OnComboSelChange && cell)
            OnComboSelChange(this, cell->Col, cell->Row);
        return 0;
    case SpreadMessage::ComboDropDown:
        if (OnComboDropDown && cell)
            OnComboDropDown(this, cell->Col, cell->Row);
        return 0;
    case SpreadMessage::ComboCloseUp:
        if (OnComboCloseUp && lParam) {
            const auto* p = reinterpret_cast<const SS_ComboCloseUpPacket*>(lParam);
            OnComboCloseUp(this, p->Col, p->Row, p->SelChange);
        }
        return 0;
    case SpreadMessage::TextTipFetch: {
        if (!OnTextTipFetch || !lParam)
            return 0;
        auto* p = reinterpret_cast<SS_TextTipPacket*>(lParam);
        // The packet is packed: its text is read from an aligned copy, up to
        // its terminator or the end of the field.
        char16_t tip[sizeof(p->TipText) / sizeof(char16_t)];
        std::memcpy(tip, static_cast<const void*>(p->TipText), sizeof tip);
        QString text = QString::fromUtf16(tip, std::find(std::begin(tip), std::end(tip), u'\0') - std::begin(tip));
        // The handler changes local copies that are stored after it returns; if it throws, the
        // packet keeps its old values.
        bool show = p->ShowTip != 0;
        int16_t multi = p->MultiLine, width = p->TipWidth;
        OnTextTipFetch(this, p->Col, p->Row, multi, width, text, show);
        p->MultiLine = multi;
        p->TipWidth = width;
        p->ShowTip = show ? -1 : 0;
        // The packet receives a bare pointer into this string, so the text must outlive the call.
        // A local string would leave hText dangling; the member lasts until the next fetch
        // replaces it.
        FTipText = text;
        p->hText = text.isEmpty() ? 0 : reinterpret_cast<intptr_t>(FTipText.utf16());
        return 0;
    }
    case SpreadMessage::EditChange:
        if (OnEditChange && cell)
            OnEditChange(this, cell->Col, cell->Row);
        return 0;
    case SpreadMessage::BeforeUserSort:
        if (OnBeforeUserSort && lParam) {
            auto* p = reinterpret_cast<SS_UserSortPacket*>(lParam);
            OnBeforeUserSort(this, p->lCol, p->lState, p->lDefaultAction);
        }
        return 0;
    case SpreadMessage::AfterUserSort:
        if (OnAfterUserSort)
            OnAfterUserSort(this, int32_t(lParam));
        return 0;
    case SpreadMessage::SheetChanging:
    case SpreadMessage::SheetChanged:
    case SpreadMessage::TabScrolling:
    case SpreadMessage::TabScrolled: {
        // The value itself: previous sheet in the high word, new sheet in the low word.
        const int prev = int((uint32_t(lParam) >> 16) & 0xFFFF), next = int(uint32_t(lParam) & 0xFFFF);
        const TSheetChangeEvent& event = message == SpreadMessage::SheetChanging  ? OnSheetChanging
                                         : message == SpreadMessage::SheetChanged ? OnSheetChanged
                                         : message == SpreadMessage::TabScrolling ? OnTabScrolling
                                                                                  : OnTabScrolled;
        if (event)
            event(this, prev, next);
        return 0;
    }
    case SpreadMessage::BeforeEditMode:
        if (OnBeforeEditMode && lParam) {
            auto* p = reinterpret_cast<SS_BeforeEditModePacket*>(lParam);
            OnBeforeEditMode(this, p->Col, p->Row, p->wUserAction, p->wCursorPos, p->fCancel);
        }
        return 0;
    case SpreadMessage::BeforeScrollTip:
        if (OnBeforeScrollTip && lParam) {
            auto* p = reinterpret_cast<SS_ScrollTipPacket*>(lParam);
            QString text = QString::fromUtf16(p->szText);
            OnBeforeScrollTip(this, p->fIsVertical != 0, p->Index, text, p->nWidth);
            // Longer text is cut to 1024 units. The terminator then goes to index 1024 at most, so
            // szText has to hold one unit more than the limit.
            const qsizetype n = std::min<qsizetype>(text.size(), 1024);
            std::memcpy(p->szText, text.utf16(), size_t(n) * 2);
            p->szText[n] = 0;
        }
        return 0;
    case SpreadMessage::BeforeColMove:
    case SpreadMessage::BeforeRowMove: {
        if (!lParam)
            return 0;
        auto* p = reinterpret_cast<SS_MovePacket*>(lParam);
        // Both moves share one packet type and one handler signature, so only the choice of event
        // differs.
        const auto& event = message == SpreadMessage::BeforeColMove ? OnBeforeColMove : OnBeforeRowMove;
        if (event)
            event(this, p->First, p->Last, p->Dest, p->fCancel);
        return 0;
    }
    default: return 0;
    }
}

// A command carries no cell, so the branches that need one use the active cell and do nothing when
// there is none. Exceptions are shown and stopped here, as in spreadNotify.
void TCustomFSpread8::spreadCommand(SpreadCommand code)
{
    try {
        int32_t col = 0, row = 0;
        const bool active = GetCellActive(col, row);
        switch (code) {
        case SpreadCommand::SetFocus:
            // While FinPaste is set, gaining the focus neither refreshes the rows nor raises the
            // enter events.
            if (FinPaste)
                break;
            // Comes before the test for an active cell, so the visible rows are refreshed even
            // when no cell is active.
            VRefreshClient(false);
            if (!active)
                break;
            if (FHotTrack) {
                SetHotTrackCol(col);
                SetHotTrackRow(row);
            }
            // True after KillFocus has reset LastRowEdited to 0, so coming back to row 5 announces
            // it again. If EnterRow has already recorded row 5, nothing is repeated.
            if (row != LastRowEdited) {
                showColumnHint(col);
                // The last argument is true for a row past the existing records: with
                // MaxEditRows() at 10, row 11 gives true and row 10 false.
                if (row > 0 && OnEnterRow)
                    OnEnterRow(this, row, row > MaxEditRows());
                if (OnEnterCell)
                    OnEnterCell(this, col, row);
                LastRowEdited = row;
            }
            break;
        case SpreadCommand::KillFocus:
            LastRowEdited = 0;
            // Edit mode is ended before DoSaveData, so that saving does not begin with an editor
            // still open.
            if (SSGetEditMode(Handle()))
                SSSetEditMode(Handle(), false);
            DoSaveData();
            break;
        case SpreadCommand::InvalidData:
            if (!active)
                break;
            // A host handler takes over completely. Without one, only a time column is corrected,
            // by putting its MinTime in the cell; other columns are left alone.
            if (OnEditError)
                OnEditError(this, col, row, 5);
            else if (TColumn* def = DefOfGridCol(col); def && def->cTime())
                SetData(col, row, platform::TimeToStr(def->cTime()->MinTime));
            break;
        case SpreadCommand::BlockSelected:
            // GetSelectBlock is called first, so ULSel and LRSel follow the selection even when no
            // handler is set. BlockChanged below uses local corners and leaves these two
            // untouched.
            if (GetSelectBlock(ULSel, LRSel) && OnBlockSelected)
                OnBlockSelected(this, ULSel.Col, ULSel.Row, LRSel.Col, LRSel.Row);
            break;
        case SpreadCommand::BlockChanged: {
            TSS_CellCoord ul, lr;
            if (GetSelectBlock(ul, lr) && active && OnSelChange)
                OnSelChange(this, ul.Col, ul.Row, lr.Col, lr.Row, col, row);
            break;
        }
        case SpreadCommand::UserFormulaEntered:
            if (OnUserFormulaEntered && active)
                OnUserFormulaEntered(this, col, row);
            break;
        case SpreadCommand::AdvanceNext:
        case SpreadCommand::AdvancePrev:
            if (OnAdvance)
                OnAdvance(this, code == SpreadCommand::AdvanceNext);
            break;
        case SpreadCommand::ButtonDown:
        case SpreadCommand::ButtonUp:
            if (active && OnButtonClicked)
                OnButtonClicked(this, col, row, code == SpreadCommand::ButtonDown ? 1 : 0);
            break;
        case SpreadCommand::TopRowChange:
        case SpreadCommand::LeftColChange:
        case SpreadCommand::TopLeftChange: {
            int32_t left = 0, top = 0;
            if (GetTopLeftCell(left, top)) {
                // The handler receives the old corner next to the new one, so the fields may be
                // updated only after it returns.
                if (OnTopLeftChange)
                    OnTopLeftChange(this, FLeftCol, FTopRow, left, top);
                FLeftCol = left;
                FTopRow = top;
            }
            break;
        }
        case SpreadCommand::BlockDeselected:
            if (OnBlockDeselected)
                OnBlockDeselected(this);
            break;
        default: break;
        }
    } catch (const std::exception& e) {
        Avertir(messageOf(e));
    } catch (...) {
        Avertir(QStringLiteral("Erreur"));
    }
}

// ---------------------------------------------------------------- status text and tips

QStatusBar* TCustomFSpread8::StatusBar() const { return FStatusBar.data(); }

void TCustomFSpread8::SetStatusBar(QStatusBar* bar) { FStatusBar = bar; }

// A status bar takes precedence over OnHintChange. A column without a definition gives an empty
// text, which clears the hint of the previous column.
void TCustomFSpread8::showColumnHint(int32_t col)
{
    if (!FStatusBar && !OnHintChange)
        return;
    TColumn* def = DefOfGridCol(col);
    const QString text = def ? def->StrMsg : QString();
    if (!FStatusBar) {
        OnHintChange(this, text);
        return;
    }
    // Only labels directly on the bar count as panels. Without labels the bar's own message area
    // is used; if FStatusPanel is past the last label, nothing is shown.
    const QList<QLabel*> panels = FStatusBar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    if (panels.isEmpty())
        FStatusBar->showMessage(text);
    else if (FStatusPanel < panels.size())
        panels.at(FStatusPanel)->setText(text);
}

// The handler's text stands only if it returns true. Otherwise the row number replaces whatever it
// wrote, except for rows of 0 or below, where s is left as it is.
void TCustomFSpread8::DoVTip(int32_t aRow, QString& s)
{
    bool handled = OnVScrollTip && OnVScrollTip(this, aRow, s);
    if (!handled && aRow > 0)
        s = QString::number(aRow);
}

// Follows the rule of DoVTip for columns.
void TCustomFSpread8::DoHTip(int32_t aCol, QString& s)
{
    bool handled = OnHScrollTip && OnHScrollTip(this, aCol, s);
    if (!handled && aCol > 0)
        s = QString::number(aCol);
}

// With no tips enabled for that direction the result is empty, which showScrollTip takes as a
// request to hide the tip.
QString TCustomFSpread8::ScrollTipText(bool vertical, int32_t position)
{
    QString s;
    if (vertical ? FHasVTips : FHasHTips)
        vertical ? DoVTip(position, s) : DoHTip(position, s);
    return s;
}

void TCustomFSpread8::SetTextTip(int32_t value)
{
    FTextTip = value;
    const QFont f = FontCells();
    // Zero selects mode 0 and other values mode 2. The system colour is asked for only when an
    // application object exists; otherwise a fixed colour is used.
    TextTipSet(value != 0 ? 2 : 0, value, &f, qApp ? SysColorToRGB(clSystemColor | 24) : 0xE1FFFF, clBlack);
}

// ---------------------------------------------------------------- hot tracking

namespace {

// Reads the cell type, changes only the two style bits and writes it back, so its other settings
// survive. A Style of 0x81 becomes 0x201 when hot and 0x81 again when cold.
void setHeaderHot(HSS h, int32_t col, int32_t row, bool hot)
{
    TSS_CellType ct;
    // A header cell whose type cannot be read starts as static text, so that ct is filled in
    // before its style is changed.
    if (!SSGetCellType(h, col, row, &ct))
        SSSetTypeStaticText(h, &ct, 0);
    ct.Style = hot ? ((ct.Style & ~kHeaderCold) | kHeaderHot) : ((ct.Style & ~kHeaderHot) | kHeaderCold);
    SSSetCellType(h, col, row, &ct);
}

} // namespace

void TCustomFSpread8::SetHotTrack(bool value)
{
    if (value == FHotTrack)
        return;
    if (value) {
        FHotTrack = true;
        int32_t c = 0, r = 0;
        GetCellActive(c, r);
        // Reset to -1 so that the setters below do not take the active cell for one already marked
        // and return early.
        FHotTrackCol = FHotTrackRow = -1;
        SetHotTrackCol(c);
        SetHotTrackRow(r);
    } else {
        // Setting -1 removes the marks from the current headers, which a change of the flag alone
        // would leave on screen.
        SetHotTrackCol(-1);
        SetHotTrackRow(-1);
        FHotTrack = false;
    }
}

// Removes the mark from the old column header before marking the new one, so at most one is hot.
// Without a window nothing happens and FHotTrackCol keeps its value, so the call has to be
// repeated once the window exists.
void TCustomFSpread8::SetHotTrackCol(int32_t value)
{
    if (!HandleAllocated() || value == FHotTrackCol)
        return;
    // The header row is counted up from -32767: offset 0 gives -32767, offset 1 gives -32766.
    const int32_t headerRow = int32_t(FHeaderRowOffset) - 32767;
    if (FHotTrackCol > 0)
        setHeaderHot(Handle(), FHotTrackCol, headerRow, false);
    FHotTrackCol = value;
    if (value > 0)
        setHeaderHot(Handle(), value, headerRow, true);
    FNoRepaint = true;
}

// Does for row headers what SetHotTrackCol does for column headers; the cell is in column
// SS_HEADER. Values of 0 or below only remove the old mark.
void TCustomFSpread8::SetHotTrackRow(int32_t value)
{
    if (!HandleAllocated() || value == FHotTrackRow)
        return;
    if (FHotTrackRow > 0)
        setHeaderHot(Handle(), SS_HEADER, FHotTrackRow, false);
    FHotTrackRow = value;
    if (value > 0)
        setHeaderHot(Handle(), SS_HEADER, value, true);
    FNoRepaint = true;
}

// ---------------------------------------------------------------- keys

void TCustomFSpread8::KeyPress(QChar& key)
{
    const bool editing = IsEditing();
    if (!AutoClipboard() && !editing) {
        const char16_t c = key.unicode();
        // The control characters of Ctrl+C, Ctrl+V and Ctrl+X. They are handled here only when
        // neither the automatic clipboard nor an open editor deals with them, and OnKeyPress does
        // not see them.
        if (c == 3 || c == 22 || c == 24) {
            key = QChar(0); // handled here
            if (c == 3)
                Copy();
            else if (c == 22)
                Paste();
            else
                Cut();
            return;
        }
    }
    if (editing && key.unicode() >= 32) {
        // The typed character replaces the one after the caret.
        int32_t s = 0, e = 0;
        // With "1234" and the caret after the 1, the 2 is selected, so typing 9 gives "1934". At
        // the end of the text nothing is selected and the character is added; an existing
        // selection is left as it is.
        if (GetSel(s, e) && s == e) {
            QString& text = Handle()->editText();
            if (s < text.size())
                SetSel(s, s + 1);
        }
    }
    if (OnKeyPress)
        OnKeyPress(this, key);
}

// ---------------------------------------------------------------- scroll tips and panning

void TCustomFSpread8::connectScrollTips()
{
    if (!m_view)
        return;
    QScrollBar* v = m_view->verticalScrollBar();
    QScrollBar* h = m_view->horizontalScrollBar();
    // sliderMoved comes only while the user drags the thumb, so scrolling by program shows no tip.
    connect(v, &QScrollBar::sliderMoved, this, [this](int value) { showScrollTip(true, value); });
    connect(h, &QScrollBar::sliderMoved, this, [this](int value) { showScrollTip(false, value); });
    for (QScrollBar* bar : {v, h})
        connect(bar, &QScrollBar::sliderReleased, this, [this]() {
            // Forgetting the text lets the next drag show its tip even if it starts at the same
            // position.
            FShownTip.clear();
            QToolTip::hideText();
        });
    // Without this filter eventFilter gets no viewport events, and painting hooks, panning and the
    // editor key handling would all stop.
    m_view->viewport()->installEventFilter(this);
    createPaintLayers();
}

void TCustomFSpread8::showScrollTip(bool vertical, int value)
{
    // The thumb position counts rows (columns) from 0.
    const QString text = ScrollTipText(vertical, value + 1);
    if (text.isEmpty()) {
        FShownTip.clear();
        QToolTip::hideText();
        return;
    }
    // An unchanged text is not shown again, so the tip stays where it is during small thumb
    // movements.
    if (text == FShownTip)
        return;
    FShownTip = text;
    QPoint at = QCursor::pos();
    // A vertical tip stays 42 pixels left of its bar and follows the pointer's height; a
    // horizontal one stays 25 pixels above its bar and follows the pointer sideways.
    if (vertical && m_view)
        at.setX(m_view->verticalScrollBar()->mapToGlobal(QPoint(0, 0)).x() - 2 - 40);
    else if (m_view)
        at.setY(m_view->horizontalScrollBar()->mapToGlobal(QPoint(0, 0)).y() - 5 - 20);
    QToolTip::showText(at, text, this);
}

// Turns a pointer distance into scroll steps. The division rounds toward zero, so up to 17 pixels
// either way give 0. From 3 steps on the speed doubles: 40 pixels give 2 steps, 54 give 6, and -60
// give -6.
int32_t TCustomFSpread8::PanStep(int32_t d)
{
    const int32_t step = d / 18;
    return std::abs(step) >= 3 ? step * 2 : step;
}

// Combines both directions into a cursor number from 11 to 19. Left and down, dx > 0 and dy < 0,
// gives 14 + 2 = 16; straight up gives 11 + 1 = 12. The bases lie 3 apart to leave room for the
// added 1 or 2.
int TCustomFSpread8::PanCursor(int32_t dx, int32_t dy)
{
    int n = dx > 0 ? 14 : dx < 0 ? 17 : 11; // neutral, west, east
    if (dy > 0)
        n += 1; // north
    else if (dy < 0)
        n += 2; // south
    return n;
}

// The mark does not exist before the first middle-button press, hence the null test.
bool TCustomFSpread8::PanMarkVisible() const { return FPanMark && FPanMark->isVisible(); }

QRect TCustomFSpread8::PanMarkGeometry() const { return FPanMark ? FPanMark->geometry() : QRect(); }

// Applies the typing rules of KeyPress to a Qt line editor. True means the key has been dealt with
// and must not reach the editor; false lets the editor process it as usual.
bool TCustomFSpread8::typedInEditor(QLineEdit& line, const QKeyEvent& e)
{
    const QString text = e.text();
    // Control characters, keys without text and combinations with Ctrl or Alt go to the editor
    // without passing OnKeyPress.
    if (text.isEmpty() || text.at(0).unicode() < 32 || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    // The typed character replaces the one after the caret.
    if (!line.hasSelectedText() && line.cursorPosition() < line.text().size())
        line.setSelection(line.cursorPosition(), 1);
    QChar key = text.at(0);
    const QChar typed = key;
    if (OnKeyPress)
        OnKeyPress(this, key);
    if (key == typed)
        return false; // the editor takes it
    // The handler exchanged the character, so it is inserted here and takes the place of the
    // selected one. A null key means the input is refused and nothing is inserted.
    if (!key.isNull())
        line.insert(QString(key));
    return true;
}

// Sees two kinds of objects: the viewport, and the line editors inside it that were registered
// when they were polished. Only keys settled by typedInEditor and the middle-button events of a
// pan are swallowed; everything else goes on to the base class.
bool TCustomFSpread8::eventFilter(QObject* watched, QEvent* event)
{
    if (m_view && event->type() == QEvent::KeyPress && watched->parent() == m_view->viewport()) {
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            return typedInEditor(*line, *static_cast<QKeyEvent*>(event));
    }
    if (m_view && watched == m_view->viewport()) {
        // By the time a child is polished its constructor has finished, so the cast recognises a
        // line editor. When ChildAdded is sent, the child may still look like a plain widget.
        if (event->type() == QEvent::ChildPolished) {
            // A cell editor: what the user types in it passes here first.
            if (auto* line = qobject_cast<QLineEdit*>(static_cast<QChildEvent*>(event)->child()))
                line->installEventFilter(this);
        } else if (event->type() == QEvent::Paint) {
            // Runs before the viewport paints itself; the event is not consumed, so normal
            // painting follows.
            beginGridPaint(static_cast<QPaintEvent*>(event)->rect());
        } else if (event->type() == QEvent::Resize) {
            if (FPaintLayer)
                FPaintLayer->setGeometry(m_view->viewport()->rect());
        } else if (event->type() == QEvent::MouseButtonPress && FPanning) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::MiddleButton) {
                // Scrolls while the middle button is held, one step per tick.
                FPanStart = e->position().toPoint();
                // The timer is created at the first pan and then reused, so the connection to
                // panTick is made only once. It ticks every 500 ms.
                if (!FPanTimer) {
                    FPanTimer = std::make_unique<QTimer>();
                    FPanTimer->setInterval(500);
                    connect(FPanTimer.get(), &QTimer::timeout, this, &TCustomFSpread8::panTick);
                }
                // The viewport is the parent, so the mark moves within its coordinates, the same
                // ones FPanStart is given in.
                if (!FPanMark)
                    FPanMark = new TPanMark(m_view->viewport());
                static_cast<TPanMark*>(FPanMark.data())->ShowAt(FPanStart);
                m_view->viewport()->setCursor(ScreenCursor(PanCursor(0, 0)));
                FPanTimer->start();
                return true;
            }
        } else if (event->type() == QEvent::MouseButtonRelease && FPanTimer && FPanTimer->isActive()) {
            auto* e = static_cast<QMouseEvent*>(event);
            // A middle-button release is swallowed only while a pan is running, to match the press
            // that was swallowed when it began.
            if (e->button() == Qt::MiddleButton) {
                stopPan();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Can be called in any state, as each part is tested first. It keeps the timer and the mark for
// the next pan.
void TCustomFSpread8::stopPan()
{
    if (FPanTimer)
        FPanTimer->stop();
    if (FPanMark)
        FPanMark->hide();
    if (m_view)
        m_view->viewport()->unsetCursor();
}

void TCustomFSpread8::panTick()
{
    // The button state is asked for directly, so a pan also ends if the release never reached the
    // viewport.
    if (!m_view || !(QGuiApplication::mouseButtons() & Qt::MiddleButton)) {
        stopPan();
        return;
    }
    PanTo(m_view->viewport()->mapFromGlobal(QCursor::pos()));
}

// Scrolls once according to the distance from the start point, not from the last position, so
// holding the pointer still keeps the cells moving at each tick.
void TCustomFSpread8::PanTo(const QPoint& now)
{
    if (!m_view)
        return;
    // Start minus current position, so a pointer left of or above the start gives positive steps.
    // From x = 100 to x = 28 the distance is 72, which makes 4 steps, doubled to 8 to the left.
    const int32_t dx = PanStep(FPanStart.x() - now.x()), dy = PanStep(FPanStart.y() - now.y());
    // Set before the test for no movement, so returning near the start point brings back the
    // neutral cursor.
    m_view->viewport()->setCursor(ScreenCursor(PanCursor(dx, dy)));
    if (dx == 0 && dy == 0)
        return;
    // The mark is taken away while the cells scroll, then drawn again at the start point.
    const bool marked = PanMarkVisible();
    if (marked)
        FPanMark->hide();
    QScrollBar* h = m_view->horizontalScrollBar();
    QScrollBar* v = m_view->verticalScrollBar();
    // Single-step actions keep the bar within its range, so steps beyond either end have no
    // effect.
    for (int32_t i = 0; i < std::abs(dx); ++i)
        h->triggerAction(dx > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    for (int32_t i = 0; i < std::abs(dy); ++i)
        v->triggerAction(dy > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd);
    if (marked)
        static_cast<TPanMark*>(FPanMark.data())->ShowAt(FPanStart);
}

} // namespace fer
