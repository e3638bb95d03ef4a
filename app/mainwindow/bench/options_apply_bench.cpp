// Times the carry-over of changed calculation options on a generated project
// of 5,000 circuits: the voltage drop turned off and every parameter applied
// again to every circuit and distribution (answer 102) in one undo step, that
// step undone, and a changed manufacturers' file applied to the project's
// circuits and boards.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "mainwindow/options_command.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/catalogue_apply.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "settings/option_changes.h"

#include <QApplication>

#include <cstdio>

using namespace fer;
using namespace fer::bench;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::ScopedDialogAnswers quiet;
    const int finals = argc > 1 ? std::max(10, QString::fromLatin1(argv[1]).toInt()) : 5000;

    TGeneratedProject p;
    OpenGeneratedProject(p);
    GenerateBoards(p, finals);
    TProjectUndo undo(p.child, p.dir.filePath(QStringLiteral("afr.und")));
    std::printf("project: %d circuits, %d boards\n", p.child.Circuits().Count(), p.child.Tableaux().Count());

    // The voltage drop off, every parameter applied again.
    TOptCalcul chosen = p.child.FOptCalc;
    chosen.OptCalc.IsCalcDU = !chosen.OptCalc.IsCalcDU;
    auto t0 = Clock::now();
    const TOptionsApplication applied =
        ApplyCalculationOptions(p.child, chosen, true, [](bool) { return kAffecterTout; });
    Report("an option applied by 102 to every circuit and distribution", Ms(Clock::now() - t0), 1000);
    if (!applied.appliedToAll)
        std::printf("  the pass did not run\n"), ++failures;
    t0 = Clock::now();
    undo.Journal().Undo(1);
    Report("... undone", Ms(Clock::now() - t0), 500);
    if (bool(p.child.FOptCalc.OptCalc.IsCalcDU) == bool(chosen.OptCalc.IsCalcDU))
        std::printf("  the undo left the option changed\n"), ++failures;

    // A changed manufacturers' file of the breakers, applied to every circuit and board
    // (the supply named, as a project's is).
    if (p.child.FNormale && p.child.FNormale->FData.Repere.isEmpty())
        p.child.FNormale->FData.Repere.setText(QStringLiteral("SOURCE"));
    TOptCalcul files = p.child.FOptCalc;
    files.NameCons.DisFichier.setText(QStringLiteral("Bench.dis"));
    t0 = Clock::now();
    const bool filesApplied = ParFicProc(p.child, files, false, false, {}, [](bool) { return kAffecterTout; });
    Report("a manufacturers' file applied to the project", Ms(Clock::now() - t0), 1000);
    if (!filesApplied)
        std::printf("  the files were not applied (state %d, supply \"%s\")\n", int(p.child.DocState()),
                    qPrintable(p.child.SourceNormale() ? p.child.SourceNormale()->FData.Repere.text() : QString())),
            ++failures;
    return failures == 0 ? 0 : 1;
}
