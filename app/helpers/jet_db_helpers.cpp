/*
 * Runs the program's Access-style statements and small queries on an SQLite connection, and
 * compacts database files. The functions open the connection themselves when needed, and only the
 * table test closes it again. They differ in how failures come out: some show a message and return
 * a plain result, others let the exception through, so check this before exchanging one for
 * another. Column additions share one path, from field kind to Access type to SQLite type.
 */
#include "helpers/jet_db_helpers.h"

#include "helpers/common_utils.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/sql/jet_types.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fer {

using platform::ESqlError;
using platform::SqlConnection;
using platform::TFieldType;

namespace {

// Reports whether the file's data reached the disk, so that the caller can hold back the rename
// when it did not.
bool flushToDisk(const QString& path)
{
    const int fd = platform::OpenRegularForReading(path, nullptr);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool ExecSQLList(SqlConnection* connection, const QList<TSqlStatement>& statements, bool showErrors)
{
    try {
        // Raised inside the try block, so a null connection follows the same showErrors choice as
        // a failed transaction.
        if (!connection)
            throw ESqlError(QStringLiteral("No connection"), 21);
        connection->open();
        connection->beginTransaction();
        for (const TSqlStatement& s : statements) {
            // The inner try keeps an ordinary error local to its statement, while a rethrow goes
            // to the outer handler. If the second of three statements names an unknown table, its
            // error is shown, the first and third are committed and the result is still True.
            try {
                connection->execute(platform::TranslateJetStatement(s.sql), s.values);
            } catch (const ESqlError& e) {
                // The engine's own failures end the transaction: nothing more may be committed.
                if (e.isEngineFailure() || !connection->inTransaction())
                    throw;
                // Shown whatever showErrors says; that flag governs only failures that end the
                // whole list.
                ShowMessageEx(e.message());
            }
        }
        connection->commit();
        return true;
    } catch (const ESqlError& e) {
        // The rollback comes before the error is shown or raised again, so no transaction stays
        // open while a message waits for the user.
        if (connection)
            connection->rollback();
        if (!showErrors)
            throw;
        ShowMessageEx(e.message());
        return false;
    }
}

bool ExecSQLList(SqlConnection* connection, const QStringList& statements, bool showErrors)
{
    // Wraps each text as a statement without bound values and leaves the transaction to the other
    // overload.
    QList<TSqlStatement> list;
    for (const QString& s : statements)
        list.append({s, {}});
    return ExecSQLList(connection, list, showErrors);
}

bool TableExists(SqlConnection* connection, const QString& tableName)
{
    if (!connection)
        return false;
    // Remembered before opening, because afterwards nothing tells whether this function or the
    // caller opened the connection.
    const bool wasOpen = connection->isOpen();
    try {
        connection->open();
    } catch (const platform::EDatabaseError&) {}
    // An error while opening is swallowed above; this test alone decides whether the lookup can go
    // on.
    if (!connection->isOpen())
        return false;
    bool found = false;
    try {
        found = connection->tableExists(tableName);
    } catch (const platform::EDatabaseError&) {
        found = false;
    }
    if (!wasOpen)
        connection->close();
    return found;
}

bool WaitTableExists(SqlConnection* connection, const QString& tableName, const std::function<void(int)>& pause)
{
    for (int attempt = 0; attempt < 11; ++attempt) {
        // The first try has no pause, so 11 tries make at most 10 pauses, about one second in all
        // with the default sleep.
        if (attempt > 0) {
            if (pause)
                pause(100);
            else
                QThread::msleep(100);
        }
        if (TableExists(connection, tableName))
            return true;
    }
    return false;
}

QString GetLastFieldString(SqlConnection& connection, const QString& sql, const QString& fieldName,
                           const QVariantList& values)
{
    connection.open();
    platform::SqlRecordset r = connection.select(sql, values);
    if (r.isEmpty())
        return {};
    r.last();
    // Without a field name the first column is read, and its NULL becomes an empty text. The
    // query's own ORDER BY decides which row is last.
    if (fieldName.isEmpty())
        return r.value(0).isNull() ? QString() : r.value(0).toString();
    return r.asString(fieldName);
}

void GetFieldVariant(SqlConnection& connection, const QString& sql, const QString& fieldName, QVariant& value,
                     bool showError, const QVariantList& values)
{
    // Set before anything can fail, so the caller's earlier content does not survive a failed or
    // empty query.
    value = 0;
    try {
        connection.open();
        platform::SqlRecordset r = connection.select(sql, values);
        if (!r.isEmpty()) {
            r.last();
            value = r.value(fieldName);
        }
    } catch (const platform::EDatabaseError& e) {
        if (showError)
            ShowMessageEx(e.message());
    }
}

int GetSQLRecordCount(SqlConnection& connection, const QString& sql, const QVariantList& values)
{
    try {
        connection.open();
        return connection.select(sql, values).rowCount();
    } catch (const platform::EDatabaseError& e) {
        ShowMessageEx(e.message());
        // The returned 0 alone does not tell a failure from a query without rows.
        return 0;
    }
}

void CompactDatabaseFile(const QString& fileName, const QString& password)
{
    const QString copy = fileName + QStringLiteral(".afrcpt");
    // A copy left by an interrupted run must go, or the existence test below could take it for the
    // new one.
    QFile::remove(copy);
    CompactJetDatabase(fileName, copy, password);
    if (!QFileInfo::exists(copy))
        return;
    // The copy is on disk before it takes the original's place in one rename, so
    // that a crash or a full disk leaves either file whole.
    QString error;
    // The flush must precede the rename; the other way round, the name could point to data not yet
    // on disk after a crash. The copy lies in the same folder, hence normally on the same file
    // system, as rename() requires.
    if (!flushToDisk(copy)) {
        error = platform::SystemErrorText(errno);
    } else if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(fileName).constData()) != 0) {
        error = platform::SystemErrorText(errno);
    } else {
        flushToDisk(QFileInfo(fileName).absolutePath());
        return;
    }
    // Reached only when the flush or the rename failed. The error text was fetched earlier, since
    // removing the copy may change errno.
    QFile::remove(copy);
    ShowMessageEx(error);
}

QString JetColumnTypeFor(TFieldType kind, int size, bool forField)
{
    switch (kind) {
    case TFieldType::ftString:
    case TFieldType::ftWideString:
        // A size of 255 still gives TEXT(255); 256 gives MEMO.
        return size > 255 ? QStringLiteral("MEMO NULL") : QStringLiteral("TEXT(%1) NULL").arg(size);
    case TFieldType::ftSmallint:
    case TFieldType::ftWord: return QStringLiteral("SMALLINT NULL");
    case TFieldType::ftInteger: return QStringLiteral("INTEGER NULL");
    case TFieldType::ftBoolean: return QStringLiteral("BIT NULL");
    case TFieldType::ftFloat: return QStringLiteral("SINGLE NULL");
    case TFieldType::ftCurrency: return QStringLiteral("CURRENCY NULL");
    case TFieldType::ftDate: return QStringLiteral("DATE NULL");
    case TFieldType::ftTime: return QStringLiteral("TIME NULL");
    case TFieldType::ftDateTime: return QStringLiteral("DATETIME NULL");
    case TFieldType::ftByte:
        if (forField)
            return QStringLiteral("BYTE NULL");
        break;
    default: break;
    }
    // Kinds without a type of their own, and bytes when forField is false, become text one shorter
    // than the size: 21 gives TEXT(20).
    int n = size - 1;
    if (forField && n < 0)
        n = 0;
    return QStringLiteral("TEXT(%1) NULL").arg(n);
}

namespace {

bool addColumn(SqlConnection& connection, const QString& tableName, const QString& columnName, const QString& type)
{
    try {
        connection.open();
        // Names can't be bound as values in SQL, so they are quoted into the text. One arg() call
        // with three texts replaces all places in one pass, so a "%2" inside a name is left alone.
        // SQLite refuses a column name that already exists, which ends in the handler below.
        connection.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3;")
                               .arg(platform::QuoteIdentifier(tableName), platform::QuoteIdentifier(columnName),
                                    platform::SqliteColumnType(type)));
        return true;
    } catch (const platform::EDatabaseError& e) {
        ShowMessageEx(e.message());
        return false;
    }
}

} // namespace

bool AddColumnForField(SqlConnection& connection, const platform::TField& field, const QString& tableName)
{
    return addColumn(connection, tableName, field.FieldName, JetColumnTypeFor(field.DataType(), field.Size(), true));
}

bool AddColumnOfType(SqlConnection& connection, const QString& tableName, const QString& columnName, int size,
                     TFieldType kind)
{
    return addColumn(connection, tableName, columnName, JetColumnTypeFor(kind, size, false));
}

void AddQuotedItem(QString& list, const QString& item)
{
    // The comma depends on the text so far, not on a count. An empty item adds '' and so still
    // gets a comma after it when the next one follows.
    if (!list.isEmpty())
        list += QLatin1Char(',');
    list += platform::QuoteLiteral(item);
}

} // namespace fer
