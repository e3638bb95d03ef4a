// Virtual mode: the host supplies rows page by page (OnVReadData); the grid
// keeps one bit per page read. VirtualRows is the page size's base-2 exponent.
#include "controls/fspread8.h"

#include "helpers/busy_cursor.h"

#include <algorithm>
#include <optional>

namespace fer {

using namespace platform::spread;

namespace {

// The page exponent, kept within what a 32-bit row number can shift.
int32_t pageShift(int32_t virtualRows) { return std::clamp(virtualRows, 0, 30); }

} // namespace

// Turns a 1-based row range into 0-based pages and asks the host for those not yet marked, or for
// each one when force is set. With a shift of 4, rows 17 to 40 give pages 1 and 2.
void TCustomFSpread8::VRefreshRows(int32_t aRow, int32_t row2, bool force)
{
    // m_bReadVB is set while the loop below runs, so a call arriving from inside VReadData returns
    // here instead of nesting.
    if (aRow <= 0 || wb_initialize || !HandleAllocated() || !VirtualMode() || m_bReadVB)
        return;
    // The sum is taken in 64 bits so that two large rows can't overflow.
    if (int64_t(aRow) + int64_t(row2) <= 0)
        return;
    const int32_t shift = pageShift(VirtualRows());
    int32_t first = (aRow - 1) >> shift;
    int32_t last = std::max(row2, 0) >> shift;
    if (first > last)
        std::swap(first, last);
    const int32_t pageRows = int32_t(1) << shift;
    std::optional<BusyCursorScope> busy;
    // The destructor drops the flag on every way out, an exception from the host's handler
    // included; otherwise no later read would get past the first test.
    struct Guard {
        bool& f;
        explicit Guard(bool& x) : f(x) { f = true; }
        ~Guard() { f = false; }
    } guard(m_bReadVB);
    // The page counter is 16-bit, as in the original bookkeeping.
    for (int32_t page = first; page <= last && page <= 0xFFFF; ++page) {
        const bool beyond = size_t(page) >= m_BigSet.size();
        if (!beyond && m_BigSet[size_t(page)] && !force)
            continue;
        // The busy cursor appears only once a page really has to be read.
        if (!busy)
            busy.emplace();
        if (beyond)
            m_BigSet.resize(size_t(page) + 1, false);
        // Marked before the host is called, so a handler that clears the bit through
        // VSetRefreshRows isn't overruled afterwards.
        m_BigSet[size_t(page)] = true;
        TSS_VQueryData q{};
        // Page 2 with 16 rows a page starts at row 33.
        q.Row = page * pageRows + 1;
        q.RowsNeeded = pageRows;
        ++PagesRead;
        VReadData(&q);
        if (q.AtBottom)
            break;
    }
}

// Only forgets pages; the host is asked again when VRefreshRows next covers them.
void TCustomFSpread8::VSetRefreshRows(int32_t aRow, int32_t row2)
{
    const int32_t shift = pageShift(VirtualRows());
    auto pageOf = [shift](int32_t row, bool first) {
        // Zero and negative rows pass through unshifted, so the range -1 to -1 clears no bit.
        return row <= 0 ? row : (first ? (row - 1) >> shift : row >> shift);
    };
    int32_t first = pageOf(aRow, true), last = pageOf(row2, false);
    if (first > last)
        std::swap(first, last);
    for (int32_t page = std::max(first, 0); page <= last && size_t(page) < m_BigSet.size(); ++page)
        m_BigSet[size_t(page)] = false;
    int32_t cols = 0, rows = 0;
    if (HandleAllocated() && SSGetDataCnt(Handle(), cols, rows)) {
        const int32_t maxEdit = MaxEditRows();
        if (aRow > maxEdit && rows > maxEdit)
            ClearDataRange(1, maxEdit + 1, GetMaxEditCols(), rows);
    }
}

// An empty set is enough, since a page beyond its end counts as unread.
void TCustomFSpread8::VSetRefreshSpread() { m_BigSet.clear(); }

void TCustomFSpread8::VRefreshBuffer()
{
    int32_t c = 0, top = 0, bottom = 0;
    if (!HandleAllocated() || !GetTopLeftCell(c, top) || !GetBottomRightCell(c, bottom))
        return;
    VRefreshRows(top, bottom, false);
    int32_t cols = 0, rows = 0;
    const int32_t maxEdit = MaxEditRows();
    // Counted after the read, so rows added by it are included.
    if (SSGetDataCnt(Handle(), cols, rows) && rows > maxEdit)
        ClearDataRange(1, maxEdit + 1, GetMaxEditCols(), rows);
}

void TCustomFSpread8::VRefreshClient(bool bClear)
{
    int32_t ac = 0, ar = 0;
    if (!HandleAllocated() || !GetCellActive(ac, ar) || ac < 1 || ar < 1)
        return;
    int32_t c = 0, top = 0, bottom = 0;
    if (!GetTopLeftCell(c, top) || !GetBottomRightCell(c, bottom))
        return;
    const int32_t maxEdit = MaxEditRows();
    VRefreshRows(top, std::min(bottom, maxEdit), false);
    if (bClear) {
        int32_t cols = 0, rows = 0;
        if (SSGetDataCnt(Handle(), cols, rows) && rows > maxEdit)
            ClearDataRange(1, maxEdit + 1, GetMaxEditCols(), rows);
    }
    // When the window ends above the edit limit, the last rows up to that limit are read too;
    // pages already marked cost nothing.
    if (bottom < maxEdit)
        VRefreshRows(std::max(maxEdit - 1, 1), maxEdit, false);
}

intptr_t TCustomFSpread8::GridMessage(uint32_t msg)
{
    if (msg == 0x1000) {
        VRefreshBuffer();
    } else if (msg == 0x1002) {
        FNoRepaint = false;
        if (!ReDraw()) {
            // The count is zeroed, not stepped down, so one message ends any depth of nested
            // updates.
            FUpdateCount = 0;
            SetReDraw(true);
            if (m_view)
                m_view->refreshNow();
        }
    }
    return 0;
}

} // namespace fer
