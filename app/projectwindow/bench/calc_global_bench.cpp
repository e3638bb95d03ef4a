// The silent global calculation of generated projects of 50, 500 and 5,000
// circuits (10 final circuits a board, boards three deep below the main
// board): the run's own work (levels, distributions, upstream refresh, state
// marks, log) and the balance, with a sizer that passes every circuit, so
// that the sizing itself is not what is timed. Median of 5 runs (goals: 500
// circuits under 100 ms, 5,000 under 1 s).
#include "generated_project.h"

#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "globalcalc/calc_circuit.h"
#include "globalcalc/calc_global.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace fer;

namespace {

// Every circuit to recalculate, as after an edit (not timed); the boards keep
// the state their feeders' sizing would give them.
void MarkToRecalculate(TMDIChild& child)
{
    for (int i = 1; i <= child.Circuits().Count(); ++i)
        if (TIdx* e = child.Circuits().GetIdx(i))
            e->Etat = 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    InstallUpstream();
    CalcSizer().dimensionne = [](TProjectDocument&, TRecCir& r) { r.DataResult.EtatCir = 0; };
    const auto keep = [](TProjectDocument&, TRecCir&) {};
    CalcSizer().verifProtections = CalcSizer().verifAmont = CalcSizer().verifCourantsDefaut =
        CalcSizer().copieIDefautAmont = keep;
    std::vector<int> sizes{50, 500, 5000};
    if (argc > 1)
        sizes = {std::atoi(argv[1])};
    for (int finals : sizes) {
        bench::TGeneratedProject p;
        bench::OpenGeneratedProject(p);
        p.child.FRecCan.DefVar.NrmFrequence = 50;
        bench::GenerateBoards(p, finals);
        std::vector<double> ms;
        int calculated = 0;
        for (int round = 0; round < 5; ++round) {
            MarkToRecalculate(p.child);
            QElapsedTimer timer;
            timer.start();
            CalculGlobalAffaire(p.child, false, false);
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            calculated = 0;
            for (int i = 1; i <= p.child.Circuits().Count(); ++i)
                if (const TIdx* e = p.child.Circuits().GetIdx(i); e && e->Etat == 0)
                    ++calculated;
        }
        std::sort(ms.begin(), ms.end());
        std::printf(
            "silent run and balance: %d circuits (%d final) on %d boards: median %.1f ms of 5 "
            "(%d calculated)\n",
            p.circuits, finals, std::max(1, finals / 10), ms[2], calculated);
    }
    std::printf("goals: 500 circuits under 100 ms, 5,000 under 1 s\n");
    return 0;
}
