// The save history's rows: written into a database that holds the table, and
// left out without a message where a caller takes the table as optional.
#include "document/save_history.h"
#include "document/side_files.h"
#include "platform/testing/test_application.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace fer;

namespace {

// A database of one unrelated table: a configuration without the history.
void MakeDatabaseWithoutHistory(const QString& file)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Options (Name TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

enum class TDatabase { WithTable, WithoutTable, Missing };

struct TCase {
    const char* name;
    TDatabase database;
    TSaveHistoryWrite how;
    bool ok;
    bool errorSaid;
    size_t rows;
};

class SaveHistoryWrite : public ::testing::TestWithParam<TCase> {};

TEST_P(SaveHistoryWrite, TheRowGoesInWhereTheTableIsAndAnOptionalTableMissingIsNoError)
{
    platform::test_support::app();
    const TCase& c = GetParam();
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("afrcfg.cfg"));
    if (c.database == TDatabase::WithTable)
        EnsureProjectCfgTables(cfg, true);
    else if (c.database == TDatabase::WithoutTable)
        MakeDatabaseWithoutHistory(cfg);
    TSaveHistoryEvent e;
    e.newDocument = true;
    e.exeVersion = QStringLiteral("5.16.0.1");
    e.indiceG = QStringLiteral("B");
    QString error;
    EXPECT_EQ(AppendSaveHistory(cfg, e, &error, c.how), c.ok);
    EXPECT_EQ(!error.isEmpty(), c.errorSaid) << error.toStdString();
    const auto rows = ReadSaveHistory(cfg);
    ASSERT_EQ(rows.size(), c.rows);
    if (c.rows == 1) {
        EXPECT_EQ(rows[0].saveType, sNew);
        EXPECT_EQ(rows[0].indiceG, "B");
    }
    // An optional table is never made, nor a missing database.
    if (c.database == TDatabase::WithoutTable) {
        EXPECT_FALSE(HasSaveHistoryTable(cfg));
    }
    if (c.database == TDatabase::Missing) {
        EXPECT_FALSE(QFileInfo::exists(cfg));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveHistoryWrite,
    ::testing::Values(TCase{"Kept", TDatabase::WithTable, {}, true, false, 1},
                      TCase{"KeptInAWorkingCopy", TDatabase::WithTable, {true, true}, true, false, 1},
                      TCase{"OptionalTableMissing", TDatabase::WithoutTable, {true, true}, true, false, 0},
                      TCase{"TableMissing", TDatabase::WithoutTable, {}, false, true, 0},
                      TCase{"OptionalDatabaseMissing", TDatabase::Missing, {true, true}, true, false, 0},
                      TCase{"DatabaseMissing", TDatabase::Missing, {}, false, true, 0}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

} // namespace
