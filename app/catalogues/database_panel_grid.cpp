/*
 * Shows a database table as a tree of group rows and data rows, edits its cells, and lets the user
 * group by dragging column headers and buttons. The model's nodes are rebuilt whole, inside a
 * model reset, when the table, sort or grouping changes. The grid records its open groups before
 * that reset and reopens them after it, and the grouping box renews its buttons on the same
 * signal. The user's grouping changes pass through ChangeGrouping to the grid, then to the model.
 * Edits go from the delegate to the model's setData, then to the table.
 */
#include "catalogues/database_panel_grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QHeaderView>
#include <QListWidget>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QFont>
#include <algorithm>

namespace fer {

namespace {

// Gives the raw value of a cell, where the display role gives its text; the delegate reads codes
// and flag sets through it.
constexpr int kCodeRole = Qt::UserRole + 1;
constexpr int kTableRowRole = Qt::UserRole + 2;

// Three-way comparison behind both the sort and the grouping: two neighbouring rows share a group
// exactly when this returns 0 for the group's column.
int compareValues(const QVariant& a, const QVariant& b)
{
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less)
        return -1;
    if (o == QPartialOrdering::Greater)
        return 1;
    if (o == QPartialOrdering::Unordered) {
        // A null value sorts first; values of other kinds by their texts.
        if (a.isNull() != b.isNull())
            return a.isNull() ? -1 : 1;
        return QString::compare(a.toString(), b.toString());
    }
    return 0;
}

// A coded column is edited through its pick list (the item's data is its code).
class TPanelPickDelegate : public QStyledItemDelegate {
public:
    TPanelPickDelegate(TDbPanelModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    // Flags take precedence over picks: a column with flags gets a checkable list, one with picks
    // a combo box, and a plain column or a group row the default editor. The two functions below
    // recognise the editor by its type, so a new kind of editor needs a branch in each of them.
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
            // The view sizes an editor to its cell, one row high; the minimum height makes the
            // list tall enough for its entries.
            list->setMinimumHeight(list->sizeHintForRow(0) * int(column->Flags.size()) + 4);
            return list;
        }
        if (!column || column->Picks.empty())
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        // The blank entry carries a null value, so choosing it clears the cell.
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
            // Each kind is a bit number: a stored 5 (binary 101) checks kinds 0 and 2.
            for (int i = 0; i < list->count(); ++i) {
                const int kind = list->item(i)->data(Qt::UserRole).toInt();
                list->item(i)->setCheckState(set & (qint64(1) << kind) ? Qt::Checked : Qt::Unchecked);
            }
            return;
        }
        if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
            const QVariant code = index.data(kCodeRole);
            // Entry 0 is the blank one; a null value lands there, and so does the -1 that findData
            // returns for a code without a pick.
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
            // With 13 stored (binary 1101) and only kinds 0 and 2 offered, unchecking kind 2 gives
            // 9 (1001): bit 3 is not in the list and stays set.
            for (int i = 0; i < list->count(); ++i) {
                const qint64 bit = qint64(1) << list->item(i)->data(Qt::UserRole).toInt();
                set = list->item(i)->checkState() == Qt::Checked ? (set | bit) : (set & ~bit);
            }
            // Closing the list unchanged writes nothing, so a null cell stays null instead of
            // becoming 0.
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
    // Null for a group row, for an invalid index and while no table is set; callers treat null as
    // a plain column.
    const TDbPanelColumn* ColumnOf(const QModelIndex& index) const
    {
        const int col = m_model.TableRow(index) >= 0 ? m_model.TableColumn(index.column()) : -1;
        if (!m_model.Table() || col < 0)
            return nullptr;
        return &m_model.Table()->Columns()[size_t(col)];
    }
    TDbPanelModel& m_model;
};

} // namespace


void TDbPanelModel::SetTable(TDbPanelTable* table)
{
    // This announces the reset while the old nodes are still in place. The grid walks them at that
    // moment to note its open groups, so nothing may change before this call.
    beginResetModel();
    m_table = table;
    rebuild();
    endResetModel();
}

// Nodes hold table row numbers, so they go stale once the table's rows are added, removed or
// reread; setting the same table again rebuilds them.
void TDbPanelModel::Reset()
{
    SetTable(m_table);
}

void TDbPanelModel::SetGrouping(const QStringList& fields)
{
    beginResetModel();
    m_grouping = fields;
    rebuild();
    endResetModel();
}

void TDbPanelModel::sort(int column, Qt::SortOrder order)
{
    // The sort is remembered as a table column, because the displayed position of a column shifts
    // when another one is grouped. A displayed column of -1 maps to -1, which turns the sort off.
    const int tableColumn = TableColumn(column);
    beginResetModel();
    m_sortColumn = tableColumn;
    m_sortOrder = order;
    rebuild();
    endResetModel();
}

bool TDbPanelModel::less(int a, int b) const
{
    // Group columns come first and in ascending order whatever the sort direction. This keeps rows
    // of equal group values next to each other, which rebuild needs to make a single group of
    // them.
    for (const int col : m_groupColumns)
        if (const int c = compareValues(m_table->Value(a, col), m_table->Value(b, col)))
            return c < 0;
    if (m_sortColumn >= 0)
        if (const int c = compareValues(m_table->Value(a, m_sortColumn), m_table->Value(b, m_sortColumn)))
            return m_sortOrder == Qt::AscendingOrder ? c < 0 : c > 0;
    // Ties fall back to table order, in a descending sort too.
    return a < b;
}

// Derives the shown columns, the row order and the tree from the table, the grouping and the sort.
// Node numbers serve as the internal ids of the model's indexes, so this must run between
// beginResetModel and endResetModel: earlier indexes would otherwise point at unrelated nodes.
void TDbPanelModel::rebuild()
{
    // Node 0 is the root. It exists even without a table, and no index is made for it: an invalid
    // parent index stands for it.
    m_nodes.assign(1, TNode{});
    m_order.clear();
    m_nodeOfRow.clear();
    m_groupColumns.clear();
    m_shown.clear();
    if (!m_table)
        return;
    // Grouping fields the table does not have are skipped here but stay in m_grouping, so they
    // take effect again with a table that has them.
    for (const QString& field : std::as_const(m_grouping))
        if (const int col = m_table->ColumnOf(field); col >= 0)
            m_groupColumns.push_back(col);
    // A grouped column is shown by its group rows, not as a column.
    for (const int col : m_table->ShownColumns())
        if (std::find(m_groupColumns.begin(), m_groupColumns.end(), col) == m_groupColumns.end())
            m_shown.push_back(col);
    // A sort column kept from a wider table would be out of range in this one.
    if (m_sortColumn >= int(m_table->Columns().size()))
        m_sortColumn = -1;
    const int rows = m_table->RowCount();
    m_order.resize(size_t(rows));
    for (int r = 0; r < rows; ++r)
        m_order[size_t(r)] = r;
    std::stable_sort(m_order.begin(), m_order.end(), [this](int a, int b) { return less(a, b); });
    m_nodeOfRow.assign(size_t(rows), -1);
    const size_t levels = m_groupColumns.size();
    std::vector<int> open(levels, -1);
    int previous = -1;
    const auto add = [this](int parent, int tableRow, const QString& text) {
        TNode node;
        node.Parent = parent;
        node.TableRow = tableRow;
        node.Text = text;
        // The node's place is the child count before it is added. The parent is reached by number
        // each time, since push_back may move the nodes and leave a reference dangling.
        node.RowInParent = int(m_nodes[size_t(parent)].Children.size());
        m_nodes.push_back(node);
        const int id = int(m_nodes.size()) - 1;
        m_nodes[size_t(parent)].Children.push_back(id);
        return id;
    };
    for (const int r : m_order) {
        // The first level whose value differs from the previous row's opens
        // a new group there and under it.
        size_t from = 0;
        if (previous >= 0)
            while (from < levels && compareValues(m_table->Value(r, m_groupColumns[from]),
                                                  m_table->Value(previous, m_groupColumns[from])) == 0)
                ++from;
        // With two levels and the sorted rows (X,1), (X,2), (Y,2), the first row opens X and 1,
        // the second only a new 2 under X, and the third opens Y and another 2 under Y, although
        // its second value equals that of the row before.
        for (size_t l = from; l < levels; ++l) {
            const int col = m_groupColumns[l];
            // Level 0 hangs on the root and each deeper level on the group just opened or still
            // open above it, so the levels must be filled from the top down.
            open[l] = add(l == 0 ? 0 : open[l - 1], -1,
                          m_table->Columns()[size_t(col)].Caption.trimmed() + QStringLiteral(" : ") +
                              m_table->Text(r, col));
        }
        m_nodeOfRow[size_t(r)] = add(levels == 0 ? 0 : open[levels - 1], r, QString());
        previous = r;
    }
}

// Translates a displayed column to a table column, or -1 when out of range. With four columns and
// column 1 grouped, the shown ones are 0, 2 and 3, so displayed column 1 is table column 2.
int TDbPanelModel::TableColumn(int column) const
{
    return column >= 0 && column < int(m_shown.size()) ? m_shown[size_t(column)] : -1;
}

// A result of -1 is how the rest of the code recognises a group row; an invalid index or one of
// another model gives it as well.
int TDbPanelModel::TableRow(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.internalId() >= m_nodes.size())
        return -1;
    return m_nodes[size_t(index.internalId())].TableRow;
}

QModelIndex TDbPanelModel::IndexOf(int tableRow, int column) const
{
    if (tableRow < 0 || tableRow >= int(m_nodeOfRow.size()) || column < 0 || column >= columnCount())
        return {};
    const int id = m_nodeOfRow[size_t(tableRow)];
    return id < 0 ? QModelIndex() : createIndex(m_nodes[size_t(id)].RowInParent, column, quintptr(id));
}

// Collects the group texts from the outermost group down to the index. A data row adds nothing
// itself, so its path is that of the group holding it.
QStringList TDbPanelModel::GroupPath(const QModelIndex& index) const
{
    QStringList path;
    if (!index.isValid() || index.internalId() >= m_nodes.size())
        return path;
    for (int id = int(index.internalId()); id > 0; id = m_nodes[size_t(id)].Parent)
        if (m_nodes[size_t(id)].TableRow < 0)
            path.prepend(m_nodes[size_t(id)].Text);
    return path;
}

// The reverse of GroupPath. Node numbers do not survive a rebuild, so groups are found again by
// their texts, level by level. A group that no longer exists, or an empty path, gives an invalid
// index.
QModelIndex TDbPanelModel::IndexOfPath(const QStringList& path) const
{
    int id = 0;
    for (const QString& text : path) {
        int next = -1;
        for (const int child : m_nodes[size_t(id)].Children)
            if (m_nodes[size_t(child)].TableRow < 0 && m_nodes[size_t(child)].Text == text) {
                next = child;
                break;
            }
        if (next < 0)
            return {};
        id = next;
    }
    return id == 0 ? QModelIndex() : createIndex(m_nodes[size_t(id)].RowInParent, 0, quintptr(id));
}

QModelIndex TDbPanelModel::index(int row, int column, const QModelIndex& parent) const
{
    // Children hang on column 0 only, the usual convention of tree models; rowCount keeps to the
    // same rule.
    if (column < 0 || column >= columnCount() || (parent.isValid() && parent.column() != 0))
        return {};
    const size_t id = parent.isValid() ? size_t(parent.internalId()) : 0;
    if (id >= m_nodes.size() || row < 0 || row >= int(m_nodes[id].Children.size()))
        return {};
    return createIndex(row, column, quintptr(m_nodes[id].Children[size_t(row)]));
}

QModelIndex TDbPanelModel::parent(const QModelIndex& child) const
{
    if (!child.isValid() || child.internalId() >= m_nodes.size())
        return {};
    const int p = m_nodes[size_t(child.internalId())].Parent;
    // Node 0 is the invisible root, so its children answer an invalid parent and appear at the top
    // level.
    if (p <= 0)
        return {};
    return createIndex(m_nodes[size_t(p)].RowInParent, 0, quintptr(p));
}

int TDbPanelModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const size_t id = parent.isValid() ? size_t(parent.internalId()) : 0;
    return id < m_nodes.size() ? int(m_nodes[id].Children.size()) : 0;
}

int TDbPanelModel::columnCount(const QModelIndex&) const
{
    return int(m_shown.size());
}

QVariant TDbPanelModel::data(const QModelIndex& index, int role) const
{
    if (!m_table || !index.isValid() || index.internalId() >= m_nodes.size())
        return {};
    const TNode& node = m_nodes[size_t(index.internalId())];
    if (node.TableRow < 0) {
        if (role == kTableRowRole)
            return -1;
        // A group row has its text in column 0 only; the grid spans that cell over the whole row.
        if (index.column() != 0)
            return {};
        if (role == Qt::DisplayRole)
            return node.Text;
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    }
    const int col = TableColumn(index.column());
    if (col < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_table->Text(node.TableRow, col);
    case Qt::EditRole:
    case kCodeRole:
        return m_table->Value(node.TableRow, col);
    case kTableRowRole:
        return node.TableRow;
    default:
        return {};
    }
}

// Writes one cell, passing an edited value through three steps in order: an empty text becomes
// null, Validating may replace the result, and the table may refuse it. Nothing is rebuilt here,
// so the row keeps its place and group until the next reset, even if its sort or group value
// changed.
bool TDbPanelModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int col = TableColumn(index.column());
    const int row = TableRow(index);
    if (role != Qt::EditRole || !m_table || col < 0 || row < 0)
        return false;
    const QString& field = m_table->Columns()[size_t(col)].Field;
    QVariant stored = value;
    if (stored.typeId() == QMetaType::QString && stored.toString().isEmpty())
        stored = QVariant();
    if (Validating)
        stored = Validating(field, stored);
    // The last argument tells the table that the field is one of those editable even when the
    // table as a whole is not, the same exception that flags makes.
    if (!m_table->SetValue(row, field, stored, AlwaysEditable.contains(field, Qt::CaseInsensitive)))
        return false;
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TDbPanelModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = TableColumn(index.column());
    if (m_table && col >= 0 && TableRow(index) >= 0 &&
        (m_table->Editable() || AlwaysEditable.contains(m_table->Columns()[size_t(col)].Field, Qt::CaseInsensitive)))
        f |= Qt::ItemIsEditable;
    // Spares the view from asking data rows for children.
    if (TableRow(index) >= 0)
        f |= Qt::ItemNeverHasChildren;
    return f;
}

QVariant TDbPanelModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    const int col = TableColumn(section);
    return m_table && col >= 0 ? QVariant(m_table->Columns()[size_t(col)].Caption) : QVariant();
}

TDbPanelGrid::TDbPanelGrid(QWidget* parent) : QTreeView(parent), m_model(new TDbPanelModel(this))
{
    setModel(m_model);
    setItemDelegate(new TPanelPickDelegate(*m_model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setExpandsOnDoubleClick(true);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    // A header click orders the rows of each group on that column, a second
    // click the other way.
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The first click on a column sorts ascending, the second descending, the third ascending
        // again. The test for 0 or more keeps an unsorted model (-1) from matching a section that
        // has no table column (-1).
        const bool same = m_model->SortColumn() >= 0 && m_model->SortColumn() == m_model->TableColumn(section);
        const Qt::SortOrder order = same && header()->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        m_model->sort(section, order);
        header()->setSortIndicator(section, order);
        header()->setSortIndicatorShown(true);
    });
    // The opened groups stay open when the rows are read again.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // Only groups visible as open are noted: a group left open inside a closed one is not
        // reached and comes back closed.
        m_expanded.clear();
        std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
            for (int r = 0; r < m_model->rowCount(parent); ++r) {
                const QModelIndex i = m_model->index(r, 0, parent);
                if (m_model->TableRow(i) < 0 && isExpanded(i)) {
                    m_expanded << m_model->GroupPath(i);
                    walk(i);
                }
            }
        };
        walk(QModelIndex());
    });
    // Connected after setModel, so the view's own handling of the reset has already run. That
    // handling drops spans and open groups, which is why both are set again here after each reset.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        std::function<void(const QModelIndex&)> span = [&](const QModelIndex& parent) {
            for (int r = 0; r < m_model->rowCount(parent); ++r) {
                const QModelIndex i = m_model->index(r, 0, parent);
                if (m_model->TableRow(i) < 0) {
                    setFirstColumnSpanned(r, parent, true);
                    span(i);
                }
            }
        };
        span(QModelIndex());
        // Paths were noted from the outside in, so a parent opens before its subgroups. After a
        // change of grouping, paths that match no group are ignored.
        for (const QStringList& path : std::as_const(m_expanded))
            if (const QModelIndex i = m_model->IndexOfPath(path); i.isValid())
                expand(i);
        setRootIsDecorated(!m_model->Grouping().isEmpty());
    });
    setRootIsDecorated(false);
}

void TDbPanelGrid::SetGrouping(const QStringList& fields)
{
    // An unchanged grouping must not reset the model, as a reset loses the selection and the
    // current row.
    if (fields == m_model->Grouping())
        return;
    m_model->SetGrouping(fields);
}

int TDbPanelGrid::CurrentTableRow() const
{
    return m_model->TableRow(currentIndex());
}

// Makes a table row current, selected and visible, opening the groups around it first. With `add`,
// the rows already selected stay so; a row number outside the table does nothing.
void TDbPanelGrid::SelectTableRow(int tableRow, bool add)
{
    const QModelIndex at = m_model->IndexOf(tableRow);
    if (!at.isValid())
        return;
    for (QModelIndex p = at.parent(); p.isValid(); p = p.parent())
        expand(p);
    selectionModel()->setCurrentIndex(at, (add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) |
                                              QItemSelectionModel::Rows);
    scrollTo(at);
}

// Opens or closes the current group with all its subgroups. On a data row it acts on the group
// holding it, without a current row on the whole tree, and on an ungrouped row it does nothing.
void TDbPanelGrid::ExpandCurrent(bool expand_)
{
    // Rows have children and parents in column 0 only, whichever cell is current.
    QModelIndex at = currentIndex().sibling(currentIndex().row(), 0);
    if (!at.isValid()) {
        expand_ ? expandAll() : collapseAll();
        return;
    }
    if (m_model->TableRow(at) >= 0)
        at = at.parent();
    if (!at.isValid())
        return;
    if (expand_) {
        expandRecursively(at);
        return;
    }
    // Subgroups are closed before their parent, so opening the parent again shows them closed.
    std::function<void(const QModelIndex&)> collapseAllUnder = [&](const QModelIndex& i) {
        for (int r = 0; r < m_model->rowCount(i); ++r)
            collapseAllUnder(m_model->index(r, 0, i));
        collapse(i);
    };
    collapseAllUnder(at);
    // The current row may now be hidden in the closed group, so the group itself becomes current.
    setCurrentIndex(at);
}

std::vector<int> TDbPanelGrid::SelectedTableRows() const
{
    std::vector<int> rows;
    const QItemSelectionModel* selection = selectionModel();
    // Walking Order gives the rows as displayed, not by table number. Testing column 0 is enough
    // because the grid selects whole rows.
    for (const int r : m_model->Order())
        if (selection->isSelected(m_model->IndexOf(r)))
            rows.push_back(r);
    return rows;
}

TDbGroupingBox::TDbGroupingBox(TDbPanelGrid& grid, QWidget* parent)
    : QWidget(parent), m_grid(grid), m_layout(new QHBoxLayout(this)),
      m_empty(new QLabel(QStringLiteral("Aucun regroupement"), this))
{
    setObjectName(QStringLiteral("GroupingBox"));
    setAcceptDrops(true);
    // A replaceable step: exec blocks until the drop, so a caller can put another function here to
    // run the drag without the mouse.
    RunDrag = [](QDrag& drag) { return drag.exec(Qt::MoveAction); };
    m_layout->setContentsMargins(4, 2, 4, 2);
    // The label holds layout place 0 and the stretch the last one; Refresh inserts the buttons
    // between them, starting at 1.
    m_layout->addWidget(m_empty);
    m_layout->addStretch(1);
    // The model's reset is the single trigger for the buttons, so they also follow a grouping that
    // was set on the grid directly.
    connect(grid.model(), &QAbstractItemModel::modelReset, this, [this] { Refresh(); });
    // The headers start a grouping drag and take back a button dragged out.
    m_headerViewport = grid.header()->viewport();
    m_headerViewport->installEventFilter(this);
    // Drag events are delivered only to widgets that accept drops; without this, HeaderEvent would
    // not see a button dragged over the headers.
    grid.header()->viewport()->setAcceptDrops(true);
    // While the box is shown, a column header's menu groups on its column.
    grid.header()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid.header(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (!isVisible())
            return;
        const int section = m_grid.header()->logicalIndexAt(at);
        const int col = m_grid.Model().TableColumn(section);
        TDbPanelTable* table = m_grid.Model().Table();
        if (!table || col < 0)
            return;
        const QString field = table->Columns()[size_t(col)].Field;
        QMenu menu(this);
        menu.addAction(QStringLiteral("Grouper sur la colonne \"%1\"").arg(table->Columns()[size_t(col)].Caption.trimmed()),
                       this, [this, field] {
                           QStringList fields = m_grid.Model().Grouping();
                           fields << field;
                           ChangeGrouping(fields);
                       });
        menu.exec(m_grid.header()->mapToGlobal(at));
    });
    Refresh();
}

QString TDbGroupingBox::FieldMimeType()
{
    return QStringLiteral("application/x-ferlan-grouping-field");
}

std::vector<QPushButton*> TDbGroupingBox::Buttons() const
{
    std::vector<QPushButton*> buttons;
    for (const TButton& b : m_buttons)
        if (b.Button)
            buttons.push_back(b.Button);
    return buttons;
}

// The way in for groupings chosen by the user, from the menu, a click or a drag. SetGrouping
// resets the model, which renews the buttons, and only then is OnGroupingChanged called. A
// grouping set on the grid directly does not call it.
void TDbGroupingBox::ChangeGrouping(const QStringList& fields)
{
    if (fields == m_grid.Model().Grouping())
        return;
    m_grid.SetGrouping(fields);
    if (m_grid.OnGroupingChanged)
        m_grid.OnGroupingChanged(fields);
}

void TDbGroupingBox::Refresh()
{
    // A button may be the source of the drag that changed the grouping: it
    // goes once the events in hand are done.
    for (const TButton& b : m_buttons)
        if (b.Button) {
            m_layout->removeWidget(b.Button);
            b.Button->hide();
            b.Button->deleteLater();
        }
    m_buttons.clear();
    TDbPanelTable* table = m_grid.Model().Table();
    int at = 1;
    const QStringList fields = m_grid.Model().Grouping();
    for (int place = 0; place < int(fields.size()); ++place) {
        const QString field = fields[place];
        const int col = table ? table->ColumnOf(field) : -1;
        // A field unknown to the table gets no button, yet the others keep their place in the full
        // grouping: with A, B, C and B unknown, the buttons carry places 0 and 2. A drop therefore
        // inserts at the right position of the full list.
        if (col < 0)
            continue;
        auto* button = new QPushButton(table->Columns()[size_t(col)].Caption.trimmed(), this);
        button->setFlat(true);
        button->setToolTip(QStringLiteral("Ne plus grouper sur cette colonne"));
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this,
                [this, field] { ChangeGrouping(GroupingWithout(m_grid.Model().Grouping(), field)); });
        m_layout->insertWidget(at++, button);
        m_buttons.push_back({button, field, place});
    }
    m_empty->setVisible(at == 1);
}

// Reads the field name carried by a drag and answers it as the table spells it. Empty means the
// drag is not for this box: another format, no table, or a field the table does not have.
QString TDbGroupingBox::DraggedField(const QMimeData* data) const
{
    TDbPanelTable* table = m_grid.Model().Table();
    if (!data || !table || !data->hasFormat(FieldMimeType()))
        return {};
    const int col = table->ColumnOf(QString::fromUtf8(data->data(FieldMimeType())));
    return col < 0 ? QString() : table->Columns()[size_t(col)].Field;
}

TGroupingDropPlace TDbGroupingBox::PlaceAt(int x) const
{
    std::vector<TGroupingButtonSpan> spans;
    for (const TButton& b : m_buttons)
        if (b.Button)
            spans.push_back({b.Button->geometry().left(), b.Button->geometry().right(), b.Place});
    return GroupingDropPlace(spans, int(m_grid.Model().Grouping().size()), x, m_layout->contentsMargins().left());
}

void TDbGroupingBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (DraggedField(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    m_markX = PlaceAt(event->position().toPoint().x()).MarkX;
    update();
}

void TDbGroupingBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (DraggedField(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const int mark = PlaceAt(event->position().toPoint().x()).MarkX;
    // Move events come in quickly; the box is repainted only when the mark really moves.
    if (mark != m_markX) {
        m_markX = mark;
        update();
    }
}

void TDbGroupingBox::dragLeaveEvent(QDragLeaveEvent*)
{
    m_markX = -1;
    update();
}

void TDbGroupingBox::dropEvent(QDropEvent* event)
{
    m_markX = -1;
    update();
    const QString field = DraggedField(event->mimeData());
    if (field.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // Read by DragButton, whose blocking drag is still running when a button is dropped here; it
    // must be set or that function would ungroup the field afterwards.
    m_droppedHere = true;
    // The place has to be taken before the change, which replaces the buttons whose positions it
    // is measured from.
    const int place = PlaceAt(event->position().toPoint().x()).Place;
    ChangeGrouping(GroupingWithFieldAt(m_grid.Model().Grouping(), field, place));
}

void TDbGroupingBox::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_markX < 0)
        return;
    // The place a dragged field goes.
    QPainter painter(this);
    // A bar three pixels wide centred on the mark: for a mark at 20 it covers 19 to 21.
    painter.fillRect(QRect(m_markX - 1, 1, 3, height() - 2), palette().highlight());
}

bool TDbGroupingBox::eventFilter(QObject* watched, QEvent* event)
{
    // Only the mouse and the drags concern the box. The other events include
    // those a widget sends while it is destroyed, when the grid may already
    // be gone as a tree view: they are let through without asking it anything.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        break;
    default:
        return false;
    }
    if (watched == m_headerViewport)
        return HeaderEvent(event);
    if (auto* button = qobject_cast<QPushButton*>(watched))
        return ButtonEvent(button, event);
    return false;
}

// Turns a press on a column header followed by a move into a grouping drag, and accepts grouped
// fields dragged over the headers. A press is only noted and passed on, so sorting, resizing and
// moving columns go on working.
bool TDbGroupingBox::HeaderEvent(QEvent* event)
{
    QHeaderView* header = m_grid.header();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_pressSection = -1;
        if (!isVisible() || mouse->button() != Qt::LeftButton)
            return false;
        const QPoint at = mouse->position().toPoint();
        const int section = header->logicalIndexAt(at);
        if (section < 0)
            return false;
        // A press on a section's edge resizes it.
        const int left = header->sectionViewportPosition(section);
        const int right = left + header->sectionSize(section);
        const int grip = header->style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, header);
        // For a section starting at 100, 80 wide, with a grip of 4, positions 100 to 103 and 176
        // to 179 are left to resizing; a drag can start from 104 to 175.
        if (at.x() - left < grip || right - at.x() <= grip)
            return false;
        m_pressSection = section;
        m_pressAt = at;
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressSection < 0 || !(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint at = mouse->position().toPoint();
        if ((at - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        // A movable section moves within the header; it is grouped once it
        // leaves the header.
        const bool movable = header->sectionsMovable() && (m_pressSection != 0 || header->isFirstSectionMovable());
        if (movable && at.y() >= 0 && at.y() < header->viewport()->height())
            return false;
        DragHeader(m_pressSection);
        // The header has already been told that its press ended, so it must not see this move.
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressSection = -1;
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // A grouped field dragged out of the box is ungrouped by its drag.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QString field = DraggedField(drag->mimeData());
        // A field that is not grouped comes from a header, and dropping it back on the headers
        // must not group it.
        if (field.isEmpty() || !m_grid.Model().Grouping().contains(field, Qt::CaseInsensitive))
            return false;
        drag->setDropAction(Qt::MoveAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString field = DraggedField(drop->mimeData());
        if (field.isEmpty() || !m_grid.Model().Grouping().contains(field, Qt::CaseInsensitive))
            return false;
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        // Nothing is ungrouped here: DragButton does it once the drag returns, because
        // m_droppedHere is still false.
        return true;
    }
    default:
        return false;
    }
}

void TDbGroupingBox::DragHeader(int section)
{
    // The events sent below pass through eventFilter again; with no section noted it lets them
    // reach the header.
    m_pressSection = -1;
    QHeaderView* header = m_grid.header();
    QWidget* viewport = header->viewport();
    // The header's own press ends first: back over the pressed section (a
    // column move it had begun goes nowhere), then released off the header
    // (no click, so no sorting).
    QMouseEvent back(QEvent::MouseMove, m_pressAt, viewport->mapToGlobal(m_pressAt), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &back);
    // Far above the header: with a height of 24, y is -2500.
    const QPoint off(m_pressAt.x(), -100 * (viewport->height() + 1));
    QMouseEvent release(QEvent::MouseButtonRelease, off, viewport->mapToGlobal(off), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
    const int col = m_grid.Model().TableColumn(section);
    TDbPanelTable* table = m_grid.Model().Table();
    if (!table || col < 0)
        return;
    const QRect rect(header->sectionViewportPosition(section), 0, header->sectionSize(section), viewport->height());
    // Keeps the grip point of the picture under the cursor, within the width of the section.
    const QPoint hotSpot(std::clamp(m_pressAt.x() - rect.left(), 0, rect.width()), rect.height() / 2);
    Run(table->Columns()[size_t(col)].Field, viewport->grab(rect), hotSpot);
}

bool TDbGroupingBox::ButtonEvent(QPushButton* button, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The press still reaches the button, so a short click keeps its meaning of ungrouping the
        // column.
        m_pressButton = mouse->button() == Qt::LeftButton ? button : nullptr;
        m_pressAt = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressButton != button || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - m_pressAt).manhattanLength() < QApplication::startDragDistance())
            return false;
        // Cleared before the drag starts, since the drag handles events until it ends and the
        // button may not get its release.
        m_pressButton = nullptr;
        for (const TButton& b : m_buttons)
            if (b.Button == button) {
                DragButton(button, b.Field, m_pressAt);
                return true;
            }
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_pressButton = nullptr;
        return false;
    default:
        return false;
    }
}

void TDbGroupingBox::DragButton(QPushButton* button, const QString& field, const QPoint& at)
{
    // A drag, not a click: the button is let go without being clicked.
    button->setDown(false);
    // Cleared before Run, because dropEvent sets it while Run is still waiting for the drop.
    m_droppedHere = false;
    Run(field, button->grab(), at);
    // Dropped anywhere but on the box (the headers too): ungrouped.
    if (!m_droppedHere)
        ChangeGrouping(GroupingWithout(m_grid.Model().Grouping(), field));
    m_droppedHere = false;
}

// Runs one drag for a header or a button and returns when it is over. The field travels under the
// box's own format, the one DraggedField looks for, and also as plain text.
Qt::DropAction TDbGroupingBox::Run(const QString& field, const QPixmap& picture, const QPoint& hotSpot)
{
    auto* data = new QMimeData;
    data->setData(FieldMimeType(), field.toUtf8());
    data->setText(field);
    // The guarded pointer becomes null if the drag is deleted while it runs, which the test after
    // it relies on.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(picture);
    drag->setHotSpot(hotSpot);
    const Qt::DropAction action = RunDrag ? RunDrag(*drag) : Qt::IgnoreAction;
    // A drag run by QDrag::exec deletes itself; one a test ran does not.
    if (drag)
        drag->deleteLater();
    return action;
}

} // namespace fer
