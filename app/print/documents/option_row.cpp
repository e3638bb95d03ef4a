/*
 * Keeps one document's row of an options table in memory as two maps, the current values and those
 * last read or written. Open fills both, first inserting the row from the defaults if it is
 * missing; SetValue touches only the current values, and Save writes the differences back.
 * Standard exceptions from Open and Save go to ShowError, if set, and become a false return.
 */
#include "print/documents/option_row.h"

#include "platform/sql/sql_connection.h"

#include <exception>

namespace fer {

TOptionRow::TOptionRow(platform::SqlConnection& db, const QString& table, int idDocument, QVariantMap defaults)
    : m_db(db), m_table(table), m_id(idDocument), m_defaults(std::move(defaults))
{
}

bool TOptionRow::ReadOnly() const { return m_db.mode() == platform::TConnectMode::cmRead; }

bool TOptionRow::syncRow(const std::function<void()>& work)
{
    try {
        work();
        // Reached only when the work did not throw: after a failed UPDATE the edits still differ
        // from m_read, so the next Save sends them again.
        m_read = m_row;
        return true;
    } catch (const std::exception& e) {
        if (ShowError)
            ShowError(QString::fromUtf8(e.what()));
        return false;
    }
}

bool TOptionRow::Open()
{
    return syncRow([this] {
        const QString select = QStringLiteral("SELECT * FROM \"%1\" WHERE IDDoc = ?").arg(m_table);
        platform::SqlRecordset rs = m_db.select(select, {m_id});
        m_columns.clear();
        for (const platform::SqlColumn& c : rs.columns())
            m_columns << c.name.toLower();
        if (rs.isEmpty() && !ReadOnly()) {
            QStringList names{QStringLiteral("IDDoc")}, marks{QStringLiteral("?")};
            QVariantList values{m_id};
            for (auto it = m_defaults.cbegin(); it != m_defaults.cend(); ++it) {
                if (!HasColumn(it.key()))
                    continue;
                names << QStringLiteral("\"%1\"").arg(it.key());
                marks << QStringLiteral("?");
                values << it.value();
            }
            m_db.execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                             .arg(m_table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                         values);
            rs = m_db.select(select, {m_id});
        }
        // With a read-only connection a missing row stays missing, and its columns are entered
        // here with null values.
        m_row.clear();
        for (int i = 0; i < rs.fieldCount(); ++i)
            m_row.insert(rs.column(i).name.toLower(), rs.isEmpty() ? QVariant() : rs.value(i));
    });
}

void TOptionRow::SetValue(const QString& column, const QVariant& value)
{
    if (HasColumn(column))
        m_row.insert(column.toLower(), value);
}

bool TOptionRow::Save()
{
    // An unchanged row counts as saved, a read-only one never does.
    if (ReadOnly() || !Modified())
        return !ReadOnly();
    QStringList sets;
    QVariantList values;
    for (auto it = m_row.cbegin(); it != m_row.cend(); ++it)
        if (it.value() != m_read.value(it.key())) {
            sets << QStringLiteral("\"%1\" = ?").arg(it.key());
            values << it.value();
        }
    // The id goes last, matching the WHERE mark: two changed columns bind three values.
    values << m_id;
    return syncRow([&] {
        m_db.execute(QStringLiteral("UPDATE \"%1\" SET %2 WHERE IDDoc = ?").arg(m_table, sets.join(QLatin1String(", "))),
                     values);
    });
}

} // namespace fer
