// The labels of the arc fault devices, read once while a span of disk look-ups
// lives and read afresh after it.
#include "catalogues/print_module.h"
#include "platform/files/disk_lookups.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "protection/breaker_rows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

TEST(ArcFaultLabels, AnswerAsTheFieldListDoesAndAreReadAfreshOutsideTheSpan)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("labels.fbt"));
    {
        platform::SqlConnection c(file);
        c.setCreateIfMissing(true);
        c.open();
        for (const char* table : {"FieldList_Orvo", "FieldList_Users"})
            c.execute(QStringLiteral("CREATE TABLE %1 (TableName TEXT, FieldName TEXT, Label TEXT, "
                                     "PickList TEXT, Description TEXT, Language TEXT)")
                          .arg(QLatin1String(table)));
        c.execute(QStringLiteral("INSERT INTO FieldList_Orvo VALUES "
                                 "('DISJ', 'AFD', 'DDA', 'Sans\r\nAvec\r\n', '', 'FRA'),"
                                 "('DISJ', 'AFD', 'AFDD', 'Without\nWith', '', 'ENG')"));
        c.execute(QStringLiteral("INSERT INTO FieldList_Users VALUES ('DISJ', 'AFD', 'DDA', 'Non\nOui', '', 'FRA')"));
    }
    std::unique_ptr<TPrintModule1> own;
    if (!PrintModule1()) {
        own = std::make_unique<TPrintModule1>();
        SetPrintModule1(own.get());
    }
    TPrintModule1* module = PrintModule1();
    const QString nameBefore = module->TranslateDataBase.databaseName();
    const QString languageBefore = module->FCurrentLanguageShort;
    module->CloseAll();
    module->TranslateDataBase.setDatabaseName(file);
    module->TranslateDataBase.open();
    module->FCurrentLanguageShort = QStringLiteral("FRA");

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
    module->CloseAll();
    module->TranslateDataBase.open();
    module->FCurrentLanguageShort = QStringLiteral("FRA");
    const QStringList changed{QStringLiteral("Un"), QStringLiteral("Deux")};
    {
        const platform::DiskLookupScope next;
        EXPECT_EQ(ArcFaultLabels(), changed);
    }
    EXPECT_EQ(ArcFaultLabels(), changed);

    module->CloseAll();
    module->TranslateDataBase.setDatabaseName(nameBefore);
    module->FCurrentLanguageShort = languageBefore;
    if (own) {
        SetPrintModule1(nullptr);
        own.reset();
    }
}

} // namespace
