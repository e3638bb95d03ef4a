/*
 * Serves rows already held in memory, by column number or name, and converts values on reading.
 * The named getters look up the number with indexOf(), and every read ends in value(int), which
 * checks the column and the current row.
 */
#include "platform/sql/sql_recordset.h"

#include "platform/dataset/db_error.h"

namespace platform {

SqlRecordset::SqlRecordset(QList<SqlColumn> columns, std::vector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{}

int SqlRecordset::indexOf(const QString& name) const
{
    // When two columns have the same name, as in a join, the first one wins.
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant SqlRecordset::value(int column) const
{
    // Checked before the row, so a wrong column is reported even on an empty result.
    if (column < 0 || column >= fieldCount())
        throw EDatabaseError(QStringLiteral("Field index %1 out of range").arg(column));
    if (eof())
        throw EDatabaseError(QStringLiteral("No current record"));
    return m_rows.at(m_row).at(column);
}

QVariant SqlRecordset::value(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return value(i);
}

QString SqlRecordset::asString(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return asString(i);
}

QString SqlRecordset::asString(int column) const
{
    const QVariant v = value(column);
    if (v.isNull())
        return {};
    // 17 significant digits bring back the same double when read again; 0.1 gives
    // "0.10000000000000001".
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 17);
    return v.toString();
}

qint64 SqlRecordset::asInteger(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return asInteger(i);
}

qint64 SqlRecordset::asInteger(int column) const
{
    const QVariant v = value(column);
    // Rounds to the nearest integer, 2.5 to 3. A NULL takes the line below and gives 0.
    if (v.typeId() == QMetaType::Double)
        return qRound64(v.toDouble());
    return v.toLongLong();
}

double SqlRecordset::asFloat(const QString& name) const { return value(name).toDouble(); }

bool SqlRecordset::asBoolean(const QString& name) const
{
    const QVariant v = value(name);
    if (v.typeId() == QMetaType::QString) {
        // Text is true as "true" in any letter case or as a non-zero integer: "2" is true, "no"
        // and "" are false.
        const QString s = v.toString().trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
    }
    // NULL converts to 0 and so reads as false.
    return v.toDouble() != 0;
}

} // namespace platform
