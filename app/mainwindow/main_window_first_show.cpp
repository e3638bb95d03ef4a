// Steps of the main window's first showing: the report of a failed creation
// stage and the state the command surfaces and the configuration folder are
// left in before the window is initialised.
#include "mainwindow/main_window.h"

#include "helpers/message_dialogs.h"
#include "services/creation_stages.h"
#include "services/folders.h"
#include "mainwindow/splash_box.h"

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
    TSplashBox::FreeSplash();
    // These failures have shown their own message.
    const bool silent = StartupCode == 1001 || (StartupCode >= 1018 && StartupCode <= 1023);
    if (!ErreurSignalee && !silent)
        MessageDlgEx(
            QStringLiteral("%1 (Code: %2)").arg(QStringLiteral("Erreur au chargement de Pravelo")).arg(StartupCode),
            mtError, btn(mbOK), 0, nullptr, true);
    ErreurSignalee = true;
    QTimer::singleShot(0, this, &QWidget::close);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
}

void TMainFerlan5::prepareFirstShowing()
{
    // The view bars and the folio mode wait for the views that need them.
    for (const char* bar : {"dxBarRecherche", "dxBarDisp", "dxBarUGen"})
        if (QToolBar* tb = m_surfaces.toolbars.value(QString::fromLatin1(bar)))
            tb->hide();
    m_surfaces.setVisible(QStringLiteral("ActSchemaFolios"), false);
    m_surfaces.setVisible(QStringLiteral("dxbarBtnSchemaFolios"), false);
    // The ribbon opens on its home tab; the folio, enclosure and route tabs show with their views.
    if (m_surfaces.ribbon)
        m_surfaces.ribbon->setCurrentIndex(m_surfaces.tabIndex.value(QStringLiteral("dxRibbonAccueil")));
    for (const char* tab : {"dxRibbonFolios", "dxRibbonMeArmoire", "dxRibbonChemins"})
        m_surfaces.setVisible(QString::fromLatin1(tab), false);
    // A stale docking layout is never reused.
    const QString cfg = GetRepCFG();
    if (!cfg.isEmpty())
        QFile::remove(cfg + QStringLiteral("CustomTabbedDockingLayout.ini"));
    refreshRecentMenu();
}

} // namespace fer
