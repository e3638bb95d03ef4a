#include "platform/rtl/rtl_errors.h"
#include "platform/rtl/string_list.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(StringList, CommaTextSplitsOnCommasAndBlanksKeepsQuotedItems)
{
    TStringList l;
    l.SetCommaText(QStringLiteral("\"/usr/bin/Pravelo\" /tmp/a.afr  b,\"c, d\",\"say \"\"hi\"\"\",,"));
    ASSERT_EQ(l.Count(), 7);
    EXPECT_EQ(l[0], QStringLiteral("/usr/bin/Pravelo"));
    EXPECT_EQ(l[1], QStringLiteral("/tmp/a.afr"));
    EXPECT_EQ(l[2], QStringLiteral("b"));
    EXPECT_EQ(l[3], QStringLiteral("c, d"));
    EXPECT_EQ(l[4], QStringLiteral("say \"hi\""));
    EXPECT_EQ(l[5], QString());
    EXPECT_EQ(l[6], QString());
    TStringList round;
    round.SetCommaText(l.CommaText());
    EXPECT_EQ(round.items(), l.items());
    TStringList empty;
    empty.SetCommaText(QString());
    EXPECT_EQ(empty.Count(), 0);
}

TEST(StringList, ValuesNamesAndSortedDuplicates)
{
    TStringList l;
    l.Add(QStringLiteral("/AFR=model.afr"));
    l.Add(QStringLiteral("Key=1"));
    EXPECT_EQ(l.Values(QStringLiteral("/afr")), QStringLiteral("model.afr"));
    EXPECT_EQ(l.Names(1), QStringLiteral("Key"));
    l.SetValues(QStringLiteral("Key"), QStringLiteral("2"));
    EXPECT_EQ(l[1], QStringLiteral("Key=2"));
    l.SetValues(QStringLiteral("Key"), QString());
    EXPECT_EQ(l.Count(), 1);
    EXPECT_THROW(l[5], EListError);

    TStringList s;
    s.SetSorted(true);
    s.SetDuplicates(TDuplicates::dupIgnore);
    for (const char* t : {"b", "A", "a", "c"})
        s.Add(QString::fromLatin1(t));
    EXPECT_EQ(s.items(), (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(s.IndexOf(QStringLiteral("C")), 2);
    s.SetDuplicates(TDuplicates::dupError);
    EXPECT_THROW(s.Add(QStringLiteral("b")), EListError);
}

TEST(StringList, TextReadsAnyLineEnd)
{
    TStringList l;
    l.SetText(QStringLiteral("a\r\nb\nc\rd"));
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
}

} // namespace
