// Times the circuit sheet on a generated project of 5,000 final circuits,
// calculated once: a final circuit prepared and loaded into the sheet with its
// widgets (goal: 30 ms), "Calculer" after a change of its length (goal:
// 20 ms), the compliance sheet filled (goal: 2 ms) and one changed option
// carried into every record (goal: 1 s); minimum, median and maximum of 11
// rounds. Run from the build tree (it reads the staged catalogues).
#include "sized_project.h"

#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "circuitsheet/circuit_form.h"
#include "editing/circuit_entry_prep.h"
#include "globalcalc/calc_global.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/option_changes_passes.h"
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
    // The program's style service, as its main window installs it.
    TStyleDef programStyles(nullptr);
    TStyleDef::SetGlobal(&programStyles);
    bench::TGeneratedProject p;
    TMDIChild& doc = p.child;
    doc.FIgnorerAlerte = true;
    bench::GenerateSizedProject(p, 5000, QDir(stage).filePath(QStringLiteral("share/ferlan/Config")));
    CalculGlobalAffaire(doc, false, false);
    // The last final circuit of the project (a board three levels down).
    int no = doc.Circuits().Count();
    for (; no > 0; --no) {
        TRecCir r{};
        doc.LitCir(no, r);
        if (r.DataSais.TypRecepteur != 6)
            break;
    }
    std::vector<double> load, calc, conf;
    QElapsedTimer timer;
    for (int run = 0; run < 11; ++run) {
        timer.start();
        TCirArray records;
        int kPos = 0;
        if (!PrepSaisCir(doc, no, records, kPos)) {
            std::printf("circuit %d could not be prepared\n", no);
            return 1;
        }
        TCirForm form(doc, nullptr);
        form.FirstInit(records.Items(kPos).Cir, no, false);
        load.push_back(double(timer.nsecsElapsed()) / 1e6);
        form.Model().SetLongueur(form.Model().RecCir.DataSais.Longueur + 1 + run);
        timer.restart();
        form.Model().BtnCalculClick();
        calc.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        form.Model().RemplirConformite();
        conf.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (run == 0)
            std::printf("circuit %s: state %d, cable %s\n", qPrintable(form.Model().RecCir.DataSais.RepCir.text()),
                        int(form.Model().RecCir.DataResult.EtatCir),
                        qPrintable(form.Model().RecCir.DataResult.Cable.text()));
    }
    // The masked selectivity switched back and forth: every circuit changes.
    std::vector<double> apply;
    for (int run = 0; run < 11; ++run) {
        doc.FOptCalc.OptCalc.IsDiagSelMasq = !doc.FOptCalc.OptCalc.IsDiagSelMasq;
        TOptionChangesPasses passes(doc);
        timer.restart();
        passes.ApplyChanges({Chgt_IsDiagSelMasq}, 0);
        apply.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (run == 0)
            std::printf("options carried over: %d circuits, %d distributions\n", passes.CircuitsModified(),
                        passes.DistributionsModified());
    }
    Report("Circuit prepared and loaded into the sheet", load, 30);
    Report("\"Calculer\" after a length change", calc, 20);
    Report("Compliance sheet filled", conf, 2);
    Report("One changed option carried into every record", apply, 1000);
    return 0;
}
