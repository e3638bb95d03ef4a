/*
 * Checks the code page 1252 conversion in both directions: each byte alone, chosen characters, and
 * all 16-bit units in a single text compared with unicodeToCp1252.
 */
#include "platform/rtl/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, RoundTripsEveryDefinedByte)
{
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        // The explicit length of 1 lets byte 0 count as a character instead of ending the text.
        const QString text = platform::fromCp1252(std::string_view(&c, 1));
        ASSERT_EQ(text.size(), 1);
        const QByteArray back = platform::toCp1252(text);
        ASSERT_EQ(back.size(), 1);
        // Where char is signed, bytes from 128 up would compare as negative numbers without the
        // cast.
        EXPECT_EQ(static_cast<unsigned char>(back[0]), b) << "byte " << b;
    }
}

TEST(Cp1252, DecodesTheWindowsOnlyCharacters)
{
    EXPECT_EQ(platform::fromCp1252(QByteArray("\x80\x9C\xE9")), QString::fromUtf8("€œé"));
    EXPECT_EQ(platform::toCp1252(QString::fromUtf8("Très — €")), QByteArray("Tr\xE8s \x97 \x80"));
}

TEST(Cp1252, CharacterOutsideThePageBecomesQuestionMark)
{
    EXPECT_EQ(platform::toCp1252(QString::fromUtf8("a\u4E2Db")), QByteArray("a?b"));
}

TEST(Cp1252, EncodingAWholeTextGivesEachUnitItsOwnByte)
{
    // Every UTF-16 unit in one text, so a fault in the text path (a byte lost,
    // shifted or taken from the wrong table entry) shows against the
    // one-character answer.
    QString all(0x10000, Qt::Uninitialized);
    // The counter is an int because a char16_t would wrap to 0 before reaching 0x10000.
    for (int u = 0; u < 0x10000; ++u)
        all[u] = QChar(char16_t(u));
    const QByteArray bytes = platform::toCp1252(all);
    ASSERT_EQ(bytes.size(), all.size());
    for (int u = 0; u < 0x10000; ++u) {
        unsigned char expected = '?';
        // Sets the question mark again, whatever the failed call left in expected.
        if (!platform::unicodeToCp1252(char16_t(u), expected))
            expected = '?';
        ASSERT_EQ(static_cast<unsigned char>(bytes[u]), expected) << "unit " << u;
    }

    struct Case {
        const char* utf8;
        QByteArray bytes;
    };
    // The emoji is two UTF-16 units, a surrogate pair, and each becomes its own question mark.
    const Case cases[] = {
        {"", QByteArray()},
        {"\r\n", QByteArray("\r\n")},
        {"Œuvre ‰ ™ Ÿ", QByteArray("\x8Cuvre \x89 \x99 \x9F")},
        {"a\U0001F600b", QByteArray("a??b")},
        {"\u00A0\u00FF\u0100", QByteArray("\xA0\xFF?")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::toCp1252(QString::fromUtf8(c.utf8)), c.bytes) << c.utf8;
}

} // namespace
