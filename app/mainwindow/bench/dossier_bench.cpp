// The dossier's printers on a generated project of 5,000 circuits on 50
// boards, against their goals: the circuit table counted (1 s) and printed to
// PDF (15 s), a document model read (5 ms), 100,000 "@CI n" field texts
// answered (1 s). Each step runs five times (the PDF three); min, median and
// max are shown.
#include "projectwindow/bench/bench_goals.h"
#include "boards/board_list.h"
#include "circuits/list_circuits.h"
#include "catalogues/field_references.h"
#include "controls/record_dataset.h"
#include "controls/record_dataset_definitions.h"
#include "document/record_store.h"
#include "folios/fer_composite_printer.h"
#include "folios/print_tabs.h"
#include "projectwindow/bench/generated_project.h"
#include "platform/print/printer.h"
#include "print/documents/document_model.h"
#include "services/folders.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

// Times the steps of printing a dossier, from reading the document model to the PDF, and then the
// lookup of single field texts. One model and one generated project serve the whole run: the model
// is loaded first, its parameters are adjusted, and the printers built later receive it. The
// printers are created anew for each counting or printing run, while the composite printer they
// are attached to lives through all of them.
const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);

// Runs the step and holds the median against the goal, so one slow run does not decide the result.
// After sorting, index size / 2 is the middle: 2 for five runs, 1 for three. At least one run is
// needed, since front() and back() require a non-empty vector.
void Timed(const char* what, double goal, int runs, const std::function<void()>& step)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = Clock::now();
        step();
        ms.push_back(Ms(Clock::now() - t0));
    }
    std::sort(ms.begin(), ms.end());
    std::printf("  min %.1f ms, median %.1f ms, max %.1f ms\n", ms.front(), ms[ms.size() / 2], ms.back());
    Report(what, ms[ms.size() / 2], goal);
}

// 50 boards below the supply and 5,000 circuits shared out over them.
void Generate(TMDIChild& child)
{
    TRecordStore store(child);
    for (int b = 0; b < 50; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(GeneratedBoardName(b));
        t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("F%1").arg(b));
        t.TabData.UsTab = 400;
        t.HorsData.ModeTab = 1;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        store.AddRecord(child.Tableaux(), &t);
    }
    const auto circuit = [&](const QString& ref, const QString& board, uint8_t kind, const QString& aval) {
        TRecCir r{};
        r.DebR.tRec = kind;
        r.DataSais.RepCir.setText(ref);
        r.DataSais.TabAmont.setText(board);
        r.DataSais.TypRecepteur = kind;
        r.DataSais.ModeCir = 1;
        r.DataSais.Longueur = 25;
        r.DataSais.zDesiCir.setText(QStringLiteral("Circuit %1").arg(ref));
        r.DataSais.CabContenu = TContenu::tc3PNT;
        r.DataSais.ProtBase = 2;
        r.DataSais.ProtUC = 1;
        r.DataResult.Cable.setText(QStringLiteral("5G2.5"));
        r.DataResult.IBC = 12.74f;
        r.DataResult.DUTotal = 0.72f;
        r.CtrlX2.RepAval.setText(aval);
        store.AddRecord(child.Circuits(), &r);
    };
    for (int b = 1; b < 50; ++b)
        circuit(QStringLiteral("F%1").arg(b), GeneratedBoardName(b < 8 ? 0 : (b % 7) + 1), 6, GeneratedBoardName(b));
    // The 49 feeders above count towards the 5,000, which leaves 4,951 final circuits, C1 to
    // C4951. They are dealt out board by board, so C1 and C51 share a board.
    for (int c = 0; c < 5000 - 49; ++c)
        circuit(QStringLiteral("C%1").arg(c + 1), GeneratedBoardName(c % 50), uint8_t(1 + c % 5), QString());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseStagedFolders(kStage);
    Folders().SetRepFolios(kStage + QStringLiteral("/share/ferlan/Folios/"));
    SetDocumentModelDatabase(kStage + QStringLiteral("/share/ferlan/Config/Pravelo.fbt"));

    TModeleDoc model;
    Timed("the circuits' document model read", 5, 5, [&] { LoadDocModelLang(4, 1036, model); });
    if (model.IdxModel != 4) {
        std::printf("no circuits' model in the staged program database\n");
        return 1;
    }
    // Every circuit, whatever its state (the generated ones are not calculated).
    model.Params.TypeNomenclature = 2;

    TGeneratedProject p;
    OpenGeneratedProject(p);
    Generate(p.child);
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(&p.child);
    int pages = 0;
    Timed("5,000 circuits on 50 boards: the circuit table counted", 1000, 5, [&] {
        // A new printer for each run, so that no run can profit from pages counted by the one
        // before.
        TPrintTabs printer(&dossier, model);
        printer.UpdatePrinterFontDPI();
        printer.GetPageCount();
        pages = printer.PageCount;
    });
    std::printf("  (%d pages)\n", pages);

    platform::Printer().ListPrinters = [] { return QStringList(); };
    const QString pdf = p.dir.filePath(QStringLiteral("circuits.pdf"));
    platform::Printer().PdfFile = pdf;
    Timed("the circuit table printed to PDF", 15000, 3, [&] {
        TPrintTabs printer(&dossier, model);
        // The printer is local to this run while the dossier outlives it. The list is therefore
        // emptied again at the end, before the printer is destroyed, and emptied at the start so
        // that the run prints this one item.
        dossier.ClearItems();
        dossier.AddItem(&printer);
        dossier.UpdatePrinterFontDPI();
        dossier.Print(false, false);
        dossier.ClearItems();
    });
    std::printf("  (%lld bytes)\n", static_cast<long long>(QFileInfo(pdf).size()));

    // One circuit in the circuits' dataset; its fields asked in turn.
    TJvKprFerDataset* cirs = GetTableFromSignature(QStringLiteral("CI"));
    auto rec = std::make_unique<TRecCir>();
    p.child.LitCir(100, *rec);
    cirs->Close();
    SetCirRec(*cirs, -1, *rec);
    TPrintTabs printer(&dossier, model);
    // At most 200 different fields are asked. The loop below divides by this number, so the
    // dataset must have more than three fields.
    const int fields = std::min(cirs->FieldCount() - 3, 200);
    QStringList codes;
    // The codes are built beforehand to keep string formatting out of the measured time. They
    // count from 1, so codes[0] is "@CI 1"; with 200 codes each is asked 500 times in a run.
    for (int n = 1; n <= fields; ++n)
        codes << QStringLiteral("@CI %1").arg(n);
    int answered = 0;
    Timed("100,000 \"@CI n\" field texts answered", 1000, 5, [&] {
        answered = 0;
        for (int i = 0; i < 100000; ++i) {
            // Value and flag start fresh for each call, so an earlier answer cannot be counted
            // again.
            QString value;
            bool handled = false;
            printer.TexteChampUnique(codes[i % fields], handled, nullptr, nullptr, value);
            answered += !value.isEmpty();
        }
    });
    std::printf("  (%d answered)\n", answered);
    cirs->Close();
    return failures == 0 ? 0 : 1;
}
