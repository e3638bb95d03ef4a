// Project window: the new-circuit menus of the work views, one entry per
// visible style, grouped by receiver kind when the style chooser groups them,
// with the typical-block sub-menu moved in.
#include "projectwindow/new_circuit_menu.h"

#include "projectwindow/mdi_child.h"

#include "circuits/style_list.h"
#include "circuits/style_service.h"
#include "editing/circuit_insertion.h"

#include <QAction>
#include <QMenu>

namespace fer {

QString NewCircuitGroupCaption(uint8_t baseKind)
{
    static const char* const captions[] = {"Moteur",       "Prise de courant", "Eclairage",
                                           "Chauffage",    "Divers",           "Tableau",
                                           "Canalisation préfabriquée", "Condensateur", "Transformateur",
                                           "Jeu de barres", "Associé"};
    if (baseKind < 1 || baseKind > 11)
        return QString();
    return QString::fromUtf8(captions[baseKind - 1]);
}

void ComposeNewCircuitMenu(QMenu& menuItem, const TStylesLst& styles, bool grouping, QMenu* blocks,
                           const std::function<void(int tag)>& menuItemClick)
{
    // 1. The block sub-menu leaves the menu that shows it (never freed
    // here); the menu's own entries and group sub-menus go.
    if (blocks)
        for (QObject* o : blocks->menuAction()->associatedObjects())
            if (auto* owner = qobject_cast<QMenu*>(o))
                owner->removeAction(blocks->menuAction());
    menuItem.clear();
    for (QMenu* group : menuItem.findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        if (group != blocks)
            delete group;
    auto addStyle = [&menuItem, &menuItemClick](QMenu& into, const TUnStyle& style, int tag) {
        QAction* entry = new QAction(style.FStyleIdent, &menuItem);
        entry->setToolTip(style.FStyleName);
        entry->setStatusTip(style.FStyleName);
        entry->setData(tag);
        QObject::connect(entry, &QAction::triggered, &menuItem, [menuItemClick, tag] {
            if (menuItemClick)
                menuItemClick(tag);
        });
        into.addAction(entry);
    };
    const bool withBlocks = blocks && !blocks->actions().isEmpty();
    // 2. Without grouping: every visible style, no blocks.
    if (!grouping) {
        for (int i = 0; i < styles.Count(); ++i)
            if (styles.GetItem(i).FVisible)
                addStyle(menuItem, styles.GetItem(i), i);
        return;
    }
    // 3. Grouped: standard styles on the menu itself, the others under their kind.
    QMenu* groups[12] = {};
    bool blocksPlaced = false;
    for (int i = 0; i < styles.Count(); ++i) {
        const TUnStyle& style = styles.GetItem(i);
        if (!style.FVisible)
            continue;
        if (style.FStyleStd) {
            addStyle(menuItem, style, i);
            continue;
        }
        if (!blocksPlaced) {
            blocksPlaced = true;
            if (withBlocks)
                menuItem.addMenu(blocks);
        }
        if (style.FBaseStd < 1 || style.FBaseStd > 11)
            continue;
        QMenu*& group = groups[style.FBaseStd];
        if (!group) {
            group = new QMenu(NewCircuitGroupCaption(style.FBaseStd), &menuItem);
            group->setToolTip(QString());
            menuItem.addMenu(group);
        }
        addStyle(*group, style, i);
    }
    if (!blocksPlaced && withBlocks)
        menuItem.addMenu(blocks);
}

void TMDIChild::ComposeNouveauCircuit(QMenu& menuItem, const std::function<void(int tag)>& menuItemClick)
{
    TEditStyles styles(*this);
    ComposeNewCircuitMenu(menuItem, styles.Def().StylesListe(), FChoixStyleGrouping, MenuBlocs.get(),
                          menuItemClick);
}

} // namespace fer
