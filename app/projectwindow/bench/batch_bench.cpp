// Benchmark (run by hand, not a test): the whole batch process
// "Pravelo /C=Y /SAVE=Y /NOTIMELIMIT=Y tree.afr" on generated trees of 500 and
// 5,000 final circuits written by the sample writer, against the same work
// inside one process: the project opened, calculated silently and saved.
// Goal: the whole process within 1.3 times the three (median of 5 rounds,
// each on a fresh copy of the project). Prints min / median / max of each and
// the results digest of the project the process saved and of the one saved
// here (they must be equal).
//   batch_bench [finals ...]
#include "bench_goals.h"
#include "generated_project.h"
#include "sized_project.h"
#include "tree_description.h"

#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    double open = -1, calc = -1, save = -1;
};

// Open, silent calculation and save of a copy in a project window, as the
// batch makes them.
TInProcess InProcess(const QString& file)
{
    TInProcess r;
    QElapsedTimer t;
    t.start();
    TProjectWindow w;
    if (!w.Open(file))
        return r;
    TMDIChild& child = w.Document();
    r.open = Ms(t);
    t.restart();
    CalculGlobalAffaire(child, false, false);
    r.calc = Ms(t);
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
    for (int finals : sizes) {
        const QString ini = dir.filePath(QStringLiteral("tree%1.ini").arg(finals));
        const QString model = dir.filePath(QStringLiteral("tree%1.afr").arg(finals));
        {
            QFile f(ini);
            f.open(QIODevice::WriteOnly | QIODevice::Truncate);
            f.write(bench::TreeDescription(finals).toUtf8());
        }
        QString error;
        if (!WriteSampleProject(ini, model, QString(), &error)) {
            std::fprintf(stderr, "tree of %d finals not written: %s\n", finals, qPrintable(error));
            return 1;
        }
        TFigures open, calc, save, inside, batch;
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
            save.ms.push_back(r.save);
            inside.ms.push_back(r.open + r.calc + r.save);
            const double b = Batch(stage, there, QFileInfo(there).path() + QStringLiteral("/home"), status);
            if (b < 0) {
                std::fprintf(stderr, "the batch process failed or did not end\n");
                return 1;
            }
            batch.ms.push_back(b);
            if (round == 0) {
                digestInside = SavedDigest(here);
                digestBatch = SavedDigest(there);
            }
        }
        std::printf("batch of a written tree of %d final circuits, %d rounds:\n", finals, kRounds);
        Print("open", open);
        Print("silent calculation", calc);
        Print("save", save);
        Print("open + calculation + save", inside);
        Print("whole batch process", batch);
        std::printf("  the batch's exit status: %d\n", status);
        std::printf("  results digest: saved here %016llx, saved by the batch %016llx%s\n",
                    static_cast<unsigned long long>(digestInside), static_cast<unsigned long long>(digestBatch),
                    digestInside == digestBatch ? "" : "  DIFFER");
        if (digestInside != digestBatch)
            ++bench::failures;
        char what[96];
        std::snprintf(what, sizeof what, "whole batch, %d finals (goal 1.3 x open+calc+save)", finals);
        bench::Report(what, batch.Median(), 1.3 * inside.Median());
    }
    return bench::failures == 0 ? 0 : 1;
}
