/*
 * Decodes XML references and the workbook's own "_xHHHH_" escapes in two separate steps, and
 * encodes the second kind. XmlText turns the raw UTF-8 of a node into a QString, which
 * WorkbookStringDecoded can then take; WorkbookStringEncoded is the inverse of that second step.
 * Both decoders go left to right and don't look again at what they have put out, so a call removes
 * one level of escaping and no more.
 */
#include "platform/spread/xlsx_text.h"

#include <cstring>

namespace platform::spread {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The code of the "_xHHHH_" that starts at `i`, -1 when none does.
int escapeAt(const QString& s, qsizetype i)
{
    // An escape takes seven characters; testing the length first keeps the fixed indexes in range.
    // The "x" must be lower case, the digits may be either.
    if (i + 7 > s.size() || s[i] != u'_' || s[i + 1] != u'x' || s[i + 6] != u'_')
        return -1;
    int code = 0;
    for (qsizetype k = i + 2; k < i + 6; ++k) {
        const int d = hexDigit(s[k]);
        if (d < 0)
            return -1;
        code = code * 16 + d;
    }
    return code;
}

// The character a reference's name gives ("amp", "#65", "#x41"); none when it names none.
bool referenced(QStringView name, char32_t& out)
{
    static const struct {
        const char16_t* name;
        char32_t c;
    } entities[] = {{u"lt", U'<'}, {u"gt", U'>'}, {u"amp", U'&'}, {u"quot", U'"'}, {u"apos", U'\''}};
    for (const auto& e : entities)
        if (name == QStringView(e.name)) {
            out = e.c;
            return true;
        }
    if (name.size() < 2 || name[0] != u'#')
        return false;
    const bool hex = name[1] == u'x';
    const QStringView digits = name.mid(hex ? 2 : 1);
    // With eight digits at most, v can't overflow 32 bits (FFFFFFFF is the largest), so the range
    // check below sees the true value.
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    char32_t v = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0 || (!hex && d > 9))
            return false;
        v = v * (hex ? 16 : 10) + char32_t(d);
    }
    if (v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return false;
    out = v;
    return true;
}

} // namespace

QString XmlText(const char* utf8) { return XmlText(utf8, nullptr); }

QString XmlText(const char* utf8, bool* wellFormed)
{
    if (wellFormed)
        *wellFormed = true;
    // A null pointer gives a null string and counts as well formed.
    if (!utf8 || !std::strchr(utf8, '&'))
        return QString::fromUtf8(utf8);
    const QString s = QString::fromUtf8(utf8);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&') {
            const qsizetype end = s.indexOf(u';', i + 1);
            char32_t c = 0;
            // The name between "&" and ";" has one to ten characters, "#x0010FFFF" being the
            // longest form that referenced accepts. A ";" further off leaves the "&" as plain
            // text.
            if (end > i + 1 && end - i <= 11 && referenced(QStringView(s).mid(i + 1, end - i - 1), c)) {
                if (QChar::requiresSurrogates(c)) {
                    out += QChar(QChar::highSurrogate(c));
                    out += QChar(QChar::lowSurrogate(c));
                } else {
                    out += QChar(char16_t(c));
                }
                // Goes on after the ";", so "&amp;lt;" gives "&lt;" and not "<".
                i = end;
                continue;
            }
            if (wellFormed)
                *wellFormed = false;
        }
        out += s[i];
    }
    return out;
}

QString WorkbookStringDecoded(const QString& stored)
{
    if (!stored.contains(QLatin1String("_x")))
        return stored;
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const int code = escapeAt(stored, i);
        if (code < 0) {
            out += stored[i];
            continue;
        }
        out += QChar(char16_t(code));
        // With the loop's own step this passes all seven characters: "_x005F_x0041_" gives "_" and
        // then the plain text "x0041_".
        i += 6;
    }
    return out;
}

// Codes are padded to four digits because escapeAt reads exactly four: U+000B gives "_x000B_". A
// carriage return is escaped too, since an XML parser would read it back as a line feed.
QString WorkbookStringEncoded(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Every "_" before an "x": one before a control character's escape
        // would otherwise make one with it ("_x0041" and U+000B).
        if (c == u'_' && i + 1 < text.size() && text[i + 1] == u'x')
            out += QLatin1String("_x005F_");
        else if ((c < 0x20 && c != u'\t' && c != u'\n') || c == 0xFFFE || c == 0xFFFF)
            out += QLatin1String("_x") + QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')) +
                   QLatin1Char('_');
        else
            out += text[i];
    }
    return out;
}

} // namespace platform::spread
