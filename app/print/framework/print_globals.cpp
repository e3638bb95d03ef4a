/*
 * Defines the shared printing flags and measures the screen's vertical resolution.
 */
#include "print/framework/print_globals.h"


#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace fer {

bool GraphicExportActive = false;
uint8_t CurrentFolioCharSet = 1;
bool UseGDIPlus = true;

int ScreenPixelsPerInch()
{
    // Without a QGuiApplication no screen is asked; a tiny resolution still gives 1, never 0.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return std::max(1, int(std::lround(s->logicalDotsPerInchY())));
    return 96;
}

} // namespace fer
