// Benchmark of the start-up configuration and the settings stores: a fresh
// account's full restore from the installation, then the restore and the save
// of the nine stores over a populated registry. Goal: each under 50 ms.
// Not a test: run by hand (it works in a temporary folder of its own).
#include "bench_installation.h"
#include "helpers/language_module.h"
#include "helpers/program_identity.h"
#include "services/folders.h"
#include "mainwindow/main_settings_stores.h"
#include "mainwindow/startup_configuration.h"
#include "platform/registry/registry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace fer;

namespace {

// Lays out a small installation of empty files in a temporary folder, describes it in a private
// registry and times the start-up configuration against it. touch makes the files, and report
// turns a measured time into milliseconds per run and hands it back for main to judge. The private
// registry has to be in place before the first key is written, and the machine keys committed
// before InitStartupConfig reads them. The stores are timed last, once a first restore and save
// have filled their values.
void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// Gives the mean, not a median: 400,000,000 ns over 20 runs is 20 ms. Exactly 50 ms counts as
// over, here and in main.
double report(const char* what, qint64 nanos, int runs)
{
    const double ms = static_cast<double>(nanos) / 1e6 / runs;
    std::printf("%-40s %8.2f ms %s\n", what, ms, ms < 50.0 ? "(goal met)" : "(over the 50 ms goal)");
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString root = dir.path();
    bench::UsePrivateRegistry(root);
    const QString install = root + QStringLiteral("/share/ferlan/");
    for (const char* sub : {"Config", "Base", "Folios", "Logos", "Schemas", "Demos"})
        QDir().mkpath(install + QLatin1String(sub));
    // The files have no content, so only their presence can matter to the start-up.
    for (const char* file :
         {"Pravelo.fbt", "Pravelo.bib", "Normes.nrm", "PROTECT.NCO", "PROTECT.PTC", "MONNAIES.DAT", "Pravelo.cdb"})
        touch(install + QStringLiteral("Config/") + QLatin1String(file));
    touch(install + QStringLiteral("Base/PraveloDB.inf"));
    const QString versionKey = bench::UseProgramVersion();
    {
        // The machine keys are written under one batch and committed together at the end of the
        // block.
        platform::TRegistryBatch batch(platform::HKEY::HKEY_LOCAL_MACHINE);
        platform::TRegistry lm(platform::HKEY::HKEY_LOCAL_MACHINE);
        lm.OpenKey(versionKey, true);
        lm.WriteString(QStringLiteral("ResetUsersKeys"), QStringLiteral("True"));
        lm.OpenKey(versionKey + QStringLiteral("\\Options"), true);
        lm.WriteString(QStringLiteral("AFR"), QString());
        lm.OpenKey(versionKey + QStringLiteral("\\FRA"), true);
        for (const char* k : {"CFG", "BASE", "FOLIOS", "LABELS", "ORVOSCHEMA"})
            lm.WriteString(QLatin1String(k), install + QStringLiteral("Config/"));
        lm.WriteString(QStringLiteral("DefaultNorme"), QStringLiteral("C1510002"));
        batch.Commit();
    }
    SaveLocaleOverride(QStringLiteral("FRA"));

    bool over = false;
    QElapsedTimer t;
    t.start();
    // Timed once only, since it fills the account and a second call would no longer meet a fresh
    // one.
    InitStartupConfig();
    // The comparison binds tighter than |=, so report runs and prints for each step, even after an
    // earlier one was over.
    over |= report("fresh account: full restore", t.nsecsElapsed(), 1) >= 50.0;

    TMainSettings settings;
    TFolders folders;
    TMainSettingsStores stores(settings, folders, versionKey, QStringLiteral("Software\\Lumet\\pravelo"),
                               QStringLiteral("FRA"));
    stores.RestoreAll();
    // Not timed: without it the first timed restore would meet values not yet written and differ
    // from the other 19.
    stores.SaveAll(); // every value now exists
    const int runs = 20;
    t.restart();
    for (int i = 0; i < runs; ++i)
        stores.RestoreAll();
    over |= report("nine stores: restore (populated)", t.nsecsElapsed(), runs) >= 50.0;
    t.restart();
    for (int i = 0; i < runs; ++i)
        stores.SaveAll();
    over |= report("nine stores: save", t.nsecsElapsed(), runs) >= 50.0;
    // One step over its goal is enough for exit code 1.
    return over ? 1 : 0;
}
