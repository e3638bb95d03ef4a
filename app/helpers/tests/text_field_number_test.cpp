/*
 * Checks the text, field and number helpers, mostly at their edges: missing fields, full buffers,
 * rounding and separators. Three sources of separators must be kept apart: the format settings for
 * typed numbers, a fixed point for stored ones, and the user's locale or the program's language
 * for shown ones. Tests that change one of these use a scope object or reset it by hand, since the
 * state outlives a single call. The field helpers do not share one numbering: some count from 1,
 * others from 0.
 */
#include "helpers/field_helpers.h"
#include "helpers/number_helpers.h"
#include "helpers/text_helpers.h"
#include "platform/rtl/format_settings.h"
#include "platform/rtl/rtl_errors.h"
#include "platform/testing/comma_locale.h"

#include <cmath>
#include <initializer_list>
#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(TextHelpers, PadTrimRemove)
{
    EXPECT_EQ(PadLeftChar(QStringLiteral("12"), 5, QLatin1Char('0')), QStringLiteral("00012"));
    // Padding also cuts: a text longer than the width keeps its first characters, whichever side
    // is padded.
    EXPECT_EQ(PadRightChar(QStringLiteral("ABCDEF"), 3, QLatin1Char('.')), QStringLiteral("ABC"));
    EXPECT_EQ(PadLeftChar(QStringLiteral("ABCDEF"), 3, QLatin1Char('.')), QStringLiteral("ABC"));
    EXPECT_EQ(PadRight(QStringLiteral("a"), 3), QStringLiteral("a  "));
    // Trimming zeros on the left leaves the last one, so that a number made of zeros stays
    // readable as "0".
    EXPECT_EQ(TrimLeftChar(QStringLiteral("000"), QLatin1Char('0')), QStringLiteral("0"));
    EXPECT_EQ(TrimChar(QStringLiteral("xax"), QLatin1Char('x')), QStringLiteral("a"));
    EXPECT_EQ(RemoveChar(QStringLiteral("  a  b "), QLatin1Char(' ')), QStringLiteral("ab"));
    EXPECT_EQ(TrimRightChar(QString(), QLatin1Char(' ')), QString());
    EXPECT_EQ(RemoveCharA(QByteArray(" a b "), ' '), QByteArray("ab"));
    EXPECT_EQ(TrimLeftCharA(QByteArray("00"), '0'), QByteArray("0"));
}

TEST(TextHelpers, CountingAndSearching)
{
    EXPECT_EQ(CountSubStr(QStringLiteral("abab"), QStringLiteral("ab")), 2);
    // Matches do not overlap: "aaaa" holds "aa" twice, not three times.
    EXPECT_EQ(CountSubStr(QStringLiteral("aaaa"), QStringLiteral("aa")), 2);
    // The same text without the currency sign would count 2; with the sign in it the count is 0.
    EXPECT_EQ(CountSubStr(QStringLiteral("ab\u00a4ab"), QStringLiteral("ab")), 0);
    // The pointer versions take what is sought first and the text second, the reverse of
    // CountSubStr.
    EXPECT_EQ(CountSubStrP(u"aa", u"aaaa"), 2);
    EXPECT_EQ(CountCharP(u'a', u"banana"), 3);
    // Positions count from 1: the last backslash is at index 3 and gives 4. A missing character
    // gives -1, not 0.
    EXPECT_EQ(LastCharPos(QLatin1Char('\\'), QStringLiteral("a\\b\\c")), 4);
    EXPECT_EQ(LastCharPos(QLatin1Char('x'), QStringLiteral("abc")), -1);
    EXPECT_TRUE(IsDigits(QStringLiteral("0123")));
    EXPECT_FALSE(IsDigits(QString()));
    EXPECT_FALSE(IsDigits(QStringLiteral("1a")));
    EXPECT_EQ(IndexOfText(QStringLiteral("B"), {QStringLiteral("a"), QStringLiteral("b")}), 1);
    const char a[] = "abcd", b[] = "abXd";
    // Counted from 1 as well: the texts differ at index 2, hence 3. When the compared length holds
    // no difference the answer is 0.
    EXPECT_EQ(FirstDiffPos(a, b, 4), 3);
    EXPECT_EQ(FirstDiffPos(a, b, 2), 0);
}

TEST(FieldHelpers, TwoNumberings)
{
    const QString t = QStringLiteral("a;b;c");
    // GetField counts from 1 and answers "?" for a field that is not there, field 0 and an empty
    // text included.
    EXPECT_EQ(GetField(2, QLatin1Char(';'), t), QStringLiteral("b"));
    EXPECT_EQ(GetField(4, QLatin1Char(';'), t), QStringLiteral("?"));
    EXPECT_EQ(GetField(0, QLatin1Char(';'), t), QStringLiteral("?"));
    EXPECT_EQ(GetField(1, QLatin1Char(';'), QString()), QStringLiteral("?"));
    // A carriage return at the end of the line is not part of the last field.
    EXPECT_EQ(GetField(2, QLatin1Char(';'), QStringLiteral("a;b\r")), QStringLiteral("b"));
    // ExtractField counts from 0, gives an empty string for a missing field and cuts a field at
    // 255 characters.
    EXPECT_EQ(ExtractField(1, t, QLatin1Char(';')), QStringLiteral("b"));
    EXPECT_EQ(ExtractField(3, t, QLatin1Char(';')), QString());
    EXPECT_EQ(ExtractField(0, QString(300, QLatin1Char('x')), QLatin1Char(';')).size(), 255);
    EXPECT_EQ(GetLineField(2, QStringLiteral("a;b;"), QLatin1Char(';')), QStringLiteral("b"));
    // The separator that ends the line opens no third field.
    EXPECT_EQ(GetLineField(3, QStringLiteral("a;b;"), QLatin1Char(';')), QStringLiteral("?"));
    EXPECT_EQ(GetLineField(2, QStringLiteral("l1\rl2"), QLatin1Char('\r')), QStringLiteral("l2"));
    // The sought text is trimmed but the fields are not: " b" becomes "b", which differs from the
    // second field " b " and equals the third. The result counts from 1, and 0 means not found.
    EXPECT_EQ(FieldPos(QStringLiteral("a; b ;b"), QStringLiteral(" b"), QLatin1Char(';')), 3);
    EXPECT_EQ(FieldPos(QStringLiteral("a"), QStringLiteral(" a "), QLatin1Char(';')), 1);
    EXPECT_EQ(FieldPos(QStringLiteral("a;B"), QStringLiteral("b"), QLatin1Char(';')), 0);
    EXPECT_EQ(FieldIndexOf(u"B", u"A;B;C;", u';'), 1);
    // Here each field needs its closing separator, so the unterminated C is not found. These two
    // functions count from 0 and answer -1 for none.
    EXPECT_EQ(FieldIndexOf(u"C", u"A;B;C", u';'), -1);
    EXPECT_EQ(FieldIndexOf(u"B", u"AB;B;", u';'), 1);
    // The boolean asks for a case-sensitive comparison.
    EXPECT_EQ(FieldIndexOfEx(u"b", u"A;B;", false, u';'), 1);
    EXPECT_EQ(FieldIndexOfEx(u"b", u"A;B;", true, u';'), -1);
    EXPECT_EQ(FieldIndexOfEx(nullptr, u"A;", true, u';'), -1);
}

TEST(FieldHelpers, BuffersStayInsideTheirSize)
{
    char16_t buf[4] = {u'z', u'z', u'z', u'z'};
    // The size includes the terminator: 4 units leave room for "bcd".
    ExtractFieldBuf(1, buf, 4, u"a;bcdef;g", u';');
    EXPECT_EQ(std::u16string(buf), u"bcd");
    // This variant counts characters without the terminator: a length of 2 fills three units.
    ExtractFieldBufN(0, buf, u"wxyz", 2, u';');
    EXPECT_EQ(std::u16string(buf), u"wx");
    char abuf[8];
    ExtractFieldBufA(2, abuf, 8, "1,2,3", ',');
    EXPECT_STREQ(abuf, "3");
    char16_t d[3];
    StrLCopyW(d, 3, u"hello");
    EXPECT_EQ(std::u16string(d), u"he");
    // Even a size of 0 writes the terminator, so the buffer must have room for one unit.
    StrLCopyW(d, 0, u"hello");
    EXPECT_EQ(d[0], 0);
}

TEST(NumberHelpers, DecimalSeparatorRules)
{
    platform::TFormatSettings fr = platform::TFormatSettings::invariant();
    fr.DecimalSeparator = QLatin1Char(',');
    fr.ThousandSeparator = QLatin1Char(' ');
    platform::FormatSettingsScope scope(fr);
    // StrToRealVal expects a point whatever the settings say, and gives 0 instead of an error for
    // text it cannot read to the end.
    EXPECT_DOUBLE_EQ(StrToRealVal(QStringLiteral("1,5")), 0);
    EXPECT_DOUBLE_EQ(StrToRealVal(QStringLiteral("  1.5 ")), 1.5);
    EXPECT_DOUBLE_EQ(StrToRealVal(QStringLiteral("1.5abc")), 0);
    EXPECT_EQ(NormalizeDecimalSep(QStringLiteral("1.5")), QStringLiteral("1,5"));
    // By default the first point alone is replaced; rfReplaceAll is needed for the others.
    EXPECT_EQ(NormalizeDecimalSep(QStringLiteral("1.5.6")), QStringLiteral("1,5.6"));
    EXPECT_EQ(NormalizeDecimalSep(QStringLiteral("1.5.6"), rfReplaceAll), QStringLiteral("1,5,6"));
    EXPECT_DOUBLE_EQ(StrToFloatNoThousands(QStringLiteral("1 234,5")), 1234.5);
    EXPECT_THROW(StrToFloatNoThousands(QStringLiteral("x")), platform::EConvertError);
    EXPECT_EQ(FloatToStrDec(12.5, 3), QStringLiteral("12.5"));
    EXPECT_EQ(FloatToStrDec(12, 2), QStringLiteral("12"));
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FloatToStrDec(-0.0001, 2), QStringLiteral("0"));
    EXPECT_EQ(FloatToStrDec(1234.5678, 2), QStringLiteral("1234.57"));
    char16_t buf[4];
    // "12.25" needs six units with its terminator; the buffer of four keeps "12.".
    FloatToStrDecBuf(12.25, 2, buf, 4);
    EXPECT_EQ(std::u16string(buf), u"12.");
}

TEST(NumberHelpers, DigitsBitsAndPacking)
{
    EXPECT_EQ(DigitCountOfMax(0, 0), 1);
    // The larger magnitude counts, without its sign: 150 has three digits.
    EXPECT_EQ(DigitCountOfMax(-150, 20), 3);
    EXPECT_EQ(DigitCountOfMax(999, 0), 4);
    EXPECT_EQ(IntDigitCount(0.5), 1);
    EXPECT_EQ(IntDigitCount(-12345.6), 5);
    EXPECT_EQ(PowerRound(2, 10), 1024);
    EXPECT_EQ(PowerRound(0, 3), 0);
    EXPECT_EQ(PowerRound(2.5, 1), 2); // half to even
    uint32_t f = 0;
    SetBit(f, 31, true);
    SetBit(f, 3, true);
    SetBit(f, 3, false);
    EXPECT_EQ(f, 0x80000000u);
    EXPECT_TRUE(TestBit(f, 31));
    // Goes through the 4 x 4 x 2 = 32 triples. Since each one comes back unchanged, no two can
    // share a packed value.
    for (int a = 1; a <= 4; ++a)
        for (int b = 1; b <= 4; ++b)
            for (int c = 1; c <= 2; ++c) {
                int x, y, z;
                UnpackFlags3(PackFlags3(a, b, c), x, y, z);
                EXPECT_EQ(std::tie(x, y, z), std::tie(a, b, c));
            }
    EXPECT_EQ(PackFlags3(4, 4, 2), 31);
}

TEST(NumberHelpers, PackedDates)
{
    // year 2001 = 1933 + 68, month 12 = 1 + 11 (bit 0 high, bits 13-15 = 3), day 25 = 1 + 24.
    const uint16_t v = static_cast<uint16_t>((68 << 1) | 1 | (3 << 13) | (24 << 8));
    int d, m, y;
    DecodeDate16(v, d, m, y);
    EXPECT_EQ(y, 2001);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(d, 25);
    EXPECT_DOUBLE_EQ(Date16ToDateTime(v), platform::EncodeDate(2001, 12, 25));
    // Bit 0 gives 8 and the top bits 7, so the month is 1 + 15. The conversion must refuse it
    // rather than roll over into the next year.
    const uint16_t bad = static_cast<uint16_t>((68 << 1) | 1 | (7 << 13)); // month 16
    EXPECT_THROW(Date16ToDateTime(bad), platform::EConvertError);
}

int compareWords(const uint16_t* a, const uint16_t* b, void* context)
{
    // The context pointer must point to an int, which counts the comparisons. The subtraction is
    // done in int, so two 16-bit values cannot overflow it.
    ++*static_cast<int*>(context);
    return int(*a) - int(*b);
}

TEST(NumberHelpers, QuickSortWordsAndChecksum)
{
    std::vector<uint16_t> v;
    // 7919 and 1000 have no common factor, so each value from 0 to 999 comes five times, in
    // scattered order.
    for (int i = 0; i < 5000; ++i)
        v.push_back(static_cast<uint16_t>((i * 7919) % 1000));
    int calls = 0;
    QuickSortWords(v.data(), static_cast<int>(v.size()), compareWords, &calls);
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
    std::vector<uint16_t> sorted(3000, 5); // many equal items and an already sorted input
    QuickSortWords(sorted.data(), 3000, compareWords, &calls);
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    int32_t sum = 0x1200;
    const uint8_t bytes[] = {0x0F, 0xF0, 0x01};
    XorChecksumBuf(bytes, 3, sum);
    // The bytes are combined into the low byte: 0F ^ F0 ^ 01 = FE. The 0x12 above it is kept.
    EXPECT_EQ(sum, 0x12FE);
}

// Typed numbers with grouped digits: a locale that groups with a narrow or
// non-breaking blank takes any of the blanks; others take only their own.
TEST(NumberHelpers, ThousandsBlanksOfTypedNumbers)
{
    platform::TFormatSettings fr = platform::TFormatSettings::invariant();
    fr.DecimalSeparator = QLatin1Char(',');
    fr.ThousandSeparator = QChar(0x202F);
    platform::TFormatSettings en = platform::TFormatSettings::invariant();
    struct Case {
        const platform::TFormatSettings* fs;
        QString text;
        double value; // NAN: a conversion error
    };
    // In the French settings a point is neither a decimal nor a grouping sign, so "1.234,5" is an
    // error and not 1234.5. The blanks around a number are dropped.
    const Case cases[] = {
        {&fr, QStringLiteral("1 234,5"), 1234.5},
        {&fr, QString::fromUtf16(u"1\u00A0234,5"), 1234.5},
        {&fr, QString::fromUtf16(u"1\u202F234\u202F567,25"), 1234567.25},
        {&fr, QStringLiteral(" 12,5 "), 12.5},
        {&fr, QStringLiteral("1.234,5"), NAN},
        {&en, QStringLiteral("1,234.5"), 1234.5},
        {&en, QStringLiteral("1 234.5"), NAN},
    };
    for (const Case& c : cases) {
        platform::FormatSettingsScope scope(*c.fs);
        // NAN is not equal to itself, so it has to be recognised by isnan and not by a comparison.
        if (std::isnan(c.value))
            EXPECT_THROW(StrToFloatNoThousands(c.text), platform::EConvertError) << c.text.toStdString();
        else
            EXPECT_DOUBLE_EQ(StrToFloatNoThousands(c.text), c.value) << c.text.toStdString();
    }
}

// Texts for files and stored numbers do not depend on the process's C locale.
TEST(NumberHelpers, IndependentOfTheProcessLocale)
{
    const platform::test_support::CommaNumericLocale comma;
    // Without such a locale the process keeps a decimal point and the test would pass without
    // proving anything.
    if (!comma.active())
        GTEST_SKIP() << "no locale with a decimal comma on this system";
    platform::FormatSettingsScope scope(platform::TFormatSettings::invariant());
    // Halves are rounded away from zero: 0.125 gives 0.13 and -2.5 gives -3, where PowerRound
    // takes the even neighbour.
    const struct {
        double v;
        int decimals;
        const char* text;
    } written[] = {
        {12.5, 3, "12.5"}, {0.125, 2, "0.13"}, {-2.5, 0, "-3"}, {1234567.891, 2, "1234567.89"}, {1e-7, 3, "0"}};
    for (const auto& c : written)
        EXPECT_EQ(FloatToStrDec(c.v, c.decimals), QString::fromLatin1(c.text)) << c.v;
    // "1,5" must read as 0 even while the C locale has a decimal comma.
    const struct {
        const char* text;
        double v;
    } read[] = {{"48.86", 48.86}, {" -0.5 ", -0.5}, {"1,5", 0}, {"2e3", 2000}};
    for (const auto& c : read)
        EXPECT_DOUBLE_EQ(StrToRealVal(QString::fromLatin1(c.text)), c.v) << c.text;
    EXPECT_EQ(NormalizeDecimalSep(QStringLiteral("1,5")), QStringLiteral("1.5"));
}

} // namespace

namespace {

struct ShownCase {
    double value;
    int decimals;
    const char* french;
    const char* english;
};

// Each case written by `shown` in a French then an English interface.
void ExpectShown(QString (*shown)(double, int), std::initializer_list<ShownCase> cases)
{
    for (const auto& [locale, french] : {std::pair{QLocale(QLocale::French, QLocale::France), true},
                                         std::pair{QLocale(QLocale::English, QLocale::UnitedKingdom), false}}) {
        // The scope ends with each turn of the loop, so the French locale is gone before the
        // English one is set.
        const platform::ThreadLocaleScope scope(locale);
        for (const ShownCase& c : cases)
            EXPECT_EQ(shown(c.value, c.decimals), QString::fromLatin1(french ? c.french : c.english))
                << c.value << " " << c.decimals;
    }
}

// What a window shows reads in the user's conventions: the comma of a French
// interface, the point of an English one; fixed places, no "-0".
TEST(ShownDecimal, FixedPlacesWithTheUsersDecimalSeparator)
{
    // -0.001 rounds to zero and loses its sign but keeps its two places; -2.25 is a half and goes
    // away from zero.
    ExpectShown(ShownDecimal, {
                                  {62.456, 2, "62,46", "62.46"}, {83.3, 1, "83,3", "83.3"},   {0.7, 3, "0,700", "0.700"},
                                  {1.0, 2, "1,00", "1.00"},      {0.141, 3, "0,141", "0.141"}, {-0.001, 2, "0,00", "0.00"},
                                  {12.0, 0, "12", "12"},         {-2.25, 1, "-2,3", "-2.3"},
                              });
}

// At most the places asked: no trailing zeros nor lone separator, the
// user's separator as ShownDecimal's.
TEST(ShownDecimal, TheShortFormDropsTrailingZeros)
{
    // Rounding comes before the zeros are dropped: 4.304 becomes 4.30, then 4.3.
    ExpectShown(ShownDecimalShort, {
                                       {3.5, 2, "3,5", "3.5"},
                                       {4.0, 2, "4", "4"},
                                       {4.304, 2, "4,3", "4.3"},
                                       {-0.001, 2, "0", "0"},
                                       {12.345, 2, "12,35", "12.35"},
                                       {-7.25, 1, "-7,3", "-7.3"},
                                   });
}

// The main window gives the separator of its language: a French interface
// shows the comma whatever the user's conventions, files keep the point.
TEST(ShownDecimal, TheSeparatorGivenByTheProgramsLanguageWins)
{
    const platform::ThreadLocaleScope english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // This separator is kept for the whole process and not by a scope. The null QChar below gives
    // the choice back to the locale; without it the later tests would show commas.
    SetShownDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(ShownDecimal(62.456, 2), QStringLiteral("62,46"));
    EXPECT_EQ(FloatToStrDec(62.456, 2), QStringLiteral("62.46"));
    SetShownDecimalSeparator(QChar());
    EXPECT_EQ(ShownDecimal(62.456, 2), QStringLiteral("62.46"));
}

} // namespace
