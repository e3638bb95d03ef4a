#include "mainwindow/run_progress_end.h"

#include "helpers/fer_exceptions.h"
#include "mainwindow/main_window.h"

#include <QDir>

namespace fer {

void EndRunProgress(TMainFerlan5& main, TMDIChild& child, const QString& outcome)
{
    try {
        main.Progress(&child, 0, outcome, 0, 0);
    } catch (const ECloseMIChild&) {
        // The line is cleared all the same; the window went during the run.
    }
}

QString PrintedOutcome(bool toPdf, const QString& pdfFile, const QString& printer)
{
    if (toPdf)
        return QStringLiteral("Dossier écrit dans %1").arg(QDir::toNativeSeparators(pdfFile));
    return QStringLiteral("Dossier envoyé à l'imprimante %1").arg(printer);
}

} // namespace fer
