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
// folder given (`options.baseFolder`) lacking one of the listed sub-folders,
// or holding one that cannot be archived (not a folder, a link leading out
// of the data folder or nowhere, a name leading out by ".."), fails with its
// message (what it holds is archived still); the special files a folder
// holds, the links in it that lead nowhere, and the files removed while it
// is archived, are left out and named in a message without failing it; a
// file that cannot be read, a folder that cannot be listed, or a link
// leading out of the folder, is left out and named, and fails the folder (a
// data folder that cannot be listed is said to be so); a settings file that
// cannot be read is said, the default masks are used and the folder fails.
QList<TArchiveResult> RunBackup(const TBackupOptions& options, const QStringList& folders, const QString& programFile,
                                const TBackupHooks& hooks);
// A listed sub-folder that a data folder lacks or cannot archive.
struct TListedFolder {
    QString item;     // as the list names it
    QString relative; // as it stands in the folder (its letter case found)
    bool missing = false; // nothing stands there
    QString why;      // otherwise, why it cannot be archived, in French
};
// The listed sub-folders (`options.folderItems`) that `folder` lacks or
// cannot archive, in the list's order; empty items are the folder itself. A
// folder this user may not list is not among them (its archiving says it).
QList<TListedFolder> ListedFolderProblems(const TBackupOptions& options, const QString& folder);
// The program's exit status after a run: 0 when every folder was archived, 1 otherwise.
int ExitStatus(const QList<TArchiveResult>& results);
// Whether a failure may wait on a message box: not on a platform nobody
// sees ("offscreen", "minimal"), where the message goes to the error output only.
bool CanShowMessageBoxes(const QString& platformName);

} // namespace bakmora
