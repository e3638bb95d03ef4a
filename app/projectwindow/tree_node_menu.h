#pragma once
// The distribution tree's pop-up menu beside its sorts: renaming, deleting
// and the information of the distribution under the mouse, folding or
// unfolding the whole tree, and the supply the tree is shown from.
#include <QObject>
#include <functional>

class QAction;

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
    bool editVisible = false;   // "Renommer la distribution", "Supprimer la distribution"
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

    QAction* Rename() const { return m_rename; }
    QAction* Delete() const { return m_delete; }
    QAction* Info() const { return m_info; }
    QAction* CollapseAll() const { return m_collapse; }
    QAction* ExpandAll() const { return m_expand; }
    QAction* SourceNormal() const { return m_normal; }
    QAction* SourceBackup() const { return m_backup; }

    std::function<void()> OnRename, OnDelete, OnInfo, OnCollapseAll, OnExpandAll;
    // 0 the normal supply, 1 the backup supply.
    std::function<void(int selectorIndex)> OnSource;

private:
    TTreeSortMenu& m_menu;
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
