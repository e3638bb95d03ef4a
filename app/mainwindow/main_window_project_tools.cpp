// The project tools' commands of the main window.
#include "mainwindow/main_window.h"

namespace fer {

void TMainFerlan5::setUpProjectToolCommands()
{
    // Works without a project: a block leaves the typical-block file.
    m_commandHandlers.insert(QStringLiteral("ActCirBlockDel"), [this](TMDIChild*) { ActCirBlockDelExecute(); });
}

} // namespace fer
