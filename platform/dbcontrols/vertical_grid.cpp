/*
 * Shows rows of captions and field editors for the current record of a dataset, in a tree view
 * whose model indexes carry the row objects themselves. Column 0 holds the caption and the columns
 * from 1 on hold the editors. A typed value goes from the inplace editor through the delegate's
 * setModelData to CommitEditValue, while a check box goes through the model's setData. The link
 * reports changes back to the grid, which then refits and repaints. During a commit from an
 * editor, m_committing keeps those reports from committing again or closing the editor on a
 * dataset change.
 */
#include "platform/dbcontrols/vertical_grid.h"

#include "platform/dataset/dataset.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/edit_value.h"
#include "platform/dbcontrols/inplace_editor.h"
#include "platform/dbcontrols/vertical_grid_model.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <algorithm>
#include <vector>

namespace platform {

// ---------------------------------------------------------------- rows

TcxCustomRow::TcxCustomRow(TcxRowKind kind, TcxDBVerticalGrid* grid, TcxCustomRow* parent)
    : QObject(parent ? static_cast<QObject*>(parent) : static_cast<QObject*>(grid)),
      m_kind(kind),
      m_grid(grid),
      m_parent(parent)
{}

TcxCustomRow::~TcxCustomRow() = default;

// Set by the Add methods as the row is appended. The model uses it as the row number of an index,
// so it has to match the row's place among its siblings.
int TcxCustomRow::IndexInParent() const { return m_pos; }

// The new state is stored first because applyVisibility reads it back from the row.
void TcxCustomRow::SetVisible(bool on)
{
    if (on == m_visible)
        return;
    m_visible = on;
    m_grid->applyVisibility(this);
}

void TcxCustomRow::SetExpanded(bool on)
{
    if (on == m_expanded)
        return;
    m_expanded = on;
    m_grid->applyExpanded(this);
}

void TcxCustomRow::SetContentStyle(TcxStyle* style)
{
    m_content = style;
    Changed();
}

void TcxCustomRow::SetHeaderStyle(TcxStyle* style)
{
    m_header = style;
    Changed();
}

void TcxCustomRow::Changed() { m_grid->rowChanged(this); }

TcxEditorRowProperties::TcxEditorRowProperties(TcxCustomRow* row)
    : QObject(row), m_row(row), m_edit(CreateEditProperties(TcxEditKind::Text))
{}

TcxEditorRowProperties::~TcxEditorRowProperties() = default;

TcxCustomEditProperties& TcxEditorRowProperties::SetEditPropertiesKind(TcxEditKind kind)
{
    // An open editor may be working with the properties replaced below, so it is closed first,
    // which also stores what was typed. References to the old properties end with the assignment.
    if (m_row->VerticalGrid()->InplaceEditor())
        m_row->VerticalGrid()->HideEdit();
    m_edit = CreateEditProperties(kind);
    Changed();
    return *m_edit;
}

// Looked up by name on each call, so nothing has to be refreshed when the dataset is changed or
// reopened.
TField* TcxEditorRowProperties::BoundField() const
{
    TDataSet* ds = m_row->VerticalGrid()->DataSet();
    if (!ds || DataBinding.FieldName.isEmpty())
        return nullptr;
    return ds->FindField(DataBinding.FieldName);
}

TDataSource* TcxEditorRowProperties::BoundDataSource() const { return m_row->VerticalGrid()->DataSource(); }

// A null field and a missing field look the same to the caller: both give an invalid QVariant.
QVariant TcxEditorRowProperties::Value() const
{
    const TField* f = BoundField();
    if (!f || f->IsNull())
        return QVariant();
    return f->Value();
}

void TcxEditorRowProperties::Changed()
{
    TcxDBVerticalGrid* grid = m_row->VerticalGrid();
    // Compared by address: the open editor is told when it was built on these very properties. An
    // editor of another row is left alone.
    if (TcxInplaceEditor* ed = grid->InplaceEditor(); ed && &ed->Properties() == m_edit.get())
        ed->PropertiesChanged();
    m_row->Changed();
}

TcxDBEditorRow::TcxDBEditorRow(TcxDBVerticalGrid* grid, TcxCustomRow* parent)
    : TcxCustomRow(TcxRowKind::Editor, grid, parent), m_props(new TcxEditorRowProperties(this))
{}

TcxDBEditorRowItemProperties& TcxDBMultiEditorRow::AddEditor(const QString& fieldName, const QString& caption,
                                                             TcxEditKind kind)
{
    auto* item = new TcxDBEditorRowItemProperties(this);
    item->DataBinding.FieldName = fieldName;
    item->Caption = caption;
    item->m_edit = CreateEditProperties(kind);
    // The item has to be in the list before the model is told, because editorColumnsChanged counts
    // the items to find how many columns are needed.
    Properties.Editors.Items.append(item);
    VerticalGrid()->model_()->editorColumnsChanged();
    Changed();
    return *item;
}

// ---------------------------------------------------------------- grid

TDataSource* TcxDBVerticalGrid::TDataController::DataSource() const { return grid->m_link.DataSource(); }
void TcxDBVerticalGrid::TDataController::SetDataSource(TDataSource* source) const
{
    grid->m_link.SetDataSource(source);
}

TcxDBVerticalGrid::TcxDBVerticalGrid(QWidget* parent) : QTreeView(parent), m_model(new TcxVGridModel(this))
{
    setModel(m_model);
    setItemDelegate(new TcxVGridDelegate(this));
    header()->hide();
    header()->setStretchLastSection(true);
    header()->setSectionResizeMode(QHeaderView::Interactive);
    // Done before the handler below is connected, so this first width does not count as one chosen
    // by the owner.
    header()->resizeSection(0, kCaptionWidth);
    // Captions cannot be dragged wider (the header is hidden): the grid fits
    // them itself unless its owner chose a width.
    connect(header(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
        if (section == 0 && !m_fittingCaptions)
            m_captionWidthSet = true;
    });
    setUniformRowHeights(true);
    setAlternatingRowColors(false);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setExpandsOnDoubleClick(false);
    // The user's folding kept on the rows.
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (TcxCustomRow* row = m_model->rowOf(index))
            row->m_expanded = true;
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (TcxCustomRow* row = m_model->rowOf(index))
            row->m_expanded = false;
    });
    m_link.OnDataSetChange = [this]() {
        // A commit can change the dataset while setModelData is still at work with the editor;
        // closing it from here would pull it away in the middle. Outside a commit the editor is
        // closed, which first stores its text.
        if (!m_committing)
            HideEdit();
        refreshValues();
    };
    m_link.OnScroll = [this]() {
        // The editor was opened on another record, so it is closed before the values of the new
        // one are read.
        HideEdit();
        refreshValues();
    };
    m_link.OnRecordChange = [this](TField*) { refreshValues(); };
    m_link.OnLayoutChange = [this]() { refreshValues(); };
    m_link.OnUpdateData = [this]() {
        // Storing the row takes the value being typed.
        if (m_inplace && !m_committing)
            commitData(m_inplace);
    };
}

// refreshValues does not fit the columns of a hidden grid, so what changed meanwhile is caught up
// here.
void TcxDBVerticalGrid::showEvent(QShowEvent* event)
{
    QTreeView::showEvent(event);
    fitCaptionColumn();
    fitValueColumns();
}

void TcxDBVerticalGrid::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    fitCaptionColumn();
    fitValueColumns();
}

// Finds the widest caption, with its indentation, and gives column 0 that width within limits. It
// does nothing once the owner has set a width.
void TcxDBVerticalGrid::fitCaptionColumn()
{
    if (m_captionWidthSet)
        return;
    int wanted = kCaptionWidth;
    // Room for both sides of the text: a frame margin of 2 gives 2 * (2 + 4) = 12 pixels.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4);
    for (TcxCustomRow* row : AllRows()) {
        // Category captions span the whole row.
        if (row->Kind() == TcxRowKind::Category)
            continue;
        int depth = rootIsDecorated() ? 1 : 0;
        bool shown = row->Visible();
        // Climbs to the root, adding one level per parent and stopping at a hidden one. With
        // decorated roots, a row inside a category has depth 2, so an indentation of 20 takes 40
        // pixels. A collapsed parent does not exclude the row; a hidden one does.
        for (TcxCustomRow* up = row->ParentRow(); up && shown; up = up->ParentRow()) {
            shown = up->Visible();
            ++depth;
        }
        if (!shown)
            continue;
        const QModelIndex caption = m_model->indexOf(row, 0);
        const QVariant font = caption.data(Qt::FontRole);
        const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
        wanted = std::max(wanted, depth * indentation() + metrics.horizontalAdvance(caption.data().toString()) +
                                      margins);
    }
    // Captions get at most three fifths of the view, 240 of 400 pixels, so that values keep some
    // room. kCaptionWidth still wins when that share is smaller.
    const int width = std::max(kCaptionWidth, std::min(wanted, viewport()->width() * 3 / 5));
    if (width == header()->sectionSize(0))
        return;
    // resizeSection emits sectionResized at once. Without the flag the handler would take this
    // width for the owner's choice and fitting would stop for good.
    m_fittingCaptions = true;
    header()->resizeSection(0, width);
    m_fittingCaptions = false;
}

// The last column stretches by itself, so the fit covers those between the caption and the last.
// With 4 columns these are 1 and 2; with 2 columns there is nothing to do.
void TcxDBVerticalGrid::fitValueColumns()
{
    const int last = m_model->columnCount() - 1;
    if (last < 2)
        return;
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 4);
    // Indexed by column number, so entry 0, the caption's, stays unused.
    std::vector<int> wanted(size_t(last), header()->defaultSectionSize());
    for (TcxCustomRow* row : AllRows()) {
        if (row->Kind() == TcxRowKind::Category)
            continue;
        bool shown = row->Visible();
        for (TcxCustomRow* up = row->ParentRow(); up && shown; up = up->ParentRow())
            shown = up->Visible();
        if (!shown)
            continue;
        for (int column = 1; column < last; ++column) {
            const QModelIndex value = m_model->indexOf(row, column);
            const QVariant font = value.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : this->font());
            int& w = wanted[size_t(column)];
            w = std::max(w, metrics.horizontalAdvance(value.data().toString()) + margins);
        }
    }
    for (int column = 1; column < last; ++column)
        if (header()->sectionSize(column) < wanted[size_t(column)])
            header()->resizeSection(column, wanted[size_t(column)]);
}

TcxDBVerticalGrid::~TcxDBVerticalGrid()
{
    // The handlers capture this. They are cleared so that nothing the link does while it is
    // destroyed can reach a grid already half gone.
    m_link.OnDataSetChange = nullptr;
    m_link.OnScroll = nullptr;
    m_link.OnRecordChange = nullptr;
    m_link.OnLayoutChange = nullptr;
    m_link.OnUpdateData = nullptr;
}

// Called after endAdd, since spanning and expanding need indexes the view already knows. The view
// starts nodes collapsed, so the parent's kept state is applied again when a child arrives.
void TcxDBVerticalGrid::rowAdded(TcxCustomRow* row)
{
    if (row->Kind() == TcxRowKind::Category)
        setFirstColumnSpanned(row->IndexInParent(), row->ParentRow() ? m_model->indexOf(row->ParentRow()) : QModelIndex(),
                              true);
    if (row->ParentRow() && row->ParentRow()->m_expanded)
        expand(m_model->indexOf(row->ParentRow()));
}

void TcxDBVerticalGrid::applyExpanded(TcxCustomRow* row)
{
    const QModelIndex index = m_model->indexOf(row);
    // The view answers with its expanded or collapsed signal, whose handler writes the same value
    // to the row and does not call back here.
    if (index.isValid())
        setExpanded(index, row->m_expanded);
}

TcxCategoryRow& TcxDBVerticalGrid::AddCategory(const QString& caption, TcxCustomRow* parent)
{
    auto* row = new TcxCategoryRow(this, parent);
    row->Properties.Caption = caption;
    QList<TcxCustomRow*>& list = parent ? parent->m_children : m_roots;
    // The position is the list's size before the append. It is set ahead of beginAdd, and the list
    // itself changes between beginAdd and endAdd, as a Qt model requires.
    row->m_pos = int(list.size());
    m_model->beginAdd(parent, row->m_pos);
    list.append(row);
    m_model->endAdd();
    rowAdded(row);
    return *row;
}

TcxDBEditorRow& TcxDBVerticalGrid::AddEditorRow(const QString& fieldName, const QString& caption, TcxEditKind kind,
                                                TcxCustomRow* parent)
{
    auto* row = new TcxDBEditorRow(this, parent);
    // The field, caption and edit properties are filled in before the row enters the model, so the
    // view does not meet a half-built row.
    row->m_props->DataBinding.FieldName = fieldName;
    row->m_props->Caption = caption;
    row->m_props->m_edit = CreateEditProperties(kind);
    QList<TcxCustomRow*>& list = parent ? parent->m_children : m_roots;
    row->m_pos = int(list.size());
    m_model->beginAdd(parent, row->m_pos);
    list.append(row);
    m_model->endAdd();
    rowAdded(row);
    return *row;
}

// The row starts without editors; AddEditor supplies them and widens the model when needed.
TcxDBMultiEditorRow& TcxDBVerticalGrid::AddMultiEditorRow(TcxCustomRow* parent)
{
    auto* row = new TcxDBMultiEditorRow(this, parent);
    QList<TcxCustomRow*>& list = parent ? parent->m_children : m_roots;
    row->m_pos = int(list.size());
    m_model->beginAdd(parent, row->m_pos);
    list.append(row);
    m_model->endAdd();
    rowAdded(row);
    return *row;
}

QList<TcxCustomRow*> TcxDBVerticalGrid::AllRows() const
{
    QList<TcxCustomRow*> out;
    // Parents come before their children: A with a1 and a2, followed by B, gives A, a1, a2, B. A
    // std::function is used because a lambda cannot call itself by name.
    std::function<void(const QList<TcxCustomRow*>&)> walk = [&](const QList<TcxCustomRow*>& rows) {
        for (TcxCustomRow* r : rows) {
            out << r;
            walk(r->m_children);
        }
    };
    walk(m_roots);
    return out;
}

// Returns the first match in AllRows order, ignoring case. Fields inside multi-editor rows are not
// searched.
TcxDBEditorRow* TcxDBVerticalGrid::RowByFieldName(const QString& fieldName) const
{
    for (TcxCustomRow* r : AllRows())
        if (r->Kind() == TcxRowKind::Editor) {
            auto* er = static_cast<TcxDBEditorRow*>(r);
            if (er->Properties().DataBinding.FieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
                return er;
        }
    return nullptr;
}

void TcxDBVerticalGrid::ClearRows()
{
    // The order matters. The editor is stored and closed while its row still exists, the list is
    // emptied before the reset so that the model reports no rows, and the rows are deleted last
    // because indexes point straight at them until then. Child rows go with their QObject parents.
    HideEdit();
    const QList<TcxCustomRow*> roots = m_roots;
    m_roots.clear();
    m_model->resetAll();
    qDeleteAll(roots);
}

TcxCustomRow* TcxDBVerticalGrid::FocusedRow() const { return m_model->rowOf(currentIndex()); }

void TcxDBVerticalGrid::SetFocusedRow(TcxCustomRow* row)
{
    // A category has no editor, so its caption cell takes the focus; other rows are focused on
    // their first value. Null clears the focus.
    setCurrentIndex(row ? m_model->indexOf(row, row->Kind() == TcxRowKind::Category ? 0 : 1) : QModelIndex());
}

TcxEditorRowProperties* TcxDBVerticalGrid::editorOf(TcxCustomRow* row, int column)
{
    if (!row || column < 1)
        return nullptr;
    if (row->Kind() == TcxRowKind::Editor)
        return column == 1 ? &static_cast<TcxDBEditorRow*>(row)->Properties() : nullptr;
    if (row->Kind() == TcxRowKind::MultiEditor) {
        auto* mr = static_cast<TcxDBMultiEditorRow*>(row);
        // Column 0 is the caption, so editor i sits in column i + 1. In a row with 2 editors,
        // column 2 gives Editors[1] and column 3 gives null.
        return column - 1 < mr->Properties.Editors.Count() ? mr->Properties.Editors[column - 1] : nullptr;
    }
    return nullptr;
}

// The object that event handlers receive as sender: the row itself for a row with one editor, the
// single item for a multi-editor row.
QObject* TcxDBVerticalGrid::senderOf(TcxCustomRow* row, int column)
{
    if (row && row->Kind() == TcxRowKind::Editor)
        return row;
    return editorOf(row, column);
}

TField* TcxDBVerticalGrid::InplaceEditorField() const
{
    if (!m_inplace)
        return nullptr;
    // Taken from the current cell and not from the editor, so it relies on the open editor being
    // that of the current cell.
    const QModelIndex cur = currentIndex();
    TcxEditorRowProperties* p = editorOf(m_model->rowOf(cur), cur.column());
    return p ? p->BoundField() : nullptr;
}

void TcxDBVerticalGrid::ShowEdit()
{
    TcxCustomRow* row = FocusedRow();
    // Stops when no row has the focus, and for categories and multi-editor rows without editors.
    if (!editorOf(row, 1))
        return;
    const QModelIndex idx = m_model->indexOf(row, 1);
    setCurrentIndex(idx);
    // With all edit triggers on, setCurrentIndex may already have opened the editor; edit is
    // called when it has not.
    if (!m_inplace)
        edit(idx);
}

void TcxDBVerticalGrid::HideEdit()
{
    if (!m_inplace)
        return;
    // Kept in a local because closing leads to destroyEditor and editorClosed, which clear
    // m_inplace. The commit comes before the close, or the typed text would be lost; for an
    // unmodified editor it stores nothing.
    TcxInplaceEditor* ed = m_inplace;
    commitData(ed);
    closeEditor(ed, QAbstractItemDelegate::NoHint);
    m_inplace = nullptr;
}

void TcxDBVerticalGrid::editorClosed(TcxInplaceEditor* editor)
{
    // The comparison leaves a newer editor registered when an older one is destroyed late.
    if (m_inplace == editor)
        m_inplace = nullptr;
}

void TcxDBVerticalGrid::rowChanged(TcxCustomRow*) { viewport()->update(); }

void TcxDBVerticalGrid::refreshValues()
{
    if (isVisible())
        fitValueColumns();
    viewport()->update();
}

void TcxDBVerticalGrid::applyVisibility(TcxCustomRow* row)
{
    setRowHidden(row->IndexInParent(), row->ParentRow() ? m_model->indexOf(row->ParentRow()) : QModelIndex(),
                 !row->Visible());
}

// ---------------------------------------------------------------- model

TcxVGridModel::TcxVGridModel(TcxDBVerticalGrid* grid) : QAbstractItemModel(grid), m_grid(grid) {}

// The index carries the row object as its internal pointer, which rowOf reads back. A null row
// gives the invalid index, which stands for the root, so beginAdd works for top-level rows too.
QModelIndex TcxVGridModel::indexOf(TcxCustomRow* row, int column) const
{
    if (!row)
        return QModelIndex();
    return createIndex(row->IndexInParent(), column, row);
}

TcxCustomRow* TcxVGridModel::rowOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TcxCustomRow*>(index.internalPointer()) : nullptr;
}

void TcxVGridModel::beginAdd(TcxCustomRow* parent, int position)
{
    beginInsertRows(indexOf(parent), position, position);
}

void TcxVGridModel::endAdd() { endInsertRows(); }

void TcxVGridModel::resetAll()
{
    beginResetModel();
    // One caption column and one value column, the least the grid shows.
    m_columns = 2;
    endResetModel();
}

// Finds the largest number of editors in one row, at least 1, and adds a column for the caption. A
// first row with 3 editors makes 4 columns, so columns 2 and 3 are inserted. When fewer are
// needed, the existing columns stay.
void TcxVGridModel::editorColumnsChanged()
{
    int n = 1;
    for (TcxCustomRow* r : m_grid->AllRows())
        if (r->Kind() == TcxRowKind::MultiEditor)
            n = std::max(n, static_cast<TcxDBMultiEditorRow*>(r)->Properties.Editors.Count());
    if (n + 1 == m_columns)
        return;
    if (n + 1 > m_columns) {
        beginInsertColumns(QModelIndex(), m_columns, n);
        m_columns = n + 1;
        endInsertColumns();
    }
}

QModelIndex TcxVGridModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= m_columns || row < 0)
        return QModelIndex();
    TcxCustomRow* p = rowOf(parent);
    // Children hang from column 0 alone, the convention in Qt models; rowCount answers 0 for the
    // other columns to match.
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    const int count = p ? p->Count() : m_grid->RowCount();
    if (row >= count)
        return QModelIndex();
    return createIndex(row, column, p ? p->Rows(row) : m_grid->Rows(row));
}

QModelIndex TcxVGridModel::parent(const QModelIndex& index) const
{
    TcxCustomRow* r = rowOf(index);
    if (!r || !r->ParentRow())
        return QModelIndex();
    // A parent is given in column 0 whichever column was asked about, so that it equals the index
    // under which the children were created.
    return indexOf(r->ParentRow(), 0);
}

int TcxVGridModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return m_grid->RowCount();
    if (parent.column() != 0)
        return 0;
    return rowOf(parent)->Count();
}

int TcxVGridModel::columnCount(const QModelIndex&) const { return m_columns; }

namespace {

// Multi-editor captions are joined into one: "From", an empty one and "To" give "From | To".
QString captionOf(TcxCustomRow* row)
{
    switch (row->Kind()) {
    case TcxRowKind::Category: return static_cast<TcxCategoryRow*>(row)->Properties.Caption;
    case TcxRowKind::Editor: return static_cast<TcxDBEditorRow*>(row)->Properties().Caption;
    case TcxRowKind::MultiEditor: {
        // An editor without a caption (the free text beside a list) adds no
        // separator of its own.
        QStringList parts;
        for (TcxDBEditorRowItemProperties* e : static_cast<TcxDBMultiEditorRow*>(row)->Properties.Editors.Items)
            if (!e->Caption.trimmed().isEmpty())
                parts << e->Caption.trimmed();
        return parts.join(QStringLiteral(" | "));
    }
    }
    return QString();
}

} // namespace

QVariant TcxVGridModel::data(const QModelIndex& index, int role) const
{
    TcxCustomRow* row = rowOf(index);
    if (!row)
        return QVariant();
    const bool caption = index.column() == 0;
    // A category uses its header style in all columns. The caption cell of another row has no
    // style, so style may be null in the cases below.
    TcxStyle* style = row->Kind() == TcxRowKind::Category ? row->HeaderStyle() : (caption ? nullptr : row->ContentStyle());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        if (caption)
            return captionOf(row);
        TcxEditorRowProperties* p = TcxDBVerticalGrid::editorOf(row, index.column());
        // A hint replaces the value as tooltip, for check boxes too. Without a hint the tooltip
        // repeats the displayed text.
        if (p && role == Qt::ToolTipRole && !p->Hint.isEmpty())
            return p->Hint;
        if (!p || p->EditProperties().Kind() == TcxEditKind::Check)
            return QVariant();
        // A row without a field name shows the text kept in its own properties.
        if (p->DataBinding.FieldName.isEmpty())
            return p->UnboundText;
        return EditDisplayText(p->EditProperties(), p->BoundField());
    }
    case Qt::DecorationRole: {
        if (!caption || row->Kind() != TcxRowKind::Category)
            return QVariant();
        const int image = static_cast<TcxCategoryRow*>(row)->Properties.ImageIndex;
        return image >= 0 && image < m_grid->Images.size() ? QVariant(m_grid->Images.at(image)) : QVariant();
    }
    case Qt::CheckStateRole: {
        TcxEditorRowProperties* p = TcxDBVerticalGrid::editorOf(row, index.column());
        if (!p || p->EditProperties().Kind() != TcxEditKind::Check)
            return QVariant();
        return FieldToEditValue(p->EditProperties(), p->BoundField()).toBool() ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::BackgroundRole:
        if (style && style->Color.isValid())
            return style->Color;
        if (row->Kind() == TcxRowKind::Category)
            return m_grid->palette().color(QPalette::Button);
        return QVariant();
    case Qt::ForegroundRole:
        if (style && style->TextColor.isValid())
            return style->TextColor;
        return QVariant();
    case Qt::FontRole:
        if (row->Kind() == TcxRowKind::Category || (style && (style->Bold || style->StrikeOut))) {
            QFont f = m_grid->font();
            // For a category the style may be null, and the test on the kind keeps it from being
            // read. For other rows the condition above has already required a style.
            f.setBold(row->Kind() == TcxRowKind::Category || style->Bold);
            f.setStrikeOut(style && style->StrikeOut);
            return f;
        }
        return QVariant();
    default: return QVariant();
    }
}

bool TcxVGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Check boxes alone come this way; typed text is stored by the delegate's setModelData, which
    // does not use the model.
    if (role != Qt::CheckStateRole)
        return false;
    TcxCustomRow* row = rowOf(index);
    TcxEditorRowProperties* p = TcxDBVerticalGrid::editorOf(row, index.column());
    if (!p || !p->Options.Editing || p->EditProperties().ReadOnly)
        return false;
    // A partly checked state counts as unchecked.
    const bool checked = value.toInt() == Qt::Checked;
    const bool ok = CommitEditValue(TcxDBVerticalGrid::senderOf(row, index.column()), p->EditProperties(),
                                    m_grid->DataSource(), p->BoundField(), checked, m_grid->window());
    // Sent even when the value was refused, so that the box is drawn again from what the field
    // really holds.
    emit dataChanged(index, index);
    return ok;
}

Qt::ItemFlags TcxVGridModel::flags(const QModelIndex& index) const
{
    TcxCustomRow* row = rowOf(index);
    if (!row)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    TcxEditorRowProperties* p = TcxDBVerticalGrid::editorOf(row, index.column());
    // A read-only button editor still opens, for its buttons; its text stays read-only.
    const bool buttons = p && p->EditProperties().Kind() == TcxEditKind::Button;
    if (p && p->Options.Editing && (!p->EditProperties().ReadOnly || buttons)) {
        // A check box is toggled in place and opens no editor, so it gets the checkable flag
        // instead of the editable one.
        if (p->EditProperties().Kind() == TcxEditKind::Check)
            f |= Qt::ItemIsUserCheckable;
        else
            f |= Qt::ItemIsEditable;
    }
    return f;
}

// ---------------------------------------------------------------- delegate

TcxVGridDelegate::TcxVGridDelegate(TcxDBVerticalGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

QWidget* TcxVGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    TcxCustomRow* row = m_grid->model_()->rowOf(index);
    TcxEditorRowProperties* p = TcxDBVerticalGrid::editorOf(row, index.column());
    // Null tells the view to open nothing. ReadOnly is not tested here, because flags already
    // decides which read-only cells may open.
    if (!p || !p->Options.Editing || p->EditProperties().Kind() == TcxEditKind::Check)
        return nullptr;
    TcxInplaceEditor* ed =
        TcxInplaceEditor::Create(p->EditProperties(), TcxDBVerticalGrid::senderOf(row, index.column()), parent);
    ed->setProperty("fer_modified", false);
    // OnKeyPress is looked up at each key, so a handler set while the editor is open takes effect.
    // The key is passed by reference.
    ed->KeyHook = [grid = m_grid](QChar& key) {
        if (grid->OnKeyPress)
            grid->OnKeyPress(grid, key);
    };
    // The flag marks text the user has changed. setEditorData then leaves the editor alone, and
    // setModelData knows there is something to store.
    ed->OnUserChange = [ed]() { ed->setProperty("fer_modified", true); };
    auto* self = const_cast<TcxVGridDelegate*>(this);
    // An editor the view has closed still loses the focus as it goes: its
    // value was taken on closing, and the view no longer knows it.
    ed->OnCommit = [self, ed, grid = m_grid, cell = QPersistentModelIndex(index)]() {
        if (grid->indexWidget(cell) == ed)
            emit self->commitData(ed);
    };
    m_grid->editorOpened(ed);
    return ed;
}

void TcxVGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* ed = static_cast<TcxInplaceEditor*>(editor);
    // The view asks for a refill when the cell's data changes; without this test a refill would
    // wipe out what is being typed.
    if (ed->property("fer_modified").toBool())
        return;
    TcxEditorRowProperties* p = TcxDBVerticalGrid::editorOf(m_grid->model_()->rowOf(index), index.column());
    if (p && p->DataBinding.FieldName.isEmpty())
        ed->SetValue(p->UnboundText);
    else if (p)
        ed->SetValue(FieldToEditValue(p->EditProperties(), p->BoundField()));
}

void TcxVGridDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    auto* ed = static_cast<TcxInplaceEditor*>(editor);
    if (!ed->property("fer_modified").toBool())
        return;
    // Cleared before anything is stored. Change handlers can post the record or close the editor,
    // which brings a second call here; it finds the flag down and returns, so one edit is stored
    // once.
    ed->setProperty("fer_modified", false);
    TcxCustomRow* row = m_grid->model_()->rowOf(index);
    TcxEditorRowProperties* p = TcxDBVerticalGrid::editorOf(row, index.column());
    if (!p)
        return;
    if (p->DataBinding.FieldName.isEmpty()) {
        // An editor bound to no field keeps the text itself.
        TcxCustomEditProperties& props = p->EditProperties();
        QVariant value = ed->Value();
        QString errorText;
        bool error = false;
        if (props.OnValidate)
            props.OnValidate(ed->Sender(), value, errorText, error);
        if (!error && !props.ReadOnly) {
            p->UnboundText = value.toString();
            if (props.OnChange)
                props.OnChange(ed->Sender());
        }
        // When the validation reports an error, UnboundText is unchanged and the editor goes back
        // to the former text.
        ed->SetValue(p->UnboundText);
        m_grid->viewport()->update();
        return;
    }
    // While this is set, a post made by a change handler neither commits again through
    // OnUpdateData nor closes the editor through OnDataSetChange. It is lowered right after the
    // commit, so later dataset changes close the editor as usual.
    m_grid->m_committing = true;
    CommitEditValue(ed->Sender(), p->EditProperties(), m_grid->DataSource(), p->BoundField(), ed->Value(),
                    m_grid->window());
    m_grid->m_committing = false;
    // The editor shows what the field holds now (corrected or refused).
    ed->SetValue(FieldToEditValue(p->EditProperties(), p->BoundField()));
    m_grid->viewport()->update();
}

void TcxVGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The grid drops its pointer before the base class disposes of the widget. This also covers
    // editors the view closes by itself, without HideEdit.
    m_grid->editorClosed(static_cast<TcxInplaceEditor*>(editor));
    QStyledItemDelegate::destroyEditor(editor, index);
}

} // namespace platform
