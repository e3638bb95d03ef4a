/*
 * Builds a popup menu that collapses or expands a tree and lets the user pick its order and
 * direction. The menu does not sort anything: a choice updates the checked entries and the stored
 * mode and direction, then goes out through the Chosen callback, if one is set. Check is the
 * common path for choices and for outside calls, and it keeps the diagram's order tied to the
 * ascending direction. The tree is held by reference and must outlive the menu's use of it.
 */
#include "print/documents/print_selection_menu.h"

#include <QActionGroup>
#include <QTreeWidget>

namespace fer {

namespace {

struct TOrderEntry {
    const char* name;
    const char* caption;
    TTriNodes mode;
};
// The rows give both the order of the entries in the menu and their tags, 100 for the first to 106
// for the last.
const TOrderEntry kOrders[] = {{"OrdreCreation", "dans l'ordre d'&Enregistrement", TTriNodes::tnCreation},
                               {"SuivantSchema", "suivant le &Schéma", TTriNodes::tnSchema},
                               {"ParRepere", "par &Repère", TTriNodes::tnName},
                               {"ParType", "par &Type de distribution", TTriNodes::tnTypeDist},
                               {"ParPuissance", "par &Puissance", TTriNodes::tnPuissance},
                               {"ParConsommation", "par &Consommation", TTriNodes::tnConso},
                               {"ParDisponibilite", "par &Disponibilité", TTriNodes::tnDispo}};

} // namespace

TPrintSelectionMenu::TPrintSelectionMenu(QTreeWidget& tree, QWidget* parent) : QMenu(parent), FTree(tree)
{
    setObjectName(QStringLiteral("PpMenuListDistToPrint"));
    ToutReduirePrt = addAction(QStringLiteral("Tout réduire"));
    ToutReduirePrt->setObjectName(QStringLiteral("ToutReduirePrt"));
    ToutDevelopperPrt = addAction(QStringLiteral("Tout développer"));
    ToutDevelopperPrt->setObjectName(QStringLiteral("ToutDevelopperPrt"));
    connect(ToutReduirePrt, &QAction::triggered, this, [this] {
        // The supplies stay open, everything below them closes.
        for (int i = 0; i < FTree.topLevelItemCount(); ++i) {
            QTreeWidgetItem* root = FTree.topLevelItem(i);
            for (int c = 0; c < root->childCount(); ++c) {
                // An explicit stack walks the whole branch, so that nodes hidden under a closed
                // parent are closed too and do not reappear open when it is expanded.
                QList<QTreeWidgetItem*> stack{root->child(c)};
                while (!stack.isEmpty()) {
                    QTreeWidgetItem* n = stack.takeLast();
                    n->setExpanded(false);
                    for (int k = 0; k < n->childCount(); ++k)
                        stack << n->child(k);
                }
            }
            root->setExpanded(true);
        }
    });
    connect(ToutDevelopperPrt, &QAction::triggered, &FTree, &QTreeWidget::expandAll);
    addSeparator();
    // An action group is exclusive by default: checking one order unchecks the previous one.
    auto* orders = new QActionGroup(this);
    int tag = 100;
    for (const TOrderEntry& e : kOrders) {
        QAction* a = addAction(QString::fromUtf8(e.caption));
        a->setObjectName(QString::fromLatin1(e.name));
        a->setCheckable(true);
        a->setData(int(e.mode));
        a->setProperty("Tag", tag++);
        orders->addAction(a);
        FOrders << a;
        const TTriNodes mode = e.mode;
        // The triggered signal comes from a user's choice and not from setChecked, so Check can
        // tick an entry without calling back into ChooseOrder.
        connect(a, &QAction::triggered, this, [this, mode] { ChooseOrder(mode); });
    }
    addSeparator();
    auto* directions = new QActionGroup(this);
    MenuItem20 = addAction(QStringLiteral("Tri &ascendant"));
    MenuItem21 = addAction(QStringLiteral("Tri d&escendant"));
    for (QAction* a : {MenuItem20, MenuItem21}) {
        a->setCheckable(true);
        directions->addAction(a);
    }
    MenuItem20->setObjectName(QStringLiteral("MenuItem20"));
    MenuItem21->setObjectName(QStringLiteral("MenuItem21"));
    connect(MenuItem20, &QAction::triggered, this, [this] { ChooseSens(TTriSens::tsAscending); });
    connect(MenuItem21, &QAction::triggered, this, [this] { ChooseSens(TTriSens::tsDescending); });
    connect(this, &QMenu::aboutToShow, this, &TPrintSelectionMenu::UpdateState);
    // Comes last because Check needs the order entries and both direction entries to exist.
    Check(TTriNodes::tnSchema, TTriSens::tsAscending);
}

// Finds the entry by the mode stored as its data; null for a mode without an entry, which Check
// uses to recognise the orders it cannot show.
QAction* TPrintSelectionMenu::OrderAction(TTriNodes mode) const
{
    for (QAction* a : FOrders)
        if (a->data().toInt() == int(mode))
            return a;
    return nullptr;
}

void TPrintSelectionMenu::Check(TTriNodes mode, TTriSens sens)
{
    // The index order and the unknown ones are shown by the diagram.
    FMode = OrderAction(mode) ? mode : TTriNodes::tnSchema;
    // The diagram's order overwrites a descending direction: going from descending by name to the
    // diagram, then to another order, gives ascending.
    FSens = FMode == TTriNodes::tnSchema ? TTriSens::tsAscending : sens;
    // Never null here, since FMode is either a mode just found or the diagram's, which is in the
    // table.
    OrderAction(FMode)->setChecked(true);
    (FSens == TTriSens::tsDescending ? MenuItem21 : MenuItem20)->setChecked(true);
    UpdateState();
}

void TPrintSelectionMenu::UpdateState()
{
    // Reads the ticked entry, so the state is right again each time the menu is about to show.
    const bool schema = OrderAction(TTriNodes::tnSchema)->isChecked();
    MenuItem20->setEnabled(!schema);
    MenuItem21->setEnabled(!schema);
}

void TPrintSelectionMenu::ChooseOrder(TTriNodes mode)
{
    Check(mode, mode == TTriNodes::tnSchema ? TTriSens::tsAscending : FSens);
    // Called after Check, so a handler that reads Mode and Sens already sees the new values, and
    // the arguments are the corrected ones.
    if (Chosen)
        Chosen(FMode, FSens);
}

void TPrintSelectionMenu::ChooseSens(TTriSens sens)
{
    // Nothing in the diagram's order.
    if (FMode == TTriNodes::tnSchema) {
        // Puts the ascending tick back in case the other entry was triggered, and leaves the tree
        // alone by not calling Chosen.
        Check(FMode, TTriSens::tsAscending);
        return;
    }
    Check(FMode, sens);
    if (Chosen)
        Chosen(FMode, FSens);
}

} // namespace fer
