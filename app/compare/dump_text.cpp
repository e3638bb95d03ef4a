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
    // A 16th digit of 5 may be an exact tie, which the program's float text
    // rounds away from zero: such values take it.
    char sixteen[40];
    const auto sixteenEnd =
        std::to_chars(sixteen, sixteen + sizeof sixteen, value, std::chars_format::scientific, 15).ptr;
    const char* last = std::find(sixteen, sixteenEnd, 'e') - 1;
    if (!std::isfinite(value) || *last == '5') {
        platform::TFormatSettings fs = platform::FormatSettings();
        fs.DecimalSeparator = QLatin1Char('.');
        text(platform::FloatToStr(value, fs));
        return;
    }
    // The shortest text of the value rounded to 15 significant digits, fixed
    // from 1E-4 to below 1E15, else a mantissa and "E" with the exponent's
    // digits only (5E-5, 1.5E20).
    char digits[40];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15).ptr;
    char* e = std::find(digits, end, 'e');
    if (e == end) {
        m_bytes.append(digits, std::size_t(end - digits));
        return;
    }
    m_bytes.append(digits, std::size_t(e - digits));
    m_bytes.push_back('E');
    const char* x = e + 1;
    if (*x == '-')
        m_bytes.push_back(*x++);
    else if (*x == '+')
        ++x;
    while (x + 1 < end && *x == '0')
        ++x;
    m_bytes.append(x, std::size_t(end - x));
}

bool TDumpText::writeTo(const QString& path) const
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    if (f.write(m_bytes.data(), qint64(m_bytes.size())) != qint64(m_bytes.size())) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

} // namespace fer
