/*
 * Checks where a terminal's name and number are written beside a symbol, and how a number range is
 * spelled. TerminalTexts turns the two position settings into a list of placed texts, which Placed
 * flattens into one string so that a whole layout is compared at once. The order of the texts
 * counts in that comparison. TerminalNumberText is checked on its own for the ranges.
 */
#include "boarddiagram/terminal_texts.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// The texts as "L:text" / "R:text", numbers marked "#".
QString Placed(const QVector<TTerminalText>& texts)
{
    QStringList out;
    for (const TTerminalText& t : texts)
        out << QString(t.right ? u'R' : u'L') + (t.number ? QStringLiteral("#") : QString()) + u':' + t.text;
    return out.join(u'|');
}

} // namespace

TEST(TerminalTexts, TheTwoPositionsPlaceTheNameAndTheNumber)
{
    // `bornier` places the name: 0 nowhere, 1 left, 2 right. `borne` places the number: 0 nowhere,
    // 1 on a line below the name, 2 after the name on its line, 3 alone on the left, 4 alone on
    // the right. So 2 and 3 together give "R:X1|L#:4".
    struct Case {
        int bornier, borne;
        bool en, dxf;
        const char* name;
        const char* number;
        const char* expected;
    };
    const Case cases[] = {
        {1, 0, false, false, "X1", "4", "L:X1"},
        {2, 5, false, false, "X1", "4", "R:X1"},
        {1, 1, false, false, "X1", "4", "L:X1\n4"},
        {2, 1, false, false, "X1", "4", "R:X1\n4"},
        {1, 2, false, false, "X1", "4", "L:X1 4"},
        {1, 2, true, false, "X1", "4", "L:X1:4"},
        {1, 3, false, false, "X1", "4", "L:X1|L#:4"},
        {2, 3, false, false, "X1", "4", "R:X1|L#:4"},
        {1, 4, false, false, "X1", "4", "L:X1|R#:4"},
        {2, 4, true, false, "X1", "4", "R:X1:|R#:4"},
        // No name position: only the number's own positions write it.
        {0, 1, false, false, "X1", "4", ""},
        {0, 2, false, false, "X1", "4", ""},
        {0, 3, false, false, "X1", "4", "L#:4"},
        {0, 4, false, false, "X1", "4", "R#:4"},
        // Empty parts are one blank; EN 61082 adds ":" only before a number.
        {1, 2, true, false, "X1", "", "L:X1 "},
        {1, 3, false, false, "", "7", "L: |L#:7"},
        // A range reads with dots.
        {2, 4, false, false, "X2", "1-3", "R:X2|R#:1...3"},
        {2, 4, false, false, "X2", "A-B", "R:X2|R#:A-B"},
        // In a DXF export each text stands alone on the right.
        {1, 1, false, true, "X1", "4", "R:X1|R#:4"},
        {1, 0, false, true, "X1", "4", "R:X1"},
        {0, 2, false, true, "X1", "4", "R#:4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bornier << "/" << c.borne << " en " << c.en << " dxf " << c.dxf);
        EXPECT_EQ(Placed(TerminalTexts(QString::fromLatin1(c.name), QString::fromLatin1(c.number), c.bornier, c.borne,
                                       c.en, c.dxf))
                      .toStdString(),
                  c.expected);
    }
}

// Only the part after the hyphen must be a number, so "A-2" takes dots. A second hyphen or an
// empty end leaves the text unchanged.
TEST(TerminalTexts, OnlyARangeEndingInAWholeNumberTakesDots)
{
    EXPECT_EQ(TerminalNumberText(QStringLiteral("12-15")), QStringLiteral("12...15"));
    EXPECT_EQ(TerminalNumberText(QStringLiteral("A-2")), QStringLiteral("A...2"));
    EXPECT_EQ(TerminalNumberText(QStringLiteral("1-2-3")), QStringLiteral("1-2-3"));
    EXPECT_EQ(TerminalNumberText(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(TerminalNumberText(QStringLiteral("3-")), QStringLiteral("3-"));
}
