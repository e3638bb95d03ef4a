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

// A text over units it does not own (a literal, raw data without a
// terminator) stores its own units and nothing past them, and stays as it was.
TEST(WideText, StoresARawTextsOwnUnitsOnly)
{
    static const char16_t units[] = {u'T', u'G', u'B', u'T', u'X', u'Y'};
    const QString raw = QString::fromRawData(reinterpret_cast<const QChar*>(units), 4);
    auto t = filledWide<8>(u'#');
    t.setText(raw);
    EXPECT_EQ(t.text(), QStringLiteral("TGBT"));
    for (std::size_t i = 4; i < 8; ++i)
        EXPECT_EQ(test::val(t.chars[i]), 0) << i;
    EXPECT_EQ(raw.constData(), reinterpret_cast<const QChar*>(units)) << "the text was not copied";
    auto u = filledWide<3>(u'#');
    u.setText(QStringLiteral("abcdef"));
    EXPECT_EQ(u.text(), QStringLiteral("ab"));
    auto v = filledWide<3>(u'#');
    v.setText(QString());
    EXPECT_TRUE(v.isEmpty());
    EXPECT_EQ(test::val(v.chars[2]), 0);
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

TEST(WideText, LengthAndTextForEveryTerminatorPlaceAtAnyAddress)
{
    // The length is found four units at a time: every place of the terminator,
    // none at all, and both alignments of the field.
    for (std::size_t shift : {0u, 1u, 2u, 3u}) {
        alignas(8) unsigned char buffer[3 + sizeof(WideText<11>)] = {};
        auto* t = reinterpret_cast<WideText<11>*>(buffer + shift);
        for (std::size_t len = 0; len <= 11; ++len) {
            for (std::size_t i = 0; i < 11; ++i) {
                const char16_t u = i < len ? char16_t(u'a' + i) : (i == len ? 0 : u'#');
                std::memcpy(buffer + shift + 2 * i, &u, 2);
            }
            EXPECT_EQ(t->length(), len) << shift << " " << len;
            EXPECT_EQ(t->text(), QStringLiteral("abcdefghijk").left(qsizetype(len))) << shift << " " << len;
        }
    }
    // A unit whose high byte holds the only zero is no terminator.
    WideText<6> t;
    t.setText(QString::fromUtf16(u"\u0100\u0001\u00FF"));
    EXPECT_EQ(t.length(), 3u);
    EXPECT_EQ(t.text(), QString::fromUtf16(u"\u0100\u0001\u00FF"));
}

TEST(WideText, EqualsAnswersAsComparingItsText)
{
    const QString deseret = QString::fromUcs4(U"\U00010400"), deseretLow = QString::fromUcs4(U"\U00010428");
    const QString cases[][2] = {
        {"TGBT", "TGBT"},
        {"TGBT", "tgbt"},
        {"TGBT", "TGB"},
        {"", ""},
        {"", "A"},
        {"C1", "C2"},
        {"Départ", "DÉPART"},
        {"Départ", "Depart"},
        {"k1", QString::fromUtf16(u"\u212A1")},  // the Kelvin sign folds to k
        {"ss", QString::fromUtf16(u"\u00DF")},   // sharp s does not fold to two letters here
        {"s", QString::fromUtf16(u"\u017F")},    // long s folds to s
        {"a" + deseret, "A" + deseretLow},
        {"a" + deseret, "A" + deseret + "b"},
        {"[@", "{`"},                             // neighbours of the letters are no letters
        {"Z", "z"},
        {"abc", QString("ab") + QChar(0)},
        {"Tableau général 12", "TABLEAU GÉNÉRAL 12"},
    };
    for (const auto& c : cases) {
        for (int swap = 0; swap < 2; ++swap) {
            const QString& stored = c[swap];
            const QString& other = c[1 - swap];
            WideText<26> t;
            t.setText(stored); // a text with a zero in it keeps what comes before
            EXPECT_EQ(t.equals(other), t.text() == other) << qPrintable(stored) << " / " << qPrintable(other);
            EXPECT_EQ(t.equals(other, Qt::CaseInsensitive), t.text().compare(other, Qt::CaseInsensitive) == 0)
                << qPrintable(stored) << " / " << qPrintable(other);
            WideText<31> u;
            u.setText(other);
            EXPECT_EQ(t.equals(u), t.text() == u.text()) << qPrintable(stored) << " / " << qPrintable(other);
            EXPECT_EQ(t.equals(u, Qt::CaseInsensitive), t.text().compare(u.text(), Qt::CaseInsensitive) == 0)
                << qPrintable(stored) << " / " << qPrintable(other);
        }
    }
}

TEST(WideText, EqualsReadsNoFurtherThanTheField)
{
    // Without terminator the whole field is the text; what follows a terminator is no part of it.
    auto full = filledWide<4>(u'z');
    EXPECT_TRUE(full.equals(QStringLiteral("ZZZZ"), Qt::CaseInsensitive));
    EXPECT_FALSE(full.equals(QStringLiteral("zzz")));
    EXPECT_FALSE(full.equals(QStringLiteral("zzzzz")));
    auto cut = filledWide<8>(u'z');
    cut.chars[4] = 0;
    EXPECT_TRUE(cut.equals(full));
    EXPECT_TRUE(full.equals(cut, Qt::CaseInsensitive));
    // At an odd address too.
    alignas(4) unsigned char buffer[1 + sizeof(WideText<8>)] = {};
    auto* odd = reinterpret_cast<WideText<8>*>(buffer + 1);
    odd->setText(QStringLiteral("Poste é"));
    EXPECT_TRUE(odd->equals(QStringLiteral("POSTE É"), Qt::CaseInsensitive));
    EXPECT_FALSE(odd->equals(QStringLiteral("POSTE É")));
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
