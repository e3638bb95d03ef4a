// The save history's rows: written into a database that holds the table, and
// left out without a message where a caller takes the table as optional.
#include "document/save_history.h"
#include "document/side_files.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"
#include "platform/testing/test_files.h"

#include <QFile>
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
    // Qt registers connections by name for the whole process, and adding a name already in use
    // replaces that connection, so each call takes a fresh one.
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block ends the handle's life before removeDatabase runs. Qt warns that the
        // connection is still in use if a QSqlDatabase or a query on it outlives that call.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Options (Name TEXT)"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Missing leaves the path without a file, whereas WithoutTable gives a real database that holds
// only an unrelated table.
enum class TDatabase { WithTable, WithoutTable, Missing };

struct TCase {
    const char* name;
    TDatabase database;
    // Its second flag makes the table optional; left as {}, a missing table or database makes the
    // write fail.
    TSaveHistoryWrite how;
    bool ok;
    bool errorSaid;
    // Rows read back after the write; a missing table or database counts as 0 rather than as a
    // failed read.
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
    // A new document gives a single row marked sNew, though saveType is left at its default here.
    e.newDocument = true;
    e.exeVersion = QStringLiteral("5.16.0.1");
    e.indiceG = QStringLiteral("B");
    QString error;
    EXPECT_EQ(AppendSaveHistory(cfg, e, &error, c.how), c.ok);
    EXPECT_EQ(!error.isEmpty(), c.errorSaid) << error.toStdString();
    // Reading comes before the checks on the file below, so those also show that neither the write
    // nor the read creates a database or a table.
    const auto rows = ReadSaveHistory(cfg);
    // Stops the test on a wrong count, since rows[0] is indexed below.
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

// The case names become part of the test names, so GoogleTest needs them unique and without
// spaces. TableMissing, for example, expects false, a message and 0 rows, while
// OptionalTableMissing on the same database expects true, no message and 0 rows.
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

namespace {

// Each row's values and SQL types, the date of the row written now left out.
QStringList RowsAsStored(const QString& file)
{
    platform::SqlConnection db(file, platform::TConnectMode::cmRead);
    db.open();
    // The typeof columns tell a NULL from an empty text, which toString would both turn into "".
    // Only the row with the highest IDVersion has its date replaced by 'now', and only above
    // 40000; older rows keep theirs, so a difference there still shows.
    platform::SqlRecordset rs = db.select(QStringLiteral(
        "SELECT IDVersion, ExeVersion, typeof(ExeVersion), SaveType, typeof(SaveType), IndiceG, typeof(IndiceG), "
        "CASE WHEN DateMaj > 40000 AND IDVersion = (SELECT max(IDVersion) FROM SaveHistory) THEN 'now' ELSE "
        "DateMaj END, typeof(DateMaj), Advancement, UserName, typeof(UserName), UserInitials, typeof(UserInitials) "
        "FROM SaveHistory ORDER BY IDVersion"));
    QStringList rows;
    for (rs.first(); !rs.eof(); rs.next()) {
        QStringList fields;
        // The bound must equal the number of columns selected above, typeof ones included.
        for (int f = 0; f < 14; ++f)
            fields << rs.value(f).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

// Written through a connection the window holds open, the rows are those a
// private connection writes: same values, same NULLs, same types.
TEST(SaveHistoryOnConnection, TheRowsAreThoseOfAPrivateConnection)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("Usine.afr"));
    ASSERT_TRUE(platform::test_support::WriteFileBytes(project, "project"));
    struct TEventCase {
        const char* name;
        bool newDocument;
        TSaveType type;
        QString indiceG, userName;
    };
    // QString() is null and QStringLiteral("") is empty but not null, so the cases cover text,
    // null and empty values, which may be stored differently.
    const TEventCase cases[] = {
        {"first save of an existing project", false, sMaj, QStringLiteral("C"), QString()},
        {"conversion", false, sConvert, QString(), QStringLiteral("Jeanne")},
        {"new project", true, sMaj, QStringLiteral(""), QStringLiteral("")},
    };
    for (const TEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString viaFile = dir.filePath(QStringLiteral("file.cfg"));
        const QString viaConnection = dir.filePath(QStringLiteral("connection.cfg"));
        // Both files start afresh for each case: QFile::copy refuses an existing target, and rows
        // left in the first file would add to the count.
        QFile::remove(viaFile);
        QFile::remove(viaConnection);
        EnsureProjectCfgTables(viaFile, true);
        // Copying the prepared database gives both writes the same starting tables, so a later
        // difference comes from the writes alone.
        ASSERT_TRUE(QFile::copy(viaFile, viaConnection));
        TSaveHistoryEvent e;
        e.newDocument = c.newDocument;
        e.saveType = c.type;
        e.origin.OrgVersion = 5;
        e.origin.OrgRevision = 12;
        e.origin.Version = 5;
        e.origin.Revision = 16;
        e.dateCreation = 45000.5;
        e.fileName = project;
        e.indiceG = c.indiceG;
        e.status = 3;
        e.exeVersion = QStringLiteral("5.16.0.1");
        e.userName = c.userName;
        e.userInitials = QStringLiteral("JD");
        QString fileError, connectionError;
        ASSERT_TRUE(AppendSaveHistory(viaFile, e, &fileError, {true, true})) << fileError.toStdString();
        {
            // The block closes this connection before RowsAsStored opens the file through its own.
            platform::SqlConnection db(viaConnection);
            db.setDiskSync(false);
            db.open();
            ASSERT_TRUE(AppendSaveHistory(db, e, &connectionError, {true, true})) << connectionError.toStdString();
        }
        const QStringList rows = RowsAsStored(viaConnection);
        // A fixed count keeps two equally empty results from passing the comparison below: 1 row
        // for a new document, 3 for an existing one.
        EXPECT_EQ(rows.size(), c.newDocument ? 1 : 3);
        EXPECT_EQ(rows, RowsAsStored(viaFile));
    }
}

TEST(SaveHistoryOnConnection, AMissingTableIsNoErrorOnlyWhenOptional)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("afrcfg.cfg"));
    MakeDatabaseWithoutHistory(cfg);
    platform::SqlConnection db(cfg);
    db.open();
    TSaveHistoryEvent e;
    e.newDocument = true;
    QString error;
    EXPECT_TRUE(AppendSaveHistory(db, e, &error, {true, true}));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(db.tableExists(QStringLiteral("SaveHistory")));
    // Same event and connection with only the second flag changed, and the table was just seen to
    // be absent, so that flag alone turns success into failure. The error was empty until now, so
    // the text checked next comes from this call.
    EXPECT_FALSE(AppendSaveHistory(db, e, &error, {true, false}));
    EXPECT_TRUE(error.contains(QStringLiteral("SaveHistory"))) << error.toStdString();
}
