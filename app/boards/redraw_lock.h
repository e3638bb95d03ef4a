#pragma once
// Holds a window's redrawing off while a list updates several of its views,
// and gives it back as it was, also when the update fails. A window on
// screen paints while a modal box is up over it.
#include <QWidget>

namespace fer {

class TPaintHold;

class TRedrawLock {
public:
    explicit TRedrawLock(QWidget* window);
    ~TRedrawLock();
    TRedrawLock(const TRedrawLock&) = delete;
    TRedrawLock& operator=(const TRedrawLock&) = delete;

private:
    QWidget* FWindow = nullptr; // a hidden window: its updates are held off
    bool FWas = false;
    TPaintHold* FHold = nullptr; // a window on screen: its painting is held off
};

} // namespace fer
