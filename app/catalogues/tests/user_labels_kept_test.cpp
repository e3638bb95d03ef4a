// The user labels of the program's field list, read once while a span of disk
// look-ups lives and read afresh after it.
#include "catalogues/catalogue_databases.h"
#include "catalogues/tests/field_list_in_module.h"
#include "platform/files/disk_lookups.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(UserLabelsKept, AnswerAsTheFieldListDoesAndAreReadAfreshOutsideTheSpan)
{
    test::TFieldListInModule list(
        {QStringLiteral("INSERT INTO FieldList_Users VALUES "
                        "('WRK', 'LES', 'Liaison', '', '', 'FRA'),"
                        "('WRK', 'LES', 'Link', '', '', 'ENG'),"
                        "('WRK', 'LONG', 'Longueur', '', '', 'FRA'),"
                        "('WRK', 'VIDE', '', '', '', 'FRA')")});
    TPrintModule1* module = &list.Module();

    const auto label = [](const char* table, const char* field) {
        return LabelOfFieldUSER(QLatin1String(table), QLatin1String(field));
    };
    struct TCase {
        const char* Table;
        const char* Field;
        const char* Fra;
    };
    // Asked in turn and again, an empty label and a missing field (both the field's own name).
    const TCase cases[] = {{"WRK", "LES", "Liaison"}, {"WRK", "LONG", "Longueur"}, {"WRK", "LES", "Liaison"},
                           {"WRK", "VIDE", "VIDE"},   {"XX", "LES", "LES"},        {"WRK", "LONG", "Longueur"}};
    for (const TCase& c : cases)
        EXPECT_EQ(label(c.Table, c.Field), QLatin1String(c.Fra)) << c.Table << "." << c.Field << " outside";
    {
        const platform::DiskLookupScope run;
        for (const TCase& c : cases)
            EXPECT_EQ(label(c.Table, c.Field), QLatin1String(c.Fra)) << c.Table << "." << c.Field << " within";
        // Another language within the span is read in it.
        module->FCurrentLanguageShort = QStringLiteral("ENG");
        EXPECT_EQ(label("WRK", "LES"), QStringLiteral("Link"));
        module->FCurrentLanguageShort = QStringLiteral("FRA");
        EXPECT_EQ(label("WRK", "LES"), QStringLiteral("Liaison"));
    }
    // The field list changed between two runs: the next run reads the new label.
    module->TranslateDataBase.execute(QStringLiteral(
        "UPDATE FieldList_Users SET Label = 'Liaison (m)' WHERE Language = 'FRA' AND FieldName = 'LES'"));
    list.Reopen();
    {
        const platform::DiskLookupScope next;
        EXPECT_EQ(label("WRK", "LES"), QStringLiteral("Liaison (m)"));
    }
    EXPECT_EQ(label("WRK", "LES"), QStringLiteral("Liaison (m)"));
}

} // namespace
