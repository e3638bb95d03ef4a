/*
 * Moves texts between QString and fixed-size byte fields, cutting what does not fit. Lengths count
 * code page bytes, so the text is encoded before it is measured.
 */
#include "platform/rtl/short_string.h"

#include "platform/rtl/cp1252.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace platform {

QString readShortString(const char* field, int capacity)
{
    // The unsigned cast keeps a length byte above 127 from turning negative: 200 with a capacity
    // of 20 gives 20.
    const int n = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    return fromCp1252(std::string_view(field + 1, std::size_t(n)));
}

void writeShortString(char* field, int capacity, const QString& text)
{
    const QByteArray b = toCp1252(text);
    const int n = std::min<int>(int(b.size()), capacity);
    // The field spans capacity + 1 bytes. The capacity must not exceed 255, or the length byte
    // could not hold n.
    std::memset(field, 0, std::size_t(capacity) + 1);
    field[0] = char(n);
    std::memcpy(field + 1, b.constData(), std::size_t(n));
}

QString readCharArray(const char* field, int size)
{
    const void* zero = std::memchr(field, 0, std::size_t(size));
    const int n = zero ? int(static_cast<const char*>(zero) - field) : size;
    return fromCp1252(std::string_view(field, std::size_t(n)));
}

void writeCharArray(char* field, int size, const QString& text)
{
    const QByteArray b = toCp1252(text);
    const int n = std::min<int>(int(b.size()), size);
    std::memset(field, 0, std::size_t(size));
    std::memcpy(field, b.constData(), std::size_t(n));
}

} // namespace platform
