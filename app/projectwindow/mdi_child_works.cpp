// What the work views use of their project window: the active control, the
// auxiliary grids, the read-only state and the active view.
#include "controls/works.h"
#include "projectwindow/mdi_child.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace fer {

// Null is refused first, since it would otherwise match a grid member that is itself null.
bool TMDIChild::IsAuxiliaryGrid(const TCustomFSpread8* grid) const
{
    return grid && (grid == FSpreadBiblio || grid == FSprFindCir || grid == FSprFindDist || grid == FSprFindIndice ||
                    grid == FSprFindBiblio);
}

// The focus is application-wide, so a widget outside this window's host gives null.
QWidget* TMDIChild::ActiveControl() const
{
    QWidget* f = QApplication::focusWidget();
    const QWidget* host = HostWidget();
    return f && host && (f == host || host->isAncestorOf(f)) ? f : nullptr;
}

// View numbers start at 1 and FWorks at 0: view 2 is in slot 1.
TWorks* TMDIChild::ActiveWorkView() const
{
    const int kind = int(FShowGrid);
    return kind >= 1 && kind <= 4 ? FWorks[kind - 1] : nullptr;
}

bool TMDIChild::HasPendingEdits() const
{
    for (const TWorks* view : FWorks)
        if (view && view->HasPendingEdit())
            return true;
    return false;
}

bool TMDIChild::CommitPendingEdits()
{
    bool all = true;
    // The commit stands left of the && so that a refusal by one view does not keep the later ones
    // from being tried.
    for (TWorks* view : FWorks)
        if (view && view->HasPendingEdit())
            all = view->CommitPendingEdit() && all;
    return all;
}

intptr_t TMDIChild::SendToActiveView(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    TWorks* view = ActiveWorkView();
    return view ? view->Message(msg, wParam, lParam) : 0;
}

// The view is looked up when the timer fires, so a message posted before a view switch reaches the
// new view.
void TMDIChild::PostToActiveView(uint32_t msg, intptr_t wParam, intptr_t lParam)
{
    QPointer<TMDIChild> self(this);
    QTimer::singleShot(0, this, [self, msg, wParam, lParam]() {
        if (self)
            self->SendToActiveView(msg, wParam, lParam);
    });
}

} // namespace fer
