#include "records/text_fields.h"

#include "platform/rtl/cp1252.h"

#include <QByteArray>
#include <QStringView>
#include <bit>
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

// Four units read as one little-endian word: the first unit is the low lane.
static_assert(std::endian::native == std::endian::little);
constexpr std::uint64_t kLowUnits = 0x0001000100010001ull;
constexpr std::uint64_t kHighBits = 0x8000800080008000ull;

// The lanes of `w` that hold a zero unit, as their top bits; the lowest one
// set is the first zero unit (a borrow can only mark lanes above it).
std::uint64_t zeroUnits(std::uint64_t w) { return (w - kLowUnits) & ~w & kHighBits; }

char16_t foldAscii(char16_t u) { return u >= u'A' && u <= u'Z' ? char16_t(u | 0x20) : u; }

// Case-insensitive equality of two texts of the same length `n`, as
// QString::compare with Qt::CaseInsensitive tells it. Texts of ASCII letters
// are folded here; any other unit where the two differ leaves the answer to Qt
// (its folding covers the whole of Unicode), on aligned copies of the units.
bool sameIgnoringCase(const void* a, const void* b, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t x = unitAt(a, i), y = unitAt(b, i);
        if (x == y)
            continue;
        if (x < 0x80 && y < 0x80) {
            if (foldAscii(x) != foldAscii(y))
                return false;
            continue;
        }
        std::vector<char16_t> copy(2 * n);
        std::memcpy(copy.data(), a, n * sizeof(char16_t));
        std::memcpy(copy.data() + n, b, n * sizeof(char16_t));
        return QStringView(copy.data(), qsizetype(n))
                   .compare(QStringView(copy.data() + n, qsizetype(n)), Qt::CaseInsensitive) == 0;
    }
    return true;
}

} // namespace

std::size_t wideLength(const void* units, std::size_t n)
{
    const auto* p = static_cast<const unsigned char*>(units);
    std::size_t len = 0;
    // Four units at a time; the group holding the terminator tells its place.
    for (; len + 4 <= n; len += 4) {
        std::uint64_t w;
        std::memcpy(&w, p + len * sizeof(char16_t), sizeof w);
        if (const std::uint64_t z = zeroUnits(w))
            return len + std::size_t(__builtin_ctzll(z) >> 4);
    }
    while (len < n && unitAt(units, len) != 0)
        ++len;
    return len;
}

QString readWide(const void* units, std::size_t n)
{
    const std::size_t len = wideLength(units, n);
    if (len == 0)
        return QString();
    QString out(qsizetype(len), Qt::Uninitialized);
    std::memcpy(out.data(), units, len * sizeof(char16_t));
    return out;
}

bool wideEquals(const void* units, std::size_t n, QStringView text, Qt::CaseSensitivity cs)
{
    const std::size_t len = wideLength(units, n);
    if (len != std::size_t(text.size()))
        return false;
    if (cs == Qt::CaseSensitive)
        return std::memcmp(units, text.utf16(), len * sizeof(char16_t)) == 0;
    return sameIgnoringCase(units, text.utf16(), len);
}

bool wideSame(const void* a, std::size_t na, const void* b, std::size_t nb, Qt::CaseSensitivity cs)
{
    const std::size_t len = wideLength(a, na);
    if (len != wideLength(b, nb))
        return false;
    if (cs == Qt::CaseSensitive)
        return std::memcmp(a, b, len * sizeof(char16_t)) == 0;
    return sameIgnoringCase(a, b, len);
}

void writeWide(void* units, std::size_t n, const QString& text)
{
    std::size_t len = std::min<std::size_t>(std::size_t(text.size()), n - 1);
    // The units as they stand: utf16() would copy a literal's or a raw
    // text's units to give them a terminator, which the copy below never reads.
    const char16_t* src = reinterpret_cast<const char16_t*>(text.constData());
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
