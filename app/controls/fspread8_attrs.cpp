// Cell types, attributes and sizing: thin calls into the grid library with
// the colour conversion, the virtual-mode row loading and the width fitting.
#include "controls/fspread8.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace fer {

using namespace platform::spread;

// ---------------------------------------------------------------- cell-type builders

TSS_CellType* TCustomFSpread8::SetTypeEdit(TSS_CellType& ct, int32_t style, int32_t len, int16_t chrSet,
                                           int16_t chrCase)
{
    // Like the other builders in this group, this takes no column or row: the library works on the
    // caller's ct, and no cell changes until ct goes through SetCellType or SetCellTypeRange. The
    // returned pointer is whatever the library call hands back.
    return SSSetTypeEdit(Handle(), &ct, style, len, chrSet, chrCase);
}
TSS_CellType* TCustomFSpread8::SetTypeDate(TSS_CellType& ct, int32_t style, const TDateFormat* format,
                                           const TDateDMY* min, const TDateDMY* max)
{
    return SSSetTypeDate(Handle(), &ct, style, format, min, max);
}
TSS_CellType* TCustomFSpread8::SetTypeTime(TSS_CellType& ct, int32_t style, const TTimeFormat* format,
                                           const TTimeHMS* min, const TTimeHMS* max)
{
    return SSSetTypeTime(Handle(), &ct, style, format, min, max);
}
TSS_CellType* TCustomFSpread8::SetTypeFloat(TSS_CellType& ct, int32_t style, int16_t left, int16_t right, double min,
                                            double max)
{
    return SSSetTypeFloat(Handle(), &ct, style, left, right, min, max);
}
TSS_CellType* TCustomFSpread8::SetTypeFloatExt(TSS_CellType& ct, int32_t style, int16_t left, int16_t right, double min,
                                               double max, const TSSFloatFormat* format)
{
    return SSSetTypeFloatExt(Handle(), &ct, style, left, right, min, max, format);
}
TSS_CellType* TCustomFSpread8::SetTypeInteger(TSS_CellType& ct, int32_t min, int32_t max)
{
    return SSSetTypeInteger(Handle(), &ct, min, max);
}
TSS_CellType* TCustomFSpread8::SetTypeIntegerEx(TSS_CellType& ct, int32_t style, int32_t min, int32_t max,
                                                bool spinWrap, int32_t spinInc)
{
    return SSSetTypeIntegerExt(Handle(), &ct, style, min, max, spinWrap, spinInc);
}
TSS_CellType* TCustomFSpread8::SetTypeNumber(TSS_CellType& ct, int32_t style, int16_t right, double min, double max,
                                             bool showSeparator)
{
    return SSSetTypeNumber(Handle(), &ct, style, right, min, max, showSeparator);
}
TSS_CellType* TCustomFSpread8::SetTypeNumberEx(TSS_CellType& ct, int32_t style, int16_t right, double min, double max,
                                               bool showSeparator, const QString& decimal, const QString& separator,
                                               int16_t leadingZero, int16_t negStyle, bool spin, bool spinWrap,
                                               double spinInc)
{
    return SSSetTypeNumberEx(Handle(), &ct, style, right, min, max, showSeparator, decimal, separator, leadingZero,
                             negStyle, spin, spinWrap, spinInc);
}
TSS_CellType* TCustomFSpread8::SetTypePictureHandle(TSS_CellType& ct, int32_t style, intptr_t pict, intptr_t pal,
                                                    bool deleteHandle)
{
    return SSSetTypePictureHandle(Handle(), &ct, style, pict, pal, deleteHandle);
}
TSS_CellType* TCustomFSpread8::SetTypeButton(TSS_CellType& ct, int32_t style, const QString& text,
                                             const QString& picture, int16_t pictureType, const QString& pictureDown,
                                             int16_t pictureDownType, int16_t buttonType, int16_t shadowSize,
                                             const TSuperBtnColor& colors)
{
    // The colour set arrives by reference and leaves as an address, so the library gets a real
    // structure here and callers cannot ask for a button without one.
    return SSSetTypeButton(Handle(), &ct, style, text, picture, pictureType, pictureDown, pictureDownType, buttonType,
                           shadowSize, &colors);
}
TSS_CellType* TCustomFSpread8::SetTypeCheckBox(TSS_CellType& ct, int32_t style, const QString& text)
{
    // Two null pointers stand in for the picture arrays; SetTypeCheckBoxPrim reaches the same
    // library call with both arrays filled.
    return SSSetTypeCheckBox(Handle(), &ct, style, text, nullptr, nullptr);
}
TSS_CellType* TCustomFSpread8::SetTypeCheckBoxPrim(TSS_CellType& ct, int32_t style, const QString& text,
                                                   const intptr_t pictures[6], const int16_t pictureTypes[6])
{
    // The two arrays run in parallel, with entry i of pictureTypes describing entry i of pictures.
    // In C++ the [6] in the parameters is not enforced, since both arrive as bare pointers, so the
    // caller must supply six entries in each.
    return SSSetTypeCheckBox(Handle(), &ct, style, text, pictures, pictureTypes);
}
TSS_CellType* TCustomFSpread8::SetTypeOwnerDraw(TSS_CellType& ct, int32_t style)
{
    return SSSetTypeOwnerDraw(Handle(), &ct, style);
}
TSS_CellType* TCustomFSpread8::SetTypePic(TSS_CellType& ct, int32_t style, const QString& mask)
{
    return SSSetTypePic(Handle(), &ct, style, mask);
}
TSS_CellType* TCustomFSpread8::SetTypePicture(TSS_CellType& ct, int32_t style, const QString& pictName)
{
    return SSSetTypePicture(Handle(), &ct, style, pictName);
}
TSS_CellType* TCustomFSpread8::SetTypeStaticText(TSS_CellType& ct, int32_t style)
{
    return SSSetTypeStaticText(Handle(), &ct, style);
}
TSS_CellType* TCustomFSpread8::SetTypeComboBox(TSS_CellType& ct, int32_t style, const QString& items)
{
    return SSSetTypeComboBox(Handle(), &ct, style, items);
}
TSS_CellType* TCustomFSpread8::SetTypeComboBoxEx(TSS_CellType& ct, int32_t style, const QString& items, int16_t maxRows,
                                                 int16_t maxEditLen, int16_t comboWidth, intptr_t hWndDropDown)
{
    // The closing argument is fixed at 2 and is not exposed to callers. Everything else passes
    // through unchanged, including the window handle for the drop-down.
    return SSSetTypeComboBoxEx(Handle(), &ct, style, items, maxRows, maxEditLen, comboWidth, hWndDropDown, 2);
}

// ---------------------------------------------------------------- cell types

TSS_CellType TCustomFSpread8::GetCellType(int32_t col, int32_t row)
{
    TSS_CellType ct;
    // Without a window there is nothing to ask, so the caller gets a default-constructed
    // TSS_CellType. That result looks the same as a failed library call, because the return value
    // is dropped here; use GetCellTypeOk where the difference matters.
    if (HandleAllocated()) {
        // In virtual mode the row may not be loaded yet, so it is requested before the library is
        // asked about it. Most row-based methods below follow this order, and swapping the two
        // calls would query the grid before its row is there.
        VRefreshRows(row, row, false);
        SSGetCellType(Handle(), col, row, &ct);
    }
    return ct;
}

bool TCustomFSpread8::GetCellTypeOk(int32_t col, int32_t row, TSS_CellType& ct)
{
    // Unlike GetCellType, this does not test for a window first and reports the library's success
    // flag, leaving ct to the library call.
    VRefreshRows(row, row, false);
    return SSGetCellType(Handle(), col, row, &ct);
}

void TCustomFSpread8::SetCellType(int32_t col, int32_t row, const TSS_CellType& value)
{
    // Setting a type before the window exists is silently dropped, not remembered for later, so
    // callers must set it again once the handle is there.
    if (!HandleAllocated())
        return;
    VRefreshRows(row, row, false);
    // The library is given the address of a local copy, which lives until the call returns, and
    // not the address of the caller's object.
    const TSS_CellType copy = value;
    SSSetCellType(Handle(), col, row, &copy);
}

bool TCustomFSpread8::SetCellTypeRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const TSS_CellType& ct)
{
    // The whole span from row to row2 is requested, since the library call touches each row in it
    // and not just the first.
    VRefreshRows(row, row2, false);
    return SSSetCellTypeRange(Handle(), col, row, col2, row2, &ct);
}

// ---------------------------------------------------------------- colours

TColor TCustomFSpread8::cellColor(TColor c, bool background) const
{
    // -1 asks for the grid's default, and which default depends on whether the background or the
    // foreground is being set. The substitution comes first so that the chosen default still runs
    // through the two steps below.
    if (c == -1)
        c = background ? clDefaultBackGround : clDefaultForeground;
    // This marker value has to be caught before SysColorToRGB, which would otherwise treat it as a
    // colour to convert. The library receives -1 for it, so a caller's own -1 and the -1 sent to
    // the library are different things: the former has already become a default above.
    if (uint32_t(c) == 0x8000FFFFu)
        return -1;
    return SysColorToRGB(c);
}

bool TCustomFSpread8::GetCellColor(int32_t col, int32_t row, TColor& background, TColor& foreground) const
{
    return SSGetColor(Handle(), col, row, background, foreground);
}

bool TCustomFSpread8::SetCellColor(int32_t col, int32_t row, TColor background, TColor foreground)
{
    // The flag tells cellColor which default to use for -1, so the true and false must stay
    // matched to background and foreground.
    return SSSetColor(Handle(), col, row, cellColor(background, true), cellColor(foreground, false));
}

bool TCustomFSpread8::SetCellColorRange(int32_t col, int32_t row, int32_t col2, int32_t row2, TColor background,
                                        TColor foreground)
{
    VRefreshRows(row, row2, false);
    return SSSetColorRange(Handle(), col, row, col2, row2, cellColor(background, true), cellColor(foreground, false));
}

bool TCustomFSpread8::GetGrayAreaColor(TColor& b, TColor& f) const { return SSGetGrayAreaColor(Handle(), b, f); }
bool TCustomFSpread8::SetGrayAreaColor(TColor b, TColor f)
{
    // These colours go straight to SysColorToRGB and not through cellColor, so -1 is not swapped
    // for a cell default here. The same holds for the odd/even, selection, border, note indicator
    // and text tip colours.
    return SSSetGrayAreaColor(Handle(), SysColorToRGB(b), SysColorToRGB(f));
}
bool TCustomFSpread8::GetOddEvenRowColor(TColor& bo, TColor& fo, TColor& be, TColor& fe) const
{
    return SSGetOddEvenRowColor(Handle(), bo, fo, be, fe);
}
bool TCustomFSpread8::SetOddEvenRowColor(TColor bo, TColor fo, TColor be, TColor fe)
{
    return SSSetOddEvenRowColor(Handle(), SysColorToRGB(bo), SysColorToRGB(fo), SysColorToRGB(be), SysColorToRGB(fe));
}
bool TCustomFSpread8::GetSelColor(TColor& b, TColor& f) const { return SSGetSelColor(Handle(), b, f); }
bool TCustomFSpread8::SetSelColor(TColor b, TColor f)
{
    // System colours are resolved to RGB before they are stored, so a later GetSelColor cannot
    // give back the system colour constant that was passed in.
    return SSSetSelColor(Handle(), SysColorToRGB(b), SysColorToRGB(f));
}

TColor TCustomFSpread8::SelBkColor() const
{
    TColor b = 0, f = 0;
    GetSelColor(b, f);
    return b;
}

void TCustomFSpread8::SetSelBkColor(TColor v)
{
    TColor b = 0, f = 0;
    // The library sets both selection colours in one call, so the current pair is read first and
    // the foreground is written back with the new background. Leaving out the read would reset the
    // foreground to 0, which is black.
    GetSelColor(b, f);
    SetSelColor(v, f);
}

TColor TCustomFSpread8::SelFrColor() const
{
    TColor b = 0, f = 0;
    GetSelColor(b, f);
    return f;
}

void TCustomFSpread8::SetSelFrColor(TColor v)
{
    TColor b = 0, f = 0;
    // Mirror image of SetSelBkColor: here the background is the half that must be read and carried
    // over.
    GetSelColor(b, f);
    SetSelColor(b, v);
}

TColor TCustomFSpread8::CellNoteIndicatorColor() const { return SSGetCellNoteIndicatorColor(Handle()); }
void TCustomFSpread8::SetCellNoteIndicatorColor(TColor v) { SSSetCellNoteIndicatorColor(Handle(), SysColorToRGB(v)); }

// ---------------------------------------------------------------- borders

bool TCustomFSpread8::GetCellBorder(int32_t col, int32_t row, int32_t& type, int32_t& style, TColor& color) const
{
    return SSGetBorder(Handle(), col, row, type, style, color);
}

bool TCustomFSpread8::SetCellBorder(int32_t col, int32_t row, int32_t borderType, int32_t borderStyle, TColor color)
{
    // A coordinate of -1 does not name a single cell, so there is no one border to read back and
    // compare; such calls go directly to the library.
    if (col != -1 && row != -1) {
        int32_t type = 0, style = 0;
        TColor c = 0;
        if (GetCellBorder(col, row, type, style, c) && type == borderType && style == borderStyle)
            return true;
    }
    return SSSetBorder(Handle(), col, row, borderType, borderStyle, SysColorToRGB(color));
}

bool TCustomFSpread8::SetCellBorderRange(int32_t col, int32_t row, int32_t col2, int32_t row2, int32_t borderType,
                                         int32_t borderStyle, TColor color)
{
    return SSSetBorderRange(Handle(), col, row, col2, row2, borderType, borderStyle, SysColorToRGB(color));
}

bool TCustomFSpread8::GetBorderEx(int32_t col, int32_t row, int32_t styles[4], TColor colors[4]) const
{
    // Both arrays need room for four entries, because the declared size is not checked when an
    // array is passed to a function.
    return SSGetBorderEx(Handle(), col, row, styles, colors);
}

// ---------------------------------------------------------------- fonts

QFont TCustomFSpread8::GetFont(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSGetFont(Handle(), col, row);
}

bool TCustomFSpread8::SetFontSpread(int32_t col, int32_t row, const QFont& f, bool deleteFont)
{
    return SSSetFont(Handle(), col, row, f, deleteFont);
}

bool TCustomFSpread8::SetFontRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QFont& f,
                                   bool deleteFont)
{
    // SetFontCells arrives here with row2 at -1, so VRefreshRows receives that open end as it
    // stands and has to cope with it as well as with real row numbers.
    VRefreshRows(row, row2, false);
    return SSSetFontRange(Handle(), col, row, col2, row2, f, deleteFont);
}

void TCustomFSpread8::SetFontCells(const QFont& f)
{
    // The font is kept as well as applied, because FitRowsToCellFont and GetWidthFromDataF measure
    // with FFontCells. Changing the grid font by calling SetFontRange directly would leave those
    // measurements on the old font.
    FFontCells = f;
    SetFontRange(1, 1, -1, -1, FFontCells, false);
}

void TCustomFSpread8::FitRowsToCellFont()
{
    // In points, as the grid keeps row heights, with the margin a text row gets.
    const double pixelsPerPoint = 96.0 / 72.0;
    // QFontMetricsF reports pixels, and at 96 dpi there are 4/3 pixels to a point. A font 16
    // pixels high gives 16 / (4/3) = 12 points, plus 2 for the margin, so 14. Row -1 addresses the
    // rows as a whole, and the height comes from FFontCells, so call this after SetFontCells.
    SetRowHeight(-1, QFontMetricsF(FFontCells).height() / pixelsPerPoint + 2);
}

void TCustomFSpread8::SetFontHeaders(const QFont& f)
{
    // Kept for GetWidthFromDataF, which measures heading texts with this font.
    FFontHeaders = f;
    // Two calls cover the two header areas: first the header column for all rows, then the header
    // row for all columns. FHeaderRowOffset shifts the second one to the header row that carries
    // the titles.
    SSSetFont(Handle(), SS_HEADER, -1, FFontHeaders, false);
    SSSetFont(Handle(), -1, SS_HEADER + FHeaderRowOffset, FFontHeaders, false);
}

// ---------------------------------------------------------------- rows, columns, cursors

bool TCustomFSpread8::GetColPageBreak(int32_t col) const { return SSGetColPageBreak(Handle(), col); }
bool TCustomFSpread8::SetColPageBreak(int32_t col, bool v) { return SSSetColPageBreak(Handle(), col, v); }

bool TCustomFSpread8::GetRowPageBreak(int32_t row)
{
    VRefreshRows(row, row, false);
    return SSGetRowPageBreak(Handle(), row);
}

bool TCustomFSpread8::SetRowPageBreak(int32_t row, bool v)
{
    VRefreshRows(row, row, false);
    return SSSetRowPageBreak(Handle(), row, v);
}

bool TCustomFSpread8::IsRowHidden(int32_t row) const { return SSIsRowHidden(Handle(), row); }
bool TCustomFSpread8::IsColHidden(int32_t col) const { return SSIsColHidden(Handle(), col); }
intptr_t TCustomFSpread8::GetCursor(int16_t type) const { return SSGetCursor(Handle(), type); }
bool TCustomFSpread8::SetCursor(int16_t type, intptr_t cursor) { return SSSetCursor(Handle(), type, cursor); }

// ---------------------------------------------------------------- data and formulas

bool TCustomFSpread8::SetDataRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& data)
{
    VRefreshRows(row, row2, false);
    // The library call follows the row request so that the data lands in rows that are already
    // loaded; reversed, loading could come after the write.
    return SSSetDataRange(Handle(), col, row, col2, row2, data);
}

bool TCustomFSpread8::GetDefFloatFormat(TSSFloatFormat& f) const { return SSGetDefFloatFormat(Handle(), f); }
bool TCustomFSpread8::SetDefFloatFormat(const TSSFloatFormat& f) { return SSSetDefFloatFormat(Handle(), f); }
bool TCustomFSpread8::BuildDependencies() { return SSBuildDependencies(Handle()); }
bool TCustomFSpread8::AddCustomFunction(const QString& name, int16_t paramCnt, intptr_t proc)
{
    return SSAddCustomFunction(Handle(), name, paramCnt, proc);
}
bool TCustomFSpread8::AddCustomFunctionExt(const QString& name, int16_t minP, int16_t maxP, intptr_t proc,
                                           int32_t flags)
{
    return SSAddCustomFunctionExt(Handle(), name, minP, maxP, proc, flags);
}

bool TCustomFSpread8::SetFormula(int32_t col, int32_t row, const QString& formula, bool build)
{
    VRefreshRows(row, row, false);
    return SSSetFormula(Handle(), col, row, formula, build);
}

bool TCustomFSpread8::SetFormulaRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& formula,
                                      bool build)
{
    VRefreshRows(row, row2, false);
    return SSSetFormulaRange(Handle(), col, row, col2, row2, formula, build);
}

int16_t TCustomFSpread8::GetFormula(int32_t col, int32_t row, QString& formula)
{
    VRefreshRows(row, row, false);
    return SSGetFormula(Handle(), col, row, formula);
}

int16_t TCustomFSpread8::GetFormulaLen(int32_t col, int32_t row)
{
    VRefreshRows(row, row, false);
    return SSGetFormulaLen(Handle(), col, row);
}

// ---------------------------------------------------------------- texts and notes

void TCustomFSpread8::SetTitle(int32_t colNo, const QString& title)
{
    // The title goes to the same header row that SetFontHeaders styles and the width methods read,
    // so the offset must be applied alike in all of them.
    SetData(colNo, SS_HEADER + FHeaderRowOffset, title);
}

int32_t TCustomFSpread8::GetButtonText(int32_t col, int32_t row, QString& text)
{
    VRefreshRows(row, row, false);
    return SSGetButtonText(Handle(), col, row, text);
}

bool TCustomFSpread8::SetButtonText(int32_t col, int32_t row, const QString& text)
{
    VRefreshRows(row, row, false);
    return SSSetButtonText(Handle(), col, row, text);
}

bool TCustomFSpread8::IsFetchCellNote() const { return SSIsFetchCellNote(Handle()); }
int32_t TCustomFSpread8::GetLengthCellNote(int32_t col, int32_t row) const
{
    // With a null target no text is copied and just the library's result comes back, which
    // GetCellNote tests against zero.
    return SSGetCellNote(Handle(), col, row, nullptr);
}

QString TCustomFSpread8::GetCellNote(int32_t col, int32_t row) const
{
    QString note;
    // Zero and negative results both become a null QString, so callers cannot tell a missing note
    // from a failed call.
    if (SSGetCellNote(Handle(), col, row, &note) <= 0)
        return QString();
    // Longer notes are cut to 32767 characters, so GetLengthCellNote may report more than this
    // returns.
    return note.left(32767);
}

bool TCustomFSpread8::SetCellNote(int32_t col, int32_t row, const QString& note)
{
    return SSSetCellNote(Handle(), col, row, note);
}
bool TCustomFSpread8::SetCellNoteRange(int32_t col, int32_t row, int32_t col2, int32_t row2, const QString& note)
{
    return SSSetCellNoteRange(Handle(), col, row, col2, row2, note);
}
int16_t TCustomFSpread8::GetCellNoteIndicator() const { return SSGetCellNoteIndicator(Handle()); }
bool TCustomFSpread8::SetCellNoteIndicator(int16_t v) { return SSSetCellNoteIndicator(Handle(), v); }
int32_t TCustomFSpread8::GetPrintPageCount() const { return SSGetPrintPageCount(Handle()); }
bool TCustomFSpread8::GetActionKey(int16_t a, bool& s, bool& c, int16_t& k) const
{
    return SSGetActionKey(Handle(), a, s, c, k);
}
bool TCustomFSpread8::SetActionKey(int16_t a, bool s, bool c, int16_t k)
{
    return SSSetActionKey(Handle(), a, s, c, k);
}

bool TCustomFSpread8::GetTextTip(int16_t& status, int32_t& delay, QFont* f, TColor& back, TColor& fore) const
{
    return SSGetTextTip(Handle(), status, delay, f, back, fore);
}

bool TCustomFSpread8::TextTipSet(int16_t status, int32_t delay, const QFont* f, TColor back, TColor fore)
{
    return SSSetTextTip(Handle(), status, delay, f, SysColorToRGB(back), SysColorToRGB(fore));
}

// ---------------------------------------------------------------- sizing

int32_t TCustomFSpread8::TextWidthPixels(const QString& text, const QFont& f) const
{
    // The text is measured as a single run in pixels, not in the units SetColWidth takes; the
    // result belongs with SetColWidthInPixels.
    return QFontMetrics(f).horizontalAdvance(text);
}

std::vector<int32_t> TCustomFSpread8::StretchWidths(int32_t clientWidth, int32_t rowHeaderWidth,
                                                    std::vector<int32_t> widths)
{
    // An empty list must leave early because the column count is the divisor below.
    if (widths.empty())
        return widths;
    const int32_t n = int32_t(widths.size());
    int32_t total = rowHeaderWidth;
    for (int32_t w : widths)
        total += w;
    // Each column gets an equal share of the gap, whatever its own width. With a client width of
    // 300, a row header of 40 and widths 50, 60 and 70, the total is 220 and the share is 80 / 3 =
    // 26, giving 76, 86 and 96. A negative gap makes the share negative and narrows the columns.
    const int32_t extra = (clientWidth - total) / n;
    for (int32_t& w : widths)
        w += extra;
    total += extra * n;
    // Integer division can leave a few pixels over, fewer than there are columns, and they go one
    // each to the leftmost. In the example the total is now 298, so the first two columns grow to
    // 77 and 87 and the sum reaches 300. Nothing happens when the total already meets the client
    // width.
    for (int32_t i = 0; total < clientWidth; i = (i + 1) % n, ++total)
        ++widths[size_t(i)];
    return widths;
}

void TCustomFSpread8::AutoCalcMaxSize()
{
    const int32_t cols = MaxCols();
    if (!HandleAllocated() || cols < 1)
        return;
    // The geometry object may be absent, in which case the row header counts as zero.
    const int32_t rowHeader = Handle()->geometry ? Handle()->geometry->rowHeaderWidth() : 0;
    QRect client;
    GetClientArea(client);
    std::vector<int32_t> widths;
    for (int32_t c = 1; c <= cols; ++c)
        widths.push_back(GetColWidthInPixels(c));
    // The header width is added to the client width and also passed as already used, so it cancels
    // out and the columns share exactly client.width().
    widths = StretchWidths(client.width() + rowHeader, rowHeader, widths);
    // SetColWidthInPixels takes a 16-bit width, so the value is clamped before the cast; a
    // narrowed column could also have dropped below zero. The list counts from 0 and grid columns
    // from 1, hence c - 1.
    for (int32_t c = 1; c <= cols; ++c)
        SetColWidthInPixels(c, int16_t(std::clamp(widths[size_t(c - 1)], 0, 32767)));
}

int32_t TCustomFSpread8::GetWidthFromDataF(int32_t colDeb, int32_t colFin, int32_t minWidth, bool withHeader)
{
    // Turns the special column codes into plain numbers the loop can count through: the header
    // constant becomes 0 and -1 becomes the last column. From the header constant to -1 in a
    // 5-column grid therefore runs from 0 to 5. SetWidthFromDataF and SetWidthFromData repeat this
    // mapping, so a change here belongs in all three.
    auto norm = [this](int32_t c) { return c == SS_HEADER ? 0 : (c == -1 ? MaxCols() : c); };
    colDeb = norm(colDeb);
    colFin = norm(colFin);
    const int32_t records = MaxEditRows();
    const int32_t rowHeader = GetBool(4) && Handle() && Handle()->geometry ? Handle()->geometry->rowHeaderWidth() : 0;
    // The widest a single column may get: the control's width less the row header and 20 pixels.
    // At 500 pixels with a 40-pixel header that is 440.
    const int32_t limit = width() - rowHeader - 20;
    int32_t sum = 0;
    for (int32_t c = colDeb; c <= colFin; ++c) {
        int32_t w = 0;
        // The heading is also measured when there are no records, since otherwise an empty grid
        // would give no text to size by.
        if (withHeader || records == 0)
            w = TextWidthPixels(GetData(c, SS_HEADER + FHeaderRowOffset) + QStringLiteral("  "), FFontHeaders);
        for (int32_t r = 1; r <= records; ++r) {
            // The two added spaces are measured with the text and act as a margin in the cell
            // font. Each record's text is fetched and measured, so the cost grows with records
            // times columns.
            w = std::max(w, TextWidthPixels(GetData(c, r) + QStringLiteral("  "), FFontCells));
            if (minWidth > 0)
                w = std::max(w, minWidth);
        }
        // The cap comes after the minimum and wins over it: with a limit of 440, a minWidth of 500
        // still gives 440. It applies per column, so the returned sum may exceed the limit. A
        // control too narrow for a positive limit gets no cap.
        if (limit > 0)
            w = std::min(w, limit);
        sum += w;
    }
    return sum;
}

void TCustomFSpread8::SetWidthFromDataF(int32_t colDeb, int32_t colFin, int32_t minWidth, bool withHeader)
{
    auto norm = [this](int32_t c) { return c == SS_HEADER ? 0 : (c == -1 ? MaxCols() : c); };
    colDeb = norm(colDeb);
    colFin = norm(colFin);
    // Columns are measured one at a time because GetWidthFromDataF returns the sum of the range it
    // is given.
    for (int32_t c = colDeb; c <= colFin; ++c)
        SetColWidthInPixels(c, int16_t(GetWidthFromDataF(c, c, minWidth, withHeader)));
}

void TCustomFSpread8::SetWidthFromData(int32_t colDeb, int32_t colFin, int32_t minWidth)
{
    auto norm = [this](int32_t c) { return c == SS_HEADER ? 0 : (c == -1 ? MaxCols() : c); };
    colDeb = norm(colDeb);
    colFin = norm(colFin);
    for (int32_t c = colDeb; c <= colFin; ++c) {
        // w starts at 0 and the result flag is ignored, so if the measurement supplies nothing the
        // column falls back to minWidth.
        double w = 0;
        GetMaxTextColWidth(c, w);
        // This works in the units of SetColWidth, not in pixels, so minWidth means something
        // different here than in SetWidthFromDataF. The 0.0 keeps a negative minWidth from
        // producing a negative width.
        SetColWidth(c, std::max({w, 0.0, double(minWidth)}));
    }
}

void TCustomFSpread8::AdjustColWidth(int32_t aCol)
{
    double w = 0;
    GetMaxTextColWidth(aCol, w);
    // Column definitions count from 0 and grid columns from 1, so aCol must be at least 1.
    const TColumn* def = FColumns->Items(aCol - 1);
    // The title's character count is compared directly with the measured width: data measuring 8.5
    // under a 12-character title gives 12. A column without a definition is sized by its data
    // alone.
    SetColWidth(aCol, std::max(w, def ? double(def->Text().size()) : 0.0));
}

void TCustomFSpread8::AdjustColWidthRange(int32_t col1, int32_t col2, bool force)
{
    // Header column codes and 0 are lifted to 1, because the definition lookup below uses c - 1 as
    // its index.
    if (col1 < 1)
        col1 = 1;
    if (col2 == -1)
        col2 = MaxCols();
    for (int32_t c = col1; c <= col2; ++c) {
        double w = 0;
        // A column that cannot be measured keeps its width, even with force set.
        if (!GetMaxTextColWidth(c, w))
            continue;
        const TColumn* def = FColumns->Items(c - 1);
        // A defined column is handed to UpdateColumnHeading, by its zero-based index, when force
        // is set or its defined width is negative. One with a width of 0 or more is left alone
        // unless forced.
        if (def && (force || def->Width() < 0))
            UpdateColumnHeading(c - 1);
        else if (force)
            SetColWidth(c, std::max(w, double(GetData(c, SS_HEADER + FHeaderRowOffset).size())));
    }
}

void TCustomFSpread8::AdjustRowHeight(int32_t aRow)
{
    double h = 0;
    // The height is applied only after a successful measurement; otherwise h would still be 0 and
    // the row would be set to that.
    if (GetMaxTextRowHeight(aRow, h))
        SetRowHeight(aRow, h);
}

void TCustomFSpread8::AdjustRowHeightRange(int32_t row1, int32_t row2)
{
    if (row1 == -1)
        row1 = 0;
    if (row2 == -1)
        row2 = MaxRows();
    // The loop starts at row 1 at the earliest, so the 0 that -1 turns into does not bring row 0
    // into the fitting. An end before the start simply does nothing.
    for (int32_t r = std::max(row1, 1); r <= row2; ++r)
        AdjustRowHeight(r);
}

} // namespace fer
