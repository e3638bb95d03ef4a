// The per-circuit sizing procedure on generated projects of 50, 500 and 5,000
// final circuits (ten a board, boards three levels deep, with their feeders),
// on the shipped catalogues, circuit after circuit as the global calculation
// runs them: the upstream data gathered, the circuit sized, a board feeder's
// pass over the protections of the board it feeds, the fed board written
// back. Half the circuits are sized with the selectivity option on. Minimum,
// median and maximum of 5 rounds, each on a freshly generated project
// (goal: 5,000 circuits within 0.4 s, inside the global calculation's 0.5 s).
// Run from the build tree (it reads the staged catalogues).
#include "sized_project.h"

#include "boards/list_distributions.h"
#include "calcrules/cable_state.h"
#include "calcrules/link_routes.h"
#include "calcrules/upstream_reads.h"
#include "calculation/c_amont.h"
#include "calculation/small_routines.h"
#include "document/name_index.h"
#include "document/record_write_batch.h"
#include "circuits/feeder_index.h"
#include "circuits/list_circuits.h"
#include "circuits/style_service.h"
#include "globalcalc/calc_circuit.h"
#include "protection/breaker_data.h"
#include "protection/ref_index.h"
#include "sizing/circuit_sizing.h"
#include "upstream/install_upstream.h"

#include "platform/files/disk_lookups.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

using namespace fer;

namespace {

struct TRound {
    double ms = 0;
    int sized = 0;                 // ended 0, 4 or 8
    std::map<int, int> states;     // calculation state → circuits
    int withSelectivity = 0;
    QString sample;                // what the first final circuit came out with
    uint64_t digest = 0;           // of every circuit's results, to tell that a change moved no figure
};

// One round on a fresh project: the circuits in the order of the boards
// (a board's feeder is sized before the circuits of that board).
TRound Run(int finals, const QString& config)
{
    bench::TGeneratedProject p;
    TMDIChild& doc = p.child;
    bench::GenerateSizedProject(p, finals, config);

    // The circuits of each board, the boards in order (not timed).
    std::vector<std::vector<int>> byBoard(size_t(p.boards));
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir r{};
        doc.LitCir(i, r);
        const QString tab = r.DataSais.TabAmont.text();
        const int b = tab == QLatin1String("TGBT") ? 0 : tab.mid(2).toInt();
        byBoard[size_t(b)].push_back(i);
    }

    TRound round;
    int n = 0;
    QElapsedTimer timer;
    timer.start();
    const TRecordReads reads(doc); // as the global calculation reads the records
    // ... and writes them, into the working copy once its run ends (timed).
    std::optional<TRecordWriteBatch> writes;
    writes.emplace();
    const platform::DiskLookupScope lookups; // and asks for the files it reads
    const TBreakerDataScope breakers;        // and converts the catalogue breakers
    // ... and keeps the circuits by board and by the board they feed, the
    // distributions by name and the breakers by reference.
    const TBoardIndexScope boardCircuits(doc.Circuits());
    const TFeederIndexScope feeders(doc.Circuits());
    const TNameIndexScope boardNames(doc.TableauxItems()), trunkingNames(doc.KanaPrefsItems());
    const TRefIndexScope references;
    const TRouteLengthsScope routes(doc); // and measures the routes through one table of end points
    const TFeederEarthScope earths;       // and reads a board's feeder's earth network once a version
    for (int b = 0; b < p.boards; ++b) {
        const QString board = bench::GeneratedBoardName(b);
        doc.LitTabKan(board, doc.FRecFer.Amont);
        for (int i : byBoard[size_t(b)]) {
            TRecCir rec{};
            doc.LitCir(i, rec);
            const TRecCir old = rec;
            const bool feeder = rec.DataSais.TypRecepteur == 6;
            TTRec oldAval{};
            if (feeder) {
                doc.LitAval(rec.CtrlX2.RepAval.text());
                oldAval = doc.FRecFer.Aval;
            }
            InitEtatCalculCir(doc, rec);
            doc.FOptCalc.OptCalcProt.AvecSel = uint8_t(++n % 2);
            if (doc.FAmont)
                doc.FAmont->Invalidate();
            doc.MajAmont(&rec, false);
            RazMemoAmont(doc);
            DimensionneCircuit(doc, rec, 1, true);
            const uint8_t etat = rec.DataResult.EtatCir;
            const bool sized = etat == 0 || etat == 4 || etat == 8;
            if (feeder && sized) {
                const int numAval = doc.Tableaux().NoItem(rec.CtrlX2.RepAval.text());
                doc.FRecFer.NumTabSel = numAval;
                CalcSizer().verifProtections(doc, rec); // the board feeder's pass
                doc.FRecCan.IErrDon = 0;
                doc.EcritTabAval(numAval, rec, oldAval.Tab, doc.FRecFer.Aval.Tab);
            }
            doc.EcritCir(i, rec, false, &old);
            round.sized += sized;
            ++round.states[etat];
            round.withSelectivity += !rec.DataResult.Selectivite.text().isEmpty();
            if (rec.DataSais.RepCir.text() == QLatin1String("C1"))
                round.sample = QStringLiteral("C1 (%1 A, %2 m): %3, %4 %5 A, Ik3 %6 kA, drop %7 %")
                                   .arg(double(rec.DataResult.IBC))
                                   .arg(rec.DataSais.Longueur)
                                   .arg(rec.DataResult.Cable.text(), rec.DataForc.RefInterne.text())
                                   .arg(double(rec.DataForc.ProtCalibre))
                                   .arg(double(rec.CtrlX1.ICC3) / 1000, 0, 'f', 2)
                                   .arg(double(rec.DataResult.DUTotal), 0, 'f', 2);
        }
    }
    writes.reset();
    round.ms = double(timer.nsecsElapsed()) / 1e6;
    round.digest = bench::ResultsDigest(doc);
    return round;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString stage = QStringLiteral(FERLAN_STAGE_DIR);
    bench::UseStagedFolders(stage);
    const QString config = QDir(stage).filePath(QStringLiteral("share/ferlan/Config"));
    InstallUpstream();
    // The program's style service, as its main window installs it at the start:
    // without one, each circuit's preparation would build a style service of its own.
    TStyleDef programStyles(nullptr);
    TStyleDef::SetGlobal(&programStyles);
    std::vector<int> sizes{50, 500, 5000};
    if (argc > 1)
        sizes = {std::atoi(argv[1])};
    constexpr int kRounds = 5;
    int goal = -1; // the 5,000 run: 1 met, 0 not met
    for (int finals : sizes) {
        std::vector<double> ms;
        TRound last;
        for (int r = 0; r < kRounds; ++r) {
            last = Run(finals, config);
            ms.push_back(last.ms);
        }
        std::sort(ms.begin(), ms.end());
        const int circuits = finals + std::max(1, finals / 10) - 1;
        std::printf("sizing procedure: %d circuits (%d final): min %.1f ms, median %.1f ms, max %.1f ms of %d; "
                    "%d sized, %d with a selectivity result; states",
                    circuits, finals, ms.front(), ms[kRounds / 2], ms.back(), kRounds, last.sized,
                    last.withSelectivity);
        for (const auto& [state, count] : last.states)
            std::printf(" %d:%d", state, count);
        std::printf("\n  %s; results digest %016llx\n", qPrintable(last.sample),
                    static_cast<unsigned long long>(last.digest));
        if (finals == 5000)
            goal = ms[kRounds / 2] <= 400 ? 1 : 0;
    }
    std::printf("goal: 5,000 final circuits within 400 ms (median): %s\n",
                goal < 0 ? "not run" : goal ? "met" : "NOT met");
    return goal == 0 ? 1 : 0;
}
