/*
 * Brings a database whose stored version is lower than a model file's up to that model. Missing
 * tables are created with their indexes and rows, while tables already present only gain the
 * columns they lack. The model is attached to the target's own connection, so a single statement
 * can copy from one to the other. The changes and the new version number share one transaction,
 * and the model is detached on success and on failure.
 */
#include "platform/sql/schema_upgrade.h"

#include <QRegularExpression>

namespace platform {

namespace {

// The schema name the model is attached under; the target's own tables are in "main".
const QString kModel = QStringLiteral("ferlan_model");

int schemaVersion(SqlConnection& c, const QString& schema)
{
    SqlRecordset r = c.select(QStringLiteral("PRAGMA %1.user_version").arg(QuoteIdentifier(schema)));
    return r.isEmpty() ? 0 : int(r.value(0).toLongLong());
}

} // namespace

bool UpgradeSchemaFromModel(SqlConnection& target, const QString& modelFile)
{
    target.open();
    // Stands before the try: if attaching fails, there is nothing to detach.
    target.attach(modelFile, kModel, true);
    bool changed = false;
    try {
        const int modelVersion = schemaVersion(target, kModel);
        if (schemaVersion(target, QStringLiteral("main")) < modelVersion) {
            SqlTransaction t(target);
            const QStringList present = target.tableNames();
            // The escaped "_" in the pattern leaves out SQLite's internal tables, such as
            // sqlite_sequence, which can't be created by a statement.
            SqlRecordset tables = target.select(
                QStringLiteral("SELECT name, sql FROM %1.sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                               "'sqlite\\_%' ESCAPE '\\' ORDER BY rowid")
                    .arg(QuoteIdentifier(kModel)));
            static const QRegularExpression plainType(QStringLiteral("^[A-Za-z0-9_ (),+-]*$"));
            for (tables.first(); !tables.eof(); tables.next()) {
                const QString table = tables.value(0).toString();
                const QString qTable = QuoteIdentifier(table);
                if (!present.contains(table, Qt::CaseInsensitive)) {
                    // The model is the program's own file: its definitions are run as they stand.
                    target.executeScript(tables.value(1).toString());
                    // Indexes without SQL text are those SQLite makes itself for PRIMARY KEY and
                    // UNIQUE; creating the table has already made them.
                    SqlRecordset indexes = target.select(
                        QStringLiteral("SELECT sql FROM %1.sqlite_schema WHERE type = 'index' AND tbl_name = ? AND "
                                       "sql IS NOT NULL ORDER BY rowid")
                            .arg(QuoteIdentifier(kModel)),
                        {table});
                    for (indexes.first(); !indexes.eof(); indexes.next())
                        target.executeScript(indexes.value(0).toString());
                    // SELECT * fits because the table was just created from the model's
                    // definition, with the same columns in the same order.
                    target.execute(
                        QStringLiteral("INSERT INTO main.%1 SELECT * FROM %2.%1").arg(qTable, QuoteIdentifier(kModel)));
                    changed = true;
                    continue;
                }
                const QList<SqlColumn> have = target.tableColumns(table);
                SqlRecordset cols = target.select(
                    QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?, ?) ORDER BY cid"),
                    {table, kModel});
                for (cols.first(); !cols.eof(); cols.next()) {
                    const QString name = cols.value(0).toString();
                    bool found = false;
                    for (const SqlColumn& c : have)
                        found = found || c.name.compare(name, Qt::CaseInsensitive) == 0;
                    if (found)
                        continue;
                    QString type = cols.value(1).toString();
                    // The type goes into the statement unquoted, so only plain ones such as
                    // "TEXT(50)" are kept; with any other the column is added without a type,
                    // which SQLite allows.
                    if (!plainType.match(type).hasMatch())
                        type.clear();
                    QString sql =
                        QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2 %3").arg(qTable, QuoteIdentifier(name), type);
                    // SQLite reports a default as SQL text, a string with its quotes, so it is
                    // appended as it is.
                    if (!cols.value(2).isNull())
                        sql += QStringLiteral(" DEFAULT ") + cols.value(2).toString();
                    target.execute(sql);
                    changed = true;
                }
            }
            // Set before the commit, so the version can't be stored without the changes it stands
            // for.
            target.setUserVersion(modelVersion);
            t.commit();
            changed = true;
        }
    } catch (...) {
        // The transaction object is already destroyed here, as it lives inside the try; SQLite
        // refuses to detach while a transaction is open.
        target.detach(kModel);
        throw;
    }
    target.detach(kModel);
    return changed;
}

} // namespace platform
