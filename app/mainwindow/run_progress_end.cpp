#include "mainwindow/run_progress_end.h"

#include "helpers/fer_exceptions.h"
#include "mainwindow/main_window.h"

namespace fer {

void EndRunProgress(TMainFerlan5& main, TMDIChild& child)
{
    try {
        main.Progress(&child, 0, QString(), 0, 0);
    } catch (const ECloseMIChild&) {
        // The line is cleared all the same; the window went during the run.
    }
}

} // namespace fer
