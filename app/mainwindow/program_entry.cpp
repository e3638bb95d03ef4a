#include "mainwindow/program_entry.h"

#include "controls/images_module.h"
#include "document/folder_removals.h"
#include "controls/standard_icon_style.h"
#include "helpers/cir_predicates.h"
#include "helpers/fer_exceptions.h"
#include "helpers/instance_check.h"
#include "helpers/message_dialogs.h"
#include "helpers/start_sequence.h"
#include "helpers/timing_log.h"
#include "mainwindow/command_images.h"
#include "mainwindow/command_line.h"
#include "mainwindow/event_exceptions.h"
#include "services/fatal_quit.h"
#include "services/folders.h"
#include "services/usage_analytics.h"
#include "mainwindow/main_window.h"
#include "mainwindow/main_window_unit.h"
#include "mainwindow/program_modules.h"
#include "mainwindow/splash_box.h"
#include "mainwindow/startup_configuration.h"
#include "projectwindow/project_window.h"
#include "platform/dialogs/unattended.h"
#include "platform/files/open_file.h"
#include "platform/paths/install_layout.h"
#include "platform/registry/registry.h"
#include "platform/windows/screen_fit.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace fer {

namespace {

// The timing log is written when the option "TimingLog" is set; the file
// lies in the user's data folder.
void startTimingLog()
{
    DM_LOG = std::make_unique<TDM_LOG>();
    platform::TRegistry reg(platform::HKEY::HKEY_CURRENT_USER);
    bool on = false;
    if (reg.OpenKeyReadOnly(OptionsRegKey()) && reg.ValueExists(QStringLiteral("TimingLog"))) {
        try {
            on = reg.ReadInteger(QStringLiteral("TimingLog")) != 0;
        } catch (const platform::ERegistryException&) {
            on = false;
        }
    }
    if (!on)
        return;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(dir);
    if (DM_LOG->Creer_fichier_log(dir + QStringLiteral("/Pravelo_timing.log")))
        TimingLog = DM_LOG.get();
}

void endRun()
{
    EndUsageAnalytics();
    TSplashBox::FreeSplash();
    TimingLog = nullptr;
    DM_LOG.reset();
    FreeProgramModules();
    CurrentStandardName.clear();
    CloseInstanceCheck();
}

} // namespace

int ProgramEntry(QApplication& app)
{
    // The closed projects' working folders go on threads of their own while
    // the run ends; the run waits for them as it returns, on every way out.
    const TFolderRemovalsScope folderRemovals;
    // An exception an event handler lets out is said, never the end of the run.
    InstallEventExceptionReport();
    // Relative names are made absolute against this start's folder, so that a
    // first instance running elsewhere finds them.
    QStringList arguments = AbsoluteCommandLine(QCoreApplication::arguments(), QDir::currentPath());
    // The program's own name is never a file to open: started by a relative
    // path, it no longer resolves once the start-up changes the current folder.
    if (!arguments.isEmpty())
        arguments[0] = platform::programFilePath();
    // A batch run, or a start without a screen: no dialog waits for an answer.
    platform::Unattended::setActive(IsUnattendedRun(arguments, QGuiApplication::platformName()));
    // A batch run without a screen: its windows are shown (their first showing
    // starts the program's work) but nothing paints them.
    const bool unwatched = IsUnwatchedRun(arguments, QGuiApplication::platformName());
    // A settings file that cannot be read is said and never written over: the
    // run goes on with the defaults, kept in memory in its place.
    platform::SetRefusedHivesStandIn(true);
    // A file of the program's own folders that stands there but cannot be
    // read is named as a refused data file, whoever read it.
    platform::SetRefusedReadHandler(ReportRefusedProgramFile);
    // Such a run reads the settings files once, and writes the user's once, as it closes.
    const platform::TRegistryRunScope runSettings(unwatched);
    TSplashBox::SetUnpainted(unwatched);
    // Such a run makes its windows only to run its work: the style's standard
    // images (every tool bar asks for the same one) are made once, before the
    // first widget asks.
    if (unwatched)
        UseStandardIconStyle();
    TProjectWindow::SetUnseenRun(unwatched);
    // Every window opens on a screen and within it, whatever screen its place
    // was saved on (a run nobody sees has no screen to fit).
    if (!unwatched)
        platform::InstallWindowScreenFit(app);
    // The desktop entry the windows belong to (share/applications/pravelo.desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral("pravelo"));
    // 2. The main window unit's preparations (they have no effect a second start could see).
    PrepareMainWindowUnit(TImagesModule::ScreenDpi());
    // 1. Identity and single-instance check: a second start has handed its
    // command line over. A batch run does its own file, whatever runs beside it.
    if (RunStartSequence(DefaultStartSteps(arguments, IsModeCompare(platform::TStringList(arguments)))))
        return 0;
    int code = 0;
    // A start a user watches keeps what its steps change in the user's
    // settings (the language, the keys a new release renews, the main
    // window's defaults) in memory and writes it once, under the settings'
    // lock, when the main window has been shown: one write of the file and
    // one flush for the start, not one of each for every step.
    std::optional<platform::TRegistryRunScope> startSettings;
    if (!unwatched)
        startSettings.emplace(true);
    try {
        // 3. The start-up configuration; the splash with the standard's logo
        // only when the command line holds no parameter.
        StartupConfigurationInit();
        if (arguments.size() <= 1) {
            TSplashBox::ShowSplash();
            TSplashBox::LoadOMRA(ReadDefaultStdLogo());
            TSplashBox::Complete();
        }
        SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
        // 4.4 The central data module, the image module, then the timing log.
        try {
            CreateProgramModules();
            startTimingLog();
        } catch (const std::exception& e) {
            ShowMessageEx(QString::fromUtf8(e.what()));
            endRun();
            return 1;
        }
        // The command images: the icon theme and the program's own drawings.
        SelectIconTheme(platform::installDataDir() + QStringLiteral("/Icons"),
                        {platform::installRoot() + QStringLiteral("/share/icons")});
        // Every window and the task bar show the program's own icon.
        app.setWindowIcon(ProgramIcon(platform::installDataDir() + QStringLiteral("/Icons")));
        // 4.6 The main window and the message loop.
        TMainFerlan5 window;
        window.SetProgramArguments(arguments);
        QObject::connect(&instanceNotifier(), &InstanceNotifier::InstanceMessage, &window, &TMainFerlan5::AppHook);
        if (unwatched)
            window.setUpdatesEnabled(false);
        window.show();
        startSettings.reset();
        if (!FatalQuitInProgress)
            code = app.exec();
        if (FatalQuitInProgress || window.ErreurSignalee)
            code = 1;
    } catch (const EFerFileSilence&) {
        code = 1;
    } catch (const EFerError& e) {
        ShowMessageEx(e.message());
        code = 1;
    }
    startSettings.reset();
    endRun();
    return code;
}

} // namespace fer
