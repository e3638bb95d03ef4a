// The silent global calculation of generated projects of 50, 500 and 5,000
// circuits (10 final circuits a board, boards three deep below the main
// board): the run's own work (levels, distributions, upstream refresh, state
// marks, log) and the balance, with a sizer that passes every circuit, so
// that the sizing itself is not what is timed. Median of 5 runs (goals: 500
// circuits under 100 ms, 5,000 under 1 s).
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "globalcalc/calc_circuit.h"
#include "globalcalc/calc_global.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "sources/source.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace fer;

namespace {

struct Project {
    QTemporaryDir dir;
    TMDIChild child;
    int circuits = 0;
};

// Boards TGBT (level 0), about the square root of the others below it, the
// rest shared out below those; each board has ten final circuits and the
// feeders of the boards below it.
void Generate(Project& p, int finals)
{
    TMDIChild& child = p.child;
    child.FIgnorerAlerte = true;
    child.SetTmpFileName(p.dir.filePath(QStringLiteral("afr.tmp")));
    {
        QFile f(child.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    child.FNormale = TSource::CreateNormale(&child);
    child.FNormale->FData.Repere.setText(QStringLiteral("SOURCE"));
    child.SetDocState(tsOperational);
    child.FRecCan.DefVar.NrmFrequence = 50;
    const int boards = std::max(1, finals / 10);
    const int second = boards > 1 ? std::max(1, int(std::ceil(std::sqrt(double(boards - 1))))) : 0;
    const auto parent = [&](int b) { return b <= second ? 0 : 1 + (b - second - 1) % second; };
    const auto name = [](int b) { return b == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(b); };
    TRecordStore store(child);
    for (int b = 0; b < boards; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(name(b));
        t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("F%1").arg(b));
        t.TabData.UsTab = 400;
        t.TabData.kFoistT = 1;
        t.HorsData.ModeTab = 1;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        t.BilanData.IAutoriseTab = 400;
        store.AddRecord(child.Tableaux(), &t);
    }
    const auto circuit = [&](const QString& ref, const QString& board, uint8_t kind, const QString& aval) {
        TRecCir r{};
        r.DebR.tRec = kind;
        r.DataSais.RepCir.setText(ref);
        r.DataSais.TabAmont.setText(board);
        r.DataSais.TypRecepteur = kind;
        r.DataSais.ModeCir = 1;
        r.DataSais.NbRecept = 1;
        r.DataSais.CabContenu = TContenu::tc3PNT;
        r.DataSais.CosPhi = 0.85f;
        r.DataSais.kUtil = r.DataSais.KSimult = r.DataSais.KFoison = 1;
        r.DataSais.Longueur = 30;
        r.DataResult.IBC = 16;
        r.DataResult.EtatCir = 2;
        r.CtrlX2.RepAval.setText(aval);
        store.AddRecord(child.Circuits(), &r);
        ++p.circuits;
    };
    for (int b = 1; b < boards; ++b)
        circuit(QStringLiteral("F%1").arg(b), name(parent(b)), 6, name(b));
    for (int c = 0; c < finals; ++c)
        circuit(QStringLiteral("C%1").arg(c + 1), name(c % boards), 5, QString());
}

// Every circuit to recalculate, as after an edit (not timed); the boards keep
// the state their feeders' sizing would give them.
void MarkToRecalculate(TMDIChild& child)
{
    for (int i = 1; i <= child.Circuits().Count(); ++i)
        if (TIdx* e = child.Circuits().GetIdx(i))
            e->Etat = 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot&) {
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    InstallUpstream();
    CalcSizer().dimensionne = [](TProjectDocument&, TRecCir& r) { r.DataResult.EtatCir = 0; };
    const auto keep = [](TProjectDocument&, TRecCir&) {};
    CalcSizer().verifProtections = CalcSizer().verifAmont = CalcSizer().verifCourantsDefaut =
        CalcSizer().copieIDefautAmont = keep;
    std::vector<int> sizes{50, 500, 5000};
    if (argc > 1)
        sizes = {std::atoi(argv[1])};
    for (int finals : sizes) {
        Project p;
        Generate(p, finals);
        std::vector<double> ms;
        int calculated = 0;
        for (int round = 0; round < 5; ++round) {
            MarkToRecalculate(p.child);
            QElapsedTimer timer;
            timer.start();
            CalculGlobalAffaire(p.child, false, false);
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
            calculated = 0;
            for (int i = 1; i <= p.child.Circuits().Count(); ++i)
                if (const TIdx* e = p.child.Circuits().GetIdx(i); e && e->Etat == 0)
                    ++calculated;
        }
        std::sort(ms.begin(), ms.end());
        std::printf(
            "silent run and balance: %d circuits (%d final) on %d boards: median %.1f ms of 5 "
            "(%d calculated)\n",
            p.circuits, finals, std::max(1, finals / 10), ms[2], calculated);
    }
    std::printf("goals: 500 circuits under 100 ms, 5,000 under 1 s\n");
    return 0;
}
