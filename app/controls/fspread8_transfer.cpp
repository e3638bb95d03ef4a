// Grid rows and program records: each row stands for one packed record made of
// one field per column definition, in definition order, FSize bytes each.
#include "controls/fspread8.h"

#include "helpers/busy_cursor.h"
#include "platform/dataset/db_error.h"
#include "platform/dataset/real48.h"
#include "platform/rtl/cp1252.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/spread/cell_text.h"

#include <QLocale>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace fer {

using namespace platform::spread;

namespace {

// These values stand for an empty cell inside a record. TextToField stores them for cells without
// data and FieldToText turns them back into empty text, so a real number equal to one of them
// shows as empty. Changing one changes how existing records are read.
constexpr int16_t kBlankSmallInt = -32767;
constexpr uint16_t kBlankWord = 65535;
constexpr int32_t kBlankInteger = std::numeric_limits<int32_t>::min();
constexpr uint32_t kBlankSingleBits = 0x0122A9D3;
constexpr double kBlankReal48 = 2.987654321e-38;

float blankSingle() { return std::bit_cast<float>(kBlankSingleBits); }

// The bits are compared rather than the float value, so only the exact stored pattern counts as
// blank.
bool isBlankSingle(float v) { return std::bit_cast<uint32_t>(v) == kBlankSingleBits; }

// The 6-byte real blank: its nearest Real48 form, compared by bytes.
bool isBlankReal48(const uint8_t* p)
{
    uint8_t blank[6];
    platform::doubleToReal48(kBlankReal48, blank);
    return std::memcmp(p, blank, 6) == 0;
}

// Fields follow one another without padding, so p may be unaligned for T; copying the bytes avoids
// a misaligned access. store does the same for writing.
template <class T>
T load(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
void store(uint8_t* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// A ShortString field of size bytes: one length byte and at most size - 1 characters.
QString readShortString(const uint8_t* p, int32_t size)
{
    if (size < 1)
        return QString();
    // The length byte is not relied on beyond the field: in a field of 11 bytes a length of 200
    // reads 10 characters.
    const int n = std::min<int>(p[0], std::min(size - 1, 255));
    return platform::fromCp1252(std::string_view(reinterpret_cast<const char*>(p + 1), size_t(n)));
}

// The text cut so that it fits a ShortString field of size bytes with its length byte.
void writeShortString(uint8_t* p, int32_t size, const QString& text)
{
    if (size < 1)
        return;
    // The cut is made after the conversion, where one character is one byte, so the limit counts
    // what is really stored.
    QByteArray bytes = platform::toCp1252(text);
    const int room = std::min(size - 1, 255);
    if (bytes.size() > room)
        bytes.truncate(room);
    // Only the length and the characters are written; the bytes after them in the field keep their
    // old content.
    p[0] = uint8_t(bytes.size());
    std::memcpy(p + 1, bytes.constData(), size_t(bytes.size()));
}

// A null-terminated UTF-16 field of size bytes, read within the field.
QString readWide(const uint8_t* p, int32_t size)
{
    // An odd last byte is ignored. Without a terminating null, reading stops at the end of the
    // field.
    const int units = size / 2;
    QString out;
    for (int i = 0; i < units; ++i) {
        const char16_t c = load<char16_t>(p + 2 * i);
        if (c == 0)
            break;
        out += QChar(c);
    }
    return out;
}

// The text cut to fit the field with its terminating null.
void writeWide(uint8_t* p, int32_t size, const QString& text)
{
    const int units = size / 2;
    if (units < 1)
        return;
    // One unit is kept for the null: a field of 10 bytes has 5 units and takes at most 4
    // characters.
    int n = std::min<int>(int(text.size()), units - 1);
    if (n > 0 && n < text.size() && QChar(text.at(n - 1)).isHighSurrogate())
        --n; // never half a pair
    for (int i = 0; i < n; ++i)
        store<char16_t>(p + 2 * i, text.at(i).unicode());
    store<char16_t>(p + 2 * n, 0);
}

// Limits where the minimum is not below the maximum, such as 0 and 0, mean that no range is set.
bool hasRange(double lo, double hi) { return lo < hi; }

QString integerText(int64_t v) { return QString::number(v); }

// A combo single: seven significant digits, no decimals when whole, else the combo's decimals.
QString comboSingleText(float v, int decimals)
{
    // Going through seven digits of text removes the noise of the float: 0.1f widens to about
    // 0.10000000149 and comes back as 0.1. With 2 decimals, 12.5 then shows as 12.50 and 12.0 as
    // 12.
    const double d = QString::number(double(v), 'g', 7).toDouble();
    return std::floor(d) == d ? QString::number(d, 'f', 0) : QString::number(d, 'f', decimals);
}

} // namespace

// ---------------------------------------------------------------- column mapping

int32_t TCustomFSpread8::GridColOfDef(int k) const
{
    // The column ID is tried first, because a column may have moved away from the place of its
    // definition. Without an ID, a handle or a match, definition k is taken to be in column k + 1.
    TColumn* c = Columns()->Items(k);
    if (c && !c->ColID().isEmpty() && HandleAllocated()) {
        const int32_t g = SSGetColFromID(Handle(), c->ColID());
        if (g > 0)
            return g;
    }
    return k + 1;
}

TColumn* TCustomFSpread8::DefOfGridCol(int32_t col) const
{
    // IDs are looked up only while TransferItem holds FInTransferItem. At other times the position
    // decides, so column 3 gives item 2.
    if (FInTransferItem && HandleAllocated()) {
        QString id;
        if (SSGetColID(Handle(), col, id) > 0) {
            const int k = Columns()->IndexOfID(id);
            if (k >= 0)
                return Columns()->Items(k);
        }
    }
    return Columns()->Items(col - 1);
}

// ---------------------------------------------------------------- one field

// Formats the field at p for the cell (col, row) of library type ct; false when
// nothing is to be written. Float and integer values are clamped to the cell
// type's range and the clamped value is written back into the record.
bool TCustomFSpread8::FieldToText(TColumn& def, const TSS_CellType& ct, int32_t col, int32_t row, uint8_t* p,
                                  QString& text, FieldNumber* number)
{
    const int32_t size = def.FSize;
    text.clear();
    switch (ct.Typ) {
    case SS_TYPE_DATE: {
        const TSpreadDate* d = def.cDate();
        if (!d || d->aSubType() == TDates::dtStr) {
            text = readShortString(p, size);
            return true;
        }
        if (size < 8)
            return false;
        const double v = load<double>(p);
        // Returning true with empty text empties the cell, whereas the false above leaves it as it
        // is. The other kinds of field follow the same rule.
        if (!std::isfinite(v))
            return true;
        int y, m, dd;
        // The whole part of the value is the day; any time of day is dropped before decoding.
        platform::DecodeDate(std::floor(v), y, m, dd);
        text = QDate(y, m, dd).toString(QStringLiteral("yyyyMMdd"));
        return true;
    }
    case SS_TYPE_EDIT:
    case SS_TYPE_PIC: {
        const TChaines sub =
            def.cEdit() ? def.cEdit()->aSubType() : (def.cPic() ? def.cPic()->aSubType : TChaines::etString);
        if (sub == TChaines::etPChar) {
            // A first unit of 255 marks an empty wide field. The short string form of the same
            // mark is a length of 1 followed by the byte 255.
            if (size >= 2 && load<char16_t>(p) == 255)
                return true;
            text = readWide(p, size);
        } else {
            if (size >= 2 && p[0] == 1 && p[1] == 255)
                return true;
            text = readShortString(p, size);
        }
        return true;
    }
    case SS_TYPE_FLOAT: {
        const TSpreadFloat* f = def.cFloat();
        const TReals sub = f ? f->aSubType() : TReals::ftSingle;
        double v;
        if (sub == TReals::ftReal48) {
            if (size < 6 || isBlankReal48(p))
                return true;
            v = platform::real48ToDouble(p);
        } else if (sub == TReals::ftSingle) {
            if (size < 4 || isBlankSingle(load<float>(p)))
                return true;
            v = load<float>(p);
        } else {
            // A double has no blank value, so any number in it is shown. A field too short for one
            // leaves the cell untouched.
            if (size < 8)
                return false;
            v = load<double>(p);
        }
        // A NaN enters this block even when no range is set, and becomes the minimum.
        if (hasRange(ct.Float.Min, ct.Float.Max) || std::isnan(v)) {
            double c = v;
            if (std::isnan(v) || v < ct.Float.Min)
                c = ct.Float.Min;
            else if (v > ct.Float.Max)
                c = ct.Float.Max;
            // The record is corrected too, so that it matches what the cell shows. With limits 0
            // and 100, a stored 150 becomes 100 in both places.
            if (c != v || std::isnan(v)) {
                v = c;
                if (sub == TReals::ftReal48)
                    platform::doubleToReal48(v, p);
                else if (sub == TReals::ftSingle)
                    store<float>(p, float(v));
                else
                    store<double>(p, v);
            }
        }
        const int decimals = f ? f->Decimals() : ct.Float.Right;
        // With fsNoDecimals a whole value drops its decimals: for a definition with 2 decimals,
        // 12.0 is shown with 0 and 12.5 with 2.
        const int wanted = (f && (f->Style & fsNoDecimals) && std::floor(v) == v) ? 0 : decimals;
        // The cell gets its own type only when the number of decimals differs. The change is made
        // on a copy, and ct must not be read after the call, because TransferRows passes a
        // reference into the library's storage.
        if (ct.Float.Right != wanted) {
            TSS_CellType own = ct;
            own.Float.Right = int16_t(wanted);
            SSSetCellType(Handle(), col, row, &own);
        }
        // The fixed-point text of the cell's decimals, as the cell's value.
        if (number) {
            *number = {v, std::clamp(wanted, 0, 20)};
            return true;
        }
        // Reached when the caller passes no FieldNumber, as TransferRowsPrim does, since it needs
        // text for its tab-separated line.
        text = QString::number(v, 'f', std::clamp(wanted, 0, 20));
        return true;
    }
    case SS_TYPE_INTEGER: {
        const TSpreadInt* n = def.cInt();
        const TInts sub = n ? n->aSubType() : TInts::itInteger;
        int64_t v;
        switch (sub) {
        // The one-byte kinds have no blank value: 0 is shown as 0, and so is a field without room.
        case TInts::itShortInt: v = size >= 1 ? int8_t(p[0]) : 0; break;
        case TInts::itByte: v = size >= 1 ? p[0] : 0; break;
        case TInts::itSmallInt:
            if (size < 2 || load<int16_t>(p) == kBlankSmallInt)
                return true;
            v = load<int16_t>(p);
            break;
        case TInts::itWord:
            if (size < 2 || load<uint16_t>(p) == kBlankWord)
                return true;
            v = load<uint16_t>(p);
            break;
        default:
            if (size < 4 || load<int32_t>(p) == kBlankInteger)
                return true;
            v = load<int32_t>(p);
            break;
        }
        if (hasRange(ct.Integer.Min, ct.Integer.Max)) {
            // As with floats, the clamped value goes back into the record at the field's own
            // width. With limits 1 and 50, a byte holding 80 becomes 50 in both the cell and the
            // record.
            const int64_t c = std::clamp<int64_t>(v, ct.Integer.Min, ct.Integer.Max);
            if (c != v) {
                v = c;
                switch (sub) {
                case TInts::itShortInt: p[0] = uint8_t(int8_t(v)); break;
                case TInts::itByte: p[0] = uint8_t(v); break;
                case TInts::itSmallInt: store<int16_t>(p, int16_t(v)); break;
                case TInts::itWord: store<uint16_t>(p, uint16_t(v)); break;
                default: store<int32_t>(p, int32_t(v)); break;
                }
            }
        }
        text = integerText(v);
        return true;
    }
    case SS_TYPE_TIME: {
        const TSpreadTime* t = def.cTime();
        if (t && t->aSubType() == TTimes::ttStr) {
            text = readShortString(p, size);
            return true;
        }
        if (size < 8)
            return false;
        const double v = load<double>(p);
        if (!std::isfinite(v))
            return true;
        // Milliseconds are decoded but not shown; the text stops at seconds.
        int h, m, sec, ms;
        platform::DecodeTime(v, h, m, sec, ms);
        text = QTime(h, m, sec).toString(QStringLiteral("HHmmss"));
        return true;
    }
    case SS_TYPE_COMBOBOX: {
        const TSpreadCombo* cb = def.cCombo();
        const TTransfert sub = cb ? cb->aSubType() : TTransfert::trsString;
        const TComboStyle style = cb ? cb->Style : TComboStyle::scDown;
        // In the styles other than scDown, a short or byte field holds the place of the chosen
        // entry rather than a number to display.
        if (style != TComboStyle::scDown && (sub == TTransfert::trsShort || sub == TTransfert::trsByte)) {
            int32_t stored = sub == TTransfert::trsShort ? (size >= 2 ? load<int16_t>(p) : 0) : (size >= 1 ? p[0] : 0);
            // Stored places count from 1 unless ListBasedZero is set, so a stored 3 means index 2.
            // A stored 0 then becomes -1, which by itself matches no entry.
            const int32_t e = (cb && cb->ListBasedZero) ? stored : stored - 1;
            const int32_t pos = TrueIndexToListIndex(col, row, e);
            // A position outside the cell's items leaves the text empty, so the cell shows no
            // choice.
            if (pos >= 0 && pos < ct.ComboBox.Items.size())
                text = ct.ComboBox.Items.at(pos);
            return true;
        }
        // Reached by scDown combos of every field kind and by the other styles when the field
        // holds text or a single. Shorts and bytes are then shown as plain numbers, and of these
        // two only the short has a blank value.
        switch (sub) {
        case TTransfert::trsPChar: text = readWide(p, size); return true;
        case TTransfert::trsString: text = readShortString(p, size); return true;
        case TTransfert::trsShort:
            if (size >= 2 && load<int16_t>(p) != kBlankSmallInt)
                text = integerText(load<int16_t>(p));
            return true;
        case TTransfert::trsByte:
            if (size >= 1)
                text = integerText(p[0]);
            return true;
        case TTransfert::trsSingle:
            if (size >= 4 && !isBlankSingle(load<float>(p)))
                text = comboSingleText(load<float>(p), cb ? cb->Decimals() : 0);
            return true;
        }
        return true;
    }
    case SS_TYPE_CHECKBOX: text = (size >= 1 && p[0] != 0) ? QStringLiteral("1") : QStringLiteral("0"); return true;
    case SS_TYPE_CUSTOM:
        if (size >= 2 && load<char16_t>(p) == 255)
            return true;
        text = readWide(p, size);
        return true;
    case SS_TYPE_OWNERDRAW: text = readWide(p, size); return true;
    default: return false; // static texts and buttons carry no record data
    }
}

// Reads the cell (col, row) of library type ct into the field at p.
void TCustomFSpread8::TextToField(TColumn& def, const TSS_CellType& ct, int32_t col, int32_t row, uint8_t* p)
{
    const int32_t size = def.FSize;
    switch (ct.Typ) {
    case SS_TYPE_DATE: {
        const QString text = GetData(col, row);
        const TSpreadDate* d = def.cDate();
        if (!d || d->aSubType() == TDates::dtStr) {
            // An empty date cell does not clear the record: the field keeps its former content,
            // for text dates and numeric dates alike.
            if (!text.isEmpty())
                writeShortString(p, size, text);
            return;
        }
        if (size < 8 || text.isEmpty())
            return;
        try {
            store<double>(p, GetDate(col, row));
        } catch (const platform::EConvertError&) {
            // a date that does not parse leaves the field as it was
        }
        return;
    }
    case SS_TYPE_EDIT:
    case SS_TYPE_PIC: {
        const TChaines sub =
            def.cEdit() ? def.cEdit()->aSubType() : (def.cPic() ? def.cPic()->aSubType : TChaines::etString);
        if (sub == TChaines::etPChar)
            writeWide(p, size, GetData(col, row));
        else
            writeShortString(p, size, GetData(col, row));
        return;
    }
    case SS_TYPE_FLOAT: {
        const TSpreadFloat* f = def.cFloat();
        const TReals sub = f ? f->aSubType() : TReals::ftSingle;
        // Emptiness is asked separately, because the number alone could not tell an empty cell
        // from one holding 0.
        const bool empty = !Handle()->hasData(col, row);
        double v = 0;
        if (!empty)
            SSGetFloat(Handle(), col, row, v);
        // The field must have room for its kind; if it is too short, nothing is written.
        if (sub == TReals::ftReal48 && size >= 6) {
            if (empty)
                platform::doubleToReal48(kBlankReal48, p);
            else
                platform::doubleToReal48(v, p);
        } else if (sub == TReals::ftSingle && size >= 4) {
            store<float>(p, empty ? blankSingle() : float(v));
        } else if (sub == TReals::ftDouble && size >= 8) {
            // A double has no blank value, so an empty cell is stored as 0.
            store<double>(p, v);
        }
        return;
    }
    case SS_TYPE_INTEGER: {
        const TSpreadInt* n = def.cInt();
        const TInts sub = n ? n->aSubType() : TInts::itInteger;
        const bool empty = !Handle()->hasData(col, row);
        int32_t v = 0;
        if (!empty)
            SSGetInteger(Handle(), col, row, v);
        // The one-byte kinds store 0 for an empty cell; the wider ones store their blank value,
        // which FieldToText shows as empty again.
        switch (sub) {
        case TInts::itShortInt:
        case TInts::itByte:
            if (size >= 1)
                p[0] = uint8_t(v);
            break;
        case TInts::itSmallInt:
            if (size >= 2)
                store<int16_t>(p, empty ? kBlankSmallInt : int16_t(v));
            break;
        case TInts::itWord:
            if (size >= 2)
                store<uint16_t>(p, empty ? kBlankWord : uint16_t(v));
            break;
        default:
            if (size >= 4)
                store<int32_t>(p, empty ? kBlankInteger : v);
            break;
        }
        return;
    }
    case SS_TYPE_TIME: {
        const TSpreadTime* t = def.cTime();
        if (t && t->aSubType() == TTimes::ttStr) {
            writeShortString(p, size, GetData(col, row));
            return;
        }
        if (size < 8)
            return;
        // Unlike an empty date, which leaves the field alone, an empty time raises a conversion
        // error. Callers of a transfer out of the grid must expect it.
        if (GetData(col, row).trimmed().isEmpty())
            throw platform::EConvertError(QStringLiteral("'' is not a valid time"));
        store<double>(p, GetTime(col, row)); // a text that does not parse raises
        return;
    }
    case SS_TYPE_COMBOBOX: {
        const TSpreadCombo* cb = def.cCombo();
        const TTransfert sub = cb ? cb->aSubType() : TTransfert::trsString;
        const TComboStyle style = cb ? cb->Style : TComboStyle::scDown;
        const QString text = GetData(col, row);
        if (style != TComboStyle::scDown && (sub == TTransfert::trsShort || sub == TTransfert::trsByte)) {
            // The value stored for no choice depends on the base: 255 when places count from 0,
            // otherwise 0. Without a handler, FieldToText reads that 0 as index -1, and 255 lies
            // past the end of any plain list of up to 255 entries, so both show as empty.
            int32_t v = text.isEmpty() ? ((cb && cb->ListBasedZero) ? 255 : 0) : ListTextToTrueIndex(col, row, text);
            if (sub == TTransfert::trsShort && size >= 2)
                store<int16_t>(p, int16_t(v));
            else if (size >= 1)
                p[0] = uint8_t(v);
            return;
        }
        switch (sub) {
        case TTransfert::trsPChar: writeWide(p, size, text); return;
        case TTransfert::trsString: writeShortString(p, size, text); return;
        case TTransfert::trsShort:
        case TTransfert::trsByte: return; // shown only
        case TTransfert::trsSingle: {
            if (size < 4)
                return;
            QString t = text;
            t.remove(u' ');
            t.remove(QChar(0xA0));
            // Group separators must go before commas become points. Where the comma groups
            // thousands, "1,234.5" would otherwise turn into "1.234.5" and fail to parse. A text
            // "1 234,5" with a decimal comma ends as "1234.5".
            t.remove(QLocale().groupSeparator());
            if (t.isEmpty()) {
                store<float>(p, blankSingle());
                return;
            }
            t.replace(u',', u'.');
            bool ok = false;
            const double d = t.toDouble(&ok);
            if (!ok || !std::isfinite(d)) {
                store<float>(p, blankSingle());
                // The cell is emptied as well, so that it agrees with the blank just stored.
                SetData(col, row, QString());
                return;
            }
            store<float>(p, float(d));
            return;
        }
        }
        return;
    }
    case SS_TYPE_CHECKBOX:
        // Only the exact text "1" counts as checked; an empty cell stores 0.
        if (size >= 1)
            p[0] = GetData(col, row) == u"1" ? 1 : 0;
        return;
    case SS_TYPE_CUSTOM:
    case SS_TYPE_OWNERDRAW: writeWide(p, size, GetData(col, row)); return;
    default: return;
    }
}

// ---------------------------------------------------------------- transfers

void TCustomFSpread8::setFieldText(uint8_t kind, int32_t col, int32_t row, const QString& text,
                                   const FieldNumber& number)
{
    // Combo boxes take their item text; the other kinds their value text.
    if (number.decimals >= 0)
        Handle()->setNumber(col, row, number.value, number.decimals);
    else if (kind == SS_TYPE_COMBOBOX)
        SSSetData(Handle(), col, row, text);
    else
        SSSetValue(Handle(), col, row, text);
}

// Moves one field between the cell and dataPtr: flag 2 fills the cell from the record, flag 1
// fills the record from the cell, and any other value moves nothing. The field size is returned
// even when dataPtr is null, so a caller can ask for it; 0 means that there is no handle,
// definition or cell type.
uint16_t TCustomFSpread8::TransferItem(int32_t aCol, int32_t aRow, void* dataPtr, uint16_t transferFlag)
{
    // Keeps FInTransferItem set for the whole call, which makes DefOfGridCol look columns up by
    // ID. The destructor clears it on every way out, including the exceptions TextToField may
    // raise. It clears the flag rather than restoring the earlier value.
    struct Flag {
        bool& f;
        explicit Flag(bool& x) : f(x) { f = true; }
        ~Flag() { f = false; }
    } flag(FInTransferItem);
    if (Columns()->Count() == 0 || !HandleAllocated())
        return 0;
    TColumn* def = DefOfGridCol(aCol);
    if (!def)
        return 0;
    VRefreshRows(aRow, aRow, false);
    TSS_CellType ct;
    if (!SSGetCellType(Handle(), aCol, aRow, &ct))
        return 0;
    auto* p = static_cast<uint8_t*>(dataPtr);
    if (p && def->FSize > 0) {
        if (transferFlag == 2) {
            QString text;
            FieldNumber number;
            // setFieldText goes by number.decimals: at 0 or more the number itself is written,
            // otherwise the text.
            if (FieldToText(*def, ct, aCol, aRow, p, text, &number))
                setFieldText(ct.Typ, aCol, aRow, text, number);
        } else if (transferFlag == 1) {
            TextToField(*def, ct, aCol, aRow, p);
        }
    }
    return uint16_t(def->FSize);
}

// Moves a whole record, walking the definitions rather than the grid columns. Flag 2 writes to the
// grid, and any other value but 0 reads from it. With field sizes 4, 11 and 8 the fields lie at
// offsets 0, 4 and 15, and 23 is returned. A null pointer or flag 0 moves no field and still gives
// the size.
uint16_t TCustomFSpread8::TransferRows(int32_t aRow, void* dataPtr, uint16_t transferFlag)
{
    VRefreshRows(aRow, aRow, false);
    auto* p = static_cast<uint8_t*>(dataPtr);
    uint32_t total = 0;
    const int n = Columns()->Count();
    for (int k = 0; k < n; ++k) {
        TColumn* def = Columns()->Items(k);
        const int32_t size = def->FSize;
        // Definitions without a size take no room in the record.
        if (size <= 0)
            continue;
        if (p && transferFlag != 0 && HandleAllocated()) {
            // The offset follows the order of the definitions while the cell is found by ID, so
            // moving a column does not change the record layout.
            const int32_t gc = GridColOfDef(k);
            const TSS_CellType& ct = Handle()->cellTypeRef(gc, aRow);
            if (Handle()->area(gc, aRow) == platform::spread::Area::Data) {
                if (transferFlag == 2) {
                    // ct may not outlive FieldToText: its kind is kept aside.
                    const uint8_t kind = ct.Typ;
                    QString text;
                    FieldNumber number;
                    if (FieldToText(*def, ct, gc, aRow, p + total, text, &number))
                        setFieldText(kind, gc, aRow, text, number);
                } else {
                    TextToField(*def, ct, gc, aRow, p + total);
                }
            }
        }
        // The offset advances even when the cell was skipped; otherwise all later fields would be
        // read from the wrong place.
        total += uint32_t(size);
    }
    if (transferFlag == 2) {
        // Writing a record below the last one extends the count of record rows up to that row.
        m_MaxEditRows = std::max(m_MaxEditRows, aRow);
        // Done after the loop, because FieldToText may have changed values in the record to fit
        // the cells' ranges.
        keepPendingCopy(aRow, p, total);
    }
    return uint16_t(total);
}

// Copies a record just shown into m_DataBuf, but only when it belongs to the row waiting to be
// saved. Row 0 means that none is waiting.
void TCustomFSpread8::keepPendingCopy(int32_t aRow, const uint8_t* p, uint32_t size)
{
    // The pending buffer always holds what the pending row shows.
    if (!p || aRow != m_ToSaveRow || aRow == 0 || size == 0)
        return;
    // The first copy sets the size of the buffer; later copies are cut to that size, so a longer
    // record cannot write past its end.
    if (m_DataBuf.empty()) {
        m_DataBuf.assign(size, 0);
        m_LenDataBuf = uint16_t(size);
    }
    std::memcpy(m_DataBuf.data(), p, std::min<size_t>(size, m_DataBuf.size()));
}

// Moves part of a record by column position, without looking at IDs: dataPtr points to the field
// of firstCol. Towards the grid, the texts are gathered into one tab-separated line and written in
// a single call. Unlike TransferRows, it does not raise m_MaxEditRows.
uint16_t TCustomFSpread8::TransferRowsPrim(int32_t aRow, int32_t firstCol, int32_t lastCol, void* dataPtr,
                                           uint16_t transferFlag)
{
    VRefreshRows(aRow, aRow, false);
    firstCol = std::max(firstCol, 1);
    lastCol = std::min({lastCol, MaxCols(), int32_t(255)});
    auto* p = static_cast<uint8_t*>(dataPtr);
    uint32_t total = 0;
    QString line;
    for (int32_t col = firstCol; col <= lastCol; ++col) {
        TColumn* def = Columns()->Items(col - 1);
        // The first column without a definition ends the record, since nothing gives the size of
        // its field.
        if (!def)
            break;
        const int32_t size = def->FSize;
        if (p && transferFlag != 0 && HandleAllocated()) {
            TSS_CellType ct;
            const bool typed = SSGetCellType(Handle(), col, aRow, &ct);
            if (transferFlag == 2) {
                QString text;
                if (typed && size > 0)
                    FieldToText(*def, ct, col, aRow, p + total, text);
                // The tab is added even when the cell supplies no text, so later texts stay in
                // their columns: "A", nothing and "C" give "A", two tabs, "C".
                if (col > firstCol)
                    line += u'\t';
                line += text;
            } else if (typed && size > 0) {
                TextToField(*def, ct, col, aRow, p + total);
            }
        }
        total += uint32_t(std::max(size, 0));
    }
    if (transferFlag == 2 && p && HandleAllocated()) {
        // The line is limited to 65520 bytes, which is 32760 UTF-16 characters.
        if (line.size() > 65520 / 2)
            line.truncate(65520 / 2);
        SSClipValueIn(Handle(), firstCol, aRow, lastCol, aRow, line);
        keepPendingCopy(aRow, p, total);
    }
    return uint16_t(total);
}

// Moves all records at once. The buffer starts with a 4-byte row count, followed by the packed
// records or, with setting 37 on, by pointers to them. Flag 0 only measures, and is the one
// request answered in virtual mode, with the size of a single row.
uint16_t TCustomFSpread8::Transfer(void* dataPtr, uint16_t transferFlag)
{
    if (VirtualMode() && transferFlag != 0)
        return 0;
    if (!dataPtr && transferFlag != 0)
        return 0;
    BusyCursorScope busy;
    if (VirtualMode())
        return TransferRows(1, dataPtr, 0);
    auto* base = static_cast<uint8_t*>(dataPtr);
    int32_t count = m_MaxEditRows;
    // Towards the grid the count comes from the buffer, so it must be filled in beforehand; in the
    // other direction the grid's own count is written there first.
    if (transferFlag == 2)
        std::memcpy(&count, base, 4);
    else if (transferFlag == 1)
        std::memcpy(base, &count, 4);
    if (GetBool(37)) {
        // An array of pointers: word 0 the count, word i the record of row i.
        auto** table = reinterpret_cast<uint8_t**>(base);
        for (int32_t r = 1; base && r <= count; ++r)
            TransferRows(r, table[r], transferFlag);
        return uint16_t(4 + 4 * count);
    }
    // Records start right after the count, and each call returns how far to advance: three rows of
    // 23 bytes end at 73. With a null base the rows are only measured.
    uint32_t offset = 4;
    for (int32_t r = 1; r <= count; ++r)
        offset += TransferRows(r, base ? base + offset : nullptr, transferFlag);
    return uint16_t(offset);
}

// ---------------------------------------------------------------- single fields

uint16_t TCustomFSpread8::SetFieldValue(int32_t aCol, int32_t aRow, void* data)
{
    if (aCol < 1 || aCol > 255)
        return 0;
    const uint16_t size = TransferItem(aCol, aRow, data, 2);
    // During initialisation the cell is filled without starting an edit or announcing a change.
    if (wb_initialize)
        return size;
    // Outside the two edit phases the write is treated like an edit of the row: the row is marked
    // as changed and the edit is announced before the change itself.
    if (!wb_InPreEdit && !wb_InPostEdit) {
        FModifLocale = true;
        DoSendEdit(false, {aCol, aRow});
    }
    // Tested separately from the block above, because the flag may already be set when the call
    // comes from within an edit phase.
    if (FModifLocale) {
        SS_CellPacket p{aCol, aRow};
        SendNotify(SpreadMessage::DataChange, &p);
        raiseDataChangeError();
    }
    return size;
}

uint16_t TCustomFSpread8::GetFieldValue(int32_t aCol, int32_t aRow, void* data)
{
    if (aCol < 1 || aCol > 255)
        return 0;
    return TransferItem(aCol, aRow, data, 1);
}

// An unknown ID raises EDatabaseError in GetColFromID before any data is moved.
uint16_t TCustomFSpread8::SetFieldValueByID(const QString& colID, int32_t aRow, void* data)
{
    return SetFieldValue(GetColFromID(colID), aRow, data);
}

uint16_t TCustomFSpread8::GetFieldValueByID(const QString& colID, int32_t aRow, void* data)
{
    return GetFieldValue(GetColFromID(colID), aRow, data);
}

// ---------------------------------------------------------------- column IDs

QString TCustomFSpread8::GetColID(int32_t index) const
{
    QString id;
    if (HandleAllocated())
        SSGetColID(Handle(), index, id);
    return id;
}

void TCustomFSpread8::SetColID(int32_t index, const QString& value)
{
    if (HandleAllocated())
        SSSetColID(Handle(), index, value);
}

// For callers that require the column: an unknown ID or a missing handle raises EDatabaseError.
// GetDataByID and SetDataByID ask the library directly instead, and answer with an empty text or
// do nothing.
int32_t TCustomFSpread8::GetColFromID(const QString& colID) const
{
    const int32_t col = HandleAllocated() ? SSGetColFromID(Handle(), colID) : -1;
    if (col < 0) {
        const QString text = QStringLiteral("Champ '%1' non trouvé").arg(colID);
        throw platform::EDatabaseError(platform::componentMessage(objectName(), text));
    }
    return col;
}

QString TCustomFSpread8::GetDataByID(const QString& colID, int32_t aRow)
{
    const int32_t col = HandleAllocated() ? SSGetColFromID(Handle(), colID) : -1;
    return col < 0 ? QString() : GetData(col, aRow);
}

void TCustomFSpread8::SetDataByID(const QString& colID, int32_t aRow, const QString& value)
{
    const int32_t col = HandleAllocated() ? SSGetColFromID(Handle(), colID) : -1;
    if (col >= 0)
        SetData(col, aRow, value);
}

// Moves a column by inserting an empty one at the target, swapping the contents and deleting the
// emptied source. colSrc is first taken as the place of a definition and translated through its ID
// to the present grid column; colDst is used as a grid column as it stands.
void TCustomFSpread8::MoveCol(int32_t colSrc, int32_t colDst)
{
    if (colSrc <= 0 || !HandleAllocated())
        return;
    BeginUpdate();
    try {
        if (TColumn* def = Columns()->Items(colSrc - 1); def && !def->ColID().isEmpty()) {
            const int32_t g = SSGetColFromID(Handle(), def->ColID());
            if (g > 0)
                colSrc = g;
        }
        const int32_t cols = MaxCols();
        // One spare column gives the insertion room, so the last column is not pushed out. The
        // count is put back at the end, directly in the library, which leaves m_MaxEditCols alone.
        SSSetMaxCols(Handle(), cols + 1);
        // Moving 2 to 5: the empty column goes in at 6, takes the content of 2, and deleting 2
        // brings it to 5. Moving 5 to 2: the insertion at 2 pushes the source to 6, which is why
        // colSrc + 1 is swapped and deleted.
        if (colDst > colSrc) {
            SSInsCol(Handle(), colDst + 1);
            SSSwapRange(Handle(), colSrc, -1, colSrc, -1, colDst + 1, -1);
            SSDelCol(Handle(), colSrc);
        } else {
            SSInsCol(Handle(), colDst);
            SSSwapRange(Handle(), colSrc + 1, -1, colSrc + 1, -1, colDst, -1);
            SSDelCol(Handle(), colSrc + 1);
        }
        SSSetMaxCols(Handle(), cols);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// ---------------------------------------------------------------- combo true indexes

int32_t TCustomFSpread8::TrueIndexToListIndex(int32_t col, int32_t row, int32_t index)
{
    // Kept because the handler may change index; if anything below throws, the caller gets its own
    // value back.
    const int32_t before = index;
    try {
        if (OnComboSetTrueIndex)
            OnComboSetTrueIndex(this, col, index);
        TColumn* def = DefOfGridCol(col);
        const TSpreadCombo* cb = def ? def->cCombo() : nullptr;
        // Without a pick list there is nothing to translate, and the index, as the handler left
        // it, serves as the list position.
        if (!cb || cb->PickList().isEmpty())
            return index;
        QString text;
        // In this style the index is matched with the name before the "=", not with a position:
        // with a line "10=Red", index 10 gives the text "Red".
        if (cb->Style == TComboStyle::scDownListName_Value) {
            const QString name = QString::number(index);
            bool found = false;
            for (const QString& line : cb->PickList())
                if (line.section(u'=', 0, 0) == name) {
                    text = line.section(u'=', 1);
                    found = true;
                    break;
                }
            if (!found)
                return -1;
        } else {
            if (index < 0 || index >= cb->PickList().size())
                return -1;
            text = cb->PickList().at(index);
        }
        HSS h = Handle();
        if (!h || h->area(col, row) == platform::spread::Area::Invalid)
            return -1;
        // The text is looked up in the cell's own items, whose order may differ from that of the
        // pick list; a text not found gives -1.
        return int32_t(h->cellTypeRef(col, row).ComboBox.Items.indexOf(text));
    } catch (...) {
        return before;
    }
}

// The way back from TrueIndexToListIndex, used when a combo cell is read into a record. A handler
// that returns true decides alone; if it returns false, whatever it put in index is ignored.
int32_t TCustomFSpread8::ListTextToTrueIndex(int32_t col, int32_t row, const QString& text)
{
    int32_t index = 0;
    if (OnComboGetTrueIndex && OnComboGetTrueIndex(this, col, text, index))
        return index;
    TColumn* def = DefOfGridCol(col);
    const TSpreadCombo* cb = def ? def->cCombo() : nullptr;
    if (!cb || cb->PickList().isEmpty()) {
        TSS_CellType ct;
        if (!HandleAllocated() || !SSGetCellType(Handle(), col, row, &ct))
            return 0;
        // Counts from 1, so a text that is not in the list gives -1 + 1 = 0.
        return int32_t(ct.ComboBox.Items.indexOf(text)) + 1;
    }
    if (cb->Style == TComboStyle::scDownListName_Value) {
        // The value after the "=" is compared without regard to case, and the number before it is
        // returned: "red" finds "10=Red" and gives 10.
        for (const QString& line : cb->PickList())
            if (line.section(u'=', 1).compare(text, Qt::CaseInsensitive) == 0)
                return line.section(u'=', 0, 0).toInt();
        return 0;
    }
    // For the third entry this gives 3, or 2 with ListBasedZero. A text not found gives 0 or -1
    // respectively.
    return int32_t(cb->PickList().indexOf(text)) + (cb->ListBasedZero ? 0 : 1);
}

// ---------------------------------------------------------------- cell data questions

int32_t TCustomFSpread8::GetDataLen(int32_t aCol, int32_t aRow)
{
    try {
        if (!HandleAllocated())
            return -1;
        VRefreshRows(aRow, aRow, false);
        const int32_t len = SSGetDataLen(Handle(), aCol, aRow);
        // An empty cell answers -1 instead of 0 when its type is one that IswbTransfer accepts,
        // other than plain edit. Callers looking for content must therefore test for more than 0,
        // as IsRowEmpty does.
        if (len == 0) {
            TSS_CellType ct;
            if (SSGetCellType(Handle(), aCol, aRow, &ct) && ct.Typ != SS_TYPE_EDIT && IswbTransfer(aCol, aRow))
                return -1;
        }
        return len;
    } catch (...) {
        return -1;
    }
}

// The size of the record field from the column definition, not the length of the text in the cell;
// that is GetDataLen.
int32_t TCustomFSpread8::GetDataFieldLen(int32_t aCol, int32_t aRow)
{
    if (aCol < 1 || aCol > 255 || !HandleAllocated())
        return 0;
    TSS_CellType ct;
    if (!SSGetCellType(Handle(), aCol, aRow, &ct))
        return 0;
    TColumn* def = DefOfGridCol(aCol);
    return def ? def->FSize : 0;
}

bool TCustomFSpread8::GetDataCnt(int32_t& colCnt, int32_t& rowCnt) const
{
    // A successful call that reports no columns or no rows still counts as having no data.
    return SSGetDataCnt(Handle(), colCnt, rowCnt) && colCnt >= 1 && rowCnt >= 1;
}

bool TCustomFSpread8::IswbTransfer(int32_t aCol, int32_t aRow)
{
    TSS_CellType ct;
    if (!HandleAllocated() || !SSGetCellType(Handle(), aCol, aRow, &ct))
        return false;
    switch (ct.Typ) {
    case SS_TYPE_STATICTEXT:
    case SS_TYPE_BUTTON:
    case SS_TYPE_CUSTOM:
    case SS_TYPE_OWNERDRAW: return false;
    default: return true;
    }
}

bool TCustomFSpread8::IsRowEmpty(int32_t aRow)
{
    // Only the edit columns are looked at, and a length of -1 counts as empty just like 0.
    const int32_t cols = GetMaxEditCols();
    for (int32_t c = 1; c <= cols; ++c)
        if (GetDataLen(c, aRow) > 0)
            return false;
    return true;
}

bool TCustomFSpread8::IsColEmpty(int32_t aCol)
{
    // Only the record rows are looked at, so with none the column is empty.
    const int32_t rows = MaxEditRows();
    for (int32_t r = 1; r <= rows; ++r)
        if (GetDataLen(aCol, r) > 0)
            return false;
    return true;
}

} // namespace fer
