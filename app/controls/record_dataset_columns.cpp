/*
 * Goes through the dataset's fields in order and hands those with no matching column to
 * AddColumnForField. The table's columns are read before the loop and again after each addition,
 * so the name tests and the column limit work on the same list.
 */
#include "controls/record_dataset_columns.h"

#include "controls/record_dataset.h"
#include "helpers/jet_db_helpers.h"
#include "helpers/record_field_lists.h"

#include <QList>
#include <QStringList>

namespace fer {

using platform::SqlConnection;

namespace {

bool hasColumn(const QList<platform::SqlColumn>& columns, const QString& name)
{
    for (const auto& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void AddMissingColumns(TJvKprFerDataset& dataset, SqlConnection& connection, const QString& tableName)
{
    static const QStringList reserved = {QStringLiteral("GUID"), QStringLiteral("MEMO"), QStringLiteral("DATE")};
    const QStringList hidden = GetHiddenFieldsList(dataset.Signature);
    auto columns = [&]() {
        try {
            connection.open();
            return connection.tableColumns(tableName);
        } catch (const platform::EDatabaseError&) {
            return QList<platform::SqlColumn>();
        }
    };
    QList<platform::SqlColumn> present = columns();
    for (int i = 0; i < dataset.FieldCount(); ++i) {
        if (present.size() >= 255)
            break;
        const platform::TField& field = dataset.Field(i);
        const QString& name = field.FieldName;
        if (hidden.contains(name, Qt::CaseInsensitive) || hasColumn(present, name))
            continue;
        // With no hidden fields, a field DATE is satisfied by a column DATE_, whereas a field Name
        // is not satisfied by Name_.
        if ((!hidden.isEmpty() || reserved.contains(name, Qt::CaseInsensitive)) &&
            hasColumn(present, name + QLatin1Char('_')))
            continue;
        AddColumnForField(connection, field, tableName);
        // Re-read so that a later field of the same name finds the new column and the limit counts
        // it.
        present = columns();
    }
}

} // namespace fer
