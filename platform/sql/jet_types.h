#pragma once
// Column types and statement forms of the Access-style SQL the program writes,
// as SQLite understands them.
//
// Column types. The program names column types as the Access engine does
// ("TEXT(50)", "MEMO", "BIT", "SMALLINT", "INTEGER", "SINGLE", "CURRENCY",
// "DATETIME" ...). SQLite keeps the declared type of a column and derives from it
// how values are stored; a declared "MEMO" alone would store the text "007" as
// the number 7. Every column type therefore goes through SqliteColumnType, which
// gives a declared type that keeps the value and still reads back as the same
// field kind: "MEMO" is declared "MEMO TEXT". Data sources written for SQLite
// use the same declared types.
#include "platform/dataset/field_type.h"

#include <QString>
#include <QStringList>

namespace platform {

// The kind and size of a field read from a column of declared type Declared:
// TEXT(n)/VARCHAR(n)/CHAR(n) wide string of n (TEXT alone 255), MEMO/LONGTEXT
// wide memo, BIT/BOOLEAN Boolean, BYTE byte, SMALLINT small integer,
// INTEGER/LONG integer, COUNTER auto-increment, SINGLE/REAL/FLOAT/DOUBLE float,
// CURRENCY currency, DATE date, TIME time, DATETIME date-time, BLOB/LONGBINARY
// blob, GUID guid; anything else unknown (size 0).
struct SqlFieldKind {
    TFieldType kind = TFieldType::ftUnknown;
    int size = 0;
};
SqlFieldKind FieldKindOfDeclaredType(const QString& declared);

// The SQLite declared type for an Access column type, keeping its NULL/NOT NULL
// tail: "MEMO NULL" gives "MEMO TEXT NULL"; other types are kept as written.
QString SqliteColumnType(const QString& jetType);

// An identifier (table, column, index name) in double quotes, quotes doubled.
// Only names that come from the program's code or declarations are quoted this
// way; values always go in as bound values.
QString QuoteIdentifier(const QString& name);

// A text as a single-quoted SQL literal, quotes doubled. For the few places
// where the SQL text itself must carry a value (lists of an IN clause built by
// the program); everything else binds its values.
QString QuoteLiteral(const QString& text);

// One statement of the program in Access form turned into SQLite form:
// - "DELETE * FROM t ..." becomes "DELETE FROM t ...";
// - "ALTER TABLE t ADD CONSTRAINT pk_t PRIMARY KEY (a, b)" becomes
//   "CREATE UNIQUE INDEX "pk_t" ON "t" ("a", "b")";
// - "ALTER TABLE t ADD COLUMN c MEMO ..." declares the column "MEMO TEXT".
// Any other statement is returned unchanged.
QString TranslateJetStatement(const QString& statement);

} // namespace platform
