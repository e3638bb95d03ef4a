#pragma once
// One document's row of an options table of the program database (the
// general and board diagrams' and the curves' settings), edited in memory and
// written on confirmation. A document without a row gets one at once, with
// the defaults of its table; a column an older database lacks is reported
// absent so that its control can be hidden. Every value goes in bound.
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace platform {
class SqlConnection;
}

namespace fer {

class TOptionRow {
public:
    // `defaults` the values of a new row (column -> value).
    TOptionRow(platform::SqlConnection& db, const QString& table, int idDocument, QVariantMap defaults = {});

    // Reads the row, making it first when missing; false, the error shown, when the database refused.
    bool Open();
    std::function<void(const QString& message)> ShowError;

    bool ReadOnly() const;
    bool HasColumn(const QString& column) const { return m_columns.contains(column.toLower()); }
    QVariant Value(const QString& column) const { return m_row.value(column.toLower()); }
    bool BoolValue(const QString& column) const { return Value(column).toInt() != 0; }
    // A column of the table changed by the user (an absent column is ignored).
    void SetValue(const QString& column, const QVariant& value);
    // Values differ from those read.
    bool Modified() const { return m_row != m_read; }
    // Writes the changed columns; false, the error shown, when the database refused.
    bool Save();

private:
    // Runs `work` on the database, then takes the row as the one read; false,
    // the error shown, when the database refused.
    bool syncRow(const std::function<void()>& work);

    platform::SqlConnection& m_db;
    QString m_table;
    int m_id;
    QVariantMap m_defaults;
    QStringList m_columns; // lower case
    QVariantMap m_row, m_read;
};

} // namespace fer
