// A section read whole gives each key the value a read of that key by name
// gives: the first line of a repeated name wins, whatever its letter case,
// quotes are dropped, and lines that hold no key are left out.
#include "platform/rtl/ini_document.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Case {
    const char* name;
    const char* text;
};

const Case kCases[] = {
    {"plain", "[S]\r\nA=1\r\nb = two \r\nC=\"quoted\"\r\n"},
    {"repeated names", "[S]\r\nKey=first\r\nkey=second\r\nKEY='third'\r\nOther=x\r\nother=y\r\n"},
    {"repeated quoted", "[S]\r\nQ=\"one\"\r\nq=two\r\n"},
    {"comments and blanks", "[S]\r\n; A=1\r\n\r\nnot a key\r\n=empty key\r\nA=2\r\n[T]\r\nA=3\r\n"},
    {"repeated section", "[S]\r\nA=1\r\n[s]\r\nA=2\r\nB=3\r\n"},
    {"letters outside ASCII", "[S]\r\n\xc3\xa9tat=1\r\n\xc3\x89TAT=2\r\nk=3\r\n\xe2\x84\xaa=4\r\nK=5\r\n"},
    {"half quotes", "[S]\r\nA=\"x\r\nB='\r\nC=\"\"\r\n"},
    {"no such section", "[T]\r\nA=1\r\n"},
};

TEST(IniReadEntries, EachKeyReadsAsItsLookUpByName)
{
    for (const Case& c : kCases) {
        TIniDocument d;
        d.parse(QString::fromUtf8(c.text));
        const auto entries = d.readEntries(QStringLiteral("s"));
        const auto raw = d.rawEntries(QStringLiteral("s"));
        ASSERT_EQ(entries.size(), raw.size()) << c.name;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].first, raw[i].first) << c.name;
            // A fresh document for each look-up, so that no key table of the first answers.
            TIniDocument fresh;
            fresh.parse(QString::fromUtf8(c.text));
            EXPECT_EQ(entries[i].second, fresh.readString(QStringLiteral("S"), entries[i].first, QStringLiteral("?")))
                << c.name << " / " << entries[i].first.toStdString();
        }
    }
}

TEST(IniReadEntries, RepeatedNameTakesItsFirstLine)
{
    TIniDocument d;
    d.parse(QStringLiteral("[S]\r\nKey=first\r\nkey=\"second\"\r\nB=b\r\nKEY=third\r\n"));
    const auto entries = d.readEntries(QStringLiteral("S"));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].first, QStringLiteral("key"));
    EXPECT_EQ(entries[1].second, QStringLiteral("first"));
    EXPECT_EQ(entries[2].second, QStringLiteral("b"));
    EXPECT_EQ(entries[3].second, QStringLiteral("first"));
}

} // namespace
