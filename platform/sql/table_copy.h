#pragma once
// Copies of whole tables between database files, and primary keys added after
// a copy, as the program's catalogue-table copies need them.
#include "platform/sql/sql_connection.h"

#include <QString>
#include <QStringList>

namespace platform {

// "SELECT * INTO Table IN "TargetFile" FROM Table": creates Table in the
// database file TargetFile with the columns of Source's table, in their order
// and with their declared types and collations (no key, no defaults), and
// fills it with every row, in one transaction on the target: on any failure
// the target is left as it was. TargetFile goes in as a bound value. Raises ESqlError when the target
// already has the table, when the source lacks it, or when SQLite fails (the
// message names both files). The copy reads Source's file, so rows of a
// transaction Source has not committed are not copied.
void SelectIntoFile(SqlConnection& source, const QString& table, const QString& targetFile);

// Replaces Table of Target by a copy of SourceFile's table, in one transaction
// on Target: with DropFirst, Target's table is dropped first. When the copy
// fails everything is rolled back (Target keeps its old table) and the copy's
// error is raised. When only the drop failed (the table did not exist, say),
// the copy is committed and the drop's error raised afterwards. Target must
// have no open transaction. Copied, when given, tells whether the copy was
// committed (also when the drop's error is raised afterwards).
void ReplaceTableFromFile(SqlConnection& target, const QString& table, const QString& sourceFile, bool dropFirst,
                          bool* copied = nullptr);

// Creates Table in schema ToSchema of the connection ("main" or an attached
// name) from FromSchema's definition (column order, declared types and
// collations, no key) and fills it with FromSchema's rows. Inside the
// caller's transaction.
void CopyTableBetweenSchemas(SqlConnection& connection, const QString& table, const QString& fromSchema,
                             const QString& toSchema);

// "ALTER TABLE t ADD CONSTRAINT pk_t PRIMARY KEY (columns)": a unique index
// named pk_<Table> on the columns. False when it cannot be made (duplicates,
// missing column, an index of that name already exists); nothing is raised.
bool AddPrimaryKey(SqlConnection& connection, const QString& table, const QStringList& columns);

} // namespace platform
