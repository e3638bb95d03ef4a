// Times the project window's own work on the shipped sample with 5,000
// circuits on its main board: a circuit search, the tree check's analysis, a
// consumption of the editing bar applied to 1,000 selected rows and undone,
// and the index listing into the calculation log.
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/bench/sample_window.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_columns.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/editing_bar.h"
#include "projectwindow/log_dial.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/search_rules.h"
#include "records/tt_rec.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

TRecCir Circuit(int n)
{
    TRecCir r{};
    r.DebR.tRec = 2;
    r.DataSais.TabAmont.setText(QStringLiteral("TGBT"));
    r.DataSais.TypRecepteur = 2;
    r.DataSais.ModeCir = 1;
    r.DataSais.NbRecept = 1;
    r.DataSais.CabContenu = TContenu::tcPNT;
    // Lengths cycle from 5 to 64: n = 0 gives 5, n = 59 gives 64 and n = 60 gives 5 again. The
    // search for 40 and more thus meets the circuits whose n % 60 is at least 35, which is 25 in
    // each 60.
    r.DataSais.Longueur = int16_t(5 + n % 60);
    r.DataSais.zDesiCir.setText(QStringLiteral("Prises bureau %1").arg(n));
    r.DataSais.Style.setText(QStringLiteral("Prise de courant"));
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The staged catalogues and tables, not those of the build root.
    bench::UseStagedFolders(QStringLiteral(FERLAN_STAGE_DIR));
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrOk, std::nullopt, QString()}; });
    // Declared before the window, so the folder holding the sample's copy is removed only after
    // the window is gone.
    QTemporaryDir dir;
    TProjectWindow window;
    if (!OpenSampleCopy(dir, window))
        return 2;
    TMDIChild& w = window.Document();
    // The first work of the window has to be the quick-entry sheet; any other type gives null.
    // Exit code 2 marks a set-up that failed, 1 a run with failures.
    auto* sheet = dynamic_cast<TSRapide*>(w.FWorks[0]);
    if (!sheet)
        return 2;
    SetCurrentDistribution(w, QStringLiteral("TGBT"));
    {
        TCirArray records;
        int n = 0;
        // The total counts the whole project, not the board alone: with 200 circuits already
        // there, 4,800 would be made, numbered 0 to 4799.
        while (w.Circuits().Count() + records.Count() < 5000)
            records.Add(TTRec::from(Circuit(n++)));
        TEditStep step(w, QStringLiteral("Insertion de bloc"));
        InsertCirAt(w, records, 0);
    }
    // TGBT is already the current board, so another one is chosen first to make the return to it a
    // real change of board after the insertion.
    SetCurrentDistribution(w, QStringLiteral("TD1"));
    SetCurrentDistribution(w, QStringLiteral("TGBT"));
    std::printf("project: %d circuits\n", w.Circuits().Count());

    // A circuit search: a designation anywhere, then a length comparison.
    {
        std::vector<QStringList> rows;
        auto t0 = Clock::now();
        FindCircuits(w, TFindAtom{QStringLiteral("zDesiCir"), QStringLiteral("*bureau 12")}, {}, {}, rows);
        Report("circuit search: a designation anywhere", Ms(Clock::now() - t0), 50);
        std::printf("  %zu rows\n", rows.size());
        // Emptied so that the second count printed holds nothing of the first search.
        rows.clear();
        t0 = Clock::now();
        FindCircuits(w, TFindAtom{QStringLiteral("Longueur"), QStringLiteral(">=40")}, {}, {}, rows);
        Report("circuit search: a length of 40 m and more", Ms(Clock::now() - t0), 50);
        std::printf("  %zu rows\n", rows.size());
    }

    // The tree check's analysis.
    {
        auto t0 = Clock::now();
        const bool damaged = w.VerifArbo(0, false);
        Report("tree check, analysis", Ms(Clock::now() - t0), 500);
        if (damaged)
            std::printf("  the generated project reads as damaged\n"), ++failures;
    }

    // A consumption of the bar applied to 1,000 selected rows, then undone.
    {
        TCustomFSpread8& g = *sheet->SpreadCircuits;
        // Rows 10 to 1009 inclusive, which makes 1009 - 10 + 1 = 1,000 rows.
        g.SetSelectBlock({1, 10}, {-1, 1009});
        TRecCir carried{};
        // The record sent starts as a copy of the first selected row with only its consumption
        // changed; qcConsommation tells SendBarChange which column the change concerns.
        sheet->Rows().ReadRow(10, carried);
        carried.DataSais.Consommation.setText(QStringLiteral("2kW"));
        auto t0 = Clock::now();
        SendBarChange(w, qcConsommation, carried);
        Report("a consumption of the bar given to 1,000 selected rows", Ms(Clock::now() - t0), 1000);
        // Row 1009 closes the selected block, so its value shows whether the change went all the
        // way down. The same row is read again after the undo.
        TRecCir check{};
        sheet->Rows().ReadRow(1009, check);
        if (check.DataSais.Consommation.text() != QStringLiteral("2kW"))
            std::printf("  the last selected row did not take the consumption\n"), ++failures;
        t0 = Clock::now();
        // With no undo object nothing is taken back; the time then means nothing, and the check
        // below counts a failure because the consumption is still there.
        if (w.FProjectUndo)
            w.FProjectUndo->Journal().Undo(1);
        Report("... undone", Ms(Clock::now() - t0), 500);
        sheet->Rows().ReadRow(1009, check);
        if (check.DataSais.Consommation.text() == QStringLiteral("2kW"))
            std::printf("  the undo left the consumption\n"), ++failures;
    }

    // The index listing into the log.
    {
        auto t0 = Clock::now();
        w.ListIndex();
        Report("index listing of 5,000 circuits into the log", Ms(Clock::now() - t0), 500);
        // The line count is printed only if the window has a log; its absence is not counted as a
        // failure.
        if (TLogDial* log = w.LogDial())
            std::printf("  log lines: %zu\n", log->Entries().size());
    }
    return failures == 0 ? 0 : 1;
}
