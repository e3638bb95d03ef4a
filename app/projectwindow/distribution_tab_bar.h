#pragma once
// The strip of distribution tabs below the work views: one tab per
// distribution in the project's tab order, marked when the distribution is
// calculated; choosing a tab makes its distribution current, dragging a tab
// moves it in the order. A strip of hundreds of tabs is laid out again at
// every tab added or changed: each tab's measure is kept for its caption (and
// whether it has its image and is the current one) until the font or the
// style changes, and a tab's image is set only when its state changed.
#include <QHash>
#include <QStringList>
#include <QTabBar>
#include <vector>

class QAction;
class QMenu;

namespace fer {

class TMDIChild;

// Image of a tab: 1 when the distribution named by the caption (board, else
// busbar trunking) has the calculation state 0, else 0 (also for a caption
// that names no distribution).
int TabImageIndex(TMDIChild& child, const QString& caption);
// The caption at `from` goes to `to`, those between shifting by one towards `from`.
void MoveTabCaption(QStringList& captions, int from, int to);

class TDistribTabBar : public QTabBar {
    Q_OBJECT
public:
    TDistribTabBar(TMDIChild& child, QWidget* parent = nullptr);
    // The tabs follow the project's tab list, its current distribution and
    // the distributions' states.
    void Sync();
    // The document no longer reaches the strip (before either goes).
    void Release();
    // The strip's menu (PopupMenu1) prepared for the tab at `tab` (-1: away
    // from the tabs): "Propriétés..." (only over a tab), "Masquer les
    // onglets", "Trier...".
    QMenu* PrepareMenu(int tab);
    QAction* PropertiesItem() const { return m_properties; }
    QAction* HideTabsItem() const { return m_hideTabs; }
    QAction* SortItem() const { return m_sort; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    QSize tabSizeHint(int index) const override;
    void changeEvent(QEvent* event) override;

private:
    TMDIChild& m_child;
    bool m_syncing = false;
    QMenu* m_menu = nullptr;
    QAction* m_properties = nullptr;
    QAction* m_hideTabs = nullptr;
    QAction* m_sort = nullptr;
    int m_menuTab = -1;
    mutable QHash<QString, QSize> m_sizeHints;
    // The size last given for each place, with what it was measured for: the
    // layout asks for every tab at every tab added, most often unchanged.
    struct TPlacedHint {
        QString text;
        int flags = -1;
        QSize size;
    };
    mutable std::vector<TPlacedHint> m_placedHints;
};

} // namespace fer
