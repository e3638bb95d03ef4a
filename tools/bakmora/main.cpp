// Bakmora: archives the data folders of an installed product into zip files
// (one per folder, in its sub-folder "Backup").
//   Bakmora <product key> <version> <base folder> <folder list>
// A folder that cannot be archived (a data folder or a listed folder that
// does not exist or is not a folder, what cannot be read or leads out of the
// data folder) is said on the error output (and in a box when a user sees
// the screen); the exit status is then 1. Started without an
// argument, it says how it is started and ends with 1.
#include "backup_program.h"
#include "progress_window.h"

#include "platform/dialogs/task_dialog.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {

// A message on the error output, and in a box when a user sees the screen.
void say(const QString& message, bool box, QWidget* parent = nullptr)
{
    std::fprintf(stderr, "Bakmora : %s\n", message.toLocal8Bit().constData());
    if (!box)
        return;
    platform::TTaskDialog dialog;
    dialog.Title = QStringLiteral("Sauvegarde");
    dialog.Content = message;
    dialog.Icon = platform::TTaskDialogIcon::tiWarning;
    dialog.CommonButtons = platform::cbOK;
    dialog.ModalParent = parent;
    dialog.Execute();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc <= 1) {
        say(bakmora::UsageText(), false);
        return 1;
    }
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const bakmora::TBackupPlan plan = bakmora::PlanBackup(arguments);
    const bool boxes = bakmora::CanShowMessageBoxes(QGuiApplication::platformName());
    const QString programFile = QCoreApplication::applicationFilePath();
    if (!plan.run) {
        bakmora::TBackupHooks hooks;
        hooks.showMessage = [&](const QString& message) { say(message, boxes); };
        return bakmora::RunPlannedBackup(plan, programFile, hooks);
    }

    // The run's end gives the status, not the window's closing.
    app.setQuitOnLastWindowClosed(false);
    bakmora::TProgressWindow window;
    window.show();
    QTimer::singleShot(1000, &window, [&] {
        bakmora::TBackupHooks hooks;
        hooks.progress = [&](const QString& item, int percent) { window.Report(item, percent); };
        hooks.animate = [&](bool working) { window.SetWorking(working); };
        hooks.showMessage = [&](const QString& message) { say(message, boxes, &window); };
        const int status = bakmora::RunPlannedBackup(plan, programFile, hooks);
        window.close();
        QCoreApplication::exit(status);
    });
    return app.exec();
}
