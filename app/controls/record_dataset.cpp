/*
 * Moves fixed-layout binary records into and out of dataset rows, guided by a member list parsed
 * from the record's text declaration. CreateRecordPas turns the declaration lines into
 * m_recordPas, CreateFieldsFromRecordType derives the field definitions from it, and position p in
 * that list is also the field index used by both copy directions. SetRec appends or finds a row
 * and hands the bytes to recordToRow; GetRec finds a row through UpdateRec and hands the caller's
 * buffer to rowToRecord. A whole-record load keeps its bytes and decodes them later through
 * decodeValue, so a changed declaration must first resolve the pending values. The remaining
 * methods give typed and textual access to fields, copy a structure to another dataset, and
 * maintain value lists and array fields.
 */
#include "controls/record_dataset.h"

#include "controls/plain_message.h"
#include "platform/dataset/real48.h"
#include "platform/rtl/cp1252.h"
#include "records/blank_values.h"

#include <cstring>
#include <limits>

namespace fer {

using platform::TArrayField;
using platform::TDataSet;
using platform::TDataSetState;
using platform::TField;
using platform::TFieldDef;
using platform::TFieldType;

namespace {

// Bound controls stay quiet while a record is copied, and hear once at the end.
class QuietControls {
public:
    explicit QuietControls(TDataSet& ds) : m_ds(ds) { m_ds.DisableControls(); }
    // Re-enabling in the destructor keeps the calls paired on each way out, including the early
    // returns of GetRec and an exception leaving SetRec.
    ~QuietControls() { m_ds.EnableControls(); }

private:
    TDataSet& m_ds;
};

// The value list of a field when it is of one of the classes C, else none.
template <typename... C>
IPickListField* pickListOf(TField* f)
{
    // The classes are tried in the order given and the first match is kept. A null f matches none,
    // so the result of a failed field lookup can be passed straight in. A field class missing from
    // the caller's list gives null even if it has a value list.
    IPickListField* p = nullptr;
    ((p = p ? p : static_cast<IPickListField*>(dynamic_cast<C*>(f))), ...);
    return p;
}

// Copying through memcpy puts no alignment demand on the offset, which a cast pointer would. The
// caller guarantees that sizeof(T) bytes exist there; checkCopy has compared the sizes beforehand.
template <typename T>
T readAt(const std::uint8_t* rec, int offset)
{
    T v;
    std::memcpy(&v, rec + offset, sizeof(T));
    return v;
}

// Callers name T explicitly because it sets the number of bytes written: writeAt<std::int16_t>
// with an int argument stores 2 bytes, not 4.
template <typename T>
void writeAt(std::uint8_t* rec, int offset, T v)
{
    std::memcpy(rec + offset, &v, sizeof(T));
}

} // namespace

TJvKprFerDataset::TJvKprFerDataset() = default;
TJvKprFerDataset::~TJvKprFerDataset() = default;

// The enum value is the index into the table, so the table must keep the order of TFieldType.
platform::TFieldClass TJvKprFerDataset::GetFieldClass(TFieldType type) const { return FieldClassesEx()[size_t(type)]; }

// ---------------------------------------------------------------- declaration

void TJvKprFerDataset::SetRecordType(const QStringList& lines)
{
    // Stored before the call below, because at design time that call may parse m_recordType again.
    m_recordType = lines;
    SetRecupFields(false);
}

void TJvKprFerDataset::SetRecupFields(bool)
{
    // The rows' values still to be made are made with the declaration they were stored with.
    resolvePendingValues();
    // Only a designed dataset has its field definitions regenerated here, and DoRecupFields still
    // asks for confirmation first.
    if (Designing)
        DoRecupFields();
    // With the parsed list gone, checkCopy refuses record copies until CreateRecordPas has run
    // again.
    m_recordPas.reset();
    m_declarationError.clear();
}

bool TJvKprFerDataset::CreateRecordPas()
{
    // Must come before the reset: decodeValue reads m_recordPas and returns an empty value once it
    // is null.
    resolvePendingValues();
    m_recordPas.reset();
    m_declarationError.clear();
    // No lines, or a single blank one, count as no declaration: the list stays null and no message
    // is shown.
    if (m_recordType.isEmpty() || (m_recordType.size() == 1 && m_recordType.front().trimmed().isEmpty()))
        return false;
    TDeclarationParse parse = ParseRecordDeclarationOnce(m_recordType, Name);
    // The list is taken over even when the parse reports an error, so the members read before the
    // failure stay usable.
    m_recordPas = std::move(parse.list);
    if (!parse.error.isEmpty()) {
        // Keeping the text does more than record the error: while it is not empty, checkCopy
        // applies its looser size rule.
        m_declarationError = parse.error;
        ShowPlainMessage(QStringLiteral("CreateRecordPas : ") + parse.error);
    }
    // Tells whether a record was found, which is separate from whether an error was reported; the
    // error is kept in m_declarationError.
    return parse.recordFound;
}

void TJvKprFerDataset::Loaded()
{
    // A designed dataset does not parse on loading; CreateFieldsFromRecordType and DoRecupFields
    // parse when they need the list.
    if (!Designing)
        CreateRecordPas();
}

// Starts from GeneratedFieldDef and changes the types that the record copy treats differently.
// CreateFieldsFromRecordType uses this form, while DoRecupFields stores the generator's form as it
// is.
TFieldDef DefinedFieldDef(const TEnreg& m)
{
    // One-byte elements: a bytes field without children, so the generator's
    // element definitions are not made only to be dropped.
    if (m.PascalType == TTypePascal::toArray && m.Size - m.Len <= 1)
        return TFieldDef{m.Name, TFieldType::ftBytes, m.Size, {}};
    // The generator's definition, with the conventions of the defined datasets on top.
    TFieldDef d = GeneratedFieldDef(m);
    switch (m.PascalType) {
    // The generator gives a bytes field here. A numeric byte field suits the copy, where
    // memberValue supplies an integer and rowToRecord reads AsLargeInt.
    case TTypePascal::toByte:
        d.DataType = TFieldType::ftByte;
        d.Size = 0;
        break;
    // Only the type changes; Size keeps the capacity m.Len set by the generator.
    case TTypePascal::toString:
    case TTypePascal::toPChar: d.DataType = TFieldType::ftWideString; break;
    case TTypePascal::toArray:
        if (m.Size - m.Len <= 1) { // one-byte elements: a bytes field without children
            d.DataType = TFieldType::ftBytes;
            d.Size = m.Size;
            d.ChildDefs.clear();
        }
        break;
    case TTypePascal::toInconnu:
        // A member without room still has its field, so that positions stay aligned.
        d.DataType = TFieldType::ftWideString;
        d.Size = 0;
        break;
    default: break;
    }
    return d;
}

// Maps a member type to a plain field definition. Types without a Size assignment keep the default
// of TFieldDef, and toInconnu gives ftUnknown, which DoRecupFields reports as an error and
// DefinedFieldDef replaces with a text type.
TFieldDef GeneratedFieldDef(const TEnreg& m)
{
    TFieldDef d;
    d.Name = m.Name;
    switch (m.PascalType) {
    case TTypePascal::toBoolean:
    case TTypePascal::toWordBool: d.DataType = TFieldType::ftBoolean; break;
    case TTypePascal::toByte:
        d.DataType = TFieldType::ftBytes;
        d.Size = m.Size;
        break;
    case TTypePascal::toShortInt:
    case TTypePascal::toSmallInt: d.DataType = TFieldType::ftSmallint; break;
    case TTypePascal::toWord: d.DataType = TFieldType::ftWord; break;
    case TTypePascal::toInteger: d.DataType = TFieldType::ftInteger; break;
    case TTypePascal::toReal48:
    case TTypePascal::toSingle:
    case TTypePascal::toDouble: d.DataType = TFieldType::ftFloat; break;
    case TTypePascal::toString:
    case TTypePascal::toPChar:
        d.DataType = TFieldType::ftString;
        d.Size = m.Len;
        break;
    case TTypePascal::toArray: {
        // For an array, Len is the total size less one element, so the difference is the element
        // size. Ten elements of 4 bytes have Size 40 and Len 36: element is 4 and count is 10.
        const int element = m.Size - m.Len;
        // The test avoids a division by zero when Len equals Size; the array then has no children.
        const int count = element > 0 ? m.Size / element : 0;
        d.DataType = TFieldType::ftArray;
        d.Size = count;
        TFieldType child = TFieldType::ftUnknown;
        // Only the element width decides the child type, since the member carries no element type
        // here. An element of 8 bytes becomes ftFloat, and a width outside this list, such as 3,
        // leaves the children ftUnknown.
        switch (element) {
        case 1: child = TFieldType::ftBytes; break;
        case 2: child = TFieldType::ftSmallint; break;
        case 4: child = TFieldType::ftInteger; break;
        case 8: child = TFieldType::ftFloat; break;
        default: break;
        }
        // Children are named from "1" up to the count, while the loops that fill elements
        // elsewhere use indexes from 0. Only bytes children carry a size.
        for (int i = 1; i <= count; ++i)
            d.ChildDefs << TFieldDef{QString::number(i), child, child == TFieldType::ftBytes ? 1 : 0, {}};
        break;
    }
    case TTypePascal::toDate: d.DataType = TFieldType::ftDate; break;
    case TTypePascal::toTime: d.DataType = TFieldType::ftTime; break;
    case TTypePascal::toDateTime: d.DataType = TFieldType::ftDateTime; break;
    case TTypePascal::toInconnu: d.DataType = TFieldType::ftUnknown; break;
    }
    return d;
}

void TJvKprFerDataset::CreateFieldsFromRecordType()
{
    // An existing parse is reused. If none can be made, the definitions stay empty and
    // CreateFields runs on an empty list.
    if (!m_recordPas)
        CreateRecordPas();
    FieldDefs.clear();
    if (m_recordPas) {
        FieldDefs.reserve(m_recordPas->Count());
        // Each member gets exactly one definition, in declaration order. The copy methods depend
        // on this, as they use one index for both the member and its field.
        for (int i = 0; i < m_recordPas->Count(); ++i)
            FieldDefs << DefinedFieldDef(m_recordPas->at(i));
    }
    CreateFields();
}

void TJvKprFerDataset::DoRecupFields()
{
    if (!Designing)
        return;
    // Without a hook the answer counts as no, so existing fields are never overwritten unasked.
    if (!ConfirmHook || !ConfirmHook(QStringLiteral("Ecraser tous les champs de %1 ?").arg(Name)))
        return;
    QStringList collected;
    // Two levels of handling: this one catches failures of clearing or parsing, which end the
    // work, while the inner one catches a failure of a single member and lets the loop go on.
    try {
        ClearFields_Structure();
        FieldDefs.clear();
        if (!m_recordPas)
            CreateRecordPas();
        if (m_recordPas) {
            for (int i = 0; i < m_recordPas->Count(); ++i) {
                const TEnreg& m = m_recordPas->at(i);
                try {
                    const TFieldDef d = GeneratedFieldDef(m);
                    // Thrown so that an unknown type takes the same path as other member errors:
                    // it is collected with the member's name and gets no definition.
                    if (d.DataType == TFieldType::ftUnknown)
                        throw platform::EDatabaseError(
                            errorText(QStringLiteral("Field '%1' is of an unknown type").arg(m.Name)));
                    FieldDefs << d;
                } catch (const platform::EDatabaseError& e) {
                    collected << m.Name + QStringLiteral(" : ") + e.message();
                }
            }
        }
    } catch (const platform::EDatabaseError& e) {
        collected << QStringLiteral("DoRecupFields : ") + e.message();
    }
    // All problems are shown together in one message, one per line, after the loop has finished.
    if (!collected.isEmpty())
        ShowPlainMessage(collected.join(QLatin1Char('\n')));
    m_recordPas.reset();
}

// ---------------------------------------------------------------- records in and out

void TJvKprFerDataset::checkCopy(std::size_t size) const
{
    // The guard in front of both copy directions: recordToRow and rowToRecord use member offsets
    // without checking them again.
    if (!m_recordPas)
        throw EFerDataBaseError(errorText(QStringLiteral("L'enregistrement n'est pas défini pour %1").arg(Name)));
    const std::size_t declared = std::size_t(m_recordPas->RecordSize());
    // A declaration that stopped on a failing member still serves the members before it.
    const std::size_t expected = RecordSize ? RecordSize : declared;
    // With a complete declaration of 120 bytes and RecordSize 0, only 120 is accepted; with
    // RecordSize 128, only 128. After a parse error whose remaining members cover 80 bytes, each
    // size from 80 up is accepted.
    const bool fits = m_declarationError.isEmpty() ? size == expected && declared <= size : declared <= size;
    if (!fits)
        throw EFerDataBaseError(
            errorText(QStringLiteral("L'enregistrement transmis fait %1 octets, sa déclaration %2 en décrit %3")
                          .arg(qulonglong(size))
                          .arg(m_recordPas->FRecName)
                          .arg(qulonglong(m_declarationError.isEmpty() ? expected : declared))));
}

namespace {

// Members whose value is made at once: a member the record has no room for
// (its field takes an empty text), and the dates, whose bad values fall back to 0.
bool madeAtOnce(TTypePascal type)
{
    // The date types have to stay in this list, because memberValue has no case for them and a
    // deferred date would come out empty.
    switch (type) {
    case TTypePascal::toInconnu:
    case TTypePascal::toDate:
    case TTypePascal::toTime:
    case TTypePascal::toDateTime: return true;
    default: return false;
    }
}

} // namespace

// Decodes one member from raw record bytes without touching the row, so it serves both the
// immediate copy and the deferred one. The caller must have checked that p is a valid member.
QVariant TJvKprFerDataset::memberValue(const std::uint8_t* rec, int p) const
{
    const TEnreg& m = m_recordPas->at(p);
    const int o = m.Offset;
    switch (m.PascalType) {
    case TTypePascal::toBoolean:
    case TTypePascal::toWordBool: return QVariant(rec[o] != 0);
    // Integers are all widened to qint64, and the member type decides the sign: the byte 0xFF
    // gives 255 here and -1 as toShortInt.
    case TTypePascal::toByte: return QVariant(qint64(rec[o]));
    case TTypePascal::toShortInt: return QVariant(qint64(std::int8_t(rec[o])));
    case TTypePascal::toWord: return QVariant(qint64(readAt<std::uint16_t>(rec, o)));
    case TTypePascal::toSmallInt: return QVariant(qint64(readAt<std::int16_t>(rec, o)));
    case TTypePascal::toInteger: return QVariant(qint64(readAt<std::int32_t>(rec, o)));
    case TTypePascal::toReal48: return QVariant(platform::real48ToDouble(rec + o));
    case TTypePascal::toSingle: return QVariant(double(readAt<float>(rec, o)));
    case TTypePascal::toDouble: return QVariant(readAt<double>(rec, o));
    // One length byte is followed by the characters, and Size counts both. With Size 21 and a
    // length byte of 255, 20 characters are read. The lower bound of 0 keeps a negative length
    // from becoming a huge size_t.
    case TTypePascal::toString: {
        // A length byte beyond the declared capacity reads as the capacity.
        const int len = std::min<int>(rec[o], m.Size - 1);
        return QVariant(platform::fromCp1252(
            std::string_view(reinterpret_cast<const char*>(rec + o + 1), size_t(std::max(len, 0)))));
    }
    case TTypePascal::toPChar: {
        // Size is in bytes and a character takes two. The loop ends at the first zero or at the
        // end of the member, so a text without terminator cannot run into the next member.
        const int units = m.Size / 2;
        QString s;
        for (int i = 0; i < units; ++i) {
            const auto u = readAt<char16_t>(rec, o + 2 * i);
            if (u == 0)
                break;
            s.append(QChar(u));
        }
        return QVariant(s);
    }
    case TTypePascal::toArray: {
        // The field's own data size is used when it has one, capped at the member size so that the
        // read stays inside the member.
        const int size = Field(p).DataSize();
        const int n = std::min(size > 0 ? size : m.Size, m.Size);
        return QVariant(QByteArray(reinterpret_cast<const char*>(rec + o), n));
    }
    default: return QVariant();
    }
}

QVariant TJvKprFerDataset::decodeValue(const QVariant& source, int fieldIndex) const
{
    // The declaration the row was stored with (a new one first makes every value).
    if (!m_recordPas || fieldIndex < 0 || fieldIndex >= m_recordPas->Count() || fieldIndex >= FieldCount())
        return QVariant();
    // The source holds the whole record that recordToRow stored as pending. The local variable
    // keeps those bytes alive while memberValue reads through the pointer.
    const QByteArray bytes = source.toByteArray();
    return Field(fieldIndex).StoredValue(memberValue(reinterpret_cast<const std::uint8_t*>(bytes.constData()), fieldIndex));
}

// Fills the current row, which SetRec has already put into insert or edit state. A list of members
// is copied at once; a whole record is mostly deferred.
void TJvKprFerDataset::recordToRow(const std::uint8_t* rec, std::size_t size, const TChampsList* champs)
{
    auto copyOne = [&](int p) {
        const TEnreg& m = m_recordPas->at(p);
        TField& f = Field(p);
        switch (m.PascalType) {
        case TTypePascal::toInconnu: f.SetText(QString()); break;
        case TTypePascal::toDate:
        case TTypePascal::toTime:
        case TTypePascal::toDateTime: {
            const double v = readAt<double>(rec, m.Offset);
            // A double that the field refuses as a date is replaced by 0.0, so one bad date does
            // not stop the loading of the record.
            try {
                f.SetAsDateTime(v);
            } catch (const platform::EDatabaseError&) {
                f.SetAsDateTime(0.0);
            } catch (const platform::EConvertError&) {
                f.SetAsDateTime(0.0);
            }
            break;
        }
        default: f.SetValue(memberValue(rec, p)); break;
        }
    };
    // With a list nothing is deferred, so members outside it are not filled from the record. An
    // index beyond the fields is skipped, whereas rowToRecord throws for it.
    if (champs) {
        for (std::uint16_t p : *champs)
            if (int(p) < FieldCount())
                copyOne(p);
        return;
    }
    // The whole record: the row keeps its bytes and each field's value is
    // made when it is first read (an export reads a few fields of records
    // of hundreds). A read-only field is set now, to refuse as it always did.
    const int n = std::min(FieldCount(), m_recordPas->Count());
    // Collects the indexes of the members whose value is left to decodeValue.
    std::vector<int> later;
    later.reserve(size_t(n));
    for (int p = 0; p < n; ++p) {
        if (madeAtOnce(m_recordPas->at(p).PascalType) || Field(p).ReadOnly)
            copyOne(p);
        else
            later.push_back(p);
    }
    // This QByteArray constructor copies the bytes, so the caller may reuse or free its record as
    // soon as SetRec returns.
    setPendingValues(QVariant(QByteArray(reinterpret_cast<const char*>(rec), qsizetype(size))), later);
}

// Writes only the bytes of the copied members. Gaps, members left out of the list and the unused
// tail of a text keep what the caller's buffer held.
void TJvKprFerDataset::rowToRecord(std::uint8_t* rec, const TChampsList* champs)
{
    auto copyOne = [&](int p) {
        const TEnreg& m = m_recordPas->at(p);
        TField& f = Field(p);
        const int o = m.Offset;
        switch (m.PascalType) {
        case TTypePascal::toInconnu: break; // no room in the record: nothing to write
        case TTypePascal::toBoolean: rec[o] = f.AsBoolean() ? 1 : 0; break;
        // Masking stores the two's complement byte: -1 is written as 0xFF, which memberValue reads
        // back as -1 for toShortInt.
        case TTypePascal::toByte:
        case TTypePascal::toShortInt: rec[o] = std::uint8_t(f.AsLargeInt() & 0xFF); break;
        // True is stored as -1, so both bytes are 0xFF and the first-byte test in memberValue sees
        // it as true.
        case TTypePascal::toWordBool: writeAt<std::int16_t>(rec, o, f.AsBoolean() ? -1 : 0); break;
        case TTypePascal::toWord:
        case TTypePascal::toSmallInt: writeAt<std::uint16_t>(rec, o, std::uint16_t(f.AsLargeInt() & 0xFFFF)); break;
        case TTypePascal::toInteger: writeAt<std::uint32_t>(rec, o, std::uint32_t(f.AsLargeInt() & 0xFFFFFFFF)); break;
        case TTypePascal::toReal48: platform::doubleToReal48(f.AsFloat(), rec + o); break;
        case TTypePascal::toSingle: writeAt<float>(rec, o, float(f.AsFloat())); break;
        case TTypePascal::toDouble: writeAt<double>(rec, o, f.AsFloat()); break;
        case TTypePascal::toString: {
            // Converted before the length is limited, because the capacity counts cp1252 bytes.
            // With Len 20 and Size 21, a text of 25 characters is cut to 20 and the length byte
            // holds 20.
            QByteArray b = platform::toCp1252(f.AsString());
            const int n = std::min<int>(int(b.size()), std::min(m.Len, m.Size - 1));
            rec[o] = std::uint8_t(n);
            std::memcpy(rec + o + 1, b.constData(), size_t(n));
            break;
        }
        case TTypePascal::toPChar: {
            const QString s = f.AsString();
            // One unit is kept back for the terminating zero: Size 42 leaves room for 20
            // characters. A member of fewer than 2 bytes gives -1, and nothing is written.
            const int n = std::min<int>(int(s.size()), std::min(m.Len, m.Size / 2 - 1));
            if (n < 0)
                break;
            std::memcpy(rec + o, s.utf16(), size_t(n) * 2);
            writeAt<char16_t>(rec, o + 2 * n, 0);
            break;
        }
        case TTypePascal::toArray: {
            const QByteArray b = f.AsBytes();
            // A longer value is cut at the member size; a shorter one leaves the remaining bytes
            // of the member unchanged.
            std::memcpy(rec + o, b.constData(), size_t(std::min<int>(int(b.size()), m.Size)));
            break;
        }
        case TTypePascal::toDate:
        case TTypePascal::toTime:
        case TTypePascal::toDateTime: writeAt<double>(rec, o, f.AsDateTime()); break;
        }
    };
    if (champs) {
        for (std::uint16_t p : *champs) {
            if (int(p) >= FieldCount())
                throw platform::listIndexError(p);
            copyOne(p);
        }
    } else {
        // The smaller count is used, so neither a missing field nor a missing member is addressed.
        const int n = std::min(FieldCount(), m_recordPas->Count());
        for (int p = 0; p < n; ++p)
            copyOne(p);
    }
}

bool TJvKprFerDataset::SetRec(int Index, const void* Value, std::size_t Size, const TChampsList* Champs)
{
    QuietControls quiet(*this);
    // An OnSetRec handler interprets Value and Size itself, so no declaration is needed and a null
    // Value is passed on to it.
    if (!OnSetRec) {
        checkCopy(Size);
        if (!Value)
            throw EFerDataBaseError(errorText(QStringLiteral("Aucun enregistrement transmis")));
    }
    if (!Active())
        Open();
    bool result = false;
    try {
        bool reached = false;
        // With 5 rows, index -1 and indexes from 5 up append, while 0 to 4 overwrite the existing
        // row.
        if (Index == -1 || Index >= RecordCount()) {
            Append();
            reached = true;
        } else {
            CheckBrowseMode();
            SetRecNo(Index + 1);
            // Record numbers start at 1 and indexes at 0. The position is checked afterwards, so
            // an index below -1, or a move that did not arrive, gives false without changing a
            // row.
            reached = Index >= 0 && CurrentIndex() == Index;
            if (reached) {
                Edit();
                // Clears the old values first, so fields left out of Champs end up empty instead
                // of keeping the previous record's data.
                ClearFields();
            }
        }
        if (reached) {
            if (OnSetRec) {
                // The handler's answer is the result. Posting is up to the handler, because the
                // Cancel at the end discards an edit still open.
                result = OnSetRec(*this, const_cast<void*>(Value), Size);
            } else {
                // When the copy fails, the row is posted with the fields filled so far, and the
                // exception then continues to the caller.
                try {
                    recordToRow(static_cast<const std::uint8_t*>(Value), Size, Champs);
                } catch (...) {
                    Post();
                    throw;
                }
                Post();
                result = true;
            }
        }
    } catch (...) {
        Cancel();
        throw;
    }
    Cancel(); // drops what an event handler left unposted
    return result;
}

bool TJvKprFerDataset::UpdateRec(int Index)
{
    // With 5 rows, index 4 can be reached, index 5 passes this test but returns false at the end,
    // and index 6 throws.
    if (RecordCount() < Index)
        throw EFerDataBaseError(QStringLiteral("Record not found"));
    // A negative index means the current row and moves nothing, except that a position past the
    // last row goes to the first one and reports false.
    if (Index < 0) {
        if (RecNo() > RecordCount()) {
            First();
            return false;
        }
        return true;
    }
    SetRecNo(Index + 1);
    return CurrentIndex() == Index && Index < RecordCount();
}

// Returns false when there is no row to read and throws when the size or the dataset state does
// not allow the copy. The checks come before the cursor moves, so a refused call leaves the
// position alone.
bool TJvKprFerDataset::GetRec(int Index, void* Value, std::size_t Size, const TChampsList* Champs)
{
    QuietControls quiet(*this);
    // As in SetRec, a handler takes over the interpretation of Value and Size, so these checks
    // apply to the built-in copy only.
    if (!OnGetRec) {
        checkCopy(Size);
        CheckActive();
        if (!Value)
            throw EFerDataBaseError(errorText(QStringLiteral("Aucun enregistrement transmis")));
    }
    if (!UpdateRec(Index))
        return false;
    bool result = false;
    if (OnGetRec) {
        result = OnGetRec(*this, Value, Size);
    } else {
        // No row to read (an empty dataset): the caller's record is left as it is.
        if (!hasActiveRow())
            return false;
        rowToRecord(static_cast<std::uint8_t*>(Value), Champs);
        result = true;
    }
    // Asked again because OnGetRec receives the dataset itself and may have closed it.
    if (Active())
        CheckBrowseMode();
    return result;
}

// ---------------------------------------------------------------- single values

TField& TJvKprFerDataset::selectField(const QString& name, std::int16_t index)
{
    // The index wins when it is 0 or more, and the name is then ignored.
    return index < 0 ? FieldByName(name) : Field(index);
}

TField& TJvKprFerDataset::fieldForSet(const QString& name, std::int16_t index)
{
    // The field is looked up before Edit, so a lookup that throws does not leave the row in edit
    // state. The row is not posted here; that remains with the caller.
    TField& f = selectField(name, index);
    if (State() != TDataSetState::dsInsert)
        Edit();
    return f;
}

void TJvKprFerDataset::SetFieldValue(const QString& n, std::uint8_t v, std::int16_t i)
{
    fieldForSet(n, i).SetAsInteger(v);
}
void TJvKprFerDataset::SetFieldValue(const QString& n, std::uint16_t v, std::int16_t i)
{
    fieldForSet(n, i).SetAsInteger(v);
}
void TJvKprFerDataset::SetFieldValue(const QString& n, std::int16_t v, std::int16_t i)
{
    fieldForSet(n, i).SetAsInteger(v);
}
void TJvKprFerDataset::SetFieldValue(const QString& n, std::int32_t v, std::int16_t i)
{
    fieldForSet(n, i).SetAsInteger(v);
}
void TJvKprFerDataset::SetFieldValue(const QString& n, float v, std::int16_t i)
{
    // Widening is exact but keeps the float's rounding: 0.1f is stored as about 0.100000001.
    fieldForSet(n, i).SetAsFloat(double(v));
}
void TJvKprFerDataset::SetFieldValue(const QString& n, double v, std::int16_t i) { fieldForSet(n, i).SetAsFloat(v); }
void TJvKprFerDataset::SetFieldValue(const QString& n, const QString& v, std::int16_t i)
{
    fieldForSet(n, i).SetValue(QVariant(v));
}
void TJvKprFerDataset::SetFieldValue(const QString& n, bool v, std::int16_t i)
{
    fieldForSet(n, i).SetValue(QVariant(v));
}

void TJvKprFerDataset::GetFieldValue(const QString& n, std::uint8_t& v, std::int16_t i)
{
    // Only the low 8 bits are kept, so a field value of 300 comes back as 44.
    v = std::uint8_t(selectField(n, i).AsLargeInt() & 0xFF);
}
void TJvKprFerDataset::GetFieldValue(const QString& n, std::uint16_t& v, std::int16_t i)
{
    v = std::uint16_t(selectField(n, i).AsLargeInt() & 0xFFFF);
}
void TJvKprFerDataset::GetFieldValue(const QString& n, std::int16_t& v, std::int16_t i)
{
    // Takes the low 16 bits and then reads them as signed: 65535 becomes -1.
    v = std::int16_t(std::uint16_t(selectField(n, i).AsLargeInt() & 0xFFFF));
}
void TJvKprFerDataset::GetFieldValue(const QString& n, std::int32_t& v, std::int16_t i)
{
    v = std::int32_t(selectField(n, i).AsLargeInt());
}
void TJvKprFerDataset::GetFieldValue(const QString& n, float& v, std::int16_t i)
{
    v = float(selectField(n, i).AsFloat());
}
void TJvKprFerDataset::GetFieldValue(const QString& n, double& v, std::int16_t i) { v = selectField(n, i).AsFloat(); }
void TJvKprFerDataset::GetFieldValue(const QString& n, QString& v, std::int16_t i) { v = selectField(n, i).AsString(); }
void TJvKprFerDataset::GetFieldValue(const QString& n, bool& v, std::int16_t i) { v = selectField(n, i).AsBoolean(); }

// ---------------------------------------------------------------- texts

QString TJvKprFerDataset::FieldText(TField& f)
{
    // Values that stand for blank give an empty text instead of their number. A null field skips
    // these tests and goes straight to DisplayText.
    if (!f.IsNull()) {
        switch (f.DataType()) {
        case TFieldType::ftSmallint:
            if (f.AsLargeInt() == kBlankSmallInt)
                return QString();
            break;
        case TFieldType::ftInteger:
            if (f.AsLargeInt() == kBlankInteger)
                return QString();
            break;
        case TFieldType::ftFloat:
            // Exact comparison works because a float widens to double without loss, so a blank
            // single read from a record equals the widened constant.
            if (f.AsFloat() == kBlankSingleAsDouble)
                return QString();
            break;
        case TFieldType::ftBoolean:
            // A boolean with a value list gives "1" or "0", which GetFieldAsText can use as a line
            // number in that list.
            if (auto* p = dynamic_cast<IPickListField*>(&f); p && !p->PickList().isEmpty())
                return f.AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
            break;
        default: break;
        }
    }
    return f.DisplayText();
}

QString TJvKprFerDataset::GetStringField(const QString& FieldName)
{
    CheckActive();
    return FieldText(FieldByName(FieldName));
}

QString TJvKprFerDataset::GetFieldAsText(const QString& FieldName)
{
    // Starts from the text of GetStringField and replaces it with a line of the value list when it
    // is a plain code. In all other cases the text is returned unchanged.
    QString text = GetStringField(FieldName);
    TField& f = FieldByName(FieldName);
    auto* pick = dynamic_cast<IPickListField*>(&f);
    if (text.isEmpty() || !pick)
        return text;
    // One character that is not a digit is enough to keep the text: "-1" and "2.5" are not treated
    // as codes.
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return text;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    // Reached by a digit string too long for 64 bits.
    if (!ok)
        return text;
    qint64 line = v;
    if (f.DataType() != TFieldType::ftBoolean) {
        auto* coded = dynamic_cast<IBaseZeroField*>(&f);
        if (coded && !coded->BaseZero())
            line = v - 1;
    }
    if (line >= 0 && line < pick->PickList().size())
        return pick->PickList().at(qsizetype(line));
    return text;
}

QString TJvKprFerDataset::GetStringFields()
{
    QString out;
    // Uses DisplayText rather than FieldText, so the blank constants are not emptied here. Each
    // value is followed by a semicolon, the last one included: "a;b;".
    for (int i = 0; i < FieldCount(); ++i)
        out += Field(i).DisplayText() + QLatin1Char(';');
    return out;
}

std::unique_ptr<QStringList> TJvKprFerDataset::GetStringsFields(int Index)
{
    // A null pointer means there was no such row, which differs from an empty list for a dataset
    // without fields. An index above the row count throws in UpdateRec.
    if (!UpdateRec(Index))
        return nullptr;
    auto list = std::make_unique<QStringList>();
    for (int i = 0; i < FieldCount(); ++i)
        list->append(Field(i).DisplayText());
    return list;
}

QString TJvKprFerDataset::GetStr(int Index, const QString& FieldName)
{
    if (!UpdateRec(Index))
        return QString();
    return FieldName.isEmpty() ? GetStringFields() : GetStringField(FieldName);
}

QString TJvKprFerDataset::GetStr(int Index, int FieldNumber)
{
    if (!UpdateRec(Index))
        return QString();
    // A negative number asks for all fields of the row, as an empty name does in the overload
    // above.
    if (FieldNumber < 0)
        return GetStringFields();
    CheckActive();
    return FieldText(Field(FieldNumber));
}

bool TJvKprFerDataset::GetFieldDataRec(TField& f, void* Buffer, int DataLen)
{
    if (!hasActiveRow())
        return false;
    // Blob types count as present even when null, so the result alone does not show that they hold
    // data.
    const bool blob = f.DataType() == TFieldType::ftBlob || f.DataType() == TFieldType::ftMemo ||
                      f.DataType() == TFieldType::ftGraphic;
    const bool present = blob || !f.IsNull();
    // A null Buffer or a length of 0 only asks whether a value is present. When none is, the
    // buffer is left untouched.
    if (present && Buffer && DataLen > 0) {
        QByteArray raw;
        f.GetRawData(raw);
        // Data longer than the buffer is cut and shorter data is padded with zeros: 5 bytes in a
        // buffer of 8 leave 3 zero bytes at the end.
        const int n = std::min<int>(DataLen, int(raw.size()));
        std::memcpy(Buffer, raw.constData(), size_t(n));
        std::memset(static_cast<char*>(Buffer) + n, 0, size_t(DataLen - n));
    }
    return present;
}

// ---------------------------------------------------------------- structure copy and lists

void TJvKprFerDataset::CopyStructureTo(TJvKprFerDataset& t) const
{
    // Checked before the first assignment, so a refused target keeps its structure unchanged.
    if (t.Active())
        throw platform::EDatabaseError(t.errorText(QStringLiteral("Cannot perform this operation on an open dataset")));
    t.ObjectView = ObjectView;
    t.Signature = Signature;
    t.RecordSize = RecordSize;
    // Must come before FieldDefs is assigned, because at design time it can clear and regenerate
    // the target's definitions.
    t.SetRecordType(m_recordType);
    t.FieldDefs = FieldDefs;
    t.LoadRecords = LoadRecords;
    t.ApplyMode = ApplyMode;
    t.KeyFieldNames = KeyFieldNames;
    t.ClearFields_Structure();
    for (int i = 0; i < t.FieldDefs.size(); ++i) {
        TField& f = t.AddField(t.CreateFieldFromDef(t.FieldDefs[i]));
        // A definition without a matching source field still gets its field, with the default
        // properties of its class.
        if (i >= FieldCount())
            continue;
        TField& s = Field(i);
        f.Name = s.Name;
        // Both sides are cast, since the field created from the definition need not have the class
        // of the source field.
        if (auto* sn = dynamic_cast<platform::TNumericField*>(&s))
            if (auto* tn = dynamic_cast<platform::TNumericField*>(&f)) {
                tn->DisplayFormat = sn->DisplayFormat;
                tn->EditFormat = sn->EditFormat;
            }
        if (auto* sf = dynamic_cast<TFloatFieldEx*>(&s))
            if (auto* tf = dynamic_cast<platform::TFloatField*>(&f)) {
                tf->MinValue = sf->MinValue;
                tf->MaxValue = sf->MaxValue;
            }
        if (dynamic_cast<TIntegerFieldEx*>(&s) || dynamic_cast<TSmallintFieldEx*>(&s) ||
            dynamic_cast<TByteFieldEx*>(&s))
            if (auto* ti = dynamic_cast<platform::TIntegerField*>(&f)) {
                // The static_cast relies on the three classes tested above deriving from
                // TIntegerField.
                auto& si = static_cast<platform::TIntegerField&>(s);
                ti->MinValue = si.MinValue;
                ti->MaxValue = si.MaxValue;
            }
        f.OnGetText = s.OnGetText;
        auto* sp = dynamic_cast<IPickListField*>(&s);
        auto* tp = dynamic_cast<IPickListField*>(&f);
        // An empty source list is not copied, so the target keeps the list it was created with.
        if (sp && tp && !sp->PickList().isEmpty())
            tp->SetPickList(sp->PickList());
        if (sp && tp)
            tp->SetLstMask(sp->LstMask());
        auto* sb = dynamic_cast<IBaseZeroField*>(&s);
        auto* tb = dynamic_cast<IBaseZeroField*>(&f);
        if (sb && tb)
            tb->SetBaseZero(sb->BaseZero());
    }
    // SetRecordType dropped the parsed list, so it is made here and the target can take records
    // straight away.
    if (!t.m_recordPas)
        t.CreateRecordPas();
}

bool TJvKprFerDataset::SetLstMasque(const QString& FieldName, TLstMask Mask, std::int16_t FieldIndex)
{
    // An index past the last field gives null, which the overload below turns into false, as it
    // does for a name not found.
    TField* f = FieldIndex < 0 ? FindField(FieldName) : (FieldIndex < FieldCount() ? &Field(FieldIndex) : nullptr);
    return SetLstMasque(f, Mask);
}

bool TJvKprFerDataset::SetLstMasque(TField* f, TLstMask Mask)
{
    // TIntegerFieldEx and TBooleanFieldEx are not in this list, although ChangeList accepts them,
    // so a field of those classes gives false here.
    IPickListField* p =
        pickListOf<TByteFieldEx, TSmallintFieldEx, TStringFieldEx, TWideStringFieldEx, TFloatFieldEx>(f);
    if (!p || p->LstMask() == Mask)
        return false;
    // f cannot be null here, since a null field would have given no p.
    TDataSet* ds = f->DataSet();
    // Remembered now because Post ends the edit. Only dsEdit is resumed; after an insert the
    // dataset stays in the state Post left.
    const bool wasEditing = ds && ds->State() == TDataSetState::dsEdit;
    if (ds && ds->Modified())
        ds->Post();
    p->SetLstMask(Mask);
    if (wasEditing && ds->State() == TDataSetState::dsBrowse)
        ds->Edit();
    return true;
}

bool TJvKprFerDataset::ChangeList(const QString& FieldName, const QString& List, std::int16_t FieldIndex)
{
    TField* f = FieldIndex < 0 ? FindField(FieldName) : (FieldIndex < FieldCount() ? &Field(FieldIndex) : nullptr);
    return ChangeList(f, List);
}

bool TJvKprFerDataset::ChangeList(TField* f, const QString& List)
{
    IPickListField* p = pickListOf<TByteFieldEx, TSmallintFieldEx, TIntegerFieldEx, TStringFieldEx, TWideStringFieldEx,
                                   TFloatFieldEx, TBooleanFieldEx>(f);
    if (!p)
        return false;
    QString text = List;
    // Line ends are unified first, then the one empty entry after a final line break is dropped.
    // "A\r\nB\r\n" gives A and B, and an empty text gives an empty list.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // An identical list is not set again, so true means that the list really changed.
    if (lines == p->PickList())
        return false;
    p->SetPickList(lines);
    return true;
}

void TJvKprFerDataset::MajPosInDS(TDataSet& Sender, const QString& aPosFieldName)
{
    // Numbers the rows from 1 in the order in which Next visits them, posting each row before
    // moving on.
    Sender.First();
    int pos = 1;
    while (!Sender.Eof() && !Sender.IsEmpty()) {
        Sender.Edit();
        Sender.FieldByName(aPosFieldName).SetAsInteger(pos++);
        Sender.Post();
        Sender.Next();
    }
}

void TJvKprFerDataset::CleanDataSet(TDataSet& Sender)
{
    // A failure ends the deletion and is shown as a message instead of reaching the caller, so
    // rows may remain afterwards.
    try {
        if (!Sender.Active())
            Sender.Open();
        else
            Sender.Last();
        // From the last row up: each delete then moves no row after it.
        while (!Sender.IsEmpty())
            Sender.Delete();
    } catch (const platform::EDatabaseError& e) {
        ShowPlainMessage(e.message());
    } catch (const std::exception& e) {
        ShowPlainMessage(QString::fromUtf8(e.what()));
    }
}

void TJvKprFerDataset::fillArray(TJvKprFerDataset& sender, const QString& name, int lastNo, int count,
                                 const std::function<QVariant(int)>& value)
{
    TField& f = sender.FieldByName(name);
    auto* a = dynamic_cast<TArrayField*>(&f);
    if (!a)
        throw platform::EDatabaseError(sender.errorText(QStringLiteral("Field '%1' is not an array").arg(name)));
    // The smallest limit wins: lastNo 12 with 10 values and 8 elements fills 8. Elements after
    // that keep their values, and a lastNo of 0 or less fills none. Starting and posting the edit
    // is left to the caller.
    const int n = std::min({lastNo, count, a->ElementCount()});
    for (int i = 0; i < n; ++i)
        a->Element(i).SetValue(value(i));
}

void TJvKprFerDataset::FillArrayField(TJvKprFerDataset& s, const std::vector<std::int32_t>& r, const QString& n,
                                      int last)
{
    // Capturing by reference is enough, as fillArray calls the function only while it runs and
    // does not keep it.
    fillArray(s, n, last, int(r.size()), [&](int i) { return QVariant(qint64(r[size_t(i)])); });
}
void TJvKprFerDataset::FillArrayField(TJvKprFerDataset& s, const std::vector<double>& r, const QString& n, int last)
{
    fillArray(s, n, last, int(r.size()), [&](int i) { return QVariant(r[size_t(i)]); });
}
void TJvKprFerDataset::FillArrayField(TJvKprFerDataset& s, const QStringList& r, const QString& n, int last)
{
    fillArray(s, n, last, int(r.size()), [&](int i) { return QVariant(r[i]); });
}
void TJvKprFerDataset::FillArrayField(TJvKprFerDataset& s, const std::vector<std::uint8_t>& r, const QString& n,
                                      int last)
{
    // Bytes are passed on as decimal text, so 65 arrives as "65" and not as a character.
    fillArray(s, n, last, int(r.size()), [&](int i) { return QVariant(QString::number(r[size_t(i)])); });
}

} // namespace fer
