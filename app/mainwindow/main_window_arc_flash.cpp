// The main window's arc-flash command: the study of every board of the
// active project in the study window.
#include "mainwindow/main_window.h"

#include "editing/arc_flash_data.h"
#include "projectwindow/mdi_child.h"

namespace fer {

void TMainFerlan5::setUpArcFlashCommand()
{
    m_commandHandlers.insert(QStringLiteral("ActDistArcFlash"), [this](TMDIChild* target) {
        if (target && Settings().ArcFlashActif)
            ArcFlashDistrib(*target, nullptr, nullptr, this);
    });
}

} // namespace fer
