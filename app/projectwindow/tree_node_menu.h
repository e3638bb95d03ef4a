#pragma once
// The distribution tree's pop-up menu beside its sorts: new distributions, renaming, deleting
// and the information of the distribution under the mouse, folding or
// unfolding the whole tree, and the supply the tree is shown from.
#include "projectwindow/tree_new_distribution.h"

#include <QObject>
#include <functional>

class QAction;
class QMenu;

namespace fer {

class TTreeSortMenu;

// What the menu is opened on.
struct TTreeMenuContext {
    bool distributionNode = false; // a board, LV/LV transformer or busbar trunking
    bool modifiable = false;       // the project may be modified
    bool locked = false;           // every circuit of the distribution is locked
    bool schemaOrder = false;      // the tree follows the diagram
    bool selectorEnabled = false;  // the source selector can switch supplies
    bool backupShown = false;      // the tree shows the backup supply
};

// How the items show for that context.
struct TTreeMenuLook {
    bool editVisible = false;   // "Nouvelle distribution", "Renommer la distribution", "Supprimer la distribution"
    bool editEnabled = false;
    bool infoVisible = false;   // "Informations..."
    bool directionsEnabled = false;
    bool backupVisible = false; // "Source secours"
    bool normalChecked = false;
    bool backupChecked = false;
    bool operator==(const TTreeMenuLook&) const = default;
};
TTreeMenuLook TreeMenuLook(const TTreeMenuContext& context);

class TTreeNodeMenu : public QObject {
    Q_OBJECT
public:
    explicit TTreeNodeMenu(TTreeSortMenu& menu);
    void Apply(const TTreeMenuLook& look);

    // "Nouvelle distribution" and its items "Tableau", "Transformateur BT/BT", "Canalisation préfabriquée".
    QMenu* NewDistribution() const { return m_new; }
    QAction* NewItem(TNewDistributionKind kind) const { return m_newItems[int(kind)]; }
    QAction* Rename() const { return m_rename; }
    QAction* Delete() const { return m_delete; }
    QAction* Info() const { return m_info; }
    QAction* CollapseAll() const { return m_collapse; }
    QAction* ExpandAll() const { return m_expand; }
    QAction* SourceNormal() const { return m_normal; }
    QAction* SourceBackup() const { return m_backup; }

    std::function<void()> OnRename, OnDelete, OnInfo, OnCollapseAll, OnExpandAll;
    std::function<void(TNewDistributionKind kind)> OnNewDistribution;
    // 0 the normal supply, 1 the backup supply.
    std::function<void(int selectorIndex)> OnSource;

private:
    TTreeSortMenu& m_menu;
    QMenu* m_new = nullptr;
    QAction* m_newItems[3] = {};
    QAction* m_rename = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_separator = nullptr;
    QAction* m_info = nullptr;
    QAction* m_collapse = nullptr;
    QAction* m_expand = nullptr;
    QAction* m_normal = nullptr;
    QAction* m_backup = nullptr;
};

} // namespace fer
