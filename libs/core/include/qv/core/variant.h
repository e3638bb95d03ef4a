/*
 * Holds one value as a 12-byte header with type, flags and eight bytes of payload, plus an
 * allocated block for data that go behind a header. The SetValue overloads fill it, the pointer
 * getters give typed access, and the To functions hand the value out as a wanted type, most of
 * them with a convert switch. The raw functions exchange the same content as a flat record, so the
 * header layout is also a storage format.
 */
#pragma once
// One value of a small set of types with a type tag and null/empty flags, convertible
// with range checks, with a flat raw record (12-byte header + data) as storage format.
#include <cstdint>
#include <string>

#include <qv/core/export.h>
#include <qv/core/result.h>
#include <qv/core/utcdate.h>
#include <qv/core/uuid.h>

namespace qv {

// These numbers go into the type field of raw records, so renumbering one would make stored
// records read as another type.
enum eTypeID : std::uint16_t {
    eTypeNone = 0,
    eTypeBlob = 1,
    eTypeInt8 = 5,
    eTypeInt16 = 6,
    eTypeInt32 = 7,
    eTypeInt64 = 8,
    eTypeUInt8 = 10,
    eTypeUInt16 = 11,
    eTypeUInt32 = 12,
    eTypeUInt64 = 13,
    eTypeFloat = 30,
    eTypeDouble = 31,
    eTypeString = 40,
    eTypeUTCTime = 50,
    eTypeUUID = 51,
};

} // namespace qv

namespace qv::core {

class QVLocale;
class QVMemoryDevice;

class QV_CORE_API QVVariant {
public:
    // Independent bits: flags 2 is empty but not null, flags 3 is both.
    enum eFlags : std::uint16_t { eNull = 0x1, eEmpty = 0x2 };

#pragma pack(push, 4)
    // The raw record's header; for a blob, text or identifier the data bytes follow it.
    struct Variant {
        // The members share the same 8 bytes, so type decides which one may be read. An identifier
        // has 16 bytes and cannot fit here, while a packed time point can.
        union {
            std::int64_t i;
            std::uint64_t u;
            double d;
            std::uint32_t length;
            std::uint8_t bytes[8];
        } value;
        std::uint16_t flags;
        std::uint16_t type;
    };
#pragma pack(pop)
    // Without the packing to 4, the 8-byte alignment of the union would round 8 + 2 + 2 up to 16
    // on 64-bit Linux.
    static_assert(sizeof(Variant) == 12, "raw variant header is 12 bytes");

    QVVariant();
    explicit QVVariant(const QVLocale& locale);
    QVVariant(const void* data, std::uint32_t length);
    QVVariant(const QVVariant& other);
    QVVariant(QVVariant&& other) noexcept;
    QVVariant& operator=(const QVVariant& other);
    QVVariant& operator=(QVVariant&& other) noexcept;
    // For a blob, text or identifier, raw has to be the head of a whole record, since a header
    // copied out alone has no data behind it.
    QVVariant& operator=(const Variant& raw);
    ~QVVariant();

    void Reset();

    // The overload follows the static type: a char pointer selects the text one, but another lone
    // pointer converts to bool, so pass objects by reference.
    QVResult SetValue(bool value);
    QVResult SetValue(char value);
    QVResult SetValue(const char* text);
    QVResult SetValue(const std::string& text);
    QVResult SetValue(const QVLocale& locale);
    QVResult SetValue(const void* data, std::uint32_t length);
    QVResult SetValue(const QVMemoryDevice& device);
    QVResult SetValue(const QVUTCDate& date);
    QVResult SetValue(const QVUTCDate::TimePoint& tp);
    QVResult SetValue(const QVUUID& id);
    QVResult SetValue(const QVUUID::UUID& id);

    // Tests for null only, not for the value: a stored 0 or false still gives true.
    explicit operator bool() const { return !IsNull(); }
    bool IsNull() const { return (m_header.flags & eNull) != 0; }
    bool IsEmpty() const { return (m_header.flags & eEmpty) != 0; }
    std::uint16_t GetTypeID() const { return m_header.type; }
    std::uint32_t GetSize() const;
    bool IsSignedInt() const;
    bool IsUnsignedInt() const;
    bool IsReal() const;
    bool IsString() const;

    const std::int64_t* GetSignedValuePtr() const;
    const std::uint64_t* GetUnsignedValuePtr() const;
    const double* GetRealValuePtr() const;
    const QVUTCDate::TimePoint* GetTimePointValuePtr() const;
    const char* GetCStringPtr() const;
    const void* GetBlobPtr() const;
    std::uint32_t GetRawSize(void* destination = nullptr) const;
    const Variant* GetRawPtr() const;

    bool operator==(const QVVariant& other) const;
    bool operator!=(const QVVariant& other) const { return !(*this == other); }

    QVResult ToInt(std::int32_t& out, bool convert) const;
    QVResult ToUnsigned(std::uint32_t& out, bool convert) const;
    QVResult ToDouble(double& out, bool convert) const;
    QVResult ToString(std::string& out, bool convert) const;
    QVResult ToUTCDate(QVUTCDate& out, bool convert) const;
    QVResult ToMemoryDevice(QVMemoryDevice& out) const;

    static bool HasDataBlock(const Variant& header);

private:
    // A text read as a decimal number in the signed 32-bit range (0 for an empty text).
    QVResult TextToInteger(bool convert, long long& value) const;
    QVResult SetBlock(std::uint16_t type, const void* data, std::uint32_t length, bool addZero);
    void FreeBlock();

    // Packing lowers the alignment of Variant to 4; alignas puts the 64-bit union members back on
    // an 8-byte boundary.
    alignas(8) Variant m_header;
    // Comes from malloc, so it has to go back through free, not delete. A 5-byte blob needs at
    // least 12 + 5 = 17 bytes.
    Variant* m_block = nullptr; // malloc'ed: header copy + data
};

} // namespace qv::core
