#include "compare/dump_text.h"

#include "platform/rtl/cp1252.h"

#include <QSaveFile>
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
