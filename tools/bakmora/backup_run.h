#pragma once
// The whole backup: every folder archived in turn; a folder that fails gives
// its message (through `showMessage`) and the next one is archived.
#include "backup_options.h"
#include "folder_archiver.h"

#include <functional>

namespace bakmora {

struct TBackupHooks {
    TProgressFunction progress;
    std::function<void(const QString& message)> showMessage;
    std::function<void(bool working)> animate; // started before a folder, stopped after it
};

// Archives `folders` in order; `programFile` names the settings file looked
// for beside the program. Returns the results, one per folder. The data
// folder given (`options.baseFolder`) lacking one of the listed sub-folders
// fails with its message (what it holds is archived still); the special
// files a folder holds, and those removed while it is archived, are left
// out and named in a message without failing it; a file that cannot be read,
// or a folder that cannot be listed, is left out and named, and fails the
// folder (a data folder that cannot be listed is said to be so).
QList<TArchiveResult> RunBackup(const TBackupOptions& options, const QStringList& folders, const QString& programFile,
                                const TBackupHooks& hooks);
// The listed sub-folders (`options.folderItems`) that `folder` lacks, in
// the list's order; empty items are the folder itself.
QStringList MissingListedFolders(const TBackupOptions& options, const QString& folder);
// The program's exit status after a run: 0 when every folder was archived, 1 otherwise.
int ExitStatus(const QList<TArchiveResult>& results);
// Whether a failure may wait on a message box: not on a platform nobody
// sees ("offscreen", "minimal"), where the message goes to the error output only.
bool CanShowMessageBoxes(const QString& platformName);

} // namespace bakmora
