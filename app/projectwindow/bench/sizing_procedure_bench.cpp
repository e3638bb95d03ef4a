// The per-circuit sizing procedure on generated projects of 50, 500 and 5,000
// final circuits (ten a board, boards three levels deep, with their feeders),
// on the shipped catalogues, circuit after circuit as the global calculation
// runs them: the upstream data gathered, the circuit sized, a board feeder's
// pass over the protections of the board it feeds, the fed board written
// back. Half the circuits are sized with the selectivity option on. Minimum,
// median and maximum of 5 rounds, each on a freshly generated project
// (goal: 5,000 circuits under 0.6 s, within the global calculation's 1 s).
// Run from the build tree (it reads the staged catalogues).
#include "generated_project.h"

#include "boards/list_distributions.h"
#include "calcrules/cable_state.h"
#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "calculation/c_amont.h"
#include "calculation/small_routines.h"
#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "globalcalc/calc_circuit.h"
#include "protection/pole_arrangements.h"
#include "sizing/circuit_sizing.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

using namespace fer;

namespace {

const QString kFamily = QStringLiteral("XLPE-1KV (90°C)");

// Boards in TN with neutral, 400 V (420 V no-load); the main board at the
// terminals of a 160 kVA transformer (its supply calculated, about 5.7 kA),
// without incoming device of its own; feeders protected by a moulded-case
// breaker, final circuits by a modular one, all on multi-core XLPE cables
// laid by method C.
void ShapeBoard(TRecTab& t, int board)
{
    t.DebR.tRec = 26;
    t.TabData.U0Tab = 420;
    t.TabData.TabNeutre = 3;
    t.HorsData.TabPhase = TPhase::TetraPh;
    if (board == 0)
        t.TabData.ProtTabN = 15;
}

void ShapeCircuit(TRecCir& r)
{
    const bool feeder = r.DataSais.TypRecepteur == 6;
    const int n = r.DataSais.RepCir.text().mid(1).toInt();
    r.DataSais.ProtBase = feeder ? 1 : 2;
    r.DataSais.ProtUC = 1;
    r.CtrlX1.FicConst.setText(feeder ? QStringLiteral("DiziBoitiers.dug") : QStringLiteral("DiziModulaires.dmi"));
    r.CtrlX1.ProtNeutre = pc4P4D;
    r.CirConformite.ColPdCNominal = r.CirConformite.ColPdCIT = 4;
    r.CirConformite.ColPdC1TN = 3;
    r.DataSais.TypCable.setText(kFamily);
    r.DataSais.Pose.setText(QStringLiteral("C"));
    r.DataSais.AmeCable = 1;
    r.DataSais.CabMode = TModePol::MULTI;
    r.DataSais.KT = r.DataSais.KN = r.DataSais.KexP = 1;
    r.DataSais.DUmax = 5;
    r.DataSais.Longueur = int16_t(feeder ? 20 + n % 30 : 10 + (n * 7) % 60);
    r.DataResult.IBC = feeder ? 160.f : float(6 + (n * 5) % 35);
    r.DataHors.KSurC = 1;
    r.IsVerifIcu = true;
    r.IsCalcSI = r.IsCalcCI = r.IsCalcCC = r.IsCalcDU = true;
}

struct TRound {
    double ms = 0;
    int sized = 0;                 // ended 0, 4 or 8
    std::map<int, int> states;     // calculation state → circuits
    int withSelectivity = 0;
    QString sample;                // what the first final circuit came out with
    uint64_t digest = 0;           // of every circuit's results, to tell that a change moved no figure
};

// FNV-1a over the results of every circuit as written: state, error, cable,
// device and its settings, sections, fault currents, drop and criterion.
uint64_t ResultsDigest(TMDIChild& doc)
{
    uint64_t h = 1469598103934665603ull;
    const auto add = [&](const QString& text) {
        for (QChar ch : text)
            h = (h ^ ch.unicode()) * 1099511628211ull;
        h = (h ^ 0xffu) * 1099511628211ull;
    };
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir r{};
        doc.LitCir(i, r);
        add(r.DataSais.RepCir.text());
        add(r.DataResult.Cable.text());
        add(r.DataForc.RefInterne.text());
        add(r.DataResult.Critere.text());
        const double figures[] = {double(r.DataResult.EtatCir), double(r.IErreurCir), double(r.DataForc.ProtCalibre),
                                  double(r.DataForc.INSUR), double(r.DataForc.INCC), double(r.DataForc.NBCPH),
                                  double(r.DataForc.SPH), double(r.DataForc.SN), double(r.DataForc.SPE),
                                  double(r.CtrlX1.ICC3), double(r.CtrlX1.ICC1), double(r.CtrlX1.ICC2Min),
                                  double(r.CtrlX1.ID), double(r.DataResult.DUTotal), double(r.DataResult.ICCMaxAv)};
        for (double f : figures)
            add(QString::number(f, 'g', 9));
    }
    return h;
}

// One round on a fresh project: the circuits in the order of the boards
// (a board's feeder is sized before the circuits of that board).
TRound Run(int finals, const QString& config)
{
    bench::TGeneratedProject p;
    TMDIChild& doc = p.child;
    InitNormeDefaut(doc.FRecCan, &doc);
    doc.FRecCan.DefVar.CODE_NORME = 13;
    InitParamNorme(doc.FRecCan, 0);
    CopieCoefNorme(doc.FRecCan);
    bench::OpenGeneratedProject(p);
    bench::GenerateBoards(p, finals, ShapeBoard, ShapeCircuit);
    doc.FNormale->FData = bench::TransformerSupply(160);
    if (!bench::CalculateSupply(doc))
        std::fprintf(stderr, "the supply stays to recalculate\n");
    QString norme = QStringLiteral("C1510002");
    ChargeTablesModesPose(doc, norme, config + QLatin1Char('/'));
    doc.FerCables = std::make_shared<TFerCables>(&doc, QStringLiteral("DIZI"));
    doc.FerCables->SetCabPol(MULTIPOL);
    QString family = kFamily;
    doc.FerCables->SelectSections(TContenu::tc3PNT, family, 1, false, 0, 0, false, 400);
    doc.FOptCalc.OptCalcProt.AutomatProt = true;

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
    round.ms = double(timer.nsecsElapsed()) / 1e6;
    round.digest = ResultsDigest(doc);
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
            goal = ms[kRounds / 2] < 600 ? 1 : 0;
    }
    std::printf("goal: 5,000 final circuits under 600 ms (median): %s\n",
                goal < 0 ? "not run" : goal ? "met" : "NOT met");
    return 0;
}
