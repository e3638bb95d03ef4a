/*
 * Carries grid settings to and from the grid library through the handle of the owning control.
 * Library codes become enumeration values by a range check or a comparison, and a colour is turned
 * into RGB before it is written. Where the library takes several values in one call, the setter
 * fetches the present ones, replaces its own and writes the group back. The sheet object also
 * writes to the library while it is constructed, so its owner must be able to give a handle by
 * then.
 */
#include "controls/spread8_settings.h"

#include "controls/fspread8.h"

namespace fer {

using namespace platform::spread;

// ---------------------------------------------------------------- header display

TColumDisplay THeaderDisplay::Col() const
{
    // Codes 0 to 2 map to the enumerators in their declared order; another code, such as 3 or -1,
    // reads as cdBlank.
    return enumOr(SSGetColHeaderDisplay(FOwner->Handle()), 2, TColumDisplay::cdBlank);
}
void THeaderDisplay::SetCol(TColumDisplay v) { SSSetColHeaderDisplay(FOwner->Handle(), int16_t(v)); }
TColumDisplay THeaderDisplay::Row() const
{
    return enumOr(SSGetRowHeaderDisplay(FOwner->Handle()), 2, TColumDisplay::cdBlank);
}
void THeaderDisplay::SetRow(TColumDisplay v) { SSSetRowHeaderDisplay(FOwner->Handle(), int16_t(v)); }

// ---------------------------------------------------------------- grid lines and areas

TColor TGrid::Color() const { return SSGetGridColor(FOwner->Handle()); }
// A system colour is handed over as the RGB value it has now, so a later change of palette needs
// another call.
void TGrid::SetColor(TColor v) { SSSetGridColor(FOwner->Handle(), SysColorToRGB(v)); }
// The style is a set of TGridStyleBit flags, so it is masked to its low byte instead of range
// checked: 0x0105 reads as 5, gtHorizontal with gtSOLID.
TSetGridStyle TGrid::Style() const { return TSetGridStyle(SSGetGridType(FOwner->Handle()) & 0xFF); }
void TGrid::SetStyle(TSetGridStyle v) { SSSetGridType(FOwner->Handle(), v); }
TGridBackColorStyle TGrid::BackColorStyle() const
{
    return enumOr(SSGetBackColorStyle(FOwner->Handle()), 3, TGridBackColorStyle::bcsDefault);
}
void TGrid::SetBackColorStyle(TGridBackColorStyle v) { SSSetBackColorStyle(FOwner->Handle(), int16_t(v)); }

TColor TGrid::GrayAreaBackColor() const
{
    SSColor back = 0, fore = 0;
    SSGetGrayAreaColor(FOwner->Handle(), back, fore);
    return back;
}

void TGrid::SetGrayAreaBackColor(TColor v)
{
    // The library sets both gray area colours in one call, so the present fore colour is read
    // first; passing the initial 0 would turn it black.
    SSColor back = 0, fore = 0;
    SSGetGrayAreaColor(FOwner->Handle(), back, fore);
    SSSetGrayAreaColor(FOwner->Handle(), SysColorToRGB(v), fore);
}

// The parameter i is the place of the colour in the library call, 0 to 3; it is not checked.
TColor TGrid::shadow(int i) const
{
    SSColor c[4] = {0, 0, 0, 0};
    SSGetShadowColor(FOwner->Handle(), c[0], c[1], c[2], c[3]);
    return c[i];
}

void TGrid::setShadow(int i, TColor v)
{
    // The present values are fetched before one is replaced; without this read the other three
    // would be written as 0. setShadow(2, v) changes c[2] and sends the rest back as they came.
    SSColor c[4] = {0, 0, 0, 0};
    SSGetShadowColor(FOwner->Handle(), c[0], c[1], c[2], c[3]);
    c[i] = SysColorToRGB(v);
    SSSetShadowColor(FOwner->Handle(), c[0], c[1], c[2], c[3]);
}

int32_t TGrid::StartingColNumber() const
{
    int32_t c = 0, r = 0;
    SSGetStartingNumbers(FOwner->Handle(), c, r);
    return c;
}

void TGrid::SetStartingColNumber(int32_t v)
{
    // Column and row start numbers share one call, so the row number is passed back unchanged:
    // with starts (1, 1), setting the column to 5 writes (5, 1).
    int32_t c = 0, r = 0;
    SSGetStartingNumbers(FOwner->Handle(), c, r);
    SSSetStartingNumbers(FOwner->Handle(), v, r);
}

int32_t TGrid::StartingRowNumber() const
{
    int32_t c = 0, r = 0;
    SSGetStartingNumbers(FOwner->Handle(), c, r);
    return r;
}

void TGrid::SetStartingRowNumber(int32_t v)
{
    int32_t c = 0, r = 0;
    SSGetStartingNumbers(FOwner->Handle(), c, r);
    SSSetStartingNumbers(FOwner->Handle(), c, v);
}

// ---------------------------------------------------------------- style

TAppearanceStyle TSpreadStyle::AppearenceStyle() const
{
    return enumOr(SSGetAppearanceStyle(FOwner->Handle()), 2, TAppearanceStyle::asClassic);
}

void TSpreadStyle::SetAppearenceStyle(TAppearanceStyle v)
{
    // The caller gets no sign of a refusal; read AppearenceStyle() back to learn which style
    // holds.
    try {
        SSSetAppearanceStyle(FOwner->Handle(), int16_t(v));
    } catch (...) {
        // The library may refuse the style; the grid keeps its own.
    }
}

TAppearance TSpreadStyle::Appearance() const
{
    // The limit is 2 although apDefault is 3: whatever the library returns outside 0 to 2 comes
    // out as apDefault.
    return enumOr(SSGetAppearance(FOwner->Handle()), 2, TAppearance::apDefault);
}
void TSpreadStyle::SetAppearance(TAppearance v) { SSSetAppearance(FOwner->Handle(), int16_t(v)); }
TSpreadVisualStyle TSpreadStyle::UseVisualStyles() const
{
    return enumOr(SSGetUseVisualStyles(FOwner->Handle()), 2, TSpreadVisualStyle::vsDefault);
}
void TSpreadStyle::SetUseVisualStyles(TSpreadVisualStyle v) { SSSetUseVisualStyles(FOwner->Handle(), int16_t(v)); }
THighlightStyle TSpreadStyle::HighlightStyle() const
{
    return enumOr(SSGetHighlightStyle(FOwner->Handle()), 3, THighlightStyle::hsDefault);
}
void TSpreadStyle::SetHighlightStyle(THighlightStyle v) { SSSetHighlightStyle(FOwner->Handle(), int16_t(v)); }
THighlightHeaders TSpreadStyle::HighlightHeaders() const
{
    return enumOr(SSGetHighlightHeaders(FOwner->Handle()), 2, THighlightHeaders::hhDefault);
}
void TSpreadStyle::SetHighlightHeaders(THighlightHeaders v) { SSSetHighlightHeaders(FOwner->Handle(), int16_t(v)); }
TCellNoteIndicatorShape TSpreadStyle::CellNoteIndicatorShape() const
{
    // Code 1 alone means a triangle; 0 and unexpected codes read as a square.
    return SSGetCellNoteIndicatorShape(FOwner->Handle()) == 1 ? TCellNoteIndicatorShape::ciTriangle
                                                              : TCellNoteIndicatorShape::ciSquare;
}
void TSpreadStyle::SetCellNoteIndicatorShape(TCellNoteIndicatorShape v)
{
    SSSetCellNoteIndicatorShape(FOwner->Handle(), v == TCellNoteIndicatorShape::ciTriangle ? 1 : 0);
}
TScrollBarStyle TSpreadStyle::ScrollBarStyle() const
{
    return enumOr(SSGetScrollBarStyle(FOwner->Handle()), 3, TScrollBarStyle::sbsClassic);
}
void TSpreadStyle::SetScrollBarStyle(TScrollBarStyle v) { SSSetScrollBarStyle(FOwner->Handle(), int16_t(v)); }

TColor TSpreadStyle::HighlightAlphaBlendColor() const
{
    SSColor c = 0;
    int16_t v = 0;
    SSGetHighlightAlphaBlend(FOwner->Handle(), c, v);
    return c;
}

void TSpreadStyle::SetHighlightAlphaBlendColor(TColor color)
{
    // Colour and blend value travel together, so the blend value in force is written back with the
    // new colour.
    SSColor c = 0;
    int16_t v = 0;
    SSGetHighlightAlphaBlend(FOwner->Handle(), c, v);
    SSSetHighlightAlphaBlend(FOwner->Handle(), SysColorToRGB(color), v);
}

uint16_t TSpreadStyle::HighlightAlphaBlendValue() const
{
    SSColor c = 0;
    int16_t v = 0;
    SSGetHighlightAlphaBlend(FOwner->Handle(), c, v);
    // The library's value is signed 16-bit, the property unsigned. The casts here and in the
    // setter keep the bits: 40000 goes out as -25536, and -25536 comes back as 40000.
    return uint16_t(v);
}

void TSpreadStyle::SetHighlightAlphaBlendValue(uint16_t value)
{
    SSColor c = 0;
    int16_t v = 0;
    SSGetHighlightAlphaBlend(FOwner->Handle(), c, v);
    SSSetHighlightAlphaBlend(FOwner->Handle(), c, int16_t(value));
}

// ---------------------------------------------------------------- sheets

TSheets::TSheets(TCustomFSpread8* owner) : FOwner(owner)
{
    // Works on a copy, so the control's own font keeps its size while the tab strip starts at 8
    // points.
    QFont f = owner->font();
    f.setPointSize(8);
    SetTabStripFont(f);
    // Writes back the shape just read, so a code outside 0 to 3 is replaced by tesRounded.
    SetTabEnhancedShape(TabEnhancedShape());
}

uint8_t TSheets::SheetCount() const
{
    const int16_t n = SSGetSheetCount(FOwner->Handle());
    // A count below 1 is reported as 1, so a loop over the sheets runs at least once.
    return n < 1 ? 1 : uint8_t(n);
}

void TSheets::SetSheetCount(uint8_t v) { SSSetSheetCount(FOwner->Handle(), v); }
uint8_t TSheets::ActiveSheet() const { return uint8_t(SSGetActiveSheet(FOwner->Handle())); }

void TSheets::SetActiveSheet(uint8_t v)
{
    // Moves the active sheet and the setting read by GetSheet() together; SetSheet() writes the
    // second alone.
    SSSetActiveSheet(FOwner->Handle(), v);
    SSSetSheet(FOwner->Handle(), v);
}

uint8_t TSheets::TabStripLeftSheet() const { return uint8_t(SSGetTabStripLeftSheet(FOwner->Handle())); }
void TSheets::SetTabStripLeftSheet(uint8_t v) { SSSetTabStripLeftSheet(FOwner->Handle(), v); }
TTabStripPolicy TSheets::TabStripPolicy() const
{
    return enumOr(SSGetTabStripPolicy(FOwner->Handle()), 2, TTabStripPolicy::tspAsNeeded);
}
void TSheets::SetTabStripPolicy(TTabStripPolicy v) { SSSetTabStripPolicy(FOwner->Handle(), int16_t(v)); }
double TSheets::TabStripRatio() const { return SSGetTabStripRatio(FOwner->Handle()); }
void TSheets::SetTabStripRatio(double v) { SSSetTabStripRatio(FOwner->Handle(), v); }

void TSheets::SetTabStripFont(const QFont& f)
{
    FTabStripFont = f;
    SSSetTabStripFont(FOwner->Handle(), FTabStripFont);
}

TTabEnhancedShape TSheets::TabEnhancedShape() const
{
    return enumOr(SSGetTabEnhancedShape(FOwner->Handle()), 3, TTabEnhancedShape::tesRounded);
}
void TSheets::SetTabEnhancedShape(TTabEnhancedShape v) { SSSetTabEnhancedShape(FOwner->Handle(), int16_t(v)); }
bool TSheets::InsertSheets(uint8_t i, uint8_t n) { return SSInsertSheets(FOwner->Handle(), i, n); }
bool TSheets::DeleteSheets(uint8_t i, uint8_t n) { return SSDeleteSheets(FOwner->Handle(), i, n); }
bool TSheets::MoveSheets(uint8_t s, uint8_t n, uint8_t d) { return SSMoveSheets(FOwner->Handle(), s, n, d); }
void TSheets::ResetSheet(uint8_t i) { SSResetSheet(FOwner->Handle(), i); }
// Names are cut to 100 characters on reading, while SetSheetName passes its text whole, so a
// longer name does not read back as written.
QString TSheets::GetSheetName(uint8_t i) const { return SSGetSheetName(FOwner->Handle(), i).left(100); }
void TSheets::SetSheetName(uint8_t i, const QString& v) { SSSetSheetName(FOwner->Handle(), i, v); }
bool TSheets::GetSheetVisible(uint8_t i) const { return SSGetSheetVisible(FOwner->Handle(), i); }
void TSheets::SetSheetVisible(uint8_t i, bool v) { SSSetSheetVisible(FOwner->Handle(), i, v); }
uint8_t TSheets::GetSheet() const { return uint8_t(SSGetSheet(FOwner->Handle())); }
void TSheets::SetSheet(uint8_t v) { SSSetSheet(FOwner->Handle(), v); }

} // namespace fer
