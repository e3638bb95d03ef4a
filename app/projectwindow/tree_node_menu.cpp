/*
 * Adds the distribution items to the tree's sort menu and sets how they show. A context goes
 * through a plain function that yields a look, and Apply puts this look on the actions, so the
 * rules can be followed without any widget. Clicks leave through callbacks that the owner assigns.
 */
#include "projectwindow/tree_node_menu.h"

#include "projectwindow/tree_sort_menu.h"

#include <QAction>
#include <QMenu>

namespace fer {

TTreeMenuLook TreeMenuLook(const TTreeMenuContext& c)
{
    TTreeMenuLook look;
    look.editVisible = c.distributionNode && c.modifiable;
    // Built on the visibility above: a modifiable project with a locked distribution shows
    // renaming and deleting greyed, and a project that may not be modified hides them.
    look.editEnabled = look.editVisible && !c.locked;
    look.infoVisible = c.distributionNode;
    look.directionsEnabled = !c.schemaOrder;
    look.backupVisible = c.selectorEnabled;
    look.normalChecked = !c.backupShown;
    look.backupChecked = c.backupShown;
    return look;
}

TTreeNodeMenu::TTreeNodeMenu(TTreeSortMenu& menu) : QObject(&menu), m_menu(menu)
{
    // Each action keeps the address of its callback member, not a copy, so a callback assigned
    // after construction is found at the click; an empty one does nothing.
    auto item = [this](const char* name, const QString& caption, std::function<void()>* handler) {
        QAction* a = m_menu.addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [handler] {
            if (*handler)
                (*handler)();
        });
        return a;
    };
    m_menu.addSeparator();
    m_collapse = item("Toutreduire1", QStringLiteral("Tout réduire"), &OnCollapseAll);
    m_expand = item("Toutdvelopper1", QStringLiteral("Tout développer"), &OnExpandAll);
    m_menu.addSeparator();
    for (const int index : {0, 1}) {
        QAction* a = m_menu.addAction(index == 0 ? QStringLiteral("Source normale") : QStringLiteral("Source secours"));
        a->setObjectName(index == 0 ? QStringLiteral("SNormale1") : QStringLiteral("SSecours1"));
        a->setCheckable(true);
        // The two sources form no exclusive group: a click toggles the clicked item alone, and the
        // pair agrees with the shown supply once Apply has set both.
        connect(a, &QAction::triggered, this, [this, index] {
            if (OnSource)
                OnSource(index);
        });
        (index == 0 ? m_normal : m_backup) = a;
    }
    m_menu.addSeparator();
    m_new = m_menu.addMenu(QStringLiteral("Nouvelle distribution"));
    m_new->menuAction()->setObjectName(QStringLiteral("ActTVNouveau"));
    const std::pair<TNewDistributionKind, const char*> kinds[] = {
        {TNewDistributionKind::Board, "Tableau"},
        {TNewDistributionKind::Transformer, "Transformateur BT/BT"},
        {TNewDistributionKind::Trunking, "Canalisation préfabriquée"}};
    // Read by the value of the kind, so the order must stay that of the enumeration; a fourth kind
    // also needs a larger m_newItems.
    const char* const names[] = {"Tableau1", "TransformateurBTBT1", "Canalisationprfabrique1"};
    for (const auto& entry : kinds) {
        const TNewDistributionKind kind = entry.first;
        QAction* a = m_new->addAction(QString::fromUtf8(entry.second));
        a->setObjectName(QString::fromLatin1(names[int(kind)]));
        connect(a, &QAction::triggered, this, [this, kind] {
            if (OnNewDistribution)
                OnNewDistribution(kind);
        });
        m_newItems[int(kind)] = a;
    }
    m_rename = item("ActTVRenommer", QStringLiteral("Renommer la distribution"), &OnRename);
    m_delete = item("ActTVCouper", QStringLiteral("Supprimer la distribution"), &OnDelete);
    m_separator = m_menu.addSeparator();
    m_info = item("ActTVProp", QStringLiteral("Informations..."), &OnInfo);
}

void TTreeNodeMenu::Apply(const TTreeMenuLook& look)
{
    // A submenu is hidden in its parent menu through its menuAction.
    m_new->menuAction()->setVisible(look.editVisible);
    m_rename->setVisible(look.editVisible);
    m_delete->setVisible(look.editVisible);
    m_rename->setEnabled(look.editEnabled);
    m_delete->setEnabled(look.editEnabled);
    m_separator->setVisible(look.infoVisible);
    m_info->setVisible(look.infoVisible);
    for (TTriSens sens : {TTriSens::tsAscending, TTriSens::tsDescending})
        if (QAction* a = m_menu.SensAction(sens))
            a->setEnabled(look.directionsEnabled);
    m_backup->setVisible(look.backupVisible);
    // setChecked does not emit triggered, so showing the state never calls OnSource.
    m_normal->setChecked(look.normalChecked);
    m_backup->setChecked(look.backupChecked);
}

} // namespace fer
