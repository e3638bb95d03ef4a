/*
 * Finds fields in separator-delimited text, either handing out a field by its number or looking up
 * the number of a given field. The 0-based extractors share one scanner that works on views into
 * the caller's text, so their QString, wide and single-byte forms count alike. The 1-based readers
 * split the text first and answer "?" for a missing field. The token look-ups search for the text
 * and then check that separators surround it.
 */
#include "helpers/field_helpers.h"

#include "platform/rtl/string_list.h"

#include <cstring>
#include <string_view>

namespace fer {

namespace {

// Skips n separators, then returns the span up to the next one or to the end. In "a;b;" field 2
// starts at 4, the end of the text, so it exists and is empty, while field 3 is missing. The view
// points into the text and must not outlive it.
template <typename C>
std::basic_string_view<C> fieldOf(std::basic_string_view<C> text, int n, C sep, bool& exists)
{
    exists = false;
    if (n < 0)
        return {};
    size_t start = 0;
    for (int k = 0; k < n; ++k) {
        const size_t p = text.find(sep, start);
        if (p == std::basic_string_view<C>::npos)
            return {};
        start = p + 1;
    }
    exists = true;
    const size_t end = text.find(sep, start);
    return text.substr(start, end == std::basic_string_view<C>::npos ? std::basic_string_view<C>::npos : end - start);
}

template <typename C>
C* copyField(int n, C* dest, int destSize, const C* text, C sep, int maxLen)
{
    if (!dest || destSize <= 0)
        return dest;
    dest[0] = 0;
    if (!text)
        return dest;
    bool exists = false;
    auto f = fieldOf(std::basic_string_view<C>(text), n, sep, exists);
    // Both limits apply: maxLen caps the field, then destSize - 1 keeps room for the null. A
    // 300-character field bound for a 100-character buffer is cut to 255, then to 99.
    size_t len = std::min<size_t>(f.size(), static_cast<size_t>(std::max(0, maxLen)));
    len = std::min<size_t>(len, static_cast<size_t>(destSize - 1));
    std::copy(f.begin(), f.begin() + len, dest);
    dest[len] = 0;
    return dest;
}

} // namespace

QString ExtractField(int n, const QString& text, QChar sep)
{
    bool exists = false;
    const std::u16string_view view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
    const auto f = fieldOf(view, n, char16_t(sep.unicode()), exists);
    return QString(reinterpret_cast<const QChar*>(f.data()),
                   static_cast<qsizetype>(std::min<size_t>(f.size(), kMaxFieldLength)));
}

char16_t* ExtractFieldBuf(int n, char16_t* dest, int destSize, const char16_t* text, char16_t sep)
{
    return copyField(n, dest, destSize, text, sep, kMaxFieldLength);
}

char* ExtractFieldBufA(int n, char* dest, int destSize, const char* text, char sep)
{
    return copyField(n, dest, destSize, text, sep, kMaxFieldLength);
}

char16_t* ExtractFieldBufN(int n, char16_t* dest, const char16_t* text, int maxLen, char16_t sep)
{
    return copyField(n, dest, maxLen + 1, text, sep, maxLen);
}

QString GetField(int n, QChar sep, const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("?");
    // Field 0 thus gives "?" unless the list has at least 1000 fields.
    if (n == 0)
        n = 1000;
    const QStringList fields = text.split(sep);
    if (n < 1 || n > fields.size())
        return QStringLiteral("?");
    QString f = fields.at(n - 1);
    if (f.endsWith(QLatin1Char('\r')))
        f.chop(1);
    return f;
}

QString GetLineField(int n, const QString& text, QChar sep)
{
    if (n <= 0 || text.isEmpty())
        return QStringLiteral("?");
    QString t = text;
    // From here a CR that was already in the text cannot be told from a converted separator.
    if (sep != QLatin1Char('\r'))
        t.replace(sep, QLatin1Char('\r'));
    platform::TStringList lines;
    lines.SetText(t);
    if (n > lines.Count())
        return QStringLiteral("?");
    return lines[n - 1];
}

int FieldPos(const QString& list, const QString& value, QChar sep)
{
    const QString v = value.trimmed();
    if (!list.contains(sep))
        return list == v ? 1 : 0;
    const QStringList fields = list.split(sep);
    int found = 0;
    // The loop goes on after a match, so "a;b;a" gives 3 for "a"; fields past the 255th are not
    // looked at.
    for (int i = 0; i < fields.size() && i < 255; ++i)
        if (fields.at(i).trimmed() == v)
            found = i + 1;
    return found;
}

namespace {

int fieldIndexOf(std::u16string_view token, std::u16string_view list, char16_t sep)
{
    if (token.empty())
        return -1;
    size_t pos = 0;
    // A hit counts only as a whole field. For "B" in "AB;B;" the hit at 1 follows an A and is
    // passed over; the one at 3 stands between separators, and the one separator before it makes
    // the index 1.
    while ((pos = list.find(token, pos)) != std::u16string_view::npos) {
        const bool starts = pos == 0 || list[pos - 1] == sep;
        const size_t after = pos + token.size();
        const bool ends = after < list.size() && list[after] == sep;
        if (starts && ends) {
            int index = 0;
            for (size_t i = 0; i < pos; ++i)
                if (list[i] == sep)
                    ++index;
            return index;
        }
        ++pos;
    }
    return -1;
}

} // namespace

int FieldIndexOf(const char16_t* token, const char16_t* list, char16_t sep)
{
    if (!token || !list)
        return -1;
    return fieldIndexOf(token, list, sep);
}

int FieldIndexOfEx(const char16_t* token, const char16_t* list, bool caseSensitive, char16_t sep)
{
    if (!token || !list)
        return -1;
    if (caseSensitive)
        return fieldIndexOf(token, list, sep);
    const QString t = QString::fromUtf16(token).toUpper();
    const QString l = QString::fromUtf16(list).toUpper();
    return fieldIndexOf(std::u16string_view(reinterpret_cast<const char16_t*>(t.utf16()), t.size()),
                        std::u16string_view(reinterpret_cast<const char16_t*>(l.utf16()), l.size()), sep);
}

void StrLCopyW(char16_t* dest, int count, const char16_t* source)
{
    if (!dest)
        return;
    if (count <= 0 || !source) {
        if (count >= 0)
            dest[0] = 0;
        return;
    }
    for (int i = 0; i < count; ++i) {
        dest[i] = source[i];
        if (source[i] == 0)
            return;
    }
    // Reached only when no null came within count characters: "abcdef" with a count of 4 ends as
    // "abc".
    dest[count - 1] = 0;
}

} // namespace fer
