/*
 * Holds a database table as rows in memory and carries edits through to the database. Open drops
 * the columns the table lacks, then Reload runs one SELECT and fills two parallel lists, rowids
 * and cell values, so one row index serves both. SetValue, AppendRow and DeleteRow run their SQL
 * first, then bring the lists and the change flag into line. Transactions are left to the caller.
 * Before Open and after Close there are no rows and edits are refused.
 */
#include "catalogues/database_panel_table.h"

#include "platform/sql/jet_types.h"

#include <QLocale>

namespace fer {

TDbPanelTable::TDbPanelTable(QString table, std::vector<TDbPanelColumn> columns)
    : FTable(std::move(table)), FColumns(std::move(columns))
{
}

void TDbPanelTable::Open(TCatalogueConnection& db)
{
    Close();
    const QList<platform::SqlColumn> present = db.tableColumns(FTable);
    const auto has = [&](const QString& field) {
        for (const platform::SqlColumn& c : present)
            if (c.name.compare(field, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // Column indexes count only the columns kept here, in the panel's order. A names column has no
    // field of its own in this table, so it is kept when the table has the IDRec its lookup needs.
    std::vector<TDbPanelColumn> kept;
    for (TDbPanelColumn& c : FColumns)
        if (has(c.Field) || (!c.NamesTable.isEmpty() && has(QStringLiteral("IDRec"))))
            kept.push_back(std::move(c));
    FColumns = std::move(kept);
    FDb = &db;
    Reload();
    FChanged = false;
}

void TDbPanelTable::Reload()
{
    if (!FDb)
        return;
    FRowIds.clear();
    FRows.clear();
    // The rowid is result column 0, which is why column c of FColumns is read back at c + 1.
    QString fields = QStringLiteral("M.rowid");
    QVariantList langues;
    for (const TDbPanelColumn& c : FColumns) {
        if (c.NamesTable.isEmpty()) {
            fields += QStringLiteral(", M.") + platform::QuoteIdentifier(c.Field);
        } else {
            fields += QStringLiteral(", (SELECT N.LongName FROM %1 AS N WHERE N.IDEntity = M.IDRec AND N.Langue = ?)")
                          .arg(platform::QuoteIdentifier(c.NamesTable));
            langues << FLangue;
        }
    }
    const QString where = FWhere.isEmpty() ? QString() : QStringLiteral(" WHERE ") + FWhere;
    // Values are bound by position: the language marks stand in the column list, before the
    // filter's marks in the WHERE, so the languages must come first.
    platform::SqlRecordset rows = FDb->select(QStringLiteral("SELECT %1 FROM %2 AS M%3 ORDER BY M.rowid")
                                                  .arg(fields, platform::QuoteIdentifier(FTable), where),
                                              langues + FWhereValues);
    for (rows.first(); !rows.eof(); rows.next()) {
        FRowIds.push_back(rows.asInteger(0));
        std::vector<QVariant> row;
        row.reserve(FColumns.size());
        for (int c = 0; c < int(FColumns.size()); ++c)
            row.push_back(rows.value(c + 1));
        FRows.push_back(std::move(row));
    }
}

// Needs IDRec among the panel's columns: without it c is −1 and the loop does not start. Null
// cells are skipped because they would convert to 0 and match an id of 0.
int TDbPanelTable::RowOfId(qint64 id) const
{
    const int c = ColumnOf(QStringLiteral("IDRec"));
    for (int r = 0; c >= 0 && r < RowCount(); ++r)
        if (!FRows[size_t(r)][size_t(c)].isNull() && FRows[size_t(r)][size_t(c)].toLongLong() == id)
            return r;
    return -1;
}

void TDbPanelTable::Close()
{
    FDb = nullptr;
    FRowIds.clear();
    FRows.clear();
}

std::vector<int> TDbPanelTable::ShownColumns() const
{
    std::vector<int> shown;
    for (int c = 0; c < int(FColumns.size()); ++c)
        if (FEditable || !FColumns[size_t(c)].HiddenUnlessEditable)
            shown.push_back(c);
    return shown;
}

int TDbPanelTable::ColumnOf(const QString& field) const
{
    for (int c = 0; c < int(FColumns.size()); ++c)
        if (FColumns[size_t(c)].Field.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

QVariant TDbPanelTable::Value(int row, int column) const
{
    if (row < 0 || row >= RowCount() || column < 0 || column >= int(FColumns.size()))
        return {};
    return FRows[size_t(row)][size_t(column)];
}

// An unknown field gives column −1, which the other overload answers with an invalid value.
QVariant TDbPanelTable::Value(int row, const QString& field) const
{
    return Value(row, ColumnOf(field));
}

QString TDbPanelTable::FormatValue(const QVariant& value, const QString& format)
{
    if (value.isNull() || format.isEmpty())
        return value.toString();
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    // "0.00" keeps its zeros, "#.##" drops the trailing ones.
    const int space = format.indexOf(QLatin1Char(' '));
    const QString digits = space < 0 ? format : format.left(space);
    const QString unit = space < 0 ? QString() : format.mid(space);
    const int point = digits.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(digits.size()) - point - 1;
    // With "#.## mm²", 2.5 becomes "2.50", then "2.5 mm²", and 4 becomes "4.00", "4.", then "4
    // mm²". With "0 V" there is no point, so the zero of "10 V" is not trimmed. The unit keeps its
    // leading space.
    QString text = QString::number(number, 'f', decimals);
    if (point >= 0 && digits.at(point + 1) == QLatin1Char('#')) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text + unit;
}

QString TDbPanelTable::Text(int row, int column) const
{
    const QVariant value = Value(row, column);
    if (column < 0 || column >= int(FColumns.size()))
        return {};
    const TDbPanelColumn& c = FColumns[size_t(column)];
    // Display wins over the pick list, and the pick list over the format. Display also receives
    // null values, so it must cope with them.
    if (c.Display)
        return c.Display(value);
    if (!c.Picks.empty()) {
        if (value.isNull())
            return {};
        for (const auto& [code, text] : c.Picks)
            if (value.toInt() == code)
                return text;
        return value.toString();
    }
    return FormatValue(value, c.Format);
}

bool TDbPanelTable::SetValue(int row, const QString& field, const QVariant& value, bool always)
{
    const int column = ColumnOf(field);
    if (!FDb || (!FEditable && !always) || column < 0 || row < 0 || row >= RowCount())
        return false;
    const TDbPanelColumn& c = FColumns[size_t(column)];
    // The limit itself is accepted: with 99999, a value of 100000 is refused. There is no lower
    // limit, and null passes so that a cell can be emptied.
    if (c.Max > 0 && !value.isNull() && value.toDouble() > c.Max)
        return false;
    QVariant& cell = FRows[size_t(row)][size_t(column)];
    // An unchanged value succeeds without SQL and without raising the change flag. The null test
    // keeps a null apart from a value that compares equal to it.
    if (cell == value && cell.isNull() == value.isNull())
        return true;
    if (!c.NamesTable.isEmpty()) {
        // The name goes to its own table, in the panel's language.
        const QVariant id = Value(row, QStringLiteral("IDRec"));
        const QString names = platform::QuoteIdentifier(c.NamesTable);
        // An UPDATE that touches no row means the name does not exist yet in this language, so it
        // is inserted. The bound values follow a different order in the two statements.
        if (FDb->execute(QStringLiteral("UPDATE %1 SET LongName = ? WHERE IDEntity = ? AND Langue = ?").arg(names),
                         {value, id, FLangue}) == 0)
            FDb->execute(QStringLiteral("INSERT INTO %1 (IDEntity, Langue, LongName) VALUES (?, ?, ?)").arg(names),
                         {id, FLangue, value});
    } else {
        FDb->execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                         .arg(platform::QuoteIdentifier(FTable), platform::QuoteIdentifier(c.Field)),
                     {value, FRowIds[size_t(row)]});
    }
    cell = value;
    FChanged = true;
    return true;
}

int TDbPanelTable::AppendRow(const std::vector<std::pair<QString, QVariant>>& values, bool always)
{
    if (!FDb || (!FEditable && !always))
        return -1;
    QStringList fields, marks;
    QVariantList bound;
    std::vector<QVariant> row(FColumns.size());
    for (const auto& [field, value] : values) {
        fields << platform::QuoteIdentifier(field);
        marks << QStringLiteral("?");
        bound << value;
        const int c = ColumnOf(field);
        // Fields outside the panel's columns are still inserted, just not kept in memory. Columns
        // not given stay null here until the next Reload, even if the database fills in a default.
        if (c >= 0)
            row[size_t(c)] = value;
    }
    if (fields.isEmpty())
        FDb->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(platform::QuoteIdentifier(FTable)));
    else
        FDb->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(platform::QuoteIdentifier(FTable), fields.join(QStringLiteral(", ")),
                              marks.join(QStringLiteral(", "))),
                     bound);
    // Must directly follow the INSERT, since another insert on the connection would change the
    // last rowid.
    FRowIds.push_back(FDb->lastInsertRowId());
    FRows.push_back(std::move(row));
    FChanged = true;
    return RowCount() - 1;
}

bool TDbPanelTable::DeleteRow(int row)
{
    if (!FDb || !FEditable || row < 0 || row >= RowCount())
        return false;
    FDb->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(platform::QuoteIdentifier(FTable)),
                 {FRowIds[size_t(row)]});
    // Both lists lose the same position, so later rows move up by one. To delete several rows,
    // start from the highest index.
    FRowIds.erase(FRowIds.begin() + row);
    FRows.erase(FRows.begin() + row);
    FChanged = true;
    return true;
}

} // namespace fer
