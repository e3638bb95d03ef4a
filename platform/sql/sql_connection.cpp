/*
 * Runs SQL text on one SQLite file and hands query results back as recordsets held in memory.
 * execute() and select() take their compiled statement from prepared(), which keeps it by text,
 * then bind the values, step to the end and leave the reset to a Statement guard. They need a
 * successful open() first and throw through requireOpen() otherwise, while close(), rollback() and
 * detach() do nothing on a closed connection. SqlTransaction is built on the same calls and
 * settles at its construction whether it is a real transaction or a savepoint inside a running
 * one.
 */
#include "platform/sql/sql_connection.h"

#include "platform/files/database_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <algorithm>

#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <atomic>
#include <sqlite3.h>

namespace platform {

namespace {

// SQLite hands out a null pointer where it has no text, as for the declared type of an expression
// column; that becomes an empty string.
QString utf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// A kept statement made ready for its next run when it goes out of scope.
struct Statement {
    // Owned by the statement cache, not by this guard; null when the SQL text held no statement.
    sqlite3_stmt* stmt = nullptr;
    // Runs on a throw too. Without the reset a half-read statement would keep its read lock on the
    // file; without the clearing the bound copies would stay in memory until the next run.
    ~Statement()
    {
        if (stmt) {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    }
};

// Binds one value by its Qt type. SQLite counts parameters from 1, so callers pass their list
// index plus one.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool: sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0); break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long: sqlite3_bind_int64(stmt, index, v.toLongLong()); break;
    // SQLite integers are signed 64-bit: a value above 9223372036854775807 is stored as the
    // negative number with the same bits, so 18446744073709551615 goes in as -1.
    case QMetaType::ULongLong:
    case QMetaType::ULong: sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(v.toULongLong())); break;
    case QMetaType::Double:
    case QMetaType::Float: sqlite3_bind_double(stmt, index, v.toDouble()); break;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once. The array is gone at the end of
        // this case, before the statement is stepped.
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        break;
    }
    // Every other type goes in as the UTF-8 text that QVariant::toString() gives for it.
    default: {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(stmt, index, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

// Converts by the storage class of this very value, not by the column's declared type, so one
// column may give different QVariant types from row to row.
QVariant columnValue(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB: {
        const void* p = sqlite3_column_blob(stmt, i);
        // A zero-length blob comes as a null pointer with size 0, which QByteArray accepts.
        return QVariant(QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(stmt, i)));
    }
    // SQL NULL becomes an invalid QVariant, whose isNull() is true.
    default: return QVariant();
    }
}

// Gives select() a field kind for columns that have no declared type. NULL tells nothing and stays
// ftUnknown.
TFieldType kindOfStorage(int storage)
{
    switch (storage) {
    case SQLITE_INTEGER: return TFieldType::ftInteger;
    case SQLITE_FLOAT: return TFieldType::ftFloat;
    case SQLITE_TEXT: return TFieldType::ftWideString;
    case SQLITE_BLOB: return TFieldType::ftBlob;
    default: return TFieldType::ftUnknown;
    }
}

// Looks at what SQLite left unread after the first statement. "SELECT 1; ;" passes, "SELECT 1;
// SELECT 2" does not, and a comment after the semicolon counts as more text too.
bool onlyBlanksAndSemicolons(const char* tail)
{
    for (; tail && *tail; ++tail)
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n')
            return false;
    return true;
}

} // namespace

// Compiled statements under their exact SQL text; two texts that differ by one space are two
// entries. The struct frees nothing itself: whoever drops entries must finalize them first, as
// prepared() and close() do.
struct SqlConnection::StatementCache {
    QHash<QString, sqlite3_stmt*> statements;
};

// The returned statement stays the cache's, so callers must not finalize it. It may be finalized
// by the next call with a new text, so a caller has to finish its run before another statement is
// prepared.
sqlite3_stmt* SqlConnection::prepared(const QString& sql)
{
    if (m_cache) {
        const auto it = m_cache->statements.constFind(sql);
        if (it != m_cache->statements.constEnd())
            return *it;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    // Points into the bytes of the converted text above, which must therefore live until the tail
    // has been checked.
    const char* tail = nullptr;
    // The persistent flag tells SQLite that the statement will be kept for long, so that it spares
    // its small pool of quick memory.
    if (sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &stmt, &tail) !=
        SQLITE_OK)
        throw lastError();
    // Checked before the statement is stored: SQLite compiles just the first statement, and the
    // rest of the text would otherwise be dropped without a word.
    if (!onlyBlanksAndSemicolons(tail)) {
        sqlite3_finalize(stmt);
        throw ESqlError(QStringLiteral("only one statement may be run at a time (%1)").arg(m_fileName), SQLITE_ERROR);
    }
    // Blank text or a lone comment compiles to no statement. execute() takes that as nothing to
    // do, select() as an error.
    if (!stmt)
        return nullptr;
    if (!m_cache)
        m_cache = std::make_unique<StatementCache>();
    // Keeps the cache bounded by emptying it whole: with 64 texts held, a new one finalizes them
    // all and is then the single entry.
    if (m_cache->statements.size() >= 64) {
        for (sqlite3_stmt* old : std::as_const(m_cache->statements))
            sqlite3_finalize(old);
        m_cache->statements.clear();
    }
    m_cache->statements.insert(sql, stmt);
    return stmt;
}

SqlConnection::SqlConnection() = default;

SqlConnection::SqlConnection(const QString& fileName, TConnectMode mode) : m_fileName(fileName), m_mode(mode) {}

SqlConnection::~SqlConnection() { close(); }

void SqlConnection::setDatabaseName(const QString& fileName)
{
    // Setting the same path again leaves an open connection and its transaction alone.
    if (fileName != m_fileName)
        close();
    m_fileName = fileName;
}

void SqlConnection::setBusyTimeout(int milliseconds)
{
    // Kept for the next opening as well as applied at once to an open handle.
    m_busyTimeout = milliseconds;
    if (m_db)
        sqlite3_busy_timeout(m_db, milliseconds);
}

ESqlError SqlConnection::lastError() const
{
    if (!m_db)
        return ESqlError(QStringLiteral("Connection closed (%1)").arg(m_fileName), SQLITE_MISUSE);
    // With extended codes on, sqlite3_errcode() may return one, and the mask brings it back to the
    // primary code: 266 (SQLITE_IOERR_READ) gives 10 (SQLITE_IOERR). isLocked() and its like
    // compare primary codes. Call this before anything else runs on the handle, since SQLite keeps
    // the last result alone.
    return ESqlError(QStringLiteral("%1 (%2)").arg(utf8(sqlite3_errmsg(m_db)), m_fileName),
                     sqlite3_errcode(m_db) & 0xff, sqlite3_extended_errcode(m_db));
}

void SqlConnection::requireOpen() const
{
    if (!m_db)
        throw ESqlError(QStringLiteral("Operation is not allowed when the object is closed. (%1)").arg(m_fileName),
                        SQLITE_MISUSE);
}

// Checks the path, gets the handle, sets it up, then proves it by reading. Any failure leaves the
// connection closed.
void SqlConnection::open(bool checkIntegrity)
{
    if (m_db)
        return;
    // Read mode wins over setCreateIfMissing(): a missing file then still fails.
    const bool readOnly = m_mode == TConnectMode::cmRead;
    const TDatabaseAccess access = readOnly   ? TDatabaseAccess::Read
                                   : m_create ? TDatabaseAccess::Create
                                              : TDatabaseAccess::ReadWrite;
    // What stands at the path is looked at before SQLite opens it: nothing
    // there is "not found", anything but a regular file is named.
    const TPathLook look = LookAtPath(m_fileName);
    // A link whose target is missing is not "not found"; it goes on to the refusal check below. An
    // empty name is refused in every mode, as SQLite would take it for a private temporary
    // database.
    if (m_fileName.isEmpty() || (access != TDatabaseAccess::Create && look.kind == TPathKind::Missing && !look.IsLink())) {
        // Missing because a folder on its way is no folder: that folder is named.
        if (const QString onTheWay = m_fileName.isEmpty() ? QString()
                                                           : FolderOnTheWayRefusal(QFileInfo(m_fileName).absolutePath());
            !onTheWay.isEmpty()) {
            TellRefusedRead(m_fileName, QStringLiteral("dossier %1").arg(onTheWay));
            throw ESqlError::PathRefused(m_fileName, QStringLiteral("dossier %1").arg(onTheWay));
        }
        throw ESqlError(QStringLiteral("Could not find file '%1'.").arg(m_fileName), SQLITE_CANTOPEN);
    }
    if (const QString why = DatabaseFileRefusal(m_fileName, access); !why.isEmpty()) {
        TellRefusedRead(m_fileName, why);
        throw ESqlError::PathRefused(m_fileName, why);
    }
    // SQLite reads a file of 0 bytes as a valid empty database, so the checks further down would
    // pass it. A file about to be created was not regular when looked at and is let through.
    if (checkIntegrity && look.IsRegular() && QFileInfo(m_fileName).size() == 0)
        throw ESqlError(QStringLiteral("file is not a database (%1)").arg(m_fileName), SQLITE_NOTADB);
    QString why;
    int rc = SQLITE_OK;
    sqlite3* db = OpenDatabaseFile(m_fileName, access, &why, &rc);
    if (!db)
        throw ESqlError(QStringLiteral("%1 (%2)").arg(why, m_fileName), rc & 0xff, rc);
    m_db = db;
    // Shared by all connections of the process and atomic, as they may open on different threads.
    // Numbers start at 1, which leaves 0 for closed.
    static std::atomic<quint64> openings{0};
    m_opening = ++openings;
    sqlite3_extended_result_codes(m_db, 1);
    // Set before the first read, so that this read already waits for another connection's lock.
    sqlite3_busy_timeout(m_db, m_busyTimeout);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    // The handle is already stored here, so a throw from any step must close it again.
    try {
        // Reading the schema tells a database from any other file.
        select(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        // Left out for a read-only connection: changing the journal mode of a WAL file writes to
        // it.
        if (!readOnly) {
            select(QStringLiteral("PRAGMA journal_mode=DELETE"));
            if (!m_diskSync)
                executeScript(QStringLiteral("PRAGMA synchronous=OFF"));
            if (m_mode == TConnectMode::cmShareExclusive) {
                select(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"));
                // The locking mode by itself takes no lock, it just keeps those taken later. This
                // empty exclusive transaction takes the lock now, and fails here when another
                // connection still holds the file after the wait.
                executeScript(QStringLiteral("BEGIN EXCLUSIVE; COMMIT;"));
            }
        }
        if (checkIntegrity) {
            SqlRecordset r = select(QStringLiteral("PRAGMA quick_check"));
            // quick_check answers with the single row "ok", or with rows that describe the damage.
            if (r.rowCount() != 1 || r.value(0).toString() != QLatin1String("ok"))
                throw ESqlError(QStringLiteral("database disk image is malformed (%1)").arg(m_fileName),
                                SQLITE_CORRUPT);
        }
    } catch (...) {
        close();
        throw;
    }
}

void SqlConnection::close()
{
    if (!m_db)
        return;
    // Statements go first: with some left, sqlite3_close_v2() would put off the real closing and
    // keep the file open.
    if (m_cache) {
        for (sqlite3_stmt* stmt : std::as_const(m_cache->statements))
            sqlite3_finalize(stmt);
        m_cache.reset();
    }
    // Autocommit is off exactly while a transaction is open. The result is ignored, so closing
    // does not throw.
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    // With 0 here, a stamp taken from now on fails SqlContentStamp::holds().
    m_opening = 0;
}

SqlContentStamp SqlConnection::contentStamp() const
{
    SqlContentStamp stamp;
    if (!m_db)
        return stamp;
    stamp.opening = m_opening;
    stamp.changes = totalChanges();
    stamp.file = fileStamp(m_fileName);
    return stamp;
}

// Counted by SQLite from the opening of the handle, rows changed by triggers included. A rollback
// does not take it back, so it does not fall while the connection stays open.
qint64 SqlConnection::totalChanges() const { return m_db ? sqlite3_total_changes64(m_db) : 0; }

void SqlConnection::beginTransaction()
{
    requireOpen();
    if (inTransaction())
        throw ESqlError(QStringLiteral("cannot start a transaction within a transaction (%1)").arg(m_fileName),
                        SQLITE_ERROR);
    // IMMEDIATE takes the write lock at the start, so a conflict shows here and not halfway
    // through the work at the first write. A reader needs no such lock.
    executeScript(m_mode == TConnectMode::cmRead ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
}

void SqlConnection::commit()
{
    requireOpen();
    if (!inTransaction())
        throw ESqlError(QStringLiteral("cannot commit - no transaction is active (%1)").arg(m_fileName), SQLITE_ERROR);
    // When this fails because others are still reading, the transaction stays open and can be
    // committed again or rolled back.
    executeScript(QStringLiteral("COMMIT"));
}

void SqlConnection::rollback()
{
    // The result is ignored: this also runs from the destructor of SqlTransaction, where a throw
    // would end the program.
    if (m_db && inTransaction())
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlConnection::inTransaction() const { return m_db && !sqlite3_get_autocommit(m_db); }

int SqlConnection::execute(const QString& sql, const QVariantList& values)
{
    requireOpen();
    Statement s;
    s.stmt = prepared(sql);
    if (!s.stmt)
        return 0;
    // SQLite would run a parameter without a value as NULL, so a wrong count is refused before
    // anything is bound.
    if (sqlite3_bind_parameter_count(s.stmt) != values.size())
        throw ESqlError(QStringLiteral("%1 values for %2 parameters (%3)")
                            .arg(values.size())
                            .arg(sqlite3_bind_parameter_count(s.stmt))
                            .arg(m_fileName),
                        SQLITE_RANGE);
    for (int i = 0; i < values.size(); ++i)
        bindValue(s.stmt, i + 1, values.at(i));
    int rc;
    while ((rc = sqlite3_step(s.stmt)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        throw lastError();
    // SQLite counts for the latest INSERT, UPDATE or DELETE. A statement of another kind leaves
    // the number as it was: ATTACH after an UPDATE of 5 rows returns 5 again.
    return sqlite3_changes(m_db);
}

void SqlConnection::executeScript(const QString& sql)
{
    requireOpen();
    // Stops at the first statement that fails. What ran before it stays done unless the script or
    // the caller has a transaction around it.
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastError();
}

SqlRecordset SqlConnection::select(const QString& sql, const QVariantList& values)
{
    requireOpen();
    Statement s;
    s.stmt = prepared(sql);
    if (!s.stmt)
        throw ESqlError(QStringLiteral("a query must be one statement (%1)").arg(m_fileName), SQLITE_ERROR);
    if (sqlite3_bind_parameter_count(s.stmt) != values.size())
        throw ESqlError(QStringLiteral("%1 values for %2 parameters (%3)")
                            .arg(values.size())
                            .arg(sqlite3_bind_parameter_count(s.stmt))
                            .arg(m_fileName),
                        SQLITE_RANGE);
    for (int i = 0; i < values.size(); ++i)
        bindValue(s.stmt, i + 1, values.at(i));
    // The first step comes before the column list: a statement kept from an
    // earlier run is prepared again there when the schema changed since.
    int rc = sqlite3_step(s.stmt);
    const int n = sqlite3_column_count(s.stmt);
    QList<SqlColumn> columns;
    for (int i = 0; i < n; ++i) {
        SqlColumn c;
        c.name = utf8(sqlite3_column_name(s.stmt, i));
        c.declaredType = utf8(sqlite3_column_decltype(s.stmt, i));
        const SqlFieldKind k = FieldKindOfDeclaredType(c.declaredType);
        c.kind = k.kind;
        c.size = k.size;
        // An expression such as count(*) has no declared type, so the first row's value decides:
        // an integer gives ftInteger. With no row, or a NULL in the first, the kind stays unknown.
        if (rc == SQLITE_ROW && c.kind == TFieldType::ftUnknown && c.declaredType.isEmpty())
            c.kind = kindOfStorage(sqlite3_column_type(s.stmt, i));
        columns << c;
    }
    std::vector<QVariantList> rows;
    // Starts on the row already fetched by the first step. All rows are copied out, so the
    // recordset holds no statement and no lock, and later writes do not alter it.
    for (; rc == SQLITE_ROW; rc = sqlite3_step(s.stmt)) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << columnValue(s.stmt, i);
        rows.push_back(std::move(row));
    }
    // An error midway discards the rows read so far; callers get the full result or an exception.
    if (rc != SQLITE_DONE)
        throw lastError();
    return SqlRecordset(std::move(columns), std::move(rows));
}

qint64 SqlConnection::lastInsertRowId() const
{
    requireOpen();
    return sqlite3_last_insert_rowid(m_db);
}

QStringList SqlConnection::tableNames()
{
    // The schema "main" keeps attached databases out. The underscore is escaped because LIKE takes
    // it for any character: unescaped, a table named "sqlitedata" would be hidden with SQLite's
    // own. The order is by bytes, "Zebra" before "apple".
    SqlRecordset r =
        select(QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name NOT "
                              "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    QStringList names;
    for (r.first(); !r.eof(); r.next())
        names << r.value(0).toString();
    return names;
}

bool SqlConnection::tableExists(const QString& table)
{
    // A name in plain ASCII is looked up by SQLite, whose NOCASE folds the
    // ASCII letters as the list's comparison does; the stored names outside
    // ASCII (more bytes than characters) come back too and are compared
    // here, as any other name is against the whole list.
    const bool ascii = std::all_of(table.begin(), table.end(), [](QChar c) { return c.unicode() - 1u < 0x7fu; });
    // The test above accepts codes 1 to 127: 127 - 1 = 126 passes, 128 - 1 = 127 does not, and 0
    // wraps to a huge unsigned number, so a name with a NUL also takes this way.
    if (!ascii)
        return tableNames().contains(table, Qt::CaseInsensitive);
    SqlRecordset r = select(QStringLiteral("SELECT name FROM main.sqlite_schema WHERE type = 'table' AND name NOT "
                                           "LIKE 'sqlite\\_%' ESCAPE '\\' AND (name = ? COLLATE NOCASE OR "
                                           "length(CAST(name AS BLOB)) <> length(name))"),
                            {table});
    // A returned row is no proof yet, since names outside ASCII come back unasked. Qt folds more
    // than NOCASE: the Kelvin sign (1 character, 3 bytes) equals "k" here but not in SQLite.
    for (r.first(); !r.eof(); r.next())
        if (r.value(0).toString().compare(table, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QList<SqlColumn> SqlConnection::tableColumns(const QString& table)
{
    SqlRecordset r =
        select(QStringLiteral("SELECT name, type FROM pragma_table_info(?, 'main') ORDER BY cid"), {table});
    QList<SqlColumn> columns;
    for (r.first(); !r.eof(); r.next()) {
        SqlColumn c;
        c.name = r.value(0).toString();
        c.declaredType = r.value(1).toString();
        const SqlFieldKind k = FieldKindOfDeclaredType(c.declaredType);
        c.kind = k.kind;
        c.size = k.size;
        columns << c;
    }
    return columns;
}

int SqlConnection::userVersion()
{
    SqlRecordset r = select(QStringLiteral("PRAGMA main.user_version"));
    return r.isEmpty() ? 0 : int(r.value(0).toLongLong());
}

void SqlConnection::setUserVersion(int version)
{
    executeScript(QStringLiteral("PRAGMA main.user_version = %1").arg(version));
}

void SqlConnection::attach(const QString& fileName, const QString& schema, bool readOnly)
{
    requireOpen();
    // There is no Create here: a missing file fails even on a connection that may create its own.
    const TDatabaseAccess access = readOnly ? TDatabaseAccess::Read : TDatabaseAccess::ReadWrite;
    const TPathLook look = LookAtPath(fileName);
    if (look.kind == TPathKind::Missing && !look.IsLink())
        throw ESqlError(QStringLiteral("Could not find file '%1'.").arg(fileName), SQLITE_CANTOPEN);
    if (const QString why = DatabaseFileRefusal(fileName, access); !why.isEmpty()) {
        TellRefusedRead(fileName, why);
        throw ESqlError::PathRefused(fileName, why);
    }
    try {
        // The path was looked at just above, and the URI's mode makes no file.
        execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(QuoteIdentifier(schema)), // file-open: looked at above
                {DatabaseFileUri(fileName, access)});
        // A file that is not a database fails here rather than in the copy.
        select(QStringLiteral("SELECT count(*) FROM %1.sqlite_schema").arg(QuoteIdentifier(schema)));
    } catch (const ESqlError& e) {
        // Needed when ATTACH worked but the read failed, or the schema would stay attached. The
        // caught error already holds its text and codes, so this call may overwrite the handle's
        // last error.
        sqlite3_exec(m_db, QStringLiteral("DETACH DATABASE %1").arg(QuoteIdentifier(schema)).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
        // lastError() names the main file, while the failure concerns the attached one: "file is
        // not a database (/work/a.cfg)" becomes "(/work/b.cfg)". The codes are passed on, so
        // isDamaged() and isLocked() still answer.
        throw ESqlError(QString(e.message()).replace(m_fileName, fileName), e.code(), e.extendedCode());
    }
}

void SqlConnection::detach(const QString& schema)
{
    // A failure is not reported; the schema may then remain attached.
    if (m_db)
        sqlite3_exec(m_db, QStringLiteral("DETACH DATABASE %1").arg(QuoteIdentifier(schema)).toUtf8().constData(),
                     nullptr, nullptr, nullptr);
}

SqlTransaction::SqlTransaction(SqlConnection& connection) : m_connection(connection)
{
    // Remembered for the whole life of the object, because commit() and rollback() must end the
    // same kind that was begun here.
    m_savepoint = connection.inTransaction();
    if (m_savepoint)
        connection.executeScript(QStringLiteral("SAVEPOINT ferlan_step"));
    else
        connection.beginTransaction();
}

SqlTransaction::~SqlTransaction()
{
    if (!m_done)
        rollback();
}

void SqlTransaction::commit()
{
    if (m_done)
        return;
    // Releasing a savepoint makes nothing lasting yet: the outer transaction can still undo it.
    if (m_savepoint)
        m_connection.executeScript(QStringLiteral("RELEASE ferlan_step"));
    else
        m_connection.commit();
    // Set after the commit has worked; when it throws, the destructor still rolls back.
    m_done = true;
}

void SqlTransaction::rollback()
{
    if (m_done)
        return;
    // Set first, so that a failed rollback is not tried again by the destructor.
    m_done = true;
    // SQLite may have ended the whole transaction itself after a serious failure, and the
    // savepoint went with it.
    if (!m_connection.inTransaction())
        return;
    if (m_savepoint) {
        try {
            // ROLLBACK TO undoes the changes but leaves the savepoint standing; RELEASE then
            // removes it. Errors are swallowed because this runs from the destructor, possibly
            // while another exception is on its way.
            m_connection.executeScript(QStringLiteral("ROLLBACK TO ferlan_step; RELEASE ferlan_step"));
        } catch (const ESqlError&) {}
    } else {
        m_connection.rollback();
    }
}

} // namespace platform
