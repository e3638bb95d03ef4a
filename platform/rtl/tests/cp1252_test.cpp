#include "platform/rtl/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, RoundTripsEveryDefinedByte)
{
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        const QString text = platform::fromCp1252(std::string_view(&c, 1));
        ASSERT_EQ(text.size(), 1);
        const QByteArray back = platform::toCp1252(text);
        ASSERT_EQ(back.size(), 1);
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

} // namespace
