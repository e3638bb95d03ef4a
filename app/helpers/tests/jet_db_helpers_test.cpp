#include "controls/record_dataset.h"
#include "controls/record_dataset_columns.h"
#include "helpers/jet_db_helpers.h"
#include "helpers/record_field_lists.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;
using platform::DialogTestHook;
using platform::SqlConnection;
using platform::SqlRecordset;
using platform::TFieldType;

namespace {

class JetHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        path = dir.filePath(QStringLiteral("afrcfg.cfg"));
        SqlConnection c(path);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(
            QStringLiteral("CREATE TABLE CablesTable (ID INTEGER, Nom TEXT(20));"
                           "INSERT INTO CablesTable VALUES (1, 'a'), (2, 'b');"));
    }
    int rows(const QString& table)
    {
        SqlConnection c(path);
        c.open();
        return c.select(QStringLiteral("SELECT * FROM ") + table).rowCount();
    }
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    QString path;
};

TEST_F(JetHelpersTest, ExecSqlListGoesPastAFailedStatement)
{
    SqlConnection c(path);
    EXPECT_TRUE(ExecSQLList(&c,
                            QStringList{QStringLiteral("INSERT INTO CablesTable VALUES (3, 'c')"),
                                        QStringLiteral("INSERT INTO Nowhere VALUES (1)"),
                                        QStringLiteral("DELETE * FROM CablesTable WHERE ID = 1")},
                            true));
    EXPECT_EQ(DialogTestHook::shown().size(), 1);
    EXPECT_TRUE(DialogTestHook::shown().back().content.contains(QStringLiteral("Nowhere")) ||
                DialogTestHook::shown().back().instruction.contains(QStringLiteral("Nowhere")));
    SqlConnection k(path);
    k.open();
    EXPECT_EQ(k.select(QStringLiteral("SELECT ID FROM CablesTable ORDER BY ID")).rowCount(), 2);
    EXPECT_EQ(k.select(QStringLiteral("SELECT * FROM CablesTable WHERE ID = 3")).rowCount(), 1);
}

TEST_F(JetHelpersTest, ExecSqlListOfNothingCommits)
{
    SqlConnection c(path);
    EXPECT_TRUE(ExecSQLList(&c, QStringList{}, true));
    EXPECT_FALSE(c.inTransaction());
    EXPECT_TRUE(DialogTestHook::shown().isEmpty());
}

TEST_F(JetHelpersTest, ExecSqlListStopsAndRollsBackOnALock)
{
    SqlConnection holder(path);
    holder.open();
    holder.beginTransaction();
    holder.execute(QStringLiteral("UPDATE CablesTable SET Nom = 'h'"));
    SqlConnection c(path);
    c.setBusyTimeout(100);
    EXPECT_FALSE(ExecSQLList(&c, QStringList{QStringLiteral("DELETE FROM CablesTable")}, true));
    ASSERT_EQ(DialogTestHook::shown().size(), 1);
    const auto& shown = DialogTestHook::shown().back();
    EXPECT_TRUE((shown.instruction + shown.content).contains(path));
    EXPECT_THROW(ExecSQLList(&c, QStringList{QStringLiteral("DELETE FROM CablesTable")}, false), platform::ESqlError);
    holder.rollback();
    EXPECT_EQ(rows(QStringLiteral("CablesTable")), 2);
}

TEST_F(JetHelpersTest, ExecSqlListBindsValues)
{
    SqlConnection c(path);
    const QString hostile = QStringLiteral("';DROP TABLE CablesTable;--");
    EXPECT_TRUE(ExecSQLList(
        &c, QList<TSqlStatement>{{QStringLiteral("INSERT INTO CablesTable VALUES (?, ?)"), {9, hostile}}}, true));
    EXPECT_EQ(GetLastFieldString(c, QStringLiteral("SELECT Nom FROM CablesTable WHERE ID = ?"), QString(), {9}),
              hostile);
    EXPECT_EQ(rows(QStringLiteral("CablesTable")), 3);
}

TEST_F(JetHelpersTest, TableExistsKeepsTheConnectionState)
{
    SqlConnection closed(path);
    EXPECT_TRUE(TableExists(&closed, QStringLiteral("cablestable")));
    EXPECT_FALSE(closed.isOpen());
    SqlConnection open(path);
    open.open();
    open.beginTransaction();
    open.execute(QStringLiteral("CREATE TABLE Fresh (x INTEGER)"));
    EXPECT_TRUE(TableExists(&open, QStringLiteral("Fresh")));
    EXPECT_TRUE(open.isOpen());
    EXPECT_TRUE(open.inTransaction()); // the open transaction survives the test
    open.rollback();
    EXPECT_FALSE(TableExists(&open, QStringLiteral("Fresh")));
    EXPECT_FALSE(TableExists(nullptr, QStringLiteral("CablesTable")));
    SqlConnection missing(dir.filePath(QStringLiteral("none.cfg")));
    EXPECT_FALSE(TableExists(&missing, QStringLiteral("CablesTable")));
}

TEST_F(JetHelpersTest, WaitTableExistsTriesElevenTimes)
{
    SqlConnection c(path);
    int pauses = 0;
    EXPECT_FALSE(WaitTableExists(&c, QStringLiteral("Never"), [&](int ms) {
        EXPECT_EQ(ms, 100);
        ++pauses;
    }));
    EXPECT_EQ(pauses, 10);
    pauses = 0;
    EXPECT_TRUE(WaitTableExists(&c, QStringLiteral("CablesTable"), [&](int) { ++pauses; }));
    EXPECT_EQ(pauses, 0);
}

TEST_F(JetHelpersTest, SingleValuesAndCounts)
{
    SqlConnection c(path);
    EXPECT_EQ(GetLastFieldString(c, QStringLiteral("SELECT Nom FROM CablesTable WHERE ID > 5"), QString()), QString());
    EXPECT_EQ(
        GetLastFieldString(c, QStringLiteral("SELECT ID, Nom FROM CablesTable ORDER BY ID"), QStringLiteral("Nom")),
        QStringLiteral("b"));
    EXPECT_THROW(GetLastFieldString(c, QStringLiteral("SELECT * FROM Nowhere"), QString()), platform::ESqlError);
    QVariant v = 5;
    GetFieldVariant(c, QStringLiteral("SELECT ID FROM CablesTable WHERE ID = 9"), QStringLiteral("ID"), v, true);
    EXPECT_EQ(v.toInt(), 0);
    GetFieldVariant(c, QStringLiteral("SELECT ID FROM CablesTable ORDER BY ID"), QStringLiteral("ID"), v, true);
    EXPECT_EQ(v.toInt(), 2);
    GetFieldVariant(c, QStringLiteral("SELECT * FROM Nowhere"), QStringLiteral("ID"), v, false);
    EXPECT_EQ(v.toInt(), 0);
    EXPECT_TRUE(DialogTestHook::shown().isEmpty());
    EXPECT_EQ(GetSQLRecordCount(c, QStringLiteral("SELECT * FROM CablesTable")), 2);
    EXPECT_EQ(GetSQLRecordCount(c, QStringLiteral("SELECT * FROM Nowhere")), 0);
    EXPECT_EQ(DialogTestHook::shown().size(), 1);
}

TEST(AddQuotedItem, JoinsSingleQuotedItemsWithOneComma)
{
    QString list;
    AddQuotedItem(list, QStringLiteral("A"));
    EXPECT_EQ(list, QStringLiteral("'A'"));
    AddQuotedItem(list, QStringLiteral("B"));
    EXPECT_EQ(list, QStringLiteral("'A','B'"));
    AddQuotedItem(list, QStringLiteral("l'eau"));
    EXPECT_EQ(list, QStringLiteral("'A','B','l''eau'"));
}

TEST(JetColumnType, FollowsTheFieldKind)
{
    const struct {
        TFieldType kind;
        int size;
        bool forField;
        const char* type;
    } cases[] = {
        {TFieldType::ftWideString, 255, true, "TEXT(255) NULL"},
        {TFieldType::ftWideString, 256, true, "MEMO NULL"},
        {TFieldType::ftString, 10, false, "TEXT(10) NULL"},
        {TFieldType::ftSmallint, 0, true, "SMALLINT NULL"},
        {TFieldType::ftWord, 0, true, "SMALLINT NULL"},
        {TFieldType::ftInteger, 0, true, "INTEGER NULL"},
        {TFieldType::ftBoolean, 0, true, "BIT NULL"},
        {TFieldType::ftFloat, 0, true, "SINGLE NULL"},
        {TFieldType::ftCurrency, 0, true, "CURRENCY NULL"},
        {TFieldType::ftDate, 0, true, "DATE NULL"},
        {TFieldType::ftTime, 0, true, "TIME NULL"},
        {TFieldType::ftDateTime, 0, true, "DATETIME NULL"},
        {TFieldType::ftByte, 0, true, "BYTE NULL"},
        {TFieldType::ftByte, 3, false, "TEXT(2) NULL"},
        {TFieldType::ftBytes, 0, true, "TEXT(0) NULL"},
        {TFieldType::ftBytes, 0, false, "TEXT(-1) NULL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JetColumnTypeFor(c.kind, c.size, c.forField), QLatin1String(c.type)) << c.type;
}

std::unique_ptr<TJvKprFerDataset> datasetOf(const QString& signature, const QList<platform::TFieldDef>& defs)
{
    auto ds = std::make_unique<TJvKprFerDataset>();
    ds->Signature = signature;
    ds->FieldDefs = defs;
    ds->CreateFields();
    return ds;
}

TEST_F(JetHelpersTest, AddMissingColumnsAddsTheAbsentFieldsOnly)
{
    SqlConnection c(path);
    c.open();
    c.executeScript(QStringLiteral("CREATE TABLE Armoire (Repere TEXT(26), Date_ DATETIME)"));
    auto ds = datasetOf(QStringLiteral("ARM"), {{QStringLiteral("Repere"), TFieldType::ftWideString, 26, {}},
                                                {QStringLiteral("Date"), TFieldType::ftDateTime, 0, {}},
                                                {QStringLiteral("Note"), TFieldType::ftWideString, 300, {}},
                                                {QStringLiteral("Nb"), TFieldType::ftSmallint, 0, {}}});
    AddMissingColumns(*ds, c, QStringLiteral("Armoire"));
    const auto cols = c.tableColumns(QStringLiteral("Armoire"));
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[2].name, QStringLiteral("Note"));
    EXPECT_EQ(cols[2].kind, TFieldType::ftWideMemo);
    EXPECT_EQ(cols[3].kind, TFieldType::ftSmallint);
    c.execute(QStringLiteral("UPDATE Armoire SET Note = ?"), {QStringLiteral("007")});
    EXPECT_TRUE(DialogTestHook::shown().isEmpty());
}

TEST_F(JetHelpersTest, AddMissingColumnsSkipsHiddenFieldsAndStopsAt255)
{
    SqlConnection c(path);
    c.open();
    auto ds = datasetOf(QStringLiteral("CHE"), {{QStringLiteral("Signature"), TFieldType::ftInteger, 0, {}},
                                                {QStringLiteral("Tenant"), TFieldType::ftWideString, 26, {}},
                                                {QStringLiteral("GUID"), TFieldType::ftWideString, 40, {}}});
    c.executeScript(QStringLiteral("CREATE TABLE Chemins (GUID_ TEXT(40))"));
    AddMissingColumns(*ds, c, QStringLiteral("Chemins"));
    auto cols = c.tableColumns(QStringLiteral("Chemins"));
    ASSERT_EQ(cols.size(), 2);
    EXPECT_EQ(cols[1].name, QStringLiteral("Tenant"));

    QStringList many;
    for (int i = 0; i < 255; ++i)
        many << QStringLiteral("c%1 INTEGER").arg(i);
    c.executeScript(QStringLiteral("CREATE TABLE Wide (%1)").arg(many.join(u',')));
    AddMissingColumns(*ds, c, QStringLiteral("Wide"));
    EXPECT_EQ(c.tableColumns(QStringLiteral("Wide")).size(), 255);
}

TEST_F(JetHelpersTest, CompactionReplacesTheFileOrKeepsIt)
{
    {
        SqlConnection c(path);
        c.open();
        c.beginTransaction();
        for (int i = 0; i < 300; ++i)
            c.execute(QStringLiteral("INSERT INTO CablesTable VALUES (?, ?)"), {100 + i, QString(200, u'x')});
        c.commit();
        c.execute(QStringLiteral("DELETE FROM CablesTable WHERE ID >= 100"));
    }
    const qint64 before = QFileInfo(path).size();
    CompactDatabaseFile(path, QStringLiteral("ignored"));
    EXPECT_LT(QFileInfo(path).size(), before);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".afrcpt")));
    EXPECT_EQ(rows(QStringLiteral("CablesTable")), 2);

    const QString bad = dir.filePath(QStringLiteral("bad.cfg"));
    {
        QFile f(bad);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(4096, 'z'));
    }
    EXPECT_THROW(CompactDatabaseFile(bad, QString()), platform::EDatabaseError);
    QFile f(bad);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), QByteArray(4096, 'z'));
}

TEST(RecordFieldLists, SplitAndLookUp)
{
    EXPECT_EQ(SplitFieldList(QStringLiteral("GUID;")), QStringList{QStringLiteral("GUID")});
    EXPECT_EQ(SplitFieldList(QStringLiteral("a;;b")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(GetHiddenFieldsList(QStringLiteral("ARM")).isEmpty());
    const QStringList gen = GetHiddenFieldsList(QStringLiteral("gen"));
    ASSERT_EQ(gen.size(), 72);
    EXPECT_EQ(gen.first(), QStringLiteral("WfStPage1"));
    EXPECT_EQ(gen.at(23), QStringLiteral("TxtGraph6"));
    EXPECT_EQ(gen.at(24), QStringLiteral("X01"));
    EXPECT_EQ(gen.last(), QStringLiteral("Width6"));
    EXPECT_TRUE(gen.contains(QStringLiteral("x01"), Qt::CaseInsensitive));
    EXPECT_EQ(GetHiddenFieldsList(QStringLiteral("TAB")).size(), 34);
    const QStringList ci = GetDescriptiveFieldsList(QStringLiteral("CI"));
    EXPECT_EQ(ci.at(23), QStringLiteral("RepereProt"));
    EXPECT_EQ(ci.last(), QStringLiteral("IsDiagSelMasq"));
    EXPECT_EQ(GetProtectedFieldsList(QStringLiteral("CI")).size(), 10);
    EXPECT_EQ(GetModelKeyFields(QStringLiteral("ETD")), QStringList{});
    EXPECT_TRUE(IsRecordListKind(QStringLiteral("CHE")));
    EXPECT_FALSE(IsRecordListKind(QStringLiteral("che")));
}

} // namespace

namespace {

TEST(ExecSqlListEngineFailure, AFullDiskStopsTheListAndKeepsTheDatabase)
{
    platform::test_support::app();
    platform::ScopedDialogAnswers answers;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.cfg"));
    {
        SqlConnection c(path);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(QStringLiteral("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('kept');"));
    }
    SqlConnection c(path);
    c.open();
    // The database may not grow past its present pages: the next big insert finds the disk full.
    const int pages = c.select(QStringLiteral("PRAGMA page_count")).value(0).toInt();
    c.executeScript(QStringLiteral("PRAGMA max_page_count = %1").arg(pages));
    QList<TSqlStatement> list;
    list.append({QStringLiteral("DELETE FROM t"), {}});
    list.append({QStringLiteral("INSERT INTO t VALUES (?)"), {QString(100000, QLatin1Char('x'))}});
    list.append({QStringLiteral("INSERT INTO t VALUES ('after')"), {}});
    EXPECT_FALSE(ExecSQLList(&c, list, true));
    EXPECT_EQ(DialogTestHook::shown().size(), 1);
    EXPECT_FALSE(c.inTransaction());
    SqlRecordset r = c.select(QStringLiteral("SELECT v FROM t"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.asString(QStringLiteral("v")), QStringLiteral("kept"));
}

} // namespace
