/*
 * Shows one catalogue record file as a table and turns the user's keys, clicks and edits into
 * calls on that file. The model holds a pointer to the file and no cells of its own: cell texts
 * are asked of the file when the view paints, and edits go back through it. Changes that move rows
 * are made on the file directly and announced by a model reset, after which OnChange tells the
 * owner. Sorting and searching run in the file too, while the grid keeps the sort direction, the
 * earlier search texts and the search options.
 */
#include "catalogues/catalogue_record_grid.h"

#include "catalogues/catalogue_record_search.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/modal_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <cstring>
#include <set>

namespace fer {

namespace {

// The stored code of a trip-unit cell.
constexpr int kCodeRole = Qt::UserRole + 1;

// A coded column is edited through its pick list.
class TPickListDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the model, so the model has to exist before the delegate, as in the
    // grid's constructor. The file is asked of the model at each call because SetFile may have
    // changed it since.
    TPickListDelegate(TCatalogueRecordModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

    // Gives a combo box to a column with a pick list or with trip-unit codes, and the default
    // editor to the others. The two methods below tell the cases apart by the editor's type, not
    // by looking at the column again.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TRecordColumn* column = ColumnOf(index);
        if (!column || (column->PickList.isEmpty() && !column->TripUnit))
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto* combo = new QComboBox(parent);
        if (column->TripUnit) {
            // The item's data is its code: names repeat in the list.
            combo->addItem(QString(), QString());
            for (const TTripUnitCode& code : TripUnitCodes())
                combo->addItem(code.Label, QString::number(code.Code));
        } else {
            combo->addItems(column->PickList);
        }
        return combo;
    }
    // Preselects the cell's present value. A trip-unit cell is matched on its stored code first,
    // since two codes may share a label and the text alone could pick the wrong one; other lists
    // are matched on their text.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
            int item = combo->findData(index.data(kCodeRole).toString());
            if (item < 0)
                item = combo->findText(index.data(Qt::EditRole).toString());
            // A value found neither by code nor by text gives −1, which max turns into the first
            // entry.
            combo->setCurrentIndex(std::max(0, item));
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = dynamic_cast<QComboBox*>(editor)) {
            // Trip-unit entries carry data, their code as text; the blank entry carries an empty
            // string, which still counts as valid, so it is written as an empty text. Entries of a
            // plain pick list carry none and are written by their label.
            const QVariant code = combo->currentData();
            model->setData(index, code.isValid() ? code.toString() : combo->currentText(), Qt::EditRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // Null when no file is loaded or the index lies past the layout's last column; the caller then
    // falls back to the default editor.
    const TRecordColumn* ColumnOf(const QModelIndex& index) const
    {
        TCatalogueRecordFile* file = m_model.File();
        if (!file || !file->Loaded() || index.column() >= int(file->Layout().Columns.size()))
            return nullptr;
        return &file->Layout().Columns[size_t(index.column())];
    }
    TCatalogueRecordModel& m_model;
};

} // namespace

// The pointer changes between the begin and end of a reset, so that the view drops its selection
// and indexes of the former file before it asks for the new one's rows. The model does not own the
// file.
void TCatalogueRecordModel::SetFile(TCatalogueRecordFile* file)
{
    beginResetModel();
    m_file = file;
    endResetModel();
}

void TCatalogueRecordModel::Reset()
{
    beginResetModel();
    endResetModel();
}

// A valid parent gives 0 because a table's cells have no children. Without a loaded file the grid
// is empty, which also keeps Layout() from being reached through a null pointer.
int TCatalogueRecordModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_file || !m_file->Loaded() ? 0 : m_file->RowCount();
}

int TCatalogueRecordModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_file || !m_file->Loaded() ? 0 : int(m_file->Layout().Columns.size());
}

// Serves the same text for display and for editing, and the raw code of a trip-unit cell under
// kCodeRole. Other roles get an empty variant, which leaves the view its defaults.
QVariant TCatalogueRecordModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_file || !m_file->Loaded())
        return {};
    if (role == kCodeRole) {
        const TRecordColumn& column = m_file->Layout().Columns[size_t(index.column())];
        std::int16_t code = 0;
        const QByteArray& row = m_file->Row(index.row());
        // The code takes two bytes at the column's offset: with an offset of 40, a row shorter
        // than 42 bytes has no code to read and gives an empty variant.
        if (!column.TripUnit || row.size() < column.Offset + 2)
            return {};
        // Copied rather than read through a cast pointer, since a field's offset in the record
        // need not be aligned for a 16-bit value.
        std::memcpy(&code, row.constData() + column.Offset, 2);
        return QString::number(code);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_file->Cell(index.row(), index.column());
}

// Passes the text to the file, which may refuse it; the view then keeps the old value and nobody
// is told.
bool TCatalogueRecordModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_file || role != Qt::EditRole)
        return false;
    const bool wasModified = m_file->Modified();
    if (!m_file->SetCell(index.row(), index.column(), value.toString()))
        return false;
    emit dataChanged(index, index);
    // OnChange is skipped when an accepted edit leaves an unmodified file still unmodified.
    if (OnChange && (m_file->Modified() || wasModified))
        OnChange();
    return true;
}

// Editing is granted for the whole file at once, not by cell or column.
Qt::ItemFlags TCatalogueRecordModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_file && m_file->Editable())
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TCatalogueRecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row numbers count from 1 and follow the position shown, so after a sort the first row is
    // still 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    if (!m_file || !m_file->Loaded() || section >= int(m_file->Layout().Columns.size()))
        return {};
    return m_file->Layout().Columns[size_t(section)].Title;
}

// Sorting reorders the file's own rows, so indexes held by the view would point at other records;
// the reset drops them, and the selection with them.
void TCatalogueRecordModel::sort(int column, Qt::SortOrder order)
{
    if (!m_file || !m_file->Loaded())
        return;
    beginResetModel();
    m_file->SortRows(column, order == Qt::AscendingOrder);
    endResetModel();
}

TCatalogueRecordGrid::TCatalogueRecordGrid(QWidget* parent) : QTableView(parent)
{
    m_model = new TCatalogueRecordModel(this);
    setModel(m_model);
    setItemDelegate(new TPickListDelegate(*m_model, this));
    setObjectName(QStringLiteral("spRecords"));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Columns fitted to the rows in view only: a file read on demand is not
    // read through for its widths.
    horizontalHeader()->setResizeContentsPrecision(0);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorted on a header click only: never on loading.
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        TCatalogueRecordFile* file = m_model->File();
        if (!file || !file->Loaded())
            return;
        // The order is kept here: the header turns its own indicator on a
        // click before telling it.
        const Qt::SortOrder order = file->SortColumn() == section && m_sortOrder == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        // With no sort yet, a first click on a column sorts ascending, a second descending, a
        // third ascending again; a click on another column starts ascending. The file's sort
        // column is compared before this call, which replaces it.
        m_model->sort(section, order);
        m_sortOrder = order;
        horizontalHeader()->setSortIndicator(section, order);
        horizontalHeader()->setSortIndicatorShown(true);
    });
    // Every reset comes through here, including the one sent by a sort. After a sort the file has
    // a sort column and the arrow stays; after a reload it has none and the arrow goes.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        TCatalogueRecordFile* file = m_model->File();
        if (!file || file->SortColumn() < 0)
            horizontalHeader()->setSortIndicatorShown(false);
    });
    ActEditFind = new QAction(QStringLiteral("Rechercher ..."), this);
    ActEditFind->setObjectName(QStringLiteral("ActEditFind"));
    ActEditFind->setShortcut(QKeySequence::Find);
    ActEditFind->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(ActEditFind, &QAction::triggered, this, [this] { Rechercher(); });
    ActEditFindNext = new QAction(QStringLiteral("Poursuivre la recherche"), this);
    ActEditFindNext->setObjectName(QStringLiteral("ActEditFindNext"));
    ActEditFindNext->setShortcut(QKeySequence(Qt::Key_F3));
    ActEditFindNext->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(ActEditFindNext, &QAction::triggered, this, [this] { RechercherEncore(); });
    ActResetColSort = new QAction(QStringLiteral("Annuler le tri"), this);
    ActResetColSort->setObjectName(QStringLiteral("ActResetColSort"));
    connect(ActResetColSort, &QAction::triggered, this, [this] {
        if (!HasUserSort())
            return;
        horizontalHeader()->setSortIndicatorShown(false);
        if (OnResetSort)
            OnResetSort();
    });
    // A shortcut works only once its action belongs to a widget, hence these two are added to the
    // grid; the third has no shortcut and is reached from the menu.
    addAction(ActEditFind);
    addAction(ActEditFindNext);
}

bool TCatalogueRecordGrid::HasUserSort() const
{
    TCatalogueRecordFile* file = m_model->File();
    return file && file->Loaded() && isVisible() && file->SortColumn() >= 0;
}

bool TCatalogueRecordGrid::FindText(const QString& searched, bool caseSensitive, bool wholeCell, bool byColumns)
{
    // A copy: the text may be one of the earlier texts, which change below.
    const QString text = searched;
    if (text.isEmpty())
        return false;
    // Removing before prepending moves a repeated text to the front without a duplicate: searching
    // b with a, b remembered gives b, a. The text is remembered even when it is not found.
    m_earlier.removeAll(text);
    m_earlier.prepend(text);
    TCatalogueRecordFile* file = m_model->File();
    const QModelIndex at = currentIndex();
    int row = at.isValid() ? at.row() : -1, col = at.isValid() ? at.column() : m_model->columnCount() - 1;
    if (row < 0) {
        // Before the first cell: the search starts at the top left.
        row = m_model->rowCount() - 1;
    }
    if (!file || !file->Find(text, caseSensitive, wholeCell, byColumns, row, col)) {
        MessageDlgEx(QStringLiteral("Pravelo ne trouve pas les données que vous recherchez."), mtInformation, mbOK,
                     0);
        return false;
    }
    // Find has put the match into row and col. Making it the current cell is what lets the next
    // search go on from there.
    const QModelIndex found = m_model->index(row, col);
    setCurrentIndex(found);
    scrollTo(found);
    return true;
}

void TCatalogueRecordGrid::Rechercher()
{
    TRecordSearchDialog dialog(*this);
    if (ExecSearch)
        ExecSearch(dialog);
    else
        platform::ExecDialog(dialog);
}

void TCatalogueRecordGrid::RechercherEncore()
{
    if (m_earlier.isEmpty())
        Rechercher();
    else
        FindText(m_earlier.first(), m_searchOptions.CaseSensitive, m_searchOptions.WholeCell,
                 m_searchOptions.ByColumns);
}

void TCatalogueRecordGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // Set just before the menu opens, as nothing else keeps it in step with the sort.
    ActResetColSort->setEnabled(HasUserSort());
    QMenu menu(this);
    menu.addAction(ActEditFind);
    menu.addAction(ActEditFindNext);
    menu.addSeparator();
    menu.addAction(ActResetColSort);
    menu.exec(event->globalPos());
}

// Returns false when the key is not handled, so that keyPressEvent passes it to the table view.
bool TCatalogueRecordGrid::HandleKey(int key)
{
    TCatalogueRecordFile* file = m_model->File();
    if (!file || !file->Editable() || (key != Qt::Key_Insert && key != Qt::Key_Delete))
        return false;
    // The ordered set counts a row once however many of its cells are selected, and its first
    // element is the topmost row.
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.empty() && currentIndex().isValid())
        rows.insert(currentIndex().row());
    if (rows.empty())
        return false;
    if (key == Qt::Key_Insert) {
        // As many rows are added as the selection touches, all before the topmost: cells in rows
        // 4, 5 and 7 insert three rows at 4.
        file->InsertRows(*rows.begin(), int(rows.size()));
    } else {
        std::set<int> whole;
        // Only rows selected across all columns are listed here. When there is at least one,
        // single cells selected elsewhere are left as they are.
        for (const QModelIndex& index : selectionModel()->selectedRows())
            whole.insert(index.row());
        if (!whole.empty()) {
            // Whole rows go, from the last so that the first keep their places.
            for (auto it = whole.rbegin(); it != whole.rend(); ++it)
                file->DeleteRows(*it, 1);
        } else {
            QModelIndexList cells = selectionModel()->selectedIndexes();
            // With nothing selected the current cell is cleared; it is valid here, since otherwise
            // the set of rows would have been empty above.
            if (cells.isEmpty())
                cells.push_back(currentIndex());
            for (const QModelIndex& index : cells)
                file->ClearCell(index.row(), index.column());
        }
    }
    file->SetModified(true);
    m_model->Reset();
    if (m_model->OnChange)
        m_model->OnChange();
    return true;
}

void TCatalogueRecordGrid::keyPressEvent(QKeyEvent* event)
{
    // While a cell editor is open, Insert and Delete must not reach the rows beneath it.
    if (state() != QAbstractItemView::EditingState && HandleKey(event->key())) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace fer
