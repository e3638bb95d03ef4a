#include "catalogues/database_panel_grid.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <set>

namespace fer {

namespace {

constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kTableRowRole = Qt::UserRole + 2;

// A coded column is edited through its pick list (the item's data is its code).
class TPanelPickDelegate : public QStyledItemDelegate {
public:
    TPanelPickDelegate(TDbPanelModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TDbPanelColumn* column = ColumnOf(index);
        if (column && !column->Flags.empty()) {
            auto* list = new QListWidget(parent);
            for (const auto& [kind, text] : column->Flags) {
                auto* item = new QListWidgetItem(text, list);
                item->setData(Qt::UserRole, kind);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
            list->setMinimumHeight(list->sizeHintForRow(0) * int(column->Flags.size()) + 4);
            return list;
        }
        if (!column || column->Picks.empty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        combo->addItem(QString(), QVariant());
        for (const auto& [code, text] : column->Picks)
            combo->addItem(text, code);
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* list = dynamic_cast<QListWidget*>(editor)) {
            // A null set counts as the empty one.
            const qint64 set = index.data(kCodeRole).toLongLong();
            for (int i = 0; i < list->count(); ++i) {
                const int kind = list->item(i)->data(Qt::UserRole).toInt();
                list->item(i)->setCheckState(set & (qint64(1) << kind) ? Qt::Checked : Qt::Unchecked);
            }
            return;
        }
        if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
            const QVariant code = index.data(kCodeRole);
            combo->setCurrentIndex(std::max(0, code.isNull() ? 0 : combo->findData(code.toInt())));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* list = dynamic_cast<QListWidget*>(editor)) {
            // The kinds not offered keep their bits.
            qint64 set = index.data(kCodeRole).toLongLong();
            for (int i = 0; i < list->count(); ++i) {
                const qint64 bit = qint64(1) << list->item(i)->data(Qt::UserRole).toInt();
                set = list->item(i)->checkState() == Qt::Checked ? (set | bit) : (set & ~bit);
            }
            if (set != index.data(kCodeRole).toLongLong())
                model->setData(index, set, Qt::EditRole);
            return;
        }
        if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
            model->setData(index, combo->currentData(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    const TDbPanelColumn* ColumnOf(const QModelIndex& index) const
    {
        const auto* proxy = dynamic_cast<const QSortFilterProxyModel*>(index.model());
        const int col = m_model.TableColumn(proxy ? proxy->mapToSource(index).column() : index.column());
        if (!m_model.Table() || col < 0)
            return nullptr;
        return &m_model.Table()->Columns()[size_t(col)];
    }
    TDbPanelModel& m_model;
};

// Orders rows on the grouping fields, then on the table's order.
class TGroupingProxy : public QSortFilterProxyModel {
public:
    TGroupingProxy(TDbPanelModel& model, QStringList& grouping, QObject* parent)
        : QSortFilterProxyModel(parent), m_model(model), m_grouping(grouping)
    {
    }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        TDbPanelTable* table = m_model.Table();
        const int a = left.row(), b = right.row();
        if (table) {
            for (const QString& field : m_grouping) {
                const QVariant va = table->Value(a, field), vb = table->Value(b, field);
                const int order = QVariant::compare(va, vb) == QPartialOrdering::Less      ? -1
                                  : QVariant::compare(va, vb) == QPartialOrdering::Greater ? 1
                                                                                           : 0;
                if (order != 0)
                    return order < 0;
            }
        }
        return a < b;
    }

private:
    TDbPanelModel& m_model;
    QStringList& m_grouping;
};

} // namespace

void TDbPanelModel::SetTable(TDbPanelTable* table)
{
    beginResetModel();
    m_table = table;
    m_shown = table ? table->ShownColumns() : std::vector<int>{};
    endResetModel();
}

void TDbPanelModel::Reset()
{
    SetTable(m_table);
}

int TDbPanelModel::TableColumn(int column) const
{
    return column >= 0 && column < int(m_shown.size()) ? m_shown[size_t(column)] : -1;
}

int TDbPanelModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_table ? 0 : m_table->RowCount();
}

int TDbPanelModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant TDbPanelModel::data(const QModelIndex& index, int role) const
{
    const int col = TableColumn(index.column());
    if (!m_table || col < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_table->Text(index.row(), col);
    case Qt::EditRole:
    case kCodeRole:
        return m_table->Value(index.row(), col);
    case kTableRowRole:
        return index.row();
    default:
        return {};
    }
}

bool TDbPanelModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int col = TableColumn(index.column());
    if (role != Qt::EditRole || !m_table || col < 0)
        return false;
    const QString& field = m_table->Columns()[size_t(col)].Field;
    QVariant stored = value;
    if (stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
        stored = QVariant();
    if (Validating)
        stored = Validating(field, stored);
    if (!m_table->SetValue(index.row(), field, stored, AlwaysEditable.contains(field, Qt::CaseInsensitive)))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TDbPanelModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const int col = TableColumn(index.column());
    if (m_table && col >= 0 &&
        (m_table->Editable() || AlwaysEditable.contains(m_table->Columns()[size_t(col)].Field, Qt::CaseInsensitive)))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TDbPanelModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const int col = TableColumn(section);
    return m_table && col >= 0 ? QVariant(m_table->Columns()[size_t(col)].Caption) : QVariant();
}

TDbPanelGrid::TDbPanelGrid(QWidget* parent) : QTableView(parent), m_model(new TDbPanelModel(this))
{
    m_proxy = new TGroupingProxy(*m_model, m_grouping, this);
    m_proxy->setSourceModel(m_model);
    setModel(m_proxy);
    setItemDelegate(new TPanelPickDelegate(*m_model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void TDbPanelGrid::SetGrouping(const QStringList& fields)
{
    m_grouping = fields;
    m_proxy->invalidate();
    m_proxy->sort(0);
}

int TDbPanelGrid::TableRow(int gridRow) const
{
    return m_proxy->mapToSource(m_proxy->index(gridRow, 0)).row();
}

int TDbPanelGrid::GridRow(int tableRow) const
{
    return m_proxy->mapFromSource(m_model->index(tableRow, 0)).row();
}

std::vector<int> TDbPanelGrid::SelectedTableRows() const
{
    std::set<int> gridRows;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        gridRows.insert(i.row());
    std::vector<int> rows;
    for (int r : gridRows)
        rows.push_back(TableRow(r));
    return rows;
}

} // namespace fer
