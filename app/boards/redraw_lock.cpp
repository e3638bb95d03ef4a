#include "boards/redraw_lock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace fer {

// A window on screen is painted when its top-level window takes the paint
// request that its views' changes post. While the lock holds, that request
// waits; the views keep marking what they change, so that at the release
// only what changed is painted, with the next events.
class TPaintHold : public QObject {
public:
    explicit TPaintHold(QWidget& topLevel) : FTopLevel(&topLevel) { topLevel.installEventFilter(this); }
    ~TPaintHold() override
    {
        if (!FTopLevel)
            return;
        FTopLevel->removeEventFilter(this);
        // The request held back is posted again, as the window had posted it.
        if (FHeld)
            QCoreApplication::postEvent(FTopLevel, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
    TPaintHold(const TPaintHold&) = delete;
    TPaintHold& operator=(const TPaintHold&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == FTopLevel && event->type() == QEvent::UpdateRequest) {
            FHeld = true;
            return true;
        }
        return false;
    }

private:
    QPointer<QWidget> FTopLevel;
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
