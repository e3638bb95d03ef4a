/*
 * Checks, measures, searches and converts text in UTF-8, UTF-16 and UTF-32. Most functions that
 * read UTF-8 validate the whole text first and then walk it with the library's unchecked decoder,
 * which depends on that check. AppendUTF8 is the encoder for the code that builds UTF-8 one code
 * point at a time. The converters exist as a form that returns a status and fills out, and as one
 * that returns the string and drops the status.
 */
#include <qv/core/utf8.h>

#include <cstdio>
#include <cstring>

#include <utf8.h>

#include <qv/core/logger.h>

namespace qv::core {

namespace {

// Decodes the next code point of a zero-terminated text; false at the end or on an
// invalid sequence (then valid is cleared).
bool NextCodePoint(const char*& it, const char* end, char32_t& cp, bool& valid)
{
    if (it == end)
        return false;
    std::uint32_t value = 0;
    // On success the library call moves the iterator past the whole sequence, and as it is passed
    // by reference, the caller's pointer advances.
    if (utf8::internal::validate_next(it, end, value) != utf8::internal::UTF8_OK) {
        valid = false;
        return false;
    }
    cp = static_cast<char32_t>(value);
    return true;
}

std::u32string DecodeSet(const char* set, bool& valid)
{
    std::u32string out;
    const char* it = set;
    const char* end = set + std::strlen(set);
    char32_t cp;
    while (NextCodePoint(it, end, cp, valid))
        out.push_back(cp);
    return out;
}

// Counts the leading code points whose membership in set equals wanted, which serves both
// UTF8_strspn and UTF8_strcspn. The result is in code points, not bytes: two leading matches of
// two bytes each give 2. Null or invalid input gives 0, the same as no match.
std::uint32_t Span(const char* text, const char* set, bool wanted)
{
    if (!IsValidUTF8(text) || !IsValidUTF8(set))
        return 0;
    bool valid = true;
    // The set is decoded so that whole code points are compared; a search by bytes could match a
    // part of another character.
    std::u32string cps = DecodeSet(set, valid);
    const char* it = text;
    const char* end = text + std::strlen(text);
    std::uint32_t count = 0;
    char32_t cp;
    while (NextCodePoint(it, end, cp, valid)) {
        bool inSet = cps.find(cp) != std::u32string::npos;
        if (inSet != wanted)
            break;
        ++count;
    }
    return count;
}

} // namespace

bool IsValidUTF8(const char* text)
{
    // Null counts as invalid, so functions that call this first need no null check of their own.
    if (!text)
        return false;
    return IsValidUTF8(std::string_view(text));
}

bool IsValidUTF8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::uint32_t GetUTF8Length(const char* text) { return text ? GetUTF8Length(std::string_view(text)) : 0; }

// The result 0 stands for empty and for invalid text alike; IsValidUTF8 tells them apart.
std::uint32_t GetUTF8Length(std::string_view text)
{
    if (text.empty() || !IsValidUTF8(text))
        return 0;
    return static_cast<std::uint32_t>(utf8::unchecked::distance(text.begin(), text.end()));
}

// Counts the code points that start between first and last. The whole text from first is
// validated, not just the part before last. If last points inside a sequence, that character is
// counted too.
std::uint32_t GetUTF8Distance(const char* first, const char* last)
{
    if (!first || !last || last < first || !IsValidUTF8(first))
        return 0;
    std::uint32_t count = 0;
    const char* it = first;
    const char* end = first + std::strlen(first);
    // A last beyond the terminating zero would lead the unchecked decoder out of the text.
    if (last > end)
        return 0;
    while (it < last) {
        utf8::unchecked::next(it);
        ++count;
    }
    return count;
}

std::uint32_t CountUTF8CodePoint(const char* text, char32_t codePoint)
{
    if (!IsValidUTF8(text))
        return 0;
    const char* it = text;
    const char* end = text + std::strlen(text);
    std::uint32_t count = 0;
    while (it != end)
        if (static_cast<char32_t>(utf8::unchecked::next(it)) == codePoint)
            ++count;
    return count;
}

// Returns the position of the first byte of the match within text. The loop ends before the
// terminating zero, so unlike strchr a search for 0 finds nothing.
const char* UTF8_strchr(const char* text, char32_t codePoint)
{
    if (!IsValidUTF8(text))
        return nullptr;
    const char* it = text;
    const char* end = text + std::strlen(text);
    while (it != end) {
        // Kept because next moves the iterator past the character before it can be compared.
        const char* at = it;
        if (static_cast<char32_t>(utf8::unchecked::next(it)) == codePoint)
            return at;
    }
    return nullptr;
}

std::uint32_t UTF8_strspn(const char* text, const char* set) { return Span(text, set, true); }
std::uint32_t UTF8_strcspn(const char* text, const char* set) { return Span(text, set, false); }

// Encodes without checking, so cp must be a valid code point; the UTF-16 and UTF-32 converters
// reject surrogates and values out of range before they call it.
void AppendUTF8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        // The first byte carries the top 4 bits and each following byte 6 more: 0x20AC gives E2 82
        // AC.
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string ReplaceUTF8CodePoint(const char* text, char32_t from, char32_t to)
{
    if (!text || !*text)
        return {};
    // The count is also 0 for invalid UTF-8, so such text comes back unchanged and the unchecked
    // loop below runs on valid text only.
    if (CountUTF8CodePoint(text, from) == 0)
        return text;
    std::string out;
    const char* it = text;
    const char* end = text + std::strlen(text);
    while (it != end) {
        char32_t cp = static_cast<char32_t>(utf8::unchecked::next(it));
        AppendUTF8(out, cp == from ? to : cp);
    }
    // A replacement by code point 0 ends the text at its first occurrence.
    out.resize(std::strlen(out.c_str()));
    return out;
}

// Null is an invalid argument, while empty text gives QV_NOTHING from the overload called below.
// In both cases out ends up empty.
QVResult UTF8ToUTF16(const char* text, std::u16string& out)
{
    out.clear();
    if (!text)
        return QV_E_INVALIDARG;
    return UTF8ToUTF16(std::string_view(text), out);
}

QVResult UTF8ToUTF16(std::string_view text, std::u16string& out)
{
    out.clear();
    if (text.empty())
        return QV_NOTHING;
    // Has to precede the conversion, because the unchecked converter does not detect malformed
    // sequences. On failure out stays empty.
    if (!IsValidUTF8(text)) {
        QV_LOG_STRING(QVLogger::eWarning, "UTF-8 to UTF-16: the text is not valid UTF-8");
        return QV_E_INVALIDUTF8;
    }
    utf8::unchecked::utf8to16(text.begin(), text.end(), std::back_inserter(out));
    return QV_SUCCESS;
}

// The status is dropped, so null, empty and invalid text all give an empty string.
std::u16string UTF8ToUTF16(const char* text)
{
    std::u16string out;
    UTF8ToUTF16(text, out);
    return out;
}

std::u16string UTF8ToUTF16(std::string_view text)
{
    std::u16string out;
    UTF8ToUTF16(text, out);
    return out;
}

// Follows the same steps and result codes as the UTF-16 conversion, but each code point becomes
// exactly one element of out.
QVResult UTF8ToUTF32(std::string_view text, std::u32string& out)
{
    out.clear();
    if (text.empty())
        return QV_NOTHING;
    if (!IsValidUTF8(text)) {
        QV_LOG_STRING(QVLogger::eWarning, "UTF-8 to UTF-32: the text is not valid UTF-8");
        return QV_E_INVALIDUTF8;
    }
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    return QV_SUCCESS;
}

std::u32string UTF8ToUTF32(std::string_view text)
{
    std::u32string out;
    UTF8ToUTF32(text, out);
    return out;
}

QVResult UTF16ToUTF8(const char16_t* text, std::string& out)
{
    out.clear();
    if (!text)
        return QV_E_INVALIDARG;
    return UTF16ToUTF8(std::u16string_view(text), out);
}

QVResult UTF16ToUTF8(std::u16string_view text, std::string& out)
{
    out.clear();
    if (text.empty())
        return QV_NOTHING;
    // An unpaired surrogate stops the conversion; what came before it is kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            // The length is tested first, so a high surrogate at the very end is refused without
            // reading past the text.
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) {
                QV_LOG_STRING(QVLogger::eWarning, "UTF-16 to UTF-8: unpaired high surrogate");
                return QV_E_INVALIDARG;
            }
            char32_t low = text[++i];
            // One subtraction removes both surrogate bases and adds the 0x10000 offset: 0xD83D and
            // 0xDE00 give 0x1F600. The increment above has already consumed the low half, so the
            // loop goes on after the pair.
            AppendUTF8(out, (u << 10) + low - 0x35FDC00);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            QV_LOG_STRING(QVLogger::eWarning, "UTF-16 to UTF-8: unpaired low surrogate");
            return QV_E_INVALIDARG;
        } else {
            AppendUTF8(out, u);
        }
    }
    return QV_SUCCESS;
}

// With the status dropped, a text cut short at an unpaired surrogate looks like a complete one;
// use the form with out to tell them apart.
std::string UTF16ToUTF8(const char16_t* text)
{
    std::string out;
    UTF16ToUTF8(text, out);
    return out;
}

std::string UTF16ToUTF8(std::u16string_view text)
{
    std::string out;
    UTF16ToUTF8(text, out);
    return out;
}

QVResult UTF32ToUTF8(const char32_t* text, std::string& out)
{
    out.clear();
    if (!text)
        return QV_E_INVALIDARG;
    return UTF32ToUTF8(std::u32string_view(text), out);
}

QVResult UTF32ToUTF8(std::u32string_view text, std::string& out)
{
    out.clear();
    if (text.empty())
        return QV_NOTHING;
    for (char32_t cp : text) {
        // AppendUTF8 does not check, so values above the Unicode range and surrogates are stopped
        // here. The code points converted before the bad one stay in out.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            QV_LOG_STRING(QVLogger::eWarning, "UTF-32 to UTF-8: invalid code point");
            return QV_E_INVALIDARG;
        }
        AppendUTF8(out, cp);
    }
    return QV_SUCCESS;
}

std::string UTF32ToUTF8(const char32_t* text)
{
    std::string out;
    UTF32ToUTF8(text, out);
    return out;
}

// Accepts one to eight hexadecimal digits in either case, without sign or prefix. Eight digits
// fill all 32 bits, so "FFFFFFFF" gives -1. On failure *value is not written, and a null value
// only checks the text.
bool i32FromHexaString(const char* text, std::int32_t* value)
{
    if (!text)
        return false;
    std::size_t n = std::strlen(text);
    if (n == 0 || n > 8)
        return false;
    std::uint32_t acc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        std::uint32_t d;
        if (c >= '0' && c <= '9')
            d = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            d = static_cast<std::uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f')
            d = static_cast<std::uint32_t>(c - 'a' + 10);
        else
            return false;
        // Each digit shifts the earlier ones up by four bits: "1f" goes from 1 to 31.
        acc = (acc << 4) | d;
    }
    if (value)
        *value = static_cast<std::int32_t>(acc);
    return true;
}

// Formats into str and returns its character pointer, which is valid only until str is changed or
// destroyed. A null format gives an empty string.
const char* StringPrintfVA(std::string& str, const char* format, va_list args)
{
    if (!format) {
        str.clear();
        return str.c_str();
    }
    // Longer results are cut to 1022 characters plus the terminator. Because the text is built
    // here first, an argument may point into str itself.
    char buffer[1023];
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    // A negative count reports a formatting error, and the buffer is then not relied on; str
    // becomes empty.
    if (n < 0)
        buffer[0] = '\0';
    str.assign(buffer);
    return str.c_str();
}

const char* StringPrintf(std::string& str, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    StringPrintfVA(str, format, args);
    va_end(args);
    return str.c_str();
}

} // namespace qv::core
