#pragma once
// The rows of one query, read in full, with a cursor over them.
#include "platform/sql/jet_types.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

namespace platform {

// One column of a result or of a table: its name, the declared type of the
// table column it comes from (empty for an expression) and the field kind.
struct SqlColumn {
    QString name;
    QString declaredType;
    TFieldType kind = TFieldType::ftUnknown;
    int size = 0;
};

// A result set held in memory: columns, rows and a current row. Values are
// null (invalid QVariant), qint64, double, QString or QByteArray as stored.
class SqlRecordset {
public:
    SqlRecordset() = default;
    SqlRecordset(QList<SqlColumn> columns, std::vector<QVariantList> rows);

    int fieldCount() const { return int(m_columns.size()); }
    const SqlColumn& column(int index) const { return m_columns.at(index); }
    const QList<SqlColumn>& columns() const { return m_columns; }
    // Index of the column named Name (letter case ignored), or -1.
    int indexOf(const QString& name) const;
    bool hasField(const QString& name) const { return indexOf(name) >= 0; }

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    // Cursor: starts on the first row; eof() once past the last one.
    bool eof() const { return m_row >= rowCount(); }
    void first() { m_row = 0; }
    void last() { m_row = rowCount() > 0 ? rowCount() - 1 : 0; }
    void next()
    {
        if (m_row < rowCount())
            ++m_row;
    }
    int recNo() const { return m_row; }

    // Values of the current row. A column index out of range or a name that
    // the result lacks raises EDatabaseError ("Field 'x' not found"); reading
    // with no current row raises it too.
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }
    QString asString(const QString& name) const;
    qint64 asInteger(const QString& name) const;
    // The same by column index, for loops over many rows (the name looked up once).
    QString asString(int column) const;
    qint64 asInteger(int column) const;
    double asFloat(const QString& name) const;
    bool asBoolean(const QString& name) const;

private:
    QList<SqlColumn> m_columns;
    std::vector<QVariantList> m_rows;
    int m_row = 0;
};

} // namespace platform
