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

// A column of a table to copy: its name, its declared type and, when it is
// not the default BINARY, the collation its text compares with.
struct CopiedColumn {
    QString name;
    QString declaredType;
    QString collation;
};

// The collation Column of Schema's Table compares text with, kept only when it
// is a plain name the connection knows (NOCASE, RTRIM...), so that the copy
// compares as the original does; empty for BINARY or when unknown.
QString columnCollation(SqlConnection& c, const QString& schema, const QString& table, const QString& column)
{
    const QByteArray schemaUtf8 = schema.toUtf8();
    const QByteArray tableUtf8 = table.toUtf8();
    const QByteArray columnUtf8 = column.toUtf8();
    const char* collation = nullptr;
    if (sqlite3_table_column_metadata(c.handle(), schemaUtf8.constData(), tableUtf8.constData(),
                                      columnUtf8.constData(), nullptr, &collation, nullptr, nullptr,
                                      nullptr) != SQLITE_OK ||
        !collation)
        return QString();
    const QString name = QString::fromUtf8(collation);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch() || name.compare(u"BINARY", Qt::CaseInsensitive) == 0)
        return QString();
    SqlRecordset known =
        c.select(QStringLiteral("SELECT name FROM pragma_collation_list WHERE name = ? COLLATE NOCASE"), {name});
    return known.rowCount() == 0 ? QString() : name;
}

QList<CopiedColumn> schemaColumns(SqlConnection& c, const QString& schema, const QString& table)
{
    SqlRecordset r =
        c.select(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid"), {table, schema});
    QList<CopiedColumn> columns;
    for (r.first(); !r.eof(); r.next()) {
        CopiedColumn col;
        col.name = r.value(0).toString();
        col.declaredType = safeDeclaredType(r.value(1).toString());
        col.collation = columnCollation(c, schema, table, col.name);
        columns << col;
    }
    return columns;
}

// Creates Table in ToSchema from FromSchema's definition and fills it.
void copyTable(SqlConnection& c, const QString& table, const QString& fromSchema, const QString& toSchema)
{
    const QList<CopiedColumn> columns = schemaColumns(c, fromSchema, table);
    if (columns.isEmpty())
        throw ESqlError(QStringLiteral("no such table: %1").arg(table), SQLITE_ERROR);
    QStringList defs;
    QStringList names;
    for (const CopiedColumn& col : columns) {
        const QString name = QuoteIdentifier(col.name);
        names << name;
        QString def = col.declaredType.isEmpty() ? name : name + QLatin1Char(' ') + col.declaredType;
        if (!col.collation.isEmpty())
            def += QStringLiteral(" COLLATE ") + col.collation;
        defs << def;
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
