/*
 * Converts between Windows code page 1252 and UTF-16 in both directions. The table covers bytes
 * 0x80 to 0x9F, indexed by the byte less 0x80 when decoding and searched when encoding; other
 * bytes equal their character code. The string functions fill a buffer sized beforehand, one unit
 * for one byte, so the length stays the same.
 */
#include "platform/rtl/cp1252.h"

namespace platform {
namespace {

// 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t cp1252ToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHigh[byte - 0x80];
    return char16_t(byte);
}

bool unicodeToCp1252(char16_t ch, unsigned char& byte)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        byte = static_cast<unsigned char>(ch);
        return true;
    }
    // The position gives the byte: 0x20AC is at index 0 and becomes 0x80. Undefined bytes stand in
    // the table as themselves, so 0x81 also survives a round trip.
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == ch) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    // byte is left as it was.
    return false;
}

QString fromCp1252(std::string_view bytes)
{
    QString out(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar* to = out.data();
    for (char c : bytes)
        *to++ = QChar(cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

QString fromCp1252(const QByteArray& bytes)
{
    return fromCp1252(std::string_view(bytes.constData(), size_t(bytes.size())));
}

QByteArray toCp1252(const QString& text)
{
    // One byte per UTF-16 unit, written in place: the two halves of a
    // character outside the basic plane each become '?'.
    const qsizetype n = text.size();
    QByteArray out(n, Qt::Uninitialized);
    const char16_t* from = reinterpret_cast<const char16_t*>(text.utf16());
    char* to = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ch = from[i];
        // Repeats the first test of unicodeToCp1252 and saves the call; the bytes would be the
        // same without it.
        if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
            to[i] = char(ch);
            continue;
        }
        unsigned char b = '?';
        if (!unicodeToCp1252(ch, b))
            b = '?';
        to[i] = char(b);
    }
    return out;
}

} // namespace platform
