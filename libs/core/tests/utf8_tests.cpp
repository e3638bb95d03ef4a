/*
 * Checks the UTF-8 helpers: validation, counting and searching by code point, replacement,
 * conversion to and from UTF-16 and UTF-32, and two small text utilities. Inputs are spelled as
 * byte escapes, so the results do not depend on the source file's encoding. Much of the checking
 * concerns null, empty and malformed input, and what is left in the output after a failure.
 */
#include <cstring>

#include <gtest/gtest.h>

#include <qv/core/utf8.h>

#include "log_capture.h"

using namespace qv;
using namespace qv::core;

// The refused rows are a sequence cut short, an overlong form of zero, a surrogate and a value
// just above 0x10FFFF. Each has a plausible lead byte, so checking lead bytes alone would not do.
TEST(UTF8, Validation)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},          {"\xC3\xA9", true},         {"\xC3", false},
        {"\xC0\x80", false}, {"\xED\xA0\x80", false},    {"\xF4\x90\x80\x80", false},
        {"abc", true},       {"\xF0\x9F\x98\x80", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUTF8(c.text), c.valid) << c.text;
    EXPECT_FALSE(IsValidUTF8(static_cast<const char*>(nullptr)));
    // The explicit length takes in the zero byte, which is valid inside a string view.
    EXPECT_TRUE(IsValidUTF8(std::string_view("a\0b", 3)));
}

TEST(UTF8, CountingAndSearching)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and a, b
    // and c are such digits.
    EXPECT_EQ(GetUTF8Length("\xC3\xA9"
                            "abc"),
              4u);
    EXPECT_EQ(GetUTF8Length("\xC3"), 0u);
    EXPECT_EQ(GetUTF8Length(static_cast<const char*>(nullptr)), 0u);
    const char* text =
        "\xC3\xA9"
        "abc";
    // Three bytes but two code points, the first being two bytes long. With the pointers reversed
    // the distance is 0, not negative.
    EXPECT_EQ(GetUTF8Distance(text, text + 3), 2u);
    EXPECT_EQ(GetUTF8Distance(text + 3, text), 0u);
    EXPECT_EQ(CountUTF8CodePoint("a.b.c", U'.'), 2u);
    // The result is a byte position: "b" is the third code point but lies at offset 3.
    EXPECT_EQ(UTF8_strchr(text, U'b'), text + 3);
    EXPECT_EQ(UTF8_strchr(text, U'z'), nullptr);
    EXPECT_EQ(UTF8_strspn("abcde", "cba"), 3u);
    EXPECT_EQ(UTF8_strcspn("abcde", "dx"), 3u);
    EXPECT_EQ(UTF8_strspn("\xFF", "a"), 0u);
}

TEST(UTF8, ReplaceCodePoint)
{
    EXPECT_EQ(ReplaceUTF8CodePoint("a.b.c", U'.', U'/'), "a/b/c");
    EXPECT_EQ(ReplaceUTF8CodePoint("abc", U'.', U'/'), "abc");
    // The replacement may be longer than what it replaces: one byte becomes three here.
    EXPECT_EQ(ReplaceUTF8CodePoint("a.b", U'.', 0x20AC),
              "a\xE2\x82\xAC"
              "b");
    // Replacing with zero ends the text at that place, so "a.b" becomes "a".
    EXPECT_EQ(ReplaceUTF8CodePoint("a.b", U'.', 0), "a");
    EXPECT_EQ(ReplaceUTF8CodePoint(nullptr, U'.', U'/'), "");
}

TEST(UTF8, Conversions)
{
    std::u16string u16;
    EXPECT_EQ(UTF8ToUTF16("\xF0\x9F\x98\x80", u16), QV_SUCCESS);
    EXPECT_EQ(u16, (std::u16string{0xD83D, 0xDE00}));
    EXPECT_EQ(UTF8ToUTF16(static_cast<const char*>(nullptr), u16), QV_E_INVALIDARG);
    EXPECT_EQ(UTF8ToUTF16("", u16), QV_NOTHING);
    // The valid "a" before the error is not kept. Conversions to UTF-8 differ: they keep what came
    // before the bad unit, "a" and "x" below.
    EXPECT_EQ(UTF8ToUTF16("a\xC3", u16), QV_E_INVALIDUTF8);
    EXPECT_TRUE(u16.empty());

    std::string u8;
    const char16_t pair[] = {0xD83D, 0xDE00, 0};
    EXPECT_EQ(UTF16ToUTF8(pair, u8), QV_SUCCESS);
    EXPECT_EQ(u8, "\xF0\x9F\x98\x80");
    const char16_t lone[] = {u'a', 0xD83D, u'b', 0};
    EXPECT_EQ(UTF16ToUTF8(lone, u8), QV_E_INVALIDARG); // reported, never thrown
    EXPECT_EQ(u8, "a");

    std::u32string u32;
    EXPECT_EQ(UTF8ToUTF32("\xC3\xA9z", u32), QV_SUCCESS);
    EXPECT_EQ(u32, U"\u00E9z");
    // 0x110000 is the first value past the end of Unicode.
    const char32_t bad[] = {U'x', 0x110000, 0};
    EXPECT_EQ(UTF32ToUTF8(bad, u8), QV_E_INVALIDARG);
    EXPECT_EQ(u8, "x");
    EXPECT_EQ(UTF32ToUTF8(U"\u20AC", u8), QV_SUCCESS);
    EXPECT_EQ(u8, "\xE2\x82\xAC");
}

// The digits give a 32-bit pattern, so FFFFFFFF is -1. Nine digits, a prefix or a sign are
// refused.
TEST(UTF8, HexaStrings)
{
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    } cases[] = {{"1A", true, 26},   {"ff", true, 255}, {"FFFFFFFF", true, -1}, {"123456789", false, 0},
                 {"0x10", false, 0}, {"", false, 0},    {"-1", false, 0},       {"7fffffff", true, 2147483647}};
    for (const Case& c : cases) {
        // A marker that shows a refused text leaves the output untouched.
        std::int32_t v = 12345;
        EXPECT_EQ(i32FromHexaString(c.text, &v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 12345) << c.text;
    }
    EXPECT_FALSE(i32FromHexaString(nullptr));
}

TEST(UTF8, StringPrintf)
{
    std::string s = "old";
    EXPECT_STREQ(StringPrintf(s, "%d-%s", 7, "ab"), "7-ab");
    // Longer than the function will format: the result is cut to 1022 characters instead of
    // growing.
    std::string big(2000, 'x');
    StringPrintf(s, "%s", big.c_str());
    EXPECT_EQ(s.size(), 1022u);
}

TEST(UTF8, InvalidConversionsAreLogged)
{
    // Created before the conversion, so that it is there when the message is logged.
    LogCapture log;
    std::u16string out;
    EXPECT_EQ(UTF8ToUTF16("\xC3(", out), QV_E_INVALIDUTF8);
    EXPECT_NE(log.Text().find("UTF-8 to UTF-16: the text is not valid UTF-8"), std::string::npos);
}
