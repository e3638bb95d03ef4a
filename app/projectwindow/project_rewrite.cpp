// Project window: the rewrite of a project that its opening repaired or that
// came from a very old version, under the name the opening chose, so that the
// file as read stays untouched; the project is then read again from the new file.
#include "projectwindow/mdi_child.h"

#include "services/main_window_services.h"
#include "services/save_info_preference.h"

namespace fer {

void TMDIChild::RewriteRecupFile()
{
    QString name = FNewNameForRecup;
    // 1. No question about the project's information, the window saving before it closes.
    const bool askInfos = AskInfosOnSave();
    SetAskInfosOnSave(false);
    SaveBeforeClose = true;
    // 2. The project written under its new name; the question's setting back whatever happens.
    bool saved = false;
    try {
        saved = !name.isEmpty() && WriteFile(name);
    } catch (...) {
        SaveBeforeClose = false;
        SetAskInfosOnSave(askInfos);
        FFlag_REWRITEFILE = false;
        FLoadAborted = true;
        throw;
    }
    SaveBeforeClose = false;
    SetAskInfosOnSave(askInfos);
    FLoadAborted = !saved;
    // 3. The new name goes to the recent files.
    if (!name.isEmpty())
        if (TMainWindowServices* main = MainWindowServices())
            main->AddRecentFile(name);
    // 4. The rewrite is over; the reading that follows is forced and imports nothing.
    FFlag_REWRITEFILE = false;
    FNewNameForRecup.clear();
    FFlag_LectureForcee = true;
    const bool noImport = FNePasExecuterImport;
    FNePasExecuterImport = true;
    // 5. The project read again from the file written.
    if (saved) {
        try {
            SetFileName(name);
        } catch (...) {
            FLoadAborted = true;
        }
    }
    FFlag_LectureForcee = false;
    // 6.
    FNePasExecuterImport = noImport;
}

} // namespace fer
