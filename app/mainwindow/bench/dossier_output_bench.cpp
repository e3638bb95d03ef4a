// Benchmark (run by hand, not a test): the default dossier of a written tree
// of final circuits (ten a board, as the sample writer's trees) calculated in
// the main window shown on the offscreen platform, then printed to PDF
// (Ctrl+P, the print window answered with OK) and exported to one DXF drawing
// ("Graphique...", DXF, one file), each as a user runs it, with the wait
// window and its progress shown. Goals for 500 circuits: the PDF within 3 s,
// the DXF within 5 s (median); the 5,000-circuit dossier to PDF within 12 s
// and to DXF within 30 s; a larger tree (9,090 finals: 9,998 circuits) within
// 2.1 times those. Prints min, median and max of the passes (their wall and
// processor times), the files' sizes, and the largest gap between two
// progress paints.
//   dossier_output_bench [finals] [passes] [pdf|dxf|both] [keep-folder]
#include "bench_installation.h"
#include "globalcalc/calc_global.h"
#include "circuits/list_circuits.h"
#include "controls/field_classes_ex.h"
#include "helpers/language_module.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/main_window.h"
#include "mainwindow/startup_configuration.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/print/print_test_hook.h"
#include "platform/print/printer.h"
#include "print/framework/wait_window.h"
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/tree_description.h"
#include "projectwindow/mdi_child.h"
#include "settings/export_graph_form.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace fer;

namespace {

// Shows the wait window whenever one is open, and counts the paints of its
// progress bar and the longest time between two of them.
class TPaintWatch : public QObject {
public:
    int paints = 0;
    double longestGap = 0;
    QElapsedTimer clock;
    double last = -1;
    bool showing = false;
    void Start()
    {
        paints = 0;
        longestGap = 0;
        last = -1;
        clock.start();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The wait window, which the program does not show on this platform, shown as on a screen.
        if (QWidget* wait = GetFormAttente(); wait && wait->isHidden() && !showing) {
            showing = true;
            wait->show();
            showing = false;
        }
        if (event->type() == QEvent::Paint && qobject_cast<QProgressBar*>(watched)) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (window && window == GetFormAttente()) {
                ++paints;
                const double now = double(clock.nsecsElapsed()) / 1e6;
                if (last >= 0)
                    longestGap = std::max(longestGap, now - last);
                last = now;
            }
        }
        return false;
    }
};

void CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(f.fileName());
        if (f.isDir()) {
            CopyFolder(f.filePath(), target);
        } else {
            QFile::copy(f.filePath(), target);
            QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        }
    }
}

// The processor time of the whole process so far (every thread), in ms: on a
// machine shared with other work the wall time of a pass moves with the load,
// the processor time it took much less.
double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program starts: its field classes before any dataset, and the
    // upstream data of a circuit gathered by walking the network (without it
    // the feeders are sized on no upstream data at all).
    InstallFieldClassesEx();
    InstallUpstream();
    QApplication app(argc, argv);
    const int finals = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;
    const int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const QString what = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("both");
    const bool pdf = what != QLatin1String("dxf"), dxf = what != QLatin1String("pdf");
    QTemporaryDir dir;
    const QString root = argc > 4 ? QString::fromLocal8Bit(argv[4]) : dir.path();
    QDir().mkpath(root);
    bench::UsePrivateRegistry(root);
    QDir().mkpath(root + QStringLiteral("/home"));
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/");
    // The program's data as installed, in a folder of the run's own (a run
    // writes its settings there, never into the staged tree).
    const QString install = root + QStringLiteral("/install/");
    for (const char* folder : {"Config", "Base", "Folios"})
        CopyFolder(stage + QLatin1String(folder), install + QLatin1String(folder));
    const QString versionKey = bench::UseProgramVersion();
    bench::RegisterInstallation(versionKey, root, install + QStringLiteral("Config/"), install + QStringLiteral("Base/"),
                                install + QStringLiteral("Folios/"));
    SaveLocaleOverride(QStringLiteral("FRA"));
    // Every box is answered at once (OK, or Yes to go on with a large DXF) and named.
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot& s) {
        std::fprintf(stderr, "box: %s %s\n", qPrintable(s.instruction), qPrintable(s.content.left(160)));
        return platform::DialogAnswer{s.content.contains(QStringLiteral("Continuer")) ? mrYes : mrOk, std::nullopt,
                                      QString()};
    });
    StartupUi().chooseDataFolder = [](const QString&, QString&) { return false; };
    InitStartupConfig();

    // The tree, written by the build's sample writer.
    const QString projects = root + QStringLiteral("/projets/");
    QDir().mkpath(projects);
    const QString ini = projects + QStringLiteral("tree.ini"), afr = projects + QStringLiteral("tree.afr");
    {
        QFile f(ini);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bench::TreeDescription(finals).toUtf8());
    }
    {
        QProcess writer;
        writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer.start(QStringLiteral(FERLAN_TOOLS_DIR "/ferlan_sample_writer"),
                     {ini, install + QStringLiteral("Config"), afr, QString()});
        if (!writer.waitForFinished(600000) || writer.exitCode() != 0 || !QFileInfo::exists(afr)) {
            std::fprintf(stderr, "tree not written\n");
            return 1;
        }
    }

    TMainFerlan5 window;
    window.show();
    QCoreApplication::processEvents();
    TMDIChild* child = window.OpenOrCreateDocument(afr, false, false);
    if (!child) {
        std::fprintf(stderr, "tree not opened\n");
        return 1;
    }
    QCoreApplication::processEvents();
    CalculGlobalAffaire(*child, false, false);
    TPaintWatch watch;
    app.installEventFilter(&watch);

    std::printf("default dossier of a written tree of %d circuits (%d final), %d passes:\n",
                child->Circuits().Count(), finals, passes);
    const QString pdfFile = projects + QStringLiteral("tree.pdf");
    const QString folder = projects + QStringLiteral("dxf/");
    std::vector<double> pdfMs, dxfMs, pdfCpuMs, dxfCpuMs;
    double pdfGap = 0, dxfGap = 0;
    int pdfPaints = 0, dxfPaints = 0;
    platform::Printer().ListPrinters = [] { return QStringList(); };
    platform::ScopedPrintAnswers answers([](const platform::PrintSnapshot&) {
        platform::PrintAnswer a;
        a.accepted = true;
        return a;
    });
    window.RunExportGraphDialog = [folder](TExportGraphFrm& d) {
        d.Model.Folder = folder;
        d.Model.Prefix = QStringLiteral("T_");
        d.Model.FormatIndex = 2;
        d.Model.DxfFiles = dxfUnSeulFichier;
        return d.Model.Ok(nullptr) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    for (int pass = 0; pass < passes; ++pass) {
        if (pdf) {
            QFile::remove(pdfFile);
            watch.Start();
            QElapsedTimer t;
            const double cpu = ProcessCpuMs();
            t.start();
            window.ActFilePrintExecute(*child);
            pdfMs.push_back(double(t.nsecsElapsed()) / 1e6);
            pdfCpuMs.push_back(ProcessCpuMs() - cpu);
            pdfGap = std::max(pdfGap, watch.longestGap);
            pdfPaints = watch.paints;
        }
        if (dxf) {
            QDir(folder).removeRecursively();
            watch.Start();
            QElapsedTimer t;
            const double cpu = ProcessCpuMs();
            t.start();
            window.ActImpExpGraphExecute(child);
            dxfMs.push_back(double(t.nsecsElapsed()) / 1e6);
            dxfCpuMs.push_back(ProcessCpuMs() - cpu);
            dxfGap = std::max(dxfGap, watch.longestGap);
            dxfPaints = watch.paints;
        }
    }
    // A larger tree than 5,000 finals (9,090 make the 9,998 circuits of the largest generated
    // tree) is held to a cost linear in its size: within 2.1 times the 5,000-final goals.
    const bool large = finals >= 5000;
    const double scale = finals > 5000 ? 2.1 : 1.0;
    if (pdf) {
        bench::PrintRuns("printed to PDF", pdfMs);
        bench::PrintRuns("  its processor time", pdfCpuMs);
        std::printf("  (%lld bytes; %d progress paints, longest gap %.0f ms)\n",
                    static_cast<long long>(QFileInfo(pdfFile).size()), pdfPaints, pdfGap);
        bench::Report("the dossier printed to PDF", bench::Median(pdfMs), large ? 12000 * scale : 3000);
    }
    if (dxf) {
        bench::PrintRuns("exported to one DXF drawing", dxfMs);
        bench::PrintRuns("  its processor time", dxfCpuMs);
        qint64 bytes = 0;
        for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral("*.dxf")}, QDir::Files))
            bytes += f.size();
        std::printf("  (%lld bytes; %d progress paints, longest gap %.0f ms)\n", static_cast<long long>(bytes),
                    dxfPaints, dxfGap);
        bench::Report("the dossier exported to one DXF", bench::Median(dxfMs), large ? 30000 * scale : 5000);
    }
    child->SetAffModified(false);
    return bench::failures == 0 ? 0 : 1;
}
