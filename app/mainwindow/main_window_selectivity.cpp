// The outside selectivity program that the main window starts: it does not
// outlive the window.
#include "mainwindow/main_window.h"

#include <QProcess>

namespace fer {

void TMainFerlan5::SetBoxSelectivite(QProcess* process) { m_boxSelectivite = process; }

QProcess* TMainFerlan5::BoxSelectivite() const { return m_boxSelectivite.data(); }

void TMainFerlan5::CloseBoxSelectivite()
{
    QProcess* process = m_boxSelectivite.data();
    m_boxSelectivite.clear();
    if (!process || process->state() == QProcess::NotRunning)
        return;
    // Ended at once and not waited for: the window is closing.
    process->kill();
    process->waitForFinished(1000);
}

} // namespace fer
