#pragma once
// The circuit sheet's navigation tree ("ItemsPanel"): one node per page of
// the sheet and, under the node of a page holding a docked distribution
// form, one child node per page of that form. A node chosen shows its page
// of the sheet, and for a child the docked form's page.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace fer {

// The caption of the navigation pane for the node chosen: the sheet page's
// caption, followed by " : " and the docked form page's caption for a child.
QString NavigationCaption(const QString& sheetPage, const QString& dockedPage);

class TSheetNavigation : public QObject {
public:
    TSheetNavigation(QTreeWidget& tree, QStackedWidget& pages);

    // The node of the page last added to the sheet's pages.
    void AddPage(const QString& caption);
    QTreeWidgetItem* Node(int page) const;
    // The page of the sheet behind a node (its parent's for a child).
    int PageOf(const QTreeWidgetItem* node) const;
    // The node of `page` chosen (the page shown through the tree's change).
    void SelectPage(int page);

    // The child nodes of `page` made again from the pages of `docked` (none:
    // no children); the selection changes made meanwhile switch no page.
    void InitItemsPanel(int page, QTabWidget* docked);
    // Set while the tree is rebuilt.
    bool InitializeItemsPanel = false;

    // The tree's handlers.
    void ItemsPanelClick();
    void ItemsPanelChange();

    // The page of the sheet or of a docked form shown last.
    QWidget* ActivePageWidget() const { return FActivePage; }
    // What the navigation pane shows as its caption.
    const QString& Caption() const { return FCaption; }

    // The sheet's page change: leave the page shown, show `page`.
    std::function<void(int page)> OnShowPage;
    // After a node was chosen (the pane collapses unless pinned).
    std::function<void()> OnChosen;

private:
    QTreeWidget& FTree;
    QStackedWidget& FPages;
    QPointer<QWidget> FActivePage;
    QString FCaption;
};

} // namespace fer
