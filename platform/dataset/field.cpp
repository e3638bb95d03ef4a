/*
 * Implements the field classes, which convert, check and format values but do not hold them. A
 * read goes through rawValue to the dataset's active row, or for an array element to its slice of
 * the parent's byte block. A write goes from SetText through StoreText to SetValue, where the
 * class's convert brings the value to its stored type and checks it before setRawValue passes it
 * on. Null is an invalid variant and skips convert. Array elements are fields too, but writing one
 * rewrites the whole block of the array.
 */
#include "platform/dataset/field.h"

#include "platform/dataset/dataset.h"
#include "platform/dataset/db_error.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/cp1252.h"
#include "platform/rtl/date_time.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform {

namespace {

constexpr qint64 kDayMs = 86400000;

QString typeErrorText(const QString& what, const QString& fieldName)
{
    return QStringLiteral("Field '%1' cannot be read as %2").arg(fieldName, what);
}

// Delphi's Round: half to even.
qint64 roundHalfEven(double v) { return qint64(std::nearbyint(v)); }

double textToFloat(const QString& text) { return StrToFloat(text.trimmed()); }

} // namespace

// ---------------------------------------------------------------- TField

TField::TField(TFieldType type, int size) : m_type(type), m_size(size) {}
TField::~TField() = default;

// An element has no dataset pointer of its own, so the answer comes from its array.
TDataSet* TField::DataSet() const
{
    if (m_parent)
        return m_parent->DataSet();
    return m_dataSet;
}

// For an element the index is its place in the array, not in the row. The dataset pointer is
// cleared so that access has to go through the parent.
void TField::bindElement(TArrayField* parent, int index)
{
    m_parent = parent;
    m_dataSet = nullptr;
    m_index = index;
}

QVariant TField::rawValue() const
{
    // The parent is tested first because an element has no dataset pointer and would fail the
    // check below.
    if (m_parent)
        return m_parent->elementValue(m_index);
    // A field that has not been added to a dataset has no row to read, which is an error rather
    // than a null value.
    if (!m_dataSet || m_index < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(FieldName));
    return m_dataSet->activeValue(m_index);
}

// Stores the value as given, without conversion or checks; SetValue does those first, and Clear
// needs none.
void TField::setRawValue(const QVariant& v)
{
    if (m_parent) {
        m_parent->setElementValue(m_index, v);
        return;
    }
    if (!m_dataSet || m_index < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' has no dataset").arg(FieldName));
    m_dataSet->setActiveValue(*this, v);
}

QVariant TField::Value() const { return rawValue(); }

// Conversion comes before the write, so if convert throws, the row keeps its old value.
void TField::SetValue(const QVariant& value) { setRawValue(StoredValue(value)); }

// Gives what SetValue would store, without storing it. Each form of null becomes an invalid
// variant here, so the convert methods need not deal with null.
QVariant TField::StoredValue(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    return convert(value);
}

bool TField::IsNull() const
{
    const QVariant v = rawValue();
    return !v.isValid() || v.isNull();
}

// Skips convert, so a field whose limits exclude 0 can still be made null.
void TField::Clear() { setRawValue(QVariant()); }

QVariant TField::convert(const QVariant& value) const { return value; }

QVariant TField::convertForCompare(const QVariant& value) const
{
    if (!value.isValid() || value.isNull())
        return value;
    // A value that does not fit the field is compared as it stands: "abc" against an integer field
    // comes back as text instead of raising an error.
    try {
        return convert(value);
    } catch (const std::exception&) {
        return value;
    }
}

// Reads by the type of the stored value, not the field's class, so a text field holding " 12 "
// gives 12. Null reads as 0; text that is no whole number raises EConvertError.
qint64 TField::AsLargeInt() const
{
    const QVariant v = rawValue();
    if (!v.isValid())
        return 0;
    switch (v.typeId()) {
    case QMetaType::Double:
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    case QMetaType::Float: return roundHalfEven(v.toDouble());
    case QMetaType::QString: {
        bool ok = false;
        const qint64 r = v.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(v.toString()));
        return r;
    }
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    case QMetaType::QByteArray: throw EDatabaseError(typeErrorText(QStringLiteral("Integer"), FieldName));
    default: return v.toLongLong();
    }
}

double TField::AsFloat() const
{
    const QVariant v = rawValue();
    if (!v.isValid())
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return textToFloat(v.toString());
    if (v.typeId() == QMetaType::QByteArray)
        throw EDatabaseError(typeErrorText(QStringLiteral("Float"), FieldName));
    return v.toDouble();
}

bool TField::AsBoolean() const
{
    // Null and blank text both read as false; other unknown words raise an error instead of
    // counting as false.
    const QVariant v = rawValue();
    if (!v.isValid())
        return false;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed().toUpper();
        if (t == QStringLiteral("TRUE") || t == QStringLiteral("T") || t == QStringLiteral("1"))
            return true;
        if (t == QStringLiteral("FALSE") || t == QStringLiteral("F") || t == QStringLiteral("0") || t.isEmpty())
            return false;
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(v.toString()));
    }
    return v.toBool();
}

// Dates are kept as doubles counting days, with the time of day as the fraction, so they read like
// any float.
double TField::AsDateTime() const { return AsFloat(); }

void TField::SetAsDateTime(double value) { SetValue(QVariant(value)); }

// Asks for the edit form, so a memo gives its text and not "(MEMO)". OnGetText is not called here;
// only textOf calls it.
QString TField::AsString() const
{
    if (IsNull())
        return QString();
    return formatText(false);
}

QByteArray TField::AsBytes() const
{
    // A value stored as bytes is returned as it is; any other goes through the class's GetRawData,
    // which in the base class leaves the result empty.
    const QVariant v = rawValue();
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    QByteArray out;
    GetRawData(out);
    return out;
}

QString TField::formatText(bool) const { return rawValue().toString(); }

QString TField::textOf(bool displayText) const
{
    QString text;
    if (!IsNull())
        text = formatText(displayText);
    // The handler also runs for a null value, with empty text, so it can supply a text for null.
    // It may replace the text but is not required to.
    if (OnGetText)
        OnGetText(const_cast<TField&>(*this), text, displayText);
    return text;
}

void TField::SetText(const QString& text)
{
    // A handler takes over the storing entirely: unless it stores something itself, for example
    // through StoreText or SetValue, the typed text is dropped. Calling SetText from it would call
    // the handler again.
    if (OnSetText)
        OnSetText(*this, text);
    else
        StoreText(text);
}

void TField::StoreText(const QString& text)
{
    // Emptying a control makes a number or date null, while a string field keeps an empty string,
    // which is not null.
    if (text.isEmpty() && m_type != TFieldType::ftString && m_type != TFieldType::ftWideString) {
        Clear();
        return;
    }
    SetValue(QVariant(text));
}

bool TField::IsValidChar(QChar) const { return true; }

int TField::DataSize() const { return 0; }

void TField::GetRawData(QByteArray& out) const { out.clear(); }

void TField::layoutChanged()
{
    // A field that is not in a dataset yet has nobody to tell, so its layout can be set up freely
    // before it is added.
    if (TDataSet* ds = DataSet())
        ds->notifyLayoutChanged();
}

// Only builds the message; the caller throws it.
QString TField::rangeError(const QString& value, const QString& low, const QString& high) const
{
    return QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
        .arg(value, DisplayName(), low, high);
}

// ---------------------------------------------------------------- texts

QVariant TStringField::convert(const QVariant& value) const
{
    // Numbers and Booleans get the run time's spelling, such as True, instead of the one QVariant
    // would give.
    QString s;
    if (value.typeId() == QMetaType::Double)
        s = FloatToStr(value.toDouble());
    else if (value.typeId() == QMetaType::Bool)
        s = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    else
        s = value.toString();
    // Too long a text is cut without an error: with Size 3, "abcd" is stored as "abc". Size 0
    // means no limit.
    if (Size() > 0 && s.size() > Size())
        s.truncate(Size());
    return QVariant(s);
}

// One byte more than Size, for the closing zero.
int TStringField::DataSize() const { return Size() + 1; }

void TStringField::GetRawData(QByteArray& out) const
{
    out = toCp1252(AsString());
    // Fills short text with zeros and cuts long text: with Size 3, "ab" becomes 61 62 00 00. The
    // line after it guarantees the closing zero even where the text filled the buffer.
    out.resize(DataSize(), '\0');
    out[DataSize() - 1] = '\0';
}

int TWideStringField::DataSize() const { return (Size() + 1) * 2; }

void TWideStringField::GetRawData(QByteArray& out) const
{
    const QString s = AsString();
    // The bytes are copied while s is alive, since utf16() points into the string. Each UTF-16
    // unit takes two bytes.
    out = QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
    out.resize(DataSize(), '\0');
    // The closing zero is a full UTF-16 unit, so both of its bytes are cleared.
    out[DataSize() - 1] = '\0';
    out[DataSize() - 2] = '\0';
}

// ---------------------------------------------------------------- integers

TIntegerField::TIntegerField(TFieldType type)
    : TNumericField(type, 0),
      m_minRange(std::numeric_limits<qint32>::min()),
      m_maxRange(std::numeric_limits<qint32>::max())
{}

// The base constructor sets the 32-bit range; this and the classes below replace it with their
// own, along with the number of bytes GetRawData copies. The two must agree, or a value in range
// would lose its high bytes.
TSmallintField::TSmallintField() : TIntegerField(TFieldType::ftSmallint)
{
    m_minRange = -32768;
    m_maxRange = 32767;
    m_dataSize = 2;
}
TShortintField::TShortintField() : TIntegerField(TFieldType::ftShortint)
{
    m_minRange = -128;
    m_maxRange = 127;
    m_dataSize = 1;
}
TByteField::TByteField() : TIntegerField(TFieldType::ftByte)
{
    m_minRange = 0;
    m_maxRange = 255;
    m_dataSize = 1;
}
TWordField::TWordField() : TIntegerField(TFieldType::ftWord)
{
    m_minRange = 0;
    m_maxRange = 65535;
    m_dataSize = 2;
}
// The range covers all of qint64, so the type's range check cannot fail here.
TLargeintField::TLargeintField() : TIntegerField(TFieldType::ftLargeint)
{
    m_minRange = std::numeric_limits<qint64>::min();
    m_maxRange = std::numeric_limits<qint64>::max();
    m_dataSize = 8;
}

QVariant TIntegerField::convert(const QVariant& value) const
{
    qint64 v = 0;
    switch (value.typeId()) {
    case QMetaType::QString: {
        bool ok = false;
        v = value.toString().trimmed().toLongLong(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float: v = roundHalfEven(value.toDouble()); break;
    case QMetaType::Bool: v = value.toBool() ? 1 : 0; break;
    default: v = value.toLongLong();
    }
    // Limits count only if at least one is not 0, and then they replace the type's range. Setting
    // one leaves the other at 0: MinValue -5 alone allows -5 to 0.
    const bool user = MinValue != 0 || MaxValue != 0;
    const qint64 lo = user ? MinValue : m_minRange;
    const qint64 hi = user ? MaxValue : m_maxRange;
    if (v < lo || v > hi)
        throw EDatabaseError(rangeError(QString::number(v), QString::number(lo), QString::number(hi)));
    // Each integer class stores a qint64 whatever its width, which elementValue matches for the
    // integer elements of an array.
    return QVariant(v);
}

QString TIntegerField::formatText(bool displayText) const
{
    // Editing falls back to DisplayFormat when no EditFormat is set; display never uses
    // EditFormat.
    const QString& fmt = (displayText || EditFormat.isEmpty()) ? DisplayFormat : EditFormat;
    const qint64 v = AsLargeInt();
    if (fmt.isEmpty())
        return QString::number(v);
    return FormatFloat(fmt, double(v));
}

int TIntegerField::DataSize() const { return m_dataSize; }

void TIntegerField::GetRawData(QByteArray& out) const
{
    // Null is written as 0. In a two-byte field -2 gives FE FF, since the low bytes of a negative
    // number keep its sign.
    const qint64 v = AsLargeInt();
    out = QByteArray(reinterpret_cast<const char*>(&v), m_dataSize); // little-endian low bytes
}

// Judges single characters only, so "1-2" passes here and is refused later by convert.
bool TIntegerField::IsValidChar(QChar c) const { return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-'); }

// ---------------------------------------------------------------- floats

QVariant TFloatField::convert(const QVariant& value) const
{
    double v = 0;
    if (value.typeId() == QMetaType::QString)
        v = textToFloat(value.toString());
    else if (value.typeId() == QMetaType::QByteArray)
        throw EConvertError(QStringLiteral("Field '%1': raw data is not a number").arg(FieldName));
    else
        v = value.toDouble();
    // As with integers, both limits at 0 mean no limits. NaN passes, as it compares false with
    // both.
    if ((MinValue != 0 || MaxValue != 0) && (v < MinValue || v > MaxValue))
        throw EDatabaseError(rangeError(FloatToStr(v), FloatToStr(MinValue), FloatToStr(MaxValue)));
    // Rounds to what four bytes can hold, so a Single field shows the same value before and after
    // being saved as a float: 0.1 becomes about 0.100000001. The limits were checked on the value
    // before this rounding.
    if (DataType() == TFieldType::ftSingle)
        v = double(float(v));
    return QVariant(v);
}

QString TFloatField::formatText(bool displayText) const
{
    const QString& fmt = (displayText || EditFormat.isEmpty()) ? DisplayFormat : EditFormat;
    if (fmt.isEmpty())
        return FloatToStrGeneral(AsFloat(), Precision);
    return FormatFloat(fmt, AsFloat());
}

void TFloatField::GetRawData(QByteArray& out) const
{
    const double v = AsFloat();
    out = QByteArray(reinterpret_cast<const char*>(&v), 8);
}

bool TFloatField::IsValidChar(QChar c) const
{
    // Besides the usual decimal separator, the field's extra characters are let through, because
    // StoreText turns them into that separator.
    return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('E') ||
           c == QLatin1Char('e') || c == FormatSettings().DecimalSeparator || m_extraValidChars.contains(c);
}

void TFloatField::StoreText(const QString& text)
{
    // Blanks alone also make the field null here, where the base method clears only on text that
    // is quite empty.
    if (text.trimmed().isEmpty()) {
        Clear();
        return;
    }
    QString t = text;
    // Typed separators that this field accepts stand for the decimal separator.
    for (QChar c : m_extraValidChars)
        t.replace(c, FormatSettings().DecimalSeparator);
    // The text is parsed here, after the separators were replaced: with a comma as extra character
    // and a point as separator, "1,5" is stored as 1.5. SetValue then applies the limits.
    SetValue(QVariant(textToFloat(t)));
}

// ---------------------------------------------------------------- Booleans

QVariant TBooleanField::convert(const QVariant& value) const
{
    // The words are stored as a real Boolean, so later reads see true or false and not the letter
    // typed.
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed().toUpper();
        if (t == QStringLiteral("TRUE") || t == QStringLiteral("T") || t == QStringLiteral("1") ||
            t == QStringLiteral("Y"))
            return QVariant(true);
        if (t == QStringLiteral("FALSE") || t == QStringLiteral("F") || t == QStringLiteral("0") ||
            t == QStringLiteral("N"))
            return QVariant(false);
        throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(value.toString()));
    }
    if (value.typeId() == QMetaType::Double)
        return QVariant(value.toDouble() != 0.0);
    return QVariant(value.toBool());
}

QString TBooleanField::formatText(bool) const { return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False"); }

void TBooleanField::GetRawData(QByteArray& out) const
{
    // True is written as -1, two bytes FF FF; false and null are both 00 00.
    const qint16 v = AsBoolean() ? -1 : 0;
    out = QByteArray(reinterpret_cast<const char*>(&v), 2);
}

// ---------------------------------------------------------------- dates

QVariant TDateTimeField::convert(const QVariant& value) const
{
    double v = 0;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        // The wall-clock date and time, as the run time stores them: the
        // elapsed time from a local 1899 midnight would carry the time zone's
        // summer time and historic offsets into the value.
        v = QDateTimeToDateTime(value.toDateTime());
        break;
    case QMetaType::QDate: v = DateAndTimeToDateTime(value.toDate(), QTime()); break;
    case QMetaType::QString: {
        // "dd/MM/yyyy hh:mm:ss" or "dd/MM/yyyy" (a time field also takes
        // "hh:mm:ss"); the date and the time are read apart, so that a time
        // that the local clock skips or repeats is kept as written.
        const QString t = value.toString().trimmed();
        // The first blank parts date from time. Without one the whole text is the date and the
        // time stays at midnight.
        const int blank = t.indexOf(QLatin1Char(' '));
        const QDate d = QDate::fromString(blank < 0 ? t : t.left(blank), QStringLiteral("dd/MM/yyyy"));
        QTime tm(0, 0);
        bool ok = d.isValid();
        if (ok && blank >= 0) {
            // A time that is present must be complete: "01/02/2024 10:30" lacks its seconds and is
            // refused.
            tm = QTime::fromString(t.mid(blank + 1), QStringLiteral("hh:mm:ss"));
            ok = tm.isValid();
        }
        // Tried only after the text failed as a date. "06:00:00" is 21600000 of 86400000
        // milliseconds and is stored as 0.25, with no day part.
        if (!ok && DataType() == TFieldType::ftTime) {
            const QTime only = QTime::fromString(t, QStringLiteral("hh:mm:ss"));
            if (only.isValid())
                return QVariant(double(only.msecsSinceStartOfDay()) / double(kDayMs));
        }
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(t));
        v = DateAndTimeToDateTime(d, tm);
        break;
    }
    // Numbers are taken as day counts already in the stored form.
    default: v = value.toDouble();
    }
    return QVariant(v);
}

QString TDateTimeField::valueText(double v) const
{
    // Infinity and NaN have no calendar date, so they are shown as plain numbers before the split
    // below.
    if (!std::isfinite(v))
        return QString::number(v);
    // Days and time of day as the run time splits them (a time rounding to
    // midnight moves to the next day; a negative value's fraction is the time).
    const QDateTime dt = DateTimeToQDateTime(v);
    const QDate d = dt.date();
    const QTime t = dt.time();
    const bool midnight = t.msecsSinceStartOfDay() == 0;
    switch (DataType()) {
    case TFieldType::ftDate: return d.toString(QStringLiteral("dd/MM/yyyy"));
    case TFieldType::ftTime: return t.toString(QStringLiteral("hh:mm:ss"));
    default:
        // Midnight is left out, and convert reads the date alone back as midnight, so the text
        // still gives the same value. A date with the fraction 0.25 ends in 06:00:00.
        if (midnight)
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        return d.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char(' ') + t.toString(QStringLiteral("hh:mm:ss"));
    }
}

QString TDateTimeField::formatText(bool) const { return valueText(AsFloat()); }

void TDateTimeField::GetRawData(QByteArray& out) const
{
    const double v = AsFloat();
    out = QByteArray(reinterpret_cast<const char*>(&v), 8);
}

// ---------------------------------------------------------------- bytes

QVariant TBytesField::convert(const QVariant& value) const
{
    QByteArray b = value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toLatin1();
    // The value has exactly Size bytes: with Size 4, "ab" is stored as 61 62 00 00, and longer
    // input is cut.
    b.resize(Size(), '\0');
    return QVariant(b);
}

QString TBytesField::formatText(bool) const { return QStringLiteral("(Bytes)"); }

void TBytesField::GetRawData(QByteArray& out) const
{
    // A null value gives an empty array, which the resize turns into Size zero bytes.
    out = rawValue().toByteArray();
    out.resize(Size(), '\0');
}

QVariant TBlobField::convert(const QVariant& value) const
{
    // Text is stored as its UTF-8 bytes. Unlike a bytes field, a blob keeps its own length.
    return QVariant(value.typeId() == QMetaType::QByteArray ? value.toByteArray() : value.toString().toUtf8());
}

QString TBlobField::formatText(bool) const { return QStringLiteral("(BLOB)"); }

QVariant TMemoField::convert(const QVariant& value) const { return QVariant(value.toString()); }

QString TMemoField::formatText(bool displayText) const
{
    // Grids show the placeholder, while editing and AsString get the whole text.
    return displayText ? QStringLiteral("(MEMO)") : rawValue().toString();
}

// ---------------------------------------------------------------- arrays

int elementByteSize(TFieldType type)
{
    // These widths set the offsets of array elements, so they must match the bytes copied in
    // elementValue and setElementValue. Byte, Shortint and Boolean take the default of 1.
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftWord: return 2;
    case TFieldType::ftInteger:
    case TFieldType::ftSingle:
    case TFieldType::ftLongWord: return 4;
    case TFieldType::ftFloat:
    case TFieldType::ftDateTime:
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftLargeint: return 8;
    default: return 1;
    }
}

void TArrayField::setElements(const QList<TFieldDef>& childDefs)
{
    // Destroys the old elements, so pointers or references to them must not be kept across this
    // call.
    m_elements.clear();
    // The first definition sets the width for the whole array, so all elements are expected to
    // have the same type. Without definitions the width is 1.
    m_elementSize = childDefs.isEmpty() ? 1 : elementByteSize(childDefs.front().DataType);
    for (int i = 0; i < childDefs.size(); ++i) {
        const TFieldDef& d = childDefs[i];
        std::unique_ptr<TField> f;
        switch (d.DataType) {
        case TFieldType::ftSmallint: f = std::make_unique<TSmallintField>(); break;
        case TFieldType::ftWord: f = std::make_unique<TWordField>(); break;
        case TFieldType::ftInteger: f = std::make_unique<TIntegerField>(); break;
        // The type must be passed on, because elementValue picks the four-byte reading by the
        // element's DataType.
        case TFieldType::ftSingle: f = std::make_unique<TFloatField>(TFieldType::ftSingle); break;
        case TFieldType::ftFloat: f = std::make_unique<TFloatField>(); break;
        case TFieldType::ftByte: f = std::make_unique<TByteField>(); break;
        case TFieldType::ftShortint: f = std::make_unique<TShortintField>(); break;
        case TFieldType::ftBoolean: f = std::make_unique<TBooleanField>(); break;
        default: f = std::make_unique<TBytesField>(1); break;
        }
        f->FieldName = d.Name;
        f->Name = d.Name;
        // The element keeps a plain pointer to this array, which owns it, so the array must stay
        // at its address.
        f->bindElement(this, i);
        m_elements.push_back(std::move(f));
    }
    // Size counts elements here, not bytes.
    SetSize(int(m_elements.size()));
}

TField& TArrayField::Element(int i) const
{
    if (i < 0 || i >= int(m_elements.size()))
        throw listIndexError(i);
    return *m_elements[size_t(i)];
}

QVariant TArrayField::convert(const QVariant& value) const
{
    QByteArray b = value.toByteArray();
    // Every stored block has the full length: missing bytes are zero and surplus ones are cut.
    b.resize(DataSize(), '\0');
    return QVariant(b);
}

QString TArrayField::formatText(bool) const { return QStringLiteral("(Array)"); }

void TArrayField::GetRawData(QByteArray& out) const
{
    out = rawValue().toByteArray();
    out.resize(DataSize(), '\0');
}

QVariant TArrayField::elementValue(int i) const
{
    const QVariant whole = rawValue();
    // A null array makes each of its elements null.
    if (!whole.isValid())
        return QVariant();
    const QByteArray b = whole.toByteArray();
    const int off = i * m_elementSize;
    // An element that does not lie wholly within the block reads as null, which keeps the copies
    // below inside the buffer.
    if (off + m_elementSize > b.size())
        return QVariant();
    // The bytes are copied out with memcpy because the address need not be aligned for the type.
    // Element 3 of a Smallint array starts at byte 6.
    const char* p = b.constData() + off;
    const TField& e = Element(i);
    switch (e.DataType()) {
    case TFieldType::ftSmallint: {
        qint16 v;
        std::memcpy(&v, p, 2);
        return QVariant(qint64(v));
    }
    // The same two bytes differ by type: FF FF is 65535 here and -1 for a Smallint.
    case TFieldType::ftWord: {
        quint16 v;
        std::memcpy(&v, p, 2);
        return QVariant(qint64(v));
    }
    case TFieldType::ftInteger: {
        qint32 v;
        std::memcpy(&v, p, 4);
        return QVariant(qint64(v));
    }
    case TFieldType::ftSingle: {
        float v;
        std::memcpy(&v, p, 4);
        return QVariant(double(v));
    }
    case TFieldType::ftFloat: {
        double v;
        std::memcpy(&v, p, 8);
        return QVariant(v);
    }
    // Both read one byte, but FF is 255 as a Byte and -1 as a Shortint.
    case TFieldType::ftByte: return QVariant(qint64(quint8(*p)));
    case TFieldType::ftShortint: return QVariant(qint64(qint8(*p)));
    case TFieldType::ftBoolean: return QVariant(*p != 0);
    default: return QVariant(QByteArray(p, 1));
    }
}

void TArrayField::setElementValue(int i, const QVariant& v)
{
    // Reads the whole block, changes one element in the copy and stores the block again. If the
    // array was null, the others become 0 and are no longer null.
    QVariant whole = rawValue();
    QByteArray b = whole.isValid() ? whole.toByteArray() : QByteArray();
    b.resize(DataSize(), '\0');
    // Taken after the resize, which may move the buffer; b must not change its size while p is in
    // use.
    char* p = b.data() + i * m_elementSize;
    const TField& e = Element(i);
    switch (e.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftWord: {
        // One cast serves both types, as -1 and 65535 have the same two bytes. A cleared element
        // arrives as an invalid variant and is written as 0, since the block has no mark for a
        // single null.
        const auto x = quint16(v.toLongLong());
        std::memcpy(p, &x, 2);
        break;
    }
    case TFieldType::ftInteger: {
        const auto x = qint32(v.toLongLong());
        std::memcpy(p, &x, 4);
        break;
    }
    case TFieldType::ftSingle: {
        const auto x = float(v.toDouble());
        std::memcpy(p, &x, 4);
        break;
    }
    case TFieldType::ftFloat: {
        const double x = v.toDouble();
        std::memcpy(p, &x, 8);
        break;
    }
    case TFieldType::ftBoolean: *p = v.toBool() ? 1 : 0; break;
    case TFieldType::ftByte:
    case TFieldType::ftShortint: *p = char(v.toLongLong()); break;
    default: {
        const QByteArray one = v.toByteArray();
        *p = one.isEmpty() ? '\0' : one[0];
    }
    }
    // Stores the block directly, as it already has the length convert would give it. The dataset
    // sees a change of the array field, not of the element.
    setRawValue(QVariant(b));
}

} // namespace platform
