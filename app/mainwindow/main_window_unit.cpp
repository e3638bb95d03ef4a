/*
 * Keeps the symbol palette's two sizes in one function-local object and registers two cursors.
 * PrepareMainWindowUnit scales from the 96-dpi constants each time, so repeated calls do not
 * compound.
 */
#include "mainwindow/main_window_unit.h"

#include "controls/grid_cursors.h"

#include <QCursor>

namespace fer {

namespace {
struct Unit {
    int small = kSymbolPaletteSmall96;
    int large = kSymbolPaletteLarge96;
};
Unit& unit()
{
    static Unit u;
    return u;
}
} // namespace

int ScaleToDpi(int size96, int dpi)
{
    if (dpi <= 0 || dpi == 96)
        return size96;
    const qint64 p = static_cast<qint64>(size96) * dpi;
    // Adding 48, half of 96, rounds to the nearest: 50 at 120 dpi gives 6048 / 96 = 63, not 62.
    return static_cast<int>((p + 48) / 96);
}

void PrepareMainWindowUnit(int dpi)
{
    Unit& u = unit();
    u.small = ScaleToDpi(kSymbolPaletteSmall96, dpi);
    u.large = ScaleToDpi(kSymbolPaletteLarge96, dpi);
    RegisterScreenCursor(kCursorDragCopy, QCursor(Qt::DragCopyCursor));
    RegisterScreenCursor(kCursorHandGrab, QCursor(Qt::OpenHandCursor));
}

int SymbolPaletteSmall() { return unit().small; }
int SymbolPaletteLarge() { return unit().large; }

QString RequiredAuxiliariesFormat() { return QStringLiteral("FERLAN5 RequiredAuxiliaries FORMAT"); }

} // namespace fer
