#pragma once
// One table of a catalogue database as a panel of the "Base de données"
// window shows it, without widgets: its rows read whole, the columns the panel
// names (caption, display format, pick list, hidden unless editable), each
// edit written at once to its row (found by its rowid) inside the transaction
// the panel holds, and the flag that a field was changed. Values always go in
// bound; table and column names come from the program's code.
#include "catalogues/catalogue_connection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <utility>
#include <vector>

namespace fer {

// One column of a panel's grid.
struct TDbPanelColumn {
    QString Field;
    QString Caption;
    // "#.## mm²", "0 V", "0.0 kVA"...: digits after the point, then the unit.
    QString Format;
    // Shown only when the grid is editable.
    bool HiddenUnlessEditable = false;
    // Values shown as texts (a code and its text).
    std::vector<std::pair<int, QString>> Picks;
    // Largest value accepted (0: no limit).
    double Max = 0;
    // A name kept in a table of names ("PuisStandardTrad"): the long name of
    // the row's IDRec in the panel's language, read and written there.
    QString NamesTable;
    // A set of kinds (bit k for kind k) edited as a check list of these kinds.
    std::vector<std::pair<int, QString>> Flags;
    // The cell's text when the column shows its values its own way.
    std::function<QString(const QVariant&)> Display;
};

class TDbPanelTable {
public:
    TDbPanelTable(QString table, std::vector<TDbPanelColumn> columns);

    const QString& Table() const { return FTable; }
    // Reads every row of the table on `db` (which outlives the table's use);
    // columns the table does not hold are left out.
    void Open(TCatalogueConnection& db);
    // Only the rows meeting `where` (the program's SQL text, its values bound).
    void SetFilter(const QString& where, const QVariantList& values)
    {
        FWhere = where;
        FWhereValues = values;
    }
    // Reads the rows again (after rows were added through other statements).
    void Reload();
    // The language of the names columns ("FRA" by default).
    void SetLangue(const QString& langue) { FLangue = langue; }
    // The row of an IDRec, −1 when none.
    int RowOfId(qint64 id) const;
    void Close();
    bool IsOpen() const { return FDb != nullptr; }
    TCatalogueConnection* Connection() const { return FDb; }

    bool Editable() const { return FEditable; }
    void SetEditable(bool editable) { FEditable = editable; }
    // The columns shown: every column when editable, else those not hidden.
    std::vector<int> ShownColumns() const;
    const std::vector<TDbPanelColumn>& Columns() const { return FColumns; }
    int ColumnOf(const QString& field) const;

    int RowCount() const { return int(FRows.size()); }
    QVariant Value(int row, const QString& field) const;
    QVariant Value(int row, int column) const;
    // The cell as shown: a pick's text, a number in its format.
    QString Text(int row, int column) const;
    static QString FormatValue(const QVariant& value, const QString& format);

    // Writes one field of a row; refused (false) when the table is not
    // editable (unless `always`), the column is unknown or the value is above
    // the column's largest. A changed value sets the change flag.
    bool SetValue(int row, const QString& field, const QVariant& value, bool always = false);
    // Adds a row with the given fields; its index, −1 when not editable.
    int AppendRow(const std::vector<std::pair<QString, QVariant>>& values, bool always = false);
    bool DeleteRow(int row);

    bool Changed() const { return FChanged; }
    void SetChanged(bool value) { FChanged = value; }

    // The fields its grid groups the rows on at first, outermost first.
    const QStringList& Grouping() const { return FGrouping; }
    void SetGrouping(const QStringList& fields) { FGrouping = fields; }

private:
    QString FTable;
    std::vector<TDbPanelColumn> FColumns;
    TCatalogueConnection* FDb = nullptr;
    std::vector<qint64> FRowIds;
    std::vector<std::vector<QVariant>> FRows; // in FColumns' order
    bool FEditable = false;
    bool FChanged = false;
    QString FLangue = QStringLiteral("FRA");
    QString FWhere;
    QVariantList FWhereValues;
    QStringList FGrouping;
};

} // namespace fer
