// Project window: the rewrite of a project that its opening repaired or that
// came from a very old version, under the name the opening chose, so that the
// file as read stays untouched; the project is then read again from the new file.
#include "projectwindow/mdi_child.h"

#include "services/main_window_services.h"

namespace fer {

void TMDIChild::RewriteRecupFile()
{
    QString name = FNewNameForRecup;
    bool saved = false;
    SaveBeforeClose = true;
    try {
        saved = !name.isEmpty() && WriteFile(name);
    } catch (...) {
        SaveBeforeClose = false;
        FFlag_REWRITEFILE = false;
        FLoadAborted = true;
        throw;
    }
    SaveBeforeClose = false;
    FLoadAborted = !saved;
    if (saved) {
        if (TMainWindowServices* main = MainWindowServices())
            main->AddRecentFile(name);
    }
    FFlag_REWRITEFILE = false;
    FNewNameForRecup.clear();
    FFlag_LectureForcee = true;
    const bool noImport = FNePasExecuterImport;
    FNePasExecuterImport = true;
    if (saved) {
        try {
            SetFileName(name);
        } catch (...) {
            FLoadAborted = true;
        }
    }
    FFlag_LectureForcee = false;
    FNePasExecuterImport = noImport;
}

} // namespace fer
