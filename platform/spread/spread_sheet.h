#pragma once
// The grid library's data model of one grid: sheets of cells with their stored
// contents, cell types, colours, fonts, borders, locks and notes, per-row and
// per-column settings, header cells, spans, selection and the grid settings.
// Plain class: no view is needed. The view (SpreadView) shows it and reports
// user actions through the notification sink.
#include "platform/spread/cell_text.h"
#include "platform/spread/spread_geometry.h"
#include "platform/spread/spread_messages.h"
#include "platform/spread/spread_types.h"

#include <QFont>
#include <QLocale>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform::spread {

// Border sides (type bits) as the library numbers them.
enum : int32_t { SS_BORDER_LEFT = 1, SS_BORDER_RIGHT = 2, SS_BORDER_TOP = 4, SS_BORDER_BOTTOM = 8 };

struct CellBorders {
    int32_t style[4] = {0, 0, 0, 0}; // left, right, top, bottom
    SSColor color[4] = {0, 0, 0, 0};
};

// Attributes that a cell, a row, a column or the whole grid may carry; an
// absent attribute is taken from the next layer (cell, row, column, grid).
struct CellAttr {
    std::shared_ptr<const TSS_CellType> type;
    std::optional<SSColor> back, fore;
    std::optional<bool> lock;
    std::optional<QFont> font;
    std::optional<CellBorders> borders;
    bool empty() const { return !type && !back && !fore && !lock && !font && !borders; }
};
using AttrPtr = std::shared_ptr<const CellAttr>;

struct Cell {
    QString stored;
    AttrPtr attr;
    QString note;
    QString formula;
};

struct RowData {
    std::vector<Cell> cells;
    AttrPtr attr;
    double height = -1; // -1: the grid's default height
    bool hidden = false;
    bool pageBreak = false;
    int32_t userData = 0;
    bool userResizeSet = false;
    int16_t userResize = 0;
};

struct ColData {
    AttrPtr attr;
    double width = -1;
    bool hidden = false;
    bool pageBreak = false;
    int32_t userData = 0;
    QString id;
    int16_t userResize = 0;
};

struct CellSpan {
    int32_t col = 0, row = 0, numCols = 1, numRows = 1;
};

// One sheet of a grid.
struct SheetData {
    QString name;
    bool visible = true;
    int32_t maxCols = 26;
    int32_t maxRows = 500;
    std::vector<RowData> rows;                                 // index r - 1; grows up to the last touched row
    std::vector<ColData> cols;                                 // index c - 1
    std::map<std::pair<int32_t, int32_t>, QString> headerText; // (col, row), one of them a header address
    std::map<std::pair<int32_t, int32_t>, CellAttr> headerAttr;
    std::vector<CellSpan> spans;
};

// The most columns and rows a sheet may have.
inline constexpr int32_t kMaxGridCols = 32000;
inline constexpr int32_t kMaxGridRows = 2000000000;

// Which part of the grid an address names.
enum class Area { Data, Header, All, Invalid };

struct GridSettings {
    bool bools[38] = {};
    int16_t operationMode = 0;
    int16_t unitType = 0;
    int16_t editEnterAction = 0;
    int16_t buttonDrawMode = 0;
    TSS_CellCoord active{1, 1};
    std::vector<TSS_SelBlock> blocks; // empty: no block selected
    TSS_CellCoord selBlockPos{0, 0};
    int32_t colsFrozen = 0, rowsFrozen = 0;
    SSColor gridColor = 0xC0C0C0;
    int32_t gridType = 3;
    int16_t backColorStyle = 0;
    SSColor grayBack = 0xFFFFFF, grayFore = 0;
    SSColor shadow[4] = {0xC0C0C0, 0, 0x808080, 0xFFFFFF};
    SSColor lockBack = kNoColor, lockFore = kNoColor;
    SSColor selBack = 0xD77800, selFore = 0xFFFFFF;
    SSColor oddEven[4] = {kNoColor, kNoColor, kNoColor, kNoColor};
    SSColor noteIndicatorColor = 0xFF;
    int16_t noteIndicator = 0;
    int32_t startingCol = 1, startingRow = 1;
    int16_t colHeaderDisplay = 2, rowHeaderDisplay = 1;
    int32_t colHeaderRows = 1, rowHeaderCols = 1;
    int32_t colHeadersAutoTextIndex = 0, rowHeadersAutoTextIndex = 0;
    int16_t appearance = 0, appearanceStyle = 0, visualStyles = 0, highlightStyle = 0, highlightHeaders = 0;
    int16_t noteShape = 0, scrollBarStyle = 0, activeCellHighlight = 1;
    SSColor alphaColor = 0;
    int16_t alphaValue = 0;
    int16_t twoDigitYearMax = 2059;
    int32_t selBlockOptions = 0xF, userResize = 3;
    int32_t vMax = -1, vBufferSize = 0, vOverlap = 0, vStyle = 0;
    bool vScrollSpecial = false;
    int32_t vScrollSpecialOptions = 0;
    int32_t vPhysTop = 1;
    TSSFloatFormat defFloatFormat;
    double defColWidth = 9, defRowHeight = 12; // characters, points
    intptr_t owner = 0, userData = 0, callBack = 0;
    std::map<QString, QString> customNames;
    QStringList calText;
    int16_t iteration = 0, maxIterations = 1, refStyle = 0;
    double maxChange = 0.001;
    std::map<int16_t, intptr_t> cursors;
    int16_t userColAction = 0;
    int32_t userSortCol = 0;
    int16_t userSortOrder = 0;
    std::map<int16_t, std::tuple<int32_t, int32_t, int16_t>> actionKeys;
    int16_t textTipStatus = 0;
    int32_t textTipDelay = 500;
    SSColor textTipBack = 0xFFFFFF, textTipFore = 0;
    // Header and corner colours of the enhanced look (kNoColor: the style's own).
    SSColor enhancedColHeader[10] = {kNoColor, kNoColor, kNoColor, kNoColor, kNoColor,
                                     kNoColor, kNoColor, kNoColor, kNoColor, kNoColor};
    SSColor enhancedRowHeader[10] = {kNoColor, kNoColor, kNoColor, kNoColor, kNoColor,
                                     kNoColor, kNoColor, kNoColor, kNoColor, kNoColor};
    SSColor enhancedCorner[6] = {kNoColor, kNoColor, kNoColor, kNoColor, kNoColor, kNoColor};
    int16_t tabStripLeftSheet = 0, tabStripPolicy = 0, tabEnhancedShape = 0;
    double tabStripRatio = 0.5;
    QFont tabStripFont;
    QFont defaultFont;
    int32_t autoSizeCols = 0, autoSizeRows = 0;
    TSSPrintFormat printFormat;
    intptr_t printProc = 0, printAppData = 0;
};

class SpreadSheet {
public:
    SpreadSheet();

    GridSettings settings;

    // ---- sheets
    SheetData& sheet() { return m_sheets[m_activeSheet]; }
    const SheetData& sheet() const { return m_sheets[m_activeSheet]; }
    int sheetCount() const { return int(m_sheets.size()); }
    bool setSheetCount(int count);
    int activeSheet() const { return m_activeSheet + 1; }
    bool setActiveSheet(int sheet1);
    SheetData* sheetAt(int sheet1);
    bool insertSheets(int index1, int count);
    bool deleteSheets(int index1, int count);
    bool moveSheets(int src1, int count, int dest1);
    // Every sheet with its contents, and putting them back (for a window re-creation).
    const std::vector<SheetData>& allSheets() const { return m_sheets; }
    void restoreSheets(std::vector<SheetData> sheets, int active1);

    // ---- dimensions
    int32_t maxCols() const { return sheet().maxCols; }
    int32_t maxRows() const { return sheet().maxRows; }
    bool setMaxCols(int32_t n);
    bool setMaxRows(int32_t n);

    // ---- addresses
    Area area(int32_t col, int32_t row) const;
    bool isHeaderAddress(int32_t n) const;
    bool validDataCell(int32_t col, int32_t row) const;

    // ---- contents
    bool setData(int32_t col, int32_t row, const QString& text);   // data text, typed form
    bool setValue(int32_t col, int32_t row, const QString& value); // unformatted value
    // The value v as its fixed text of the given decimals sets it (the same as
    // setValue(col, row, QString::number(v, 'f', decimals))), without making
    // that text when v needs no rounding.
    bool setNumber(int32_t col, int32_t row, double v, int decimals);
    QString data(int32_t col, int32_t row) const;
    QString value(int32_t col, int32_t row) const;
    bool hasData(int32_t col, int32_t row) const;
    bool setDataRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text, bool asValue);
    bool clearData(int32_t col, int32_t row, int32_t col2, int32_t row2);
    bool clear(int32_t col, int32_t row, int32_t col2, int32_t row2); // contents and settings
    // Cells that hold data: highest column and row.
    void dataCount(int32_t& cols, int32_t& rows) const;
    // Stored content, as kept (for files and copies).
    const Cell* cellAt(int32_t col, int32_t row) const;

    // ---- cell types and attributes
    TSS_CellType cellType(int32_t col, int32_t row) const;
    // The same without a copy; valid until the cell types change.
    const TSS_CellType& cellTypeRef(int32_t col, int32_t row) const;
    // The first row after rowStart up to rowEnd (column after colStart up to
    // colEnd) holding a match of text in column col (row row); -1 when none.
    int32_t searchCol(int32_t col, int32_t rowStart, int32_t rowEnd, const QString& text, int16_t flags) const;
    int32_t searchRow(int32_t row, int32_t colStart, int32_t colEnd, const QString& text, int16_t flags) const;
    bool setCellType(int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_CellType& t);
    bool setColor(int32_t col, int32_t row, int32_t col2, int32_t row2, SSColor back, SSColor fore);
    void color(int32_t col, int32_t row, SSColor& back, SSColor& fore) const;
    // The background given to the cell, its row or its column (not the
    // sheet-wide one); kNoColor when none is.
    SSColor ownBackColor(int32_t col, int32_t row) const;
    // The sheet-wide background (all cells), kNoColor when none is set.
    SSColor sheetBackColor() const;
    bool setLock(int32_t col, int32_t row, int32_t col2, int32_t row2, bool lock);
    bool lock(int32_t col, int32_t row) const;
    bool setFont(int32_t col, int32_t row, int32_t col2, int32_t row2, const QFont& font);
    QFont font(int32_t col, int32_t row) const;
    bool setBorder(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t type, int32_t style, SSColor color);
    CellBorders borders(int32_t col, int32_t row) const;
    bool setNote(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& note);
    QString note(int32_t col, int32_t row) const;
    bool setFormula(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& formula);
    QString formula(int32_t col, int32_t row) const;

    // ---- rows and columns
    RowData* rowData(int32_t row, bool create);
    const RowData* rowData(int32_t row) const;
    ColData* colData(int32_t col, bool create);
    const ColData* colData(int32_t col) const;
    double colWidth(int32_t col) const;
    double rowHeight(int32_t row) const;
    bool setColWidth(int32_t col, double width);
    bool setRowHeight(int32_t row, double height);
    bool showCol(int32_t col, bool show);
    bool showRow(int32_t row, bool show);
    bool isColHidden(int32_t col) const;
    bool isRowHidden(int32_t row) const;
    bool insertRows(int32_t row, int32_t count);
    bool deleteRows(int32_t row, int32_t count);
    bool insertCols(int32_t col, int32_t count);
    bool deleteCols(int32_t col, int32_t count);
    bool setColID(int32_t col, const QString& id);
    QString colID(int32_t col) const;
    int32_t colFromID(const QString& id) const; // -1 when none

    // ---- ranges
    bool copyRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest, bool move);
    bool swapRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest);
    // Sorts the rows (byRows) or columns of a block on up to three keys: column
    // (or row) numbers, order 1 ascending, 2 descending, 0 unused.
    bool sort(int32_t col, int32_t row, int32_t col2, int32_t row2, bool byRows,
              const std::vector<std::pair<int32_t, int16_t>>& keys);
    // A click on the header of `col` under the user column action: the rows
    // holding data sorted on it, ascending, or descending when the last such
    // sort was ascending on the same column; false, nothing changed, without
    // a sorting action, for a column out of range, or when the BeforeUserSort
    // notification cancels it.
    bool userSort(int32_t col);
    // The cursor set for a type, else for the default type; 0 when neither is set.
    intptr_t cursorFor(int16_t type) const;

    // ---- clipboard text: rows end with CR LF, cells separated by tabs
    QString clipOut(int32_t col, int32_t row, int32_t col2, int32_t row2, bool values) const;
    bool clipIn(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text, bool values);

    // ---- spans
    bool addSpan(int32_t col, int32_t row, int32_t numCols, int32_t numRows);
    bool removeSpan(int32_t col, int32_t row);
    // The span that covers a cell (its anchor and size); false when none.
    bool spanAt(int32_t col, int32_t row, CellSpan& span) const;

    // ---- selection
    bool isBlockSelected() const { return !settings.blocks.empty(); }
    bool isCellSelected(int32_t col, int32_t row) const;
    bool setActiveCell(int32_t col, int32_t row);

    // ---- settings by number
    bool getBool(int index) const;
    bool setBool(int index, bool value);

    // ---- editor state of the active cell (typing)
    bool editMode() const { return m_editing; }
    bool setEditMode(bool on);
    QString& editText() { return m_editText; }
    int32_t selStart = 0, selEnd = 0;

    // ---- notifications
    void setSink(SpreadNotifySink* sink) { m_sink = sink; }
    SpreadNotifySink* sink() const { return m_sink; }
    intptr_t notify(SpreadMessage message, intptr_t lParam) const;
    void command(SpreadCommand code) const;
    // Queues a notification; the packet is copied. Needs a running event loop.
    void postNotify(SpreadMessage message, const void* packet, size_t size) const;
    TSS_CellCoord cellSendingMsg{0, 0};

    TextContext textContext() const;

    // The window that shows the grid, when there is one.
    SpreadGeometry* geometry = nullptr;
    // Column widths are in characters of the default font, row heights in
    // points; the view converts them with these factors.
    double pixelsPerChar = 7.0;
    double pixelsPerPoint = 96.0 / 72.0;
    int32_t colWidthPixels(int32_t col) const;
    int32_t rowHeightPixels(int32_t row) const;
    // Widest data text of a column and tallest of a row, in the grid's units.
    double maxTextColWidth(int32_t col) const;
    double maxTextRowHeight(int32_t row) const;
    double textWidthUnits(const QString& text, const QFont& font) const;

    // Called by views after each change of content or layout.
    std::function<void(int32_t col, int32_t row, int32_t col2, int32_t row2)> onChanged;
    std::function<void()> onLayoutChanged;

    // Forgets everything: contents and settings.
    void reset();

private:
    std::vector<SheetData> m_sheets;
    int m_activeSheet = 0;
    SpreadNotifySink* m_sink = nullptr;
    bool m_editing = false;
    QString m_editText;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    CellAttr m_defaultAttr;
    struct ContextCache {
        QLocale locale;
        char16_t decimal, separator, currency;
        TextContext context;
    };
    mutable std::optional<ContextCache> m_cxCache;
    TextContext computeTextContext(const QLocale& loc) const;

    Cell* cell(int32_t col, int32_t row, bool create);
    // Puts a stored form into a data cell (an empty one into no cell at all).
    bool storeContent(int32_t col, int32_t row, const QString& stored);
    // Applies f to every attribute layer named by a block, clearing the
    // attribute in the layers below it (so the newest setting shows).
    bool applyAttr(int32_t col, int32_t row, int32_t col2, int32_t row2, const std::function<void(CellAttr&)>& set,
                   const std::function<void(CellAttr&)>& clear);
    template <class Get>
    auto resolve(int32_t col, int32_t row, Get get) const -> decltype(get(m_defaultAttr));
    bool normaliseBlock(int32_t& col, int32_t& row, int32_t& col2, int32_t& row2) const;
    void changed(int32_t col, int32_t row, int32_t col2, int32_t row2) const;
    void layoutChanged() const;
    friend class SpreadFiles;
};

using HSS = SpreadSheet*;

} // namespace platform::spread
