/*
 * Converts between the raw bytes of a record field and the numbers or texts that controls work
 * with. Numbers travel as long double whatever their kind: ReadNumber widens and flags blank
 * values, WriteNumber rounds and clamps through roundTo. ReadText and WriteText handle the three
 * inline text layouts and use fSize as the limit of the field. The TCharType passed in must match
 * the field, because nothing in the bytes tells the kind.
 */
#include "controls/record_field_bytes.h"

#include "platform/rtl/cp1252.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace fer::RecordFieldBytes {

namespace {

// Fields of a packed record can lie at odd addresses. Copying the bytes avoids an unaligned read
// through a typed pointer.
template <class T>
T load(const void* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class T>
void store(void* p, T v)
{
    std::memcpy(p, &v, sizeof v);
}

// The rounding mode is set for the one call and then restored, so a mode chosen elsewhere does not
// alter the result: 2.5 gives 2 and 3.5 gives 4. Clamping comes before the cast, as converting a
// value outside the range of T is undefined; 300 becomes 255 for a byte.
template <class T>
T roundTo(long double v)
{
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    long double r = std::nearbyint(v);
    std::fesetround(saved);
    r = std::clamp<long double>(r, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    return static_cast<T>(r);
}

constexpr std::uint32_t kBlankSingleBits = 0x0122A9D3u;
constexpr double kBlankReal = 2.987654321e-38;

} // namespace

// Kinds that are not numeric give 0.
int NumericSize(TCharType kind)
{
    switch (kind) {
    case TCharType::tShortInt:
    case TCharType::tByte: return 1;
    case TCharType::tSmallInt:
    case TCharType::tWord: return 2;
    case TCharType::tInteger:
    case TCharType::tLongInt:
    case TCharType::tCardinal:
    case TCharType::tSingle: return 4;
    case TCharType::tReal:
    case TCharType::tDouble: return 8;
    default: return 0;
    }
}

// A blank field still returns its stored number, so callers must look at the flag before using the
// result. Kinds without a blank value, such as tByte or tDouble, leave it false.
long double ReadNumber(TCharType kind, const void* field, bool& blank)
{
    blank = false;
    switch (kind) {
    case TCharType::tShortInt: return load<std::int8_t>(field);
    case TCharType::tByte: return load<std::uint8_t>(field);
    case TCharType::tSmallInt: {
        const auto v = load<std::int16_t>(field);
        blank = v == -32767;
        return v;
    }
    case TCharType::tWord: {
        const auto v = load<std::uint16_t>(field);
        blank = v == 65535;
        return v;
    }
    case TCharType::tInteger:
    case TCharType::tLongInt: {
        const auto v = load<std::int32_t>(field);
        blank = v == std::numeric_limits<std::int32_t>::min();
        return v;
    }
    case TCharType::tCardinal: return load<std::uint32_t>(field);
    case TCharType::tReal: {
        const auto v = load<double>(field);
        blank = v == kBlankReal;
        return v;
    }
    case TCharType::tSingle: {
        // Compared as bits, so that no conversion between float and a decimal constant decides the
        // match.
        blank = load<std::uint32_t>(field) == kBlankSingleBits;
        return load<float>(field);
    }
    case TCharType::tDouble: return load<double>(field);
    default: return 0;
    }
}

void WriteNumber(TCharType kind, void* field, long double v)
{
    switch (kind) {
    case TCharType::tShortInt: store(field, roundTo<std::int8_t>(v)); break;
    case TCharType::tByte: store(field, roundTo<std::uint8_t>(v)); break;
    case TCharType::tSmallInt: store(field, roundTo<std::int16_t>(v)); break;
    case TCharType::tWord: store(field, roundTo<std::uint16_t>(v)); break;
    case TCharType::tInteger:
    case TCharType::tLongInt: store(field, roundTo<std::int32_t>(v)); break;
    case TCharType::tCardinal: store(field, roundTo<std::uint32_t>(v)); break;
    case TCharType::tReal:
    case TCharType::tDouble: store(field, double(v)); break;
    case TCharType::tSingle: store(field, float(v)); break;
    default: break;
    }
}

QString ReadText(TCharType kind, const void* field, int fSize, int maxLength)
{
    const auto* bytes = static_cast<const char*>(field);
    QString t;
    switch (kind) {
    case TCharType::tString: {
        // The stored length is not relied on beyond the field: with fSize 11 and a length byte of
        // 200, 10 characters are read.
        const int len = std::min(int(std::uint8_t(bytes[0])), fSize - 1);
        t = platform::fromCp1252(QByteArray(bytes + 1, std::max(0, len)));
        break;
    }
    case TCharType::tPChar: {
        const auto* units = static_cast<const char16_t*>(field);
        int n = 0;
        // A text that fills the field needs no ending zero; the scan stops at fSize units.
        while (n < fSize && load<char16_t>(bytes + 2 * n) != 0)
            ++n;
        t = QString(n, QChar());
        for (int i = 0; i < n; ++i)
            t[i] = QChar(load<char16_t>(bytes + 2 * i));
        (void)units;
        break;
    }
    case TCharType::tPAnsiChar: {
        int n = 0;
        while (n < fSize && bytes[n] != 0)
            ++n;
        t = platform::fromCp1252(QByteArray(bytes, n));
        break;
    }
    default: break;
    }
    // For the cp1252 kinds a maxLength outside 1 to 255 means no cut. tPChar takes any positive
    // limit.
    if (maxLength >= 1 && maxLength <= 255 && kind != TCharType::tPChar)
        t = t.left(maxLength);
    else if (kind == TCharType::tPChar && maxLength > 0)
        t = t.left(maxLength);
    return t;
}

// Expects fSize to be at least 1, as one unit is set aside for the length byte or the ending zero.
// Longer texts are cut to the rest.
void WriteText(TCharType kind, void* field, int fSize, const QString& text)
{
    auto* bytes = static_cast<char*>(field);
    switch (kind) {
    case TCharType::tString: {
        // Clearing the whole field first leaves no remains of a longer earlier text behind the new
        // one.
        std::memset(bytes, 0, size_t(fSize));
        const QByteArray b = platform::toCp1252(text).left(fSize - 1);
        bytes[0] = char(std::uint8_t(b.size()));
        std::memcpy(bytes + 1, b.constData(), size_t(b.size()));
        break;
    }
    case TCharType::tPChar: {
        std::memset(bytes, 0, size_t(2 * fSize));
        // The last unit keeps the zero from the memset, so the text is always ended.
        const int n = std::min(int(text.size()), fSize - 1);
        for (int i = 0; i < n; ++i)
            store(bytes + 2 * i, char16_t(text.at(i).unicode()));
        break;
    }
    case TCharType::tPAnsiChar: {
        std::memset(bytes, 0, size_t(fSize));
        const QByteArray b = platform::toCp1252(text).left(fSize - 1);
        std::memcpy(bytes, b.constData(), size_t(b.size()));
        break;
    }
    default: break;
    }
}

} // namespace fer::RecordFieldBytes
