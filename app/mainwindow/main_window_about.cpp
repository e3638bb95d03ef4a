// The about box and the system information window of the main window.
#include "mainwindow/main_window.h"

#include "mainwindow/about_box.h"
#include "mainwindow/sys_infos_form.h"
#include "platform/dialogs/modal_dialogs.h"

namespace fer {

void TMainFerlan5::setUpAboutCommands()
{
    m_commandHandlers.insert(QStringLiteral("ActHelpAbout"), [this](TMDIChild*) {
        TAboutBox box(this);
        platform::ExecDialog(box);
    });
    m_commandHandlers.insert(QStringLiteral("ActMaintenanceInfoSys"), [this](TMDIChild*) { ShowSysInfos(this); });
}

} // namespace fer
