// The editing protocol between the grid and its host: the pending row and its
// saving, default values of empty cells, leaving cells and rows.
#include "controls/fspread8.h"

#include "helpers/busy_cursor.h"
#include "platform/rtl/rtl_errors.h"

#include <algorithm>
#include <cstring>

namespace fer {

using namespace platform::spread;

namespace {

// Sets a flag for a scope.
struct FlagScope {
    bool& flag;
    bool old;
    explicit FlagScope(bool& f) : flag(f), old(f) { flag = true; }
    ~FlagScope() { flag = old; }
};

QString messageOf(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const EFerError*>(&e))
        return f->message();
    if (const auto* r = dynamic_cast<const platform::ERtlError*>(&e))
        return r->message();
    return QString::fromUtf8(e.what());
}

} // namespace

// ---------------------------------------------------------------- host slots

bool TCustomFSpread8::TestCellsOk(int32_t p1, int32_t r1)
{
    return OnTestCellsOK ? OnTestCellsOK(this, p1, r1) : r1 >= p1;
}

bool TCustomFSpread8::VSaveData(int32_t aRow, const void* data, uint16_t len)
{
    return OnVSaveData ? OnVSaveData(this, aRow, data, len) : false;
}

bool TCustomFSpread8::VReadData(TSS_VQueryData* query)
{
    if (!OnVReadData)
        return true;
    FlagScope init(wb_initialize);
    return OnVReadData(this, query);
}

void TCustomFSpread8::raiseDataChangeError()
{
    if (FDataChangeCanceled.isEmpty())
        return;
    const QString text = FDataChangeCanceled;
    FDataChangeCanceled.clear();
    throw EDataChangeError(text);
}

// ---------------------------------------------------------------- data change

void TCustomFSpread8::processDataChange(int32_t col, int32_t row)
{
    FDataChangeCanceled.clear(); // an error left by an earlier change is not this change's
    try {
        FModifLocale = true;
        FModifGlobale = true;
        // The library reports a typed change once the edit has ended: the row is modified.
        if (!SSGetEditMode(Handle()))
            m_RowModif = true;
        if (row > 0) {
            if (m_ToSaveRow != 0 && m_ToSaveRow != row)
                DoSaveData();
            if (m_DataBuf.empty()) {
                const uint16_t size = TransferRows(row, nullptr, 0);
                if (size > 0) {
                    m_DataBuf.assign(size, 0);
                    m_LenDataBuf = size;
                }
            }
            if (m_ToSaveRow != row)
                FSaveRefused = false;
            m_ToSaveRow = row;
            if (!m_DataBuf.empty()) {
                if (FControlDataOnChange) {
                    TByteSet empty;
                    GetColEmpty(row, empty);
                    GetDefaultRowPrim(row, empty);
                    TransferRows(row, m_DataBuf.data(), 1);
                    void* ptr = m_DataBuf.data();
                    if (GetDefaultRow(row, empty, ptr, m_LenDataBuf))
                        TransferRows(row, m_DataBuf.data(), 2);
                } else {
                    TransferRows(row, m_DataBuf.data(), 1);
                }
            }
        }
        SetBool(30, false);
        if (OnChange)
            OnChange(this, col, row);
        if (!FisNewRow && FModifGlobale)
            FisNewRow = row > m_MaxEditRows;
        if (!VirtualMode()) {
            int32_t cols = 0, rows = 0;
            SSGetDataCnt(Handle(), cols, rows);
            m_MaxEditRows = std::min(std::max(MaxEditRows(), row), rows);
        }
    } catch (const std::exception& e) {
        FDataChangeCanceled = messageOf(e);
    } catch (...) {
        FDataChangeCanceled = QStringLiteral("Erreur");
    }
}

// ---------------------------------------------------------------- default values

void TCustomFSpread8::GetColEmpty(int32_t aRow, TByteSet& setB)
{
    setB.reset();
    const int n = Columns()->Count();
    if (n == 0) {
        const int32_t cols = std::min(GetMaxEditCols(), int32_t(255));
        for (int32_t c = 1; c <= cols; ++c)
            if (GetDataLen(c, aRow) < 1)
                setB.set(size_t(c));
        return;
    }
    const int32_t last = std::min({MaxCols(), int32_t(255), int32_t(n)});
    for (int k = 0; k < last; ++k) {
        TColumn* def = Columns()->Items(k);
        if (def->FSize <= 0)
            continue;
        const int32_t gc = GridColOfDef(k);
        if (gc >= 1 && gc <= 255 && GetDataLen(gc, aRow) <= 0)
            setB.set(size_t(gc));
    }
}

bool TCustomFSpread8::GetDefaultRowPrim(int32_t aRow, const TByteSet& setB)
{
    FlagScope transfer(FInTransferItem);
    bool written = false;
    const int32_t last = std::min(MaxCols(), int32_t(255));
    for (int32_t col = 1; col <= last; ++col) {
        if (!setB.test(size_t(col)) || GetLock(col, aRow))
            continue;
        TSS_CellType ct;
        if (!SSGetCellType(Handle(), col, aRow, &ct))
            continue;
        TColumn* def = DefOfGridCol(col);
        if (ct.Typ == SS_TYPE_CHECKBOX) {
            SetData(col, aRow, QStringLiteral("0"));
            written = true;
            continue;
        }
        if (!def || def->ValidEmpty)
            continue;
        switch (ct.Typ) {
        case SS_TYPE_DATE:
            if (const TSpreadDate* d = def->cDate())
                d->aSubType() == TDates::dtDate ? (void)SetDate(col, aRow, d->MinDate)
                                                : SetData(col, aRow, platform::DateToStr(d->MinDate));
            written = true;
            break;
        case SS_TYPE_EDIT:
            SetData(col, aRow,
                    ct.Edit.ChrSet == int16_t(TCharSet::ssCHRSET_NUM) ? QStringLiteral("0") : QStringLiteral("A"));
            written = true;
            break;
        case SS_TYPE_FLOAT: {
            const TSpreadFloat* f = def->cFloat();
            double v = ct.Float.Min;
            if (f && f->aSubType() == TReals::ftSingle)
                v = double(float(v));
            QString text;
            SSFloatFormat(Handle(), &ct, v, text, false);
            SetData(col, aRow, text);
            written = true;
            break;
        }
        case SS_TYPE_INTEGER:
            SetData(col, aRow, QString::number(ct.Integer.Min));
            written = true;
            break;
        case SS_TYPE_TIME:
            if (const TSpreadTime* t = def->cTime())
                t->aSubType() == TTimes::ttTime ? (void)SetTime(col, aRow, t->MinTime)
                                                : SetData(col, aRow, platform::TimeToStr(t->MinTime));
            written = true;
            break;
        case SS_TYPE_COMBOBOX:
            SetSelComboBox(col, aRow, 0);
            written = true;
            break;
        default: break;
        }
    }
    return written;
}

bool TCustomFSpread8::GetDefaultRow(int32_t aRow, TByteSet& setB, void*& dataPtr, int32_t sizeBuf)
{
    bool changed = false;
    if (OnDefaultRow)
        OnDefaultRow(this, aRow, setB, dataPtr, sizeBuf, changed);
    return changed;
}

void TCustomFSpread8::RowsEditOK(int32_t aRow)
{
    TByteSet empty;
    GetColEmpty(aRow, empty);
    GetDefaultRowPrim(aRow, empty);
    const uint16_t size = TransferRows(aRow, nullptr, 0);
    if (size == 0)
        return;
    if (empty.any() && OnDefaultRow) {
        std::vector<uint8_t> buffer(size, 0);
        TransferRows(aRow, buffer.data(), 1);
        void* ptr = buffer.data();
        if (GetDefaultRow(aRow, empty, ptr, size))
            TransferRows(aRow, buffer.data(), 2);
        if (aRow == m_ToSaveRow && !m_DataBuf.empty())
            TransferRows(aRow, m_DataBuf.data(), 1);
    } else if (!m_DataBuf.empty() && aRow == m_ToSaveRow) {
        TransferRows(aRow, m_DataBuf.data(), 1);
    }
}

// ---------------------------------------------------------------- saving

void TCustomFSpread8::DoSaveData()
{
    if (m_ToSaveRow == 0)
        return;
    BusyCursorScope busy;
    const bool saved = VSaveData(m_ToSaveRow, m_DataBuf.data(), m_LenDataBuf);
    if (saved) {
        SetModifGlobale(false);
        FSaveRefused = false;
        m_ToSaveRow = 0;
        return;
    }
    // A host that stores records and refused this one keeps the row pending,
    // so that the edit is offered again instead of being lost.
    if (OnVSaveData) {
        FSaveRefused = true;
        return;
    }
    m_ToSaveRow = 0;
}

bool TCustomFSpread8::EndFocus()
{
    int32_t col = 0, row = 0;
    GetCellActive(col, row);
    if (!FisNewRow)
        FisNewRow = row > m_MaxEditRows;
    SS_LeaveRowPacket p;
    p.Row = row;
    p.NewRow = -1;
    p.InEditMode = SSGetEditMode(Handle()) ? -1 : 0;
    p.RowChanged = m_RowModif ? -1 : 0;
    p.NewRowIsLast = 0;
    p.AllCellsHaveData = -1;
    p.RowWasLast = FisNewRow ? -1 : 0;
    p.Cancel = 0;
    SendNotify(SpreadMessage::LeaveRow, &p);
    m_RowModif = false;
    FisNewRow = false;
    return true;
}

bool TCustomFSpread8::CanClose()
{
    if (HandleAllocated()) {
        if (m_view)
            m_view->finishEditing();
        SetActiveCell(ActiveCell());
    }
    const bool result = EndFocus();
    try {
        DoSaveData();
    } catch (const std::exception& e) {
        Avertir(messageOf(e));
    }
    if (m_ToSaveRow != 0 && FSaveRefused)
        return false; // the row the host refused is still unsaved
    return result;
}

void TCustomFSpread8::DoSendEdit(bool isPre, const TSS_CellCoord& coord)
{
    if (wb_InPreEdit || wb_InPostEdit)
        return;
    if (isPre) {
        FlagScope pre(wb_InPreEdit);
        if (OnEnterCell)
            OnEnterCell(this, coord.Col, coord.Row);
    } else {
        FlagScope post(wb_InPostEdit);
        if (OnExitCell)
            OnExitCell(this, coord.Col, coord.Row);
    }
    VRefreshClient(false);
}

// ---------------------------------------------------------------- leaving cells and rows

intptr_t TCustomFSpread8::processLeaveCell(SS_LeaveCellPacket& p)
{
    auto hotTrack = [this](int32_t col, int32_t row) {
        if (FHotTrack) {
            SetHotTrackCol(col);
            SetHotTrackRow(row);
        }
    };
    if (wb_initialize) {
        hotTrack(p.NewCol, p.NewRow);
        return 1;
    }
    bool cancel = false;
    {
        FlagScope post(wb_InPostEdit);
        if (OnLeaveCell)
            OnLeaveCell(this, p.Col, p.Row, p.NewCol, p.NewRow, cancel);
    }
    if (cancel) {
        p.Cancel = -1;
        return 1;
    }
    if (hasFocus() || (m_view && m_view->hasFocus()))
        showColumnHint(p.NewCol);
    if (p.NewRow > 0 || m_RowModif) {
        VRefreshRows(p.NewRow, p.NewRow, false);
        if (p.Row != p.NewRow) {
            SS_LeaveRowPacket lr;
            lr.Row = p.Row;
            lr.NewRow = p.NewRow;
            lr.InEditMode = SSGetEditMode(Handle()) ? -1 : 0;
            lr.RowChanged = m_RowModif ? -1 : 0;
            lr.NewRowIsLast = p.NewRow > m_MaxEditRows ? -1 : 0;
            lr.AllCellsHaveData = -1;
            lr.RowWasLast = FisNewRow ? -1 : 0;
            lr.Cancel = 0;
            m_RowModif = false;
            SendNotify(SpreadMessage::LeaveRow, &lr);
            FisNewRow = false;
            cancel = lr.Cancel != 0;
        }
    }
    if (cancel) {
        p.Cancel = -1;
        hotTrack(p.Col, p.Row);
        return 1;
    }
    if (!GetLock(p.NewCol, p.NewRow)) {
        FlagScope pre(wb_InPreEdit);
        if (OnEnterCell)
            OnEnterCell(this, p.NewCol, p.NewRow);
    }
    hotTrack(p.NewCol, p.NewRow);
    return 1;
}

void TCustomFSpread8::processLeaveRow(SS_LeaveRowPacket& p)
{
    bool cancel = p.Cancel != 0;
    try {
        if (p.NewRow != p.Row && p.RowChanged) {
            int32_t cols = 0, rows = 0;
            SSGetDataCnt(Handle(), cols, rows);
            if (TestCellsOk(p.Row, rows)) {
                RowsEditOK(p.Row);
                if (!VirtualMode() && rows >= p.Row)
                    m_MaxEditRows = std::max(MaxEditRows(), p.Row);
            }
        }
        if (OnLeaveRow)
            OnLeaveRow(this, p.Row, p.RowWasLast != 0, p.RowChanged != 0, p.AllCellsHaveData != 0, p.NewRow,
                       p.NewRowIsLast != 0, cancel);
    } catch (const std::exception& e) {
        // A value that does not convert keeps the user on the row; the row stays pending.
        Avertir(messageOf(e));
        cancel = true;
    }
    try {
        DoSaveData();
        if (m_ToSaveRow != 0 && FSaveRefused)
            cancel = true; // the host did not store the row: the user stays on it
    } catch (const std::exception& e) {
        Avertir(messageOf(e));
        cancel = true;
    }
    if (!cancel && p.NewRow >= 0) {
        if (OnEnterRow)
            OnEnterRow(this, p.NewRow, p.NewRow > MaxEditRows());
        LastRowEdited = p.NewRow;
    }
    p.Cancel = cancel ? -1 : 0;
}

} // namespace fer
