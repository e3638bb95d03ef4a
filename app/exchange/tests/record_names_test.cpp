// The rule by which the exchanges match a name of another record: letter
// case and the spaces around it set aside, nothing else; the record found
// is named as its list holds it.
#include "exchange/record_names.h"

#include <gtest/gtest.h>

using namespace fer;

TEST(RecordNames, ANameMatchesWithItsCaseAndSurroundingSpacesSetAsideOnly)
{
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"TGBT", "TGBT", true},     {"TGBT ", "TGBT", true},  {" TGBT", "TGBT", true},  {"tgbt", "TGBT", true},
        {"\tTGBT\t", "TGBT", true}, {"é", "É", true},         {"TGBT2", "TGBT", false}, {"TG BT", "TGBT", false},
        {"TD1", "TD10", false},     {"", "TGBT", false},      {"", "  ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(SameRecordName(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same);
        EXPECT_EQ(RecordNameKey(QString::fromUtf8(c.a)) == RecordNameKey(QString::fromUtf8(c.b)), c.same);
    }
    const QStringList boards = {"TGBT", "TD1", "Td2"};
    EXPECT_EQ(RecordNamed(boards, QStringLiteral(" td1 ")), QStringLiteral("TD1"));
    EXPECT_EQ(RecordNamed(boards, QStringLiteral("TD2")), QStringLiteral("Td2"));
    EXPECT_TRUE(RecordNamed(boards, QStringLiteral("TD9")).isEmpty());
    EXPECT_TRUE(RecordNamed(boards, QString()).isEmpty()) << "a blank names no record";
    EXPECT_EQ(RecordNameLookup(QStringLiteral(" TGBT ")), QStringLiteral("TGBT"));
}
