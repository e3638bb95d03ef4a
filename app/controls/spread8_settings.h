/*
 * Declares thin wrappers through which the settings of one grid control are reached. They hold a
 * plain pointer to the control and go through its handle whenever a property is used, so they
 * share the control's state and need no order of calls among themselves. The sheet object adds
 * handlers for sheet changes and tab scrolling.
 */
#pragma once
// The four small settings objects of the program's grid. Every property is
// read from and written to the grid library; no copy is kept, except the
// tab-strip font of TSheets.
#include "controls/spread8_types.h"

#include <QFont>
#include <QString>
#include <functional>

namespace fer {

// A forward declaration is enough for the pointers held here; code that calls Handle() needs the
// full class.
class TCustomFSpread8;

class THeaderDisplay {
public:
    explicit THeaderDisplay(TCustomFSpread8* owner) : FOwner(owner) {}
    TColumDisplay Col() const;
    void SetCol(TColumDisplay v);
    TColumDisplay Row() const;
    void SetRow(TColumDisplay v);

private:
    // Not owned and not tested for null: the control must outlive this object.
    TCustomFSpread8* FOwner;
};

class TGrid {
public:
    explicit TGrid(TCustomFSpread8* owner) : FOwner(owner) {}
    TColor Color() const;
    void SetColor(TColor v);
    TSetGridStyle Style() const;
    void SetStyle(TSetGridStyle v);
    TGridBackColorStyle BackColorStyle() const;
    void SetBackColorStyle(TGridBackColorStyle v);
    TColor GrayAreaBackColor() const;
    void SetGrayAreaBackColor(TColor v);
    // The numbers 0 to 3 are the places of the colours in the library's shadow call; getters and
    // setters must agree on them.
    TColor ShadowColor() const { return shadow(0); }
    TColor ShadowText() const { return shadow(1); }
    TColor ShadowDark() const { return shadow(2); }
    TColor ShadowLight() const { return shadow(3); }
    void SetShadowColor(TColor v) { setShadow(0, v); }
    void SetShadowText(TColor v) { setShadow(1, v); }
    void SetShadowDark(TColor v) { setShadow(2, v); }
    void SetShadowLight(TColor v) { setShadow(3, v); }
    int32_t StartingColNumber() const;
    void SetStartingColNumber(int32_t v);
    int32_t StartingRowNumber() const;
    void SetStartingRowNumber(int32_t v);

private:
    TCustomFSpread8* FOwner;
    TColor shadow(int i) const;
    void setShadow(int i, TColor v);
};

class TSpreadStyle {
public:
    explicit TSpreadStyle(TCustomFSpread8* owner) : FOwner(owner) {}
    TAppearanceStyle AppearenceStyle() const;
    void SetAppearenceStyle(TAppearanceStyle v);
    TAppearance Appearance() const;
    void SetAppearance(TAppearance v);
    TSpreadVisualStyle UseVisualStyles() const;
    void SetUseVisualStyles(TSpreadVisualStyle v);
    THighlightStyle HighlightStyle() const;
    void SetHighlightStyle(THighlightStyle v);
    THighlightHeaders HighlightHeaders() const;
    void SetHighlightHeaders(THighlightHeaders v);
    TCellNoteIndicatorShape CellNoteIndicatorShape() const;
    void SetCellNoteIndicatorShape(TCellNoteIndicatorShape v);
    TScrollBarStyle ScrollBarStyle() const;
    void SetScrollBarStyle(TScrollBarStyle v);
    TColor HighlightAlphaBlendColor() const;
    void SetHighlightAlphaBlendColor(TColor v);
    uint16_t HighlightAlphaBlendValue() const;
    void SetHighlightAlphaBlendValue(uint16_t v);

private:
    TCustomFSpread8* FOwner;
};

using TSheetChangeEvent = std::function<void(TCustomFSpread8* sender, int prevSheet, int newSheet)>;

class TSheets {
public:
    // Calls the library at once, so the owner's font and handle must be usable here; the other
    // three constructors just keep the pointer.
    explicit TSheets(TCustomFSpread8* owner);
    uint8_t SheetCount() const;
    void SetSheetCount(uint8_t v);
    uint8_t ActiveSheet() const;
    void SetActiveSheet(uint8_t v);
    uint8_t TabStripLeftSheet() const;
    void SetTabStripLeftSheet(uint8_t v);
    TTabStripPolicy TabStripPolicy() const;
    void SetTabStripPolicy(TTabStripPolicy v);
    double TabStripRatio() const;
    void SetTabStripRatio(double v);
    // The reference is to the member itself: a later SetTabStripFont changes what it shows, and it
    // ends with this object.
    const QFont& TabStripFont() const { return FTabStripFont; }
    void SetTabStripFont(const QFont& f);
    TTabEnhancedShape TabEnhancedShape() const;
    void SetTabEnhancedShape(TTabEnhancedShape v);
    bool InsertSheets(uint8_t sheetIndex, uint8_t sheetCnt);
    bool DeleteSheets(uint8_t sheetIndex, uint8_t sheetCnt);
    bool MoveSheets(uint8_t sheetSrc, uint8_t sheetCnt, uint8_t sheetDest);
    void ResetSheet(uint8_t sheetIndex);
    QString GetSheetName(uint8_t index) const;
    void SetSheetName(uint8_t index, const QString& value);
    bool GetSheetVisible(uint8_t index) const;
    void SetSheetVisible(uint8_t index, bool value);
    uint8_t GetSheet() const;
    void SetSheet(uint8_t v);
    // Calling an empty std::function throws std::bad_function_call, so test a handler first. The
    // arguments give the previous sheet before the new one.
    TSheetChangeEvent OnSheetChanging, OnSheetChanged, OnTabScrolling, OnTabScrolled;

private:
    TCustomFSpread8* FOwner;
    // Written by SetTabStripFont alone, so it holds the last font set through this object, not one
    // read from the library.
    QFont FTabStripFont;
};

} // namespace fer
