// Which line of a section a key names: the profile rules (letter case and the
// blanks around a key ignored, comments and header-like lines never keys, the
// first of two spellings wins), for reads and for the line a write replaces.
#include "platform/rtl/ini_document.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const QString kText = QStringLiteral("[S]\r\n"
                                     "; Commented=1\r\n"
                                     "   ;Indented=2\r\n"
                                     "[NoClose=3\r\n"
                                     "  Spaced Key  =  4  \r\n"
                                     "Width=5\r\n"
                                     "WIDTH=6\r\n"
                                     "WidthMax=7\r\n"
                                     "noequals\r\n"
                                     "=8\r\n"
                                     "\u00c9tat=9\r\n"
                                     "Quoted=\"10\"\r\n");

TEST(IniKeyLookup, KeysFollowTheProfileRules)
{
    struct Case {
        const char* key;
        bool found;
        const char* value;
    };
    const Case cases[] = {
        {"Commented", false, ""},   {";Commented", false, ""}, {"Indented", false, ""},
        {"[NoClose", false, ""},   {"spaced key", true, "4"}, {"Spaced Key", true, "4"},
        {"width", true, "5"},       {"WidthMax", true, "7"},   {"Widt", false, ""},
        {"noequals", false, ""},    {"", true, "8"},           {"Quoted", true, "10"},
        {"Missing", false, ""},
    };
    TIniDocument d;
    d.parse(kText);
    for (const Case& c : cases) {
        const QString key = QString::fromUtf8(c.key);
        EXPECT_EQ(d.valueExists(QStringLiteral("s"), key), c.found) << c.key;
        EXPECT_EQ(d.readString(QStringLiteral("S"), key, QStringLiteral("-")),
                  c.found ? QString::fromUtf8(c.value) : QStringLiteral("-"))
            << c.key;
    }
    // Letters beyond ASCII ignore their case too.
    EXPECT_EQ(d.readString(QStringLiteral("S"), QStringLiteral("\u00e9TAT"), QString()), QStringLiteral("9"));
}

TEST(IniKeyLookup, AWriteReplacesTheLineAReadFinds)
{
    TIniDocument d;
    d.parse(kText);
    d.writeString(QStringLiteral("S"), QStringLiteral("width"), QStringLiteral("50"));
    d.writeString(QStringLiteral("S"), QStringLiteral("spaced key"), QStringLiteral("40"));
    d.writeString(QStringLiteral("S"), QStringLiteral("Commented"), QStringLiteral("1"));
    QString expected = kText;
    expected.replace(QStringLiteral("Width=5"), QStringLiteral("Width=50"));
    expected.replace(QStringLiteral("  Spaced Key  =  4  "), QStringLiteral("  Spaced Key  =40"));
    expected.append(QStringLiteral("Commented=1\r\n"));
    EXPECT_EQ(d.serialize(), expected);
    // Writing what a line already holds changes nothing.
    TIniDocument same;
    same.parse(kText);
    same.writeString(QStringLiteral("S"), QStringLiteral("WIDTHMAX"), QStringLiteral("7"));
    EXPECT_FALSE(same.modified());
    EXPECT_EQ(same.serialize(), kText);
}

} // namespace
