#include "records/text_fields.h"

#include "record_test_util.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fer {
namespace {

template <std::size_t N>
WideText<N> filledWide(char16_t fill)
{
    WideText<N> t;
    for (std::size_t i = 0; i < N; ++i)
        t.chars[i] = fill;
    return t;
}

TEST(WideText, RoundTripsAndZeroFillsTheTail)
{
    auto t = filledWide<26>(u'#');
    t.setText(QStringLiteral("TGBT-é€"));
    EXPECT_EQ(t.text(), QStringLiteral("TGBT-é€"));
    EXPECT_EQ(t.length(), 7u);
    for (std::size_t i = 7; i < 26; ++i)
        EXPECT_EQ(test::val(t.chars[i]), 0) << i;
}

TEST(WideText, CutsAtCapacityMinusOneAndKeepsTheTerminator)
{
    struct Case {
        int length;
        int expected;
    };
    for (Case c : {Case{24, 24}, Case{25, 25}, Case{26, 25}, Case{40, 25}}) {
        auto t = filledWide<26>(u'#');
        t.setText(QString(c.length, QChar(u'x')));
        EXPECT_EQ(t.text().size(), c.expected) << c.length;
        EXPECT_EQ(test::val(t.chars[25]), 0) << c.length;
    }
}

TEST(WideText, NeverKeepsHalfASurrogatePair)
{
    WideText<5> t;
    // "abc" + U+1F600 needs 5 units: the pair does not fit before the terminator.
    t.setText(QStringLiteral("abc") + QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(t.text(), QStringLiteral("abc"));
    EXPECT_EQ(test::val(t.chars[3]), 0);
    // With room for it the pair is kept whole.
    WideText<6> u;
    u.setText(QStringLiteral("abc") + QString::fromUcs4(U"\U0001F600"));
    EXPECT_EQ(u.text().size(), 5);
}

TEST(WideText, ReadsUpToTheFirstZeroOrTheWholeArray)
{
    auto t = filledWide<4>(u'z');
    EXPECT_EQ(t.text(), QStringLiteral("zzzz")); // damaged field without terminator: no overrun
    t.chars[1] = 0;
    EXPECT_EQ(t.text(), QStringLiteral("z"));
    t.setText(QString("a") + QChar(0) + "b"); // an embedded zero ends the stored text
    EXPECT_EQ(t.text(), QStringLiteral("a"));
    EXPECT_TRUE(WideText<4>{}.isEmpty());
}

TEST(WideText, WorksAtAnOddAddress)
{
    alignas(4) unsigned char buffer[1 + sizeof(WideText<8>)] = {};
    auto* t = reinterpret_cast<WideText<8>*>(buffer + 1);
    t->setText(QStringLiteral("Poste"));
    EXPECT_EQ(buffer[1], 'P');
    EXPECT_EQ(buffer[2], 0);
    EXPECT_EQ(t->text(), QStringLiteral("Poste"));
}

TEST(AnsiText, StoresCodePage1252AndCuts)
{
    AnsiText<8> t;
    std::memset(t.bytes, 'x', sizeof t.bytes);
    t.setText(QStringLiteral("é€"));
    EXPECT_EQ(static_cast<unsigned char>(t.bytes[0]), 0xE9);
    EXPECT_EQ(static_cast<unsigned char>(t.bytes[1]), 0x80);
    EXPECT_EQ(t.bytes[2], 0);
    EXPECT_EQ(t.bytes[7], 0);
    EXPECT_EQ(t.text(), QStringLiteral("é€"));

    t.setText(QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(t.text(), QStringLiteral("ABCDEFG"));
    EXPECT_EQ(t.bytes[7], 0);
}

TEST(ShortString, LengthPrefixedCodePage1252)
{
    ShortString<5> s;
    s.setText(QStringLiteral("Ça va bien"));
    EXPECT_EQ(s.len, 5);
    EXPECT_EQ(static_cast<unsigned char>(s.bytes[0]), 0xC7);
    EXPECT_EQ(s.text(), QStringLiteral("Ça va"));

    s.setText(QStringLiteral("ab"));
    EXPECT_EQ(s.len, 2);
    EXPECT_EQ(s.bytes[2], 0);
    EXPECT_EQ(s.text(), QStringLiteral("ab"));

    s.len = 200; // a damaged length reads no further than the field
    EXPECT_EQ(s.text().size(), 5);
}

} // namespace
} // namespace fer
