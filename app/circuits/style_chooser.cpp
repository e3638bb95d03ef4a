/*
 * Shows the styles, and for some projects the typical blocks, in a tree that can be grouped by
 * receiver type, and reports the user's choice. UpdateStyleListe fills FList from the style
 * service and Populate rebuilds the tree from it, so FList is the data and the tree items are
 * disposable. A click or Enter ends in Choose and Escape in Refuse; both store the outcome first
 * and then emit FocusBack. The two visible columns share the width, with a flag that stops their
 * resize handlers from calling each other.
 */
#include "circuits/style_chooser.h"

#include "circuits/project_styles.h"
#include "circuits/style_list.h"
#include "circuits/style_service.h"
#include "document/project_document.h"
#include "document/typical_block_list.h"
#include "circuits/style_chooser_project.h"
#include "document/source_data.h"

#include <QAction>
#include <QEvent>
#include <QFontInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace fer {

namespace {

// colNum stays hidden, but its text carries the block number that Choose reads back.
enum TChooserColumn { colStyle = 0, colDesignation = 1, colNum = 2 };
constexpr int kGroupRole = Qt::UserRole;       // group of a listed item (-1 none)
constexpr int kRankRole = Qt::UserRole + 1;    // rank within the group
// Set on headers alone, so the mere presence of this data is what tells a header from a listed
// item.
constexpr int kHeaderRole = Qt::UserRole + 2;  // group number of a group header

// The style service the chooser reads: the one given, else the project's
// own, else the program's pointed at the project while it reads.
class TChooserStyles {
public:
    // Tries the sources in order and creates a service of its own only if even the global one is
    // absent and there is a project. Without a project the service keeps the document it had; with
    // none of the sources Def() is null and callers must test it.
    TChooserStyles(TStyleDef* given, TProjectDocument* doc) : FDef(given ? given : doc ? ProjectStyleDef(*doc) : nullptr)
    {
        if (!FDef)
            FDef = TStyleDef::Global();
        if (!FDef && doc) {
            FOwn = std::make_unique<TStyleDef>(doc);
            FDef = FOwn.get();
        }
        if (FDef && doc) {
            // The service may be shared, so its document is remembered and put back by the
            // destructor, also when reading the styles throws.
            FPrevious = FDef->CurDoc();
            FDef->SetCurDoc(doc);
            FRestore = true;
        }
    }
    ~TChooserStyles()
    {
        // FOwn is still alive here, since members are destroyed after the destructor's body; an
        // own service can thus be restored like a shared one.
        if (FRestore)
            FDef->SetCurDoc(FPrevious);
    }
    // A copy would restore the document a second time, perhaps after the service had been pointed
    // elsewhere.
    TChooserStyles(const TChooserStyles&) = delete;
    TChooserStyles& operator=(const TChooserStyles&) = delete;
    TStyleDef* Def() const { return FDef; }

private:
    TStyleDef* FDef;
    std::unique_ptr<TStyleDef> FOwn;
    TProjectDocument* FPrevious = nullptr;
    bool FRestore = false;
};

bool IsGroupHeader(const QTreeWidgetItem* item) { return item && item->data(0, kHeaderRole).isValid(); }

} // namespace

TChoixStyleFrm::TChoixStyleFrm(QWidget* owner, TProjectDocument* curDoc, TStyleDef* styleDef)
    : QWidget(owner), FCurDoc(curDoc), FStyleDef(styleDef)
{
    setObjectName(QStringLiteral("ChoixStyleFrm"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    JvListView1 = new QTreeWidget(this);
    JvListView1->setObjectName(QStringLiteral("JvListView1"));
    JvListView1->setColumnCount(3);
    JvListView1->setHeaderLabels({QStringLiteral("Style"), QStringLiteral("Désignation"), QStringLiteral("Num")});
    JvListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JvListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    JvListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    JvListView1->setFrameShape(QFrame::NoFrame);
    JvListView1->setUniformRowHeights(true);
    JvListView1->setRootIsDecorated(false);
    // Without a zero minimum the header would refuse the zero widths that JvListView1Resize can
    // ask for.
    JvListView1->header()->setMinimumSectionSize(0);
    JvListView1->header()->setStretchLastSection(false);
    JvListView1->setColumnWidth(colStyle, 202);
    JvListView1->setColumnWidth(colDesignation, 202);
    JvListView1->setColumnHidden(colNum, true);
    // Two filters are needed: key presses reach the tree itself, while its viewport receives the
    // resize events.
    JvListView1->installEventFilter(this);
    JvListView1->viewport()->installEventFilter(this);
    layout->addWidget(JvListView1);

    GroupByRecepteur = new QAction(QStringLiteral("Grouper les styles par type de récepteur"), this);
    GroupByRecepteur->setObjectName(QStringLiteral("GroupByRecepteur"));
    GroupByRecepteur->setCheckable(true);
    GroupByRecepteur->setChecked(FGroupView);
    JvListView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    JvListView1->addAction(GroupByRecepteur);

    connect(JvListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { JvListView1ItemClick(item); });
    // `triggered` is sent for a user's action and not for setChecked, so UpdateStyleListe can tick
    // the item without starting a regrouping.
    connect(GroupByRecepteur, &QAction::triggered, this, [this] { GroupByRecepteurClick(); });
    // Sent for widths set by code as well as by dragging, which is why the handler checks
    // FInColumnResize. Connected after the initial widths are set.
    connect(JvListView1->header(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newSize) { JvListView1ColumnResizing(column, newSize); });
}

TChoixStyleFrm::~TChoixStyleFrm() = default;

int TChoixStyleFrm::GroupItemsCount(int group) const
{
    if (group < 0 || group >= kStyleChooserGroups)
        return 0;
    return FList.groupCounts[size_t(group)];
}

// Gives -1 for no item, for a header and for an item outside the groups alike.
int TChoixStyleFrm::GroupOf(const QTreeWidgetItem* item)
{
    if (!item || IsGroupHeader(item))
        return -1;
    return item->data(0, kGroupRole).toInt();
}

// Lists items in display order without the headers, so callers work the same way in the flat and
// the grouped view.
QList<QTreeWidgetItem*> TChoixStyleFrm::Items() const
{
    QList<QTreeWidgetItem*> out;
    for (QTreeWidgetItemIterator it(JvListView1); *it; ++it)
        if (!IsGroupHeader(*it))
            out << *it;
    return out;
}

// Ignores case and returns the first match in display order.
QTreeWidgetItem* TChoixStyleFrm::ItemOf(const QString& caption) const
{
    for (QTreeWidgetItem* item : Items())
        if (item->text(colStyle).compare(caption, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

void TChoixStyleFrm::SetGroupView(bool value)
{
    // Leaving early avoids a rebuild, which would delete the items and lose the selection.
    if (FGroupView == value)
        return;
    FGroupView = value;
    Populate();
}

void TChoixStyleFrm::SetProjectGrouping(bool value) const
{
    if (!FCurDoc || !StyleChooserProject().Grouping)
        return;
    // The project lends a pointer to its own flag; a null pointer means there is nothing to store.
    if (bool* grouping = StyleChooserProject().Grouping(*FCurDoc))
        *grouping = value;
}

// Needs a current project, which the caller checks. Hooks that aren't installed leave their part
// of the result at its default, and a project without a normal source counts as not supplied by
// direct current.
TStyleChooserBlocks TChoixStyleFrm::BlocksOfProject() const
{
    const TStyleChooserProject& hooks = StyleChooserProject();
    TStyleChooserBlocks blocks;
    if (hooks.TypicalBlocks)
        blocks.library = hooks.TypicalBlocks();
    if (hooks.ForbiddenKinds)
        blocks.forbiddenKinds = hooks.ForbiddenKinds(*FCurDoc);
    const TSourceData* normal = FCurDoc->SourceNormale();
    blocks.directCurrentSupply = normal && normal->FData.NatSource == 8;
    return blocks;
}

void TChoixStyleFrm::UpdateStyleListe(const QString& selection)
{
    // 1. The menu item and the project window follow the list's group view.
    GroupByRecepteur->setChecked(FGroupView);
    SetProjectGrouping(FGroupView);
    // 2. Nothing chosen, nothing listed yet.
    FGroupOfActiveItem = -1;
    FNumBloc = 0;
    // Emptied before the service is asked, so the tree ends up empty rather than stale if there is
    // no service.
    FList = TStyleChooserList{};
    FVisibleCount = 0;
    // 3.-5. The styles the service offers, then the typical blocks for a project
    // that filters no style.
    TChooserStyles styles(FStyleDef, FCurDoc);
    if (TStyleDef* def = styles.Def()) {
        const std::set<uint8_t> mask = def->GetStyleMasque(EditingMask);
        // Declared outside the test because its address is passed to the list builder below;
        // blocks are offered when not editing and when the project's filter is 0.
        TStyleChooserBlocks blocks;
        const bool withBlocks = !Edition && FCurDoc && FCurDoc->FFiltreStyles == 0;
        if (withBlocks)
            blocks = BlocksOfProject();
        FList = ListStyleChooserItems(def->StylesListe(), Edition, mask, withBlocks ? &blocks : nullptr, selection);
    }
    FVisibleCount = int(FList.items.size());
    // 6. Group headers and the visible groups.
    FGroupOfActiveItem = FList.groupOfSelection;
    FNbGroupsVisibles = FList.groupsVisible;
    // Must come before the measurement, which needs items in the tree.
    Populate();
    // 7. The item height, measured once.
    if (FItemHeight == 0)
        MeasureItemHeight();
}

// The item has no parent yet; Populate hands it to the tree or to a header, which then owns it.
QTreeWidgetItem* TChoixStyleFrm::NewItem(const TStyleChooserItem& entry) const
{
    auto* item = new QTreeWidgetItem;
    item->setText(colStyle, entry.caption);
    item->setText(colDesignation, entry.designation);
    item->setText(colNum, QString::number(entry.numBloc));
    item->setData(0, kGroupRole, entry.group);
    item->setData(0, kRankRole, entry.rank);
    // The information text is the item's hint over any of its cells.
    for (int c = colStyle; c <= colNum; ++c)
        item->setToolTip(c, entry.info);
    return item;
}

void TChoixStyleFrm::Populate()
{
    JvListView1->setUpdatesEnabled(false);
    // Deletes all items, so an item pointer obtained before this call can't be used after it.
    // Callers that want to keep the selection save the caption instead.
    JvListView1->clear();
    JvListView1->setRootIsDecorated(FGroupView);
    if (FGroupView) {
        // Indexed by group number; an empty group gets no header and stays null, which the loop
        // below tests.
        std::array<QTreeWidgetItem*, kStyleChooserGroups> headers{};
        for (int g = 0; g < kStyleChooserGroups; ++g) {
            if (FList.groupCounts[size_t(g)] == 0)
                continue;
            // Created inside the tree because spanning the first column has no effect on an item
            // that isn't in one.
            auto* header = new QTreeWidgetItem(JvListView1);
            header->setText(colStyle, StyleChooserGroupHeader(g));
            header->setData(0, kHeaderRole, g);
            // Enabled but not selectable, so a header can't be selected as a style.
            header->setFlags(Qt::ItemIsEnabled);
            header->setFirstColumnSpanned(true);
            QFont bold = header->font(colStyle);
            bold.setBold(true);
            header->setFont(colStyle, bold);
            headers[size_t(g)] = header;
        }
        for (const TStyleChooserItem& entry : FList.items) {
            // An entry without a group goes to the top level, after the headers.
            if (entry.group >= 0 && headers[size_t(entry.group)])
                headers[size_t(entry.group)]->addChild(NewItem(entry));
            else
                JvListView1->addTopLevelItem(NewItem(entry));
        }
        // The rebuild loses the earlier expansion state, so all groups are opened again.
        JvListView1->expandAll();
    } else {
        for (const TStyleChooserItem& entry : FList.items)
            JvListView1->addTopLevelItem(NewItem(entry));
    }
    JvListView1->setUpdatesEnabled(true);
}

// Takes the first item that has a real height, plus 1; an item not laid out, such as one in a
// closed group, gives 0 and is passed over. If none has a height, it is estimated from the font:
// 12 pixels give 12 * 5 / 3 = 20.
void TChoixStyleFrm::MeasureItemHeight()
{
    for (QTreeWidgetItem* item : Items()) {
        const int h = JvListView1->visualItemRect(item).height();
        if (h > 0) {
            FItemHeight = h + 1;
            return;
        }
    }
    const QFontInfo info(JvListView1->font());
    FItemHeight = int(std::lrint(std::abs(double(info.pixelSize())) * 5.0 / 3.0));
}

int TChoixStyleFrm::OptimalHeight(uint8_t borderStyle) const
{
    return StyleChooserOptimalHeight(FVisibleCount, FItemHeight, FNbGroupsVisibles, FGroupView, borderStyle);
}

void TChoixStyleFrm::SelectStyle(const QString& styleName)
{
    const QList<QTreeWidgetItem*> items = Items();
    if (items.isEmpty())
        return;
    // Selects the item, opens its group if it has one and scrolls no further than needed to show
    // it.
    if (QTreeWidgetItem* item = ItemOf(styleName)) {
        JvListView1->setCurrentItem(item);
        item->setSelected(true);
        if (item->parent())
            item->parent()->setExpanded(true);
        JvListView1->scrollToItem(item, QAbstractItemView::EnsureVisible);
        return;
    }
    // No such item: the first one, where it is.
    QTreeWidgetItem* first = items.first();
    const bool autoScroll = JvListView1->hasAutoScroll();
    // Auto-scroll would bring the first item into view when it becomes current; it is switched off
    // for that step and then put back as it was.
    JvListView1->setAutoScroll(false);
    JvListView1->setCurrentItem(first, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    JvListView1->setAutoScroll(autoScroll);
}

// Changes the entry in FList and rebuilds the tree from it, since a change made to the tree alone
// would vanish at the next Populate. An unknown style changes nothing.
void TChoixStyleFrm::ChangeGroupe(const QString& styleName, int groupId)
{
    QTreeWidgetItem* item = ItemOf(styleName);
    if (!item)
        return;
    for (TStyleChooserItem& entry : FList.items)
        if (entry.caption.compare(styleName, Qt::CaseInsensitive) == 0) {
            // A number outside the groups means "no group", which keeps the value usable as an
            // index whenever it isn't negative.
            entry.group = groupId >= 0 && groupId < kStyleChooserGroups ? groupId : -1;
            break;
        }
    // Counts and ranks are rebuilt together in list order: entries in groups 2, 0, 2 get ranks 1,
    // 1, 2, and group 2 counts 2.
    FList.groupCounts.fill(0);
    for (TStyleChooserItem& entry : FList.items)
        if (entry.group >= 0)
            entry.rank = ++FList.groupCounts[size_t(entry.group)];
    Populate();
}

// Answers true in the flat view and for a group that has no header, so "not collapsed" is the
// default.
bool TChoixStyleFrm::GetExpandGroup(int index) const
{
    if (!FGroupView)
        return true;
    for (int i = 0; i < JvListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = JvListView1->topLevelItem(i);
        if (IsGroupHeader(top) && top->data(0, kHeaderRole).toInt() == index)
            return top->isExpanded();
    }
    return true;
}

void TChoixStyleFrm::SetExpandGroup(int, bool) {}
void TChoixStyleFrm::GetExpandedGroups(TExpandedGroups&) const {}
void TChoixStyleFrm::SetExpandedGroups(const TExpandedGroups&) {}

// With no item the choice is still confirmed, and the name and block number keep their earlier
// values. The signal comes last because a directly connected receiver runs at once and may read
// them.
void TChoixStyleFrm::Choose(QTreeWidgetItem* item)
{
    FStyleChoisi = true;
    if (item) {
        FStyleName = item->text(colStyle);
        FNumBloc = item->text(colNum).toInt();
    }
    emit FocusBack();
}

// Clears the result before the signal, for the same reason as in Choose.
void TChoixStyleFrm::Refuse()
{
    FStyleName.clear();
    FNumBloc = 0;
    FStyleChoisi = false;
    emit FocusBack();
}

void TChoixStyleFrm::JvListView1ItemClick(QTreeWidgetItem* item)
{
    if (!item || IsGroupHeader(item))
        return;
    QTreeWidgetItem* focused = JvListView1->currentItem();
    // A click counts when it lands on the current item; if another one is current, it is ignored.
    if (focused && focused != item)
        return;
    Choose(focused && focused->isSelected() ? focused : nullptr);
}

void TChoixStyleFrm::GroupByRecepteurClick()
{
    QTreeWidgetItem* focused = JvListView1->currentItem();
    // Saved as text because Populate deletes the focused item.
    const QString caption = focused && !IsGroupHeader(focused) ? focused->text(colStyle) : QString();
    // The action has already changed its tick when `triggered` arrives, so the new state is simply
    // read.
    FGroupView = GroupByRecepteur->isChecked();
    Populate();
    SetProjectGrouping(FGroupView);
    SelectStyle(caption);
}

bool TChoixStyleFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == JvListView1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QTreeWidgetItem* focused = JvListView1->currentItem();
            // Enter on a group header is left to the tree and chooses nothing.
            if (focused && IsGroupHeader(focused))
                return false;
            Choose(focused);
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            Refuse();
            return true;
        }
    }
    // The resize is just observed: the event goes on to its normal handling.
    if (watched == JvListView1->viewport() && event->type() == QEvent::Resize)
        JvListView1Resize();
    return QWidget::eventFilter(watched, event);
}

void TChoixStyleFrm::JvListView1Resize()
{
    const int metric = JvListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, JvListView1);
    // Setting a width calls the column handler at once; without the flag it would take this for a
    // drag and resize the style column.
    FInColumnResize = true;
    JvListView1->setColumnWidth(colNum, 0);
    // The designation gets what is left beside the style column, with room kept for a scroll bar
    // even if none shows. A width of 500, a style column of 202 and a bar of 17 leave 281.
    JvListView1->setColumnWidth(colDesignation,
                                std::max(0, JvListView1->width() - JvListView1->columnWidth(colStyle) - metric));
    FInColumnResize = false;
}

void TChoixStyleFrm::JvListView1ColumnResizing(int column, int newSize)
{
    // Ignores the changes made by code and those of the hidden column.
    if (FInColumnResize || column == colNum)
        return;
    const int metric = JvListView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, JvListView1);
    const int other = column == colStyle ? colDesignation : colStyle;
    FInColumnResize = true;
    // The other column absorbs the change, down to 0: with the same 500 and 17, dragging the style
    // column to 300 leaves 183 for the designation. The flag keeps this call from coming back for
    // the column being dragged.
    JvListView1->setColumnWidth(other, std::max(0, JvListView1->width() - newSize - metric));
    FInColumnResize = false;
}

} // namespace fer
