/*
 * Checks the SQLite layer through real database files: connections and their locks, translated
 * statements, declared types, table copies, schema upgrades and content stamps. Tests that need a
 * file build it in a temporary folder, mostly through makeDatabase, then drive SqlConnection and
 * read the result back, often over a second connection to the same path. Table-driven cases cover
 * type mapping, statement translation and damaged files. Failures are checked as closely as
 * successes: the kind of error, the path named in its message, and the file or rows left
 * unchanged. Within one test the steps build on each other, so their order matters.
 */
#include "platform/sql/schema_upgrade.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error_text.h"
#include "platform/sql/table_copy.h"
#include "platform/testing/private_nodes.h"
#include "platform/testing/state_wait.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

using namespace platform;

namespace {

// Gives the raw bytes of a file, so that a test can show an operation left a database untouched
// down to the last byte, which a query could not.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Returns void because ASSERT_TRUE leaves the enclosing function with a plain return. A fatal
// failure here therefore ends this helper and not the test that called it.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A database with a table t (k TEXT(10), n INTEGER, m MEMO TEXT) of three rows.
QString makeDatabase(const QString& path, int user = 0)
{
    SqlConnection c(path);
    // Must come before open(): without it a missing file is refused, as MissingFileIsNotCreated
    // shows.
    c.setCreateIfMissing(true);
    c.open();
    c.executeScript(
        QStringLiteral("CREATE TABLE t (k TEXT(10), n INTEGER, m MEMO TEXT);"
                       "INSERT INTO t VALUES ('a', 1, 'x'), ('b', 2, 'y'), ('c', 3, 'z');"));
    // SQLite's user_version is 0 in a new database, so 0 needs no write.
    if (user)
        c.setUserVersion(user);
    // Handing the path back lets a test build the file and the connection in one expression. That
    // connection is still closed at this point and needs its own open().
    return path;
}

// GoogleTest makes a new fixture object for each test, so the tests share no files and may reuse
// names such as a.cfg. Connections that are locals of a test body are destroyed before the
// fixture, hence before QTemporaryDir removes the folder.
class SqlConnectionTest : public ::testing::Test {
protected:
    QString file(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// Sends each text through a bound parameter in three ways: as a value written, as a value read
// back and as a key searched for. Text taken as SQL or as a pattern at any of these points would
// change a count or the stored value.
TEST_F(SqlConnectionTest, BoundValuesComeBackUnchanged)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("a.cfg"))));
    c.open();
    const QStringList hostile = {QStringLiteral("'"),
                                 QStringLiteral("\""),
                                 QStringLiteral("';DROP TABLE t;--"),
                                 QStringLiteral("%"),
                                 QStringLiteral("_"),
                                 QString(1000, QLatin1Char('x')),
                                 QStringLiteral("Ωμέγα 電線 кабель"),
                                 QStringLiteral("007")};
    for (const QString& text : hostile) {
        // execute() returns the number of rows changed; 1 shows that the key 'b' matched a single
        // row whatever the text was.
        EXPECT_EQ(c.execute(QStringLiteral("UPDATE t SET m = ? WHERE k = ?"), {text, QStringLiteral("b")}), 1);
        SqlRecordset r = c.select(QStringLiteral("SELECT m FROM t WHERE k = ?"), {QStringLiteral("b")});
        // Fatal on purpose: with no row there is no current row, and asString() below would raise
        // EDatabaseError instead of reporting the count.
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.asString(QStringLiteral("m")), text);
        // The hostile text as a key addresses nothing.
        EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t WHERE k = ?"), {text}).rowCount(), 0);
        // Three rows still there means that the DROP TABLE text stayed data.
        EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
    }
    // Row 'a' was never a target of the updates, so its first value proves that they stayed on row
    // 'b'.
    EXPECT_EQ(c.select(QStringLiteral("SELECT m FROM t WHERE k = 'a'")).asString(QStringLiteral("m")),
              QStringLiteral("x"));
}

TEST_F(SqlConnectionTest, MemoColumnKeepsLeadingZeros)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("a.cfg"))));
    c.open();
    // The translation turns MEMO into MEMO TEXT, and this matters for storage. SQLite gives a
    // column declared MEMO alone numeric affinity, which would turn '007' into the integer 7; the
    // word TEXT in the type gives text affinity and keeps the zeros.
    c.execute(TranslateJetStatement(QStringLiteral("ALTER TABLE t ADD COLUMN Note MEMO NULL")));
    c.execute(QStringLiteral("UPDATE t SET Note = ?"), {QStringLiteral("007")});
    SqlRecordset r = c.select(QStringLiteral("SELECT Note FROM t"));
    // Checks the stored type before the text: a number converted to a string on reading would
    // otherwise be harder to tell from real text.
    EXPECT_EQ(r.value(0).typeId(), QMetaType::QString);
    EXPECT_EQ(r.asString(QStringLiteral("Note")), QStringLiteral("007"));
    EXPECT_EQ(r.column(0).kind, TFieldType::ftWideMemo);
}

// SQLite can be built or configured to accept an unknown double-quoted name as a string. Here "a"
// must be read as a column name, and as t has no such column the statement fails instead of
// quietly comparing with text.
TEST_F(SqlConnectionTest, DoubleQuotedTextIsNotALiteral)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("a.cfg"))));
    c.open();
    EXPECT_THROW(c.select(QStringLiteral("SELECT * FROM t WHERE k = \"a\"")), ESqlError);
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t WHERE k = 'a'")).rowCount(), 1);
}

TEST_F(SqlConnectionTest, FieldsByNameAndKind)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("a.cfg"))));
    c.open();
    // The column d is an expression and so has no declared type. Its integer kind, checked below,
    // cannot come from a declaration as the kinds of k, n and m can.
    SqlRecordset r = c.select(QStringLiteral("SELECT k, n, m, n * 2 AS d FROM t ORDER BY k"));
    EXPECT_EQ(r.rowCount(), 3);
    EXPECT_EQ(r.indexOf(QStringLiteral("K")), 0);
    EXPECT_EQ(r.column(0).kind, TFieldType::ftWideString);
    // The size comes from the declaration TEXT(10), not from the one-letter values stored.
    EXPECT_EQ(r.column(0).size, 10);
    EXPECT_EQ(r.column(1).kind, TFieldType::ftInteger);
    EXPECT_EQ(r.column(3).kind, TFieldType::ftInteger);
    r.last();
    // The last row in the order of k is 'c' with n = 3, so d is 3 * 2 = 6.
    EXPECT_EQ(r.asInteger(QStringLiteral("d")), 6);
    EXPECT_THROW(r.value(QStringLiteral("nope")), EDatabaseError);
    // Moves the cursor from row 2 to 3, which equals rowCount(). There is then no current row, and
    // reading even a valid column must raise.
    r.next();
    EXPECT_TRUE(r.eof());
    EXPECT_THROW(r.value(0), EDatabaseError);
}

// Reading by column index answers as reading by name, for every kind of value.
TEST_F(SqlConnectionTest, ValuesByIndexAreThoseByName)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("a.cfg"))));
    c.open();
    // The values are picked where two conversions could part ways. The exact halves 2.5 and 3.5
    // round to 3 and 4 away from zero but to 2 and 4 under ties-to-even; 0.1 has no exact binary
    // form; '007' and 'x' are text asked for as integers; NULL has no value at all.
    SqlRecordset r = c.select(QStringLiteral(
        "SELECT NULL AS absent, 2.5 AS half, 3.5 AS upper, 0.1 AS tenth, -7 AS whole, '007' AS text, 'x' AS letter"));
    ASSERT_EQ(r.rowCount(), 1);
    // Compares the two overloads with each other, not with fixed results, so the test holds them
    // to one rule without saying which rule it is.
    for (int i = 0; i < r.fieldCount(); ++i) {
        const QString name = r.column(i).name;
        EXPECT_EQ(r.asString(i), r.asString(name)) << name.toStdString();
        EXPECT_EQ(r.asInteger(i), r.asInteger(name)) << name.toStdString();
    }
    // The indexes -1 and fieldCount() are the nearest invalid ones on either side of the valid
    // range.
    EXPECT_THROW(r.asString(-1), EDatabaseError);
    EXPECT_THROW(r.asInteger(r.fieldCount()), EDatabaseError);
    r.next();
    EXPECT_THROW(r.asString(0), EDatabaseError);
}

// One declared column type with the field kind and size expected for it.
struct KindCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and made of letters
    // and digits.
    const char* name;
    const char* declared;
    TFieldType kind;
    // The length in brackets for a text column; the cases expect 255 for TEXT without a length and
    // 0 for the other types.
    int size;
};

// Adds nothing to the base class; it exists to give the parameterised cases a suite name.
class DeclaredTypeKind : public ::testing::TestWithParam<KindCase> {};

TEST_P(DeclaredTypeKind, MapsToFieldKind)
{
    // Works on the declaration's text alone, so no database is needed.
    const SqlFieldKind k = FieldKindOfDeclaredType(QLatin1String(GetParam().declared));
    EXPECT_EQ(k.kind, GetParam().kind);
    EXPECT_EQ(k.size, GetParam().size);
}

// MEMO TEXT contains the word TEXT but must map to a memo of size 0, not to a string of 255. The
// last two cases show that letter case does not count and that an unrecognised type gives
// ftUnknown instead of an error.
INSTANTIATE_TEST_SUITE_P(Types, DeclaredTypeKind,
                         ::testing::Values(KindCase{"Text50", "TEXT(50)", TFieldType::ftWideString, 50},
                                           KindCase{"TextAlone", "TEXT", TFieldType::ftWideString, 255},
                                           KindCase{"Memo", "MEMO TEXT", TFieldType::ftWideMemo, 0},
                                           KindCase{"Bit", "BIT", TFieldType::ftBoolean, 0},
                                           KindCase{"Byte", "BYTE", TFieldType::ftByte, 0},
                                           KindCase{"SmallInt", "SMALLINT", TFieldType::ftSmallint, 0},
                                           KindCase{"Integer", "INTEGER", TFieldType::ftInteger, 0},
                                           KindCase{"Counter", "COUNTER", TFieldType::ftAutoInc, 0},
                                           KindCase{"Single", "SINGLE", TFieldType::ftFloat, 0},
                                           KindCase{"Double", "DOUBLE", TFieldType::ftFloat, 0},
                                           KindCase{"Currency", "CURRENCY", TFieldType::ftCurrency, 0},
                                           KindCase{"Date", "DATE", TFieldType::ftDate, 0},
                                           KindCase{"Time", "TIME", TFieldType::ftTime, 0},
                                           KindCase{"DateTime", "DATETIME", TFieldType::ftDateTime, 0},
                                           KindCase{"LowerCase", "smallint", TFieldType::ftSmallint, 0},
                                           KindCase{"Unknown", "WHATEVER", TFieldType::ftUnknown, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A statement in Jet's dialect and the exact SQLite text expected from it.
struct StatementCase {
    const char* name;
    const char* jet;
    const char* sqlite;
};

class JetStatement : public ::testing::TestWithParam<StatementCase> {};

// Compares the whole text, so spacing, semicolons and the case of keywords are part of what is
// checked.
TEST_P(JetStatement, TranslatesToSqlite)
{
    EXPECT_EQ(TranslateJetStatement(QString::fromUtf8(GetParam().jet)), QString::fromUtf8(GetParam().sqlite));
}

// A rewritten DELETE keeps its tail, including " ;", and the case of its keywords. A primary key
// becomes a unique index, because SQLite's ALTER TABLE cannot add one; the names come out quoted
// and the final semicolon goes. In a column definition MEMO changes while TEXT(4) and NULL stay,
// and a statement with nothing to translate comes back as it was.
INSTANTIATE_TEST_SUITE_P(
    Statements, JetStatement,
    ::testing::Values(
        StatementCase{"DeleteStar", "DELETE * FROM PuisStandardTrad WHERE IDEntity<0 ;",
                      "DELETE FROM PuisStandardTrad WHERE IDEntity<0 ;"},
        StatementCase{"DeleteStarLower", "delete * from x", "delete from x"},
        StatementCase{"PrimaryKeyOne", "ALTER TABLE CablesTable ADD CONSTRAINT pk_CablesTable PRIMARY KEY (ID)",
                      "CREATE UNIQUE INDEX \"pk_CablesTable\" ON \"CablesTable\" (\"ID\")"},
        StatementCase{"PrimaryKeyThree",
                      "ALTER TABLE CPRCables ADD CONSTRAINT pk_CPRCables PRIMARY KEY (Fabricant, FamilleCable, "
                      "ClasseCPR);",
                      "CREATE UNIQUE INDEX \"pk_CPRCables\" ON \"CPRCables\" (\"Fabricant\", \"FamilleCable\", "
                      "\"ClasseCPR\")"},
        StatementCase{"AddMemoColumn", "ALTER TABLE t ADD COLUMN Note MEMO NULL;",
                      "ALTER TABLE t ADD COLUMN Note MEMO TEXT NULL;"},
        StatementCase{"AddTextColumn", "ALTER TABLE t ADD COLUMN Note TEXT(4) NULL;",
                      "ALTER TABLE t ADD COLUMN Note TEXT(4) NULL;"},
        StatementCase{"OtherUnchanged", "DELETE FROM t WHERE a = 1", "DELETE FROM t WHERE a = 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlQuoting, IdentifiersAndLiteralsDoubleTheirQuotes)
{
    // The inner quote is doubled and the whole is then wrapped: a"b has one quote, the result has
    // four.
    EXPECT_EQ(QuoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(QuoteLiteral(QStringLiteral("l'eau")), QStringLiteral("'l''eau'"));
}

TEST_F(SqlConnectionTest, ClosedConnectionRefusesStatements)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("good.cfg"))));
    // The file exists and is valid; what is refused is running statements before open().
    EXPECT_THROW(c.executeScript(QStringLiteral("SELECT 1")), ESqlError);
    EXPECT_THROW(c.select(QStringLiteral("SELECT 1")), ESqlError);
    c.open();
    // execute() takes a single statement, unlike executeScript(), which the other tests give
    // several at once.
    EXPECT_THROW(c.execute(QStringLiteral("SELECT 1; SELECT 2")), ESqlError);
    // One placeholder and no value. SQLite itself would run this with NULL for the unbound
    // parameter, so the refusal has to come from the connection.
    EXPECT_THROW(c.execute(QStringLiteral("SELECT ?")), ESqlError);
}

// One way of spoiling a valid database file; kind picks the branch of the switch in the test
// below.
struct DamageCase {
    const char* name;
    int kind; // 0 garbage, 1 truncated, 2 Access file, 3 empty
};

class DamagedDatabase : public ::testing::TestWithParam<DamageCase> {};

// Builds a good database, replaces its bytes with a damaged form, then expects opening to report
// the damage, to name the path and to leave the file as it is.
TEST_P(DamagedDatabase, IsDetectedAtOpening)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("afrcfg.cfg"));
    {
        // The inner scope ends this connection before the file's bytes are read and overwritten,
        // so that no open handle is involved in what follows.
        SqlConnection c(path);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(QStringLiteral("CREATE TABLE t (v TEXT(200))"));
        // One transaction for the 200 inserts avoids a separate commit for each row.
        SqlTransaction t(c);
        // 200 rows of 150 characters make about 30,000 bytes of text, so the table spans many
        // pages and the cut below removes real content.
        for (int i = 0; i < 200; ++i)
            c.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {QString(150, QLatin1Char('a' + i % 26))});
        t.commit();
    }
    QByteArray bytes = readAll(path);
    switch (GetParam().kind) {
    case 0: bytes = QByteArray(bytes.size(), '\x5a'); break;
    // Keeps the file's beginning and stops inside a page. SQLite files are whole pages of at least
    // 512 bytes, so half of the size plus 100 cannot fall on a page boundary.
    case 1: bytes.truncate(bytes.size() / 2 + 100); break;
    // The explicit length is needed because the text holds zero bytes, at the first of which a
    // plain C string would end. It counts 4 + 15 + 1 = 20 bytes, and the 4076 zeros after it bring
    // the file to 4096.
    case 2: bytes = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(4076, '\0'); break;
    // Kind 3, a file of no bytes. SQLite takes such a file for a new empty database, so the
    // refusal expected here is the connection's own rule.
    default: bytes.clear();
    }
    writeAll(path, bytes);
    SqlConnection c(path);
    try {
        c.open(true);
        FAIL() << "opened a damaged file";
    } catch (const ESqlError& e) {
        EXPECT_TRUE(e.isDamaged()) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(path));
    }
    // A failed open must not leave the connection half open.
    EXPECT_FALSE(c.isOpen());
    EXPECT_EQ(readAll(path), bytes); // opening changes nothing
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDatabase,
                         ::testing::Values(DamageCase{"Garbage", 0}, DamageCase{"Truncated", 1},
                                           DamageCase{"AccessFile", 2}, DamageCase{"Empty", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Creation has to be asked for with setCreateIfMissing(). The second check makes sure that the
// refused opening left no empty file behind.
TEST_F(SqlConnectionTest, MissingFileIsNotCreated)
{
    SqlConnection c(file(QStringLiteral("none.cfg")));
    EXPECT_THROW(c.open(), ESqlError);
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("none.cfg"))));
}

// Whatever stands at a database's name but a regular file, or at one of its
// journals' names, is refused before SQLite opens anything (its opening
// would wait on a named pipe and read a device without end), named with what
// it is, for every way of opening and for a database attached; a link that
// may not be followed is refused, and nothing is made through a link leading
// nowhere.
TEST_F(SqlConnectionTest, ADatabaseThatIsNoRegularFileIsNamedAndNeverOpened)
{
    using namespace platform::test_support;
    // A valid database with two uses: the source of the JournalPipe copy, and the main database to
    // which each refused path is attached.
    const QString real = makeDatabase(file(QStringLiteral("real.fbt")));
    // Each entry makes one kind of obstacle at a given path and holds words that the refusal must
    // contain. The name also serves as the file name, so the obstacles do not collide.
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* words;
    } kinds[] = {
        {"Pipe", [](const QString& p) { return MakePipe(p); }, "fichier spécial (tube nommé)"},
        {"Socket", [](const QString& p) { return MakeSocket(p); }, "fichier spécial (socket)"},
        {"Device", [&](const QString& p) { return MakeDevice(p); }, "fichier spécial (périphérique)"},
        {"Folder", [](const QString& p) { return QDir().mkpath(p); }, "c'est un dossier"},
        {"Dangling", [&](const QString& p) { return MakeLink(file(QStringLiteral("gone.fbt")), p); }, "qui n'existe pas"},
        {"Loop", [](const QString& p) { return MakeLink(p, p); }, "boucle"},
        {"JournalPipe",
         [&](const QString& p) { return QFile::copy(real, p) && MakePipe(p + QStringLiteral("-journal")); },
         "-journal » : fichier spécial (tube nommé)"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        const QString path = file(QStringLiteral("%1.fbt").arg(QLatin1String(k.name)));
        // Some kinds may be impossible on this system or with these rights. They are reported and
        // passed over so that the remaining kinds still run.
        if (!k.make(path)) {
            std::printf("skipped: %s cannot be made here\n", k.name);
            continue;
        }
        // Lives until the end of the loop body, so it covers the four openings and the attach.
        const HangGuard guard("a database that is no regular file");
        for (const TConnectMode mode : {TConnectMode::cmRead, TConnectMode::cmReadWrite}) {
            // With the mode loop this gives 2 * 2 = 4 ways to open each path. Allowing creation
            // matters most for the dangling link, where opening could otherwise make the link's
            // target.
            for (const bool create : {false, true}) {
                SqlConnection c(path, mode);
                c.setCreateIfMissing(create);
                try {
                    c.open();
                    // Records the failure without leaving the test, unlike FAIL(), so the other
                    // modes and kinds are still tried.
                    ADD_FAILURE() << "opened";
                } catch (const ESqlError& e) {
                    // The reason is read from pathRefusal(), apart from the general message.
                    // CompactSqliteDatabase relies on the same value being empty to tell a missing
                    // file from a refused path.
                    EXPECT_TRUE(e.pathRefusal().contains(QString::fromUtf8(k.words))) << e.what();
                    EXPECT_TRUE(SqlErrorUserText(e).contains(path)) << SqlErrorUserText(e).toStdString();
                }
            }
        }
        // Attaching takes another route to the file than open() does, so the refusal is checked
        // again from a healthy connection.
        SqlConnection main(real);
        main.open();
        EXPECT_THROW(main.attach(path, QStringLiteral("other"), true), ESqlError);
        EXPECT_FALSE(QFile::exists(file(QStringLiteral("gone.fbt")))) << "nothing made through a link leading nowhere";
    }
}

// One connection holds an uncommitted write while a second tries to delete everything. The second
// must give up after its busy timeout with an error that says the file is locked.
TEST_F(SqlConnectionTest, LockedDatabaseFailsAfterTheWaitNamingTheFile)
{
    const QString path = makeDatabase(file(QStringLiteral("locked.cfg")));
    SqlConnection holder(path);
    holder.open();
    holder.beginTransaction();
    // The update makes the holder keep the write lock until its rollback.
    holder.execute(QStringLiteral("UPDATE t SET n = 10 WHERE k = 'a'"));

    SqlConnection c(path);
    // Keeps the test short, since the lock is not released while the second connection waits.
    c.setBusyTimeout(200);
    c.open();
    try {
        // The lock may be met at the begin, at the statement or at the commit. All three stand in
        // the try block, and the test does not depend on which one fails.
        c.beginTransaction();
        c.execute(QStringLiteral("DELETE FROM t"));
        c.commit();
        FAIL() << "wrote a locked database";
    } catch (const ESqlError& e) {
        EXPECT_TRUE(e.isLocked());
        EXPECT_TRUE(e.isEngineFailure());
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
    // Both sides roll back before the final reads, so that no lock is left to disturb them.
    c.rollback();
    holder.rollback();
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
    // The holder's value 10 was rolled back, so row 'a' still has 1.
    EXPECT_EQ(c.select(QStringLiteral("SELECT n FROM t WHERE k = 'a'")).asInteger(QStringLiteral("n")), 1);
}

// The other connection must already fail at open(), not at its first query. The same object then
// opens once the owner has closed, so a failed opening does not spoil it for later use.
TEST_F(SqlConnectionTest, ExclusiveModeKeepsOthersOut)
{
    const QString path = makeDatabase(file(QStringLiteral("x.cfg")));
    SqlConnection owner(path, TConnectMode::cmShareExclusive);
    owner.open();
    SqlConnection other(path, TConnectMode::cmRead);
    other.setBusyTimeout(100);
    EXPECT_THROW(other.open(), ESqlError);
    owner.close();
    EXPECT_NO_THROW(other.open());
}

TEST_F(SqlConnectionTest, ReadOnlyConnectionRefusesWritesNamingTheFile)
{
    const QString path = makeDatabase(file(QStringLiteral("ro.fbt")));
    const QByteArray before = readAll(path);
    SqlConnection c(path, TConnectMode::cmRead);
    c.open();
    try {
        c.execute(QStringLiteral("DELETE FROM t"));
        FAIL() << "wrote a read-only file";
    } catch (const ESqlError& e) {
        // ReplaceTableFromFile depends on this distinction: an engine failure of the drop stops
        // the whole copy, while any other drop error is put off until after the commit.
        EXPECT_TRUE(e.isEngineFailure());
        EXPECT_TRUE(e.message().contains(path));
    }
    c.close();
    // Compared after closing, so that anything written at closing time would show as well.
    EXPECT_EQ(readAll(path), before);
}

TEST_F(SqlConnectionTest, CommittedDataIsInTheFileAlone)
{
    const QString path = makeDatabase(file(QStringLiteral("j.cfg")));
    SqlConnection c(path);
    c.open();
    // In this mode SQLite deletes its rollback journal at each commit. In WAL mode a commit could
    // still sit in a side file, and a copy of the database file alone would miss it.
    EXPECT_EQ(c.select(QStringLiteral("PRAGMA journal_mode")).value(0).toString(), QStringLiteral("delete"));
    c.beginTransaction();
    c.execute(QStringLiteral("INSERT INTO t VALUES ('d', 4, 'w')"));
    c.commit();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
    // A copy of the file taken while the connection is open holds the commit.
    const QString copy = file(QStringLiteral("copy.cfg"));
    // Copies the database file by itself, with the writing connection still open.
    QFile::copy(path, copy);
    SqlConnection k(copy, TConnectMode::cmRead);
    k.open();
    // The three rows of makeDatabase plus the one just committed.
    EXPECT_EQ(k.select(QStringLiteral("SELECT * FROM t")).rowCount(), 4);
}

TEST_F(SqlConnectionTest, TransactionsRollBackAndRefuseNesting)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("a.cfg"))));
    c.open();
    {
        // No commit() is called, so leaving the scope undoes the delete.
        SqlTransaction t(c);
        c.execute(QStringLiteral("DELETE FROM t"));
    }
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
    c.beginTransaction();
    // An explicit second begin is an error, while the SqlTransaction guard below may stand inside
    // an open transaction.
    EXPECT_THROW(c.beginTransaction(), ESqlError);
    {
        SqlTransaction inner(c); // a savepoint
        c.execute(QStringLiteral("DELETE FROM t WHERE k = 'a'"));
    }
    // Undoing the inner guard must take back its own delete only and leave the outer transaction
    // for the caller to finish.
    EXPECT_TRUE(c.inTransaction());
    c.commit();
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
}

// The look-up of one table answers as the search of the whole list does,
// letter case ignored as Qt folds it, SQLite's own tables left out.
TEST_F(SqlConnectionTest, ATableIsFoundAsInTheListOfTables)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("names.cfg"))));
    c.open();
    const QString kelvin = QString(QChar(0x212A)) + QStringLiteral("elvin"); // KELVIN SIGN folds to k
    // AUTOINCREMENT makes SQLite add its own table sqlite_sequence, which must stay out of the
    // list. The view and the index are there to show that only tables count.
    c.executeScript(QStringLiteral("CREATE TABLE CablesTable (ID INTEGER PRIMARY KEY AUTOINCREMENT);"
                                   "CREATE TABLE \"Énergie\" (x);"
                                   "CREATE TABLE \"sum\" (x);"
                                   "CREATE TABLE \"a_b%c\" (x);"
                                   "CREATE TABLE \"it's\" (x);"
                                   "CREATE VIEW VueCables AS SELECT * FROM CablesTable;"
                                   "CREATE INDEX IdxSum ON sum (x);") +
                    QStringLiteral("CREATE TABLE \"%1\" (x);").arg(kelvin));
    // The names aim at shortcuts in the look-up. SQLite folds only ASCII letters by default, so É,
    // the Kelvin sign and the long s need Qt's folding; as a LIKE pattern a_b%c would also match
    // aXbYc; and IT'S would break a query that pasted the name in.
    const QString asked[] = {QStringLiteral("CablesTable"), QStringLiteral("cablestable"), QStringLiteral("CABLESTABLE"),
                             QStringLiteral("CablesTabl"), QStringLiteral("sqlite_sequence"),
                             QStringLiteral("SQLITE_SEQUENCE"), QStringLiteral("sqlite_schema"),
                             QStringLiteral("Énergie"), QStringLiteral("ÉNERGIE"), QStringLiteral("énergie"),
                             QStringLiteral("Energie"), QStringLiteral("kelvin"), QStringLiteral("KELVIN"), kelvin,
                             QString(QChar(0x017F)) + QStringLiteral("um"), // LATIN SMALL LETTER LONG S
                             QStringLiteral("SUM"), QStringLiteral("a_b%c"), QStringLiteral("aXbYc"),
                             QStringLiteral("a_b%"), QStringLiteral("IT'S"), QStringLiteral("VueCables"),
                             QStringLiteral("IdxSum"), QStringLiteral("t"), QString(), QStringLiteral("none")};
    const QStringList names = c.tableNames();
    // The table t from makeDatabase and the six created above. Without this count the loop could
    // pass with a list that lacks some of them.
    ASSERT_EQ(names.size(), 7) << names.join(QLatin1Char(',')).toStdString();
    for (const QString& name : asked)
        EXPECT_EQ(c.tableExists(name), names.contains(name, Qt::CaseInsensitive)) << name.toStdString();
    // Two fixed answers, since the loop above only shows that the look-up and the list agree.
    EXPECT_TRUE(c.tableExists(QStringLiteral("KELVIN")));
    EXPECT_FALSE(c.tableExists(QStringLiteral("VueCables")));
}

TEST_F(SqlConnectionTest, TableNamesIgnoreCaseAndSqliteTables)
{
    SqlConnection c(makeDatabase(file(QStringLiteral("a.cfg"))));
    c.open();
    c.executeScript(
        QStringLiteral("CREATE TABLE CablesTable (ID INTEGER PRIMARY KEY AUTOINCREMENT, x TEXT(5));"
                       "INSERT INTO CablesTable (x) VALUES ('a');"));
    // The comparison includes the order: t was created first but comes second, so the list does
    // not follow creation order.
    EXPECT_EQ(c.tableNames(), (QStringList{QStringLiteral("CablesTable"), QStringLiteral("t")}));
    EXPECT_TRUE(c.tableExists(QStringLiteral("cablestable")));
    EXPECT_FALSE(c.tableExists(QStringLiteral("sqlite_sequence")));
    EXPECT_EQ(c.tableColumns(QStringLiteral("t")).size(), 3);
    // An unknown table gives an empty list, not an error.
    EXPECT_TRUE(c.tableColumns(QStringLiteral("none")).isEmpty());
}

// Folder names with quotes, wildcards and SQL text, and with ? and #, which would begin the query
// and the fragment if the path were used as a URI.
TEST_F(SqlConnectionTest, StrangeFolderNamesOpenAndAttach)
{
    for (const QString& folder : {QStringLiteral("it's \"here\""), QStringLiteral("50% _x?#"),
                                  QStringLiteral("дані 資料"), QStringLiteral("';DROP TABLE t;--")}) {
        ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        const QString path = makeDatabase(dir.filePath(folder + QStringLiteral("/a.cfg")));
        const QString target = dir.filePath(folder + QStringLiteral("/b.cfg"));
        {
            // SelectIntoFile opens the target on its own connection without asking for creation,
            // so the file has to be there first.
            SqlConnection t(target);
            t.setCreateIfMissing(true);
            t.open();
        }
        SqlConnection c(path);
        c.open();
        // Uses both paths in different ways: the target is opened directly and the source is
        // attached to it.
        SelectIntoFile(c, QStringLiteral("t"), target);
        SqlConnection t(target);
        t.open();
        EXPECT_EQ(t.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3) << folder.toStdString();
        EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
    }
}

// Follows one table through a copy without key, a primary key refused and then added, and two
// copies that must fail without changing the target.
TEST_F(SqlConnectionTest, SelectIntoKeepsColumnsInOrderWithoutKey)
{
    const QString src = file(QStringLiteral("src.cdb"));
    {
        SqlConnection c(src);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(
            QStringLiteral("CREATE TABLE CablesTable (Z TEXT(4), ID INTEGER PRIMARY KEY, A SINGLE, "
                           "M MEMO TEXT);"
                           "INSERT INTO CablesTable VALUES ('007', 5, 1.5, '0012');"));
    }
    const QString dst = makeDatabase(file(QStringLiteral("afrcfg.cfg")));
    // Read-only is enough, because SelectIntoFile uses this connection for its file name and busy
    // timeout and does the copy on a connection of its own.
    SqlConnection source(src, TConnectMode::cmRead);
    source.open();
    SelectIntoFile(source, QStringLiteral("CablesTable"), dst);
    SqlConnection target(dst);
    target.open();
    const QList<SqlColumn> cols = target.tableColumns(QStringLiteral("CablesTable"));
    ASSERT_EQ(cols.size(), 4);
    EXPECT_EQ(cols[0].name, QStringLiteral("Z"));
    // ID is the source's primary key but keeps its place as second column; copyTable rebuilds the
    // definition from names, types and collations alone, which is how the key gets lost.
    EXPECT_EQ(cols[1].name, QStringLiteral("ID"));
    EXPECT_EQ(cols[3].kind, TFieldType::ftWideMemo);
    SqlRecordset r = target.select(QStringLiteral("SELECT * FROM CablesTable"));
    EXPECT_EQ(r.asString(QStringLiteral("Z")), QStringLiteral("007"));
    EXPECT_EQ(r.asString(QStringLiteral("M")), QStringLiteral("0012"));
    EXPECT_DOUBLE_EQ(r.asFloat(QStringLiteral("A")), 1.5);
    // No key came with the copy: a duplicate ID goes in, then the key fails.
    target.execute(QStringLiteral("INSERT INTO CablesTable VALUES ('x', 5, 0, '')"));
    // ID 5 is there twice, so the unique index cannot be built, and AddPrimaryKey turns the error
    // into false.
    EXPECT_FALSE(AddPrimaryKey(target, QStringLiteral("CablesTable"), {QStringLiteral("ID")}));
    target.execute(QStringLiteral("DELETE FROM CablesTable WHERE Z = 'x'"));
    EXPECT_TRUE(AddPrimaryKey(target, QStringLiteral("CablesTable"), {QStringLiteral("ID")}));
    // Fails for another reason than before: the index pk_CablesTable now exists.
    EXPECT_FALSE(AddPrimaryKey(target, QStringLiteral("CablesTable"), {QStringLiteral("ID")}));
    EXPECT_THROW(target.execute(QStringLiteral("INSERT INTO CablesTable VALUES ('x', 5, 0, '')")), ESqlError);
    // A second copy finds the table there and changes nothing.
    EXPECT_THROW(SelectIntoFile(source, QStringLiteral("CablesTable"), dst), ESqlError);
    // The source has no such table, so copyTable finds no columns and raises before it creates
    // anything.
    EXPECT_THROW(SelectIntoFile(source, QStringLiteral("None"), dst), ESqlError);
    EXPECT_EQ(target.select(QStringLiteral("SELECT * FROM CablesTable")).rowCount(), 1);
}

// Copies one table by the three routes that share copyTable, and after each one runs the same text
// comparisons on the copy.
TEST_F(SqlConnectionTest, CopiedTablesCompareTextWithTheOriginalsCollation)
{
    const QString src = file(QStringLiteral("src.cdb"));
    {
        SqlConnection c(src);
        c.setCreateIfMissing(true);
        c.open();
        // Covers two collations that must be carried over, a column with none, and one that names
        // BINARY, which is the default and therefore need not be repeated.
        c.executeScript(
            QStringLiteral("CREATE TABLE Recepts (Fichier TEXT(50) COLLATE NOCASE, Code TEXT(10), "
                           "Nom TEXT COLLATE RTRIM, N INTEGER COLLATE BINARY);"
                           "INSERT INTO Recepts VALUES ('Moteur.rec', 'AbC', 'pompe', 1);"));
    }
    // The schema and the column go into the text as names, the value is bound. A bound value has
    // no collation of its own, so the comparison uses the column's, which is what the copy must
    // have kept.
    const auto finds = [](SqlConnection& c, const QString& schema, const QString& where, const QVariant& value) {
        return c.select(QStringLiteral("SELECT N FROM %1.Recepts WHERE %2 = ?").arg(schema, where), {value})
                   .rowCount() == 1;
    };
    // Returns nothing because it contains ASSERT_EQ, which needs a void function. RTRIM ignores
    // trailing spaces but not letter case, so 'pompe   ' is found and 'POMPE' is not; Code has no
    // collation and so needs the exact case.
    const auto expectOriginalsComparison = [&](SqlConnection& c, const QString& schema) {
        SCOPED_TRACE(schema.toStdString());
        EXPECT_TRUE(finds(c, schema, QStringLiteral("Fichier"), QStringLiteral("MOTEUR.REC")));
        EXPECT_TRUE(finds(c, schema, QStringLiteral("Nom"), QStringLiteral("pompe   ")));
        EXPECT_FALSE(finds(c, schema, QStringLiteral("Nom"), QStringLiteral("POMPE")));
        EXPECT_FALSE(finds(c, schema, QStringLiteral("Code"), QStringLiteral("abc")));
        EXPECT_TRUE(finds(c, schema, QStringLiteral("Code"), QStringLiteral("AbC")));
        const QList<SqlColumn> cols = c.tableColumns(QStringLiteral("Recepts"));
        ASSERT_EQ(cols.size(), 4);
        EXPECT_EQ(cols[0].size, 50);
    };

    const QString into = makeDatabase(file(QStringLiteral("into.cfg")));
    {
        SqlConnection source(src, TConnectMode::cmRead);
        source.open();
        SelectIntoFile(source, QStringLiteral("Recepts"), into);
    }
    SqlConnection target(into);
    target.open();
    expectOriginalsComparison(target, QStringLiteral("main"));

    const QString replaced = makeDatabase(file(QStringLiteral("replaced.cfg")));
    SqlConnection other(replaced);
    other.open();
    // With dropFirst false there is no drop to fail for the missing table, so the call must end
    // without an error.
    ReplaceTableFromFile(other, QStringLiteral("Recepts"), src, false);
    expectOriginalsComparison(other, QStringLiteral("main"));

    // Between schemas of one connection, and with the table's other columns as they were.
    const QString between = makeDatabase(file(QStringLiteral("between.cfg")));
    SqlConnection c(between);
    c.open();
    c.attach(src, QStringLiteral("prog"), true);
    CopyTableBetweenSchemas(c, QStringLiteral("Recepts"), QStringLiteral("prog"), QStringLiteral("main"));
    expectOriginalsComparison(c, QStringLiteral("main"));
    // sqlite_master keeps the text of the CREATE statement, so this shows the definition that
    // copyTable built. N has lost its COLLATE BINARY because columnCollation returns an empty name
    // for the default.
    SqlRecordset sql = c.select(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE name = 'Recepts'"));
    EXPECT_EQ(sql.value(0).toString(),
              QStringLiteral("CREATE TABLE \"Recepts\" (\"Fichier\" TEXT(50) COLLATE NOCASE, \"Code\" TEXT(10), "
                             "\"Nom\" TEXT COLLATE RTRIM, \"N\" INTEGER)"));
}

TEST_F(SqlConnectionTest, CopyIntoALockedTargetLeavesItUnchanged)
{
    const QString src = makeDatabase(file(QStringLiteral("src.cdb")));
    const QString dst = file(QStringLiteral("dst.cfg"));
    {
        SqlConnection c(dst);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(QStringLiteral("CREATE TABLE other (v TEXT(3))"));
    }
    const QByteArray before = readAll(dst);
    SqlConnection holder(dst);
    holder.open();
    holder.beginTransaction();
    // From here on the holder has an uncommitted write in the target, which keeps other writers
    // out.
    holder.execute(QStringLiteral("INSERT INTO other VALUES ('h')"));
    SqlConnection source(src);
    // Set on the source because SelectIntoFile passes this timeout on to its own connection to the
    // target, where the waiting takes place.
    source.setBusyTimeout(200);
    source.open();
    try {
        SelectIntoFile(source, QStringLiteral("t"), dst);
        FAIL() << "copied into a locked file";
    } catch (const ESqlError& e) {
        EXPECT_TRUE(e.isLocked()) << e.message().toStdString();
        // The error is rebuilt by naming(), which puts the target and the source in the text but
        // keeps the codes, so isLocked() still works.
        EXPECT_TRUE(e.message().contains(dst));
    }
    holder.rollback();
    holder.close();
    // The holder's insert is rolled back and its connection closed first, so any difference left
    // would come from the failed copy.
    EXPECT_EQ(readAll(dst), before);
}

TEST_F(SqlConnectionTest, ReplaceTableKeepsTheOldTableWhenTheCopyFails)
{
    const QString dst = makeDatabase(file(QStringLiteral("afrcfg.cfg")));
    const QString src = file(QStringLiteral("empty.cdb"));
    {
        SqlConnection c(src);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(QStringLiteral("CREATE TABLE other (v TEXT(3))"));
    }
    SqlConnection target(dst);
    target.open();
    // The source has no table t, so the drop succeeds and the copy then fails. The three rows
    // below are back because both steps belong to one transaction.
    EXPECT_THROW(ReplaceTableFromFile(target, QStringLiteral("t"), src, true), ESqlError);
    EXPECT_EQ(target.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
    // A transaction left open here would make the caller's next begin fail.
    EXPECT_FALSE(target.inTransaction());
}

TEST_F(SqlConnectionTest, ReplaceTableCopiesAndStillReportsAFailedDrop)
{
    const QString src = makeDatabase(file(QStringLiteral("src.cdb")));
    const QString dst = file(QStringLiteral("afrcfg.cfg"));
    {
        SqlConnection c(dst);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(QStringLiteral("CREATE TABLE other (v TEXT(3))"));
    }
    SqlConnection target(dst);
    target.open();
    // The target has no t yet, so the drop fails, the copy is committed all the same, and the
    // drop's error is raised last. The exception therefore does not mean that nothing was copied,
    // as the row count below shows.
    EXPECT_THROW(ReplaceTableFromFile(target, QStringLiteral("t"), src, true), ESqlError);
    EXPECT_EQ(target.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
    // Now the drop works: the table is replaced by a fresh copy.
    target.execute(QStringLiteral("DELETE FROM t WHERE k = 'a'"));
    // The second call attaches the source under the same fixed name, so it also shows that the
    // first call detached it although it ended with an exception.
    EXPECT_NO_THROW(ReplaceTableFromFile(target, QStringLiteral("t"), src, true));
    EXPECT_EQ(target.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
}

// The model is at version 2 and the user's file at version 1. The upgrade must bring in what the
// model has in addition and leave alone what only the user's file has.
TEST_F(SqlConnectionTest, UpgradeAddsTheModelsTablesAndColumnsAndDropsNothing)
{
    const QString model = file(QStringLiteral("ModelAfr.cfg"));
    {
        SqlConnection c(model);
        c.setCreateIfMissing(true);
        c.open();
        c.executeScript(QStringLiteral(
            "CREATE TABLE t (k TEXT(10), n INTEGER, m MEMO TEXT, extra TEXT(5) DEFAULT 'e');"
            "CREATE TABLE PertesJoule (Num INTEGER PRIMARY KEY AUTOINCREMENT, CirGUID TEXT(40) NOT NULL UNIQUE);"
            "CREATE INDEX ix_pj ON PertesJoule (CirGUID);"
            "CREATE TABLE ParamFichier (IDDossier INTEGER, IDDoc INTEGER);"
            "INSERT INTO ParamFichier VALUES (1, 2);"
            "PRAGMA user_version = 2;"));
    }
    const QString cfg = makeDatabase(file(QStringLiteral("afrcfg.cfg")), 1);
    SqlConnection c(cfg);
    c.open();
    // A table the model does not know, to be found again after the upgrade.
    c.executeScript(QStringLiteral("CREATE TABLE mine (v TEXT(3)); INSERT INTO mine VALUES ('m');"));
    EXPECT_TRUE(UpgradeSchemaFromModel(c, model));
    EXPECT_EQ(c.userVersion(), 2);
    EXPECT_TRUE(c.tableExists(QStringLiteral("mine")));
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM t")).rowCount(), 3);
    // The added column brings its default, so rows that existed before the upgrade read 'e' and
    // not null.
    EXPECT_EQ(c.select(QStringLiteral("SELECT extra FROM t")).asString(QStringLiteral("extra")), QStringLiteral("e"));
    // The table was missing, so it arrives together with the model's row.
    EXPECT_EQ(c.select(QStringLiteral("SELECT * FROM ParamFichier")).rowCount(), 1);
    c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID) VALUES (?)"), {QStringLiteral("{g}")});
    // The second insert of the same value must fail: the new table has kept its UNIQUE constraint,
    // which a copy made by copyTable would drop.
    EXPECT_THROW(c.execute(QStringLiteral("INSERT INTO PertesJoule (CirGUID) VALUES (?)"), {QStringLiteral("{g}")}),
                 ESqlError);
    EXPECT_FALSE(UpgradeSchemaFromModel(c, model)); // already current
}

} // namespace

namespace {

// Runs the same statement text again after a new column, a failed run and a reopening. A statement
// kept prepared under its text must not answer with outdated columns or belong to a closed
// connection.
TEST(SqlConnectionStatements, RepeatedTextFollowsSchemaChangesAndReopening)
{
    QTemporaryDir dir;
    const QString path = makeDatabase(dir.filePath(QStringLiteral("a.cfg")));
    SqlConnection c(path);
    c.open();
    const QString all = QStringLiteral("SELECT * FROM t WHERE k = ?");
    EXPECT_EQ(c.select(all, {QStringLiteral("a")}).fieldCount(), 3);
    c.execute(QStringLiteral("ALTER TABLE t ADD COLUMN extra TEXT(5) DEFAULT 'e'"));
    SqlRecordset r = c.select(all, {QStringLiteral("a")});
    // SELECT * has to be expanded again after the ALTER: three columns before, four now.
    EXPECT_EQ(r.fieldCount(), 4);
    EXPECT_EQ(r.asString(QStringLiteral("extra")), QStringLiteral("e"));
    // A failed run leaves the statement usable, with no value left bound.
    EXPECT_THROW(c.execute(QStringLiteral("INSERT INTO t (k) VALUES (?)"), {}), ESqlError);
    // The same text as the failed call, this time with its value; one row is inserted.
    EXPECT_EQ(c.execute(QStringLiteral("INSERT INTO t (k) VALUES (?)"), {QStringLiteral("z")}), 1);
    c.close();
    c.open();
    EXPECT_EQ(c.select(all, {QStringLiteral("z")}).rowCount(), 1);
    // Many different texts: older prepared statements are let go.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(c.select(QStringLiteral("SELECT %1 AS v").arg(i)).asInteger(QStringLiteral("v")), i);
}

TEST(SqlConnectionStatements, DiskSyncOffOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString path = makeDatabase(dir.filePath(QStringLiteral("a.cfg")));
    SqlConnection c(path);
    c.open();
    // SQLite reports this setting as a number: 2 is FULL and 0 is OFF.
    EXPECT_EQ(c.select(QStringLiteral("PRAGMA synchronous")).value(0).toInt(), 2);
    c.close();
    // Set between close() and open(), so that the new opening applies it.
    c.setDiskSync(false);
    c.open();
    EXPECT_EQ(c.select(QStringLiteral("PRAGMA synchronous")).value(0).toInt(), 0);
}

} // namespace

// The content stamp holds over reads and moves with every change of the
// content: this connection's rows (even before the commit), another
// connection's commit, a new opening; a file just written vouches for nothing.
TEST_F(SqlConnectionTest, ContentStampMovesWithEveryChangeOfTheContent)
{
    const QString path = makeDatabase(file(QStringLiteral("a.cfg")));
    // Moves the file's modification time an hour back without touching its content. A stamp taken
    // from a file written just now does not hold, so the checks that expect one to hold need the
    // file to look old first.
    const auto age = [&] {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    };
    SqlConnection c(path);
    // No opening has taken place yet, so the counter is still 0.
    EXPECT_EQ(c.contentStamp().opening, 0u);
    c.open();
    age();
    SqlContentStamp before = c.contentStamp();
    c.select(QStringLiteral("SELECT * FROM t"));
    EXPECT_TRUE(c.contentStamp().holds(before)) << "a read changes nothing";
    // The changes run in this order and lean on each other: the first leaves a transaction open,
    // the second commits it, and only then can another connection write to the file.
    struct Case {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a row changed by this connection, in a transaction",
         [&] {
             c.beginTransaction();
             c.execute(QStringLiteral("UPDATE t SET n = 5 WHERE k = 'a'"));
         }},
        {"its commit", [&] { c.commit(); }},
        {"another connection's commit",
         [&] {
             SqlConnection other(path);
             other.open();
             other.execute(QStringLiteral("UPDATE t SET n = 6 WHERE k = 'a'"));
         }},
        {"the connection opened again",
         [&] {
             c.close();
             // While the connection is closed a stamp does not hold even against itself.
             EXPECT_FALSE(c.contentStamp().holds(c.contentStamp()));
             c.open();
         }},
    };
    for (const Case& k : cases) {
        k.make();
        // Ages the file before the stamp is taken, so that the stamp can hold at all and the
        // second check below means something.
        age();
        const SqlContentStamp after = c.contentStamp();
        EXPECT_FALSE(after.holds(before)) << k.change;
        // The new stamp must hold when taken again without a change; a stamp that never held would
        // pass the check above for no reason.
        EXPECT_TRUE(c.contentStamp().holds(after)) << k.change;
        // The next change is measured against this state, so each entry has to move the stamp by
        // itself.
        before = after;
    }
    // Written just now: no stamp holds, not even its own.
    c.execute(QStringLiteral("UPDATE t SET n = 7 WHERE k = 'a'"));
    // age() is left out after this update, so the file's time is recent and even two stamps taken
    // one after the other do not vouch for the content.
    EXPECT_FALSE(c.contentStamp().holds(c.contentStamp()));
}
