// Number cells: values set without their text, stored integer forms, and the
// search through number cells.
#include "platform/spread/spread_sheet.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace platform::spread;

namespace {

// Builds a number cell type with no style flags, so separator and currency stay off until a test
// sets them. With the default right of 2, a stored 1234.5 shows as 1234.50.
TSS_CellType floatType(double min, double max, int16_t right = 2)
{
    TSS_CellType t = defaultCellType();
    t.Typ = SS_TYPE_FLOAT;
    t.Style = 0;
    t.Float.Min = min;
    t.Float.Max = max;
    t.Float.Right = right;
    return t;
}

// Values of every kind: exact halves, long fractions, negatives, tiny and huge ones.
std::vector<double> sampleValues()
{
    // 1.005 and 2.675 have no exact double and lie just below the half, so two decimals give 1.00
    // and 2.67, while 0.125 is a true half. 5e-324 and 1.7976931348623157e308 are the smallest and
    // largest positive doubles.
    std::vector<double> v = {0,      -0.0,    0.5,     1.5,     2.5,    -0.5,   0.125,   0.375,  -1.25,
                             1.005,  2.675,   12.25,   99.996,  100,    1e9,    1e15,    1e16,   1e21,
                             1e22,   1e-5,    1.5e-5,  0.0001,  0.001,  1e-300, 5e-324,  0.1,    1.0 / 3,
                             2.0 / 3, 123456.789, 830054400000.0, 1.7976931348623157e308, -2.5e-7};
    // The fixed seed makes a failure repeatable from run to run.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 4000; ++i) {
        // The remainder is cast to int before 12 is taken off, as unsigned arithmetic would wrap
        // below zero. The exponent runs from -12 to 17.
        const double x = u(rng) * std::pow(10.0, int(rng() % 30) - 12) * ((rng() & 1) ? -1 : 1);
        v.push_back(x);
        v.push_back(std::round(x * 100) / 100);
        // Eighths are exact in binary, so values such as 0.125 and 0.375 turn up as real ties when
        // rounded to two decimals.
        v.push_back(std::round(x * 8) / 8);
        v.push_back(double(float(x)));
    }
    return v;
}

// Uses the text path as the reference: setNumber must accept, refuse and store just what setValue
// does with the same number written in fixed notation. The limits apply to the rounded value, so
// 99.996 with two decimals becomes 100.00, above a maximum of 99.999, though with three decimals
// it stays below.
TEST(SpreadSheetNumbers, SetNumberStoresWhatItsFixedTextWould)
{
    const TSS_CellType types[] = {floatType(0, 0), floatType(-1000, 1000), floatType(-100, 99.999),
                                  floatType(0, 1e9)};
    for (const TSS_CellType& type : types) {
        for (int decimals : {0, 1, 2, 3, 6, 15}) {
            SpreadSheet byText, byNumber;
            byText.setCellType(1, 1, 1, 1, type);
            byNumber.setCellType(1, 1, 1, 1, type);
            for (double v : sampleValues()) {
                // 17 significant digits identify a double exactly, so the trace is enough to
                // reproduce a failing value.
                SCOPED_TRACE(QStringLiteral("%1 with %2 decimals in [%3, %4]")
                                 .arg(v, 0, 'g', 17)
                                 .arg(decimals)
                                 .arg(type.Float.Min)
                                 .arg(type.Float.Max)
                                 .toStdString());
                // Both cells start from the same known content, so a value that is reported as
                // taken but not stored shows up as a leftover 7.
                byText.setValue(1, 1, QStringLiteral("7"));
                byNumber.setValue(1, 1, QStringLiteral("7"));
                const bool a = byText.setValue(1, 1, QString::number(v, 'f', decimals));
                const bool b = byNumber.setNumber(1, 1, v, decimals);
                ASSERT_EQ(a, b);
                ASSERT_EQ(byText.value(1, 1), byNumber.value(1, 1));
            }
        }
    }
}

// A new sheet's cell is not a number cell, so the number is kept as text with its trailing zero.
TEST(SpreadSheetNumbers, SetNumberInAnotherKindOfCellTakesTheFixedText)
{
    SpreadSheet s;
    EXPECT_TRUE(s.setNumber(1, 1, 2.5, 2)); // an edit cell
    EXPECT_EQ(s.data(1, 1), "2.50");
    EXPECT_FALSE(s.setNumber(kMaxGridCols + 1, 1, 2.5, 2)); // outside the grid
}

// Accepted spellings are reduced to plain decimal digits with a minus sign where needed: 007
// becomes 7, +5 becomes 5 and -0 becomes 0. A refused text must leave the earlier value in place,
// so the stored column is not used in those rows.
TEST(SpreadSheetNumbers, IntegerValuesAreStoredInOneForm)
{
    struct Case {
        const char* value;
        bool bounded; // within -100..100, else the whole 32-bit range
        bool taken;
        const char* stored;
    };
    const Case cases[] = {
        {"42", true, true, "42"},
        {"-42", true, true, "-42"},
        {"0", true, true, "0"},
        {"007", true, true, "7"},
        {"+5", true, true, "5"},
        {"-0", true, true, "0"},
        {" 12 ", true, true, "12"},
        {"2147483647", false, true, "2147483647"},
        {"-2147483648", false, true, "-2147483648"},
        {"2147483648", false, false, ""},
        {"101", true, false, ""},
        {"-101", true, false, ""},
        {"1.5", true, false, ""},
        {"-", true, false, ""},
        {"12a", true, false, ""},
    };
    TSS_CellType bounded = defaultCellType();
    bounded.Typ = SS_TYPE_INTEGER;
    bounded.Integer.Min = -100;
    bounded.Integer.Max = 100;
    TSS_CellType open = bounded;
    // Two limits of 0 mean no limits of the cell's own, not a cell that takes 0 alone: 2147483647
    // is accepted, and 2147483648, one past the 32-bit range, is refused.
    open.Integer.Min = open.Integer.Max = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SpreadSheet s;
        s.setCellType(1, 1, 1, 1, c.bounded ? bounded : open);
        s.setValue(1, 1, QStringLiteral("3"));
        EXPECT_EQ(s.setValue(1, 1, QString::fromLatin1(c.value)), c.taken);
        EXPECT_EQ(s.value(1, 1), c.taken ? QString::fromLatin1(c.stored) : QStringLiteral("3"));
    }
}

// The search must match the number as shown, with its signs and padding, not as stored. In these
// cases flag 2 accepts a part of the text, 0 asks for the whole text, and 10 adds case sensitivity
// to 2, so f1 no longer finds F1.
TEST(SpreadSheetNumbers, SearchFindsWhatNumberCellsShow)
{
    struct Case {
        const char* name;
        int32_t style;
        TSSFloatFormat format; // the cell's own signs (0: the grid's)
        const char* text;
        int16_t flags;
        bool found;
    };
    const Case cases[] = {
        {"digits", 0, {}, "234", 2, true},
        {"whole text", 0, {}, "1234.50", 0, true},
        {"minus", 0, {}, "-8", 2, true},
        {"letters never", 0, {}, "introuvable", 2, false},
        {"dot of a comma cell", 0, {0, u',', 0}, ".", 2, false},
        {"comma of a comma cell", 0, {0, u',', 0}, "4,5", 2, true},
        {"separator shown", FS_SEPARATOR, {0, 0, u' '}, "1 234", 2, true},
        {"separator not shown", 0, {0, 0, u' '}, "1 234", 2, false},
        {"currency shown", FS_MONEY, {u'F', 0, 0}, "f1", 2, true},
        {"currency case-sensitive", FS_MONEY, {u'F', 0, 0}, "f1", 10, false},
        {"currency not shown", 0, {u'F', 0, 0}, "F1", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpreadSheet s;
        // The grid's own signs, in the order currency, decimal, separator; a cell format with a 0
        // falls back to them.
        s.settings.defFloatFormat = {u'$', u'.', u','};
        TSS_CellType t = floatType(-1e9, 1e9);
        t.Style = c.style;
        // An all-zero format leaves fSetFormat alone, so those cases run on the grid's signs.
        if (c.format.cCurrencySign || c.format.cDecimalSign || c.format.cSeparator) {
            t.Float.fSetFormat = true;
            t.Float.Format = c.format;
        }
        // Row -1 applies the type to the whole column, which covers rows 2 and 3 filled below.
        s.setCellType(1, -1, 1, -1, t);
        s.setValue(1, 2, QStringLiteral("1234.5"));
        s.setValue(1, 3, QStringLiteral("-8"));
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(s.searchCol(1, 0, -1, text, c.flags) > 0, c.found) << s.data(1, 2).toStdString();
        // Each row holds one of the two values, so a hit in either counts: -8 is found through row
        // 3, 234 through row 2.
        EXPECT_EQ(s.searchRow(2, 0, -1, text, c.flags) > 0 || s.searchRow(3, 0, -1, text, c.flags) > 0, c.found);
    }
}

TEST(SpreadSheetNumbers, SearchReadsATextKeptInANumberCell)
{
    // A text that does not fit a new number type stays in the cell as it was, and shows.
    SpreadSheet s;
    // The text goes in before the type, since the number type would be asked to accept abc if the
    // order were reversed.
    s.setData(1, 1, QStringLiteral("abc"));
    s.setCellType(1, 1, 1, 1, floatType(0, 10));
    ASSERT_EQ(s.data(1, 1), "abc");
    EXPECT_EQ(s.searchCol(1, 0, -1, QStringLiteral("b"), 2), 1);
    EXPECT_EQ(s.searchRow(1, 0, -1, QStringLiteral("abc"), 0), 1);
}

// Checks one direction: floatTextCanHold must not rule out a text that a shown number contains. It
// says nothing about texts that the number does not contain.
TEST(SpreadSheetNumbers, EveryPartOfAShownNumberPassesTheSignCheck)
{
    std::mt19937_64 rng(3);
    std::uniform_real_distribution<double> u(-1e7, 1e7);
    TextContext cx;
    cx.decimal = u',';
    cx.thousands = u'.';
    cx.currency = QChar(0x20AC);
    for (int32_t style : {0, int32_t(FS_SEPARATOR), int32_t(FS_MONEY), int32_t(FS_SEPARATOR | FS_MONEY)}) {
        TSS_CellType t = floatType(0, 0, 3);
        t.Style = style;
        for (int i = 0; i < 300; ++i) {
            const QString shown = storedToData(t, QString::number(u(rng), 'g', 12), cx);
            // Walks every non-empty substring by start and length; a shown text of 5 characters
            // gives 15 of them.
            for (qsizetype a = 0; a < shown.size(); ++a)
                for (qsizetype n = 1; a + n <= shown.size(); ++n)
                    ASSERT_TRUE(floatTextCanHold(t, cx, shown.mid(a, n), Qt::CaseSensitive))
                        << shown.toStdString() << " " << shown.mid(a, n).toStdString();
        }
    }
}

} // namespace
