#include "mainwindow/window_arrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace fer {

void CascadeProjectWindows(QMdiArea& area)
{
    // Cascaded from the bottom of the stack to its top: the window in front,
    // the active one, comes last and covers no other one's title bar.
    const QMdiArea::WindowOrder order = area.activationOrder();
    area.setActivationOrder(QMdiArea::StackingOrder);
    area.cascadeSubWindows();
    area.setActivationOrder(order);
}

void TileProjectWindows(QMdiArea& area, Qt::Orientation bands)
{
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    if (windows.isEmpty())
        return;
    const QRect whole = area.viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = windows.at(i);
        if (sub->isMaximized())
            sub->showNormal();
        // The last band takes what the division leaves.
        QRect band;
        if (bands == Qt::Horizontal) {
            const int h = whole.height() / n;
            band = QRect(whole.left(), whole.top() + i * h, whole.width(), i == n - 1 ? whole.height() - i * h : h);
        } else {
            const int w = whole.width() / n;
            band = QRect(whole.left() + i * w, whole.top(), i == n - 1 ? whole.width() - i * w : w, whole.height());
        }
        sub->setGeometry(band);
    }
    if (QMdiSubWindow* active = area.activeSubWindow())
        active->raise();
}

} // namespace fer
