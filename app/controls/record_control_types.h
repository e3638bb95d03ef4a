#pragma once
// The kinds and transfer modes of the record-bound controls: each control
// stands for one field of a packed record, knows its kind and byte size, and
// copies the value in and out at the field's address.
#include <cstddef>
#include <cstdint>

namespace fer {

enum class TCharType {
    tString,    // here: the record's inline cp1252 text of MaxLength + 1 bytes (length byte first)
    tPChar,     // UTF-16 characters ended by a zero
    tPAnsiChar, // 8-bit characters (code page 1252) ended by a zero byte
    tShortInt,
    tByte,
    tSmallInt,
    tWord,
    tInteger,
    tLongInt,
    tCardinal,
    tReal,
    tSingle,
    tDouble
};
enum class TBoolType { tbBoolean, tbWordBool, tbLongBool };
enum class TTansfertFlags { tfNone, tfNoTransfer, tfFieldOffset };
enum class TMemoType { tmString, tmPChar };
enum class TComboDownListTransfer { tfCRang, tfCValue };
enum class TDateTransfer { dtStr, dtDate };

inline bool IsTextKind(TCharType k) { return k == TCharType::tString || k == TCharType::tPChar || k == TCharType::tPAnsiChar; }
inline bool IsRealKind(TCharType k) { return k == TCharType::tReal || k == TCharType::tSingle || k == TCharType::tDouble; }

// The window message a record-bound control sends its owner form (WParam 1: the value changed
// on leaving the control; 0: the end of loading).
inline constexpr unsigned kWmModified = 2148;

// The owner form of record-bound controls.
class IRecordForm {
public:
    virtual ~IRecordForm() = default;
    virtual void WMModified(int wParam) = 0;
};

// What every record-bound control offers the form's record walk.
class IRecordControl {
public:
    virtual ~IRecordControl() = default;
    // Shows the value of the field at `field` (Size() bytes).
    virtual bool SetFieldValue(const void* field) = 0;
    // Writes the control's value into the field; whether a value counts as entered.
    virtual bool GetFieldValue(void* field) = 0;
    virtual bool GetModifLocale() const = 0;
    // Bytes the field occupies in the record.
    virtual int Size() const = 0;
    virtual TTansfertFlags TransferFlag() const = 0;
    // Why the control cannot be walked (empty: it can): a text without inline length.
    virtual const char* Refusal() const { return nullptr; }
};

} // namespace fer
