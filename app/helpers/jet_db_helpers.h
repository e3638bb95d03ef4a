#pragma once
// Small operations on a database connection that the whole program uses: a
// list of statements in one transaction, table tests, single values and row
// counts of a query, compaction of a file in place, columns added to a table
// from dataset fields, and the value list of an IN clause.
//
// Statements are the program's own text in the Access form the program writes
// (see TranslateJetStatement); values go in as bound values.
#include "platform/dataset/field.h"
#include "platform/dataset/field_type.h"
#include "platform/sql/sql_connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace fer {

// One statement and its bound values.
struct TSqlStatement {
    QString sql;
    QVariantList values;
};

// Runs every statement in order in one transaction and commits: True when
// committed. A failing statement shows its error and the next one runs; a
// failure of the engine itself (lock, disk full, I/O, read-only file, the
// engine ending the transaction) stops the list, rolls everything back and
// counts as a failure of the transaction: with ShowErrors its text is shown
// and False returned, else it is raised (ESqlError).
bool ExecSQLList(platform::SqlConnection* connection, const QList<TSqlStatement>& statements, bool showErrors);
bool ExecSQLList(platform::SqlConnection* connection, const QStringList& statements, bool showErrors);

// True when the database has a user table of that name (letter case
// ignored); False for no connection or one that cannot be opened. A closed
// connection is opened for the test and closed again; an open one stays open
// as it is (SQLite sees the current tables at each statement, and closing it
// would end an open transaction).
bool TableExists(platform::SqlConnection* connection, const QString& tableName);
// TableExists tried up to 11 times, with a pause of 100 ms before each retry.
// Pause replaces the sleep (tests count the pauses).
bool WaitTableExists(platform::SqlConnection* connection, const QString& tableName,
                     const std::function<void(int milliseconds)>& pause = {});

// The field FieldName (empty: the first field) of the query's last row as
// text; empty without rows. Errors are raised.
QString GetLastFieldString(platform::SqlConnection& connection, const QString& sql, const QString& fieldName,
                           const QVariantList& values = {});
// Value := 0, then the field of the last row when there is one. A failure is
// shown when ShowError is set (Value stays 0).
void GetFieldVariant(platform::SqlConnection& connection, const QString& sql, const QString& fieldName, QVariant& value,
                     bool showError, const QVariantList& values = {});
// The row count of the query; a failure is shown and gives 0.
int GetSQLRecordCount(platform::SqlConnection& connection, const QString& sql, const QVariantList& values = {});

// Compacts a database file in place: a compacted copy FileName + ".afrcpt" is
// written and flushed to disk, then replaces FileName in one rename. On any
// failure FileName is left as it was (a failed compaction raises; a failed
// replacement is shown and the copy removed). No connection may be open on
// the file. Password is not used.
void CompactDatabaseFile(const QString& fileName, const QString& password);

// The column type written for a field of that kind and size: "MEMO NULL",
// "TEXT(n) NULL", "SMALLINT NULL" ... (ForField: byte fields get "BYTE NULL"
// and a negative text size becomes 0).
QString JetColumnTypeFor(platform::TFieldType kind, int size, bool forField);
// "ALTER TABLE t ADD COLUMN c <type>" for a dataset field or a kind and size;
// a failure is shown, not raised. True when the column was added.
bool AddColumnForField(platform::SqlConnection& connection, const platform::TField& field, const QString& tableName);
bool AddColumnOfType(platform::SqlConnection& connection, const QString& tableName, const QString& columnName, int size,
                     platform::TFieldType kind);
// Appends Item to a comma-separated list as a single-quoted SQL literal, its
// quotes doubled: "" + A gives 'A', then + B gives 'A','B'.
void AddQuotedItem(QString& list, const QString& item);

} // namespace fer
