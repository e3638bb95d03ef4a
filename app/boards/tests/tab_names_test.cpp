// A name looked for among the tabs is found as QStringList::contains finds
// it, letter case aside: ASCII letters, accented letters, letters whose
// folding leaves ASCII, names of other lengths.
#include "boards/tab_names.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(TabNames, ANameIsFoundAsTheListFindsItLetterCaseAside)
{
    const QStringList tabs = {QStringLiteral("TGBT"), QStringLiteral("TD1"), QStringLiteral("td12"),
                              QStringLiteral("Armoire é"), QStringLiteral("KUISINE"), QStringLiteral("ſalle"),
                              QStringLiteral("TD[1]"), QString()};
    const QString queries[] = {
        QStringLiteral("tgbt"),      QStringLiteral("TGBT"),      QStringLiteral("TGB"),       QStringLiteral("TGBT "),
        QStringLiteral("Td1"),       QStringLiteral("TD12"),      QStringLiteral("TD2"),       QStringLiteral("ARMOIRE É"),
        QStringLiteral("armoire e"), QStringLiteral("\u212AUISINE"), QStringLiteral("kuisine"), QStringLiteral("SALLE"),
        QStringLiteral("salle"),     QStringLiteral("td{1}"),     QStringLiteral("TD[1]"),     QString(),
        QStringLiteral("@GBT"),      QStringLiteral("`gbt"),
    };
    for (const QString& q : queries)
        EXPECT_EQ(TabNamesHold(tabs, q), tabs.contains(q, Qt::CaseInsensitive)) << q.toStdString();
    EXPECT_FALSE(TabNamesHold({}, QStringLiteral("TD1")));
    EXPECT_TRUE(TabNamesHold(tabs, QStringLiteral("td1")));
    EXPECT_FALSE(TabNamesHold(tabs, QStringLiteral("td[2]")));
}

} // namespace
