/*
 * Keeps the whole state of a grid: its sheets with rows, columns and cells, layered attributes,
 * headings, spans, selection, edit mode and notifications. Rows, columns and cells are stored only
 * as far as something was written, so readers take a missing entry as empty or default. Texts are
 * converted by the cell's type on the way in and out, and attributes are looked up from the cell
 * outwards to the grid default. Addresses are 1-based, with -1 for a whole row or column and a
 * range of their own for headings. Views learn of changes through onChanged and onLayoutChanged,
 * the owning control through the sink.
 */
#include "platform/spread/spread_sheet.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace platform::spread {

namespace {

constexpr int32_t kHeaderSpan = 256; // header rows or columns addressable from SS_HEADER

bool isHeader(int32_t n) { return n == 0 || (n >= SS_HEADER && n < SS_HEADER + kHeaderSpan); }
// 0 is a second name for the first heading row or column. Folding it into SS_HEADER makes both
// names reach the same map entry; without it a text written at (0, 5) would not be found at
// (SS_HEADER, 5).
int32_t normHeader(int32_t n) { return n == 0 ? SS_HEADER : n; }

template <class T>
std::shared_ptr<T> cloneAttr(const std::shared_ptr<const T>& p)
{
    return p ? std::make_shared<T>(*p) : std::make_shared<T>();
}

// Attributes are shared and never changed in place: the edit works on a copy, so other holders of
// the old object keep what they had. A result without any setting is stored as a null pointer,
// which lets lookups skip it with one test.
void editAttr(AttrPtr& p, const std::function<void(CellAttr&)>& f)
{
    auto copy = cloneAttr(p);
    f(*copy);
    if (copy->empty())
        p.reset();
    else
        p = std::move(copy);
}

} // namespace

SpreadSheet::SpreadSheet() { reset(); }

// Returns to one empty sheet and the default settings. An edit in progress is dropped without a
// notification. The sink and the change callbacks stay connected.
void SpreadSheet::reset()
{
    settings = GridSettings{};
    settings.bools[1] = true;  // record rows follow the data
    settings.bools[4] = true;  // row headers shown
    settings.bools[8] = true;  // redraw
    settings.bools[9] = true;  // grid lines
    settings.bools[10] = true; // horizontal scroll bar
    settings.bools[11] = true; // vertical scroll bar
    settings.defaultFont = QFont(QStringLiteral("Arial"), 8);
    settings.tabStripFont = settings.defaultFont;
    m_sheets.assign(1, SheetData{});
    m_sheets[0].name = QStringLiteral("Sheet1");
    m_activeSheet = 0;
    m_defaultAttr = CellAttr{};
    m_editing = false;
    m_editText.clear();
    layoutChanged();
}

// ---------------------------------------------------------------- sheets

bool SpreadSheet::setSheetCount(int count)
{
    if (count < 1 || count > 255)
        return false;
    // New sheets are named by their position: going from 2 to 4 sheets adds Sheet3 and Sheet4. The
    // resize below therefore only ever shrinks, dropping the last sheets with their contents.
    while (int(m_sheets.size()) < count) {
        SheetData s;
        s.name = QStringLiteral("Sheet%1").arg(m_sheets.size() + 1);
        m_sheets.push_back(std::move(s));
    }
    m_sheets.resize(count);
    // The active index must stay inside the list; if its sheet was cut off, the last remaining one
    // becomes active.
    m_activeSheet = std::min(m_activeSheet, count - 1);
    layoutChanged();
    return true;
}

bool SpreadSheet::setActiveSheet(int sheet1)
{
    if (sheet1 < 1 || sheet1 > int(m_sheets.size()))
        return false;
    // The index is 0-based inside the class, while the sheet numbers passed in are 1-based.
    m_activeSheet = sheet1 - 1;
    layoutChanged();
    return true;
}

// The pointer leads into the sheet list and is valid only until sheets are added, removed or
// moved.
SheetData* SpreadSheet::sheetAt(int sheet1)
{
    if (sheet1 < 1 || sheet1 > int(m_sheets.size()))
        return nullptr;
    return &m_sheets[sheet1 - 1];
}

bool SpreadSheet::insertSheets(int index1, int count)
{
    // An index one past the last sheet appends. The names go by the count and not by the place:
    // two sheets inserted at the front of three are called Sheet4 and Sheet5.
    if (index1 < 1 || index1 > int(m_sheets.size()) + 1 || count < 1 || int(m_sheets.size()) + count > 255)
        return false;
    std::vector<SheetData> added(count);
    for (int i = 0; i < count; ++i)
        added[i].name = QStringLiteral("Sheet%1").arg(m_sheets.size() + i + 1);
    m_sheets.insert(m_sheets.begin() + (index1 - 1), added.begin(), added.end());
    layoutChanged();
    return true;
}

bool SpreadSheet::deleteSheets(int index1, int count)
{
    // Deleting all sheets is refused, because the active index always needs a sheet to point at.
    if (index1 < 1 || count < 1 || index1 - 1 + count > int(m_sheets.size()) || count >= int(m_sheets.size()))
        return false;
    m_sheets.erase(m_sheets.begin() + (index1 - 1), m_sheets.begin() + (index1 - 1 + count));
    m_activeSheet = std::min(m_activeSheet, int(m_sheets.size()) - 1);
    layoutChanged();
    return true;
}

// dest1 counts in the list as it is once the moved sheets are taken out. With 5 sheets and 2 of
// them moved, 3 remain and dest1 may be 1 to 4, where 4 puts them at the end.
bool SpreadSheet::moveSheets(int src1, int count, int dest1)
{
    const int n = int(m_sheets.size());
    if (src1 < 1 || count < 1 || src1 - 1 + count > n || dest1 < 1 || dest1 > n - count + 1)
        return false;
    // Taken aside first, since erasing and inserting both make positions in the list invalid.
    std::vector<SheetData> moved(std::make_move_iterator(m_sheets.begin() + (src1 - 1)),
                                 std::make_move_iterator(m_sheets.begin() + (src1 - 1 + count)));
    m_sheets.erase(m_sheets.begin() + (src1 - 1), m_sheets.begin() + (src1 - 1 + count));
    m_sheets.insert(m_sheets.begin() + (dest1 - 1), std::make_move_iterator(moved.begin()),
                    std::make_move_iterator(moved.end()));
    layoutChanged();
    return true;
}

void SpreadSheet::restoreSheets(std::vector<SheetData> sheets, int active1)
{
    // An empty list is ignored, as a grid keeps at least one sheet; the active number is pulled
    // into range.
    if (sheets.empty())
        return;
    m_sheets = std::move(sheets);
    m_activeSheet = std::clamp(active1 - 1, 0, int(m_sheets.size()) - 1);
    layoutChanged();
}

// ---------------------------------------------------------------- dimensions

bool SpreadSheet::setMaxCols(int32_t n)
{
    if (n < 0 || n > kMaxGridCols)
        return false;
    SheetData& s = sheet();
    s.maxCols = n;
    // Shrinking discards the cells beyond the new limit for good. Raising the limit allocates
    // nothing; cells appear when they are written.
    for (RowData& r : s.rows)
        if (int32_t(r.cells.size()) > n)
            r.cells.resize(n);
    if (int32_t(s.cols.size()) > n)
        s.cols.resize(n);
    // A span that would reach past the edge is removed whole, not shortened. One starting at
    // column 4 with 3 columns ends at 6: it stays for n = 6 and goes for n = 5.
    std::erase_if(s.spans, [n](const CellSpan& sp) { return sp.col + sp.numCols - 1 > n; });
    layoutChanged();
    return true;
}

bool SpreadSheet::setMaxRows(int32_t n)
{
    if (n < 0 || n > kMaxGridRows)
        return false;
    SheetData& s = sheet();
    s.maxRows = n;
    if (int32_t(s.rows.size()) > n)
        s.rows.resize(n);
    std::erase_if(s.spans, [n](const CellSpan& sp) { return sp.row + sp.numRows - 1 > n; });
    layoutChanged();
    return true;
}

// ---------------------------------------------------------------- addresses

bool SpreadSheet::isHeaderAddress(int32_t n) const { return isHeader(n); }

// One heading coordinate makes the whole address a heading, but the other must still be -1 or
// exist. With 10 rows, (0, 5) is Header and (0, 11) is Invalid. Whole rows and columns such as
// (-1, 3) count as Data, so Data alone does not mean a single cell; validDataCell() tests for
// that.
Area SpreadSheet::area(int32_t col, int32_t row) const
{
    const bool hc = isHeader(col), hr = isHeader(row);
    if (hc || hr) {
        const bool okCol = hc || col == -1 || (col >= 1 && col <= maxCols());
        const bool okRow = hr || row == -1 || (row >= 1 && row <= maxRows());
        return okCol && okRow ? Area::Header : Area::Invalid;
    }
    if (col == -1 && row == -1)
        return Area::All;
    const bool okCol = col == -1 || (col >= 1 && col <= maxCols());
    const bool okRow = row == -1 || (row >= 1 && row <= maxRows());
    return okCol && okRow ? Area::Data : Area::Invalid;
}

bool SpreadSheet::validDataCell(int32_t col, int32_t row) const
{
    return col >= 1 && col <= maxCols() && row >= 1 && row <= maxRows();
}

// Turns a block into ordered, 1-based corners inside the grid, writing them back to the arguments.
// Columns 8 to 3 in a grid of 5 become 3 to 5, and col = -1 becomes 1 to 5 whatever col2 was. It
// fails when the block starts outside the grid, and the arguments may have been changed by then,
// so callers must not use them after a false.
bool SpreadSheet::normaliseBlock(int32_t& col, int32_t& row, int32_t& col2, int32_t& row2) const
{
    if (col == -1) {
        col = 1;
        col2 = maxCols();
    }
    if (row == -1) {
        row = 1;
        row2 = maxRows();
    }
    if (col2 == -1)
        col2 = maxCols();
    if (row2 == -1)
        row2 = maxRows();
    if (col > col2)
        std::swap(col, col2);
    if (row > row2)
        std::swap(row, row2);
    if (col < 1 || row < 1 || col > maxCols() || row > maxRows())
        return false;
    col2 = std::min(col2, maxCols());
    row2 = std::min(row2, maxRows());
    return true;
}

namespace {

// The most cells a growing row makes room for ahead of use.
constexpr int32_t kRowCellsReserved = 64;

// The entry n (1-based, at most max) of a list that grows on demand.
template <class T>
T* lineAt(std::vector<T>& lines, int32_t n, int32_t max, bool create)
{
    if (n < 1 || n > max)
        return nullptr;
    if (n > int32_t(lines.size())) {
        if (!create)
            return nullptr;
        lines.resize(n);
    }
    return &lines[n - 1];
}

// Tells only what is stored: a line that the grid allows but nobody has written gives null, and
// the caller then uses the defaults.
template <class T>
const T* storedLine(const std::vector<T>& lines, int32_t n)
{
    return n >= 1 && n <= int32_t(lines.size()) ? &lines[n - 1] : nullptr;
}

} // namespace

RowData* SpreadSheet::rowData(int32_t row, bool create) { return lineAt(sheet().rows, row, sheet().maxRows, create); }
const RowData* SpreadSheet::rowData(int32_t row) const { return storedLine(sheet().rows, row); }
ColData* SpreadSheet::colData(int32_t col, bool create) { return lineAt(sheet().cols, col, sheet().maxCols, create); }
const ColData* SpreadSheet::colData(int32_t col) const { return storedLine(sheet().cols, col); }

// With create, the rows above and the cells to the left come into being as well: cell(5, 3) on an
// empty grid makes three rows and five cells in the third. The pointer holds only until the row
// list or that row's cells grow.
Cell* SpreadSheet::cell(int32_t col, int32_t row, bool create)
{
    if (!validDataCell(col, row))
        return nullptr;
    RowData* r = rowData(row, create);
    if (!r)
        return nullptr;
    if (col > int32_t(r->cells.size())) {
        if (!create)
            return nullptr;
        // A row that grows past its first cell is usually being filled column
        // after column: room is made for the row at once instead of growing
        // (and moving its cells) again and again.
        if (!r->cells.empty() && r->cells.capacity() < size_t(col))
            r->cells.reserve(size_t(std::max(col, std::min(maxCols(), kRowCellsReserved))));
        r->cells.resize(col);
    }
    return &r->cells[col - 1];
}

// The number of stored cells is the only upper bound tested; this works because changes of the
// grid's size cut the stored cells along with the limits.
const Cell* SpreadSheet::cellAt(int32_t col, int32_t row) const
{
    const RowData* r = rowData(row);
    if (!r || col < 1 || col > int32_t(r->cells.size()))
        return nullptr;
    return &r->cells[col - 1];
}

// onChanged may be empty. Bulk writers empty it on purpose while they work and then report the
// whole block once.
void SpreadSheet::changed(int32_t col, int32_t row, int32_t col2, int32_t row2) const
{
    if (onChanged)
        onChanged(col, row, col2, row2);
}

void SpreadSheet::layoutChanged() const
{
    if (onLayoutChanged)
        onLayoutChanged();
}

TextContext SpreadSheet::textContext() const
{
    // Asking the system locale for its signs is slow: the context is kept as
    // long as the locale and the grid's own signs stay the same.
    const QLocale loc;
    const TSSFloatFormat& f = settings.defFloatFormat;
    // Every setting that computeTextContext() reads has to be compared here. One that is added
    // there and missed here would leave the old signs in use.
    if (m_cxCache && m_cxCache->locale == loc && m_cxCache->decimal == f.cDecimalSign &&
        m_cxCache->separator == f.cSeparator && m_cxCache->currency == f.cCurrencySign &&
        m_cxCache->context.twoDigitYearMax == settings.twoDigitYearMax)
        return m_cxCache->context;
    TextContext cx = computeTextContext(loc);
    m_cxCache = ContextCache{loc, f.cDecimalSign, f.cSeparator, f.cCurrencySign, cx};
    return cx;
}

TextContext SpreadSheet::computeTextContext(const QLocale& loc) const
{
    TextContext cx;
    // A sign of zero in the grid's format means the one of the locale.
    cx.decimal =
        settings.defFloatFormat.cDecimalSign ? QChar(settings.defFloatFormat.cDecimalSign) : loc.decimalPoint().at(0);
    cx.thousands =
        settings.defFloatFormat.cSeparator ? QChar(settings.defFloatFormat.cSeparator) : loc.groupSeparator().at(0);
    const QString cur = loc.currencySymbol();
    // There is room for one character only, so a longer currency symbol is represented by its
    // first, and a missing one by a null character.
    cx.currency = settings.defFloatFormat.cCurrencySign ? QChar(settings.defFloatFormat.cCurrencySign)
                                                        : (cur.isEmpty() ? QChar() : cur.at(0));
    cx.twoDigitYearMax = settings.twoDigitYearMax;
    return cx;
}

// ---------------------------------------------------------------- contents

bool SpreadSheet::setData(int32_t col, int32_t row, const QString& text)
{
    if (area(col, row) == Area::Header) {
        // A heading text needs one definite place, so a whole row or column of headings is
        // refused. Headings have no type conversion; the text is kept as given.
        if (col == -1 || row == -1)
            return false;
        sheet().headerText[{normHeader(col), normHeader(row)}] = text;
        layoutChanged();
        return true;
    }
    if (!validDataCell(col, row))
        return false;
    // The cell's type decides whether the text is acceptable. When the conversion yields nothing,
    // the cell keeps its old content and the caller gets false.
    const auto stored = dataToStored(cellTypeRef(col, row), text, textContext());
    return stored && storeContent(col, row, *stored);
}

bool SpreadSheet::storeContent(int32_t col, int32_t row, const QString& stored)
{
    // Emptying a cell that was never stored changes nothing, so it neither creates the cell nor
    // reports a change. This keeps the storage small when large blocks are written with empty
    // texts.
    if (stored.isEmpty() && !cellAt(col, row))
        return true;
    // Callers have tested the address with validDataCell(), so with create set this pointer is not
    // null.
    Cell* c = cell(col, row, true);
    c->stored = stored;
    // New content takes the place of a formula entered earlier.
    c->formula.clear();
    changed(col, row, col, row);
    return true;
}

// Unlike setData(), the conversion gets no text context, so the locale's and the grid's own signs
// play no part in how the value is read.
bool SpreadSheet::setValue(int32_t col, int32_t row, const QString& value)
{
    if (area(col, row) == Area::Header)
        return setData(col, row, value);
    if (!validDataCell(col, row))
        return false;
    const auto stored = valueToStored(cellTypeRef(col, row), value);
    return stored && storeContent(col, row, *stored);
}

bool SpreadSheet::setNumber(int32_t col, int32_t row, double v, int decimals)
{
    // Number cells first try to store the double directly, without a detour through text. If that
    // gives no result, or the cell has another type, the number goes in as text below.
    if (validDataCell(col, row) && cellTypeRef(col, row).Typ == SS_TYPE_FLOAT)
        if (const auto stored = exactFloatStored(cellTypeRef(col, row), v, decimals))
            return storeContent(col, row, *stored);
    // Written with a fixed number of decimals: 2.5 with 2 decimals becomes "2.50". A negative
    // count is taken as 0.
    return setValue(col, row, QString::number(v, 'f', std::max(decimals, 0)));
}

// Gives the text formatted by the cell's type with the signs in force, where value() gives the
// plain form without them. Both return an empty string for a cell that is not stored.
QString SpreadSheet::data(int32_t col, int32_t row) const
{
    if (area(col, row) == Area::Header) {
        auto it = sheet().headerText.find({normHeader(col), normHeader(row)});
        return it == sheet().headerText.end() ? QString() : it->second;
    }
    const Cell* c = cellAt(col, row);
    if (!c || c->stored.isEmpty())
        return QString();
    return storedToData(cellTypeRef(col, row), c->stored, textContext());
}

QString SpreadSheet::value(int32_t col, int32_t row) const
{
    if (area(col, row) == Area::Header)
        return data(col, row);
    const Cell* c = cellAt(col, row);
    if (!c || c->stored.isEmpty())
        return QString();
    return storedToValue(cellTypeRef(col, row), c->stored);
}

// A cell that carries only a colour, note or formula text counts as having no data.
bool SpreadSheet::hasData(int32_t col, int32_t row) const
{
    const Cell* c = cellAt(col, row);
    return c && !c->stored.isEmpty();
}

bool SpreadSheet::setDataRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text, bool asValue)
{
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    bool all = true;
    // The callback is set aside during the loop, so that 100 by 100 cells cause one report instead
    // of 10,000. It must be back in place before changed() is called, or the report is lost.
    const auto saved = onChanged;
    onChanged = nullptr;
    for (int32_t r = row; r <= row2; ++r)
        for (int32_t c = col; c <= col2; ++c)
            all = (asValue ? setValue(c, r, text) : setData(c, r, text)) && all;
    onChanged = saved;
    changed(col, row, col2, row2);
    return all;
}

bool SpreadSheet::clearData(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    // For headings only the first address counts. A -1 matches everything on its axis: (0, -1)
    // removes all texts of the first heading column.
    if (area(col, row) == Area::Header) {
        auto& ht = sheet().headerText;
        std::erase_if(ht, [&](const auto& kv) {
            return (col == -1 || kv.first.first == normHeader(col)) &&
                   (row == -1 || kv.first.second == normHeader(row));
        });
        layoutChanged();
        return true;
    }
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    SheetData& s = sheet();
    // Only stored rows and cells are visited, so clearing a whole grid costs no more than what it
    // holds and creates nothing.
    const int32_t last = std::min<int32_t>(row2, int32_t(s.rows.size()));
    for (int32_t r = row; r <= last; ++r) {
        auto& cells = s.rows[r - 1].cells;
        const int32_t lastCol = std::min<int32_t>(col2, int32_t(cells.size()));
        for (int32_t c = col; c <= lastCol; ++c) {
            cells[c - 1].stored.clear();
            cells[c - 1].formula.clear();
        }
    }
    changed(col, row, col2, row2);
    return true;
}

// Goes further than clearData(): each stored cell is replaced by a fresh one, so its own
// attributes and note are lost too. Attributes of whole rows and columns remain, and for headings
// only the texts go.
bool SpreadSheet::clear(int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    if (area(col, row) == Area::Header)
        return clearData(col, row, col2, row2);
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    SheetData& s = sheet();
    const int32_t last = std::min<int32_t>(row2, int32_t(s.rows.size()));
    for (int32_t r = row; r <= last; ++r) {
        auto& cells = s.rows[r - 1].cells;
        const int32_t lastCol = std::min<int32_t>(col2, int32_t(cells.size()));
        for (int32_t c = col; c <= lastCol; ++c)
            cells[c - 1] = Cell{};
    }
    changed(col, row, col2, row2);
    return true;
}

namespace {

// What a cell shows: text kinds show their content as it is stored.
QString shownText(const TSS_CellType& t, const QString& stored, const TextContext& cx)
{
    switch (t.Typ) {
    case SS_TYPE_EDIT:
    case SS_TYPE_COMBOBOX:
    case SS_TYPE_STATICTEXT:
    case SS_TYPE_NONE: return stored;
    default: return storedToData(t, stored, cx);
    }
}

// Bit 8 asks for exact case and bit 2 for a match anywhere in the cell; otherwise the whole text
// must match. With flags 0, "abc" finds "ABC" but not "abcd"; with 2 it finds both. Comparing the
// sizes first settles unequal texts cheaply.
bool textMatches(const QString& cell, const QString& text, int16_t flags)
{
    const Qt::CaseSensitivity cs = (flags & 8) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (flags & 2)
        return cell.contains(text, cs);
    return cell.size() == text.size() && cell.compare(text, cs) == 0;
}

// Whether the cell's shown text matches. A number cell whose text cannot hold
// the searched text is not formatted at all.
bool cellMatches(const TSS_CellType& t, const QString& stored, const TextContext& cx, const QString& text,
                 int16_t flags)
{
    if (t.Typ == SS_TYPE_FLOAT &&
        !floatTextCanHold(t, cx, text, (flags & 8) ? Qt::CaseSensitive : Qt::CaseInsensitive)) {
        // The shortcut holds only for contents that really are finite numbers. Anything else in a
        // number cell is still compared by its shown text.
        bool ok = false;
        const double v = toDoubleC(stored, &ok);
        if (ok && std::isfinite(v))
            return false;
    }
    return textMatches(shownText(t, stored, cx), text, flags);
}

} // namespace

// The search begins after rowStart, so a caller can pass the last hit to go on from there; rowEnd
// is included, and a negative one means up to the last stored row. rowStart 4 with rowEnd 10 looks
// at rows 5 to 10. An empty search text finds nothing.
int32_t SpreadSheet::searchCol(int32_t col, int32_t rowStart, int32_t rowEnd, const QString& text, int16_t flags) const
{
    if (col < 1 || col > maxCols() || text.isEmpty())
        return -1;
    const SheetData& s = sheet();
    const TextContext cx = textContext();
    int32_t last = std::min<int32_t>(int32_t(s.rows.size()), maxRows());
    if (rowEnd >= 0)
        last = std::min(last, rowEnd);
    for (int32_t r = std::max(rowStart, 0) + 1; r <= last; ++r) {
        const RowData& row = s.rows[size_t(r - 1)];
        if (col > int32_t(row.cells.size()) || row.cells[size_t(col - 1)].stored.isEmpty())
            continue;
        if (cellMatches(cellTypeRef(col, r), row.cells[size_t(col - 1)].stored, cx, text, flags))
            return r;
    }
    return -1;
}

int32_t SpreadSheet::searchRow(int32_t row, int32_t colStart, int32_t colEnd, const QString& text, int16_t flags) const
{
    if (row < 1 || row > maxRows() || text.isEmpty() || row > int32_t(sheet().rows.size()))
        return -1;
    const RowData& r = sheet().rows[size_t(row - 1)];
    const TextContext cx = textContext();
    // Cells beyond the stored ones are empty and cannot match. As in searchCol(), the start is
    // excluded and the end included.
    int32_t last = std::min<int32_t>(int32_t(r.cells.size()), maxCols());
    if (colEnd >= 0)
        last = std::min(last, colEnd);
    for (int32_t c = std::max(colStart, 0) + 1; c <= last; ++c) {
        const QString& stored = r.cells[size_t(c - 1)].stored;
        if (!stored.isEmpty() && cellMatches(cellTypeRef(c, row), stored, cx, text, flags))
            return c;
    }
    return -1;
}

// Finds the outermost column and row with content, independently of each other: data in column 3
// of row 1 and in column 1 of row 7 gives 3 columns and 7 rows. Every stored cell is visited on
// each call, so a caller should keep the result when it needs it repeatedly.
void SpreadSheet::dataCount(int32_t& cols, int32_t& rows) const
{
    cols = rows = 0;
    const SheetData& s = sheet();
    for (int32_t r = 0; r < int32_t(s.rows.size()); ++r)
        for (int32_t c = 0; c < int32_t(s.rows[r].cells.size()); ++c)
            if (!s.rows[r].cells[c].stored.isEmpty()) {
                rows = r + 1;
                cols = std::max(cols, c + 1);
            }
}

// ---------------------------------------------------------------- attributes

bool SpreadSheet::applyAttr(int32_t col, int32_t row, int32_t col2, int32_t row2,
                            const std::function<void(CellAttr&)>& set, const std::function<void(CellAttr&)>& clear)
{
    // set writes the new value at the level the address names: grid, row, column or single cells.
    // clear then removes the same attribute from the cells below that level, because resolve()
    // asks the cell first and an older setting there would hide the new one.
    SheetData& s = sheet();
    const Area a = area(col, row);
    if (a == Area::Invalid)
        return false;
    if (a == Area::Header) {
        set(s.headerAttr[{col == -1 ? -1 : normHeader(col), row == -1 ? -1 : normHeader(row)}]);
        layoutChanged();
        return true;
    }
    // Touches only cells that have attributes of their own, so nothing is created here.
    auto clearCells = [&](int32_t c1, int32_t r1, int32_t c2, int32_t r2) {
        const int32_t last = std::min<int32_t>(r2, int32_t(s.rows.size()));
        for (int32_t r = r1; r <= last; ++r) {
            auto& cells = s.rows[r - 1].cells;
            const int32_t lastCol = std::min<int32_t>(c2, int32_t(cells.size()));
            for (int32_t c = c1; c <= lastCol; ++c)
                if (cells[c - 1].attr)
                    editAttr(cells[c - 1].attr, clear);
        }
    };
    if (a == Area::All) {
        set(m_defaultAttr);
        for (ColData& c : s.cols)
            if (c.attr)
                editAttr(c.attr, clear);
        for (RowData& r : s.rows)
            if (r.attr)
                editAttr(r.attr, clear);
        clearCells(1, 1, s.maxCols, s.maxRows);
        layoutChanged();
        return true;
    }
    // A missing or smaller row2 means just the one row. Column attributes can stay as they are,
    // since a row's setting is asked before a column's.
    if (col == -1) { // whole rows
        if (row2 == -1 || row2 < row)
            row2 = row;
        row2 = std::min(row2, s.maxRows);
        for (int32_t r = row; r <= row2; ++r)
            editAttr(rowData(r, true)->attr, set);
        clearCells(1, row, s.maxCols, row2);
        changed(1, row, s.maxCols, row2);
        return true;
    }
    // Only the cells are cleared. Where a row has a setting of its own, it still wins over the one
    // given to the column here.
    if (row == -1) { // whole columns
        if (col2 == -1 || col2 < col)
            col2 = col;
        col2 = std::min(col2, s.maxCols);
        for (int32_t c = col; c <= col2; ++c)
            editAttr(colData(c, true)->attr, set);
        clearCells(col, 1, col2, s.maxRows);
        changed(col, 1, col2, s.maxRows);
        return true;
    }
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    // Every cell of the block is created to hold its attribute. For large areas an address of -1
    // is much cheaper, as it is stored once per row or column.
    for (int32_t r = row; r <= row2; ++r)
        for (int32_t c = col; c <= col2; ++c)
            editAttr(cell(c, r, true)->attr, set);
    changed(col, row, col2, row2);
    return true;
}

// Asks the cell, then its row, its column and last the grid default, and takes the first that has
// this attribute set. get must return something that tests false when unset, such as a pointer or
// an optional. Each attribute is looked up by itself: a cell with its own font in a coloured row
// shows its own font and the row's colour.
template <class Get>
auto SpreadSheet::resolve(int32_t col, int32_t row, Get get) const -> decltype(get(m_defaultAttr))
{
    const SheetData& s = sheet();
    if (area(col, row) == Area::Header) {
        const int32_t hc = col == -1 ? -1 : normHeader(col), hr = row == -1 ? -1 : normHeader(row);
        // Headings have their own order: the exact place, then the whole column, then the whole
        // row. They do not take over the grid default; an unset attribute comes back empty.
        for (auto key : {std::pair{hc, hr}, std::pair{hc, -1}, std::pair{-1, hr}}) {
            auto it = s.headerAttr.find(key);
            if (it != s.headerAttr.end())
                if (auto v = get(it->second))
                    return v;
        }
        return decltype(get(m_defaultAttr)){};
    }
    if (const Cell* c = cellAt(col, row); c && c->attr)
        if (auto v = get(*c->attr))
            return v;
    if (const RowData* r = rowData(row); r && r->attr)
        if (auto v = get(*r->attr))
            return v;
    if (const ColData* c = colData(col); c && c->attr)
        if (auto v = get(*c->attr))
            return v;
    return get(m_defaultAttr);
}

TSS_CellType SpreadSheet::cellType(int32_t col, int32_t row) const { return cellTypeRef(col, row); }

// The reference leads into the shared attribute and holds only until that attribute is replaced.
// Code that changes types while it works should take the copy from cellType().
const TSS_CellType& SpreadSheet::cellTypeRef(int32_t col, int32_t row) const
{
    static const TSS_CellType fallback = defaultCellType();
    const auto* t = resolve(col, row, [](const CellAttr& a) { return a.type.get(); });
    return t ? *t : fallback;
}

bool SpreadSheet::setCellType(int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_CellType& t)
{
    if (area(col, row) == Area::Invalid)
        return false;
    // Contents are re-read in the new type; a content that does not fit is kept as it was.
    if (area(col, row) != Area::Header) {
        // Works on copies of the corners: normaliseBlock() replaces -1 by real numbers, and
        // applyAttr() below still needs the -1 to recognise whole rows and columns.
        int32_t c1 = col, r1 = row, c2 = col2, r2 = row2;
        if (normaliseBlock(c1, r1, c2, r2)) {
            const TextContext cx = textContext();
            SheetData& s = sheet();
            const int32_t last = std::min<int32_t>(r2, int32_t(s.rows.size()));
            // The contents are converted before the type is applied, because the old type is
            // needed to read them and is gone afterwards.
            for (int32_t r = r1; r <= last; ++r) {
                auto& cells = s.rows[r - 1].cells;
                const int32_t lastCol = std::min<int32_t>(c2, int32_t(cells.size()));
                for (int32_t c = c1; c <= lastCol; ++c)
                    if (!cells[c - 1].stored.isEmpty())
                        if (auto conv = convertStored(cellType(c, r), t, cells[c - 1].stored, cx))
                            cells[c - 1].stored = *conv;
            }
        }
    }
    // One type object serves all places that the call sets.
    auto shared = std::make_shared<const TSS_CellType>(t);
    return applyAttr(
        col, row, col2, row2, [&](CellAttr& a) { a.type = shared; }, [](CellAttr& a) { a.type.reset(); });
}

bool SpreadSheet::setColor(int32_t col, int32_t row, int32_t col2, int32_t row2, SSColor back, SSColor fore)
{
    return applyAttr(
        col, row, col2, row2,
        [&](CellAttr& a) {
            // kNoColor removes the colour at this level instead of leaving it alone. A call that
            // sets only the background therefore also drops a text colour set there earlier.
            if (back == kNoColor)
                a.back.reset();
            else
                a.back = back;
            if (fore == kNoColor)
                a.fore.reset();
            else
                a.fore = fore;
        },
        [](CellAttr& a) {
            a.back.reset();
            a.fore.reset();
        });
}

// The same order as resolve(), but without the grid default, so a caller can tell a colour of the
// cell, row or column from that of the sheet.
SSColor SpreadSheet::ownBackColor(int32_t col, int32_t row) const
{
    if (area(col, row) == Area::Header) {
        SSColor back, fore;
        color(col, row, back, fore);
        return back;
    }
    if (const Cell* c = cellAt(col, row); c && c->attr && c->attr->back)
        return *c->attr->back;
    if (const RowData* r = rowData(row); r && r->attr && r->attr->back)
        return *r->attr->back;
    if (const ColData* c = colData(col); c && c->attr && c->attr->back)
        return *c->attr->back;
    return kNoColor;
}

SSColor SpreadSheet::sheetBackColor() const { return m_defaultAttr.back.value_or(kNoColor); }

void SpreadSheet::color(int32_t col, int32_t row, SSColor& back, SSColor& fore) const
{
    back = resolve(col, row, [](const CellAttr& a) { return a.back; }).value_or(kNoColor);
    fore = resolve(col, row, [](const CellAttr& a) { return a.fore; }).value_or(kNoColor);
}

bool SpreadSheet::setLock(int32_t col, int32_t row, int32_t col2, int32_t row2, bool locked)
{
    return applyAttr(
        col, row, col2, row2, [&](CellAttr& a) { a.lock = locked; }, [](CellAttr& a) { a.lock.reset(); });
}

bool SpreadSheet::lock(int32_t col, int32_t row) const
{
    if (col == -1 && row > 0) { // a row is locked when it carries a lock of its own
        const RowData* r = rowData(row);
        return r && r->attr && r->attr->lock.value_or(false);
    }
    if (row == -1 && col > 0) {
        const ColData* c = colData(col);
        return c && c->attr && c->attr->lock.value_or(false);
    }
    // An explicit "not locked" is an answer too: the optional is set and holds false, so the
    // search ends there. An unlocked cell in a locked row reads as unlocked.
    return resolve(col, row, [](const CellAttr& a) { return a.lock; }).value_or(false);
}

bool SpreadSheet::setFont(int32_t col, int32_t row, int32_t col2, int32_t row2, const QFont& f)
{
    return applyAttr(
        col, row, col2, row2, [&](CellAttr& a) { a.font = f; }, [](CellAttr& a) { a.font.reset(); });
}

QFont SpreadSheet::font(int32_t col, int32_t row) const
{
    return resolve(col, row, [](const CellAttr& a) { return a.font; }).value_or(settings.defaultFont);
}

bool SpreadSheet::setBorder(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t type, int32_t style,
                            SSColor color)
{
    return applyAttr(
        col, row, col2, row2,
        [&](CellAttr& a) {
            // Starts from the borders already set at this level, so sides not named in type stay.
            // Setting the top and later the left leaves both. The arrays are in the order left,
            // right, top, bottom.
            CellBorders b = a.borders.value_or(CellBorders{});
            const int32_t bits[4] = {SS_BORDER_LEFT, SS_BORDER_RIGHT, SS_BORDER_TOP, SS_BORDER_BOTTOM};
            for (int i = 0; i < 4; ++i)
                if (type & bits[i]) {
                    b.style[i] = style;
                    b.color[i] = color;
                }
            a.borders = b;
        },
        [](CellAttr& a) { a.borders.reset(); });
}

CellBorders SpreadSheet::borders(int32_t col, int32_t row) const
{
    return resolve(col, row, [](const CellAttr& a) { return a.borders; }).value_or(CellBorders{});
}

bool SpreadSheet::setNote(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text)
{
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    // An empty text removes notes from existing cells only and creates none.
    for (int32_t r = row; r <= row2; ++r)
        for (int32_t c = col; c <= col2; ++c)
            if (Cell* cl = cell(c, r, !text.isEmpty()))
                cl->note = text;
    changed(col, row, col2, row2);
    return true;
}

QString SpreadSheet::note(int32_t col, int32_t row) const
{
    const Cell* c = cellAt(col, row);
    return c ? c->note : QString();
}

// Keeps the text of the formula and leaves the content alone. Content written later through
// storeContent() drops the formula again, so the content has to be set first.
bool SpreadSheet::setFormula(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& f)
{
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    for (int32_t r = row; r <= row2; ++r)
        for (int32_t c = col; c <= col2; ++c)
            cell(c, r, true)->formula = f;
    return true;
}

QString SpreadSheet::formula(int32_t col, int32_t row) const
{
    const Cell* c = cellAt(col, row);
    return c ? c->formula : QString();
}

// ---------------------------------------------------------------- rows and columns

double SpreadSheet::colWidth(int32_t col) const
{
    // Heading columns have no stored width and follow the default: a default of 10 gives 6.
    if (isHeader(col))
        return settings.defColWidth * 0.6;
    const ColData* c = colData(col);
    // A negative stored width means that the column follows the default.
    return c && c->width >= 0 ? c->width : settings.defColWidth;
}

double SpreadSheet::rowHeight(int32_t row) const
{
    const RowData* r = rowData(row);
    return r && r->height >= 0 ? r->height : settings.defRowHeight;
}

namespace {

// Sets the size of one row or column, or with n = -1 the default size of all.
template <class Line>
bool setLineSize(std::vector<Line>& lines, Line* line, int32_t n, double size, double& defaultSize,
                 double Line::*member)
{
    if (size < 0 || size > 10000)
        return false;
    // A new default applies to every line of the list, so their own sizes are reset to -1. Lines
    // given a size afterwards differ from it again.
    if (n == -1) {
        defaultSize = size;
        for (Line& l : lines)
            l.*member = -1;
        return true;
    }
    if (!line)
        return false;
    line->*member = size;
    return true;
}

} // namespace

bool SpreadSheet::setColWidth(int32_t col, double width)
{
    // The entry is created only for a real column and a width that is not negative, so such a
    // refused call leaves no trace. For -1 the pointer is null, which setLineSize() allows because
    // it deals with that case first.
    ColData* c = col == -1 || width < 0 ? nullptr : colData(col, true);
    if (!setLineSize(sheet().cols, c, col, width, settings.defColWidth, &ColData::width))
        return false;
    layoutChanged();
    return true;
}

bool SpreadSheet::setRowHeight(int32_t row, double height)
{
    RowData* r = row == -1 || height < 0 ? nullptr : rowData(row, true);
    if (!setLineSize(sheet().rows, r, row, height, settings.defRowHeight, &RowData::height))
        return false;
    layoutChanged();
    return true;
}

bool SpreadSheet::showCol(int32_t col, bool show)
{
    ColData* c = colData(col, true);
    if (!c)
        return false;
    c->hidden = !show;
    layoutChanged();
    return true;
}

bool SpreadSheet::showRow(int32_t row, bool show)
{
    RowData* r = rowData(row, true);
    if (!r)
        return false;
    r->hidden = !show;
    layoutChanged();
    return true;
}

bool SpreadSheet::isColHidden(int32_t col) const
{
    const ColData* c = colData(col);
    return c && c->hidden;
}

bool SpreadSheet::isRowHidden(int32_t row) const
{
    const RowData* r = rowData(row);
    return r && r->hidden;
}

namespace {

// Shifts the data-axis part of the header maps after rows or columns moved.
template <class Map>
void shiftHeaderKeys(Map& m, bool columns, int32_t from, int32_t delta)
{
    // Keys of a map cannot be changed in place, so the map is built anew with the shifted ones.
    Map out;
    for (auto& [key, v] : m) {
        auto k = key;
        int32_t& n = columns ? k.first : k.second;
        // Only data numbers from 1 up move; the key -1, for a whole line, stays. Deleting 2 at
        // position 3 means delta -2: keys 3 and 4 are dropped and 5 becomes 3.
        if (n >= 1 && n >= from) {
            if (delta < 0 && n < from - delta)
                continue; // deleted
            n += delta;
        }
        out.emplace(k, std::move(v));
    }
    m = std::move(out);
}

void shiftSpans(std::vector<CellSpan>& spans, bool columns, int32_t from, int32_t delta)
{
    std::vector<CellSpan> out;
    for (CellSpan sp : spans) {
        int32_t& start = columns ? sp.col : sp.row;
        int32_t& size = columns ? sp.numCols : sp.numRows;
        const int32_t end = start + size - 1;
        // On insertion, a span that starts at or after the position moves, and one that the
        // position falls into gets wider: columns 2 to 4 with 2 inserted at 3 become 2 to 6.
        if (delta > 0) {
            if (start >= from)
                start += delta;
            else if (end >= from)
                size += delta;
        } else {
            // On deletion, a span keeps what lies before and after the deleted part. Deleting 4 to
            // 7 turns 2 to 5 into 2 to 3; deleting 4 to 6 leaves 3 of the columns 5 to 9, now
            // starting at 4.
            const int32_t delFirst = from, delLast = from - delta - 1;
            if (end < delFirst) {
            } else if (start > delLast) {
                start += delta;
            } else {
                const int32_t keptBefore = std::max(0, delFirst - start);
                const int32_t keptAfter = std::max(0, end - delLast);
                if (keptBefore + keptAfter < 1)
                    continue;
                start = std::min(start, delFirst);
                size = keptBefore + keptAfter;
            }
        }
        // A span reduced to a single cell is no span any more and is dropped.
        if (sp.numCols > 1 || sp.numRows > 1)
            out.push_back(sp);
    }
    spans = std::move(out);
}

// Erases `count` elements from 1-based position `first`, within what is stored.
template <class Vec>
void eraseStored(Vec& v, int32_t first, int32_t count)
{
    // Lines that are not stored need no erasing. With 10 stored, deleting 5 from position 8
    // removes only 8 to 10.
    if (first > int32_t(v.size()))
        return;
    const int32_t last = std::min<int32_t>(first - 1 + count, int32_t(v.size()));
    v.erase(v.begin() + (first - 1), v.begin() + last);
}

// Moves the header texts, header attributes and spans of a sheet after rows
// or columns were inserted (delta > 0) or deleted (delta < 0) at `from`.
void shiftSheetLayout(SheetData& s, bool columns, int32_t from, int32_t delta)
{
    shiftHeaderKeys(s.headerText, columns, from, delta);
    shiftHeaderKeys(s.headerAttr, columns, from, delta);
    shiftSpans(s.spans, columns, from, delta);
}

bool rowHasData(const RowData& r)
{
    return std::any_of(r.cells.begin(), r.cells.end(), [](const Cell& c) { return !c.stored.isEmpty(); });
}

} // namespace

bool SpreadSheet::insertRows(int32_t row, int32_t count)
{
    SheetData& s = sheet();
    if (count < 0 || row < 1 || row > s.maxRows + 1)
        return false;
    if (count == 0)
        return true;
    // Rows pushed past the grid limit cannot be kept, and are not allocated.
    if (row <= int32_t(s.rows.size()) && int64_t(s.rows.size()) + count > 2000000000)
        return false;
    // Below the stored rows there is nothing to move. The grid normally keeps its row count: with
    // 10 full rows allowed and 2 inserted at the top, the list has 12, and empty ones at the end
    // are taken off until 10 remain. If the last of the 12 holds data, the grid grows to 12
    // instead.
    if (row <= int32_t(s.rows.size())) {
        s.rows.insert(s.rows.begin() + (row - 1), size_t(count), RowData{});
        // Rows pushed past the last row keep their data: the grid grows rather than lose them.
        while (int32_t(s.rows.size()) > s.maxRows) {
            if (rowHasData(s.rows.back()))
                s.maxRows = int32_t(s.rows.size());
            else
                s.rows.pop_back();
        }
    }
    shiftSheetLayout(s, false, row, count);
    layoutChanged();
    return true;
}

bool SpreadSheet::deleteRows(int32_t row, int32_t count)
{
    SheetData& s = sheet();
    if (count < 0 || row < 1 || row > s.maxRows)
        return false;
    // Limited to the rows that exist before it is negated for the shifts. The grid's row count
    // stays the same, so empty rows follow at the bottom.
    count = std::min(count, s.maxRows - row + 1);
    if (count == 0)
        return true;
    eraseStored(s.rows, row, count);
    shiftSheetLayout(s, false, row, -count);
    layoutChanged();
    return true;
}

bool SpreadSheet::insertCols(int32_t col, int32_t count)
{
    SheetData& s = sheet();
    if (count < 0 || count > 32000 || col < 1 || col > s.maxCols + 1) // a grid holds at most 32000 columns
        return false;
    if (count == 0)
        return true;
    // Whether the grid must grow is known only after every row has been shifted, so nothing is cut
    // in this loop. With 5 columns and 2 inserted at the front, data from column 5 lands in 7 and
    // the grid grows to 7; if the last data was in column 3, it lands in 5 and the grid stays at
    // 5.
    bool grow = false;
    for (RowData& r : s.rows) {
        if (col <= int32_t(r.cells.size()))
            r.cells.insert(r.cells.begin() + (col - 1), size_t(count), Cell{});
        if (int32_t(r.cells.size()) > s.maxCols) {
            for (size_t i = s.maxCols; i < r.cells.size(); ++i)
                grow = grow || !r.cells[i].stored.isEmpty();
        }
    }
    if (col <= int32_t(s.cols.size()))
        s.cols.insert(s.cols.begin() + (col - 1), size_t(count), ColData{});
    if (grow)
        s.maxCols += count; // columns pushed past the last one keep their data
    // All rows are cut to the final limit, which drops only cells without content.
    for (RowData& r : s.rows)
        if (int32_t(r.cells.size()) > s.maxCols)
            r.cells.resize(s.maxCols);
    if (int32_t(s.cols.size()) > s.maxCols)
        s.cols.resize(s.maxCols);
    shiftSheetLayout(s, true, col, count);
    layoutChanged();
    return true;
}

bool SpreadSheet::deleteCols(int32_t col, int32_t count)
{
    SheetData& s = sheet();
    if (count < 0 || col < 1 || col > s.maxCols)
        return false;
    count = std::min(count, s.maxCols - col + 1);
    if (count == 0)
        return true;
    // Rows differ in how many cells they store, so each one is cut within its own length.
    for (RowData& r : s.rows)
        eraseStored(r.cells, col, count);
    eraseStored(s.cols, col, count);
    shiftSheetLayout(s, true, col, -count);
    layoutChanged();
    return true;
}

bool SpreadSheet::setColID(int32_t col, const QString& id)
{
    ColData* c = colData(col, true);
    if (!c)
        return false;
    c->id = id;
    return true;
}

QString SpreadSheet::colID(int32_t col) const
{
    const ColData* c = colData(col);
    return c ? c->id : QString();
}

int32_t SpreadSheet::colFromID(const QString& id) const
{
    // Columns without an ID hold an empty one, so an empty search would match the first of them.
    // With equal IDs the leftmost column is returned.
    if (id.isEmpty())
        return -1;
    const auto& cols = sheet().cols;
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].id == id)
            return int32_t(i + 1);
    return -1;
}

// ---------------------------------------------------------------- ranges

bool SpreadSheet::copyRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest,
                            bool move)
{
    if (!normaliseBlock(col, row, col2, row2) || !validDataCell(colDest, rowDest))
        return false;
    const int32_t w = col2 - col + 1, h = row2 - row + 1;
    // The block is copied out before anything is written, so source and destination may overlap.
    std::vector<Cell> buf(size_t(w) * size_t(h));
    for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c)
            if (const Cell* src = cellAt(col + c, row + r))
                buf[size_t(r) * w + c] = *src;
    // The source is cleared before the destination is written. In the other order, a move onto an
    // overlapping place would wipe cells it had just put there.
    if (move)
        clear(col, row, col2, row2);
    for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c) {
            // Cells that would land outside the grid are dropped, while the rest is still copied.
            if (!validDataCell(colDest + c, rowDest + r))
                continue;
            const Cell& src = buf[size_t(r) * w + c];
            // A blank source cell does not create its target, but overwrites one that already
            // exists.
            if (Cell* dst = cell(colDest + c, rowDest + r, !src.stored.isEmpty() || src.attr || !src.note.isEmpty()))
                *dst = src;
        }
    changed(colDest, rowDest, colDest + w - 1, rowDest + h - 1);
    return true;
}

bool SpreadSheet::swapRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest)
{
    const bool wholeColumns = row == -1 && rowDest == -1 && col > 0 && colDest > 0;
    if (wholeColumns) {
        // Whole columns take their settings along: width, ID, cell type and headings.
        const int32_t w = std::max(col2, col) - col + 1;
        for (int32_t c = 0; c < w && colDest + c <= maxCols() && col + c <= maxCols(); ++c) {
            // Both entries are made before references to either are taken, because creating one
            // may move the whole list.
            colData(col + c, true);
            colData(colDest + c, true);
            std::swap(*colData(col + c, true), *colData(colDest + c, true));
            auto& headers = sheet().headerText;
            // The renumbered texts are kept aside until the loop is over; put back at once, a text
            // could be met again under its new number and be swapped back.
            std::map<std::pair<int32_t, int32_t>, QString> moved;
            for (auto it = headers.begin(); it != headers.end();) {
                if (it->first.first == col + c || it->first.first == colDest + c) {
                    const int32_t other = it->first.first == col + c ? colDest + c : col + c;
                    moved[{other, it->first.second}] = it->second;
                    it = headers.erase(it);
                } else {
                    ++it;
                }
            }
            headers.insert(moved.begin(), moved.end());
        }
        // The -1 in row becomes 1 in normaliseBlock(), so the destination has to start in row 1 as
        // well.
        rowDest = 1;
    }
    if (!normaliseBlock(col, row, col2, row2) || !validDataCell(colDest, rowDest))
        return false;
    const int32_t w = col2 - col + 1, h = row2 - row + 1;
    // Unlike in copyRange(), the whole destination must fit into the grid, since a swap has to
    // place the cells of both blocks.
    if (!validDataCell(colDest + w - 1, rowDest + h - 1))
        return false;
    for (int32_t r = 0; r < h; ++r)
        for (int32_t c = 0; c < w; ++c) {
            cell(col + c, row + r, true);
            cell(colDest + c, rowDest + r, true);
            // Both cells exist now; taking them again keeps neither pointer stale.
            std::swap(*cell(col + c, row + r, false), *cell(colDest + c, rowDest + r, false));
        }
    // Reported for all columns, from the upper block's first row to the lower block's last, so one
    // call covers both.
    changed(1, std::min(row, rowDest), maxCols(), std::max(row2, rowDest + h - 1));
    return true;
}

bool SpreadSheet::sort(int32_t col, int32_t row, int32_t col2, int32_t row2, bool byRows,
                       const std::vector<std::pair<int32_t, int16_t>>& keys)
{
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    // Rows beyond the stored ones are empty, so there is nothing in them to sort.
    if (byRows)
        row2 = std::min<int32_t>(row2, int32_t(sheet().rows.size()));
    else
        col2 = std::min(col2, maxCols());
    const int32_t n = byRows ? row2 - row + 1 : col2 - col + 1;
    if (n <= 1)
        return true;
    std::vector<int32_t> order(n);
    for (int32_t i = 0; i < n; ++i)
        order[i] = i;
    // Compares two lines by the keys in turn; the first key that differs decides. Direction 0
    // skips a key and 2 turns the order round. Where both values are numbers they compare as
    // numbers, so 9 comes before 10; otherwise they compare as text by the locale's rules.
    auto cmpCells = [&](int32_t a, int32_t b) {
        for (auto [ref, dir] : keys) {
            if (dir == 0)
                continue;
            const QString va = byRows ? value(ref, row + a) : value(col + a, ref);
            const QString vb = byRows ? value(ref, row + b) : value(col + b, ref);
            int res;
            bool oka = false, okb = false;
            const double na = va.toDouble(&oka), nb = vb.toDouble(&okb);
            if (va.isEmpty() != vb.isEmpty())
                res = va.isEmpty() ? 1 : -1; // empty cells last
            else if (oka && okb)
                res = na < nb ? -1 : (na > nb ? 1 : 0);
            else
                res = QString::localeAwareCompare(va, vb);
            if (res != 0)
                return dir == 2 ? res > 0 : res < 0;
        }
        return false;
    };
    // Only positions are sorted here, and the comparison reads the grid itself, so no cell may
    // move before this is done. Lines with equal keys keep their order.
    std::stable_sort(order.begin(), order.end(), cmpCells);
    // Cells are copied out before writing back, as each target line is also a source. They bring
    // their own attributes and notes along; row heights and row attributes stay in place.
    std::vector<std::vector<Cell>> lines(n);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t w = byRows ? col2 - col + 1 : row2 - row + 1;
        lines[i].resize(w);
        for (int32_t j = 0; j < w; ++j)
            if (const Cell* c = byRows ? cellAt(col + j, row + i) : cellAt(col + i, row + j))
                lines[i][j] = *c;
    }
    for (int32_t i = 0; i < n; ++i) {
        // order[i] names the old line that goes to place i: an order of 2, 0, 1 puts the third
        // line first.
        const auto& src = lines[order[i]];
        for (int32_t j = 0; j < int32_t(src.size()); ++j)
            if (Cell* c = byRows ? cell(col + j, row + i, true) : cell(col + i, row + j, true))
                *c = src[j];
    }
    changed(col, row, col2, row2);
    return true;
}

bool SpreadSheet::userSort(int32_t col)
{
    const int16_t action = settings.userColAction;
    if ((action != 1 && action != 2) || col < 1 || col > maxCols())
        return false;
    // Sorting the same column again turns the order round: first 1 (ascending), then 2
    // (descending), then 1 again. Another column starts with 1.
    const int16_t order = (settings.userSortCol == col && settings.userSortOrder == 1) ? 2 : 1;
    SS_UserSortPacket p{col, order, 1};
    // A direct call, so the sink can set lDefaultAction to 0 in the packet and stop the sort
    // before anything has changed.
    notify(SpreadMessage::BeforeUserSort, reinterpret_cast<intptr_t>(&p));
    if (p.lDefaultAction == 0)
        return false;
    int32_t cols = 0, rows = 0;
    dataCount(cols, rows);
    // With fewer than two rows of data nothing needs moving, but the sort still counts: the column
    // and order are recorded and AfterUserSort is sent.
    if (rows >= 2 && !sort(1, 1, maxCols(), rows, true, {{col, order}}))
        return false;
    // Recorded before the closing notification, so a sink that reads the settings sees the new
    // order.
    settings.userSortCol = col;
    settings.userSortOrder = order;
    layoutChanged();
    notify(SpreadMessage::AfterUserSort, intptr_t(col));
    return true;
}

intptr_t SpreadSheet::cursorFor(int16_t type) const
{
    // An entry of 0 counts as not set, so the search goes on to the default type as if the entry
    // were absent.
    for (const int16_t t : {type, int16_t(1)}) // then the default type
        if (auto it = settings.cursors.find(t); it != settings.cursors.end() && it->second != 0)
            return it->second;
    return 0;
}

// ---------------------------------------------------------------- clipboard text

QString SpreadSheet::clipOut(int32_t col, int32_t row, int32_t col2, int32_t row2, bool values) const
{
    QString out;
    // A heading row is copied as a single line; the last row passed in plays no part.
    if (area(col, row) == Area::Header && isHeader(row)) {
        int32_t c1 = col == -1 ? 1 : col, c2 = (col2 == -1 || col == -1) ? maxCols() : col2;
        for (int32_t c = c1; c <= c2; ++c) {
            if (c > c1)
                out += u'\t';
            out += data(c, row);
        }
        return out + QStringLiteral("\r\n");
    }
    if (!normaliseBlock(col, row, col2, row2))
        return out;
    for (int32_t r = row; r <= row2; ++r) {
        for (int32_t c = col; c <= col2; ++c) {
            if (c > col)
                out += u'\t';
            out += values ? value(c, r) : data(c, r);
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

bool SpreadSheet::clipIn(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text, bool values)
{
    if (!normaliseBlock(col, row, col2, row2))
        return false;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // clipOut() ends every row with a line end, so one is removed here. Otherwise the split would
    // give an extra empty line and blank the first cell of the row below the pasted text.
    if (t.endsWith(u'\n'))
        t.chop(1);
    const QStringList lines = t.split(u'\n');
    bool all = true;
    const auto saved = onChanged;
    onChanged = nullptr;
    // Text that goes beyond the block is ignored, and cells of the block for which there is no
    // text keep their content.
    for (int32_t i = 0; i < lines.size() && row + i <= row2; ++i) {
        const QStringList fields = lines[i].split(u'\t');
        for (int32_t j = 0; j < fields.size() && col + j <= col2; ++j)
            all = (values ? setValue(col + j, row + i, fields[j]) : setData(col + j, row + i, fields[j])) && all;
    }
    onChanged = saved;
    changed(col, row, col2, row2);
    return all;
}

// ---------------------------------------------------------------- spans

bool SpreadSheet::addSpan(int32_t col, int32_t row, int32_t numCols, int32_t numRows)
{
    // The sizes are compared with the room left instead of adding them to the start, which cannot
    // overflow. In a grid of 10 columns, a span from column 8 may have at most 3.
    if (numCols < 1 || numRows < 1 || !validDataCell(col, row) || numCols > maxCols() - col + 1 ||
        numRows > maxRows() - row + 1)
        return false;
    // Two blocks overlap when each starts no later than the other ends, in both directions.
    // Refusing overlaps keeps every cell in at most one of the spans added here, so spanAt() can
    // stop at its first hit.
    for (const CellSpan& sp : sheet().spans)
        if (col <= sp.col + sp.numCols - 1 && sp.col <= col + numCols - 1 && row <= sp.row + sp.numRows - 1 &&
            sp.row <= row + numRows - 1)
            return false;
    // A span of one cell is accepted but not stored, as it changes nothing.
    if (numCols > 1 || numRows > 1)
        sheet().spans.push_back({col, row, numCols, numRows});
    layoutChanged();
    return true;
}

// The address must be the span's top left cell; any other cell inside it removes nothing. spanAt()
// finds that corner.
bool SpreadSheet::removeSpan(int32_t col, int32_t row)
{
    const auto n = std::erase_if(sheet().spans, [&](const CellSpan& sp) { return sp.col == col && sp.row == row; });
    layoutChanged();
    return n > 0;
}

bool SpreadSheet::spanAt(int32_t col, int32_t row, CellSpan& span) const
{
    for (const CellSpan& sp : sheet().spans)
        if (col >= sp.col && col < sp.col + sp.numCols && row >= sp.row && row < sp.row + sp.numRows) {
            span = sp;
            return true;
        }
    return false;
}

// ---------------------------------------------------------------- selection, settings

bool SpreadSheet::isCellSelected(int32_t col, int32_t row) const
{
    for (const TSS_SelBlock& b : settings.blocks) {
        // -1 in the upper left corner selects the full axis, and in the lower right corner leaves
        // the end open. A block with column -1 and rows 2 to 3 covers these two rows entirely.
        const bool inCol = b.UL.Col == -1 || (col >= b.UL.Col && (b.LR.Col == -1 || col <= b.LR.Col));
        const bool inRow = b.UL.Row == -1 || (row >= b.UL.Row && (b.LR.Row == -1 || row <= b.LR.Row));
        if (inCol && inRow)
            return true;
    }
    return false;
}

bool SpreadSheet::setActiveCell(int32_t col, int32_t row)
{
    if (!validDataCell(col, row))
        return false;
    // No LeaveCell is sent from here. setEditMode(false) writes the edit text to the cell that is
    // active at that time, so an edit should be ended before the active cell is moved.
    settings.active = {col, row};
    layoutChanged();
    return true;
}

bool SpreadSheet::getBool(int index) const { return index >= 0 && index < 38 && settings.bools[index]; }

bool SpreadSheet::setBool(int index, bool value)
{
    if (index < 0 || index >= 38)
        return false;
    settings.bools[index] = value;
    layoutChanged();
    return true;
}

bool SpreadSheet::setEditMode(bool on)
{
    if (on == m_editing)
        return true;
    // Copied, so that all steps below refer to the same cell even if the sink moves the active
    // cell during a notification.
    const TSS_CellCoord a = settings.active;
    if (on) {
        // A locked cell refuses editing only while setting 0 is on; without it, locks have no
        // effect here.
        if (!validDataCell(a.Col, a.Row) || (lock(a.Col, a.Row) && getBool(0)))
            return false;
        m_editText = data(a.Col, a.Row);
        // The caret starts behind the last character with nothing selected.
        selStart = selEnd = int32_t(m_editText.size());
        m_editing = true;
        SS_CellPacket p{a.Col, a.Row};
        notify(SpreadMessage::EditModeOn, reinterpret_cast<intptr_t>(&p));
        return true;
    }
    // Reset before anything is written or sent, so a sink that ends edit mode again from a
    // notification returns at once.
    m_editing = false;
    // Unchanged text is not written back. Writing it would drop the cell's formula and report a
    // change that did not happen.
    const bool changedText = m_editText != data(a.Col, a.Row);
    bool ok = true;
    if (changedText)
        ok = setData(a.Col, a.Row, m_editText);
    // ChangeMade is 1 only if the text differed and was accepted. The order is EditError for a
    // refused text, then EditModeOff, then DataChange for an accepted one; edit mode is over in
    // either case.
    SS_EditModeOffPacket p{a.Col, a.Row, changedText && ok ? 1 : 0};
    if (!ok) {
        SS_CellPacket e{a.Col, a.Row};
        notify(SpreadMessage::EditError, reinterpret_cast<intptr_t>(&e));
    }
    notify(SpreadMessage::EditModeOff, reinterpret_cast<intptr_t>(&p));
    if (changedText && ok) {
        SS_CellPacket c{a.Col, a.Row};
        notify(SpreadMessage::DataChange, reinterpret_cast<intptr_t>(&c));
    }
    return ok;
}

// ---------------------------------------------------------------- notifications

intptr_t SpreadSheet::notify(SpreadMessage message, intptr_t lParam) const
{
    // The call is direct: packets usually live on the caller's stack, so a sink must not keep the
    // pointer, but it can answer through the packet's fields. Without a sink the answer is 0.
    if (!m_sink)
        return 0;
    return m_sink->spreadNotify(message, lParam);
}

void SpreadSheet::command(SpreadCommand code) const
{
    if (m_sink)
        m_sink->spreadCommand(code);
}

void SpreadSheet::postNotify(SpreadMessage message, const void* packet, size_t size) const
{
    // The caller's packet is gone by the time the event loop delivers, so its bytes travel along.
    // What a sink writes into this copy does not get back to the sender.
    QByteArray copy(static_cast<const char*>(packet), qsizetype(size));
    // The queued call holds a plain pointer to the grid. This weak reference is what tells it
    // whether the grid still exists, so it is tested before anything else.
    std::weak_ptr<bool> alive = m_alive;
    // The application object serves as receiver; without an application there is no event loop and
    // the notification is dropped.
    QObject* context = QCoreApplication::instance();
    if (!context)
        return;
    QMetaObject::invokeMethod(
        context,
        [this, message, copy, alive]() {
            if (alive.expired())
                return; // the grid went away meanwhile
            notify(message, reinterpret_cast<intptr_t>(copy.constData()));
        },
        Qt::QueuedConnection);
}

} // namespace platform::spread

#include <QFontMetricsF>
#include <QGuiApplication>

namespace platform::spread {

int32_t SpreadSheet::colWidthPixels(int32_t col) const { return int32_t(std::lround(colWidth(col) * pixelsPerChar)); }

// Heights are kept in points and rounded to pixels for each row, so totals should be summed from
// these pixels, as the print layout does, and not computed from the points.
int32_t SpreadSheet::rowHeightPixels(int32_t row) const
{
    return int32_t(std::lround(rowHeight(row) * pixelsPerPoint));
}

// Measures the widest line of the text in column width units, so the result can be given to
// setColWidth().
double SpreadSheet::textWidthUnits(const QString& text, const QFont& f) const
{
    if (text.isEmpty())
        return 0;
    if (!qGuiApp)
        return text.size(); // no fonts without an application: one unit per character
    QFontMetricsF fm(f);
    double widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return (widest + 4) / pixelsPerChar;
}

// Measures each cell in its own font and formatted text. Headings are not included, and a column
// without data gives 0, so a caller has to choose a width itself in that case.
double SpreadSheet::maxTextColWidth(int32_t col) const
{
    double w = 0;
    const SheetData& s = sheet();
    for (int32_t r = 1; r <= int32_t(s.rows.size()); ++r)
        if (hasData(col, r))
            w = std::max(w, textWidthUnits(data(col, r), font(col, r)));
    return w;
}

double SpreadSheet::maxTextRowHeight(int32_t row) const
{
    double h = 0;
    for (int32_t c = 1; c <= maxCols(); ++c) {
        if (!hasData(c, row))
            continue;
        const QFont f = font(c, row);
        const int lines = int(data(c, row).count(u'\n')) + 1;
        // Pixels are turned into points, the unit of row heights. Without an application a line
        // counts as 1.25 times the font size: two lines in 8 points give 2 * 10 + 2 = 22.
        const double lineHeight = qGuiApp ? QFontMetricsF(f).height() / pixelsPerPoint : f.pointSizeF() * 1.25;
        h = std::max(h, lines * lineHeight + 2);
    }
    return h;
}

} // namespace platform::spread
