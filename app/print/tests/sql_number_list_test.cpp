// The whole-number lists written into the model queries' IN lists.
#include "print/documents/sql_number_list.h"

#include <gtest/gtest.h>

using namespace fer;

// Turns a typed list into the text of an IN list: whole numbers stay in order without blanks,
// other pieces are dropped, and -1 stands in when nothing is left.
TEST(SqlNumberList, OnlyWholeNumbersReachTheQueryAndAnEmptyListMatchesNothing)
{
    const struct {
        const char* list;
        const char* sql;
    } cases[] = {
        {"0,1,2", "0,1,2"},
        {" 3 , 7 ", "3,7"},
        {"1,2) OR 1=1 --", "1"},
        {"x,,y", "-1"},
        {"", "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqlNumberList(QString::fromLatin1(c.list)), QString::fromLatin1(c.sql)) << c.list;
}
