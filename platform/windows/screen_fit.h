#pragma once
// Every window of the program opens on a screen and within it. A window whose
// place or size was restored from the settings of another screen layout (a
// larger screen, a second monitor gone) is moved onto the screen it overlaps
// most, else the nearest one, and shrunk to it; a dialog taller or wider than
// the screen scrolls its pages (its buttons stay in view). The application
// filter does it for every window as it is shown, whatever built the window.
#include <QList>
#include <QMargins>
#include <QRect>

class QApplication;
class QDialog;
class QWidget;

namespace platform {

// The frame rectangle moved onto the screen area it overlaps most (else the
// nearest one) and, where it is larger, shrunk to that area. `screens` are the
// available areas of the screens; none: the rectangle as it is.
QRect FitFrameOnScreens(const QRect& frame, const QList<QRect>& screens);

// The window frame's width around the client area: the window system's once
// the window is shown, else an allowance for a title bar and borders (none on
// the offscreen and minimal platforms).
QMargins WindowFrameMargins(const QWidget& window);

// The window (not maximised, full-screen or minimised) moved and shrunk onto
// the screens as FitFrameOnScreens says; true when its geometry changed.
bool KeepWindowOnScreens(QWidget& window);

// Makes a dialog whose layout asks for more than `available` (a client area)
// fit it: the pages of its page controls scroll, and when that is not enough
// its whole content scrolls above its row of buttons. True when something was
// made to scroll. A dialog already made to fit is left as it is.
bool MakeDialogScroll(QDialog& dialog, const QSize& available);

// Installs on the application the filter that fits every window to the
// screens as it is shown (idempotent).
void InstallWindowScreenFit(QApplication& app);

} // namespace platform
