#include "compare/dump_text.h"

#include "platform/rtl/cp1252.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <cmath>

#include <QSaveFile>
#include <algorithm>
#include <charconv>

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

void TDumpText::real(double value)
{
    if (value == 0) {
        m_bytes.push_back('0');
        return;
    }
    // The value's 16 significant digits: a 16th digit of 5 may be an exact
    // tie, which the program's float text rounds away from zero, so such
    // values take that text.
    char sixteen[40];
    const char* const sixteenEnd =
        std::isfinite(value) ? std::to_chars(sixteen, sixteen + sizeof sixteen, value, std::chars_format::scientific, 15).ptr
                             : sixteen;
    const char* const e = std::find(static_cast<const char*>(sixteen), sixteenEnd, 'e');
    if (e == sixteenEnd || e[-1] == '5') {
        platform::TFormatSettings fs = platform::FormatSettings();
        fs.DecimalSeparator = QLatin1Char('.');
        text(platform::FloatToStr(value, fs));
        return;
    }
    // Any other 16th digit rounds the value to 15 significant digits as the
    // exact value rounds: below 5 the first 15 stand, above it they go one up.
    const char* p = sixteen;
    if (*p == '-')
        m_bytes.push_back(*p++);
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
            m_bytes.append("0.");
            m_bytes.append(std::size_t(-exponent - 1), '0');
            m_bytes.append(digits, std::size_t(count));
        } else if (count <= exponent + 1) {
            m_bytes.append(digits, std::size_t(count));
            m_bytes.append(std::size_t(exponent + 1 - count), '0');
        } else {
            m_bytes.append(digits, std::size_t(exponent + 1));
            m_bytes.push_back('.');
            m_bytes.append(digits + exponent + 1, std::size_t(count - exponent - 1));
        }
        return;
    }
    m_bytes.push_back(digits[0]);
    if (count > 1) {
        m_bytes.push_back('.');
        m_bytes.append(digits + 1, std::size_t(count - 1));
    }
    m_bytes.push_back('E');
    number(exponent);
}

bool TDumpText::writeTo(const QString& path, std::string_view tail) const
{
    QSaveFile f(path);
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
