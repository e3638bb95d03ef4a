#include "boards/redraw_lock.h"

#include "helpers/frozen_painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace fer {

// A window on screen is painted when its top-level window takes the paint
// request that its views' changes post. While the lock holds, that request
// waits; the views keep marking what they change, so that at the release
// only what changed is painted, with the next events. While a modal box is
// up over the window, the requests go through: the window reads under the
// box the user answers.
class TPaintHold : public QObject {
public:
    explicit TPaintHold(QWidget& topLevel) : FTopLevel(&topLevel), FHolding(!BlockedByAModalBox(topLevel))
    {
        topLevel.installEventFilter(this);
    }
    ~TPaintHold() override
    {
        if (!FTopLevel)
            return;
        FTopLevel->removeEventFilter(this);
        PostHeld();
    }
    TPaintHold(const TPaintHold&) = delete;
    TPaintHold& operator=(const TPaintHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != FTopLevel)
            return false;
        switch (event->type()) {
        case QEvent::WindowBlocked:
            FHolding = false;
            PostHeld();
            return false;
        case QEvent::WindowUnblocked: FHolding = true; return false;
        case QEvent::UpdateRequest:
            if (!FHolding)
                return false;
            FHeld = true;
            return true;
        default: return false;
        }
    }

private:
    // The request held back is posted again, as the window had posted it.
    void PostHeld()
    {
        if (!FHeld || !FTopLevel)
            return;
        FHeld = false;
        QCoreApplication::postEvent(FTopLevel, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }

    QPointer<QWidget> FTopLevel;
    bool FHolding = true;
    bool FHeld = false;
};

TRedrawLock::TRedrawLock(QWidget* window)
{
    if (!window)
        return;
    if (window->isVisible()) {
        FHold = new TPaintHold(*window->window());
        return;
    }
    FWindow = window;
    FWas = window->updatesEnabled();
    window->setUpdatesEnabled(false);
}

TRedrawLock::~TRedrawLock()
{
    delete FHold;
    if (FWindow)
        FWindow->setUpdatesEnabled(FWas);
}

} // namespace fer
