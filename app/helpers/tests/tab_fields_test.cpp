// Reading a line's tab-separated fields in turn.
#include "helpers/tab_fields.h"

#include <gtest/gtest.h>

using namespace fer;

// Each call takes one field and its tab off the line, which is passed by reference. The empty
// third field reads "0", and so does "a b", because of the blank inside it.
TEST(TabFields, FieldsComeInTurnAndBlankOrEmptyReadAsZero)
{
    QString line = QStringLiteral("SCH01\t12\t\ta b\tlast");
    const char* expected[] = {"SCH01", "12", "0", "0", "last"};
    for (const char* e : expected)
        EXPECT_EQ(LitChampTab(line), QString::fromLatin1(e));
    EXPECT_TRUE(line.isEmpty());
    EXPECT_EQ(LitChampTab(line), "0") << "past the end of the line";
}

TEST(TabFields, TrailingTabLeavesAnEmptyLastField)
{
    QString line = QStringLiteral("7\t");
    EXPECT_EQ(LitChampTab(line), "7");
    EXPECT_EQ(line, "");
    EXPECT_EQ(LitChampTab(line), "0");
}
