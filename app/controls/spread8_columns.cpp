/*
 * Keeps the grid's column definitions and the byte size of each column in step, and passes changes
 * on to the grid. A TColumn owns one settings object that matches its kind; most settings setters
 * first check that kind through isKind, then store the value and write the new size into the
 * column's FSize. Changes that need the grid climb from settings to column to TColumns::Changed,
 * which stays silent while FUpdating is set or when there is no grid. Visibility, lock and ID go
 * straight to the library column instead, and only once the grid has a window handle.
 */
#include "controls/spread8_columns.h"

#include "controls/fspread8.h"

#include "platform/rtl/format_settings.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace fer {

// ---------------------------------------------------------------- settings base

void TColumnSettings::setSize(int32_t size) { FOwner->FSize = size; }
void TColumnSettings::notifyItem() { FOwner->NotifyItemChanged(); }
// Asks the column for its current kind, so a setter called on settings that no longer match the
// column leaves FSize alone.
bool TColumnSettings::isKind(TColType kind) const { return FOwner->aColumnType() == kind; }

// ---------------------------------------------------------------- check box

TSpreadCheckBox::TSpreadCheckBox(TColumn* owner) : TColumnSettings(owner) { setSize(1); }

void TSpreadCheckBox::SetSubType(TTransfertCheck v)
{
    if (!isKind(TColType::coCHECKBOX))
        return;
    FSubType = v;
    setSize(v == TTransfertCheck::trcWord ? 2 : 1);
}

// ---------------------------------------------------------------- combo box

TSpreadCombo::TSpreadCombo(TColumn* owner) : TColumnSettings(owner) { setSize(11); }

// Recomputes the bytes from sub-type and length. With the default length of 10, trsPChar takes 2 *
// 10 + 2 = 22 and trsString takes 10 + 1 = 11; without a positive length both take 4. The other
// sub-types have fixed sizes.
void TSpreadCombo::updateSize()
{
    switch (FSubType) {
    case TTransfert::trsPChar: setSize(FMaxLength > 0 ? 2 * FMaxLength + 2 : 4); break;
    case TTransfert::trsString: setSize(FMaxLength > 0 ? FMaxLength + 1 : 4); break;
    case TTransfert::trsShort: setSize(2); break;
    case TTransfert::trsByte: setSize(1); break;
    case TTransfert::trsSingle: setSize(4); break;
    }
}

void TSpreadCombo::SetSubType(TTransfert v)
{
    if (!isKind(TColType::coCombobox))
        return;
    FSubType = v;
    updateSize();
}

void TSpreadCombo::SetMaxLength(int32_t v)
{
    if (!isKind(TColType::coCombobox))
        return;
    FMaxLength = v;
    // The length plays no part in the size of the other sub-types, so FSize stays as it is for
    // them.
    if (FSubType == TTransfert::trsPChar || FSubType == TTransfert::trsString)
        updateSize();
}

void TSpreadCombo::SetDecimals(uint8_t v)
{
    // Decimals are accepted only in the scDown style, so Style has to be set before this is
    // called; otherwise the value is dropped silently.
    if (!isKind(TColType::coCombobox) || Style != TComboStyle::scDown)
        return;
    FDecimals = v;
    notifyItem();
}

// ---------------------------------------------------------------- edit

TSpreadEdit::TSpreadEdit(TColumn* owner) : TColumnSettings(owner) { setSize(11); }

// Length 10 gives 22 bytes for etPChar and 11 for the other sub-types. For those others, 255 is
// the longest length that still sizes the field by its text (256 bytes); 0 or anything from 256 up
// takes 4.
void TSpreadEdit::updateSize()
{
    if (FSubType == TChaines::etPChar)
        setSize(2 * FMaxLength + 2);
    else
        setSize(FMaxLength == 0 || FMaxLength >= 256 ? 4 : FMaxLength + 1);
}

void TSpreadEdit::SetSubType(TChaines v)
{
    if (!isKind(TColType::coEdit))
        return;
    FSubType = v;
    updateSize();
}

void TSpreadEdit::SetMaxLength(int32_t v)
{
    if (!isKind(TColType::coEdit))
        return;
    // A negative length is stored as 0, which updateSize then treats as no fixed length.
    FMaxLength = std::max(0, v);
    updateSize();
}

// ---------------------------------------------------------------- float

TSpreadFloat::TSpreadFloat(TColumn* owner) : TColumnSettings(owner) { setSize(4); }

void TSpreadFloat::range(TReals t, double& lo, double& hi)
{
    switch (t) {
    case TReals::ftReal48: lo = -1.7e38, hi = 1.7e38; break;
    case TReals::ftSingle: lo = -3.4028235e38, hi = 3.4028235e38; break;
    default: lo = -1.7976931348623157e308, hi = 1.7976931348623157e308; break;
    }
}

void TSpreadFloat::SetSubType(TReals v)
{
    if (!isKind(TColType::coFloat))
        return;
    FSubType = v;
    // Limits set for the previous sub-type may not fit the new one, so both go back to 0. Callers
    // must therefore choose the sub-type first and set the limits afterwards.
    FMinValue = FMaxValue = 0;
    setSize(v == TReals::ftReal48 ? 6 : (v == TReals::ftSingle ? 4 : 8));
    // Mantisse is derived from the two limits and has to be refreshed whenever either changes,
    // because GetColSize adds it to the decimals to get the column's character count.
    Mantisse = DigitCountOfMax(FMaxValue, FMinValue);
    notifyItem();
}

void TSpreadFloat::SetDecimals(int32_t v)
{
    if (!isKind(TColType::coFloat))
        return;
    FDecimals = v;
    notifyItem();
}

void TSpreadFloat::SetMaxValue(double v)
{
    // NaN has to be turned away here: it compares false with everything, so it would pass the
    // tests below and end up stored as a limit.
    if (!isKind(TColType::coFloat) || v == FMaxValue || std::isnan(v))
        return;
    double lo, hi;
    range(FSubType, lo, hi);
    if (v < lo)
        v = lo;
    // A maximum below the current minimum makes the old minimum the maximum, which keeps min <=
    // max. The order of calls therefore matters: from 0 and 0, SetMaxValue(20) then
    // SetMinValue(10) gives 10 to 20, while SetMinValue(10) first gives 0 to 10, and
    // SetMaxValue(20) then gives 0 to 20.
    if (v < FMinValue) {
        FMaxValue = FMinValue;
        FMinValue = v;
    } else {
        FMaxValue = v;
    }
    Mantisse = DigitCountOfMax(FMaxValue, FMinValue);
}

void TSpreadFloat::SetMinValue(double v)
{
    if (!isKind(TColType::coFloat) || v == FMinValue || std::isnan(v))
        return;
    double lo, hi;
    range(FSubType, lo, hi);
    if (v > hi)
        v = hi;
    // Mirror case of SetMaxValue: with a maximum of 5, SetMinValue(8) leaves 5 as the minimum and
    // 8 as the maximum.
    if (v > FMaxValue) {
        FMinValue = FMaxValue;
        FMaxValue = v;
    } else {
        FMinValue = v;
    }
    Mantisse = DigitCountOfMax(FMaxValue, FMinValue);
}

// ---------------------------------------------------------------- integer

TSpreadInt::TSpreadInt(TColumn* owner) : TColumnSettings(owner) { setSize(1); }

void TSpreadInt::range(TInts t, int64_t& lo, int64_t& hi)
{
    switch (t) {
    case TInts::itShortInt: lo = -128, hi = 127; break;
    case TInts::itByte: lo = 0, hi = 255; break;
    case TInts::itSmallInt: lo = -32768, hi = 32767; break;
    case TInts::itWord: lo = 0, hi = 65535; break;
    // The 32-bit kinds start at -2147483647, one above the lowest int32_t. The bounds are int64_t
    // so that the open upper end can be expressed.
    default: lo = -2147483647, hi = std::numeric_limits<int64_t>::max(); break;
    }
}

void TSpreadInt::SetSubType(TInts v)
{
    if (!isKind(TColType::coInteger))
        return;
    FSubType = v;
    FMinValue = FMaxValue = 0;
    // Relies on the declaration order of TInts: the one-byte kinds come first, up to itByte, then
    // the two-byte kinds up to itWord, then the four-byte ones. A new kind has to be placed in its
    // size group.
    setSize(v <= TInts::itByte ? 1 : (v <= TInts::itWord ? 2 : 4));
    notifyItem();
}

void TSpreadInt::SetMaxValue(int32_t v)
{
    if (!isKind(TColType::coInteger) || v == FMaxValue)
        return;
    int64_t lo, hi;
    range(FSubType, lo, hi);
    int64_t n = std::max<int64_t>(v, lo);
    // For itByte with limits 10 to 20, SetMaxValue(5) gives 5 to 10: the old minimum becomes the
    // maximum and the old maximum of 20 is lost.
    if (n < FMinValue) {
        FMaxValue = FMinValue;
        FMinValue = int32_t(n);
    } else {
        FMaxValue = int32_t(n);
    }
}

void TSpreadInt::SetMinValue(int32_t v)
{
    if (!isKind(TColType::coInteger) || v == FMinValue)
        return;
    int64_t lo, hi;
    range(FSubType, lo, hi);
    // For itByte with a maximum of 100, SetMinValue(300) is first cut to 255; that exceeds 100, so
    // the limits become 100 to 255.
    int64_t n = std::min<int64_t>(v, hi);
    // Keeps the stored minimum at the lowest value that range() gives for the 32-bit kinds.
    if (n == std::numeric_limits<int32_t>::min())
        n = -2147483647;
    if (n > FMaxValue) {
        FMinValue = FMaxValue;
        FMaxValue = int32_t(n);
    } else {
        FMinValue = int32_t(n);
    }
}

// ---------------------------------------------------------------- date, time, pic

int32_t TSpreadDate::strSize()
{
    // Reads the locale's short date format at each call. A date such as 31/12/2024 has 10
    // characters and takes 11 bytes; 31/12/24 has 8 and takes 9.
    return platform::FormatSettings().ShortDateFormat.contains(QStringLiteral("yyyy"), Qt::CaseInsensitive) ? 11 : 9;
}

TSpreadDate::TSpreadDate(TColumn* owner) : TColumnSettings(owner) { setSize(strSize()); }

void TSpreadDate::SetSubType(TDates v)
{
    if (!isKind(TColType::coDate))
        return;
    FSubType = v;
    setSize(v == TDates::dtStr ? strSize() : 8);
}

TSpreadTime::TSpreadTime(TColumn* owner) : TColumnSettings(owner) { setSize(8); }

// ttTime has a fixed size of 8. The other sub-types start from 6 bytes and add 3 for seconds and 3
// for the 12-hour style, so 12 with both.
void TSpreadTime::updateSize()
{
    if (FSubType == TTimes::ttTime)
        setSize(8);
    else
        setSize(6 + (FDispSeconds ? 3 : 0) + (FStyle == TStyleTime::ts12HOUR ? 3 : 0));
}

void TSpreadTime::SetSubType(TTimes v)
{
    if (!isKind(TColType::coTime))
        return;
    FSubType = v;
    updateSize();
}

void TSpreadTime::SetDispSeconds(bool v)
{
    if (v == FDispSeconds)
        return;
    FDispSeconds = v;
    // The flag is kept whatever the column's kind, but FSize is touched only while the column
    // really is a time column.
    if (isKind(TColType::coTime))
        updateSize();
}

void TSpreadTime::SetStyle(TStyleTime v)
{
    if (v == FStyle)
        return;
    FStyle = v;
    if (isKind(TColType::coTime))
        updateSize();
}

TSpreadPic::TSpreadPic(TColumn* owner) : TColumnSettings(owner) { setSize(1); }

void TSpreadPic::SetMask(const QString& v)
{
    FMask = v;
    // One byte more than the mask has characters: a mask of 5 characters gives 6.
    if (isKind(TColType::coPic))
        setSize(int32_t(v.size()) + 1);
}

// ---------------------------------------------------------------- button

void TSpreadButton::SetActif(bool v)
{
    if (v == FActif)
        return;
    FActif = v;
    // Only switching on with a live grid sends a cell type, and it is built from the settings as
    // they are at that moment. The other button fields should be filled in before this call.
    if (v)
        if (TCustomFSpread8* g = FOwner->Grid(); g && g->HandleAllocated()) {
            TSS_CellType ct;
            InitializeButton(ct);
            g->SetCellType(FOwner->FCol, -1, ct);
        }
}

// Packs the options into one bit mask for the library. Each enum picks a bit by its ordinal,
// shifted from the first bit of its group, so the enums' order and length matter: a TexteStyle
// ordinal of 4 would give 0x2 << 4 = 0x20, which is already the first BtnFrame bit.
void TSpreadButton::InitializeButton(TSS_CellType& ct) const
{
    int32_t style = 0;
    // This bit and the PointerFocus one are inverted: they are set when the option is false, so
    // the defaults set neither.
    if (!InvertFrame)
        style |= 0x800;
    if (!PointerFocus)
        style |= 0x8000;
    style |= 0x2 << int(TexteStyle);
    style |= 0x20 << int(BtnFrame);
    style |= 0x80 << int(PicFrame);
    style |= 0x200 << int(TextFrame);
    style |= 0x1000 << int(AsText);
    auto pictType = [](TPictureType t) -> int16_t {
        switch (t) {
        case TPictureType::PICT_ICON: return 1;
        case TPictureType::PICT_BITMAP: return 2;
        case TPictureType::PICT_HANDLE: return 4;
        default: return 0;
        }
    };
    platform::spread::TSuperBtnColor colors{SysColorToRGB(ButtonColors.Color), SysColorToRGB(ButtonColors.ColorBorder),
                                            SysColorToRGB(ButtonColors.ColorShadow),
                                            SysColorToRGB(ButtonColors.ColorHighlight),
                                            SysColorToRGB(ButtonColors.ColorText)};
    platform::spread::SSSetTypeButton(nullptr, &ct, style, OptionalText, Picture.Picture, pictType(Picture.PictureType),
                                      PictureDown.Picture, pictType(PictureDown.PictureType),
                                      ButtonType == TButtonType::TYPE_2STATE ? 1 : 0, ShadowSize, &colors);
}

// ---------------------------------------------------------------- column

TColumn::TColumn(TColumns* collection, int index) : FCol(index + 1), FCollection(collection)
{
    // The collection does not hold this column yet, so Index() would return -1 here. The settings
    // constructors therefore only write FSize and notify nobody.
    FSettings = std::make_unique<TSpreadEdit>(this);
}

TColumn::~TColumn() = default;

int TColumn::Index() const { return FCollection->IndexOf(this); }
TCustomFSpread8* TColumn::Grid() const { return FCollection->GetOwner(); }

QString TColumn::DisplayName() const { return FText.isEmpty() ? QStringLiteral("TColumn") : FText; }

void TColumn::NotifyChanged() { FCollection->Changed(nullptr); }
void TColumn::NotifyItemChanged() { FCollection->Changed(this); }

void TColumn::SetText(const QString& v)
{
    if (v != FText)
        FText = v;
    NotifyChanged();
}

void TColumn::SetWidth(int32_t v)
{
    if (v == FWidth)
        return;
    FWidth = v;
    NotifyChanged();
}

void TColumn::SetColumnType(TColType v)
{
    // coDefault is stored as coEdit, so a column set through here has a settings object for the
    // default kind too. Choosing the current kind again returns early and keeps its settings.
    if (v == TColType::coDefault)
        v = TColType::coEdit;
    if (v == FColumnType)
        return;
    FColumnType = v;
    createSettings();
    NotifyChanged();
}

void TColumn::createSettings()
{
    // Destroys the old settings, so pointers obtained earlier from cEdit() and its siblings are
    // dangling after a change of kind.
    FSettings.reset();
    switch (FColumnType) {
    case TColType::coDate: FSettings = std::make_unique<TSpreadDate>(this); break;
    case TColType::coEdit: FSettings = std::make_unique<TSpreadEdit>(this); break;
    case TColType::coPic: FSettings = std::make_unique<TSpreadPic>(this); break;
    case TColType::coFloat: FSettings = std::make_unique<TSpreadFloat>(this); break;
    case TColType::coInteger: FSettings = std::make_unique<TSpreadInt>(this); break;
    case TColType::coTime: FSettings = std::make_unique<TSpreadTime>(this); break;
    case TColType::coButton: FSettings = std::make_unique<TSpreadButton>(this); break;
    case TColType::coCombobox: FSettings = std::make_unique<TSpreadCombo>(this); break;
    case TColType::coCHECKBOX: FSettings = std::make_unique<TSpreadCheckBox>(this); break;
    default: break; // static text, picture, owner draw: no settings
    }
}

// Prefers the library column that carries this ID over the position in FCol. An empty ID, a grid
// without a handle or an ID the library does not find falls back to FCol, which counts from 1.
int32_t TColumn::targetCol() const
{
    TCustomFSpread8* g = Grid();
    if (!FColID.isEmpty() && g && g->HandleAllocated()) {
        const int32_t c = platform::spread::SSGetColFromID(g->Handle(), FColID);
        if (c > 0)
            return c;
    }
    return FCol;
}

void TColumn::columnsChanged() const
{
    if (TCustomFSpread8* g = Grid(); g && !FCollection->FUpdating)
        g->ColumnsChanged();
}

void TColumn::SetVisible(bool v)
{
    if (v == FVisible)
        return;
    FVisible = v;
    if (TCustomFSpread8* g = Grid(); g && g->HandleAllocated())
        g->ShowCol(targetCol(), v);
    columnsChanged();
}

void TColumn::SetLocked(bool v)
{
    if (v == FLocked)
        return;
    FLocked = v;
    if (TCustomFSpread8* g = Grid(); g && g->HandleAllocated())
        g->SetLock(targetCol(), -1, v);
    columnsChanged();
}

void TColumn::SetColID(const QString& v)
{
    if (v == FColID)
        return;
    FColID = v;
    // Addresses the column by FCol and not by targetCol(), which would search for the new ID
    // before the library has been given it.
    if (TCustomFSpread8* g = Grid(); g && g->HandleAllocated())
        platform::spread::SSSetColID(g->Handle(), FCol, v);
    columnsChanged();
}

void TColumn::ApplyIdAndLock()
{
    TCustomFSpread8* g = Grid();
    if (!g || !g->HandleAllocated())
        return;
    // The ID goes first because targetCol() looks the column up by it when the lock is applied.
    if (!FColID.isEmpty())
        platform::spread::SSSetColID(g->Handle(), FCol, FColID);
    if (FLocked)
        g->SetLock(targetCol(), -1, true);
}

// Takes the larger of the heading's length and the content's: a 4-character heading over an edit
// column of length 10 gives 10. Kinds without a case of their own count only the heading. The
// accessors are dereferenced unchecked, which relies on createSettings keeping FSettings in line
// with FColumnType.
int TColumn::GetColSize() const
{
    int content = 0;
    switch (FColumnType) {
    case TColType::coDefault: return 1;
    case TColType::coDate: content = FSize; break;
    case TColType::coEdit: content = cEdit()->MaxLength(); break;
    case TColType::coPic: content = int(cPic()->Mask().size()); break;
    case TColType::coFloat: content = cFloat()->Mantisse + cFloat()->Decimals(); break;
    case TColType::coInteger: content = DigitCountOfMax(cInt()->MaxValue(), cInt()->MinValue()); break;
    case TColType::coTime: content = FSize; break;
    case TColType::coCombobox: content = cCombo()->MaxLength(); break;
    default: break;
    }
    return std::max(int(FText.size()), content);
}

// ---------------------------------------------------------------- collection

TColumn* TColumns::Add()
{
    // The count before insertion is the new index, so the first column gets FCol 1. The collection
    // owns the column; its address survives later additions but not Clear or Assign.
    FItems.push_back(std::make_unique<TColumn>(this, int(FItems.size())));
    Changed(nullptr);
    return FItems.back().get();
}

TColumn* TColumns::Items(int index) const
{
    return index >= 0 && index < int(FItems.size()) ? FItems[size_t(index)].get() : nullptr;
}

int TColumns::IndexOf(const TColumn* c) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == c)
            return int(i);
    return -1;
}

void TColumns::Clear()
{
    FItems.clear();
    Changed(nullptr);
}

int TColumns::IndexOfID(const QString& id) const
{
    // Returns the first match, so an empty ID finds the first column that has none.
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]->ColID() == id)
            return int(i);
    return -1;
}

QString TColumns::GetColID(int index) const
{
    const TColumn* c = Items(index);
    return c ? c->ColID() : QString();
}

void TColumns::SetColID(int index, const QString& value)
{
    if (TColumn* c = Items(index))
        c->SetColID(value);
}

void TColumns::Assign(const TColumns& other)
{
    // Holds back the notification that each Add and setter would raise, so the grid is updated
    // once at the end. The source must be a different collection, as this one is emptied before
    // the copying starts.
    FUpdating = true;
    FItems.clear();
    for (int i = 0; i < other.Count(); ++i) {
        const TColumn* src = other.Items(i);
        TColumn* c = Add();
        // The kind comes first because it creates the settings object that the copies below write
        // into.
        c->SetColumnType(src->aColumnType());
        c->SetText(src->Text());
        c->SetWidth(src->Width());
        c->AlignmentV = src->AlignmentV;
        c->AlignmentH = src->AlignmentH;
        c->ValidEmpty = src->ValidEmpty;
        c->StrMsg = src->StrMsg;
        c->Tag = src->Tag;
        c->Categorie = src->Categorie;
        c->FLstMasque = src->FLstMasque;
        c->SetVisible(src->Visible());
        c->SetLocked(src->Locked());
        c->SetColID(src->ColID());
        // Creating the settings left the default size of the kind here, and the member copies
        // below run no size setter, so the size has to be copied explicitly.
        c->FSize = src->FSize;
        // The settings of the kind, copied member by member.
        if (src->cCheck())
            *c->cCheck() = *src->cCheck();
        if (src->cCombo())
            *c->cCombo() = *src->cCombo();
        if (src->cEdit())
            *c->cEdit() = *src->cEdit();
        if (src->cFloat())
            *c->cFloat() = *src->cFloat();
        if (src->cInt())
            *c->cInt() = *src->cInt();
        if (src->cDate())
            *c->cDate() = *src->cDate();
        if (src->cTime())
            *c->cTime() = *src->cTime();
        if (src->cPic())
            *c->cPic() = *src->cPic();
        if (src->cButton())
            *c->cButton() = *src->cButton();
        // The member copies also brought over the source's FOwner. Without this loop, later
        // setters would change the size of the source column, or use a dangling pointer once that
        // column is gone.
        for (TColumnSettings* s :
             std::initializer_list<TColumnSettings*>{c->cCheck(), c->cCombo(), c->cEdit(), c->cFloat(), c->cInt(),
                                                     c->cDate(), c->cTime(), c->cPic(), c->cButton()})
            if (s)
                s->FOwner = c;
    }
    // Must be cleared before Changed, which returns at once while it is set.
    FUpdating = false;
    Changed(nullptr);
    // The IDs and locks given while the grid had fewer columns did not reach it.
    for (const auto& c : FItems)
        c->ApplyIdAndLock();
}

void TColumns::Changed(TColumn* item)
{
    if (FUpdating || !FOwner)
        return;
    // A single item refreshes just its own column; null refreshes them all. ColumnsChanged follows
    // in both cases.
    if (item)
        FOwner->UpdateColumn(item->Index(), true);
    else
        FOwner->UpdateColumns();
    FOwner->ColumnsChanged();
}

} // namespace fer
