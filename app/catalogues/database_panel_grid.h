#pragma once
// The grid of one database panel table: a table view over TDbPanelTable, one
// row a table row, the shown columns under their captions; coded columns
// edited through their pick list; rows kept in the panel's grouping order.
#include "catalogues/database_panel_table.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>

class QSortFilterProxyModel;

namespace fer {

class TDbPanelModel : public QAbstractTableModel {
public:
    explicit TDbPanelModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void SetTable(TDbPanelTable* table);
    TDbPanelTable* Table() const { return m_table; }
    void Reset();
    // A typed value before it is written (the charging points' checks).
    std::function<QVariant(const QString& field, const QVariant& typed)> Validating;
    // Fields whose cells are edited even when the table is read-only.
    QStringList AlwaysEditable;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The table column of a grid column.
    int TableColumn(int column) const;

private:
    TDbPanelTable* m_table = nullptr;
    std::vector<int> m_shown;
};

class TDbPanelGrid : public QTableView {
public:
    explicit TDbPanelGrid(QWidget* parent = nullptr);
    TDbPanelModel& Model() { return *m_model; }
    // Rows are ordered on these fields, outermost first (none: the table's order).
    void SetGrouping(const QStringList& fields);
    // The table rows selected, in the grid's order.
    std::vector<int> SelectedTableRows() const;
    // The table row of a grid row, and back.
    int TableRow(int gridRow) const;
    int GridRow(int tableRow) const;

private:
    TDbPanelModel* m_model;
    QSortFilterProxyModel* m_proxy;
    QStringList m_grouping;
};

} // namespace fer
