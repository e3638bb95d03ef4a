// Editing the board diagram of a 200-circuit board, against its goals: 20
// columns copied and pasted (300 ms) and the paste undone (200 ms), one step
// of a picture dragged (5 ms, median of 101), a circuit column moved among the
// others (recorded as one step) and undone, a palette symbol applied to a
// cell (written and repainted, 20 ms, median of 21).
#include "bench_goals.h"
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/bench/sample_window.h"
#include "boarddiagram/image_geometry.h"
#include "boarddiagram/unif_tab.h"
#include "circuits/list_circuits.h"
#include "controls/fspread8.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/diagram_order.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "projectwindow/work_views.h"
#include "records/tt_rec.h"
#include "symbols/symbols.h"
#include "services/folders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

TRecCir Circuit(const QString& tab)
{
    TRecCir r{};
    r.DebR.tRec = 2;
    r.DataSais.TabAmont.setText(tab);
    r.DataSais.TypRecepteur = 2;
    r.DataSais.ModeCir = 1;
    r.DataSais.NbRecept = 1;
    r.DataSais.CabContenu = TContenu::tcPNT;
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
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
    QTemporaryDir dir;
    TProjectWindow window;
    if (!OpenSampleCopy(dir, window))
        return 2;
    TMDIChild& w = window.Document();
    auto* board = dynamic_cast<TUnifTab*>(w.FWorks[1]);
    if (!board || !w.FProjectUndo)
        return 2;
    // The main board gets 200 circuits.
    SetCurrentDistribution(w, QStringLiteral("TGBT"));
    {
        TCirArray records;
        while (int(w.CirDistrib().size()) - 1 + records.Count() < 200)
            records.Add(TTRec::from(Circuit(QStringLiteral("TGBT"))));
        TEditStep step(w, QStringLiteral("Insertion de bloc"));
        InsertCirAt(w, records, 0);
    }
    window.ShowView(TShowVision::tvUnifTab);
    window.resize(1200, 900);
    window.show();
    board->ChangeCurTab(true);
    const int columns = board->FModel->SymbScr.Count();
    std::printf("board TGBT: %d columns\n", columns);

    // 20 columns copied and pasted after the last, then undone.
    {
        const int circuits = w.Circuits().Count();
        auto t0 = Clock::now();
        board->UnifTabGridCopy(2, -1, 21, -1);
        const int empty = board->FModel->SymbScr.Count() + 1;
        board->UnifTabGridPaste(empty, 1, empty, 1);
        Report("20 columns copied and pasted", Ms(Clock::now() - t0), 300);
        if (w.Circuits().Count() != circuits + 20)
            std::printf("  pasted %d circuits\n", w.Circuits().Count() - circuits), ++failures;
        t0 = Clock::now();
        w.FProjectUndo->Journal().Undo(1);
        Report("... undone", Ms(Clock::now() - t0), 200);
        if (w.Circuits().Count() != circuits)
            std::printf("  undo left %d circuits (before: %d)\n", w.Circuits().Count(), circuits), ++failures;
        board->ChangeCurTab(true);
    }

    // One step of a picture dragged: the rectangle and record followed (median of 101).
    {
        TInsertImgEx image{};
        image.Width = 90;
        image.Height = 60;
        image.ProportionX = image.ProportionY = 100;
        image.Proportional = true;
        const QRect rect(100, 100, 90, 60);
        TImageCapture capture;
        std::vector<double> ms;
        for (const TImageCaptureKind kind : {icMove, icBottomRight}) {
            QRect r = rect;
            capture.Start(kind, kind == icMove ? QPoint(140, 130) : QPoint(189, 159), image, r, 30);
            for (int i = 1; i <= 101; ++i) {
                const auto t0 = Clock::now();
                capture.Move(QPoint(140 + i, 130 + i / 2), image, r);
                ms.push_back(Ms(Clock::now() - t0));
            }
            capture.End(image, r);
        }
        std::sort(ms.begin(), ms.end());
        Report("a picture drag step (median)", ms[ms.size() / 2], 5);
    }

    // A circuit column moved among the circuits, as one step, then undone.
    {
        const int steps = int(w.FProjectUndo->Journal().ListeUndo().size());
        bool dataOnly = true, cancel = false;
        auto t0 = Clock::now();
        board->UnifTabGridDragDropBlock(3, -1, 3, -1, columns - 1, -1, columns - 1, -1, dataOnly, cancel);
        Report("a circuit column moved among 200", Ms(Clock::now() - t0), 300);
        if (int(w.FProjectUndo->Journal().ListeUndo().size()) != steps + 1)
            std::printf("  the move was not one undo step\n"), ++failures;
        t0 = Clock::now();
        w.FProjectUndo->Journal().Undo(1);
        board->ChangeCurTab(true);
        Report("... undone", Ms(Clock::now() - t0), 200);
    }

    // A palette symbol applied to a circuit's conductors, written and repainted (median of 21).
    {
        const TSymboles& bib = board->FModel->Bib();
        QStringList conductors;
        for (int i = 0; i < bib.Count(); ++i)
            if (bib.Get(i).FsFnc == 2 && (bib.Get(i).FGenre == 5 || bib.Get(i).FGenre == 6))
                conductors << bib.Get(i).FGUID;
        std::vector<double> ms;
        int accepted = 0;
        // The row of the conductors of the tenth column.
        board->FModel->LoadCir(10);
        int row = 0;
        for (int r = 1; r <= 10 && row == 0; ++r)
            if (bib.GetSymb(board->FModel->SymbScr.At(9).ColLine[r]).FsFnc == 2)
                row = r;
        for (int i = 0; i < 21 && conductors.size() == 2 && row > 0; ++i) {
            board->UnifTabGrid->SetActiveCell({10, row});
            const auto t0 = Clock::now();
            // Each time the other one, so that every click changes the circuit.
            const uint8_t shown = board->FModel->SymbScr.At(9).ColLine[row];
            board->ApplySymbol(bib.GetSymbEx(conductors[0]).Id() == shown ? conductors[1] : conductors[0]);
            board->UnifTabGrid->View()->viewport()->repaint();
            ms.push_back(Ms(Clock::now() - t0));
            accepted += board->FModel->SymbScr.At(9).ColLine[row] != shown ? 1 : 0;
        }
        if (ms.empty() || accepted != int(ms.size()))
            std::printf("  %d of %d symbols taken\n", accepted, int(ms.size())), ++failures;
        std::sort(ms.begin(), ms.end());
        Report("a palette symbol applied (median)", ms.empty() ? 1e9 : ms[ms.size() / 2], 20);
    }
    return failures == 0 ? 0 : 1;
}
