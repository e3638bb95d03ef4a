// Bakmora: archives the data folders of an installed product into zip files
// (one per folder, in its sub-folder "Backup").
//   Bakmora <product key> <version> <base folder> <folder list>
#include "backup_options.h"
#include "backup_run.h"
#include "progress_window.h"

#include "platform/dialogs/task_dialog.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const bakmora::TBackupOptions options = bakmora::ReadArguments(arguments);
    const QStringList folders = bakmora::FoldersToArchive(options);
    if (!bakmora::ShouldRun(options, folders))
        return 0;

    bakmora::TProgressWindow window;
    window.show();
    const QString programFile = QCoreApplication::applicationFilePath();
    QTimer::singleShot(1000, &window, [&] {
        bakmora::TBackupHooks hooks;
        hooks.progress = [&](const QString& item, int percent) { window.Report(item, percent); };
        hooks.animate = [&](bool working) { window.SetWorking(working); };
        hooks.showMessage = [&](const QString& message) {
            platform::TTaskDialog box;
            box.Title = QStringLiteral("Backup");
            box.Content = message;
            box.Icon = platform::TTaskDialogIcon::tiWarning;
            box.CommonButtons = platform::cbOK;
            box.ModalParent = &window;
            box.Execute();
        };
        bakmora::RunBackup(options, folders, programFile, hooks);
        window.close();
        QCoreApplication::quit();
    });
    return app.exec();
}
