// Row and column insertion and deletion, keeping the library rows and the
// grid's count of record rows in step.
#include "controls/fspread8.h"

#include <algorithm>

namespace fer {

using namespace platform::spread;

// An OnGetMaxEditRows handler decides alone, and m_MaxEditRows is not updated from it here.
// Otherwise the count is refreshed from MaxRows in virtual mode or with setting 1 off, and in the
// remaining case it is the running count kept by inserts, deletes and transfers.
int32_t TCustomFSpread8::MaxEditRows()
{
    if (OnGetMaxEditRows)
        return OnGetMaxEditRows(this);
    if (VirtualMode() || !GetBool(1))
        m_MaxEditRows = MaxRows();
    return m_MaxEditRows;
}

int32_t TCustomFSpread8::GetMaxEditCols()
{
    if (OnGetMaxEditCols)
        return OnGetMaxEditCols(this, m_MaxEditCols);
    const QString text = ClipOut(1, 1, -1, 1);
    const QString line = text.section(QStringLiteral("\r\n"), 0, 0);
    // A first row of empty cells (tabs alone) has no text.
    if (line.isEmpty() || std::all_of(line.begin(), line.end(), [](QChar c) { return c == u'\t'; }))
        return m_MaxEditCols;
    // Two tabs in the first row mean three columns, but the result is never below m_MaxEditCols:
    // with a stored 5 it stays 5.
    return std::max<int32_t>(int32_t(line.count(u'\t')) + 1, m_MaxEditCols);
}

bool TCustomFSpread8::VInsData(int32_t row) { return OnVInsData ? OnVInsData(this, row) : true; }
bool TCustomFSpread8::VDelData(int32_t row) { return OnVDelData ? OnVDelData(this, row) : true; }

bool TCustomFSpread8::InsRow(int32_t row, int32_t count)
{
    if (count < 1 || !HandleAllocated())
        return false; // a negative or empty count inserts nothing
    VRefreshRows(row, row, false);
    if (FHotTrack)
        FHotTrackRow = -1;
    // VInsData is asked once per wanted row, with the same row number each time, until it refuses.
    // If 3 rows are wanted and the third is refused, n is 2 and two rows are inserted.
    int32_t n = 0;
    while (n < count && VInsData(row))
        ++n;
    if (n == 0)
        return false;
    if (!SSInsRowRange(Handle(), row, row + n - 1))
        return false;
    SetModifGlobale(true);
    // Inserted rows are announced from the bottom up, and only those within the old count of
    // record rows. With row 5, n 3 and a count of 6, rows 6 and 5 are announced.
    for (int32_t r = std::min(row + n - 1, m_MaxEditRows); r >= row; --r) {
        FinInsRow = true;
        SS_CellPacket p{-1, r};
        SendNotify(SpreadMessage::DataChange, &p);
        FinInsRow = false;
        if (!FDataChangeCanceled.isEmpty()) {
            // The text is copied before the member is cleared, since the exception carries it and
            // a leftover text would cancel the next insertion. The throw also comes before
            // m_MaxEditRows is raised, so the count still fits once the rows are removed.
            const QString text = FDataChangeCanceled;
            FDataChangeCanceled.clear();
            // The inserted rows go again: left in place they would push the last
            // record row past the count of record rows, and that record would be lost.
            SSDelRowRange(Handle(), row, row + n - 1);
            throw EDataChangeError(text);
        }
    }
    m_MaxEditRows += n;
    // Lets the handler or MaxRows replace the raised count; otherwise it stays as computed.
    m_MaxEditRows = MaxEditRows();
    if (FHotTrack)
        FHotTrackRow = row;
    return true;
}

// Both ends are included: 3 to 5 inserts three rows. A reversed range gives a count below 1 and
// returns false.
bool TCustomFSpread8::InsRowRange(int32_t row, int32_t row2) { return InsRow(row, row2 - row + 1); }

bool TCustomFSpread8::DelRow(int32_t row) { return DelRowPrim(row); }

// Deletes one row by one of three routes: VDelData in virtual mode, the OnCut handler, or the
// library. The result tells whether the count of record rows changed, not whether the chosen route
// reported success.
bool TCustomFSpread8::DelRowPrim(int32_t row)
{
    if (!HandleAllocated() || row < 1 || row > MaxRows())
        return false;
    if (GetLock(-1, row))
        return false;
    const int32_t hot = FHotTrackRow;
    if (FHotTrack)
        FHotTrackRow = -1;
    VRefreshRows(row, row, false);
    const int32_t before = m_MaxEditRows;
    bool ok;
    if (VirtualMode()) {
        ok = VDelData(row);
    } else if (OnCut) {
        TSS_CellCoord ul{1, row}, lr{1, row};
        bool handled = false;
        bool result;
        if (GetSelectBlock(ul, lr))
            result = OnCut(this, ul.Col, ul.Row, lr.Col, lr.Row, handled);
        else {
            int32_t c = 0, r = 0;
            GetCellActive(c, r);
            result = OnCut(this, c, r, c, r, handled);
        }
        // The handler's result counts only if it set handled; otherwise the library deletes the
        // row.
        ok = handled ? result : SSDelRow(Handle(), row);
    } else {
        ok = SSDelRow(Handle(), row);
    }
    if (ok)
        afterRowDeleted();
    if (FHotTrack)
        FHotTrackRow = hot;
    return m_MaxEditRows != before;
}

void TCustomFSpread8::afterRowDeleted()
{
    // Lowered first, because MaxEditRows() returns this very member when neither the handler nor
    // MaxRows supplies the count.
    --m_MaxEditRows;
    m_MaxEditRows = MaxEditRows();
    // The row that came up below the last record is emptied.
    ClearDataRange(1, m_MaxEditRows + 1, GetMaxEditCols(), m_MaxEditRows + 1);
    SetModifGlobale(true);
}

// Goes straight to the library, without DelRowPrim's lock check, virtual mode route or OnCut
// event, and returns the library's own result.
bool TCustomFSpread8::DeleteaRow(int32_t row)
{
    if (!HandleAllocated())
        return false;
    const int32_t hot = FHotTrackRow;
    if (FHotTrack)
        FHotTrackRow = -1;
    VRefreshRows(row, row, false);
    const bool ok = SSDelRow(Handle(), row);
    if (ok)
        afterRowDeleted();
    if (FHotTrack)
        FHotTrackRow = hot;
    return ok;
}

bool TCustomFSpread8::DelRowRange(int32_t row1, int32_t row2)
{
    BeginUpdate();
    bool result = false;
    try {
        // From the bottom up, so a deletion does not shift the rows still to go: 5, 4, 3 for the
        // range 3 to 5. The result is that of the last call, for row1; a reversed range returns
        // false.
        if (row2 >= row1)
            for (int32_t r = row2; r >= row1; --r)
                result = DelRowPrim(r);
    } catch (...) {
        // The update count must be lowered on this path too, or the grid would stay without
        // drawing.
        EndUpdate();
        throw;
    }
    EndUpdate();
    return result;
}

bool TCustomFSpread8::ClearSheet()
{
    const int32_t e = MaxEditRows();
    TSS_CellCoord ul, lr;
    const bool block = GetSelectBlock(ul, lr);
    int32_t ac = 0, ar = 0;
    GetCellActive(ac, ar);
    if ((!block || ul.Row > e) && ar > e)
        return false;
    const int32_t maxEditCols = GetMaxEditCols();
    if (!block) {
        ul = {1, ar};
        lr = {maxEditCols, ar};
    }
    if (lr.Col == -1)
        lr.Col = maxEditCols;
    if (lr.Row == -1 || lr.Row > e)
        lr.Row = e;
    // Only whole records are deleted. With 6 edit columns a block over columns 1 to 6 passes, and
    // one over 2 to 6 is refused.
    if (lr.Col - ul.Col + 1 != maxEditCols)
        return false;
    const bool deleted = DelRowRange(ul.Row, lr.Row);
    if (deleted)
        DeSelectBlock();
    return deleted;
}

bool TCustomFSpread8::DeleteSelection() { return ClearSheet(); }

bool TCustomFSpread8::InsCol(int32_t col) { return SSInsCol(Handle(), col); }
bool TCustomFSpread8::InsColRange(int32_t col, int32_t col2) { return SSInsColRange(Handle(), col, col2); }

bool TCustomFSpread8::DelCol(int32_t col)
{
    if (!SSDelCol(Handle(), col))
        return false;
    --m_MaxEditCols;
    return true;
}

bool TCustomFSpread8::DelColRange(int32_t col, int32_t col2)
{
    if (!SSDelColRange(Handle(), col, col2))
        return false;
    // Both ends are included: deleting columns 2 to 4 lowers the count by 3.
    m_MaxEditCols -= col2 - col + 1;
    return true;
}

} // namespace fer
