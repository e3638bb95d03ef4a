// The column chooser of a grid.
#include "controls/column_chooser_dialog.h"

#include "controls/fspread8.h"
#include "controls/spread8_columns.h"
#include "platform/spread/spread_types.h"

#include <QDialogButtonBox>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace fer {

namespace {

// An item carries the column's index in the grid's column collection and the
// grid column it stood at when the dialog was filled.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kShownAtRole = Qt::UserRole + 1;

// Column identifiers are matched without regard to case; a column with an empty identifier is not
// a busbar column.
bool IsBusbarColumn(const QString& id)
{
    return id.compare(QLatin1String("JdbAmont"), Qt::CaseInsensitive) == 0 ||
           id.compare(QLatin1String("JdbAval"), Qt::CaseInsensitive) == 0;
}

// The rows come in ascending order, whatever order the user clicked them in. moveSelected relies
// on this to find the topmost row and to take items out from the bottom up.
std::vector<int> SelectedRows(const QListWidget& list)
{
    std::vector<int> rows;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->isSelected())
            rows.push_back(i);
    return rows;
}

} // namespace

// Only stores the reference to the dialog: while the first list is being built, the dialog's
// SrcList and DstList are not yet set, so they must not be used here.
TDualListBox::TDualListBox(TDualListDlg& owner, QWidget* parent) : QListWidget(parent), FOwner(owner)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

// Null for a drag from another application or from any list other than this dialog's two;
// AcceptsDrop then refuses it.
QListWidget* TDualListBox::sourceOf(const QDropEvent* event) const
{
    auto* source = qobject_cast<QListWidget*>(event->source());
    return source == FOwner.SrcList || source == FOwner.DstList ? source : nullptr;
}

void TDualListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (FOwner.AcceptsDrop(sourceOf(event), this))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDualListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (FOwner.AcceptsDrop(sourceOf(event), this))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDualListBox::dropEvent(QDropEvent* event)
{
    QListWidget* source = sourceOf(event);
    if (!FOwner.AcceptsDrop(source, this)) {
        event->ignore();
        return;
    }
    // A drop on an item inserts before it; a drop on the empty area below the items gives an
    // invalid index and appends.
    const QModelIndex at = indexAt(event->position().toPoint());
    FOwner.DropItems(source, this, at.isValid() ? at.row() : count());
    // The lists are changed here; the view must not remove the dragged items again.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

TDualListDlg::TDualListDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("DualListDlg"));
    setWindowTitle(QStringLiteral("Dialogue de choix"));
    auto* layout = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Liste source:"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Liste destination:"), this), 0, 2);
    SrcList = new TDualListBox(*this, this);
    SrcList->setObjectName(QStringLiteral("SrcList"));
    // Only the source list is sorted. The order of the destination list is what OKBtnClick makes
    // the order of the grid's columns, so it must stay as the user arranged it.
    SrcList->setSortingEnabled(true);
    DstList = new TDualListBox(*this, this);
    DstList->setObjectName(QStringLiteral("DstList"));
    lists->addWidget(SrcList, 1, 0);
    lists->addWidget(DstList, 1, 2);
    auto* middle = new QVBoxLayout;
    auto addButton = [&](QPushButton*& button, const char* name, const char* text) {
        button = new QPushButton(QString::fromUtf8(text), this);
        button->setObjectName(QString::fromLatin1(name));
        middle->addWidget(button);
    };
    addButton(IncludeBtn, "IncludeBtn", ">");
    addButton(IncAllBtn, "IncAllBtn", ">>");
    addButton(ExcludeBtn, "ExcludeBtn", "<");
    addButton(ExAllBtn, "ExAllBtn", "<<");
    middle->addStretch();
    lists->addLayout(middle, 1, 1);
    layout->addLayout(lists);
    auto* buttons = new QDialogButtonBox(this);
    OKBtn = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    layout->addWidget(buttons);
    connect(IncludeBtn, &QPushButton::clicked, this, &TDualListDlg::IncludeBtnClick);
    connect(ExcludeBtn, &QPushButton::clicked, this, &TDualListDlg::ExcludeBtnClick);
    connect(IncAllBtn, &QPushButton::clicked, this, &TDualListDlg::IncAllBtnClick);
    connect(ExAllBtn, &QPushButton::clicked, this, &TDualListDlg::ExAllBtnClick);
    // The grid is changed before the dialog closes, so a caller waiting on the dialog finds the
    // new columns in place. If OKBtnClick throws, accept is not reached.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        OKBtnClick();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TDualListDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Refills both lists from the grid at each showing, so moves left from a cancelled use are
// dropped. Hidden columns go to the source list and visible ones to the destination list in grid
// order. Without a grid both lists stay empty and the four move buttons are disabled.
void TDualListDlg::FormShow()
{
    SrcList->clear();
    DstList->clear();
    if (FSpread) {
        const TColumns* defs = FSpread->Columns();
        for (int32_t col = 1; col <= FSpread->MaxCols(); ++col) {
            const QString id = FSpread->GetColID(col);
            // A filtered column is in neither list, so OKBtnClick leaves its visibility alone,
            // though moves of other columns can shift it.
            if (FFiltrerJdb && IsBusbarColumn(id))
                continue;
            const int def = id.isEmpty() || !defs ? -1 : defs->IndexOfID(id);
            auto* item = new QListWidgetItem(FSpread->GetData(col, platform::spread::SS_HEADER));
            // A column without a definition falls back to its zero-based grid position.
            item->setData(kIndexRole, def >= 0 ? def : col - 1);
            item->setData(kShownAtRole, col);
            (FSpread->IsColHidden(col) ? SrcList : DstList)->addItem(item);
        }
    }
    SetButtons();
}

// Applies visibility first and order second. ShowCol is given the column numbers noted by
// FormShow, which hold only until the first MoveCol. Does nothing without a grid.
void TDualListDlg::OKBtnClick()
{
    if (!FSpread)
        return;
    TCustomFSpread8& grid = *FSpread;
    const TColumns* defs = grid.Columns();
    grid.BeginUpdate();
    try {
        for (int i = 0; i < SrcList->count(); ++i)
            grid.ShowCol(SrcList->item(i)->data(kShownAtRole).toInt(), false);
        for (int i = 0; i < DstList->count(); ++i)
            grid.ShowCol(DstList->item(i)->data(kShownAtRole).toInt(), true);
        // Where each column stands as the moves go (by the column it stood at).
        std::vector<int> order;
        // order[k] is the original number of the column now standing at k + 1. With columns 1, 2,
        // 3 and a destination list of 3, 1, 2, the first item is found at 3 and moved to 1, giving
        // 3, 1, 2; the other two are then in place and need no move.
        for (int32_t col = 1; col <= grid.MaxCols(); ++col)
            order.push_back(col);
        for (int i = 0; i < DstList->count(); ++i) {
            const int shownAt = DstList->item(i)->data(kShownAtRole).toInt();
            const int index = DstList->item(i)->data(kIndexRole).toInt();
            const auto it = std::find(order.begin(), order.end(), shownAt);
            // A column the grid no longer has is skipped.
            if (it == order.end())
                continue;
            const int now = int(it - order.begin()) + 1;
            const int pos = i + 1;
            // A defined column is found by its identifier, any other by where it now stands.
            const TColumn* def = defs ? defs->Items(index) : nullptr;
            const bool byId = def && !def->ColID().isEmpty();
            if (now != pos)
                grid.MoveCol(byId ? index + 1 : now, pos);
            // Repeats the grid's move in the list, which the next searches depend on. Placed
            // columns fill the front, so hidden and unlisted ones drift behind them.
            order.erase(it);
            order.insert(order.begin() + (pos - 1), shownAt);
        }
    } catch (...) {
        // EndUpdate must match BeginUpdate on this path too. Changes already made to the grid are
        // not undone.
        grid.EndUpdate();
        throw;
    }
    grid.EndUpdate();
}

void TDualListDlg::moveSelected(QListWidget* from, QListWidget* to)
{
    // Taking items from the bottom up keeps the remaining row numbers valid. takeItem hands the
    // item over to the caller, and addItem gives it to the other list.
    const std::vector<int> rows = SelectedRows(*from);
    const int first = rows.empty() ? -1 : rows.front();
    std::vector<QListWidgetItem*> taken;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        taken.push_back(from->takeItem(*it));
    // Taken from the last to the first, they are appended in that order.
    for (QListWidgetItem* item : taken)
        to->addItem(item);
    from->clearSelection();
    if (from->count() > 0) {
        // Selects the item that moved up into the first freed row, so repeated clicks walk down
        // the list. If row 3 of four was taken, min(3, 2) selects the new last row. With nothing
        // selected, no item moves and row 0 becomes selected.
        const int row = first < 0 ? 0 : std::min(first, from->count() - 1);
        from->setCurrentRow(row);
        from->item(row)->setSelected(true);
    }
    from->setFocus();
    SetButtons();
}

void TDualListDlg::moveAll(QListWidget* from, QListWidget* to)
{
    // Taking from the top keeps the items' order when they are appended.
    while (from->count() > 0)
        to->addItem(from->takeItem(0));
    SetButtons();
}

void TDualListDlg::IncludeBtnClick() { moveSelected(SrcList, DstList); }
void TDualListDlg::ExcludeBtnClick() { moveSelected(DstList, SrcList); }
void TDualListDlg::IncAllBtnClick() { moveAll(SrcList, DstList); }
void TDualListDlg::ExAllBtnClick() { moveAll(DstList, SrcList); }

// Depends on the lists being empty or not, never on the selection, so it must run after every
// change of their contents.
void TDualListDlg::SetButtons()
{
    const bool srcEmpty = SrcList->count() == 0;
    const bool dstEmpty = DstList->count() == 0;
    IncludeBtn->setEnabled(!srcEmpty);
    IncAllBtn->setEnabled(!srcEmpty);
    ExcludeBtn->setEnabled(!dstEmpty);
    ExAllBtn->setEnabled(!dstEmpty);
}

bool TDualListDlg::AcceptsDrop(const QListWidget* source, const QListWidget* target) const
{
    if (!source || (source != SrcList && source != DstList) || (target != SrcList && target != DstList))
        return false;
    // Reordering inside the source list is refused because that list is sorted; inside the
    // destination list it is allowed and sets the column order.
    if (source == SrcList && target == SrcList)
        return false;
    return !source->selectedItems().isEmpty();
}

void TDualListDlg::DropItems(QListWidget* source, QListWidget* target, int targetIndex)
{
    if (!AcceptsDrop(source, target))
        return;
    // The sorted list takes its items where they are put; it is sorted again after the drop.
    SrcList->setSortingEnabled(false);
    // The items are collected as pointers before any is moved, since each take and insert changes
    // the row numbers.
    std::vector<QListWidgetItem*> items;
    for (int row : SelectedRows(*source))
        items.push_back(source->item(row));
    int to = std::clamp(targetIndex, 0, target->count());
    for (QListWidgetItem* item : items) {
        const int from = source->row(item);
        if (source == target) {
            // Within one list: taking the item out first shifts a later target by one.
            source->takeItem(from);
            target->insertItem(from < to ? to - 1 : to, item);
        } else {
            source->takeItem(from);
            target->insertItem(to, item);
            // Each further item goes after the previous one: B and C dropped at row 1 land in rows
            // 1 and 2.
            ++to;
        }
        item->setSelected(true);
    }
    SrcList->setSortingEnabled(true);
    SrcList->sortItems();
    SetButtons();
}

} // namespace fer
