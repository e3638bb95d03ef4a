// Times the phase balancing and the power balance on a generated project of
// 5,000 circuits (one in three single-phase) on 50 boards three deep: the
// silent run of a save over the whole network, the power balance of both
// supplies, and the automatic spreading of one board of 200 rows.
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
#include "studies/phasebalance/balancing_commands.h"
#include "studies/phasebalance/equil_phase.h"
#include "studies/phasebalance/network_balancing.h"
#include "studies/phasebalance/phase_rows.h"
#include "studies/powerbalance/power_balance_calc.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

constexpr int kRuns = 5;

// Every final circuit calculated: one in three single-phase on phase 1, the
// others three-phase, 4 to 20 A at cos φ 0.9, 230 V or 400 V.
void Charge(TMDIChild& w)
{
    TRecordStore store(w);
    // The boards take their circuits' currents as they come (diversity 1).
    for (int no = 1; no <= w.Tableaux().Count(); ++no) {
        auto t = std::make_unique<TRecTab>();
        if (!store.ReadRecord(w.Tableaux(), no, t.get()))
            continue;
        t->TabData.kFoistT = 1;
        store.WriteRecord(w.Tableaux(), no, t.get());
    }
    TListCircuits& list = w.Circuits();
    for (int no = 1, k = 0; no <= list.Count(); ++no) {
        auto rec = std::make_unique<TRecCir>();
        if (!store.ReadRecord(list, no, rec.get()) || rec->DataSais.TypRecepteur == 6)
            continue;
        const bool mono = k++ % 3 == 0;
        rec->DataSais.CabContenu = mono ? TContenu::tcPN : TContenu::tc3PNT;
        rec->DataSais.CosPhi = 0.9f;
        rec->DataSais.kUtil = rec->DataSais.KSimult = rec->DataSais.KFoison = 1;
        rec->DataResult.IBC = 4.0f + float(k % 17);
        rec->PuisCir = rec->DataResult.IBC * 0.9f * (mono ? 230.0f : 400.0f * 1.7320508f) / 1000.0f;
        rec->DataResult.EtatCir = 0;
        rec->DataHors.RepPh.setText(mono ? QStringLiteral("1") : QStringLiteral("123"));
        store.WriteRecord(list, no, rec.get());
    }
}

// One board's rows: 200 free single- and two-phase loads of 1 to 30 A.
TRepPhCirList Rangees()
{
    TRepPhCirList rows;
    for (int i = 1; i <= 200; ++i) {
        auto r = std::make_unique<TRepPhCir>();
        r->Repere = QStringLiteral("C%1").arg(i);
        r->Ordre = int16_t(i);
        r->Mode = 1;
        r->Ib = float(1 + (i * 7) % 30);
        r->CosPhic = 0.9f;
        r->Contenu = i % 5 == 0 ? TContenu::tc2P : TContenu::tcPN;
        r->RepPhase = i % 5 == 0 ? QStringLiteral("12") : QStringLiteral("1");
        r->TypeRec = 5;
        r->KSimult = r->kUtil = r->KFoisonTerm = 1;
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrOk, std::nullopt, QString()}; });
    // The report of the unbalanced boards is counted, not shown.
    int reportees = 0;
    RapportDesequilibresHook() = [&](const QString&, const QStringList& lines) { reportees = int(lines.size()); };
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
    w.FNormale->FData.UTransfo = 400;
    w.FNormale->FData.PSource = 1000;
    w.FNormale->FData.NbSourceMax = 1;
    w.SetDocState(tsOperational);
    w.FConserverRepere = true;
    GenerateThreeDeep(w);
    w.FConserverRepere = false;
    Charge(w);
    std::printf("project: %d circuits, %d boards\n", w.Circuits().Count(), w.Tableaux().Count());

    std::vector<double> save, bilan, board;
    for (int run = 0; run < kRuns; ++run) {
        w.SetaEquilibrer(true);
        auto t0 = Clock::now();
        const bool pending = EquilibreSilencieux(w);
        save.push_back(Ms(Clock::now() - t0));
        if (pending)
            std::printf("  the silent run ended on an error\n"), ++failures;

        t0 = Clock::now();
        TCalBilanP calc(w, false);
        bilan.push_back(Ms(Clock::now() - t0));

        TRepPhCirList rows = Rangees();
        TEquilPhase equil(w);
        TCumulLig fixed{};
        t0 = Clock::now();
        equil.EquilibreDistribution(true, rows, fixed, 1, QStringLiteral("TD1"), true, 1, false, 400,
                                    TContenu::tc3PNT, TTRec{});
        board.push_back(Ms(Clock::now() - t0));
        if (run == kRuns - 1) {
            // What the spreading did: the load of each phase.
            double phase[3] = {0, 0, 0};
            for (const auto& r : rows)
                for (const QChar p : r->RepPhase)
                    if (p >= QLatin1Char('1') && p <= QLatin1Char('3'))
                        phase[p.unicode() - '1'] += r->Ib;
            std::printf("  the board of 200 rows: %.0f / %.0f / %.0f A on phases 1 / 2 / 3\n", phase[0], phase[1],
                        phase[2]);
        }
    }
    // What the silent runs did: the single-phase circuits on each phase.
    int parPhase[3] = {0, 0, 0};
    for (int no = 1; no <= w.Circuits().Count(); ++no) {
        TRecCir c{};
        if (w.LitCir(no, c) && c.DataSais.CabContenu == TContenu::tcPN) {
            const QString p = c.DataHors.RepPh.text();
            if (p.size() == 1 && p[0] >= QLatin1Char('1') && p[0] <= QLatin1Char('3'))
                ++parPhase[p[0].unicode() - '1'];
        }
    }
    std::printf("  single-phase circuits on phases 1 / 2 / 3: %d / %d / %d\n", parPhase[0], parPhase[1],
                parPhase[2]);
    std::printf("  boards reported above 10 %%: %d\n", reportees);
    Report("silent balancing of a save (5,000 circuits, median)", Median(save), 200);
    PrintRuns("silent balancing of a save", save);
    Report("power balance of both supplies (median)", Median(bilan), 100);
    PrintRuns("power balance of both supplies", bilan);
    Report("a board of 200 rows balanced automatically (median)", Median(board), 10);
    PrintRuns("a board of 200 rows balanced", board);
    return failures == 0 ? 0 : 1;
}
