#include "platform/sql/table_copy.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace platform {

namespace {

const QString kFrom = QStringLiteral("ferlan_copy_from");

// A declared type as read from a file's schema, kept only when it is made of
// plain type words, so that nothing of a foreign file reaches the SQL text.
QString safeDeclaredType(const QString& type)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_ (),+-]*$"));
    return plain.match(type).hasMatch() ? type : QString();
}

QList<SqlColumn> schemaColumns(SqlConnection& c, const QString& schema, const QString& table)
{
    SqlRecordset r =
        c.select(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid"), {table, schema});
    QList<SqlColumn> columns;
    for (r.first(); !r.eof(); r.next()) {
        SqlColumn col;
        col.name = r.value(0).toString();
        col.declaredType = safeDeclaredType(r.value(1).toString());
        columns << col;
    }
    return columns;
}

// Creates Table in ToSchema from FromSchema's definition and fills it.
void copyTable(SqlConnection& c, const QString& table, const QString& fromSchema, const QString& toSchema)
{
    const QList<SqlColumn> columns = schemaColumns(c, fromSchema, table);
    if (columns.isEmpty())
        throw ESqlError(QStringLiteral("no such table: %1").arg(table), SQLITE_ERROR);
    QStringList defs;
    QStringList names;
    for (const SqlColumn& col : columns) {
        const QString name = QuoteIdentifier(col.name);
        names << name;
        defs << (col.declaredType.isEmpty() ? name : name + QLatin1Char(' ') + col.declaredType);
    }
    const QString qTable = QuoteIdentifier(table);
    c.execute(QStringLiteral("CREATE TABLE %1.%2 (%3)").arg(QuoteIdentifier(toSchema), qTable, defs.join(u", ")));
    c.execute(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2")
                  .arg(QuoteIdentifier(toSchema), qTable, names.join(u", "), QuoteIdentifier(fromSchema)));
}

ESqlError naming(const ESqlError& e, const QString& mainFile, const QString& otherFile)
{
    QString text = e.message();
    const QString tail = QStringLiteral(" (%1)").arg(mainFile);
    if (text.endsWith(tail))
        text.chop(tail.size());
    return ESqlError(QStringLiteral("%1 (%2, %3)").arg(text, mainFile, otherFile), e.code(), e.extendedCode());
}

} // namespace

void SelectIntoFile(SqlConnection& source, const QString& table, const QString& targetFile)
{
    // The copy runs on a connection of its own to the target, reading the source
    // file attached read-only, so that a read-only source connection serves too.
    SqlConnection target(targetFile);
    target.setBusyTimeout(source.busyTimeout());
    try {
        target.open();
        target.attach(source.databaseName(), kFrom, true);
        SqlTransaction t(target);
        copyTable(target, table, kFrom, QStringLiteral("main"));
        t.commit();
    } catch (const ESqlError& e) {
        throw naming(e, targetFile, source.databaseName());
    }
}

void ReplaceTableFromFile(SqlConnection& target, const QString& table, const QString& sourceFile, bool dropFirst,
                          bool* copied)
{
    if (copied)
        *copied = false;
    target.open();
    target.attach(sourceFile, kFrom, true);
    bool dropFailed = false;
    ESqlError dropError(QString(), SQLITE_OK);
    try {
        SqlTransaction t(target);
        if (dropFirst) {
            try {
                target.execute(QStringLiteral("DROP TABLE main.%1").arg(QuoteIdentifier(table)));
            } catch (const ESqlError& e) {
                if (e.isEngineFailure())
                    throw;
                dropFailed = true;
                dropError = e;
            }
        }
        copyTable(target, table, kFrom, QStringLiteral("main"));
        t.commit();
    } catch (const ESqlError& e) {
        target.detach(kFrom);
        throw naming(e, target.databaseName(), sourceFile);
    }
    target.detach(kFrom);
    if (copied)
        *copied = true;
    if (dropFailed)
        throw dropError;
}

void CopyTableBetweenSchemas(SqlConnection& connection, const QString& table, const QString& fromSchema,
                             const QString& toSchema)
{
    copyTable(connection, table, fromSchema, toSchema);
}

bool AddPrimaryKey(SqlConnection& connection, const QString& table, const QStringList& columns)
{
    QStringList quoted;
    for (const QString& c : columns)
        quoted << QuoteIdentifier(c.trimmed());
    try {
        connection.execute(
            QStringLiteral("CREATE UNIQUE INDEX main.%1 ON %2 (%3)")
                .arg(QuoteIdentifier(QStringLiteral("pk_") + table), QuoteIdentifier(table), quoted.join(u", ")));
        return true;
    } catch (const ESqlError&) {
        return false;
    }
}

} // namespace platform
