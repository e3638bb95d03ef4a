// The labels of the arc fault devices, read once while a span of disk look-ups
// lives and read afresh after it.
#include "catalogues/tests/field_list_in_module.h"
#include "platform/files/disk_lookups.h"
#include "protection/breaker_rows.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

TEST(ArcFaultLabels, AnswerAsTheFieldListDoesAndAreReadAfreshOutsideTheSpan)
{
    test::TFieldListInModule list(
        {QStringLiteral("INSERT INTO FieldList_Orvo VALUES "
                        "('DISJ', 'AFD', 'DDA', 'Sans\r\nAvec\r\n', '', 'FRA'),"
                        "('DISJ', 'AFD', 'AFDD', 'Without\nWith', '', 'ENG')"),
         QStringLiteral("INSERT INTO FieldList_Users VALUES ('DISJ', 'AFD', 'DDA', 'Non\nOui', '', 'FRA')")});
    TPrintModule1* module = &list.Module();

    const QStringList fra{QStringLiteral("Sans"), QStringLiteral("Avec"), QString()};
    const QStringList eng{QStringLiteral("Without"), QStringLiteral("With")};
    const QStringList users{QStringLiteral("Non"), QStringLiteral("Oui")};
    EXPECT_EQ(ArcFaultLabels(), fra);
    {
        const platform::DiskLookupScope run;
        EXPECT_EQ(ArcFaultLabels(), fra);
        EXPECT_EQ(ArcFaultLabels(), fra);
        // Another language, or the users' list while printing, within the span are read as they are.
        module->FCurrentLanguageShort = QStringLiteral("ENG");
        EXPECT_EQ(ArcFaultLabels(), eng);
        module->FCurrentLanguageShort = QStringLiteral("FRA");
        module->InPrinting = true;
        EXPECT_EQ(ArcFaultLabels(), users);
        module->InPrinting = false;
        EXPECT_EQ(ArcFaultLabels(), fra);
    }
    // The list changed between two runs: the next run reads the new one.
    module->TranslateDataBase.execute(
        QStringLiteral("UPDATE FieldList_Orvo SET PickList = 'Un\nDeux' WHERE Language = 'FRA'"));
    list.Reopen();
    const QStringList changed{QStringLiteral("Un"), QStringLiteral("Deux")};
    {
        const platform::DiskLookupScope next;
        EXPECT_EQ(ArcFaultLabels(), changed);
    }
    EXPECT_EQ(ArcFaultLabels(), changed);
}

} // namespace
