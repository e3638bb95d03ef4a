#include "mainwindow/program_entry.h"

#include "helpers/cir_predicates.h"
#include "helpers/fer_exceptions.h"
#include "helpers/instance_check.h"
#include "helpers/message_dialogs.h"
#include "helpers/start_sequence.h"
#include "helpers/timing_log.h"
#include "mainwindow/main_window.h"
#include "mainwindow/startup_configuration.h"
#include "platform/registry/registry.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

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

} // namespace

int ProgramEntry(QApplication& app)
{
    if (RunStartSequence(DefaultStartSteps(QCoreApplication::arguments())))
        return 0;
    int code = 0;
    try {
        StartupConfigurationInit();
        QApplication::setApplicationDisplayName(QString::fromUtf8(kApplicationTitle));
        try {
            startTimingLog();
        } catch (const std::exception& e) {
            ShowMessageEx(QString::fromUtf8(e.what()));
            CloseInstanceCheck();
            return 1;
        }
        TMainFerlan5 window;
        QObject::connect(&instanceNotifier(), &InstanceNotifier::InstanceMessage, &window, &TMainFerlan5::AppHook);
        platform::TStringList own;
        for (const QString& a : QCoreApplication::arguments())
            own.Add(a);
        window.ProcessCommandLine(own);
        window.show();
        code = app.exec();
    } catch (const EFerFileSilence&) {
        code = 1;
    } catch (const EFerError& e) {
        ShowMessageEx(e.message());
        code = 1;
    }
    TimingLog = nullptr;
    DM_LOG.reset();
    CurrentStandardName.clear();
    CloseInstanceCheck();
    return code;
}

} // namespace fer
