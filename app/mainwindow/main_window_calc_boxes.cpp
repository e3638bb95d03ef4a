// The calculation tool boxes of the ribbon group "Boîtes à calculs": found
// once at start-up, shown only when found, started without waiting.
#include "mainwindow/main_window.h"

#include "circuitsheet/gradimo_launch.h"
#include "helpers/message_dialogs.h"
#include "helpers/program_launch.h"
#include "mainwindow/splash_box.h"
#include "services/folders.h"
#include "services/usage_analytics.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>

namespace fer {

void TMainFerlan5::InitCalcBoxes()
{
    BoxInited = 0;
    TSplashBox::SetStatus(QStringLiteral("Initialisation boîtes à calculs"));
    m_calcBoxes = FindCalcBoxes();
    for (const TCalcBox& box : m_calcBoxes) {
        m_surfaces.setVisible(box.action, box.visible);
        if (QAction* a = Command(box.action)) {
            a->setEnabled(box.visible && !box.program.isEmpty());
            if (box.code == 1006)
                a->setToolTip(QStringLiteral("Choix technique de matériel"));
        }
        if (box.visible)
            ++BoxInited;
        m_commandHandlers.insert(box.action, [this, code = box.code](TMDIChild*) {
            for (const TCalcBox& b : m_calcBoxes)
                if (b.code == code)
                    StartCalcBox(b);
        });
    }
}

void TMainFerlan5::StartCalcBox(const TCalcBox& box)
{
    if (box.program.isEmpty())
        return;
    if (!box.page.isEmpty())
        ReportUsagePage(box.page);
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    switch (box.code) {
    case 1005:
        // Gradimo: the program's file name and the catalogue folder.
        StartGradimo(box.program, GradimoArguments(self, Folders().RepBase()), this);
        break;
    case 1006:
        if (QString error; !StartDetachedProgram(box.program, TkrBoxArguments(), error))
            ShowMessageEx(error, this);
        break;
    case 1009:
        // The HV box is never offered here.
        break;
    default:
        // Started directly, not through a shell: the path comes from the registry.
        if (QString error; !StartDetachedProgram(box.program, CalcBoxArguments(box, self), error))
            ShowMessageEx(error, this);
    }
}

} // namespace fer
