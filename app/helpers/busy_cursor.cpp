/*
 * A depth counter lets nested Begin and End calls share one override cursor, set by the first
 * Begin and restored by the last End.
 */
#include "helpers/busy_cursor.h"

#include <QGuiApplication>

namespace fer {

namespace {
int g_depth = 0;
}

void BeginBusyCursor()
{
    if (g_depth == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++g_depth;
}

void EndBusyCursor()
{
    // An End without its Begin leaves the depth at 0.
    if (g_depth <= 0)
        return;
    --g_depth;
    if (g_depth == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::restoreOverrideCursor();
}

int BusyCursorDepth() { return g_depth; }

} // namespace fer
