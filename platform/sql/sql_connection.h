#pragma once
// A connection to one SQLite database file, standing in for the program's
// database connections (open modes, transactions, tables, bound values).
//
// Every connection is set up the same way: extended result codes, a wait of a
// few seconds on a lock held by another connection (then SQLITE_BUSY, "database
// is locked"), double-quoted string literals off (a "text" in double quotes is
// an identifier and fails when no such column exists), and the rollback journal
// (journal_mode DELETE, never WAL): once a transaction is committed the database
// file alone holds it, so the file can be copied or packed at any time when no
// transaction is open. Databases have no password.
//
// Errors raise ESqlError with SQLite's text followed by the file's path in
// brackets. Values always go in as bound values ("?" in the SQL text, one entry
// of Values each); names of tables and columns come from the program's code and
// are quoted with QuoteIdentifier.
#include "platform/files/file_stamp.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/sql_recordset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// The open modes of the connections the program makes. cmRead opens read-only;
// cmShareExclusive takes and keeps an exclusive lock on the file from the
// opening on, so that no other connection reads or writes it; the others open
// read-write sharing the file.
enum class TConnectMode {
    cmUnknown,
    cmRead,
    cmWrite,
    cmReadWrite,
    cmShareDenyRead,
    cmShareDenyWrite,
    cmShareExclusive,
    cmShareDenyNone
};

// What tells whether a database may have changed between two moments: the
// opening of the connection, the rows it changed itself (committed or not)
// and the file on the disk, which every commit writes (this connection's or
// another's: the journal is a rollback journal). Equal stamps mean the same
// content, so that the results of queries can be kept while the stamp holds.
struct SqlContentStamp {
    quint64 opening = 0; // 0: closed
    qint64 changes = 0;
    FileStamp file;
    bool operator==(const SqlContentStamp&) const = default;
    // The content read under `earlier` is still the content now.
    bool holds(const SqlContentStamp& earlier) const { return *this == earlier && opening != 0 && file.settled; }
};

class SqlConnection {
public:
    SqlConnection();
    explicit SqlConnection(const QString& fileName, TConnectMode mode = TConnectMode::cmReadWrite);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    // The database file ("Data Source"); changing it closes the connection.
    void setDatabaseName(const QString& fileName);
    const QString& databaseName() const { return m_fileName; }
    void setMode(TConnectMode mode) { m_mode = mode; }
    TConnectMode mode() const { return m_mode; }
    // How long a statement waits for another connection's lock (default 3000 ms).
    void setBusyTimeout(int milliseconds);
    int busyTimeout() const { return m_busyTimeout; }
    // When set, opening creates a missing file as an empty database; by default
    // a missing file fails ("Could not find file '...'.").
    void setCreateIfMissing(bool create) { m_create = create; }
    // With DiskSync off, commits are not flushed to the disk (PRAGMA synchronous
    // OFF): for scratch copies whose lasting form is written elsewhere. A commit
    // still survives the program's own end; only a crash of the system can lose
    // it. On by default; applies from the next opening.
    void setDiskSync(bool on) { m_diskSync = on; }

    // Opens the database (nothing when already open). The file is checked to be
    // a database; with CheckIntegrity its pages are checked too, and an empty
    // file counts as damaged. A damaged file raises an ESqlError whose
    // isDamaged() is true, a locked one after the wait one whose isLocked() is.
    void open(bool checkIntegrity = false);
    // Closes; an open transaction is rolled back. No failure.
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Transactions: one level. Begin fails inside a transaction; rollback
    // outside one does nothing. inTransaction() asks the engine, which ends a
    // transaction by itself on some failures (disk full, I/O).
    void beginTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    // Runs one statement (a trailing ";" is allowed) with its bound values and
    // returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& values = {});
    // Runs several statements of the program's own text, without values.
    void executeScript(const QString& sql);
    // Runs one query and returns all its rows.
    SqlRecordset select(const QString& sql, const QVariantList& values = {});
    qint64 lastInsertRowId() const;
    // The content stamp of the main database (all zero when closed).
    SqlContentStamp contentStamp() const;
    // Its parts that need no look at the file: which opening (0: closed) and
    // the rows changed through the connection since.
    quint64 opening() const { return m_opening; }
    qint64 totalChanges() const;

    // User tables of the main database (SQLite's own excluded), in name order;
    // tableExists ignores letter case.
    QStringList tableNames();
    bool tableExists(const QString& table);
    // Columns of a table of the main database in their order (empty when the
    // table does not exist).
    QList<SqlColumn> tableColumns(const QString& table);

    // The schema version number kept in the file (PRAGMA user_version).
    int userVersion();
    void setUserVersion(int version);

    // Attaches another database file under Schema (a name chosen by the code).
    // The path goes in as a bound value. Not inside a transaction.
    void attach(const QString& fileName, const QString& schema, bool readOnly);
    void detach(const QString& schema);

    sqlite3* handle() const { return m_db; }

    // The error for the connection's last failure (SQLite's text and the file).
    ESqlError lastError() const;

private:
    struct StatementCache;
    void requireOpen() const;
    // The prepared form of one statement, kept for the next run of the same text.
    sqlite3_stmt* prepared(const QString& sql);

    sqlite3* m_db = nullptr;
    quint64 m_opening = 0; // which opening, over all connections of the process
    QString m_fileName;
    TConnectMode m_mode = TConnectMode::cmReadWrite;
    int m_busyTimeout = 3000;
    bool m_create = false;
    bool m_diskSync = true;
    std::unique_ptr<StatementCache> m_cache;
};

// A transaction that rolls back unless committed: BEGIN when the connection has
// no transaction, else a savepoint inside the running one.
class SqlTransaction {
public:
    explicit SqlTransaction(SqlConnection& connection);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;
    void commit();
    void rollback();

private:
    SqlConnection& m_connection;
    bool m_savepoint = false;
    bool m_done = false;
};

} // namespace platform
