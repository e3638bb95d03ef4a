#include "records/text_fields.h"

#include "platform/rtl/cp1252.h"

#include <QByteArray>
#include <cstring>
#include <vector>

namespace fer::textfield {

namespace {

char16_t unitAt(const void* units, std::size_t i)
{
    char16_t u;
    std::memcpy(&u, static_cast<const unsigned char*>(units) + i * sizeof(char16_t), sizeof u);
    return u;
}

} // namespace

std::size_t wideLength(const void* units, std::size_t n)
{
    std::size_t len = 0;
    while (len < n && unitAt(units, len) != 0)
        ++len;
    return len;
}

QString readWide(const void* units, std::size_t n)
{
    const std::size_t len = wideLength(units, n);
    QString out(qsizetype(len), Qt::Uninitialized);
    std::memcpy(out.data(), units, len * sizeof(char16_t));
    return out;
}

void writeWide(void* units, std::size_t n, const QString& text)
{
    std::size_t len = std::min<std::size_t>(std::size_t(text.size()), n - 1);
    const char16_t* src = reinterpret_cast<const char16_t*>(text.utf16());
    // An embedded zero ends the stored text anyway.
    for (std::size_t i = 0; i < len; ++i)
        if (src[i] == 0) {
            len = i;
            break;
        }
    // Never keep the first half of a surrogate pair whose second half was cut.
    if (len > 0 && len < std::size_t(text.size()) && QChar::isHighSurrogate(src[len - 1]))
        --len;
    auto* dst = static_cast<unsigned char*>(units);
    std::memcpy(dst, src, len * sizeof(char16_t));
    std::memset(dst + len * sizeof(char16_t), 0, (n - len) * sizeof(char16_t));
}

QString readAnsiZ(const void* bytes, std::size_t n)
{
    const auto* p = static_cast<const char*>(bytes);
    std::size_t len = 0;
    while (len < n && p[len] != 0)
        ++len;
    return platform::fromCp1252(std::string_view(p, len));
}

void writeAnsiZ(void* bytes, std::size_t n, const QString& text)
{
    QByteArray enc = platform::toCp1252(text);
    std::size_t len = std::min<std::size_t>(std::size_t(enc.size()), n - 1);
    if (const void* z = std::memchr(enc.constData(), 0, len))
        len = std::size_t(static_cast<const char*>(z) - enc.constData());
    auto* dst = static_cast<char*>(bytes);
    std::memcpy(dst, enc.constData(), len);
    std::memset(dst + len, 0, n - len);
}

QString readShort(const void* record, std::size_t capacity)
{
    const auto* p = static_cast<const char*>(record);
    const std::size_t len = std::min<std::size_t>(static_cast<unsigned char>(p[0]), capacity);
    return platform::fromCp1252(std::string_view(p + 1, len));
}

void writeShort(void* record, std::size_t capacity, const QString& text)
{
    QByteArray enc = platform::toCp1252(text);
    const std::size_t len = std::min<std::size_t>(std::size_t(enc.size()), capacity);
    auto* p = static_cast<char*>(record);
    p[0] = static_cast<char>(len);
    std::memcpy(p + 1, enc.constData(), len);
    std::memset(p + 1 + len, 0, capacity - len);
}

} // namespace fer::textfield
