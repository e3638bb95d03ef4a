#pragma once
// The menu of the page setup's distribution tree: collapse and expand, the
// seven orders the tree is built in (one checked) and the two directions
// (one checked, enabled except in the diagram's order).
#include "records/preferences_afr.h"

#include <QMenu>
#include <functional>

class QTreeWidget;

namespace fer {

class TPrintSelectionMenu : public QMenu {
    Q_OBJECT
public:
    TPrintSelectionMenu(QTreeWidget& tree, QWidget* parent = nullptr);

    // The order and direction shown checked (any other order than the seven
    // shows the diagram's).
    void Check(TTriNodes mode, TTriSens sens);
    TTriNodes Mode() const { return FMode; }
    TTriSens Sens() const { return FSens; }
    // An order or a direction chosen: the tree is to be built again.
    std::function<void(TTriNodes mode, TTriSens sens)> Chosen;

    QAction* OrderAction(TTriNodes mode) const;
    QAction *ToutReduirePrt = nullptr, *ToutDevelopperPrt = nullptr, *MenuItem20 = nullptr, *MenuItem21 = nullptr;
    // The entries' state for the order checked (PpMenuListDistToPrintChange).
    void UpdateState();
    void ChooseOrder(TTriNodes mode);
    void ChooseSens(TTriSens sens);

private:
    QTreeWidget& FTree;
    TTriNodes FMode = TTriNodes::tnSchema;
    TTriSens FSens = TTriSens::tsAscending;
    QList<QAction*> FOrders;
};

} // namespace fer
