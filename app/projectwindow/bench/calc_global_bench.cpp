// The silent global calculation of generated projects of 50, 500 and 5,000
// final circuits (10 a board, boards three deep below the main board fed by
// a calculated transformer supply). First the run's own work (supply,
// levels, distributions, upstream refresh, state marks, log) and the balance,
// with a sizer that passes every circuit (goal: 5,000 within 100 ms); then
// the whole calculation with the real sizing of every circuit and its feeder
// passes (goals: 500 within 60 ms, 5,000 within 500 ms, and 10,000 within 2.2
// times 5,000: the cost grows linearly). Minimum, median and maximum of 5 runs
// and the time a circuit; every case calculates every circuit it builds (the
// program's limit of circuits raised for the largest, as the sample writer
// raises it) and says so; exits non-zero when a goal is missed or a circuit
// is left uncalculated.
// Run from the build tree (it reads the staged catalogues).
#include "bench_goals.h"
#include "sized_project.h"

#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "document/idx.h"
#include "globalcalc/calc_circuit.h"
#include "globalcalc/calc_global.h"
#include "helpers/message_dialogs.h"
#include "services/program_limits.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <map>
#include <utility>
#include <cstdio>
#include <vector>

using namespace fer;

namespace {

// Every circuit to recalculate, as after an edit (not timed).
void MarkToRecalculate(TMDIChild& child)
{
    for (int i = 1; i <= child.Circuits().Count(); ++i)
        if (TIdx* e = child.Circuits().GetIdx(i))
            e->Etat = 2;
}

int Calculated(TMDIChild& child)
{
    int n = 0;
    for (int i = 1; i <= child.Circuits().Count(); ++i)
        if (const TIdx* e = child.Circuits().GetIdx(i); e && e->Etat == 0)
            ++n;
    return n;
}

struct TFigures {
    double min = 0, median = 0, max = 0;
    int calculated = 0;
    uint64_t digest = 0;
};

// Five runs on one project, each after every circuit was marked to recalculate.
TFigures Time(bench::TGeneratedProject& p)
{
    std::vector<double> ms;
    TFigures f;
    for (int round = 0; round < 5; ++round) {
        MarkToRecalculate(p.child);
        QElapsedTimer timer;
        timer.start();
        CalculGlobalAffaire(p.child, false, false);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        f.calculated = Calculated(p.child);
    }
    std::sort(ms.begin(), ms.end());
    f.min = ms.front();
    f.median = ms[2];
    f.max = ms.back();
    f.digest = bench::ResultsDigest(p.child);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    bench::UseStagedFolders(stage);
    const QString config = QDir(stage).filePath(QStringLiteral("share/ferlan/Config"));
    InstallUpstream();
    // The program's style service, as its main window installs it at the start:
    // without one, each circuit's preparation would build a style service of its own.
    TStyleDef programStyles(nullptr);
    TStyleDef::SetGlobal(&programStyles);
    const TCalcSizer real = CalcSizer();
    TCalcSizer passing = real;
    passing.dimensionne = [](TProjectDocument&, TRecCir& r) { r.DataResult.EtatCir = 0; };
    const auto keep = [](TProjectDocument&, TRecCir&) {};
    passing.verifProtections = passing.verifAmont = passing.verifCourantsDefaut = passing.copieIDefautAmont = keep;
    std::vector<int> sizes{50, 500, 5000, 10000};
    if (argc > 1)
        sizes = {std::atoi(argv[1])};
    std::map<int, double> sizedMedian;
    for (int finals : sizes) {
        const auto run = [&](const TCalcSizer& sizer) {
            CalcSizer() = sizer;
            // The project's lists take every circuit of the case: the finals and a feeder a board.
            struct TLimit {
                const uint16_t before = MaxCirs();
                ~TLimit() { SetMaxCirs(before); }
            } limit;
            SetMaxCirs(std::max<int>(limit.before, finals + std::max(1, finals / 10)));
            bench::TGeneratedProject p;
            bench::GenerateSizedProject(p, finals, config);
            const int held = p.child.Circuits().Count();
            if (held != p.circuits) {
                std::printf("  the project holds %d of the %d circuits built\n", held, p.circuits);
                ++bench::failures;
            }
            return std::pair{p.circuits, Time(p)};
        };
        const auto [circuits, alone] = run(passing);
        const auto every = [&, circuits = circuits](const TFigures& f, const char* what) {
            if (f.calculated != circuits) {
                std::printf("  %s: %d of %d circuits calculated\n", what, f.calculated, circuits);
                ++bench::failures;
            }
        };
        every(alone, "the run alone");
        std::printf("silent run and balance: %d circuits (%d final) on %d boards: min %.1f / median %.1f / max %.1f ms "
                    "of 5, %.2f us a circuit (%d of %d calculated)\n",
                    circuits, finals, std::max(1, finals / 10), alone.min, alone.median, alone.max,
                    1000.0 * alone.median / circuits, alone.calculated, circuits);
        const TFigures sized = run(real).second;
        every(sized, "with the sizing");
        std::printf("global calculation with the sizing: %d circuits (%d final): min %.1f / median %.1f / max %.1f ms "
                    "of 5, %.2f us a circuit (%d of %d calculated); results digest %016llx\n",
                    circuits, finals, sized.min, sized.median, sized.max, 1000.0 * sized.median / circuits,
                    sized.calculated, circuits, static_cast<unsigned long long>(sized.digest));
        sizedMedian[finals] = sized.median;
        if (finals == 5000)
            bench::Report("the run alone, 5,000 finals", alone.median, 100);
        if (finals == 500)
            bench::Report("with the sizing, 500 finals", sized.median, 60);
        if (finals == 5000)
            bench::Report("with the sizing, 5,000 finals", sized.median, 500);
    }
    if (sizedMedian.count(5000) && sizedMedian.count(10000))
        bench::Report("with the sizing, 10,000 finals (goal 2.2 x 5,000)", sizedMedian[10000],
                      2.2 * sizedMedian[5000]);
    return bench::failures == 0 ? 0 : 1;
}
