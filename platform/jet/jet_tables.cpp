/*
 * Copies tables from a Jet source into an SQL database, replacing those of the same name, inside
 * one transaction committed after the last table. Column kinds decide the declared SQL types, and
 * values travel as bound parameters.
 */
#include "platform/jet/jet_tables.h"

#include "platform/sql/sql_connection.h"

#include <QFileInfo>

namespace platform {

namespace {

QString SqlType(TJetColumnKind kind)
{
    switch (kind) {
    case TJetColumnKind::Integer: return QStringLiteral("INTEGER");
    case TJetColumnKind::Real: return QStringLiteral("REAL");
    default: return QStringLiteral("TEXT");
    }
}

// Inner quotes are doubled, so a"b becomes "a""b" and stays one identifier.
QString Quoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace

QStringList CopyJetTables(TJetTableSource& source, SqlConnection& db, const QStringList& tables)
{
    QStringList copied;
    SqlTransaction transaction(db);
    for (const QString& name : source.tableNames()) {
        // An empty list asks for every table; otherwise names match whatever their case.
        if (!tables.isEmpty() && !tables.contains(name, Qt::CaseInsensitive))
            continue;
        TJetTable table;
        // Skipped before the DROP, so an unreadable or columnless table leaves its namesake in the
        // database alone.
        if (!source.readTable(name, table, nullptr) || table.columns.empty())
            continue;
        QStringList defs, marks;
        for (const TJetColumn& c : table.columns) {
            defs << Quoted(c.name) + QLatin1Char(' ') + SqlType(c.kind);
            marks << QStringLiteral("?");
        }
        db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(Quoted(name)));
        db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(Quoted(name), defs.join(QLatin1String(", "))));
        const QString insert =
            QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(Quoted(name), marks.join(QLatin1Char(',')));
        for (QVariantList row : table.rows) {
            // Each mark needs one value: with three columns, a row of two gets a null and a row of
            // four loses its last.
            while (row.size() < int(table.columns.size()))
                row << QVariant();
            while (row.size() > int(table.columns.size()))
                row.removeLast();
            db.execute(insert, row);
        }
        copied << name;
    }
    transaction.commit();
    return copied;
}

} // namespace platform
