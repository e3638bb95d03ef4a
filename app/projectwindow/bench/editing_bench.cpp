// Times the editing spine on a generated project of 5,000 circuits on 50
// boards three deep (TGBT, 7 boards under it, 6 under each of those): 1,000
// circuits inserted in one step and undone, a board with 1,000 circuits and
// its sub-boards deleted and undone, the recalculation marks from the main
// board, the contents walk from a feeder, and 20 successive single undos.
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/three_deep_project.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "document/record_types.h"
#include "editing/circuit_insertion.h"
#include "editing/content_propagation.h"
#include "editing/current_distrib_ops.h"
#include "editing/delete_distrib.h"
#include "editing/recalc_marks.h"
#include "editing/rename_distrib.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_lists.h"
#include "projectwindow/project_undo.h"
#include "records/tt_rec.h"
#include "sources/source.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <memory>

using namespace fer;
using namespace fer::bench;

namespace {

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
    QTemporaryDir dir;
    TMDIChild w;
    w.SetTmpFileName(dir.filePath("afr.tmp"));
    {
        QFile f(w.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    w.FNormale = TSource::CreateNormale(&w);
    w.FNormale->FData.Repere.setText("SRC");
    w.SetDocState(tsOperational);
    w.FConserverRepere = true;
    GenerateThreeDeep(w);
    w.FConserverRepere = false;
    w.Circuits().UsedCirNumbers()->DefaultNames().SetNamePrefix("N");
    w.Tableaux().UsedNumbers()->SetNamePrefix("TN");
    TProjectUndo undo(w, dir.filePath("afr.und"));
    std::printf("project: %d circuits, %d boards\n", w.Circuits().Count(), w.Tableaux().Count());

    // 1,000 circuits from a style in one step on TD1, then undone.
    SetTabName(w, "TD1");
    TCirArray records;
    for (int i = 0; i < 1000; ++i)
        records.Add(TTRec::from(Circuit(QString(), "TD1", 2)));
    auto t0 = Clock::now();
    {
        TEditStep step(w, QStringLiteral("Insertion de bloc"));
        InsertCirAt(w, records, 0);
    }
    Report("1,000 circuits inserted from a style in one step", Ms(Clock::now() - t0), 1000);
    const int afterInsert = w.Circuits().Count();
    t0 = Clock::now();
    undo.Journal().Undo(1);
    Report("... undone", Ms(Clock::now() - t0), 500);
    if (w.Circuits().Count() != 5000)
        std::printf("  undo left %d circuits (inserted: %d)\n", w.Circuits().Count(), afterInsert), ++failures;

    // A board with 1,000 circuits and its sub-boards deleted, then undone.
    SetTabName(w, "TD2");
    TCirArray more;
    for (int i = 0; i < 1001 - int(w.CirDistrib().size()); ++i)
        more.Add(TTRec::from(Circuit(QString(), "TD2", 2)));
    {
        TEditStep step(w, QStringLiteral("Insertion de bloc"));
        InsertCirAt(w, more, 0);
    }
    SetTabName(w, "TGBT");
    const int boardsBefore = w.Tableaux().Count(), circuitsBefore = w.Circuits().Count();
    t0 = Clock::now();
    const bool deleted = EffaceDistrib(w, QStringLiteral("TD2"), false);
    Report("a board with 1,000 circuits and sub-boards deleted", Ms(Clock::now() - t0), 500);
    std::printf("  deleted %d: %d boards and %d circuits went\n", deleted, boardsBefore - w.Tableaux().Count(),
                circuitsBefore - w.Circuits().Count());
    t0 = Clock::now();
    undo.Journal().Undo(1);
    Report("... undone", Ms(Clock::now() - t0), 500);
    if (w.Tableaux().Count() != boardsBefore || w.Circuits().Count() != circuitsBefore)
        std::printf("  undo gave %d boards, %d circuits\n", w.Tableaux().Count(), w.Circuits().Count()), ++failures;

    // The recalculation marks from the main board.
    // As a circuit's commit asks for them.
    t0 = Clock::now();
    const QString erreur = w.EditServices.DistribARecalc(QStringLiteral("TGBT"), QString(), false, 1);
    Report("DistribARecalc from the main board", Ms(Clock::now() - t0), 50);

    // The contents walk from the feeder of TD3.
    TRecCir feeder{};
    w.LitCir(w.Circuits().NoItem("F3"), feeder);
    feeder.DataSais.CabContenu = TContenu::tcPN;
    w.FRecFer.DonEcranCir = feeder;
    SetTabName(w, "TGBT");
    w.FRecFer.DonEcranCir = feeder;
    t0 = Clock::now();
    AffectCabContenu(w);
    Report("AffectCabContenu from a feeder", Ms(Clock::now() - t0), 100);

    // 20 successive single undos (the journal keeps 20).
    undo.Journal().ClearUndo();
    QString name = "TD4";
    for (int i = 0; i < 25; ++i) {
        QString next = QStringLiteral("TR%1").arg(i);
        RenommeDistribution(w, name, next);
        name = next;
    }
    const int kept = undo.Journal().Count();
    t0 = Clock::now();
    for (int i = 0; i < 20; ++i)
        undo.Journal().Undo(1);
    std::printf("%-58s %9.1f ms\n", "20 successive single undos", Ms(Clock::now() - t0));
    std::printf("  journal kept %d actions; after the undos TD4 is %s\n", kept,
                w.Tableaux().NoItem("TR4") > 0 ? "TR4" : qPrintable(QStringLiteral("other")));
    if (kept != 20)
        ++failures;
    return failures == 0 ? 0 : 1;
}
