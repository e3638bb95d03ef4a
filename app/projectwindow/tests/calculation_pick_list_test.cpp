// The pick lists the calculation reads from the program's field list.
#include "catalogues/print_module.h"
#include "projectwindow/result_context.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace fer;

namespace {

TEST(CalculationPickList, EachAnswerHoldsTheLinesOfTheTextAsItReadsThen)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("labels.fbt"));
    {
        platform::SqlConnection c(file);
        c.setCreateIfMissing(true);
        c.open();
        c.execute(QStringLiteral("CREATE TABLE FieldList_Orvo (TableName TEXT, FieldName TEXT, Label TEXT, "
                                 "PickList TEXT, Description TEXT, Language TEXT)"));
        c.execute(QStringLiteral("INSERT INTO FieldList_Orvo VALUES "
                                 "('CI', 'Critere', 'Critère', 'Court-circuit\r\nCourant admissible\r\n', '', 'FRA'),"
                                 "('CI', 'Pose', 'Pose', 'A\nB\nC', '', 'FRA'),"
                                 "('CI', 'Vide', 'Vide', '', '', 'FRA'),"
                                 "('CI', 'Critere', 'Criterion', 'Short circuit\nAmpacity\nVoltage drop\n', '', 'ENG')"));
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

    const QStringList fra{QStringLiteral("Court-circuit"), QStringLiteral("Courant admissible")};
    const QStringList pose{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Asked again, asked in turn with another field, with an empty or a missing one.
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), fra);
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), fra);
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Pose")), pose);
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Vide")), QStringList());
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), fra);
    EXPECT_EQ(CalculationPickList(QStringLiteral("XX"), QStringLiteral("Rien")), QStringList());
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Pose")), pose);
    // Another language, then the list changed in the database and read again.
    module->FCurrentLanguageShort = QStringLiteral("ENG");
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")),
              (QStringList{QStringLiteral("Short circuit"), QStringLiteral("Ampacity"), QStringLiteral("Voltage drop")}));
    module->TranslateDataBase.execute(
        QStringLiteral("UPDATE FieldList_Orvo SET PickList = 'Un\nDeux' WHERE Language = 'FRA' AND FieldName = 'Critere'"));
    module->CloseAll();
    module->TranslateDataBase.open();
    module->FCurrentLanguageShort = QStringLiteral("FRA");
    EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")),
              (QStringList{QStringLiteral("Un"), QStringLiteral("Deux")}));

    module->CloseAll();
    module->TranslateDataBase.setDatabaseName(nameBefore);
    module->FCurrentLanguageShort = languageBefore;
    if (own) {
        SetPrintModule1(nullptr);
        own.reset();
    }
    // Without the program's data module there is no list.
    if (!PrintModule1()) {
        EXPECT_EQ(CalculationPickList(QStringLiteral("CI"), QStringLiteral("Critere")), QStringList());
    }
}

} // namespace
