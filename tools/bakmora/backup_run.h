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
// for beside the program. Returns the results, one per folder.
QList<TArchiveResult> RunBackup(const TBackupOptions& options, const QStringList& folders, const QString& programFile,
                                const TBackupHooks& hooks);

} // namespace bakmora
