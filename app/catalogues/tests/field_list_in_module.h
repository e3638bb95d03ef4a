#pragma once
// Tests' field list: a temporary field-list database with the program's
// "FieldList_Orvo" and "FieldList_Users" tables, filled by the given
// statements and opened as the program's data module's translation database
// in French (a data module made for the test when the program has none).
// The module's database and language come back at the end, also after a
// failed assertion.
#include "catalogues/print_module.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace fer::test {

class TFieldListInModule {
public:
    explicit TFieldListInModule(const QStringList& inserts)
    {
        platform::test_support::app();
        const QString file = FDir.filePath(QStringLiteral("labels.fbt"));
        {
            platform::SqlConnection c(file);
            c.setCreateIfMissing(true);
            c.open();
            for (const char* table : {"FieldList_Orvo", "FieldList_Users"})
                c.execute(QStringLiteral("CREATE TABLE %1 (TableName TEXT, FieldName TEXT, Label TEXT, "
                                         "PickList TEXT, Description TEXT, Language TEXT)")
                              .arg(QLatin1String(table)));
            for (const QString& insert : inserts)
                c.execute(insert);
        }
        if (!PrintModule1()) {
            FOwn = std::make_unique<TPrintModule1>();
            SetPrintModule1(FOwn.get());
        }
        FModule = PrintModule1();
        FNameBefore = FModule->TranslateDataBase.databaseName();
        FLanguageBefore = FModule->FCurrentLanguageShort;
        FModule->CloseAll();
        FModule->TranslateDataBase.setDatabaseName(file);
        Reopen();
    }
    ~TFieldListInModule()
    {
        FModule->CloseAll();
        FModule->TranslateDataBase.setDatabaseName(FNameBefore);
        FModule->FCurrentLanguageShort = FLanguageBefore;
        if (FOwn)
            SetPrintModule1(nullptr);
    }
    TFieldListInModule(const TFieldListInModule&) = delete;
    TFieldListInModule& operator=(const TFieldListInModule&) = delete;

    TPrintModule1& Module() { return *FModule; }
    // The database opened again in French, as after a change made to it.
    void Reopen()
    {
        FModule->CloseAll();
        FModule->TranslateDataBase.open();
        FModule->FCurrentLanguageShort = QStringLiteral("FRA");
    }

private:
    QTemporaryDir FDir;
    std::unique_ptr<TPrintModule1> FOwn;
    TPrintModule1* FModule = nullptr;
    QString FNameBefore, FLanguageBefore;
};

} // namespace fer::test
