#include "mainwindow/main_window.h"

#include "helpers/instance_check.h"
#include "helpers/timing_log.h"
#include "mainwindow/command_line.h"
#include "platform/paths/install_layout.h"

#include <QLoggingCategory>
#include <QMdiArea>

namespace fer {

Q_LOGGING_CATEGORY(lcInstance, "fer.instance")

TMainFerlan5::TMainFerlan5(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(QString::fromUtf8(kApplicationTitle));
    m_mdi = new QMdiArea(this);
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    setCentralWidget(m_mdi);
    resize(1200, 800);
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
