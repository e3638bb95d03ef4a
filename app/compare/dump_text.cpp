#include "compare/dump_text.h"

#include "platform/rtl/cp1252.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <cmath>

#include "platform/files/save_file.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>

namespace fer {

void TDumpText::text(QStringView text)
{
    // Many cells of a difference file are empty.
    if (text.isEmpty())
        return;
    const std::size_t at = m_bytes.size();
    m_bytes.resize(at + std::size_t(text.size()));
    char* to = m_bytes.data() + at;
    for (const QChar c : text) {
        const char16_t ch = c.unicode();
        if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
            *to++ = char(ch);
            continue;
        }
        unsigned char b = '?';
        if (!platform::unicodeToCp1252(ch, b))
            b = '?';
        *to++ = char(b);
    }
}

char TDumpText::otherCp1252Byte(char16_t unit)
{
    unsigned char b = '?';
    if (!platform::unicodeToCp1252(unit, b))
        b = '?';
    return char(b);
}

void TDumpText::number(long long value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_bytes.append(digits, std::size_t(end - digits));
}

namespace {

// The text of the general format of 15 significant digits of a non-zero
// finite `value` whose 16th significant digit is not 5, written from `to`
// (room for 24 bytes); its end, null for the other values.
char* realText(double value, char* to)
{
    // The value's 16 significant digits: a 16th digit of 5 may be an exact
    // tie, which the program's float text rounds away from zero, so such
    // values take that text.
    char sixteen[40];
    const char* const sixteenEnd =
        std::isfinite(value) ? std::to_chars(sixteen, sixteen + sizeof sixteen, value, std::chars_format::scientific, 15).ptr
                             : sixteen;
    const char* const e = std::find(static_cast<const char*>(sixteen), sixteenEnd, 'e');
    if (e == sixteenEnd || e[-1] == '5')
        return nullptr;
    // Any other 16th digit rounds the value to 15 significant digits as the
    // exact value rounds: below 5 the first 15 stand, above it they go one up.
    const char* p = sixteen;
    if (*p == '-')
        *to++ = *p++;
    char digits[16];
    digits[0] = *p;
    std::copy(p + 2, p + 16, digits + 1); // past the point
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), sixteenEnd, exponent);
    if (p[16] > '5') {
        int i = 14;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = '1';
            ++exponent;
        }
    }
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    // The general format of 15 digits: fixed from 1E-4 to below 1E15, else a
    // mantissa and "E" with the exponent's digits only (5E-5, 1.5E20).
    if (exponent >= -4 && exponent < 15) {
        if (exponent < 0) {
            *to++ = '0';
            *to++ = '.';
            to = std::fill_n(to, -exponent - 1, '0');
            return std::copy(digits, digits + count, to);
        }
        if (count <= exponent + 1) {
            to = std::copy(digits, digits + count, to);
            return std::fill_n(to, exponent + 1 - count, '0');
        }
        to = std::copy(digits, digits + exponent + 1, to);
        *to++ = '.';
        return std::copy(digits + exponent + 1, digits + count, to);
    }
    *to++ = digits[0];
    if (count > 1) {
        *to++ = '.';
        to = std::copy(digits + 1, digits + count, to);
    }
    *to++ = 'E';
    return std::to_chars(to, to + 6, exponent).ptr;
}

// The texts of the reals written lately, found by their bits: a dump writes
// the same values many times over, and a text depends on its value alone.
struct TRealTexts {
    static constexpr std::size_t kSlots = 4096;
    struct TSlot {
        std::uint64_t bits = 0;
        std::uint8_t size = 0; // 0: empty
        char text[23];
    };
    TSlot entries[kSlots];

    static std::size_t slotOf(std::uint64_t bits) { return std::size_t((bits * 0x9E3779B97F4A7C15ull) >> 52); }
};

} // namespace

char* TDumpText::realAt(char* to, double value)
{
    if (value == 0) {
        *to++ = '0';
        return to;
    }
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    thread_local std::unique_ptr<TRealTexts> texts;
    if (!texts)
        texts = std::make_unique<TRealTexts>();
    TRealTexts::TSlot& slot = texts->entries[TRealTexts::slotOf(bits)];
    if (slot.size != 0 && slot.bits == bits)
        return std::copy(slot.text, slot.text + slot.size, to);
    char* const end = realText(value, to);
    if (!end)
        return nullptr;
    const std::size_t size = std::size_t(end - to);
    if (size <= sizeof slot.text) {
        slot.bits = bits;
        slot.size = std::uint8_t(size);
        std::memcpy(slot.text, to, size);
    }
    return end;
}

void TDumpText::real(double value)
{
    char written[kRealRoom];
    if (const char* const end = realAt(written, value)) {
        m_bytes.append(written, std::size_t(end - written));
        return;
    }
    platform::TFormatSettings fs = platform::FormatSettings();
    fs.DecimalSeparator = QLatin1Char('.');
    text(platform::FloatToStr(value, fs));
}

void TDumpText::dateTime(double value)
{
    if (!m_hasDate || std::memcmp(&value, &m_date, sizeof value) != 0) {
        const std::size_t at = m_bytes.size();
        text(platform::DateTimeToStr(value));
        m_dateText.assign(m_bytes, at, std::string::npos);
        m_date = value;
        m_hasDate = true;
        return;
    }
    m_bytes.append(m_dateText);
}

bool TDumpText::write(const QString& path, std::string_view tail, bool replaceable) const
{
    platform::TSaveFile f(path, platform::TTargetLinks::Refused,
                          replaceable ? platform::TDurability::Replaceable : platform::TDurability::Flushed);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(m_bytes.data(), qint64(m_bytes.size())) != qint64(m_bytes.size()) ||
        f.write(tail.data(), qint64(tail.size())) != qint64(tail.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace fer
