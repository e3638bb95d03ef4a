// Project window: the rewrite of a project that its opening repaired or that
// came from a very old version, under the name the opening chose, so that the
// file as read stays untouched; the project is then read again from the new file.
#include "projectwindow/mdi_child.h"

#include "document/backup_names.h"
#include "helpers/message_dialogs.h"
#include "platform/files/durable_file.h"
#include "services/main_window_services.h"
#include "services/save_info_preference.h"

#include <QFileInfo>

namespace fer {

namespace {

// The file `name` of the version the project was read in (`origin`), kept
// beside it under its version's name before the converted project is written
// over it; false (said) when it cannot be kept.
bool KeepConvertedOriginal(const QString& name, const TCertify& origin, const TCertify& now)
{
    if (!QFileInfo(name).isFile() || (origin.Version == now.Version && origin.Revision == now.Revision))
        return true;
    const QString kept = VersionBackupName(name, origin.Version, origin.Revision);
    if (QFileInfo::exists(kept))
        return true;
    QString error;
    if (platform::LinkOrCopyFile(name, kept, &error))
        return true;
    ShowMessageEx(QStringLiteral("Le fichier de sauvegarde de l'affaire %1 ne peut être créé\r(%2)\rL'affaire convertie "
                                 "n'est pas réécrite sous son nom.")
                      .arg(name, error));
    return false;
}

} // namespace

void TMDIChild::RewriteRecupFile()
{
    QString name = FNewNameForRecup;
    // A converted project written over the file it was read from: the file
    // of its version is kept first, as every conversion keeps it (name_V50.afr).
    if (!name.isEmpty() && !KeepConvertedOriginal(name, FOrigineVersion, FAutentic)) {
        FFlag_REWRITEFILE = false;
        FNewNameForRecup.clear();
        return;
    }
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
