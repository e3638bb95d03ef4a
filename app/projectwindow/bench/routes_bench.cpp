// Times the cable-route calculations on a generated project: 2,000 route
// sections (a tree three wide from the origin) and 5,000 circuits on 50 boards
// three deep, every final circuit routed to a place of the tree: the network
// check, then the loads, the tray choice, the cross-sections and the
// itineraries (each circuit's route length written into it). An argument
// gives another number of circuits (the goals are those of 5,000).
#include "bench_goals.h"
#include "three_deep_project.h"

#include "circuits/list_circuits.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_lists.h"
#include "boards/board_list.h"
#include "sources/source.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_calc.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

constexpr int kRuns = 5;
constexpr int kSections = 2000;

// Sections, boards and circuits refer to one another through these names, so all three take them
// from here: 0 gives O, the origin, and 8 gives P8, the far end of section 8.
QString Point(int i) { return i == 0 ? QStringLiteral("O") : QStringLiteral("P%1").arg(i); }

// Needs the boards to exist already, since it places them as well, and runs once: a second call
// would append the sections again.
void Network(TMDIChild& w)
{
    TRecordStore store(w);
    for (int i = 1; i <= kSections; ++i) {
        TRecChem r{};
        // Integer division makes the tree: sections 1 to 3 start at O, 4 to 6 at P1, and section
        // 2000 at P666. The start is numbered below the section itself, so it is already defined
        // and no loop can form.
        r.ChemData.Tenant.setText(Point((i - 1) / 3));
        r.ChemData.Aboutissant.setText(Point(i));
        // Runs from 1 to 7 and is never 0, so no section has zero length even where DeltaY is 0.
        r.ChemData.DeltaX = int16_t(1 + i % 7);
        r.ChemData.DeltaY = int16_t(i % 5);
        r.ChemData.AfficheRep = true;
        store.AddRecord(w.Chemins(), &r);
    }
    for (int no = 1; no <= w.Tableaux().Count(); ++no) {
        auto t = std::make_unique<TRecTab>();
        if (!store.ReadRecord(w.Tableaux(), no, t.get()))
            continue;
        // The first board stands at the origin and board 2 at P2; a board number up to kSections
        // therefore names a point of the tree.
        t->TabData.PtTab.setText(no == 1 ? Point(0) : Point(no));
        store.WriteRecord(w.Tableaux(), no, t.get());
    }
}

// Every section unplaced and unmeasured, every final circuit at a place of the
// tree with its link's figures and no route length: each run writes them all.
void Route(TMDIChild& w)
{
    TRecordStore store(w);
    for (int i = 1; i <= w.Chemins().Count(); ++i) {
        TRecChem r{};
        if (!store.ReadRecord(w.Chemins(), i, &r))
            continue;
        r.ChemData.NumTenant = r.ChemData.LSegment = 0;
        r.ChemData.CoordX = r.ChemData.CoordY = r.ChemData.CoordZ = 0;
        store.WriteRecord(w.Chemins(), i, &r);
    }
    TListCircuits& list = w.Circuits();
    for (int no = 1, k = 0; no <= list.Count(); ++no) {
        auto rec = std::make_unique<TRecCir>();
        if (!store.ReadRecord(list, no, rec.get()) || rec->DataSais.TypRecepteur == 6)
            continue;
        // Counts the final circuits alone, so the feeders skipped above leave no gap in the values
        // derived from k.
        ++k;
        // 7 and 2000 share no factor, so 2,000 successive circuits reach 2,000 different points: k
        // = 1 gives P8, k = 2000 gives P1. Adding 1 keeps circuits away from the origin.
        rec->DataSais.PtRecepteur.setText(Point(1 + (k * 7) % kSections));
        rec->DataSais.Pose.setText(QStringLiteral("E"));
        rec->CtrlX2.LargLiaison = int16_t(8 + k % 20);
        rec->CtrlX2.hLiaison = int16_t(6 + k % 10);
        rec->CtrlX2.PoidsLiaison = 0.2f + float(k % 9) / 10;
        rec->DataForc.NBCPH = 1;
        rec->DataResult.IBC = 4.0f + float(k % 17);
        rec->DataResult.IrthMax = 25;
        // Cleared before each run, or the itineraries would start from the lengths the previous
        // run wrote.
        rec->DataResult.LChemin = 0;
        store.WriteRecord(list, no, rec.get());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Answers yes to the dialogs that pass through this hook, so that none waits for a user in the
    // middle of a run.
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
    QTemporaryDir dir;
    TMDIChild w;
    w.SetTmpFileName(dir.filePath("afr.tmp"));
    {
        // The inner block closes the file, and so flushes its zero-filled fixed part, before the
        // document starts using it.
        QFile f(w.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    w.FNormale = TSource::CreateNormale(&w);
    w.FNormale->FData.Repere.setText("SRC");
    w.FNormale->FData.UTransfo = 400;
    w.FNormale->FData.PSource = 1000;
    w.FNormale->FData.NbSourceMax = 1;
    w.SetDocState(tsOperational);
    w.FConserverRepere = true;
    // An argument that is not a number reads as 0 and is raised to 100, the smallest project
    // generated.
    GenerateThreeDeep(w, argc > 1 ? std::max(100, std::atoi(argv[1])) : 5000);
    w.FConserverRepere = false;
    Network(w);
    TOptCalcul opt = w.FOptCalc;
    opt.OptChemin.DiamMax = 15;
    opt.OptChemin.CoeffReserve = 20;
    opt.OptChemin.DispoLarg1 = 1;
    w.SetOptCalc(opt);
    std::printf("project: %d circuits, %d boards, %d route sections\n", w.Circuits().Count(), w.Tableaux().Count(),
                w.Chemins().Count());

    TRouteCalc calc(w);
    // Twenty trays in ascending size, from T50 with 50, 61 and 20.0 to T1000 with 1000, 80 and
    // 400.0.
    for (int i = 1; i <= 20; ++i)
        calc.Tbl.push_back({QStringLiteral("T%1").arg(i * 50), i * 50, 60 + i, 20.0 * i});
    std::vector<double> check, rest;
    for (int run = 0; run < kRuns; ++run) {
        // Puts the records back to their starting state outside both timed spans.
        Route(w);
        auto t0 = Clock::now();
        const int failed = calc.VerifReseauChemins(1);
        check.push_back(Ms(Clock::now() - t0));
        // The comma operator keeps the increment under the if; the result is the number of the
        // failing section, 0 meaning none.
        if (failed != 0)
            std::printf("  the network check failed at section %d\n", failed), ++failures;
        t0 = Clock::now();
        // The steps run in this order and the first one to return false skips the others, so the
        // time of a stopped run covers only part of the work.
        const bool ok = calc.CalculCharges() && calc.CalculTablettes() && calc.CalculCoupes() &&
                        calc.CalculItineraires();
        rest.push_back(Ms(Clock::now() - t0));
        if (!ok)
            std::printf("  a route calculation stopped\n"), ++failures;
    }
    TRecChem first{};
    calc.LitChem(1, first);
    int routed = 0;
    // value(1) gives an empty string for a row with fewer than two columns, so such a row counts
    // as not routed.
    for (const QStringList& row : calc.Itineraires)
        routed += row.value(1).isEmpty() ? 0 : 1;
    std::printf("  section 1: %d mm of cables, %d links, tray %s x %d; %d circuits routed\n", first.ChemData.Largeur1,
                first.ChemData.NbLiaisons, qPrintable(first.ChemData.Tablette.text()), first.ChemData.NombreTab, routed);
    // Every row of both tables (the itineraries with each circuit's route
    // length): a change that moves no figure leaves it as it was.
    uint64_t digest = 1469598103934665603ull;
    // The tab and the newline enter the digest too, so text moving from one cell or row to the
    // next changes it, as does a different order of rows.
    for (const std::vector<QStringList>* rows : {&calc.Coupes, &calc.Itineraires})
        for (const QStringList& row : *rows)
            for (QChar ch : row.join(QLatin1Char('\t')) + QLatin1Char('\n'))
                digest = (digest ^ ch.unicode()) * 1099511628211ull;
    std::printf("  results digest %016llx\n", static_cast<unsigned long long>(digest));
    Report("network check of 2,000 sections (median)", Median(check), 100);
    PrintRuns("network check", check);
    // The temporary UTF-8 bytes live until the end of this whole statement, which keeps the
    // pointer valid during the call.
    Report(QStringLiteral("loads, trays, cross-sections and itineraries of %1 circuits (median)")
               .arg(w.Circuits().Count())
               .toUtf8()
               .constData(),
           Median(rest), 1000);
    PrintRuns("loads, trays, cross-sections and itineraries", rest);
    return failures == 0 ? 0 : 1;
}
