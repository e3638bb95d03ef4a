// Benchmark of the full command-state refresh: six sample projects open in
// the main window, then UpdateMenuItems (every rule applied) many times.
// Goal: under 5 ms a refresh. Not a test: run by hand (it works in a
// temporary folder of its own, over the staged program data).
#include "bench_installation.h"
#include "helpers/language_module.h"
#include "helpers/program_identity.h"
#include "mainwindow/main_window.h"
#include "mainwindow/startup_configuration.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace fer;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    bench::UsePrivateRegistry(root);
    QDir().mkpath(root + QStringLiteral("/home"));
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
    const QString versionKey = bench::UseProgramVersion();
    bench::RegisterInstallation(versionKey, root, stage + QStringLiteral("Config/"), stage + QStringLiteral("Base/"));
    SaveLocaleOverride(QStringLiteral("FRA"));
    // Boxes are answered at once and named, so that the run never waits.
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot& s) {
        std::printf("box: %s %s\n", qPrintable(s.instruction), qPrintable(s.content.left(120)));
        return platform::DialogAnswer{};
    });
    // No folder is asked for.
    StartupUi().chooseDataFolder = [](const QString&, QString&) { return false; };
    InitStartupConfig();

    TMainFerlan5 window;
    window.show();
    QCoreApplication::processEvents();
    for (int i = 1; i <= 6; ++i) {
        const QString copy = QDir(root).filePath(QStringLiteral("p%1.afr").arg(i));
        QFile::copy(stage + QStringLiteral("Samples/Exemple.afr"), copy);
        QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::WriteOwner);
        window.OpenOrCreateDocument(copy, false, false);
    }
    std::printf("project windows open: %d (refresh %s)\n", static_cast<int>(window.ProjectWindows().size()),
                window.FerlanInitialized && !window.GetBusy() && !window.GetIsDlgEnCours() && !window.InPrinting()
                    ? "runs"
                    : "is held");
    const int runs = 1000;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i)
        window.UpdateMenuItems();
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6 / runs;
    std::printf("%-40s %8.3f ms %s\n", "full command-state refresh", ms,
                ms < 5.0 ? "(goal met)" : "(over the 5 ms goal)");
    return ms < 5.0 ? 0 : 1;
}
