/*
 * Shows a dataset as a flat tree view and keeps the view's current row and the dataset's current
 * record in step. The model stores no values: it reads them through the list's link whenever the
 * view asks, so a changed value needs a repaint and a changed set of rows needs a model reset.
 * Moves run both ways, from the link through followCursor and from the view through
 * currentChanged, and m_moving stops one from setting off the other. Typed text goes from the
 * inplace editor through the delegate to CommitEditValue, guarded by a modified flag on the
 * editor.
 */
#include "platform/dbcontrols/tree_list.h"

#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/edit_value.h"
#include "platform/dbcontrols/inplace_editor.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace platform {

class TcxTreeListModel : public QAbstractItemModel {
public:
    explicit TcxTreeListModel(TcxDBTreeList* list) : QAbstractItemModel(list), m_list(list) {}
    // There is nothing to reload in the model itself. The reset makes the view ask again for
    // counts and values, and drops its current index, which the caller must restore.
    void reload()
    {
        beginResetModel();
        endResetModel();
    }
    void columnsChanged()
    {
        beginResetModel();
        endResetModel();
    }
    // Rows have no children, so a valid parent gives no index. With 3 rows and 2 columns, (2, 1)
    // is valid and (3, 0) is not.
    QModelIndex index(int row, int column, const QModelIndex& parent) const override
    {
        if (parent.isValid() || row < 0 || column < 0 || row >= rowCount(QModelIndex()) || column >= m_list->ColumnCount())
            return QModelIndex();
        return createIndex(row, column);
    }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }
    int rowCount(const QModelIndex& parent) const override
    {
        if (parent.isValid())
            return 0;
        TDataSet* ds = m_list->DataSet();
        return ds && ds->Active() ? ds->RecordCount() : 0;
    }
    int columnCount(const QModelIndex&) const override { return m_list->ColumnCount(); }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        // The view may ask for a section outside the list, and Columns does not check its
        // argument.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_list->ColumnCount())
            return m_list->Columns(section)->Caption;
        return QVariant();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::CheckStateRole))
            return QVariant();
        TcxDBTreeListColumn* col = m_list->Columns(index.column());
        TDataSet* ds = m_list->DataSet();
        TField* f = col->BoundField();
        if (!ds || !f)
            return QVariant();
        // The field object is the same for all rows; the row comes in through peek alone. The
        // reads below have to happen while peek is in scope.
        TDataSet::TRowPeek peek(*ds, index.row());
        // A check column answers with a box and no text, the others with text and no box.
        const bool check = col->Properties().Kind() == TcxEditKind::Check;
        if (role == Qt::CheckStateRole)
            return check ? QVariant(FieldToEditValue(col->Properties(), f).toBool() ? Qt::Checked : Qt::Unchecked)
                         : QVariant();
        return check ? QVariant() : QVariant(EditDisplayText(col->Properties(), f));
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        TcxDBTreeListColumn* col = m_list->Columns(index.column());
        // Check columns are left out, so no editor opens over the box.
        if (col->Options.Editing && !col->Properties().ReadOnly && col->Properties().Kind() != TcxEditKind::Check)
            fl |= Qt::ItemIsEditable;
        return fl;
    }

private:
    TcxDBTreeList* m_list;
};

namespace {

// The property fer_modified on the editor records whether the user changed it since the last
// commit. It decides both whether the editor may be refilled and whether there is something to
// store.
class TreeListDelegate : public QStyledItemDelegate {
public:
    explicit TreeListDelegate(TcxDBTreeList* list) : QStyledItemDelegate(list), m_list(list) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        TcxDBTreeListColumn* col = m_list->Columns(index.column());
        TcxInplaceEditor* ed = TcxInplaceEditor::Create(col->Properties(), col, parent);
        ed->setProperty("fer_modified", false);
        ed->OnUserChange = [ed]() { ed->setProperty("fer_modified", true); };
        // createEditor is const, but emitting commitData needs a delegate that is not.
        auto* self = const_cast<TreeListDelegate*>(this);
        // Closed by the view, the editor still loses the focus as it goes.
        ed->OnCommit = [self, ed, list = m_list, cell = QPersistentModelIndex(index)]() {
            // indexWidget gives the editor the view holds for the cell. After a model reset the
            // persistent index is invalid, the result is null and nothing is committed.
            if (list->indexWidget(cell) == ed)
                emit self->commitData(ed);
        };
        m_list->editorOpened(ed);
        return ed;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* ed = static_cast<TcxInplaceEditor*>(editor);
        // The view also calls this when the cell's data changes; text the user is typing must not
        // be overwritten then.
        if (ed->property("fer_modified").toBool())
            return;
        TcxDBTreeListColumn* col = m_list->Columns(index.column());
        ed->SetValue(FieldToEditValue(col->Properties(), col->BoundField()));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        auto* ed = static_cast<TcxInplaceEditor*>(editor);
        if (!ed->property("fer_modified").toBool())
            return;
        // Cleared before the commit, not after: the commit can run handlers that lead back here,
        // and the second call then returns at once instead of storing the value twice.
        ed->setProperty("fer_modified", false);
        TcxDBTreeListColumn* col = m_list->Columns(index.column());
        CommitEditValue(col, col->Properties(), m_list->DataSource(), col->BoundField(), ed->Value(), m_list->window());
        m_list->viewport()->update();
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The list forgets the editor before it is handed over for deletion, so InplaceEditor does
        // not return a dying widget.
        m_list->editorClosed(static_cast<TcxInplaceEditor*>(editor));
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    TcxDBTreeList* m_list;
};

} // namespace

TcxDBTreeListColumn::TcxDBTreeListColumn(TcxDBTreeList* list, int index)
    : QObject(list), m_list(list), m_index(index), m_edit(CreateEditProperties(TcxEditKind::Text))
{}

// The former properties object is destroyed here. References taken earlier from Properties() are
// no longer valid; use the one returned.
TcxCustomEditProperties& TcxDBTreeListColumn::SetPropertiesKind(TcxEditKind kind)
{
    m_edit = CreateEditProperties(kind);
    m_list->viewport()->update();
    return *m_edit;
}

void TcxDBTreeListColumn::SetVisible(bool on)
{
    m_visible = on;
    m_list->setColumnHidden(m_index, !on);
}

// Looked up by name on each call, so the result follows a change of dataset. It is null without a
// dataset or a field name.
TField* TcxDBTreeListColumn::BoundField() const
{
    TDataSet* ds = m_list->DataSet();
    return ds && !DataBinding.FieldName.isEmpty() ? ds->FindField(DataBinding.FieldName) : nullptr;
}

TDataSource* TcxDBTreeListColumn::BoundDataSource() const { return m_list->DataSource(); }

TDataSource* TcxDBTreeList::TDataController::DataSource() const { return list->m_link.DataSource(); }
void TcxDBTreeList::TDataController::SetDataSource(TDataSource* source) const { list->m_link.SetDataSource(source); }

TcxDBTreeList::TcxDBTreeList(QWidget* parent) : QTreeView(parent), m_model(new TcxTreeListModel(this))
{
    // The model calls back into the list for its columns and dataset, so it is attached here, once
    // those members are built.
    setModel(m_model);
    setItemDelegate(new TreeListDelegate(this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::SelectedClicked);
    m_link.OnDataSetChange = [this]() { reload(); };
    m_link.OnScroll = [this]() { followCursor(); };
    m_link.OnRecordChange = [this](TField*) { viewport()->update(); };
    m_link.OnLayoutChange = [this]() { viewport()->update(); };
}

TcxDBTreeList::~TcxDBTreeList()
{
    // The handlers capture this. They are cleared so that the link, destroyed after this body,
    // cannot call into a list that is being torn down.
    m_link.OnDataSetChange = nullptr;
    m_link.OnScroll = nullptr;
    m_link.OnRecordChange = nullptr;
    m_link.OnLayoutChange = nullptr;
}

TcxDBTreeListColumn& TcxDBTreeList::CreateColumn(const QString& fieldName, const QString& caption, TcxEditKind kind)
{
    // The index is the count before the append, so the third column gets 2. It is also the column
    // number in the model.
    auto* col = new TcxDBTreeListColumn(this, int(m_columns.size()));
    col->DataBinding.FieldName = fieldName;
    col->Caption = caption;
    col->m_edit = CreateEditProperties(kind);
    m_columns.append(col);
    // The column must already be in m_columns, since the model counts them there. Hiding and the
    // current row are applied again after the reset.
    m_model->columnsChanged();
    for (TcxDBTreeListColumn* c : m_columns)
        setColumnHidden(c->Index(), !c->Visible());
    followCursor();
    return *col;
}

TcxDBTreeListColumn* TcxDBTreeList::FirstVisibleColumn() const
{
    for (TcxDBTreeListColumn* c : m_columns)
        if (c->Visible())
            return c;
    return nullptr;
}

void TcxDBTreeList::reload()
{
    const int focused = FocusedNodeIndex();
    m_model->reload();
    (void)focused;
    followCursor();
}

void TcxDBTreeList::followCursor()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->IsEmpty() || m_columns.isEmpty())
        return;
    // RecNo counts from 1 and rows from 0: record 3 is row 2. A RecNo of 0 gives -1 and leaves the
    // view as it is.
    const int row = ds->RecNo() - 1;
    if (row < 0 || row >= m_model->rowCount(QModelIndex()))
        return;
    m_moving = true;
    const QModelIndex idx = m_model->index(row, 0, QModelIndex());
    // NoUpdate moves the current index without touching the user's selection.
    selectionModel()->setCurrentIndex(idx, QItemSelectionModel::NoUpdate);
    m_moving = false;
    viewport()->update();
}

void TcxDBTreeList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // A move that came from the dataset must not be sent back to it, and clearing the current
    // index leaves the record where it is.
    if (m_moving || !current.isValid())
        return;
    TDataSet* ds = DataSet();
    if (ds && ds->Active() && ds->RecNo() != current.row() + 1) {
        m_moving = true;
        ds->SetRecNo(current.row() + 1);
        m_moving = false;
    }
}

int TcxDBTreeList::Count() const { return m_model->rowCount(QModelIndex()); }

int TcxDBTreeList::FocusedNodeIndex() const
{
    const QModelIndex cur = currentIndex();
    return cur.isValid() ? cur.row() : -1;
}

void TcxDBTreeList::SetFocusedNode(int i)
{
    if (i < 0 || i >= Count() || m_columns.isEmpty()) {
        selectionModel()->clearCurrentIndex();
        return;
    }
    setCurrentIndex(m_model->index(i, 0, QModelIndex()));
    selectionModel()->setCurrentIndex(m_model->index(i, 0, QModelIndex()), QItemSelectionModel::NoUpdate);
    // The call above moves the dataset through currentChanged, but that does not run when node i
    // is already current. This check covers that case: for i = 4 the record must be 5.
    TDataSet* ds = DataSet();
    if (ds && ds->Active() && ds->RecNo() != i + 1)
        ds->SetRecNo(i + 1);
}

bool TcxDBTreeList::IsSelected(int i) const
{
    return i >= 0 && i < Count() && !m_columns.isEmpty() && selectionModel()->isRowSelected(i, QModelIndex());
}

void TcxDBTreeList::SetSelected(int i, bool on)
{
    if (i < 0 || i >= Count() || m_columns.isEmpty())
        return;
    selectionModel()->select(m_model->index(i, 0, QModelIndex()),
                             (on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
}

void TcxDBTreeList::ClearSelection() { selectionModel()->clearSelection(); }

int TcxDBTreeList::SelectionCount() const { return int(selectionModel()->selectedRows().size()); }

int TcxDBTreeList::DefaultRowHeight() const
{
    const int h = sizeHintForRow(0);
    // The hint is not positive when there is no row to measure; the font then gives the height, so
    // 16 pixels of text make 20.
    return h > 0 ? h : fontMetrics().height() + 4;
}

int TcxDBTreeList::TopVisibleNodeIndex() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : (Count() > 0 ? 0 : -1);
}

int TcxDBTreeList::VisibleCount() const
{
    const int h = DefaultRowHeight();
    const int fit = h > 0 ? viewport()->height() / h : 0;
    const int top = TopVisibleNodeIndex();
    // Rows that do not fit whole are not counted. A view of 200 pixels with rows of 20 fits 10,
    // but with node 95 of 100 on top the answer is 5.
    return top < 0 ? 0 : std::max(0, std::min(fit, Count() - top));
}

QRect TcxDBTreeList::CellRect(int node, const TcxDBTreeListColumn* column) const
{
    if (node < 0 || node >= Count() || !column)
        return QRect();
    QRect r = visualRect(m_model->index(node, column->Index(), QModelIndex()));
    // visualRect is relative to the viewport, which lies below the header; the shift gives the
    // list's own coordinates.
    r.translate(viewport()->pos());
    return r;
}

void TcxDBTreeList::OptionsChanged()
{
    setProperty("fer_focusRect", OptionsView.FocusRect);
    setSelectionMode(OptionsSelection.HideSelection ? QAbstractItemView::NoSelection
                                                    : QAbstractItemView::ExtendedSelection);
    viewport()->update();
}

} // namespace platform
