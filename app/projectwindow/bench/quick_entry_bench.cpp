// Times the quick-entry sheet on the shipped sample with one board of 5,000
// circuits: the sheet opened on it, a typed cell committed when its row is
// left (checks, circuit commit, undo step), 1,000 circuits pasted in the
// private format and undone, a text paste of 200 rows by 5 columns, and the
// sort of the 5,000 circuits on three keys.
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/bench/sample_window.h"
#include "projectwindow/bench/bench_goals.h"
#include "circuits/circuit_clipboard.h"
#include "circuits/list_circuits.h"
#include "circuits/srapide.h"
#include "controls/fspread8.h"
#include "document/side_files.h"
#include "editing/circuit_insertion.h"
#include "editing/current_distrib_ops.h"
#include "editing/circuit_sort.h"
#include "editing/diagram_order.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_undo.h"
#include "projectwindow/project_window.h"
#include "records/tt_rec.h"
#include "services/folders.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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
    auto* sheet = dynamic_cast<TSRapide*>(w.FWorks[0]);
    if (!sheet)
        return 2;
    // The main board gets 5,000 circuits.
    SetCurrentDistribution(w, QStringLiteral("TGBT"));
    {
        TCirArray records;
        while (int(w.CirDistrib().size()) - 1 + records.Count() < 5000)
            records.Add(TTRec::from(Circuit(QStringLiteral("TGBT"))));
        TEditStep step(w, QStringLiteral("Insertion de bloc"));
        InsertCirAt(w, records, 0);
    }
    SetCurrentDistribution(w, QStringLiteral("TD1"));
    std::printf("project: %d circuits\n", w.Circuits().Count());

    // The sheet opened on the board.
    auto t0 = Clock::now();
    SetCurrentDistribution(w, QStringLiteral("TGBT"));

    Report("sheet opened on a board of 5,000 circuits", Ms(Clock::now() - t0), 30);
    std::printf("  rows: %d\n", sheet->Rows().Count());

    // A typed designation committed as the row is left (median of 21).
    std::vector<double> commits;
    for (int i = 0; i < 21; ++i) {
        const int row = 100 + i;
        TRecCir rec{};
        sheet->Rows().ReadRow(row, rec);
        rec.DataSais.zDesiCir.setText(QStringLiteral("Bureau %1").arg(i));
        uint8_t buffer[kRowBufferSize];
        std::memcpy(buffer, RowBuffer(rec), sizeof buffer);
        TEmptyCols empty = TQuickEntryRows::EmptyColumnsOf(rec);
        t0 = Clock::now();
        sheet->Rows().CompleteRow(row, buffer, empty);
        sheet->Rows().SaveRow(row, buffer, uint16_t(sizeof buffer));
        commits.push_back(Ms(Clock::now() - t0));
    }
    {
        TRecCir check{};
        sheet->Rows().ReadRow(100, check);
        if (check.DataSais.zDesiCir.text() != QStringLiteral("Bureau 0"))
            std::printf("  the typed designation was not saved\n"), ++failures;
    }
    std::sort(commits.begin(), commits.end());
    Report("a typed cell committed as its row is left (median)", commits[commits.size() / 2], 10);

    // 1,000 circuits pasted in the private format, then undone.
    {
        TCirArray copied;
        for (int i = 0; i < 1000; ++i) {
            TRecCir rec{};
            sheet->Rows().ReadRow(200 + i, rec);
            copied.Add(TTRec::from(rec));
        }
        DoCopyToClipBoard(w, copied, false);
        TCirArray records;
        CirArrayFromClipBoard(w, records);
        const int before = w.Circuits().Count();
        t0 = Clock::now();
        w.BeginUndo(QStringLiteral("Coller"));
        DoPasteCirArray(w, records, 0, 1);
        w.EndUndo();
        Report("1,000 circuits pasted in the private format", Ms(Clock::now() - t0), 1500);
        std::printf("  pasted %d\n", w.Circuits().Count() - before);
        t0 = Clock::now();
        if (w.FProjectUndo)
            w.FProjectUndo->Journal().Undo(1);
        Report("... undone", Ms(Clock::now() - t0), 500);
        if (w.Circuits().Count() != before)
            std::printf("  undo left %d circuits (before: %d)\n", w.Circuits().Count(), before), ++failures;
    }
    SetCurrentDistribution(w, QStringLiteral("TGBT"));
    sheet->RefreshRows();

    // A text paste of 200 rows by 5 columns (Lieu .. K Temp. are not all text:
    // designation and the columns after it).
    {
        QStringList lines;
        for (int r = 0; r < 200; ++r)
            lines << QStringLiteral("Salle %1\tH07RN-F\t\t\t").arg(r);
        QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        TCustomFSpread8& g = *sheet->SpreadCircuits;
        g.SetActiveCell({13, 300});
        t0 = Clock::now();
        g.PasteFromClipBoard();
        Report("a text paste of 200 rows by 5 columns", Ms(Clock::now() - t0), 2000);
        TRecCir check{};
        sheet->Rows().ReadRow(499, check);
        if (check.DataSais.zDesiCir.text() != QStringLiteral("Salle 199"))
            std::printf("  the pasted rows were not saved (%s)\n", qPrintable(check.DataSais.zDesiCir.text())),
                ++failures;
    }

    // The 5,000 circuits sorted on three keys.
    {
        TDataTri data;
        data.OrdreSchema = false;
        data.Tri.Key1Reference = scRecept;
        data.Tri.Key1Order = 2;
        data.Tri.Key2Reference = scEtat;
        data.Tri.Key2Order = 1;
        data.Tri.Key3Reference = scRepere;
        data.Tri.Key3Order = 1;
        t0 = Clock::now();
        TriCirs(w, data);
        Report("TriCirs of 5,000 circuits on three keys", Ms(Clock::now() - t0), 150);
    }
    w.SetAffModified(false);
    return failures == 0 ? 0 : 1;
}
