/*
 * Builds a database file that is mostly free space, has CompactSqliteDatabase write a compacted
 * copy, then checks that the copy is smaller and still holds the surviving row. The later refusal
 * checks reuse the copy from the first call as the destination that already exists.
 */
#include "platform/sql/sqlite_compaction.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>

using namespace platform;

namespace {

void makeDatabase(const QString& path)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (v TEXT)")));
        q.prepare(QStringLiteral("INSERT INTO t VALUES (?)"));
        for (int i = 0; i < 500; ++i) {
            q.addBindValue(QString(200, QLatin1Char('x')));
            q.exec();
        }
        // SQLite by default keeps freed pages in the file: of 500 rows of 200 characters, about
        // 100,000 bytes, one row stays but the size does not drop.
        q.exec(QStringLiteral("DELETE FROM t WHERE rowid > 1"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
}

TEST(SqliteCompaction, WritesASmallerCopyAndRefusesBadFiles)
{
    int argc = 1;
    char name[] = "t";
    char* argv[] = {name, nullptr};
    // Qt keeps references to argc and argv, so both are declared before the application and
    // outlive it.
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString src = dir.filePath(QStringLiteral("a.cdb"));
    // A destination with a quote in its name goes in as a value, not as SQL.
    const QString dst = dir.filePath(QStringLiteral("b'; DROP TABLE t; --.cdb"));
    makeDatabase(src);
    CompactSqliteDatabase(src, dst);
    ASSERT_TRUE(QFileInfo::exists(dst));
    EXPECT_LT(QFileInfo(dst).size(), QFileInfo(src).size());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(dst);
        ASSERT_TRUE(db.open());
        QSqlQuery q(QStringLiteral("SELECT COUNT(*) FROM t"), db);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        db.close();
    }
    // Called after the block so that no QSqlDatabase or QSqlQuery still uses the connection.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    EXPECT_THROW(CompactSqliteDatabase(src, dst), EDatabaseError); // destination exists
    EXPECT_THROW(CompactSqliteDatabase(dir.filePath(QStringLiteral("none.cdb")), dir.filePath(QStringLiteral("c.cdb"))),
                 EDatabaseError);
    // SQLite's default open creates a missing file, so a refused source must not appear on disk.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("none.cdb"))));
}

} // namespace
