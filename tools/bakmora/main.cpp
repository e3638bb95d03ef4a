// Bakmora: archives the data folders of an installed product into zip files
// (one per folder, in its sub-folder "Backup").
//   Bakmora <product key> <version> <base folder> <folder list>
// A folder that cannot be archived is said on the error output (and in a box
// when a user sees the screen); the exit status is then 1.
#include "backup_options.h"
#include "backup_run.h"
#include "progress_window.h"

#include "platform/dialogs/task_dialog.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const bakmora::TBackupOptions options = bakmora::ReadArguments(arguments);
    const QStringList folders = bakmora::FoldersToArchive(options);
    if (!bakmora::ShouldRun(options, folders))
        return 0;

    // The run's end gives the status, not the window's closing.
    app.setQuitOnLastWindowClosed(false);
    bakmora::TProgressWindow window;
    window.show();
    const QString programFile = QCoreApplication::applicationFilePath();
    const bool boxes = bakmora::CanShowMessageBoxes(QGuiApplication::platformName());
    QTimer::singleShot(1000, &window, [&] {
        bakmora::TBackupHooks hooks;
        hooks.progress = [&](const QString& item, int percent) { window.Report(item, percent); };
        hooks.animate = [&](bool working) { window.SetWorking(working); };
        hooks.showMessage = [&](const QString& message) {
            std::fprintf(stderr, "Bakmora : %s\n", message.toLocal8Bit().constData());
            if (!boxes)
                return;
            platform::TTaskDialog box;
            box.Title = QStringLiteral("Sauvegarde");
            box.Content = message;
            box.Icon = platform::TTaskDialogIcon::tiWarning;
            box.CommonButtons = platform::cbOK;
            box.ModalParent = &window;
            box.Execute();
        };
        const int status = bakmora::ExitStatus(bakmora::RunBackup(options, folders, programFile, hooks));
        window.close();
        QCoreApplication::exit(status);
    });
    return app.exec();
}
