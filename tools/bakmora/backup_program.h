#pragma once
// The program's run from its arguments to its exit status, without its
// window: main shows the window and starts the run one second after it;
// the tests call the same functions.
#include "backup_options.h"
#include "backup_run.h"

namespace bakmora {

struct TBackupPlan {
    TBackupOptions options;
    QStringList folders; // the folders to archive
    QString failure;     // what the arguments ask that cannot be done (ArgumentsFailure)
    bool run = false;    // whether anything is archived (and the window shown)
};

// What the arguments (without the program name) ask.
TBackupPlan PlanBackup(const QStringList& arguments);
// Runs a plan: a plan that archives nothing ends at once, with 1 and its
// failure said when there is one, else 0; otherwise the failure is said,
// the folders archived (RunBackup) and the exit status returned: 1 when the
// arguments or a folder failed, else 0.
int RunPlannedBackup(const TBackupPlan& plan, const QString& programFile, const TBackupHooks& hooks);
// Both in turn, as the program runs without its window and its start timer.
int RunBakmora(const QStringList& arguments, const QString& programFile, const TBackupHooks& hooks);

} // namespace bakmora
