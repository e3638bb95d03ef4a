#include "mainwindow/main_window.h"
#include "projectwindow/project_window.h"

#include <QTimer>

#include "helpers/cir_predicates.h"
#include "helpers/common_utils.h"
#include "helpers/help_topics.h"
#include "helpers/instance_check.h"
#include "helpers/timing_log.h"
#include "mainwindow/command_line.h"
#include "mainwindow/folders.h"
#include "mainwindow/startup_configuration.h"
#include "platform/paths/install_layout.h"

#include <QLoggingCategory>
#include <QMdiArea>

namespace fer {

Q_LOGGING_CATEGORY(lcInstance, "fer.instance")

TMainFerlan5::TMainFerlan5(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    m_mdi = new QMdiArea(this);
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_mdi);
    resize(1200, 800);
    // Option set-up: the style lists offer the kinds 1 to 10.
    AllowedStyleKinds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The start-up trace names only the steps that ran: the window builds no menu.
    if (TraceLevel > 0) {
        const QString trace = StartupTraceFile();
        const QString rule(60, QLatin1Char('='));
        WriteTraceLine(trace, rule, true);
        WriteTraceLine(trace, rule, true);
    }
}

QString TMainFerlan5::GetRepCFG() const { return Folders().GetRepCFG(); }

QString TMainFerlan5::GetRepBase() const { return Folders().GetRepBase(); }

void TMainFerlan5::GetRepFolios(QString& folder) const { Folders().GetRepFolios(folder); }

void TMainFerlan5::GetModelAfrFileName(QString& path) const { Folders().GetModelAfrFileName(path); }

void TMainFerlan5::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // "Initialisation aide & remarques": the help topics named after the program.
    LoadHelpTopics(this, GetRepCFG() + QStringLiteral("Pravelo.txt"));
    // The files of the command line open once the window shows, later ones as they come.
    connect(this, &TMainFerlan5::pendingFilesChanged, this, &TMainFerlan5::OpenPendingFiles, Qt::QueuedConnection);
    QTimer::singleShot(0, this, &TMainFerlan5::OpenPendingFiles);
}

void TMainFerlan5::OpenPendingFiles()
{
    if (!m_pendingFiles)
        return;
    const QStringList files = m_pendingFiles->items();
    m_pendingFiles->Clear();
    for (const QString& f : files)
        OpenProjectWindow(m_mdi, f);
}

TMainFerlan5::~TMainFerlan5()
{
    if (TimingLog)
        TimingLog->Fermer_fichier(true);
}

void TMainFerlan5::ProcessCommandLine(const platform::TStringList& items)
{
    const TCommandLine line = ParseCommandLine(items, platform::programFilePath());
    if (!line.files.isEmpty() && !m_pendingFiles) {
        m_pendingFiles = std::make_unique<platform::TStringList>();
        m_pendingFiles->SetSorted(true);
        m_pendingFiles->SetDuplicates(platform::TDuplicates::dupIgnore);
    }
    for (const QString& f : line.files) {
        m_pendingFiles->Add(f);
        qCInfo(lcInstance).noquote() << "Pending file:" << f;
    }
    if (!line.templateFile.isEmpty())
        m_pendingTemplate = line.templateFile;
    if (!line.bimFile.isEmpty())
        m_pendingBim = line.bimFile;
    if (!line.files.isEmpty() || !line.templateFile.isEmpty() || !line.bimFile.isEmpty())
        emit pendingFilesChanged();
}

void TMainFerlan5::AppHook()
{
    platform::TStringList list;
    GetInstanceCmdLine(&list);
    ClearInstanceCmdLine();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (list.Count() > 1)
        ProcessCommandLine(list);
}

} // namespace fer
