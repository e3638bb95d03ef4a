#include "backup_program.h"

namespace bakmora {

TBackupPlan PlanBackup(const QStringList& arguments)
{
    TBackupPlan plan;
    plan.options = ReadArguments(arguments);
    plan.folders = FoldersToArchive(plan.options);
    plan.failure = ArgumentsFailure(plan.options);
    plan.run = ShouldRun(plan.options, plan.folders);
    return plan;
}

int RunPlannedBackup(const TBackupPlan& plan, const QString& programFile, const TBackupHooks& hooks)
{
    if (!plan.failure.isEmpty() && hooks.showMessage)
        hooks.showMessage(plan.failure);
    if (!plan.run)
        return plan.failure.isEmpty() ? 0 : 1;
    // A data folder named that cannot be archived fails the run; the folders
    // the registry names are archived still.
    const int archived = ExitStatus(RunBackup(plan.options, plan.folders, programFile, hooks));
    return plan.failure.isEmpty() ? archived : 1;
}

int RunBakmora(const QStringList& arguments, const QString& programFile, const TBackupHooks& hooks)
{
    return RunPlannedBackup(PlanBackup(arguments), programFile, hooks);
}

} // namespace bakmora
