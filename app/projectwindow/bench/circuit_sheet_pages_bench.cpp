// Times the circuit sheet's pages on a generated project of 1,000 final
// circuits, calculated once: 100 moves to the next circuit, each circuit
// edited and written back before the next one is loaded with its docked
// distribution forms (goal: 5 s for the 100), and the page "Données
// complémentaires" refilled (goal: 20 ms) and the page "Résultats
// complémentaires" (goal: 10 ms); minimum, median and maximum of 11 rounds of
// each page. Run from the build tree (it reads the staged catalogues).
#include "sized_project.h"

#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "circuitsheet/circuit_form.h"
#include "editing/circuit_entry_prep.h"
#include "globalcalc/calc_global.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "platform/window_messages.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace fer;

namespace {

void Report(const char* what, std::vector<double> ms, double target)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%s: min %.2f / median %.2f / max %.2f ms (target <= %.0f ms: %s)\n", what, ms.front(), median,
                ms.back(), target, median <= target ? "met" : "NOT met");
}

// A work view whose rows are the circuits in list order.
struct TListView {
    int row = 1;
    int count = 0;
    intptr_t operator()(uint32_t msg, intptr_t wParam, intptr_t lParam)
    {
        switch (msg) {
        case platform::WM_HAS_PREV_NEXT:
            return intptr_t(row > 1 ? 1 : 0) | (intptr_t(row < count ? 1 : 0) << 16);
        case platform::WM_MOVE_TO_CIRCUIT: {
            const int target = wParam != 0 ? row + 1 : row - 1;
            if (target < 1 || target > count)
                return 0;
            row = target;
            return intptr_t(0xFFFF) | (intptr_t(row) << 16);
        }
        case platform::WM_MAKE_CIRCUIT_CURRENT: row = int(lParam); return 0;
        default: return 0;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{1, std::nullopt, QString()}; });
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    bench::UseStagedFolders(stage);
    InstallUpstream();
    TStyleDef programStyles(nullptr);
    TStyleDef::SetGlobal(&programStyles);
    bench::TGeneratedProject p;
    TMDIChild& doc = p.child;
    doc.FIgnorerAlerte = true;
    bench::GenerateSizedProject(p, 1000, QDir(stage).filePath(QStringLiteral("share/ferlan/Config")));
    CalculGlobalAffaire(doc, false, false);
    std::printf("%d circuits\n", doc.Circuits().Count());

    // The sheet opened on the first circuit, as the entry opens it.
    const int first = 1;
    TCirArray records;
    int kPos = 0;
    if (!PrepSaisCir(doc, first, records, kPos)) {
        std::printf("circuit %d could not be prepared\n", first);
        return 1;
    }
    doc.FRecFer.DonEcranCir = records.Items(kPos).Cir;
    doc.PositionCir = first;
    TListView view;
    view.count = doc.Circuits().Count();
    view.row = first;
    TCirForm form(doc, nullptr);
    form.PredSucc().SendView = [&view](uint32_t msg, intptr_t w, intptr_t l) { return view(msg, w, l); };
    form.FirstInit(doc.FRecFer.DonEcranCir, first, false);
    doc.BeginUndo(QStringLiteral("Saisie circuit"));

    // 100 moves, each after an edit that the move writes back.
    const int moves = std::min(100, view.count - 1);
    QElapsedTimer timer;
    timer.start();
    int moved = 0;
    for (int i = 0; i < moves; ++i) {
        form.Model().SetDesignation(QStringLiteral("Départ %1").arg(i));
        form.BtnPredSuccClick(true);
        moved += form.Model().FNumeroCir == first + i + 1 ? 1 : 0;
    }
    const double total = double(timer.nsecsElapsed()) / 1e6;
    doc.EndUndo();
    std::printf("%d previous/next moves with write-back: %.0f ms, %.1f ms each (target <= 5000 ms: %s)\n", moved,
                total, total / std::max(1, moved), total <= 5000 && moved == moves ? "met" : "NOT met");

    std::vector<double> page;
    for (int run = 0; run < 11; ++run) {
        timer.restart();
        form.InitDonneesComplementaires();
        page.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Report("\"Données complémentaires\" refilled", page, 20);
    std::vector<double> results;
    for (int run = 0; run < 11; ++run) {
        timer.restart();
        form.InitResultatsComplementaires();
        results.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    Report("\"Résultats complémentaires\" refilled", results, 10);
    return 0;
}
