#pragma once
// A field of a packed record named by the address of the record and the
// field's offset. It is read and written with memcpy, so that code that keeps
// "where to write" never holds a T* or T& to a field that may be misaligned.
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace fer {

template <typename T>
class PackedField {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PackedField(void* record, std::size_t offset) : m_bytes(static_cast<unsigned char*>(record) + offset) {}

    T get() const
    {
        T value;
        std::memcpy(&value, m_bytes, sizeof(T));
        return value;
    }
    void set(const T& value) const { std::memcpy(m_bytes, &value, sizeof(T)); }

private:
    unsigned char* m_bytes;
};

} // namespace fer

// The field `member` of the packed record `record` (an lvalue).
#define FER_PACKED_FIELD(record, member)                                                                               \
    ::fer::PackedField<std::remove_cvref_t<decltype((record).member)>>(                                                \
        &(record), offsetof(std::remove_cvref_t<decltype(record)>, member))
