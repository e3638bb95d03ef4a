#include "print/documents/check_tree_expand.h"

#include <QTreeWidgetItem>

namespace fer {

namespace {

bool checkable(const QTreeWidgetItem* item) { return item->flags().testFlag(Qt::ItemIsUserCheckable); }

} // namespace

bool FitExpand(QTreeWidgetItem* first)
{
    if (!first)
        return false;
    // 1. A node without a check box is open.
    if (!checkable(first))
        first->setExpanded(true);
    // 2. Its children.
    bool mixed = false;
    for (int i = 0; i < first->childCount(); ++i) {
        QTreeWidgetItem* child = first->child(i);
        if (!checkable(child)) {
            child->setExpanded(true);
            continue;
        }
        if (child->childCount() == 0)
            continue;
        mixed = FitExpand(child) || mixed;
        bool same = true;
        for (int k = 0; k < child->childCount() && same; ++k)
            same = child->child(k)->checkState(0) == child->checkState(0);
        if (!same) {
            mixed = true;
            child->setExpanded(true);
        }
    }
    // 3. A mixed branch below opens the first node too.
    if (mixed)
        first->setExpanded(true);
    return mixed;
}

} // namespace fer
