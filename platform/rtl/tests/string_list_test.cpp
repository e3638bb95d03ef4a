/*
 * These tests pin down how a string list splits, joins, looks up and orders its items. Comma text
 * and line text are each set and then written out again, which shows both the tolerant reading and
 * the one form written. The sorted tests add items out of order and compare the resulting
 * positions, where the duplicates mode, the case setting and the default locale decide what is
 * kept and where.
 */
#include "platform/rtl/rtl_errors.h"
#include "platform/rtl/string_list.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(StringList, CommaTextSplitsOnCommasAndBlanksKeepsQuotedItems)
{
    TStringList l;
    // Two blanks in a row part items once, a doubled quote inside quotes stands for one, and the
    // two closing commas give the two empty items 5 and 6.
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
    // Empty text means no items, not one empty item.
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
    // Setting an empty value removes the whole line, so one of the two items is left.
    l.SetValues(QStringLiteral("Key"), QString());
    EXPECT_EQ(l.Count(), 1);
    EXPECT_THROW(l[5], EListError);

    TStringList s;
    s.SetSorted(true);
    s.SetDuplicates(TDuplicates::dupIgnore);
    // "a" equals the "A" already held when case is ignored, so dupIgnore drops it and three items
    // remain.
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
    // CR LF counts as one line end, not two. Text() writes CR LF after each item, the last
    // included.
    l.SetText(QStringLiteral("a\r\nb\nc\rd"));
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
}

// Sorted lists follow the user's language: accented capitals sort with their
// letter; equal texts stay those equal letter by letter (case aside).
TEST(StringList, SortsInTheUsersLanguage)
{
    // The member takes the current default before the constructor body replaces it, and the
    // destructor puts it back, so later tests keep their locale.
    struct DefaultLocale {
        QLocale saved;
        explicit DefaultLocale(const QLocale& l) { QLocale::setDefault(l); }
        ~DefaultLocale() { QLocale::setDefault(saved); }
    } french(QLocale(QLocale::French, QLocale::France));
    TStringList l;
    l.SetSorted(true);
    for (const char* name : {"Zimbabwe", "États-Unis", "Espagne", "Égypte", "Allemagne", "eau", "Eau", "Équateur"})
        l.Add(QString::fromUtf8(name));
    // Ordering looks past the accents (g, q, s, t after the E), yet "Equateur" is not found below
    // because accents still count for equality. "Eau" is dropped as a duplicate of "eau".
    const QStringList expected = {QStringLiteral("Allemagne"), QStringLiteral("eau"),
                                  QString::fromUtf8("Égypte"), QString::fromUtf8("Équateur"),
                                  QStringLiteral("Espagne"),   QString::fromUtf8("États-Unis"),
                                  QStringLiteral("Zimbabwe")};
    EXPECT_EQ(l.items(), expected);
    EXPECT_EQ(l.IndexOf(QString::fromUtf8("équateur")), 3);
    EXPECT_EQ(l.IndexOf(QStringLiteral("Equateur")), -1);
    EXPECT_EQ(l.IndexOf(QStringLiteral("EAU")), 1);
    TStringList cs;
    cs.SetCaseSensitive(true);
    cs.SetSorted(true);
    cs.SetDuplicates(TDuplicates::dupAccept);
    for (const char* name : {"b", "B", "a", "A", "b"})
        cs.Add(QString::fromLatin1(name));
    EXPECT_EQ(cs.Count(), 5);
    // The first test keeps -1 from being used as an index. The found item must be the capital
    // itself, not a neighbouring "b".
    EXPECT_EQ(cs.IndexOf(QStringLiteral("B")) >= 0 && cs[cs.IndexOf(QStringLiteral("B"))] == QStringLiteral("B"), true);
    EXPECT_EQ(cs.IndexOf(QStringLiteral("c")), -1);
}

} // namespace
