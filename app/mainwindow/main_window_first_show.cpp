// Steps of the main window's first showing: the report of a failed creation
// stage or showing, and the state the command surfaces and the configuration
// folder are left in before the window is initialised.
#include "mainwindow/main_window.h"

#include "helpers/message_dialogs.h"
#include "services/creation_stages.h"
#include "services/folders.h"
#include "mainwindow/splash_box.h"
#include "platform/dialogs/unattended.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace fer {

bool TMainFerlan5::reportCreationFailure()
{
    if (StartupCode == 0)
        return true;
    // These failures have shown their own message.
    const bool silent = StartupCode == 1001 || (StartupCode >= 1018 && StartupCode <= 1023);
    endFailedShowing(silent ? QString() : QStringLiteral("Erreur au chargement de Pravelo"), false);
    return false;
}

void TMainFerlan5::endFailedShowing(const QString& message, bool evenEmpty)
{
    TSplashBox::FreeSplash();
    if (!ErreurSignalee && (evenEmpty || !message.isEmpty()))
        MessageDlgEx(QStringLiteral("%1 (Code: %2)").arg(message).arg(StartupCode), mtError, btn(mbOK), 0, nullptr,
                     true);
    // Without a user the run's end is told once, even after a failure that
    // showed its own box: the first box says what went wrong, the last what
    // it led to.
    if (platform::Unattended::active() && !m_runEndReported) {
        QString why = message.isEmpty() ? platform::Unattended::lastText() : message;
        const QString first = platform::Unattended::texts().value(0);
        if (!first.isEmpty() && first.simplified() != why.simplified())
            why = first + QStringLiteral(" ; ") + why;
        reportRunEnd(QStringLiteral("le démarrage de Pravelo a échoué : ") + why, 1);
    }
    ErreurSignalee = true;
    QTimer::singleShot(0, this, &QWidget::close);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

void TMainFerlan5::prepareFirstShowing()
{
    // The view bars wait for the views that need them.
    for (const char* bar : {"dxBarRecherche", "dxBarDisp", "dxBarUGen"})
        if (QToolBar* tb = m_surfaces.toolbars.value(QString::fromLatin1(bar)))
            tb->hide();
    // A stale docking layout is never reused.
    const QString cfg = GetRepCFG();
    if (!cfg.isEmpty())
        QFile::remove(cfg + QStringLiteral("CustomTabbedDockingLayout.ini"));
    refreshRecentMenu();
    RefreshKeyPanels();
}

} // namespace fer
