// The project tables a configuration database must hold, made on a file or on
// a connection already open to it: the same bytes either way.
#include "document/side_files.h"
#include "platform/sql/sql_connection.h"
#include "platform/testing/test_application.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fer;

namespace {

QByteArray Bytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A configuration database without the history table, with a few others.
void MakeBareDatabase(const QString& file)
{
    platform::SqlConnection db(file);
    db.setCreateIfMissing(true);
    db.open();
    db.executeScript(QStringLiteral("CREATE TABLE ParamFichier (Nom TEXT, Valeur TEXT);"
                                    "CREATE TABLE Folios (Id INTEGER PRIMARY KEY AUTOINCREMENT, Nom TEXT);"
                                    "CREATE INDEX FoliosNom ON Folios (Nom);"
                                    "INSERT INTO ParamFichier VALUES ('a', 'b');"));
}

// A connection as the project window opens its working copy's database.
std::unique_ptr<platform::SqlConnection> WorkingConnection(const QString& file,
                                                           platform::TConnectMode mode = platform::TConnectMode::cmReadWrite)
{
    auto db = std::make_unique<platform::SqlConnection>(file, mode);
    db->setDiskSync(false);
    db->open(true);
    return db;
}

TEST(ProjectCfgTables, MadeOnAnOpenConnectionTheDatabaseIsByteForByteAsMadeOnTheFile)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString onFile = dir.filePath(QStringLiteral("file.cfg"));
    const QString onConnection = dir.filePath(QStringLiteral("connection.cfg"));
    MakeBareDatabase(onFile);
    ASSERT_TRUE(QFile::copy(onFile, onConnection));

    EXPECT_TRUE(EnsureProjectCfgTables(onFile, true));
    {
        auto db = WorkingConnection(onConnection);
        EXPECT_TRUE(EnsureProjectCfgTables(*db));
        EXPECT_TRUE(db->tableExists(QStringLiteral("SaveHistory")));
        EXPECT_FALSE(EnsureProjectCfgTables(*db)) << "made once";
    }
    EXPECT_EQ(Bytes(onConnection), Bytes(onFile));
    EXPECT_FALSE(EnsureProjectCfgTables(onFile, true));

    // Present (in any letter case), the table is left alone and nothing is written.
    const QString c = dir.filePath(QStringLiteral("c.cfg"));
    MakeBareDatabase(c);
    {
        platform::SqlConnection db(c);
        db.open();
        db.executeScript(QStringLiteral("CREATE TABLE savehistory (IDVersion INTEGER PRIMARY KEY)"));
    }
    const QByteArray before = Bytes(c);
    {
        auto db = WorkingConnection(c);
        EXPECT_FALSE(EnsureProjectCfgTables(*db));
    }
    EXPECT_EQ(Bytes(c), before);
}

TEST(ProjectCfgTables, ADatabaseThatCannotTakeTheTableIsNoErrorOnAConnection)
{
    platform::test_support::app();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("read-only.cfg"));
    MakeBareDatabase(file);
    const QByteArray before = Bytes(file);
    auto db = WorkingConnection(file, platform::TConnectMode::cmRead);
    bool created = true;
    EXPECT_NO_THROW(created = EnsureProjectCfgTables(*db));
    EXPECT_FALSE(created);
    EXPECT_FALSE(db->tableExists(QStringLiteral("SaveHistory")));
    db->close();
    EXPECT_EQ(Bytes(file), before);
}

} // namespace
