/*
 * Keeps the navigation tree and the sheet's stacked pages in step. Both tree signals lead to
 * ItemsPanelClick, which reads the tree's current node, has the page shown through OnShowPage,
 * turns to the docked tab for a child node, then records the active page and caption and calls
 * OnChosen. A top-level node's position is its page index, so nodes must be added in the order of
 * the pages. While InitItemsPanel rebuilds children, the InitializeItemsPanel flag keeps the
 * change signal from switching pages.
 */
#include "circuitsheet/sheet_navigation.h"

#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <utility>

namespace fer {

namespace {

// A child node's data: the index of the docked form's page.
constexpr int kDockedPageRole = Qt::UserRole + 1;

// The drawing of the sheet's pages frozen for as long as the guard lives.
class TFrozen {
public:
    // The earlier state is kept rather than assuming true, so a guard inside another one does not
    // switch drawing back on too soon.
    explicit TFrozen(QWidget& w) : FWidget(w), FWas(w.updatesEnabled()) { w.setUpdatesEnabled(false); }
    ~TFrozen() { FWidget.setUpdatesEnabled(FWas); }
    TFrozen(const TFrozen&) = delete;
    TFrozen& operator=(const TFrozen&) = delete;

private:
    QWidget& FWidget;
    bool FWas;
};

} // namespace

QString NavigationCaption(const QString& sheetPage, const QString& dockedPage)
{
    return dockedPage.isEmpty() ? sheetPage : sheetPage + QStringLiteral(" : ") + dockedPage;
}

TSheetNavigation::TSheetNavigation(QTreeWidget& tree, QStackedWidget& pages) : QObject(&tree), FTree(tree), FPages(pages)
{
    connect(&FTree, &QTreeWidget::currentItemChanged, this, [this] { ItemsPanelChange(); });
    // Clicking the node that is already current emits no currentItemChanged, so clicks are
    // connected as well. Choosing another node with the mouse can run the handler for both
    // signals, which is why it tests the current index before switching.
    connect(&FTree, &QTreeWidget::itemClicked, this, [this] { ItemsPanelClick(); });
}

void TSheetNavigation::AddPage(const QString& caption) { new QTreeWidgetItem(&FTree, {caption}); }

QTreeWidgetItem* TSheetNavigation::Node(int page) const { return FTree.topLevelItem(page); }

// Climbs to the top-level ancestor, so a child gives the page of its parent; a null node gives -1.
int TSheetNavigation::PageOf(const QTreeWidgetItem* node) const
{
    if (!node)
        return -1;
    while (node->parent())
        node = node->parent();
    return FTree.indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node));
}

void TSheetNavigation::SelectPage(int page)
{
    if (QTreeWidgetItem* node = Node(page)) {
        // Setting the node that is already current would emit no change, so the handler is called
        // directly.
        if (FTree.currentItem() == node)
            ItemsPanelClick();
        else
            FTree.setCurrentItem(node);
    }
}

void TSheetNavigation::InitItemsPanel(int page, QTabWidget* docked)
{
    QTreeWidgetItem* node = Node(page);
    if (!node)
        return;
    QStringList captions;
    QList<int> indexes;
    if (docked)
        for (int i = 0; i < docked->count(); ++i)
            if (docked->isTabVisible(i)) {
                captions << docked->tabText(i).remove(QLatin1Char('&'));
                // The tab's own index is kept because hidden tabs are skipped: with tabs 0, 1 and
                // 2 and tab 1 hidden, the second child stands for tab 2, not 1.
                indexes << i;
            }
    // The same pages: the nodes (and the one chosen) stay.
    bool same = node->childCount() == captions.size();
    // Captions alone are not enough: the same captions may now belong to other tab indexes.
    for (int i = 0; same && i < captions.size(); ++i)
        same = node->child(i)->text(0) == captions[i] && node->child(i)->data(0, kDockedPageRole).toInt() == indexes[i];
    if (same)
        return;
    InitializeItemsPanel = true;
    // Read before the children go, since the current node may be one of them and deleting it moves
    // the selection elsewhere.
    const bool wasCurrent = PageOf(FTree.currentItem()) == page;
    for (QTreeWidgetItem* child : node->takeChildren())
        delete child;
    for (int i = 0; i < captions.size(); ++i) {
        auto* child = new QTreeWidgetItem(node, {captions[i]});
        child->setData(0, kDockedPageRole, indexes[i]);
    }
    // If the selection was on this page, it returns to the page's own node, still under the flag,
    // so no page is switched.
    if (wasCurrent && FTree.currentItem() != node)
        FTree.setCurrentItem(node);
    InitializeItemsPanel = false;
}

void TSheetNavigation::ItemsPanelChange()
{
    if (!InitializeItemsPanel)
        ItemsPanelClick();
}

void TSheetNavigation::ItemsPanelClick()
{
    // 1. The pages drawn once, whichever way this ends.
    TFrozen frozen(FPages);
    QTreeWidgetItem* node = FTree.currentItem();
    const int page = PageOf(node);
    // Without a current node the page is -1 and nothing is shown; OnChosen is not called either.
    if (page < 0 || page >= FPages.count())
        return;
    QWidget* sheetPage = FPages.widget(page);
    const QString sheetCaption = Node(page)->text(0);
    // The page change may rebuild the tree: what the node says is taken first.
    const bool child = node->parent() != nullptr;
    const int index = child ? node->data(0, kDockedPageRole).toInt() : -1;
    const QString dockedCaption = child ? node->text(0) : QString();
    // Cleared so that nothing below can use a node the page change may have deleted.
    node = nullptr;
    if (!child) {
        // 2. A page of the sheet.
        if (FPages.currentIndex() != page && OnShowPage)
            OnShowPage(page);
        FActivePage = sheetPage;
        FCaption = NavigationCaption(sheetCaption, QString());
    } else {
        // 3.-4. A page of the docked form: the sheet's page first, then the form's.
        if (FPages.currentIndex() != page && OnShowPage)
            OnShowPage(page);
        // The parent is asked for again by index, as that still holds after a rebuild of the
        // children.
        if (QTreeWidgetItem* parent = Node(page))
            parent->setExpanded(true);
        // Looked up only after the page change, and among direct children only, so a tab widget
        // nested deeper in the page is not taken for the docked one.
        auto* docked = sheetPage->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        // The index was taken before the page change, so it is checked against the tabs there now.
        if (docked && index < docked->count()) {
            if (docked->currentIndex() != index)
                docked->setCurrentIndex(index);
            FActivePage = docked->widget(index);
        }
        // 5. The caption names both pages.
        FCaption = NavigationCaption(sheetCaption, dockedCaption);
    }
    // 6.
    if (OnChosen)
        OnChosen();
}

} // namespace fer
