#pragma once
// Holds a window's redrawing off while a list updates several of its views,
// and gives it back as it was, also when the update fails.
#include <QWidget>

namespace fer {

class TRedrawLock {
public:
    explicit TRedrawLock(QWidget* window) : FWindow(window), FWas(window && window->updatesEnabled())
    {
        if (FWindow)
            FWindow->setUpdatesEnabled(false);
    }
    ~TRedrawLock()
    {
        if (FWindow)
            FWindow->setUpdatesEnabled(FWas);
    }
    TRedrawLock(const TRedrawLock&) = delete;
    TRedrawLock& operator=(const TRedrawLock&) = delete;

private:
    QWidget* FWindow;
    bool FWas;
};

} // namespace fer
