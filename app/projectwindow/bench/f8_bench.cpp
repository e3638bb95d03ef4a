// Benchmark (run by hand, not a test): the interactive global calculation
// (F8) of a project window shown on the offscreen platform, on a written tree
// of 9,091 final circuits (9,999 circuits on 909 boards), from the call to the
// message "Calcul achevé.", against the silent calculation of the same
// project. The dialog runs in its own mode without stops; its "&Calculer" is
// pressed as soon as it shows. Goal: within 1.3 times the silent calculation
// (median of 5). Prints the results digest of both runs (they must be equal).
//   f8_bench [finals] [rounds] [silent|window]
// (the third argument runs one of the two alone, for a profile).
#include "bench_goals.h"
#include "sized_project.h"
#include "tree_description.h"

#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "globalcalc/calc_global.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/sample_project.h"
#include "services/folders.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace fer;

namespace {

using bench::Median;

// Presses "&Calculer" once the dialog shows, "&Fermer" once it ends.
struct TDriver {
    bool started = false, closed = false, pressing = false;
    QTimer timer;
    void Tick()
    {
        auto* dlg = qobject_cast<TFCalcGlobal*>(QApplication::activeModalWidget());
        if (!dlg || closed || pressing)
            return;
        if (!started) {
            started = true;
            dlg->ckArretCir->setCurrentIndex(2); // never stop
            Press(dlg->Button1);
        } else if (dlg->CloseCaption() == QLatin1String("&Fermer")) {
            closed = true;
            Press(dlg->Button3);
        }
    }
    void Press(QPushButton* button)
    {
        pressing = true;
        QMetaObject::invokeMethod(
            button,
            [this, button] {
                pressing = false;
                button->click();
            },
            Qt::QueuedConnection);
    }
    void Start()
    {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
        timer.start();
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer clock;
    double endedAt = -1;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        if (s.instruction.contains(QStringLiteral("Calcul achevé.")) || s.content.contains(QStringLiteral("Calcul achevé.")))
            endedAt = double(clock.nsecsElapsed()) / 1e6;
        else
            std::fprintf(stderr, "message: %s %s\n", qPrintable(s.instruction), qPrintable(s.content));
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    const QString config = stage + QStringLiteral("/share/ferlan/Config");
    const int finals = argc > 1 ? std::atoi(argv[1]) : 9091;
    const int kRounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    const bool silentRounds = only != QLatin1String("window"), windowRounds = only != QLatin1String("silent");
    QTemporaryDir dir;
    Folders().SetFolder(QStringLiteral("CFG"), config + QLatin1Char('/'));
    Folders().SetFolder(QStringLiteral("BASE"), stage + QStringLiteral("/share/ferlan/Base/"));
    SetCatalogueDatabasesFolder(config);
    InstallUpstream();
    // The program's style service, as its main window installs it at the start:
    // without one, each circuit's preparation would build a style service of its own.
    TStyleDef programStyles(nullptr);
    TStyleDef::SetGlobal(&programStyles);
    const QString ini = dir.filePath(QStringLiteral("tree.ini")), model = dir.filePath(QStringLiteral("tree.afr"));
    {
        QFile f(ini);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bench::TreeDescription(finals).toUtf8());
    }
    QString error;
    if (!WriteSampleProject(ini, model, QString(), &error)) {
        std::fprintf(stderr, "tree not written: %s\n", qPrintable(error));
        return 1;
    }
    std::vector<double> silent, window;
    uint64_t digestSilent = 0, digestWindow = 0;
    int circuits = 0;
    for (int round = 0; round < kRounds; ++round) {
        const QString a = dir.filePath(QStringLiteral("silent%1.afr").arg(round));
        const QString b = dir.filePath(QStringLiteral("window%1.afr").arg(round));
        QFile::copy(model, a);
        QFile::copy(model, b);
        if (silentRounds) {
            // The same project window, not shown, calculated silently.
            TProjectWindow w;
            if (!w.Open(a))
                return 1;
            QElapsedTimer t;
            t.start();
            CalculGlobalAffaire(w.Document(), false, false);
            silent.push_back(double(t.nsecsElapsed()) / 1e6);
            digestSilent = bench::ResultsDigest(w.Document());
            circuits = w.Document().Circuits().Count();
            w.Document().SetAffModified(false);
        }
        if (windowRounds) {
            TProjectWindow w;
            if (!w.Open(b))
                return 1;
            w.show();
            QApplication::processEvents();
            TDriver driver;
            driver.Start();
            endedAt = -1;
            clock.start();
            CalculGlobalAffaire(w.Document(), true, false);
            if (endedAt < 0 || !driver.closed) {
                std::fprintf(stderr, "the interactive run did not end with \"Calcul achevé.\"\n");
                return 1;
            }
            window.push_back(endedAt);
            digestWindow = bench::ResultsDigest(w.Document());
            w.Document().SetAffModified(false);
        }
    }
    std::printf("global calculation of a written tree of %d circuits (%d final), %d rounds:\n", circuits, finals,
                kRounds);
    if (silentRounds)
        bench::PrintRuns("silent", silent);
    if (windowRounds)
        bench::PrintRuns("F8 in the window, to \"Calcul achevé.\"", window);
    if (!silentRounds || !windowRounds)
        return 0;
    std::printf("  results digest: silent %016llx, window %016llx%s\n", static_cast<unsigned long long>(digestSilent),
                static_cast<unsigned long long>(digestWindow), digestSilent == digestWindow ? "" : "  DIFFER");
    if (digestSilent != digestWindow)
        ++bench::failures;
    bench::Report("F8 in the window (goal 1.3 x the silent calculation)", Median(window), 1.3 * Median(silent));
    return bench::failures == 0 ? 0 : 1;
}
