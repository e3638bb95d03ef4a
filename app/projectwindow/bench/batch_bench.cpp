// Benchmark (run by hand, not a test): the whole batch process
// "Pravelo /C=Y /SAVE=Y /NOTIMELIMIT=Y tree.afr" on generated trees of 500 and
// 5,000 final circuits written by the sample writer, against the same work
// inside one process: the project opened and its reference dump written,
// calculated silently, its test dump written and compared (the difference
// files written as the batch writes them), and saved. Goals: the whole
// process within 1.5 times that work (median of 5 rounds, each on a fresh
// copy of the project), its peak memory within 1.5 times the project's
// own: the peak of this process once the project is opened and calculated
// (first round), and the opening's own peak (the most it held above what
// the process held before it, largest of the rounds, after a first opening
// of a small tree) within 4 MiB and 2.5 times the project file's size,
// since the batch's peak is its calculation's and would not show an
// opening that grew. Prints
// min / median / max of each and the results digest of the project the
// process saved and of the one saved here (they must be equal).
//   batch_bench [finals ...]
#include "bench_goals.h"
#include "generated_project.h"
#include "sized_project.h"
#include "tree_description.h"

#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "compare/dump_comparison.h"
#include "compare/export_rec.h"
#include "document/idx.h"
#include "globalcalc/calc_global.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "projectwindow/sample_project.h"
#include "services/folders.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace fer;

namespace {

constexpr int kRounds = 5;

struct TFigures {
    std::vector<double> ms;
    double Min() const { return *std::min_element(ms.begin(), ms.end()); }
    double Max() const { return *std::max_element(ms.begin(), ms.end()); }
    double Median() const
    {
        std::vector<double> v = ms;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

void Print(const char* what, const TFigures& f)
{
    std::printf("  %-44s min %8.1f  median %8.1f  max %8.1f ms\n", what, f.Min(), f.Median(), f.Max());
}

double Ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The results digest of a saved project, opened afresh.
uint64_t SavedDigest(const QString& file)
{
    TMDIChild child;
    QString name = file;
    bool readOnly = false;
    if (!child.OpenDocument(name, readOnly, false))
        return 0;
    return bench::ResultsDigest(child);
}

struct TInProcess {
    double open = -1, calc = -1, dumps = -1, save = -1;
    // The peak memory once the project is opened and calculated (kB).
    long peak = -1;
    // What the opening alone held at its peak above the memory before it (kB).
    long openingPeak = -1;
};

// A figure of this process's status in kB: "VmHWM:" its peak resident
// memory, "VmRSS:" what it holds now.
long StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

long PeakKb() { return StatusKb("VmHWM:"); }
long ResidentKb() { return StatusKb("VmRSS:"); }

// The peak resident memory of this process set back to what it holds now,
// so that the next peak read is that of what runs meanwhile.
bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// The largest peak resident memory of the child processes ended so far (kB).
long ChildrenPeakKb()
{
    rusage usage{};
    return getrusage(RUSAGE_CHILDREN, &usage) == 0 ? usage.ru_maxrss : -1;
}

// The dumps and their comparison as the batch makes them: the reference
// dump at the opening, the test dump after the calculation, compared as
// they are read, the difference files beside the project.
double ReferenceDump(TMDIChild& child, const QString& file)
{
    QElapsedTimer t;
    t.start();
    ExportRecords(nullptr, file, true, &child, false);
    return Ms(t);
}

double TestDumpAndComparison(TMDIChild& child, const QString& file)
{
    QElapsedTimer t;
    t.start();
    ExportRecords(nullptr, file, false, &child, false);
    TFenFerlanComp comparison;
    comparison.KeepLines = false;
    const QFileInfo fi(file);
    comparison.CompareVersions(fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral(".Tst"));
    comparison.SaveToFileDiff(fi.path() + QLatin1Char('/') + fi.completeBaseName() + QStringLiteral("~2.afr"), false,
                              file);
    return Ms(t);
}

// Open, silent calculation and save of a copy in a project window, as the
// batch makes them.
TInProcess InProcess(const QString& file)
{
    TInProcess r;
    const bool peakReset = ResetPeak();
    const long before = ResidentKb();
    QElapsedTimer t;
    t.start();
    TProjectWindow w;
    if (!w.Open(file))
        return r;
    TMDIChild& child = w.Document();
    r.open = Ms(t);
    if (peakReset && before >= 0)
        r.openingPeak = PeakKb() - before;
    r.dumps = ReferenceDump(child, file);
    t.restart();
    CalculGlobalAffaire(child, false, false);
    r.calc = Ms(t);
    r.peak = PeakKb();
    r.dumps += TestDumpAndComparison(child, file);
    t.restart();
    QString inPlace;
    if (child.WriteFile(inPlace))
        r.save = Ms(t);
    child.SetAffModified(false);
    return r;
}

// The whole batch process on a copy; its wall time, -1 when it did not end
// by itself. `status`: its exit status (3 when circuits stay uncalculated).
double Batch(const QString& stage, const QString& file, const QString& home, int& status)
{
    QProcess pravelo;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("TMPDIR"), QFileInfo(file).path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    pravelo.setProcessEnvironment(env);
    pravelo.setWorkingDirectory(QFileInfo(file).path());
    QElapsedTimer t;
    t.start();
    pravelo.start(stage + QStringLiteral("/bin/Pravelo"),
                  {QStringLiteral("/C=Y"), QStringLiteral("/SAVE=Y"), QStringLiteral("/NOTIMELIMIT=Y"), file});
    if (!pravelo.waitForStarted(10000))
        return -1;
    if (!pravelo.waitForFinished(120000)) {
        pravelo.kill();
        pravelo.waitForFinished();
        return -1;
    }
    const double ms = Ms(t);
    status = pravelo.exitCode();
    return pravelo.exitStatus() == QProcess::NormalExit ? ms : -1;
}

// The project of a generated tree of `finals` finals written in `dir`
// (tree<finals>.afr); empty when the sample writer failed (`error` says why).
QString WriteTree(const QTemporaryDir& dir, int finals, QString& error)
{
    const QString ini = dir.filePath(QStringLiteral("tree%1.ini").arg(finals));
    const QString model = dir.filePath(QStringLiteral("tree%1.afr").arg(finals));
    {
        QFile f(ini);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bench::TreeDescription(finals).toUtf8());
    }
    return WriteSampleProject(ini, model, QString(), &error) ? model : QString();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot& s) {
        std::fprintf(stderr, "message: %s %s\n", qPrintable(s.instruction), qPrintable(s.content));
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    const QString config = stage + QStringLiteral("/share/ferlan/Config");
    std::vector<int> sizes{500, 5000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    QTemporaryDir dir;
    // The sample writer's folders: the staged configuration and catalogues.
    Folders().SetFolder(QStringLiteral("CFG"), config + QLatin1Char('/'));
    Folders().SetFolder(QStringLiteral("BASE"), stage + QStringLiteral("/share/ferlan/Base/"));
    SetCatalogueDatabasesFolder(config);
    InstallUpstream();
    // The program's style service, as its main window installs it at the start:
    // without one, each circuit's preparation would build a style service of its own.
    TStyleDef programStyles(nullptr);
    TStyleDef::SetGlobal(&programStyles);
    // A first opening in the process reads what it reads once (the symbol
    // library, the program's files): that of a tree of ten finals, before
    // the openings measured.
    {
        QString error;
        if (const QString model = WriteTree(dir, 10, error); !model.isEmpty()) {
            TProjectWindow w;
            if (w.Open(model))
                w.Document().SetAffModified(false);
        }
    }
    for (int finals : sizes) {
        QString error;
        const QString model = WriteTree(dir, finals, error);
        if (model.isEmpty()) {
            std::fprintf(stderr, "tree of %d finals not written: %s\n", finals, qPrintable(error));
            return 1;
        }
        TFigures open, calc, dumps, save, inside, batch;
        long projectPeak = -1, batchPeak = -1, openingPeak = -1;
        const long projectKb = long(QFileInfo(model).size() / 1024);
        uint64_t digestInside = 0, digestBatch = 0;
        int status = 0;
        for (int round = 0; round < kRounds; ++round) {
            // Each size and round on copies of its own: QFile::copy leaves a file
            // already there as it is, so a shared name would take the last size's copy.
            const QString here = dir.filePath(QStringLiteral("here%1_%2/tree.afr").arg(finals).arg(round));
            const QString there = dir.filePath(QStringLiteral("batch%1_%2/tree.afr").arg(finals).arg(round));
            QDir().mkpath(QFileInfo(here).path());
            QDir().mkpath(QFileInfo(there).path() + QStringLiteral("/home"));
            if (!QFile::copy(model, here) || !QFile::copy(model, there)) {
                std::fprintf(stderr, "the project of %d finals was not copied\n", finals);
                return 1;
            }
            const TInProcess r = InProcess(here);
            if (r.save < 0) {
                std::fprintf(stderr, "the in-process open, calculation or save failed\n");
                return 1;
            }
            open.ms.push_back(r.open);
            calc.ms.push_back(r.calc);
            dumps.ms.push_back(r.dumps);
            save.ms.push_back(r.save);
            inside.ms.push_back(r.open + r.calc + r.dumps + r.save);
            if (round == 0)
                projectPeak = r.peak;
            openingPeak = std::max(openingPeak, r.openingPeak);
            const double b = Batch(stage, there, QFileInfo(there).path() + QStringLiteral("/home"), status);
            if (b < 0) {
                std::fprintf(stderr, "the batch process failed or did not end\n");
                return 1;
            }
            batch.ms.push_back(b);
            batchPeak = ChildrenPeakKb();
            if (round == 0) {
                digestInside = SavedDigest(here);
                digestBatch = SavedDigest(there);
            }
        }
        std::printf("batch of a written tree of %d final circuits, %d rounds:\n", finals, kRounds);
        Print("open", open);
        Print("silent calculation", calc);
        Print("dumps and their comparison", dumps);
        Print("save", save);
        Print("open + calculation + dumps + save", inside);
        Print("whole batch process", batch);
        std::printf("  peak memory: the project opened and calculated here %ld KiB, the batch processes %ld KiB\n", projectPeak,
                    batchPeak);
        std::printf("  the opening here took %ld KiB above what the process held before it, for a project of %ld KiB\n",
                    openingPeak, projectKb);
        std::printf("  the batch's exit status: %d\n", status);
        std::printf("  results digest: saved here %016llx, saved by the batch %016llx%s\n",
                    static_cast<unsigned long long>(digestInside), static_cast<unsigned long long>(digestBatch),
                    digestInside == digestBatch ? "" : "  DIFFER");
        if (digestInside != digestBatch)
            ++bench::failures;
        char what[96];
        std::snprintf(what, sizeof what, "whole batch, %d finals (goal 1.5 x the same work here)", finals);
        bench::Report(what, batch.Median(), 1.5 * inside.Median());
        const bool small = batchPeak >= 0 && projectPeak > 0 && batchPeak <= 1.5 * projectPeak;
        if (!small)
            ++bench::failures;
        std::printf("%-58s %9ld KiB (goal %6.0f KiB) %s\n", "  batch peak memory (goal 1.5 x the project's own)", batchPeak,
                    1.5 * double(projectPeak), small ? "ok" : "OVER");
        // The batch's peak is its calculation's: the opening's own is measured
        // apart. It views the working copy and builds the lists and indexes,
        // about twice what the file holds, and may keep 4 MB of the records
        // its style check rewrites.
        const long openingGoal = 4096 + projectKb * 5 / 2;
        const bool opening = openingPeak >= 0 && openingPeak <= openingGoal;
        if (!opening)
            ++bench::failures;
        std::printf("%-58s %9ld KiB (goal %6ld KiB) %s\n", "  the opening's peak (goal 4 MiB + 2.5 x the project file)",
                    openingPeak, openingGoal, opening ? "ok" : "OVER");
    }
    return bench::failures == 0 ? 0 : 1;
}
