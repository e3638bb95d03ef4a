/*
 * These free functions are a flat call interface over a grid handle: they check the handle and
 * often the arguments, then read or write the handle's settings or pass the call to a method of
 * the grid. Failure is told by the return value alone (false, 0, -1, a null pointer or an empty
 * string). The cell type builders need no grid: they fill a struct owned by the caller, which
 * SSSetCellType or SSSetCellTypeRange then applies to cells. Many setters end by calling
 * onLayoutChanged when one is set, and questions about pixels and visible cells go through the
 * handle's geometry, so they fail while it has none. The calendar texts are the one state kept
 * outside the handles.
 */
#include "platform/spread/ss_api.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace platform::spread {

namespace {

// Getter/setter pairs over one field of the settings.
#define SS_FIELD(Type, Get, Set, field) \
    Type Get(HSS h) { return h ? Type(h->settings.field) : Type{}; } \
    bool Set(HSS h, Type v) \
    { \
        if (!h) \
            return false; \
        h->settings.field = v; \
        if (h->onLayoutChanged) \
            h->onLayoutChanged(); \
        return true; \
    }

// Items are divided by tabs, and one empty item at the end is dropped so that a list may close
// with a tab. "A\tB\t" gives A and B; "A\t\tB" keeps its empty middle item; "A\t\t" still keeps
// one empty item after A.
QStringList splitItems(const QString& items)
{
    QStringList list = items.split(u'\t');
    // Splitting an empty string yields one empty item, which this also removes, so no text means a
    // list of no items rather than a list with one blank line.
    if (!list.isEmpty() && list.back().isEmpty())
        list.pop_back();
    return list;
}

// Shared start of the cell type builders. The whole struct is reset before the type and style go
// in, so nothing survives from an earlier use and a builder sets just what its own type needs. The
// caller must have checked the pointer, and the arguments of a builder must not refer into the
// struct being filled, because the reset comes before they are read.
TSS_CellType& init(TSS_CellType* ct, uint8_t typ, int32_t style)
{
    *ct = TSS_CellType{};
    ct->Typ = typ;
    ct->Style = style;
    return *ct;
}

} // namespace

// ---------------------------------------------------------------- settings

bool SSGetBool(HSS h, int16_t index) { return h && h->getBool(index); }
bool SSSetBool(HSS h, int16_t index, bool value) { return h && h->setBool(index, value); }
// The pairs made by SS_FIELD take any value as it comes: no range is checked, and the layout hook
// runs even when the value did not change. A null handle reads as zero, which a caller cannot tell
// from a stored zero. Settings that need a check, or that go with a second value, have functions
// written out further down.
SS_FIELD(int16_t, SSGetColHeaderDisplay, SSSetColHeaderDisplay, colHeaderDisplay)
SS_FIELD(int16_t, SSGetRowHeaderDisplay, SSSetRowHeaderDisplay, rowHeaderDisplay)
SS_FIELD(SSColor, SSGetGridColor, SSSetGridColor, gridColor)
SS_FIELD(int32_t, SSGetGridType, SSSetGridType, gridType)
SS_FIELD(int16_t, SSGetBackColorStyle, SSSetBackColorStyle, backColorStyle)
SS_FIELD(int16_t, SSGetAppearanceStyle, SSSetAppearanceStyle, appearanceStyle)
SS_FIELD(int16_t, SSGetAppearance, SSSetAppearance, appearance)
SS_FIELD(int16_t, SSGetUseVisualStyles, SSSetUseVisualStyles, visualStyles)
SS_FIELD(int16_t, SSGetHighlightStyle, SSSetHighlightStyle, highlightStyle)
SS_FIELD(int16_t, SSGetHighlightHeaders, SSSetHighlightHeaders, highlightHeaders)
SS_FIELD(int16_t, SSGetCellNoteIndicatorShape, SSSetCellNoteIndicatorShape, noteShape)
SS_FIELD(int16_t, SSGetScrollBarStyle, SSSetScrollBarStyle, scrollBarStyle)
SS_FIELD(int16_t, SSGetButtonDrawMode, SSSetButtonDrawMode, buttonDrawMode)
SS_FIELD(int16_t, SSGetTwoDigitYearMax, SSSetTwoDigitYearMax, twoDigitYearMax)
SS_FIELD(int32_t, SSGetColHeadersAutoTextIndex, SSSetColHeadersAutoTextIndex, colHeadersAutoTextIndex)
SS_FIELD(int32_t, SSGetRowHeadersAutoTextIndex, SSSetRowHeadersAutoTextIndex, rowHeadersAutoTextIndex)
SS_FIELD(intptr_t, SSGetOwner, SSSetOwner, owner)
SS_FIELD(int16_t, SSGetOperationMode, SSSetOperationMode, operationMode)
SS_FIELD(int16_t, SSGetUnitType, SSSetUnitType, unitType)
SS_FIELD(int16_t, SSGetEditEnterAction, SSSetEditEnterAction, editEnterAction)
SS_FIELD(int16_t, SSGetActiveCellHighlightStyle, SSSetActiveCellHighlightStyle, activeCellHighlight)
SS_FIELD(int32_t, SSGetSelBlockOptions, SSSetSelBlockOptions, selBlockOptions)
SS_FIELD(int32_t, SSGetUserResize, SSSetUserResize, userResize)
SS_FIELD(int32_t, SSVGetStyle, SSVSetStyle, vStyle)
SS_FIELD(int16_t, SSGetTabStripLeftSheet, SSSetTabStripLeftSheet, tabStripLeftSheet)
SS_FIELD(int16_t, SSGetTabStripPolicy, SSSetTabStripPolicy, tabStripPolicy)
SS_FIELD(double, SSGetTabStripRatio, SSSetTabStripRatio, tabStripRatio)
SS_FIELD(int16_t, SSGetTabEnhancedShape, SSSetTabEnhancedShape, tabEnhancedShape)
SS_FIELD(intptr_t, SSGetUserData, SSSetUserData, userData)
SS_FIELD(intptr_t, SSGetCallBack, SSSetCallBack, callBack)
SS_FIELD(int16_t, SSGetRefStyle, SSSetRefStyle, refStyle)
SS_FIELD(int16_t, SSGetCellNoteIndicator, SSSetCellNoteIndicator, noteIndicator)
SS_FIELD(SSColor, SSGetCellNoteIndicatorColor, SSSetCellNoteIndicatorColor, noteIndicatorColor)

bool SSGetGrayAreaColor(HSS h, SSColor& back, SSColor& fore)
{
    if (!h)
        return false;
    back = h->settings.grayBack;
    fore = h->settings.grayFore;
    return true;
}

bool SSSetGrayAreaColor(HSS h, SSColor back, SSColor fore)
{
    if (!h)
        return false;
    // These two colours are stored without a call of onLayoutChanged, whereas the grid colour, set
    // through SS_FIELD, does make that call.
    h->settings.grayBack = back;
    h->settings.grayFore = fore;
    return true;
}

bool SSGetShadowColor(HSS h, SSColor& color, SSColor& text, SSColor& dark, SSColor& light)
{
    if (!h)
        return false;
    // The slots of shadow are, from 0: colour, text, dark, light. SSSetShadowColor fills them in
    // the same order, and the two must be changed together.
    color = h->settings.shadow[0], text = h->settings.shadow[1], dark = h->settings.shadow[2],
    light = h->settings.shadow[3];
    return true;
}

bool SSSetShadowColor(HSS h, SSColor color, SSColor text, SSColor dark, SSColor light)
{
    if (!h)
        return false;
    h->settings.shadow[0] = color, h->settings.shadow[1] = text, h->settings.shadow[2] = dark,
    h->settings.shadow[3] = light;
    return true;
}

bool SSGetStartingNumbers(HSS h, int32_t& col, int32_t& row)
{
    if (!h)
        return false;
    col = h->settings.startingCol;
    row = h->settings.startingRow;
    return true;
}

bool SSSetStartingNumbers(HSS h, int32_t col, int32_t row)
{
    if (!h)
        return false;
    // Any numbers are accepted here, zero and negative ones included.
    h->settings.startingCol = col;
    h->settings.startingRow = row;
    return true;
}

bool SSGetHighlightAlphaBlend(HSS h, SSColor& color, int16_t& value)
{
    if (!h)
        return false;
    color = h->settings.alphaColor;
    value = h->settings.alphaValue;
    return true;
}

bool SSSetHighlightAlphaBlend(HSS h, SSColor color, int16_t value)
{
    if (!h)
        return false;
    h->settings.alphaColor = color;
    h->settings.alphaValue = value;
    return true;
}

int32_t SSGetColHeaderRows(HSS h) { return h ? h->settings.colHeaderRows : 0; }
bool SSSetColHeaderRows(HSS h, int32_t rows)
{
    // A count outside 0 to 255 is refused, not clamped: 255 is stored, while 256 returns false and
    // leaves the old count in place.
    if (!h || rows < 0 || rows > 255)
        return false;
    h->settings.colHeaderRows = rows;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

int32_t SSGetRowHeaderCols(HSS h) { return h ? h->settings.rowHeaderCols : 0; }
bool SSSetRowHeaderCols(HSS h, int32_t cols)
{
    if (!h || cols < 0 || cols > 255)
        return false;
    h->settings.rowHeaderCols = cols;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

bool SSGetEditMode(HSS h) { return h && h->editMode(); }
bool SSSetEditMode(HSS h, bool on) { return h && h->setEditMode(on); }
int32_t SSGetMaxRows(HSS h) { return h ? h->maxRows() : 0; }
bool SSSetMaxRows(HSS h, int32_t rows) { return h && h->setMaxRows(rows); }
int32_t SSGetMaxCols(HSS h) { return h ? h->maxCols() : 0; }
bool SSSetMaxCols(HSS h, int32_t cols) { return h && h->setMaxCols(cols); }

int16_t SSGetUserResizeCol(HSS h, int32_t col)
{
    // A column may have no record of its own; that reads as option 0, the same answer as for a
    // null handle.
    const ColData* c = h ? h->colData(col) : nullptr;
    return c ? c->userResize : 0;
}

bool SSSetUserResizeCol(HSS h, int32_t col, int16_t option)
{
    // The second argument asks for a record that can be written to. A null answer refuses the
    // call, as does an option other than 0, 1 or 2.
    ColData* c = h ? h->colData(col, true) : nullptr;
    if (!c || option < 0 || option > 2)
        return false;
    c->userResize = option;
    return true;
}

int16_t SSGetUserResizeRow(HSS h, int32_t row)
{
    const RowData* r = h ? h->rowData(row) : nullptr;
    return r ? r->userResize : 0;
}

bool SSSetUserResizeRow(HSS h, int32_t row, int16_t option)
{
    RowData* r = h ? h->rowData(row, true) : nullptr;
    if (!r || option < 0 || option > 2)
        return false;
    r->userResize = option;
    return true;
}

bool SSGetActiveCell(HSS h, int32_t& col, int32_t& row)
{
    // The stored coordinate is checked against the grid before it is handed out, and the outputs
    // stay untouched when it is no data cell. SSGetCurrSelBlockPos gives the same coordinate
    // without this check.
    if (!h || !h->validDataCell(h->settings.active.Col, h->settings.active.Row))
        return false;
    col = h->settings.active.Col;
    row = h->settings.active.Row;
    return true;
}

bool SSSetActiveCell(HSS h, int32_t col, int32_t row) { return h && h->setActiveCell(col, row); }

// The answer is the present top left cell, since no earlier position is kept here.
bool SSGetTopLeftPrev(HSS h, int32_t& col, int32_t& row) { return SSGetTopLeftCell(h, col, row); }

bool SSGetFreeze(HSS h, int32_t& cols, int32_t& rows)
{
    if (!h)
        return false;
    cols = h->settings.colsFrozen;
    rows = h->settings.rowsFrozen;
    return true;
}

bool SSSetFreeze(HSS h, int32_t cols, int32_t rows)
{
    // The limits are inclusive: a grid of 10 columns accepts 0 to 10 frozen columns and refuses
    // 11. Both counts are checked before either is stored, so a refused call changes nothing.
    if (!h || cols < 0 || rows < 0 || cols > h->maxCols() || rows > h->maxRows())
        return false;
    h->settings.colsFrozen = cols;
    h->settings.rowsFrozen = rows;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

namespace {
// The texts live in one list for the whole process, not in a handle, so setting them for one grid
// changes what is read for another. The list is empty until SSSetCalText is first called. Nothing
// locks it, so callers on several threads must take turns.
QStringList& calendarTexts()
{
    static QStringList texts;
    return texts;
}
} // namespace

bool SSSetCalText(const QString& shortDays, const QString& longDays, const QString& shortMonths,
                  const QString& longMonths, const QString& okText, const QString& cancelText)
{
    // The order of the six strings is what readers of SSGetCalText index by: short days, long
    // days, short months, long months, OK text, cancel text.
    calendarTexts() = {shortDays, longDays, shortMonths, longMonths, okText, cancelText};
    return true;
}

QStringList SSGetCalText() { return calendarTexts(); }

// ---------------------------------------------------------------- virtual rows

int32_t SSVGetMax(HSS h) { return h ? h->settings.vMax : 0; }
bool SSVSetMax(HSS h, int32_t max)
{
    // -1 is the one negative value let through; anything lower is refused and the old maximum
    // stays.
    if (!h || max < -1)
        return false;
    h->settings.vMax = max;
    return true;
}

bool SSVGetBufferSize(HSS h, int32_t& size, int32_t& overlap)
{
    if (!h)
        return false;
    size = h->settings.vBufferSize;
    overlap = h->settings.vOverlap;
    return true;
}

bool SSVSetBufferSize(HSS h, int32_t size, int32_t overlap)
{
    if (!h || size < 0 || overlap < 0)
        return false;
    h->settings.vBufferSize = size;
    h->settings.vOverlap = overlap;
    return true;
}

// This is the size given to SSVSetBufferSize; no separate physical size is worked out.
int32_t SSVGetPhysBufferSize(HSS h) { return h ? h->settings.vBufferSize : 0; }
int32_t SSVGetPhysBufferTop(HSS h) { return h ? h->settings.vPhysTop : 0; }

bool SSVScrollGetSpecial(HSS h, int16_t& options)
{
    if (!h)
        return false;
    // The options are filled in even when the mode is off. A false result therefore means either
    // that the mode is off or that there was no handle, and in the second case the output was not
    // written.
    options = int16_t(h->settings.vScrollSpecialOptions);
    return h->settings.vScrollSpecial;
}

bool SSVScrollSetSpecial(HSS h, bool on, int16_t options)
{
    if (!h)
        return false;
    h->settings.vScrollSpecial = on;
    h->settings.vScrollSpecialOptions = options;
    return true;
}

// ---------------------------------------------------------------- sheets

int16_t SSGetSheetCount(HSS h) { return h ? int16_t(h->sheetCount()) : 0; }
bool SSSetSheetCount(HSS h, int16_t count) { return h && h->setSheetCount(count); }
int16_t SSGetActiveSheet(HSS h) { return h ? int16_t(h->activeSheet()) : 0; }
bool SSSetActiveSheet(HSS h, int16_t sheet) { return h && h->setActiveSheet(sheet); }
// The sheet worked on and the active sheet are one and the same. SSSetSheet switches the active
// sheet, so a caller that wants to touch another sheet for a moment has to remember the old index
// and set it again.
int16_t SSGetSheet(HSS h) { return SSGetActiveSheet(h); }
bool SSSetSheet(HSS h, int16_t sheet) { return SSSetActiveSheet(h, sheet); }

bool SSSetTabStripFont(HSS h, const QFont& font)
{
    if (!h)
        return false;
    h->settings.tabStripFont = font;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

bool SSInsertSheets(HSS h, int16_t index, int16_t count) { return h && h->insertSheets(index, count); }
bool SSDeleteSheets(HSS h, int16_t index, int16_t count) { return h && h->deleteSheets(index, count); }
bool SSMoveSheets(HSS h, int16_t src, int16_t count, int16_t dest) { return h && h->moveSheets(src, count, dest); }

bool SSResetSheet(HSS h, int16_t index)
{
    SheetData* s = h ? h->sheetAt(index) : nullptr;
    if (!s)
        return false;
    // The name is saved first because assigning a fresh SheetData wipes it along with everything
    // else. After the call the sheet has its old name, while its other fields, visibility among
    // them, are back at their defaults.
    const QString name = s->name;
    *s = SheetData{};
    s->name = name;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

QString SSGetSheetName(HSS h, int16_t index)
{
    const SheetData* s = h ? h->sheetAt(index) : nullptr;
    return s ? s->name : QString();
}

bool SSSetSheetName(HSS h, int16_t index, const QString& name)
{
    // The index is resolved through sheetAt, so a sheet can be renamed without being made active.
    // The name is taken as given, with no check here for an empty name or for one already used by
    // another sheet.
    SheetData* s = h ? h->sheetAt(index) : nullptr;
    if (!s)
        return false;
    s->name = name;
    if (h->onLayoutChanged)
        h->onLayoutChanged(); // the tab strip shows the names
    return true;
}

bool SSGetSheetVisible(HSS h, int16_t index)
{
    const SheetData* s = h ? h->sheetAt(index) : nullptr;
    return s && s->visible;
}

bool SSSetSheetVisible(HSS h, int16_t index, bool visible)
{
    SheetData* s = h ? h->sheetAt(index) : nullptr;
    if (!s)
        return false;
    s->visible = visible;
    if (h->onLayoutChanged)
        h->onLayoutChanged(); // the tab strip shows the visible sheets
    return true;
}

// ---------------------------------------------------------------- cell type builders

TSS_CellType* SSSetTypeEdit(HSS, TSS_CellType* ct, int32_t style, int32_t len, int16_t chrSet, int16_t chrCase)
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_EDIT, style);
    // Out-of-range arguments are pulled to the nearest allowed value instead of failing the call:
    // a length of -5 becomes 0 and a character set of 7 becomes 3. The template argument on clamp
    // is needed because the literals are int, which would not match the int16_t arguments.
    t.Edit.Len = std::max(0, len);
    t.Edit.ChrSet = std::clamp<int16_t>(chrSet, 0, 3);
    t.Edit.ChrCase = std::clamp<int16_t>(chrCase, 0, 2);
    return ct;
}

TSS_CellType* SSSetTypeDate(HSS, TSS_CellType* ct, int32_t style, const TDateFormat* format, const TDateDMY* min,
                            const TDateDMY* max)
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_DATE, style);
    // A null format, minimum or maximum leaves the default that the reset put there. The bounds
    // are not compared with each other, so a minimum later than the maximum is stored as given.
    if (format)
        t.Date.Format = *format;
    if (min)
        t.Date.Min = *min;
    if (max)
        t.Date.Max = *max;
    return ct;
}

TSS_CellType* SSSetTypeTime(HSS, TSS_CellType* ct, int32_t style, const TTimeFormat* format, const TTimeHMS* min,
                            const TTimeHMS* max)
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_TIME, style);
    if (format) {
        t.Time.Format = *format;
    } else {
        // Without a format the clock follows the default QLocale: a short time format with a
        // capital H, such as "HH:mm", sets 24 hours, and one such as "h:mm AP" sets 0. The choice
        // is made when the cell type is built, so a later change of locale does not reach it.
        const QString f = QLocale().timeFormat(QLocale::ShortFormat);
        t.Time.Format.b24Hour = f.contains(u'H') ? 1 : 0;
    }
    // The two flags are needed because midnight is a bound like any other: a zero time in Min or
    // Max could not by itself show whether a bound was given.
    t.Time.HasMin = min != nullptr;
    t.Time.HasMax = max != nullptr;
    if (min)
        t.Time.Min = *min;
    if (max)
        t.Time.Max = *max;
    return ct;
}

TSS_CellType* SSSetTypeFloat(HSS h, TSS_CellType* ct, int32_t style, int16_t left, int16_t right, double min,
                             double max)
{
    return SSSetTypeFloatExt(h, ct, style, left, right, min, max, nullptr);
}

TSS_CellType* SSSetTypeFloatExt(HSS, TSS_CellType* ct, int32_t style, int16_t left, int16_t right, double min,
                                double max, const TSSFloatFormat* format)
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_FLOAT, style);
    // Decimals are held to 0 to 15, so a request for 20 gives 15. The count of digits on the left
    // has a lower limit of 0 and no upper one.
    t.Float.Left = std::max<int16_t>(left, 0);
    t.Float.Right = std::clamp<int16_t>(right, 0, 15);
    // A NaN bound becomes 0, because comparisons with NaN are false and a check against it could
    // not work. When both bounds are NaN the result is 0 and 0, the pair SSFloatFormat uses to
    // switch the range check off. Infinite bounds are kept.
    t.Float.Min = std::isnan(min) ? 0 : min;
    t.Float.Max = std::isnan(max) ? 0 : max;
    if (format) {
        // The flag records that a format came with the call. Without one, Format keeps its default
        // content and the flag stays as the reset left it, so readers must look at the flag before
        // using Format.
        t.Float.fSetFormat = 1;
        t.Float.Format = *format;
    }
    return ct;
}

TSS_CellType* SSSetTypeInteger(HSS h, TSS_CellType* ct, int32_t min, int32_t max)
{
    // The short form has style 0, no wrapping and a spin step of 1.
    return SSSetTypeIntegerExt(h, ct, 0, min, max, false, 1);
}

TSS_CellType* SSSetTypeIntegerExt(HSS, TSS_CellType* ct, int32_t style, int32_t min, int32_t max, bool spinWrap,
                                  int32_t spinInc)
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_INTEGER, style);
    t.Integer.Min = min;
    t.Integer.Max = max;
    // True is stored as -1, so this field must be tested against 0 and not compared with 1.
    t.Integer.fSpinWrap = spinWrap ? -1 : 0;
    t.Integer.fSpinInc = spinInc;
    return ct;
}

TSS_CellType* SSSetTypeNumber(HSS h, TSS_CellType* ct, int32_t style, int16_t right, double min, double max,
                              bool showSeparator)
{
    // Numbers are float cells with a fixed count of decimals.
    return SSSetTypeFloatExt(h, ct, style | (showSeparator ? FS_SEPARATOR : 0), 0, right, min, max, nullptr);
}

TSS_CellType* SSSetTypeNumberEx(HSS h, TSS_CellType* ct, int32_t style, int16_t right, double min, double max,
                                bool showSeparator, const QString& decimal, const QString& separator, int16_t, int16_t,
                                bool, bool, double)
{
    // Just the first UTF-16 unit of each sign text is used, so ", " counts as a comma, and an
    // empty text gives 0. The format is passed on even when both are empty, which still sets
    // fSetFormat. Handing over the address of a local is fine because SSSetTypeFloatExt copies it.
    // The five unnamed parameters have no effect.
    TSSFloatFormat f;
    f.cDecimalSign = decimal.isEmpty() ? 0 : decimal.at(0).unicode();
    f.cSeparator = separator.isEmpty() ? 0 : separator.at(0).unicode();
    return SSSetTypeFloatExt(h, ct, style | (showSeparator ? FS_SEPARATOR : 0), 0, right, min, max, &f);
}

TSS_CellType* SSSetTypeCheckBox(HSS, TSS_CellType* ct, int32_t style, const QString& text, const intptr_t pictures[6],
                                const int16_t pictureTypes[6])
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_CHECKBOX, style);
    t.CheckBox.Text = text;
    // Either array may be null, which gives six zeros. An array that is passed must hold six
    // entries, since the size in the parameter list is not enforced by the language. The picture
    // handles are copied as plain integers and nothing here frees them, so they stay the caller's
    // to manage.
    for (int i = 0; i < 6; ++i) {
        t.CheckBox.Pictures[i] = pictures ? pictures[i] : 0;
        t.CheckBox.PictureTypes[i] = pictureTypes ? pictureTypes[i] : 0;
    }
    return ct;
}

TSS_CellType* SSSetTypeOwnerDraw(HSS, TSS_CellType* ct, int32_t style)
{
    // init returns a reference to the struct it was given, so its address is ct again, in line
    // with the builders that return ct.
    return ct ? &init(ct, SS_TYPE_OWNERDRAW, style) : nullptr;
}

TSS_CellType* SSSetTypePic(HSS, TSS_CellType* ct, int32_t style, const QString& mask)
{
    if (!ct)
        return nullptr;
    init(ct, SS_TYPE_PIC, style).Mask = mask;
    return ct;
}

TSS_CellType* SSSetTypePicture(HSS, TSS_CellType* ct, int32_t style, const QString& pictName)
{
    if (!ct)
        return nullptr;
    // A picture cell gets its image either by name, here, or by handle through
    // SSSetTypePictureHandle. Both reset the struct first, so a name and a handle from two calls
    // do not end up side by side.
    init(ct, SS_TYPE_PICTURE, style).PictName = pictName;
    return ct;
}

TSS_CellType* SSSetTypePictureHandle(HSS, TSS_CellType* ct, int32_t style, intptr_t pict, intptr_t, bool)
{
    if (!ct)
        return nullptr;
    init(ct, SS_TYPE_PICTURE, style).hPict = pict;
    return ct;
}

TSS_CellType* SSSetTypeStaticText(HSS, TSS_CellType* ct, int32_t style)
{
    return ct ? &init(ct, SS_TYPE_STATICTEXT, style) : nullptr;
}

TSS_CellType* SSSetTypeButton(HSS, TSS_CellType* ct, int32_t style, const QString& text, const QString& picture,
                              int16_t pictureType, const QString& pictureDown, int16_t pictureDownType,
                              int16_t buttonType, int16_t shadowSize, const TSuperBtnColor* colors)
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_BUTTON, style);
    t.Button.Text = text;
    t.Button.Picture = picture;
    t.Button.PictureType = pictureType;
    t.Button.PictureDown = pictureDown;
    t.Button.PictureDownType = pictureDownType;
    t.Button.ButtonType = buttonType;
    t.Button.ShadowSize = shadowSize;
    // Null colours leave the defaults of the struct. The sizes and type codes above are stored
    // without a range check.
    if (colors)
        t.Button.Colors = *colors;
    return ct;
}

TSS_CellType* SSSetTypeComboBox(HSS h, TSS_CellType* ct, int32_t style, const QString& items)
{
    // The short form passes 0 for the row limit, edit length, width, window handle and search
    // mode.
    return SSSetTypeComboBoxEx(h, ct, style, items, 0, 0, 0, 0, 0);
}

TSS_CellType* SSSetTypeComboBoxEx(HSS, TSS_CellType* ct, int32_t style, const QString& items, int16_t maxRows,
                                  int16_t maxEditLen, int16_t comboWidth, intptr_t hWndDropDown, int16_t autoSearch)
{
    if (!ct)
        return nullptr;
    TSS_CellType& t = init(ct, SS_TYPE_COMBOBOX, style);
    // The items arrive as one text divided by tabs. Of the numbers that follow, the edit length
    // alone is corrected, a negative one becoming 0.
    t.ComboBox.Items = splitItems(items);
    t.ComboBox.MaxRows = maxRows;
    t.ComboBox.MaxEditLen = std::max<int16_t>(maxEditLen, 0);
    t.ComboBox.ComboWidth = comboWidth;
    t.ComboBox.hWndDropDown = hWndDropDown;
    t.ComboBox.AutoSearch = autoSearch;
    return ct;
}

bool SSGetCellType(HSS h, int32_t col, int32_t row, TSS_CellType* ct)
{
    // An address is accepted when the grid places it in some area, which is a wider test than
    // validDataCell, used by functions meant for data cells. The struct is not written on failure.
    if (!h || !ct || h->area(col, row) == Area::Invalid)
        return false;
    *ct = h->cellType(col, row);
    return true;
}

bool SSSetCellType(HSS h, int32_t col, int32_t row, const TSS_CellType* ct)
{
    // One cell is handled as a range whose corners are equal, so this call and SSSetCellTypeRange
    // take the same path through the grid. The same pattern returns below for colours, locks,
    // borders, fonts, formulas and notes.
    return h && ct && h->setCellType(col, row, col, row, *ct);
}

bool SSSetCellTypeRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_CellType* ct)
{
    return h && ct && h->setCellType(col, row, col2, row2, *ct);
}

// ---------------------------------------------------------------- contents

bool SSSetData(HSS h, int32_t col, int32_t row, const QString& text) { return h && h->setData(col, row, text); }
QString SSGetData(HSS h, int32_t col, int32_t row) { return h ? h->data(col, row) : QString(); }
// The length is in UTF-16 units, so a character outside the basic plane counts as two. The text is
// fetched in full to be measured; when it is needed too, call SSGetData once and take its size.
int32_t SSGetDataLen(HSS h, int32_t col, int32_t row) { return int32_t(SSGetData(h, col, row).size()); }

bool SSSetDataRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text)
{
    // The last argument tells setDataRange what the text is: false for data as it is shown, true
    // for a stored value, as SSSetValueRange passes.
    return h && h->setDataRange(col, row, col2, row2, text, false);
}

bool SSSetValue(HSS h, int32_t col, int32_t row, const QString& value) { return h && h->setValue(col, row, value); }
QString SSGetValue(HSS h, int32_t col, int32_t row) { return h ? h->value(col, row) : QString(); }
int32_t SSGetValueLen(HSS h, int32_t col, int32_t row) { return int32_t(SSGetValue(h, col, row).size()); }

bool SSSetValueRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& value)
{
    return h && h->setDataRange(col, row, col2, row2, value, true);
}

namespace {
// Writes a number with the fewest digits that read back as the same double, in the C notation
// whatever the locale: 0.1 gives "0.1", with a point. The setters and SSFloatFormat share it so
// that a value has one text form.
QString doubleValueText(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }
} // namespace

bool SSSetFloat(HSS h, int32_t col, int32_t row, double value)
{
    // NaN and infinity are refused before the grid is touched, so the cell keeps its old content.
    return std::isfinite(value) && SSSetValue(h, col, row, doubleValueText(value));
}

bool SSGetFloat(HSS h, int32_t col, int32_t row, double& value)
{
    // A cell without data fails here instead of reading as 0, so a caller can tell an empty cell
    // from a zero. The output is written at the very end and stays as it was on any failure.
    if (!h || !h->hasData(col, row))
        return false;
    QString v = h->value(col, row);
    // A combo box cell is read by its data text and not by its value, so the number returned is
    // the one in the item's text.
    if (h->cellTypeRef(col, row).Typ == SS_TYPE_COMBOBOX)
        v = h->data(col, row);
    bool ok = false;
    const double d = toDoubleC(v, &ok);
    if (!ok)
        return false;
    value = d;
    return true;
}

bool SSSetFloatRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, double value)
{
    return std::isfinite(value) && SSSetValueRange(h, col, row, col2, row2, doubleValueText(value));
}

bool SSSetInteger(HSS h, int32_t col, int32_t row, int32_t value)
{
    return SSSetValue(h, col, row, QString::number(value));
}

bool SSGetInteger(HSS h, int32_t col, int32_t row, int32_t& value)
{
    if (!h || !h->hasData(col, row))
        return false;
    bool ok = false;
    const QString v = h->value(col, row);
    // Whole numbers are read exactly first. Text that is not one, such as "2.5", goes through a
    // double and is rounded with halves away from zero: "2.5" gives 3 and "-2.5" gives -3.
    qlonglong n = v.toLongLong(&ok);
    if (!ok) {
        const double d = toDoubleC(v, &ok);
        // The size is tested before llround, whose result is unspecified for a number that does
        // not fit. A text of more digits than 64 bits can hold also lands here, because toLongLong
        // fails on it, and is then refused.
        if (!ok || !std::isfinite(d) || std::fabs(d) > 2147483647.0)
            return false;
        n = std::llround(d);
    }
    // This catches whole numbers that fit 64 bits but not 32: "3000000000" parses above and is
    // turned down here.
    if (n < INT32_MIN || n > INT32_MAX)
        return false;
    value = int32_t(n);
    return true;
}

bool SSSetIntegerRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t value)
{
    return SSSetValueRange(h, col, row, col2, row2, QString::number(value));
}

bool SSFloatFormat(HSS h, const TSS_CellType* ct, double value, QString& text, bool valueFlag)
{
    if (!ct || !std::isfinite(value))
        return false;
    const QString v = doubleValueText(value);
    // With the flag set the plain value text is returned and the cell type plays no part, though
    // it must still not be null.
    if (valueFlag) {
        text = v;
        return true;
    }
    // A copy is changed so that the caller's cell type keeps its bounds.
    TSS_CellType t = *ct;
    t.Float.Min = t.Float.Max = 0; // format only, no range check
    // The handle is optional in this function: without one the number is formatted with a default
    // TextContext instead of the grid's own.
    text = storedToData(t, v, h ? h->textContext() : TextContext{});
    return true;
}

bool SSClear(HSS h, int32_t col, int32_t row) { return h && h->clear(col, row, col, row); }
bool SSClearData(HSS h, int32_t col, int32_t row) { return h && h->clearData(col, row, col, row); }
bool SSClearRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    return h && h->clear(col, row, col2, row2);
}
bool SSClearDataRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    return h && h->clearData(col, row, col2, row2);
}

bool SSGetDataCnt(HSS h, int32_t& cols, int32_t& rows)
{
    if (!h)
        return false;
    h->dataCount(cols, rows);
    return true;
}

bool SSClipIn(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text)
{
    // The last argument of clipIn and clipOut is false for data text and true for stored values.
    // What SSClipOut gave belongs in SSClipIn, and what SSClipValueOut gave in SSClipValueIn.
    return h && h->clipIn(col, row, col2, row2, text, false);
}

QString SSClipOut(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    return h ? h->clipOut(col, row, col2, row2, false) : QString();
}

bool SSClipValueIn(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& text)
{
    return h && h->clipIn(col, row, col2, row2, text, true);
}

QString SSClipValueOut(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2)
{
    return h ? h->clipOut(col, row, col2, row2, true) : QString();
}

int32_t SSGetColID(HSS h, int32_t col, QString& id)
{
    // The length returned is that of the text just written, so 0 can mean a missing handle as well
    // as a column with an empty ID. The output is overwritten in either case.
    id = h ? h->colID(col) : QString();
    return int32_t(id.size());
}

bool SSSetColID(HSS h, int32_t col, const QString& id) { return h && h->setColID(col, id); }
int32_t SSGetColFromID(HSS h, const QString& id) { return h ? h->colFromID(id) : -1; }

// ---------------------------------------------------------------- attributes

bool SSGetColor(HSS h, int32_t col, int32_t row, SSColor& back, SSColor& fore)
{
    if (!h || h->area(col, row) == Area::Invalid)
        return false;
    h->color(col, row, back, fore);
    return true;
}

bool SSSetColor(HSS h, int32_t col, int32_t row, SSColor back, SSColor fore)
{
    return h && h->setColor(col, row, col, row, back, fore);
}

bool SSSetColorRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, SSColor back, SSColor fore)
{
    return h && h->setColor(col, row, col2, row2, back, fore);
}

bool SSGetOddEvenRowColor(HSS h, SSColor& backOdd, SSColor& foreOdd, SSColor& backEven, SSColor& foreEven)
{
    if (!h)
        return false;
    // The slots of oddEven are, from 0: odd back, odd fore, even back, even fore.
    // SSSetOddEvenRowColor must keep the same order.
    backOdd = h->settings.oddEven[0], foreOdd = h->settings.oddEven[1], backEven = h->settings.oddEven[2],
    foreEven = h->settings.oddEven[3];
    return true;
}

bool SSSetOddEvenRowColor(HSS h, SSColor backOdd, SSColor foreOdd, SSColor backEven, SSColor foreEven)
{
    if (!h)
        return false;
    h->settings.oddEven[0] = backOdd, h->settings.oddEven[1] = foreOdd, h->settings.oddEven[2] = backEven,
    h->settings.oddEven[3] = foreEven;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

bool SSGetSelColor(HSS h, SSColor& back, SSColor& fore)
{
    if (!h)
        return false;
    back = h->settings.selBack;
    fore = h->settings.selFore;
    return true;
}

bool SSSetSelColor(HSS h, SSColor back, SSColor fore)
{
    if (!h)
        return false;
    h->settings.selBack = back;
    h->settings.selFore = fore;
    return true;
}

bool SSGetLockColor(HSS h, SSColor& back, SSColor& fore)
{
    if (!h)
        return false;
    back = h->settings.lockBack;
    fore = h->settings.lockFore;
    return true;
}

bool SSSetLockColor(HSS h, SSColor back, SSColor fore)
{
    if (!h)
        return false;
    h->settings.lockBack = back;
    h->settings.lockFore = fore;
    return true;
}

bool SSGetLock(HSS h, int32_t col, int32_t row) { return h && h->lock(col, row); }
bool SSSetLock(HSS h, int32_t col, int32_t row, bool lock) { return h && h->setLock(col, row, col, row, lock); }
bool SSSetLockRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, bool lock)
{
    return h && h->setLock(col, row, col2, row2, lock);
}

bool SSGetBorder(HSS h, int32_t col, int32_t row, int32_t& type, int32_t& style, SSColor& color)
{
    if (!h || h->area(col, row) == Area::Invalid)
        return false;
    // The four sides are folded into one answer: type collects the bits of the sides that have a
    // border, while style and colour come from the first such side in the order left, right, top,
    // bottom. With a thin red left side and a thick blue top side, type names both but style and
    // colour say thin and red. SSGetBorderEx gives the sides separately.
    const CellBorders b = h->borders(col, row);
    // The bits stand in the order in which CellBorders indexes its sides: 0 left, 1 right, 2 top,
    // 3 bottom.
    const int32_t bits[4] = {SS_BORDER_LEFT, SS_BORDER_RIGHT, SS_BORDER_TOP, SS_BORDER_BOTTOM};
    type = 0;
    style = 0;
    color = 0;
    for (int i = 0; i < 4; ++i)
        if (b.style[i] != 0) {
            // A type of still 0 marks the first side found, so this test must come before the bit
            // is added below.
            if (type == 0) {
                style = b.style[i];
                color = b.color[i];
            }
            type |= bits[i];
        }
    return true;
}

bool SSSetBorder(HSS h, int32_t col, int32_t row, int32_t type, int32_t style, SSColor color)
{
    return h && h->setBorder(col, row, col, row, type, style, color);
}

bool SSSetBorderRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t type, int32_t style,
                      SSColor color)
{
    return h && h->setBorder(col, row, col2, row2, type, style, color);
}

bool SSGetBorderEx(HSS h, int32_t col, int32_t row, int32_t styles[4], SSColor colors[4])
{
    if (!h || h->area(col, row) == Area::Invalid)
        return false;
    const CellBorders b = h->borders(col, row);
    // The caller's arrays run clockwise from the left, unlike the order in CellBorders, so slots 1
    // and 2 are exchanged: output 1 (top) is read from index 2. Both arrays must have room for
    // four entries.
    const int order[4] = {0, 2, 1, 3}; // left, top, right, bottom
    for (int i = 0; i < 4; ++i) {
        styles[i] = b.style[order[i]];
        colors[i] = b.color[order[i]];
    }
    return true;
}

QFont SSGetFont(HSS h, int32_t col, int32_t row) { return h ? h->font(col, row) : QFont(); }
bool SSSetFont(HSS h, int32_t col, int32_t row, const QFont& font, bool)
{
    return h && h->setFont(col, row, col, row, font);
}
bool SSSetFontRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QFont& font, bool)
{
    return h && h->setFont(col, row, col2, row2, font);
}

bool SSGetColPageBreak(HSS h, int32_t col)
{
    // A column with no record has no page break, so reading needs no record to exist; setting asks
    // for one that can be written to.
    const ColData* c = h ? h->colData(col) : nullptr;
    return c && c->pageBreak;
}

bool SSSetColPageBreak(HSS h, int32_t col, bool on)
{
    ColData* c = h ? h->colData(col, true) : nullptr;
    if (!c)
        return false;
    c->pageBreak = on;
    return true;
}

bool SSGetRowPageBreak(HSS h, int32_t row)
{
    const RowData* r = h ? h->rowData(row) : nullptr;
    return r && r->pageBreak;
}

bool SSSetRowPageBreak(HSS h, int32_t row, bool on)
{
    RowData* r = h ? h->rowData(row, true) : nullptr;
    if (!r)
        return false;
    r->pageBreak = on;
    return true;
}

bool SSIsRowHidden(HSS h, int32_t row) { return h && h->isRowHidden(row); }
bool SSIsColHidden(HSS h, int32_t col) { return h && h->isColHidden(col); }

intptr_t SSGetCursor(HSS h, int16_t type)
{
    if (!h)
        return 0;
    // The lookup uses find, because indexing the map would add an entry for a type that was merely
    // asked about.
    auto it = h->settings.cursors.find(type);
    return it == h->settings.cursors.end() ? 0 : it->second;
}

bool SSSetCursor(HSS h, int16_t type, intptr_t cursor)
{
    if (!h || type <= 0)
        return false;
    // The type is a set of bits and the cursor is stored once for each bit: type 5 fills entries 1
    // and 4. SSGetCursor therefore has to be asked for a single bit. The test for a positive bit
    // ends the loop after 16384, whose next shift turns negative in 16 bits.
    for (int16_t bit = 1; bit > 0 && bit <= type; bit = int16_t(bit << 1))
        if (type & bit)
            h->settings.cursors[bit] = cursor;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

int16_t SSGetUserColAction(HSS h) { return h ? h->settings.userColAction : 0; }

bool SSSetUserColAction(HSS h, int16_t action)
{
    // The range test relies on the action constants being consecutive, from the default to sorting
    // without an indicator.
    if (!h || action < SS_USERCOLACTION_DEFAULT || action > SS_USERCOLACTION_SORTNOINDICATOR)
        return false;
    h->settings.userColAction = action;
    // A new action forgets the column and order the user last sorted by, and setting the same
    // action again does so too.
    h->settings.userSortCol = 0;
    h->settings.userSortOrder = 0;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

int32_t SSGetUserSortCol(HSS h, int16_t* order)
{
    // The order is optional and is written even without a handle, as 0, so the caller need not set
    // it beforehand.
    if (order)
        *order = h ? h->settings.userSortOrder : 0;
    return h ? h->settings.userSortCol : 0;
}

bool SSGetDefFloatFormat(HSS h, TSSFloatFormat& format)
{
    if (!h)
        return false;
    format = h->settings.defFloatFormat;
    return true;
}

bool SSSetDefFloatFormat(HSS h, const TSSFloatFormat& format)
{
    if (!h)
        return false;
    h->settings.defFloatFormat = format;
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

// Formulas are kept with their cells; the stand-in computes none of them, so
// building their dependencies never succeeds.
bool SSBuildDependencies(HSS) { return false; }
// No function is registered, in keeping with formulas not being computed. The result says just
// that there is a handle and that the name is not empty.
bool SSAddCustomFunction(HSS h, const QString& name, int16_t, intptr_t) { return h && !name.isEmpty(); }
bool SSAddCustomFunctionExt(HSS h, const QString& name, int16_t, int16_t, intptr_t, int32_t)
{
    return h && !name.isEmpty();
}

bool SSSetFormula(HSS h, int32_t col, int32_t row, const QString& formula, bool)
{
    return h && h->setFormula(col, row, col, row, formula);
}

bool SSSetFormulaRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& formula, bool)
{
    return h && h->setFormula(col, row, col2, row2, formula);
}

int16_t SSGetFormula(HSS h, int32_t col, int32_t row, QString& formula)
{
    formula = h ? h->formula(col, row) : QString();
    // The length is capped to fit the 16-bit result while the formula itself is returned whole:
    // one of 40000 characters gives 32767. Callers that need the true length should take the size
    // of the text.
    return int16_t(std::min<qsizetype>(formula.size(), 32767));
}

int16_t SSGetFormulaLen(HSS h, int32_t col, int32_t row)
{
    QString f;
    return SSGetFormula(h, col, row, f);
}

bool SSValidateFormula(HSS h, const QString& formula)
{
    if (!h || formula.trimmed().isEmpty())
        return false;
    // Only the balance of round brackets is checked, so true does not promise a formula that is
    // correct in other ways. "(A1+B1)" ends at depth 0 and passes; "((A1)" ends at 1 and fails.
    int depth = 0;
    for (QChar c : formula) {
        depth += c == u'(' ? 1 : (c == u')' ? -1 : 0);
        // A closing bracket before its opening one fails at once; without this, ")(" would end at
        // 0 and pass.
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// Nothing is recomputed: the result tells whether there is a handle, and for SSReCalcCell whether
// the address is a data cell.
bool SSReCalc(HSS h) { return h != nullptr; }
bool SSReCalcCell(HSS h, int32_t col, int32_t row) { return h && h->validDataCell(col, row); }

bool SSGetIteration(HSS h, int16_t& maxIterations, double& maxChange)
{
    if (!h)
        return false;
    // Both limits are filled in even when iteration is off, so a false result with a valid handle
    // still gives usable outputs.
    maxIterations = h->settings.maxIterations;
    maxChange = h->settings.maxChange;
    return h->settings.iteration != 0;
}

bool SSSetIteration(HSS h, bool iteration, int16_t maxIterations, double maxChange)
{
    if (!h)
        return false;
    h->settings.iteration = iteration;
    h->settings.maxIterations = maxIterations;
    h->settings.maxChange = maxChange;
    return true;
}

int32_t SSGetButtonText(HSS h, int32_t col, int32_t row, QString& text)
{
    // The text is cleared before any check so that an early return cannot leave the caller with an
    // older caption.
    text.clear();
    if (!h || !h->validDataCell(col, row))
        return 0;
    const TSS_CellType t = h->cellType(col, row);
    text = t.Typ == SS_TYPE_BUTTON ? t.Button.Text : QString();
    return int32_t(text.size());
}

bool SSSetButtonText(HSS h, int32_t col, int32_t row, const QString& text)
{
    if (!h || !h->validDataCell(col, row))
        return false;
    // The cell type is copied, changed and handed back through setCellType, so the grid takes the
    // new caption as it takes any other type change. A cell that is no button is refused, not
    // turned into one.
    TSS_CellType t = h->cellType(col, row);
    if (t.Typ != SS_TYPE_BUTTON)
        return false;
    t.Button.Text = text;
    return h->setCellType(col, row, col, row, t);
}

// Notes are kept by the grid; none is fetched from the host.
bool SSIsFetchCellNote(HSS) { return false; }

int32_t SSGetCellNote(HSS h, int32_t col, int32_t row, QString* note)
{
    const QString n = h ? h->note(col, row) : QString();
    // The note pointer may be null when just the length is wanted, for instance to see whether
    // there is a note at all.
    if (note)
        *note = n;
    return int32_t(n.size());
}

bool SSSetCellNote(HSS h, int32_t col, int32_t row, const QString& note)
{
    return h && h->setNote(col, row, col, row, note);
}

bool SSSetCellNoteRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& note)
{
    return h && h->setNote(col, row, col2, row2, note);
}

bool SSGetActionKey(HSS h, int16_t action, bool& shift, bool& ctrl, int16_t& key)
{
    if (!h)
        return false;
    auto it = h->settings.actionKeys.find(action);
    // An action without an assigned key returns false and leaves the three outputs as they were.
    if (it == h->settings.actionKeys.end())
        return false;
    shift = std::get<0>(it->second);
    ctrl = std::get<1>(it->second);
    key = std::get<2>(it->second);
    return true;
}

bool SSSetActionKey(HSS h, int16_t action, bool shift, bool ctrl, int16_t key)
{
    if (!h)
        return false;
    // The tuple holds shift, control and key in this order, and SSGetActionKey takes it apart by
    // position. An earlier assignment for the action is replaced; whether another action already
    // uses the key is not checked.
    h->settings.actionKeys[action] = {shift, ctrl, key};
    return true;
}

bool SSGetTextTip(HSS h, int16_t& status, int32_t& delay, QFont* font, SSColor& back, SSColor& fore)
{
    if (!h)
        return false;
    status = h->settings.textTipStatus;
    delay = h->settings.textTipDelay;
    // No font of its own is kept for the tip: SSSetTextTip ignores the one it is given, and the
    // default font is reported here.
    if (font)
        *font = h->settings.defaultFont;
    back = h->settings.textTipBack;
    fore = h->settings.textTipFore;
    return true;
}

bool SSSetTextTip(HSS h, int16_t status, int32_t delay, const QFont*, SSColor back, SSColor fore)
{
    if (!h)
        return false;
    h->settings.textTipStatus = status;
    h->settings.textTipDelay = delay;
    h->settings.textTipBack = back;
    h->settings.textTipFore = fore;
    return true;
}

// ---------------------------------------------------------------- spans

bool SSAddCellSpan(HSS h, int32_t col, int32_t row, int32_t numCols, int32_t numRows)
{
    return h && h->addSpan(col, row, numCols, numRows);
}

bool SSRemoveCellSpan(HSS h, int32_t col, int32_t row) { return h && h->removeSpan(col, row); }

int16_t SSGetCellSpan(HSS h, int32_t col, int32_t row, int32_t& anchorCol, int32_t& anchorRow, int32_t& numCols,
                      int32_t& numRows)
{
    CellSpan sp;
    if (!h || !h->spanAt(col, row, sp))
        return 0;
    anchorCol = sp.col, anchorRow = sp.row, numCols = sp.numCols, numRows = sp.numRows;
    // The result has three values: 0 for a cell in no span, 1 for the anchor of a span, 2 for
    // another cell it covers. With a span of 2 by 2 anchored at column 2, row 2, asking for (2,2)
    // gives 1 and for (3,3) gives 2, both with the anchor (2,2). At 0 the outputs are not written.
    return sp.col == col && sp.row == row ? 1 : 2;
}

// ---------------------------------------------------------------- selection and editor

bool SSGetSelectBlock(HSS h, TSS_CellCoord& ul, TSS_CellCoord& lr)
{
    if (!h || h->settings.blocks.empty())
        return false;
    // With several blocks selected the answer is the last in the list, which is the one most
    // recently added by SSAddMultiSelBlocks.
    ul = h->settings.blocks.back().UL;
    lr = h->settings.blocks.back().LR;
    return true;
}

bool SSSetSelectBlock(HSS h, const TSS_CellCoord& ul, const TSS_CellCoord& lr)
{
    if (!h)
        return false;
    // A coordinate is either -1 or a line that exists, so 0 is refused. The corners are checked
    // one by one and not against each other.
    auto okCoord = [&](int32_t n, int32_t max) { return n == -1 || (n >= 1 && n <= max); };
    if (!okCoord(ul.Col, h->maxCols()) || !okCoord(lr.Col, h->maxCols()) || !okCoord(ul.Row, h->maxRows()) ||
        !okCoord(lr.Row, h->maxRows()))
        return false;
    // The new block replaces the whole selection; SSAddMultiSelBlocks is the way to extend it.
    h->settings.blocks.assign(1, TSS_SelBlock{ul, lr});
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

bool SSSetMultiSelBlocks(HSS h, const TSS_SelBlock* list, int16_t count)
{
    if (!h || count < 0 || (count > 0 && !list))
        return false;
    // A count of 0 is accepted, with or without a list, and empties the selection. The coordinates
    // are stored unchecked, unlike in SSSetSelectBlock. The list must not point into the handle's
    // own blocks, because a vector cannot be assigned from its own elements.
    h->settings.blocks.assign(list, list + count);
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

std::vector<TSS_SelBlock> SSGetMultiSelBlocks(HSS h, int16_t& count)
{
    // The caller gets a copy, so it can be changed freely and passed back to SSSetMultiSelBlocks.
    std::vector<TSS_SelBlock> out = h ? h->settings.blocks : std::vector<TSS_SelBlock>{};
    count = int16_t(out.size());
    return out;
}

bool SSAddMultiSelBlocks(HSS h, const TSS_SelBlock& block)
{
    if (!h)
        return false;
    h->settings.blocks.push_back(block);
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

bool SSDeSelectBlock(HSS h)
{
    if (!h)
        return false;
    h->settings.blocks.clear();
    if (h->onLayoutChanged)
        h->onLayoutChanged();
    return true;
}

bool SSGetCurrSelBlockPos(HSS h, int32_t& col, int32_t& row)
{
    if (!h)
        return false;
    col = h->settings.active.Col;
    row = h->settings.active.Row;
    return true;
}

bool SSIsCellInSelection(HSS h, int32_t col, int32_t row) { return h && h->isCellSelected(col, row); }

intptr_t SSSelModeSendMessage(HSS h, uint16_t, intptr_t, intptr_t, intptr_t) { return h ? 0 : -1; }

bool SSGetSel(HSS h, int32_t& selStart, int32_t& selEnd)
{
    // The text selection belongs to the cell editor, so these four functions fail outside edit
    // mode.
    if (!h || !h->editMode())
        return false;
    selStart = h->selStart;
    selEnd = h->selEnd;
    return true;
}

bool SSSetSel(HSS h, int32_t selStart, int32_t selEnd)
{
    if (!h || !h->editMode())
        return false;
    const int32_t n = int32_t(h->editText().size());
    // A negative end means the end of the text, and reversed positions are exchanged. In a text of
    // 5 characters, (2,-1) gives 2 to 5, (4,1) gives 1 to 4, and a start of 9 becomes 5.
    // SSReplaceSel and SSGetSelText subtract start from end and so depend on start not being
    // greater.
    h->selStart = std::clamp(selStart, 0, n);
    h->selEnd = selEnd < 0 ? n : std::clamp(selEnd, 0, n);
    if (h->selStart > h->selEnd)
        std::swap(h->selStart, h->selEnd);
    return true;
}

bool SSReplaceSel(HSS h, const QString& text)
{
    if (!h || !h->editMode())
        return false;
    // An empty selection inserts the text, and an empty text deletes the selection.
    h->editText().replace(h->selStart, h->selEnd - h->selStart, text);
    // Both ends move behind the new text, leaving nothing selected: replacing 1 to 3 of "hello" by
    // "WXYZ" gives "hWXYZlo" with both at 5. This must follow the replacement, which still needs
    // the old positions.
    h->selStart = h->selEnd = h->selStart + int32_t(text.size());
    return true;
}

int32_t SSGetSelText(HSS h, QString& text)
{
    text.clear();
    if (!h || !h->editMode())
        return 0;
    text = h->editText().mid(h->selStart, h->selEnd - h->selStart);
    return int32_t(text.size());
}

intptr_t SSComboBoxSendMessage(HSS h, int32_t col, int32_t row, uint16_t msg, intptr_t wParam, intptr_t lParam)
{
    // Row -1 addresses the column as a whole, while columns start at 1, so column headers take no
    // part.
    if (!h || h->area(col, row) == Area::Invalid || row < -1 || col < 1)
        return -1;
    // For a whole column the type of its first row is the starting point, and the column's own
    // type, where it has one, takes its place just below.
    TSS_CellType t = h->cellType(col, row == -1 ? 1 : row);
    if (row == -1)
        if (const ColData* c = h->colData(col); c && c->attr && c->attr->type)
            t = *c->attr->type;
    if (t.Typ != SS_TYPE_COMBOBOX)
        return -1;
    QStringList& items = t.ComboBox.Items;
    // The type worked on is a copy, so a message that changes the item list must end with this
    // call or its change is lost. The row is passed as received, so -1 stores for the column.
    auto store = [&]() { return h->setCellType(col, row, col, row, t); };
    switch (msg) {
    case CB_ADDSTRING: {
        if (!lParam)
            return -1;
        // lParam carries the address of a UTF-16 text that must end in a zero. The result is the
        // index of the new item: a list that grows from 2 to 3 items answers 2.
        items.append(QString::fromUtf16(reinterpret_cast<const char16_t*>(lParam)));
        return store() ? items.size() - 1 : -1;
    }
    case CB_GETCOUNT: return items.size();
    case CB_GETCURSEL: {
        if (row < 1)
            return -1;
        // No index is stored with the cell; it is found by comparing the cell's text with the
        // items. Text that matches none gives -1.
        return items.indexOf(h->data(col, row));
    }
    case CB_GETLBTEXT: {
        if (wParam < 0 || wParam >= items.size() || !lParam)
            return -1;
        // At most 255 units are copied and a closing zero follows, so a buffer of 256 units is
        // enough for any item. The length returned leaves the zero out.
        const QString s = items.at(int(wParam)).left(255);
        auto* out = reinterpret_cast<char16_t*>(lParam);
        std::copy(s.utf16(), s.utf16() + s.size(), out);
        out[s.size()] = 0;
        return s.size();
    }
    case CB_RESETCONTENT: items.clear(); return store() ? 0 : -1;
    case CB_SETCURSEL: {
        if (row < 1)
            return -1;
        // An index out of range, usually -1, takes the selection away by clearing the cell's data,
        // and the answer is then -1 even though the clearing was done.
        if (wParam < 0 || wParam >= items.size()) {
            h->clearData(col, row, col, row);
            return -1;
        }
        // The item's text is written to the cell, not its index. With the items A, B, A, selecting
        // index 2 stores A, and CB_GETCURSEL then reports 0, the first match.
        return h->setData(col, row, items.at(int(wParam))) ? wParam : -1;
    }
    default: return -1;
    }
}

// ---------------------------------------------------------------- rows, columns and sizes

bool SSGetMaxTextColWidth(HSS h, int32_t col, double& width)
{
    if (!h || col < 1 || col > h->maxCols())
        return false;
    width = h->maxTextColWidth(col);
    return true;
}

bool SSGetMaxTextRowHeight(HSS h, int32_t row, double& height)
{
    if (!h || row < 1 || row > h->maxRows())
        return false;
    height = h->maxTextRowHeight(row);
    return true;
}

bool SSGetMaxTextCellSize(HSS h, int32_t col, int32_t row, double& width, double& height)
{
    if (!h || !h->validDataCell(col, row))
        return false;
    const QFont f = h->font(col, row);
    width = h->textWidthUnits(h->data(col, row), f);
    // The height is the count of lines times the point size times 1.25, plus 2: two lines in a 10
    // point font need 2 * 10 * 1.25 + 2 = 27. A line break at the end counts as another line. The
    // font must have its size in points, as pointSizeF gives -1 for one sized in pixels.
    height = (int(h->data(col, row).count(u'\n')) + 1) * f.pointSizeF() * 1.25 + 2;
    return true;
}

bool SSShowCell(HSS h, int32_t col, int32_t row, int16_t position)
{
    // The address is checked before the geometry is asked, and a grid without geometry answers
    // false, since there is nothing to scroll.
    return h && h->validDataCell(col, row) && h->geometry && h->geometry->showCell(col, row, position);
}

bool SSShowActiveCell(HSS h, int16_t position)
{
    return h && SSShowCell(h, h->settings.active.Col, h->settings.active.Row, position);
}

bool SSShowCol(HSS h, int32_t col, bool show) { return h && h->showCol(col, show); }
bool SSShowRow(HSS h, int32_t row, bool show) { return h && h->showRow(row, show); }

bool SSGetVisible(HSS h, int32_t col, int32_t row, int16_t kind)
{
    // Kind 0 is passed on as true; the other kinds are not told apart and go on as false.
    return h && h->geometry && h->geometry->isVisible(col, row, kind == 0);
}

bool SSSwapRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest)
{
    return h && h->swapRange(col, row, col2, row2, colDest, rowDest);
}

bool SSMoveRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest)
{
    // Moving and copying share copyRange, whose last argument is true for a move.
    return h && h->copyRange(col, row, col2, row2, colDest, rowDest, true);
}

bool SSCopyRange(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t colDest, int32_t rowDest)
{
    return h && h->copyRange(col, row, col2, row2, colDest, rowDest, false);
}

bool SSSetColWidth(HSS h, int32_t col, double width) { return h && h->setColWidth(col, width); }

bool SSGetColWidth(HSS h, int32_t col, double& width)
{
    // Header addresses count as well as columns 1 to the maximum. Anything else returns false, so
    // that a default width is not mistaken for that of a real column.
    if (!h || !(h->isHeaderAddress(col) || (col >= 1 && col <= h->maxCols())))
        return false;
    width = h->colWidth(col);
    return true;
}

bool SSSetRowHeight(HSS h, int32_t row, double height) { return h && h->setRowHeight(row, height); }

bool SSGetRowHeight(HSS h, int32_t row, double& height)
{
    if (!h || !(h->isHeaderAddress(row) || (row >= 1 && row <= h->maxRows())))
        return false;
    height = h->rowHeight(row);
    return true;
}

bool SSSetColWidthInPixels(HSS h, int32_t col, int32_t pixels)
{
    // Column widths are kept in characters, so pixels are divided by the pixels per character: at
    // 8 per character, 96 pixels become 12. Negative sizes are refused before the conversion.
    return h && pixels >= 0 && h->setColWidth(col, pixels / h->pixelsPerChar);
}

bool SSGetColWidthInPixels(HSS h, int32_t col, int32_t& pixels)
{
    double w = 0;
    if (!SSGetColWidth(h, col, w))
        return false;
    // Rounding to the nearest pixel, where a cast would cut off the fraction, lets a width set in
    // pixels read back as the same number despite small errors of the division.
    pixels = int32_t(std::lround(w * h->pixelsPerChar));
    return true;
}

bool SSSetRowHeightInPixels(HSS h, int32_t row, int32_t pixels)
{
    return h && pixels >= 0 && h->setRowHeight(row, pixels / h->pixelsPerPoint);
}

bool SSGetRowHeightInPixels(HSS h, int32_t row, int32_t& pixels)
{
    double v = 0;
    if (!SSGetRowHeight(h, row, v))
        return false;
    pixels = int32_t(std::lround(v * h->pixelsPerPoint));
    return true;
}

// Logical units are twips: 15 per pixel at 96 dots per inch.
int16_t SSColWidthToLogUnits(HSS h, double width)
{
    // At 8 pixels per character a width of 10 is 10 * 8 * 15 = 1200 units. The result must fit 16
    // bits, so a width of 300, which would be 36000, is cut to 32767 and does not convert back to
    // its old size.
    return h ? int16_t(std::clamp<long>(std::lround(width * h->pixelsPerChar * 15), 0, 32767)) : 0;
}

int16_t SSRowHeightToLogUnits(HSS h, int32_t, double height)
{
    // Heights are in points, and a point is 20 twips whatever the screen, so no pixel factor is
    // used: 12.75 gives 255. The row is ignored.
    return h ? int16_t(std::clamp<long>(std::lround(height * 20), 0, 32767)) : 0;
}

bool SSLogUnitsToColWidth(HSS h, int16_t twips, double& width)
{
    if (!h)
        return false;
    // The reverse of SSColWidthToLogUnits: 1200 / 15 / 8 gives 10 again. The divisor 15.0 keeps
    // the division from being done in integers.
    width = twips / 15.0 / h->pixelsPerChar;
    return true;
}

bool SSLogUnitsToRowHeight(HSS h, int32_t, int16_t twips, double& height)
{
    if (!h)
        return false;
    height = twips / 20.0;
    return true;
}

bool SSGetTopLeftCell(HSS h, int32_t& col, int32_t& row)
{
    return h && h->geometry && h->geometry->topLeftCell(col, row);
}

bool SSGetBottomRightCell(HSS h, int32_t& col, int32_t& row)
{
    return h && h->geometry && h->geometry->bottomRightCell(col, row);
}

bool SSGetCellFromPixel(HSS h, int32_t& col, int32_t& row, int32_t x, int32_t y)
{
    return h && h->geometry && h->geometry->cellFromPixel(x, y, col, row);
}

bool SSGetCellRect(HSS h, int32_t col, int32_t row, QRect& rect)
{
    return h && h->geometry && h->geometry->cellRect(col, row, rect);
}

bool SSGetClientRect(HSS h, QRect& rect)
{
    if (!h || !h->geometry)
        return false;
    rect = h->geometry->clientRect();
    return true;
}

bool SSGetFirstValidCell(HSS h, int32_t& col, int32_t& row)
{
    if (!h)
        return false;
    // The search stays in row 1 and goes from left to right. A hidden column is passed over, and
    // so is a locked cell while Boolean setting 0 is on. With column 1 hidden and column 2 locked
    // under that setting, the answer is column 3, row 1; when no column qualifies, the outputs are
    // left alone.
    for (int32_t c = 1; c <= h->maxCols(); ++c)
        if (!h->isColHidden(c) && !(h->lock(c, 1) && h->getBool(0))) {
            col = c;
            row = 1;
            return true;
        }
    return false;
}

bool SSGetLastValidCell(HSS h, int32_t& col, int32_t& row)
{
    if (!h)
        return false;
    int32_t cols = 0, rows = 0;
    // The answer is the extent reported by dataCount, with false when there are no data columns.
    // Hidden columns and locks are not considered, unlike in SSGetFirstValidCell.
    h->dataCount(cols, rows);
    if (cols == 0)
        return false;
    col = cols;
    row = rows;
    return true;
}

bool SSGetCellSendingMsg(HSS h, int32_t& col, int32_t& row)
{
    if (!h)
        return false;
    col = h->cellSendingMsg.Col;
    row = h->cellSendingMsg.Row;
    return true;
}

bool SSGetColUserData(HSS h, int32_t col, int32_t& data)
{
    if (!h || col < 1 || col > h->maxCols())
        return false;
    const ColData* c = h->colData(col);
    // An existing column without a record reads as 0 and still returns true, so 0 may also mean
    // that nothing was ever set.
    data = c ? c->userData : 0;
    return true;
}

bool SSSetColUserData(HSS h, int32_t col, int32_t data)
{
    ColData* c = h ? h->colData(col, true) : nullptr;
    if (!c)
        return false;
    c->userData = data;
    return true;
}

bool SSGetRowUserData(HSS h, int32_t row, int32_t& data)
{
    if (!h || row < 1 || row > h->maxRows())
        return false;
    const RowData* r = h->rowData(row);
    data = r ? r->userData : 0;
    return true;
}

bool SSSetRowUserData(HSS h, int32_t row, int32_t data)
{
    RowData* r = h ? h->rowData(row, true) : nullptr;
    if (!r)
        return false;
    r->userData = data;
    return true;
}

bool SSSetCustomName(HSS h, const QString& name, const QString& value)
{
    if (!h || name.isEmpty())
        return false;
    // An empty value deletes the name, so no name is stored with an empty value and an empty
    // answer from SSGetCustomName means that the name is not defined.
    if (value.isEmpty())
        h->settings.customNames.erase(name);
    else
        h->settings.customNames[name] = value;
    return true;
}

QString SSQueryCustomName(HSS h, const QString& name)
{
    if (!h)
        return QString();
    // Gives the first name that sorts after the one passed, which lets a caller walk through the
    // names: start with an empty string and pass each answer back until an empty one comes. With
    // the names a and b the answers are a, b and then empty. The name passed need not exist, so it
    // may be deleted along the way.
    auto it = h->settings.customNames.upper_bound(name);
    return it == h->settings.customNames.end() ? QString() : it->first;
}

QString SSGetCustomName(HSS h, const QString& name)
{
    if (!h)
        return QString();
    auto it = h->settings.customNames.find(name);
    return it == h->settings.customNames.end() ? QString() : it->second;
}

bool SSSetAutoSizeVisible(HSS h, int32_t visibleCols, int32_t visibleRows)
{
    if (!h || visibleCols < 0 || visibleRows < 0)
        return false;
    h->settings.autoSizeCols = visibleCols;
    h->settings.autoSizeRows = visibleRows;
    return true;
}

bool SSGetAutoSizeVisible(HSS h, int32_t& visibleCols, int32_t& visibleRows)
{
    if (!h)
        return false;
    visibleCols = h->settings.autoSizeCols;
    visibleRows = h->settings.autoSizeRows;
    return true;
}

bool SSInsRow(HSS h, int32_t row) { return h && h->insertRows(row, 1); }
namespace {
// The count of lines from n to n2, or -1 when n2 comes before n or the count
// does not fit (the grid then refuses the call).
int32_t lineCount(int32_t n, int32_t n2)
{
    // The count is worked out in 64 bits because the difference of two 32-bit numbers can
    // overflow. Rows 3 to 5 give 3, a single row gives 1, and 5 to 3 gives -1.
    const int64_t count = int64_t(n2) - int64_t(n) + 1;
    return count < 1 || count > INT32_MAX ? -1 : int32_t(count);
}
} // namespace

bool SSInsRowRange(HSS h, int32_t row, int32_t row2) { return h && h->insertRows(row, lineCount(row, row2)); }
bool SSDelRow(HSS h, int32_t row) { return h && h->deleteRows(row, 1); }
bool SSDelRowRange(HSS h, int32_t row, int32_t row2) { return h && h->deleteRows(row, lineCount(row, row2)); }
bool SSInsCol(HSS h, int32_t col) { return h && h->insertCols(col, 1); }
bool SSInsColRange(HSS h, int32_t col, int32_t col2) { return h && h->insertCols(col, lineCount(col, col2)); }
bool SSDelCol(HSS h, int32_t col) { return h && h->deleteCols(col, 1); }
bool SSDelColRange(HSS h, int32_t col, int32_t col2) { return h && h->deleteCols(col, lineCount(col, col2)); }

bool SSSort(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_Sort& sort)
{
    if (!h)
        return false;
    // All three keys are handed over in order of rank, whether or not the caller filled them in.
    // SortBy is reduced to whether it is 0.
    return h->sort(col, row, col2, row2, sort.SortBy == 0,
                   {{int32_t(sort.Key1Reference), int16_t(sort.Key1Order)},
                    {int32_t(sort.Key2Reference), int16_t(sort.Key2Order)},
                    {int32_t(sort.Key3Reference), int16_t(sort.Key3Order)}}); // packed fields: by value
}

bool SSSortEx(HSS h, int32_t col, int32_t row, int32_t col2, int32_t row2, int16_t sortBy, const TSS_SortKEY* keys,
              int16_t keyCount)
{
    if (!h || keyCount < 0 || (keyCount > 0 && !keys))
        return false;
    // The keys are copied in the caller's order, the first being the most important. A count of 0
    // is allowed without an array and passes an empty list on to the grid.
    std::vector<std::pair<int32_t, int16_t>> k;
    for (int i = 0; i < keyCount; ++i)
        k.emplace_back(int32_t(keys[i].Reference), int16_t(keys[i].wOrder)); // packed fields: by value
    return h->sort(col, row, col2, row2, sortBy == 0, k);
}

// ---------------------------------------------------------------- searching

int32_t SSSearchCol(HSS h, int32_t col, int32_t rowStart, int32_t rowEnd, const QString& text, int16_t flags)
{
    return h ? h->searchCol(col, rowStart, rowEnd, text, flags) : -1;
}

int32_t SSSearchRow(HSS h, int32_t row, int32_t colStart, int32_t colEnd, const QString& text, int16_t flags)
{
    return h ? h->searchRow(row, colStart, colEnd, text, flags) : -1;
}

// ---------------------------------------------------------------- enhanced header colours

bool SSSetEnhancedColumnHeaderColors(HSS h, const SSColor colors[10])
{
    if (!h || !colors)
        return false;
    // Ten colours are copied, so the array must hold ten; the size in the parameter list is not
    // checked by the language. The row headers use ten as well, but the corner has six, and the
    // getters need room for the same counts.
    std::copy(colors, colors + 10, h->settings.enhancedColHeader);
    return true;
}

bool SSSetEnhancedRowHeaderColors(HSS h, const SSColor colors[10])
{
    if (!h || !colors)
        return false;
    std::copy(colors, colors + 10, h->settings.enhancedRowHeader);
    return true;
}

bool SSSetEnhancedCornerColors(HSS h, const SSColor colors[6])
{
    if (!h || !colors)
        return false;
    std::copy(colors, colors + 6, h->settings.enhancedCorner);
    return true;
}

bool SSGetEnhancedColumnHeaderColors(HSS h, SSColor colors[10])
{
    if (!h || !colors)
        return false;
    std::copy(h->settings.enhancedColHeader, h->settings.enhancedColHeader + 10, colors);
    return true;
}

bool SSGetEnhancedRowHeaderColors(HSS h, SSColor colors[10])
{
    if (!h || !colors)
        return false;
    std::copy(h->settings.enhancedRowHeader, h->settings.enhancedRowHeader + 10, colors);
    return true;
}

bool SSGetEnhancedCornerColors(HSS h, SSColor colors[6])
{
    if (!h || !colors)
        return false;
    std::copy(h->settings.enhancedCorner, h->settings.enhancedCorner + 6, colors);
    return true;
}

} // namespace platform::spread
