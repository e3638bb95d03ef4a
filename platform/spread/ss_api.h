/*
 * Declares a flat, C-style interface to a spreadsheet grid, in which the handle passed first ties
 * together the calls that read and write its cells, columns, sheets and settings. A cell type
 * takes two steps: a builder fills a TSS_CellType record, then SSSetCellType or SSSetCellTypeRange
 * gives that record to cells. Getters that return their value directly leave a failure looking
 * like a real 0 or false, while those that answer a bool and fill reference parameters keep the
 * two apart. A cell is given as column, then row, the reverse of Qt's item models, and since both
 * are int32_t a swapped pair still compiles.
 */
#pragma once
// The grid library's functions, each taking the grid first (HSS stands for the
// library's window handle; a null grid means "no window" and every call then
// fails or answers 0). Coordinates are 1-based; -1 means all columns or rows;
// header cells are addressed from SS_HEADER (-32767). Booleans answer true
// for success. Texts are QStrings; memory blocks are QByteArrays.
#include "platform/spread/spread_sheet.h"

#include <QByteArray>
#include <QFont>
#include <QRect>

namespace platform::spread {

// ---- grid settings by number (0..37) and grid-wide settings
bool SSGetBool(HSS h, int16_t index);
// The result tells whether the call succeeded, not what the setting now is. SSGetBool returns the
// setting itself, so there a null grid and a setting that is off both answer false.
bool SSSetBool(HSS h, int16_t index, bool value);
int16_t SSGetColHeaderDisplay(HSS h);
bool SSSetColHeaderDisplay(HSS h, int16_t display);
int16_t SSGetRowHeaderDisplay(HSS h);
bool SSSetRowHeaderDisplay(HSS h, int16_t display);
SSColor SSGetGridColor(HSS h);
bool SSSetGridColor(HSS h, SSColor color);
int32_t SSGetGridType(HSS h);
bool SSSetGridType(HSS h, int32_t type);
int16_t SSGetBackColorStyle(HSS h);
bool SSSetBackColorStyle(HSS h, int16_t style);
// Both colours come back through references, so the bool result is free to report failure. Check
// it before using them.
bool SSGetGrayAreaColor(HSS h, SSColor& back, SSColor& fore);
bool SSSetGrayAreaColor(HSS h, SSColor back, SSColor fore);
bool SSGetShadowColor(HSS h, SSColor& color, SSColor& text, SSColor& dark, SSColor& light);
bool SSSetShadowColor(HSS h, SSColor color, SSColor text, SSColor dark, SSColor light);
bool SSGetStartingNumbers(HSS h, int32_t& col, int32_t& row);
bool SSSetStartingNumbers(HSS h, int32_t col, int32_t row);
int16_t SSGetAppearanceStyle(HSS h);
bool SSSetAppearanceStyle(HSS h, int16_t style);
int16_t SSGetAppearance(HSS h);
bool SSSetAppearance(HSS h, int16_t appearance);
int16_t SSGetUseVisualStyles(HSS h);
bool SSSetUseVisualStyles(HSS h, int16_t value);
int16_t SSGetHighlightStyle(HSS h);
bool SSSetHighlightStyle(HSS h, int16_t value);
int16_t SSGetHighlightHeaders(HSS h);
bool SSSetHighlightHeaders(HSS h, int16_t value);
int16_t SSGetCellNoteIndicatorShape(HSS h);
bool SSSetCellNoteIndicatorShape(HSS h, int16_t value);
int16_t SSGetScrollBarStyle(HSS h);
bool SSSetScrollBarStyle(HSS h, int16_t value);
bool SSGetHighlightAlphaBlend(HSS h, SSColor& color, int16_t& value);
bool SSSetHighlightAlphaBlend(HSS h, SSColor color, int16_t value);
int16_t SSGetButtonDrawMode(HSS h);
bool SSSetButtonDrawMode(HSS h, int16_t mode);
int16_t SSGetTwoDigitYearMax(HSS h);
bool SSSetTwoDigitYearMax(HSS h, int16_t year);
int32_t SSGetColHeaderRows(HSS h);
bool SSSetColHeaderRows(HSS h, int32_t rows);
int32_t SSGetRowHeaderCols(HSS h);
bool SSSetRowHeaderCols(HSS h, int32_t cols);
int32_t SSGetColHeadersAutoTextIndex(HSS h);
bool SSSetColHeadersAutoTextIndex(HSS h, int32_t index);
int32_t SSGetRowHeadersAutoTextIndex(HSS h);
bool SSSetRowHeadersAutoTextIndex(HSS h, int32_t index);
intptr_t SSGetOwner(HSS h);
bool SSSetOwner(HSS h, intptr_t owner);
int16_t SSGetOperationMode(HSS h);
bool SSSetOperationMode(HSS h, int16_t mode);
int16_t SSGetUnitType(HSS h);
bool SSSetUnitType(HSS h, int16_t type);
int16_t SSGetEditEnterAction(HSS h);
bool SSSetEditEnterAction(HSS h, int16_t action);
bool SSGetEditMode(HSS h);
bool SSSetEditMode(HSS h, bool on);
int32_t SSGetMaxRows(HSS h);
bool SSSetMaxRows(HSS h, int32_t rows);
int32_t SSGetMaxCols(HSS h);
bool SSSetMaxCols(HSS h, int32_t cols);
int16_t SSGetActiveCellHighlightStyle(HSS h);
bool SSSetActiveCellHighlightStyle(HSS h, int16_t style);
// The mask holds several options in one number and the call passes the whole of it. To change one
// option, read the mask with SSGetSelBlockOptions, alter the bit and pass the result back.
bool SSSetSelBlockOptions(HSS h, int32_t mask);
int32_t SSGetSelBlockOptions(HSS h);
bool SSSetUserResize(HSS h, int32_t mask);
int32_t SSGetUserResize(HSS h);
// Resizing is addressed at two levels: SSSetUserResize takes a mask for the grid, while this pair
// takes a single option for one column and the next pair one for a row.
int16_t SSGetUserResizeCol(HSS h, int32_t col);
bool SSSetUserResizeCol(HSS h, int32_t col, int16_t option);
int16_t SSGetUserResizeRow(HSS h, int32_t row);
bool SSSetUserResizeRow(HSS h, int32_t row, int16_t option);
// The active cell arrives in two references, column first. Declare both variables as int32_t,
// since a non-const reference does not bind to an int16_t or a qint64.
bool SSGetActiveCell(HSS h, int32_t& col, int32_t& row);
bool SSSetActiveCell(HSS h, int32_t col, int32_t row);
bool SSGetTopLeftPrev(HSS h, int32_t& col, int32_t& row);
bool SSGetFreeze(HSS h, int32_t& cols, int32_t& rows);
bool SSSetFreeze(HSS h, int32_t cols, int32_t rows);
// Library-wide: texts of the date picker (tab-separated lists).
bool SSSetCalText(const QString& shortDays, const QString& longDays, const QString& shortMonths,
                  const QString& longMonths, const QString& okText, const QString& cancelText);
// Takes no grid, like SSSetCalText, because the texts are shared: changing them for one grid
// changes them for the others too. As the lists are split at tabs, a day or month name cannot
// contain one.
QStringList SSGetCalText();

// ---- virtual rows
int32_t SSVGetMax(HSS h);
bool SSVSetMax(HSS h, int32_t max);
// Size and overlap are read and set as a pair. To change only one of them, fetch both here and
// pass the other back unchanged to SSVSetBufferSize.
bool SSVGetBufferSize(HSS h, int32_t& size, int32_t& overlap);
bool SSVSetBufferSize(HSS h, int32_t size, int32_t overlap);
int32_t SSVGetStyle(HSS h);
bool SSVSetStyle(HSS h, int32_t style);
int32_t SSVGetPhysBufferSize(HSS h);
int32_t SSVGetPhysBufferTop(HSS h);
bool SSVScrollGetSpecial(HSS h, int16_t& options);
bool SSVScrollSetSpecial(HSS h, bool on, int16_t options);

// ---- sheets
int16_t SSGetSheetCount(HSS h);
bool SSSetSheetCount(HSS h, int16_t count);
int16_t SSGetActiveSheet(HSS h);
bool SSSetActiveSheet(HSS h, int16_t sheet);
// The functions for cells have no sheet parameter, so the sheet they work on is state kept by the
// grid, not something the call shows. The active sheet and this one have separate getters and
// setters; do not take one number for the other.
int16_t SSGetSheet(HSS h);
bool SSSetSheet(HSS h, int16_t sheet);
int16_t SSGetTabStripLeftSheet(HSS h);
bool SSSetTabStripLeftSheet(HSS h, int16_t sheet);
int16_t SSGetTabStripPolicy(HSS h);
bool SSSetTabStripPolicy(HSS h, int16_t policy);
double SSGetTabStripRatio(HSS h);
bool SSSetTabStripRatio(HSS h, double ratio);
bool SSSetTabStripFont(HSS h, const QFont& font);
int16_t SSGetTabEnhancedShape(HSS h);
bool SSSetTabEnhancedShape(HSS h, int16_t shape);
// Sheets are given as an index and a count, whereas the row and column calls such as SSDelRowRange
// take two ends. Three sheets from index 2 are (2, 3); the three rows from 2 are (2, 4).
bool SSInsertSheets(HSS h, int16_t index, int16_t count);
bool SSDeleteSheets(HSS h, int16_t index, int16_t count);
bool SSMoveSheets(HSS h, int16_t src, int16_t count, int16_t dest);
bool SSResetSheet(HSS h, int16_t index);
QString SSGetSheetName(HSS h, int16_t index);
bool SSSetSheetName(HSS h, int16_t index, const QString& name);
bool SSGetSheetVisible(HSS h, int16_t index);
bool SSSetSheetVisible(HSS h, int16_t index, bool visible);

// ---- cell types (the builders fill the caller's record and return it)
TSS_CellType* SSSetTypeEdit(HSS h, TSS_CellType* ct, int32_t style, int32_t len, int16_t chrSet, int16_t chrCase);
// Format, min and max are passed by address, so they must stay alive at least until the call
// returns.
TSS_CellType* SSSetTypeDate(HSS h, TSS_CellType* ct, int32_t style, const TDateFormat* format, const TDateDMY* min,
                            const TDateDMY* max);
TSS_CellType* SSSetTypeTime(HSS h, TSS_CellType* ct, int32_t style, const TTimeFormat* format, const TTimeHMS* min,
                            const TTimeHMS* max);
TSS_CellType* SSSetTypeFloat(HSS h, TSS_CellType* ct, int32_t style, int16_t left, int16_t right, double min,
                             double max);
TSS_CellType* SSSetTypeFloatExt(HSS h, TSS_CellType* ct, int32_t style, int16_t left, int16_t right, double min,
                                double max, const TSSFloatFormat* format);
// No column or row is passed, so building a type changes no cell by itself. Because the record is
// returned, the call can be nested: SSSetCellType(h, 2, -1, SSSetTypeInteger(h, &ct, 0, 100))
// gives the whole of column 2 an integer type from 0 to 100.
TSS_CellType* SSSetTypeInteger(HSS h, TSS_CellType* ct, int32_t min, int32_t max);
TSS_CellType* SSSetTypeIntegerExt(HSS h, TSS_CellType* ct, int32_t style, int32_t min, int32_t max, bool spinWrap,
                                  int32_t spinInc);
TSS_CellType* SSSetTypeNumber(HSS h, TSS_CellType* ct, int32_t style, int16_t right, double min, double max,
                              bool showSeparator);
TSS_CellType* SSSetTypeNumberEx(HSS h, TSS_CellType* ct, int32_t style, int16_t right, double min, double max,
                                bool showSeparator, const QString& decimal, const QString& separator,
                                int16_t leadingZero, int16_t negStyle, bool spin, bool spinWrap, double spinInc);
// An array parameter is really a pointer, so the compiler does not check the bound of six. Pass
// six elements in both arrays even when fewer pictures are wanted.
TSS_CellType* SSSetTypeCheckBox(HSS h, TSS_CellType* ct, int32_t style, const QString& text, const intptr_t pictures[6],
                                const int16_t pictureTypes[6]);
TSS_CellType* SSSetTypeOwnerDraw(HSS h, TSS_CellType* ct, int32_t style);
TSS_CellType* SSSetTypePic(HSS h, TSS_CellType* ct, int32_t style, const QString& mask);
TSS_CellType* SSSetTypePicture(HSS h, TSS_CellType* ct, int32_t style, const QString& pictName);
// The picture and the palette travel as plain integers, so the compiler cannot tell one from the
// other or from an unrelated number. Keep their order.
TSS_CellType* SSSetTypePictureHandle(HSS h, TSS_CellType* ct, int32_t style, intptr_t pict, intptr_t pal,
                                     bool deleteHandle);
TSS_CellType* SSSetTypeStaticText(HSS h, TSS_CellType* ct, int32_t style);
TSS_CellType* SSSetTypeButton(HSS h, TSS_CellType* ct, int32_t style, const QString& text, const QString& picture,
                              int16_t pictureType, const QString& pictureDown, int16_t pictureDownType,
                              int16_t buttonType, int16_t shadowSize, const TSuperBtnColor* colors);
// Items: each item followed by a tab (a last item without one is taken too).
TSS_CellType* SSSetTypeComboBox(HSS h, TSS_CellType* ct, int32_t style, const QString& items);
// The items string has the same form as for SSSetTypeComboBox: "Red\tGreen\t" and "Red\tGreen"
// both give two items.
TSS_CellType* SSSetTypeComboBoxEx(HSS h, TSS_CellType* ct, int32_t style, const QString& items, int16_t maxRows,
                                  int16_t maxEditLen, int16_t comboWidth, intptr_t hWndDropDown, int16_t autoSearch);
bool SSGetCellType(HSS h, int32_t col, int32_t row, TSS_CellType* ct);
// Second step after a builder: the record is taken as const and is not altered here, so one record
// can be given to several cells in turn.
bool SSSetCellType(HSS h, int32_t col, int32_t row, const TSS_CellType* ct);
bool SSSetCellTypeRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_CellType* ct);

// ---- contents
bool SSSetData(HSS h, int32_t col, int32_t row, const QString& text);
QString SSGetData(HSS h, int32_t col, int32_t row);
int32_t SSGetDataLen(HSS h, int32_t col, int32_t row);
bool SSSetDataRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text);
bool SSSetValue(HSS h, int32_t col, int32_t row, const QString& value);
QString SSGetValue(HSS h, int32_t col, int32_t row);
int32_t SSGetValueLen(HSS h, int32_t col, int32_t row);
bool SSSetValueRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& value);
bool SSSetFloat(HSS h, int32_t col, int32_t row, double value);
// The number comes back in value and the result reports success, so a cell holding 0.0 is not
// confused with a failed read. Test the result first.
bool SSGetFloat(HSS h, int32_t col, int32_t row, double& value);
bool SSSetFloatRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, double value);
bool SSSetInteger(HSS h, int32_t col, int32_t row, int32_t value);
bool SSGetInteger(HSS h, int32_t col, int32_t row, int32_t& value);
bool SSSetIntegerRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t value);
// Text of a number as a float cell type shows it (valueFlag: plain value text).
bool SSFloatFormat(HSS h, const TSS_CellType* ct, double value, QString& text, bool valueFlag);
bool SSClear(HSS h, int32_t col, int32_t row);
bool SSClearData(HSS h, int32_t col, int32_t row);
bool SSClearRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2);
bool SSClearDataRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2);
bool SSGetDataCnt(HSS h, int32_t& cols, int32_t& rows);
bool SSClipIn(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text);
QString SSClipOut(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2);
bool SSClipValueIn(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text);
QString SSClipValueOut(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2);
int32_t SSGetColID(HSS h, int32_t col, QString& id);
bool SSSetColID(HSS h, int32_t col, const QString& id);
// The way back from SSSetColID: it finds the column number from the ID, so callers can hold on to
// the ID rather than to a number that shifts when columns are inserted or deleted.
int32_t SSGetColFromID(HSS h, const QString& id);

// ---- attributes
bool SSGetColor(HSS h, int32_t col, int32_t row, SSColor& back, SSColor& fore);
// Background and text colour are always passed together. To change only one, read both with
// SSGetColor and hand the other back.
bool SSSetColor(HSS h, int32_t col, int32_t row, SSColor back, SSColor fore);
bool SSSetColorRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, SSColor back, SSColor fore);
bool SSGetOddEvenRowColor(HSS h, SSColor& backOdd, SSColor& foreOdd, SSColor& backEven, SSColor& foreEven);
bool SSSetOddEvenRowColor(HSS h, SSColor backOdd, SSColor foreOdd, SSColor backEven, SSColor foreEven);
bool SSGetSelColor(HSS h, SSColor& back, SSColor& fore);
bool SSSetSelColor(HSS h, SSColor back, SSColor fore);
SSColor SSGetCellNoteIndicatorColor(HSS h);
bool SSSetCellNoteIndicatorColor(HSS h, SSColor color);
bool SSGetLockColor(HSS h, SSColor& back, SSColor& fore);
bool SSSetLockColor(HSS h, SSColor back, SSColor fore);
bool SSGetLock(HSS h, int32_t col, int32_t row);
bool SSSetLock(HSS h, int32_t col, int32_t row, bool lock);
bool SSSetLockRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, bool lock);
bool SSGetBorder(HSS h, int32_t col, int32_t row, int32_t& type, int32_t& style, SSColor& color);
bool SSSetBorder(HSS h, int32_t col, int32_t row, int32_t type, int32_t style, SSColor color);
bool SSSetBorderRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t type, int32_t style,
                      SSColor color);
// Style and colour of each side: left, top, right, bottom.
bool SSGetBorderEx(HSS h, int32_t col, int32_t row, int32_t styles[4], SSColor colors[4]);
// Returns a QFont by value, so changing the result leaves the cell as it was until the font is
// passed to SSSetFont.
QFont SSGetFont(HSS h, int32_t col, int32_t row);
bool SSSetFont(HSS h, int32_t col, int32_t row, const QFont& font, bool deleteFont);
bool SSSetFontRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QFont& font, bool deleteFont);
bool SSGetColPageBreak(HSS h, int32_t col);
bool SSSetColPageBreak(HSS h, int32_t col, bool on);
bool SSGetRowPageBreak(HSS h, int32_t row);
bool SSSetRowPageBreak(HSS h, int32_t row, bool on);
bool SSIsRowHidden(HSS h, int32_t row);
bool SSIsColHidden(HSS h, int32_t col);
// The mouse cursor of a part of the grid: the types below, each a bit; the
// cursor 0 is the grid's own for that part, SS_CURSOR_ARROW the arrow, any
// other value a Qt::CursorShape. The cells show the default type's cursor,
// the column and row headers their types' (else the default type's).
inline constexpr int16_t SS_CURSORTYPE_DEFAULT = 1;
inline constexpr int16_t SS_CURSORTYPE_COLRESIZE = 2;
inline constexpr int16_t SS_CURSORTYPE_ROWRESIZE = 4;
inline constexpr int16_t SS_CURSORTYPE_BUTTON = 8;
inline constexpr int16_t SS_CURSORTYPE_GRAYAREA = 16;
inline constexpr int16_t SS_CURSORTYPE_LOCKEDCELL = 32;
inline constexpr int16_t SS_CURSORTYPE_COLHEADER = 64;
inline constexpr int16_t SS_CURSORTYPE_ROWHEADER = 128;
inline constexpr intptr_t SS_CURSOR_DEFAULT = 0;
// The arrow needs a value of its own because Qt::ArrowCursor is 0, which here already means the
// grid's own cursor. Passing Qt::ArrowCursor converted to a number therefore gives
// SS_CURSOR_DEFAULT, not an arrow.
inline constexpr intptr_t SS_CURSOR_ARROW = -1;
intptr_t SSGetCursor(HSS h, int16_t type);
// A type of several bits sets each of them.
bool SSSetCursor(HSS h, int16_t type, intptr_t cursor);
// What a click on a column header does: SS_USERCOLACTION_DEFAULT selects the
// column; SORT sorts the data rows on it, ascending first and the other way
// at the next click, with the sort indicator shown; SORTNOINDICATOR the same
// without the indicator. The sort is announced before (BeforeUserSort, which
// may cancel it) and after (AfterUserSort). Setting the action forgets the
// last user sort (the rows shown again are unsorted).
inline constexpr int16_t SS_USERCOLACTION_DEFAULT = 0;
inline constexpr int16_t SS_USERCOLACTION_SORT = 1;
inline constexpr int16_t SS_USERCOLACTION_SORTNOINDICATOR = 2;
int16_t SSGetUserColAction(HSS h);
// Read SSGetUserSortCol before calling this if the sorted column is still needed, since it is
// forgotten here.
bool SSSetUserColAction(HSS h, int16_t action);
// The column the user sorted last (0 none) and its order (1 ascending, 2 descending).
int32_t SSGetUserSortCol(HSS h, int16_t* order = nullptr);
bool SSGetDefFloatFormat(HSS h, TSSFloatFormat& format);
bool SSSetDefFloatFormat(HSS h, const TSSFloatFormat& format);
// False: formulas are stored with their cells but never computed.
bool SSBuildDependencies(HSS h);
bool SSAddCustomFunction(HSS h, const QString& name, int16_t paramCnt, intptr_t proc);
bool SSAddCustomFunctionExt(HSS h, const QString& name, int16_t minParams, int16_t maxParams, intptr_t proc,
                            int32_t flags);
// As formulas are stored without being computed, success here does not mean that the cell will
// show a result. Code that needs the calculated value has to work it out and store it itself.
bool SSSetFormula(HSS h, int32_t col, int32_t row, const QString& formula, bool buildDependencies);
bool SSSetFormulaRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& formula,
                       bool buildDependencies);
int16_t SSGetFormula(HSS h, int32_t col, int32_t row, QString& formula);
int16_t SSGetFormulaLen(HSS h, int32_t col, int32_t row);
bool SSValidateFormula(HSS h, const QString& formula);
bool SSReCalc(HSS h);
bool SSReCalcCell(HSS h, int32_t col, int32_t row);
bool SSGetIteration(HSS h, int16_t& maxIterations, double& maxChange);
bool SSSetIteration(HSS h, bool iteration, int16_t maxIterations, double maxChange);
int16_t SSGetRefStyle(HSS h);
bool SSSetRefStyle(HSS h, int16_t style);
int32_t SSGetButtonText(HSS h, int32_t col, int32_t row, QString& text);
bool SSSetButtonText(HSS h, int32_t col, int32_t row, const QString& text);
bool SSIsFetchCellNote(HSS h);
int32_t SSGetCellNote(HSS h, int32_t col, int32_t row, QString* note);
bool SSSetCellNote(HSS h, int32_t col, int32_t row, const QString& note);
bool SSSetCellNoteRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& note);
int16_t SSGetCellNoteIndicator(HSS h);
bool SSSetCellNoteIndicator(HSS h, int16_t value);
int32_t SSGetPrintPageCount(HSS h);
bool SSGetActionKey(HSS h, int16_t action, bool& shift, bool& ctrl, int16_t& key);
// Both modifiers and the key are replaced in one call. Start from SSGetActionKey when only one of
// the three should change.
bool SSSetActionKey(HSS h, int16_t action, bool shift, bool ctrl, int16_t key);
bool SSGetTextTip(HSS h, int16_t& status, int32_t& delay, QFont* font, SSColor& back, SSColor& fore);
bool SSSetTextTip(HSS h, int16_t status, int32_t delay, const QFont* font, SSColor back, SSColor fore);

// ---- spans
bool SSAddCellSpan(HSS h, int32_t col, int32_t row, int32_t numCols, int32_t numRows);
bool SSRemoveCellSpan(HSS h, int32_t col, int32_t row);
// 0: no span; 1: the cell anchors a span; 2: the cell is covered by one.
int16_t SSGetCellSpan(HSS h, int32_t col, int32_t row, int32_t& anchorCol, int32_t& anchorRow, int32_t& numCols,
                      int32_t& numRows);

// ---- selection and the cell editor
bool SSGetSelectBlock(HSS h, TSS_CellCoord& ul, TSS_CellCoord& lr);
bool SSSetSelectBlock(HSS h, const TSS_CellCoord& ul, const TSS_CellCoord& lr);
// List and count are separate, so count must not exceed the number of blocks that list points to.
bool SSSetMultiSelBlocks(HSS h, const TSS_SelBlock* list, int16_t count);
// The vector is returned by value and belongs to the caller; changing it does not change the
// selection. To restore a selection later, pass its data() and the count back to
// SSSetMultiSelBlocks.
std::vector<TSS_SelBlock> SSGetMultiSelBlocks(HSS h, int16_t& count);
bool SSAddMultiSelBlocks(HSS h, const TSS_SelBlock& block);
bool SSDeSelectBlock(HSS h);
bool SSGetCurrSelBlockPos(HSS h, int32_t& col, int32_t& row);
bool SSIsCellInSelection(HSS h, int32_t col, int32_t row);
intptr_t SSSelModeSendMessage(HSS h, uint16_t msg, intptr_t p1, intptr_t p2, intptr_t p3);
// This and the next three functions deal with the selected text in the cell editor, not with
// selected cells; SSGetSelectBlock and the multi-selection functions do that. This is why no
// column or row is passed.
bool SSGetSel(HSS h, int32_t& selStart, int32_t& selEnd);
bool SSSetSel(HSS h, int32_t selStart, int32_t selEnd);
bool SSReplaceSel(HSS h, const QString& text);
int32_t SSGetSelText(HSS h, QString& text);

// Combo-box messages to the list of a cell (row -1: the column).
enum : uint16_t {
    // The values equal those of the Win32 combo-box messages of the same names. The enum is
    // unscoped with uint16_t beneath it, so a message goes straight into the msg parameter of
    // SSComboBoxSendMessage without a cast.
    CB_ADDSTRING = 323,
    CB_GETCOUNT = 326,
    CB_GETCURSEL = 327,
    CB_GETLBTEXT = 328,
    CB_RESETCONTENT = 331,
    CB_SETCURSEL = 334,
};
// CB_ADDSTRING takes lParam = const char16_t* (null-terminated); CB_GETLBTEXT
// writes the item wParam into lParam = char16_t[256]. -1 answers an error.
intptr_t SSComboBoxSendMessage(HSS h, int32_t col, int32_t row, uint16_t msg, intptr_t wParam, intptr_t lParam);

// ---- rows, columns, sizes
bool SSGetMaxTextColWidth(HSS h, int32_t col, double& width);
bool SSGetMaxTextRowHeight(HSS h, int32_t row, double& height);
bool SSGetMaxTextCellSize(HSS h, int32_t col, int32_t row, double& width, double& height);
bool SSShowCell(HSS h, int32_t col, int32_t row, int16_t position);
bool SSShowActiveCell(HSS h, int16_t position);
bool SSShowCol(HSS h, int32_t col, bool show);
bool SSShowRow(HSS h, int32_t row, bool show);
// kind 0: partly visible counts, 1: only wholly visible.
bool SSGetVisible(HSS h, int32_t col, int32_t row, int16_t kind);
// Only one cell is given for the destination, because the size of the block follows from the
// source range. The same holds for SSMoveRange and SSCopyRange.
bool SSSwapRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest);
bool SSMoveRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest);
bool SSCopyRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest);
bool SSSetColWidth(HSS h, int32_t col, double width);
bool SSGetColWidth(HSS h, int32_t col, double& width);
bool SSSetRowHeight(HSS h, int32_t row, double height);
bool SSGetRowHeight(HSS h, int32_t row, double& height);
// Pixels are whole numbers here, while SSSetColWidth takes a double. A pixel count passed to
// SSSetColWidth converts silently and is then read in the wrong measure.
bool SSSetColWidthInPixels(HSS h, int32_t col, int32_t pixels);
bool SSGetColWidthInPixels(HSS h, int32_t col, int32_t& pixels);
bool SSSetRowHeightInPixels(HSS h, int32_t row, int32_t pixels);
bool SSGetRowHeightInPixels(HSS h, int32_t row, int32_t& pixels);
// The result is an int16_t, so the largest width it can express is 32767 twips, about 22.7 inches
// at 1440 twips to the inch.
int16_t SSColWidthToLogUnits(HSS h, double width);
// Takes the row as well as the height, unlike the column conversion. Use the same row again in
// SSLogUnitsToRowHeight when converting back.
int16_t SSRowHeightToLogUnits(HSS h, int32_t row, double height);
bool SSLogUnitsToColWidth(HSS h, int16_t twips, double& width);
bool SSLogUnitsToRowHeight(HSS h, int32_t row, int16_t twips, double& height);
bool SSGetTopLeftCell(HSS h, int32_t& col, int32_t& row);
bool SSGetBottomRightCell(HSS h, int32_t& col, int32_t& row);
// The cell found comes before the point searched for: col and row are filled, x and y are read.
// All four are int32_t, so passing the point first still compiles if they are variables, and it
// would overwrite the point.
bool SSGetCellFromPixel(HSS h, int32_t& col, int32_t& row, int32_t x, int32_t y);
// Take the size from width() and height(): QRect's right() and bottom() are one less than left() +
// width() and top() + height().
bool SSGetCellRect(HSS h, int32_t col, int32_t row, QRect& rect);
bool SSGetClientRect(HSS h, QRect& rect);
bool SSGetFirstValidCell(HSS h, int32_t& col, int32_t& row);
bool SSGetLastValidCell(HSS h, int32_t& col, int32_t& row);
bool SSGetCellSendingMsg(HSS h, int32_t& col, int32_t& row);
bool SSGetColUserData(HSS h, int32_t col, int32_t& data);
bool SSSetColUserData(HSS h, int32_t col, int32_t data);
bool SSGetRowUserData(HSS h, int32_t row, int32_t& data);
bool SSSetRowUserData(HSS h, int32_t row, int32_t data);
intptr_t SSGetUserData(HSS h);
bool SSSetUserData(HSS h, intptr_t data);
intptr_t SSGetCallBack(HSS h);
bool SSSetCallBack(HSS h, intptr_t callBack);
bool SSSetCustomName(HSS h, const QString& name, const QString& value);
QString SSQueryCustomName(HSS h, const QString& name);
QString SSGetCustomName(HSS h, const QString& name);
bool SSSetAutoSizeVisible(HSS h, int32_t visibleCols, int32_t visibleRows);
bool SSGetAutoSizeVisible(HSS h, int32_t& visibleCols, int32_t& visibleRows);
bool SSInsRow(HSS h, int32_t row);
// Takes both ends of the range, not a row and a count: (3, 5) stands for rows 3, 4 and 5, which is
// three rows.
bool SSInsRowRange(HSS h, int32_t row, int32_t row2);
bool SSDelRow(HSS h, int32_t row);
bool SSDelRowRange(HSS h, int32_t row, int32_t row2);
bool SSInsCol(HSS h, int32_t col);
bool SSInsColRange(HSS h, int32_t col, int32_t col2);
bool SSDelCol(HSS h, int32_t col);
bool SSDelColRange(HSS h, int32_t col, int32_t col2);

// ---- sorting: sortBy 0 rows, 1 columns; key order 0 none, 1 ascending, 2 descending
#pragma pack(push, 1)
struct [[gnu::packed]] TSS_Sort {
    // A record left at its defaults says rows, with all three keys switched off by order 0. Set at
    // least the first key's reference and order. To sort rows on column 2 downwards, leave SortBy
    // at 0 and set Key1Reference = 2 and Key1Order = 2.
    int16_t SortBy = 0;
    int32_t Key1Reference = 0;
    int16_t Key1Order = 0;
    int32_t Key2Reference = 0;
    int16_t Key2Order = 0;
    int32_t Key3Reference = 0;
    int16_t Key3Order = 0;
};
// Stops the build if a field is added or the packing is lost, because either would move the bytes
// that users of this layout rely on.
static_assert(sizeof(TSS_Sort) == 20);
// One key for SSSortEx. Packed to 6 bytes instead of 8, so in an array the second key begins at
// byte 6 and the third at byte 12.
struct [[gnu::packed]] TSS_SortKEY {
    int32_t Reference = 0;
    int16_t wOrder = 0;
};
static_assert(sizeof(TSS_SortKEY) == 6);
#pragma pack(pop)
bool SSSort(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_Sort& sort);
// Serves sorts that need more than the three keys of TSS_Sort. Direction and keys are passed
// separately, and keys must point to at least keyCount records.
bool SSSortEx(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int16_t sortBy, const TSS_SortKEY* keys,
              int16_t keyCount);

// Searching: the first row after rowStart (first column after colStart) up to
// rowEnd (colEnd; -1 or beyond the data: to the last one holding data) whose
// cell matches text; -1 when none. Flags: 2 a part of the cell may match,
// 8 letter case counts; 0 the whole cell, any case.
enum : int16_t { SS_SEARCHFLAGS_PARTIALMATCH = 2, SS_SEARCHFLAGS_CASESENSITIVE = 8 };
// As rowStart itself is not searched, start with 0 to include row 1 and pass each row found as the
// next rowStart to get the following match. If that gives row 4, search again from 4, until the
// answer is -1. Stop there and do not use -1 as a row, because elsewhere it means all rows.
int32_t SSSearchCol(HSS h, int32_t col, int32_t rowStart, int32_t rowEnd, const QString& text, int16_t flags);
// The same search along a row: here the row comes first and the column bounds after it, so the
// usual order of column before row does not apply.
int32_t SSSearchRow(HSS h, int32_t row, int32_t colStart, int32_t colEnd, const QString& text, int16_t flags);

// The colours of the enhanced headers: ten for the column headers, ten for the
// row headers, six for the corner.
bool SSSetEnhancedColumnHeaderColors(HSS h, const SSColor colors[10]);
bool SSSetEnhancedRowHeaderColors(HSS h, const SSColor colors[10]);
bool SSSetEnhancedCornerColors(HSS h, const SSColor colors[6]);
// The caller provides the storage: ten elements here and for the row headers, six for the corner.
// To change a single colour, fill the array with this getter, replace the element and pass the
// whole array to the matching setter.
bool SSGetEnhancedColumnHeaderColors(HSS h, SSColor colors[10]);
bool SSGetEnhancedRowHeaderColors(HSS h, SSColor colors[10]);
bool SSGetEnhancedCornerColors(HSS h, SSColor colors[6]);

} // namespace platform::spread
