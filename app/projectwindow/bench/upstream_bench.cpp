// GetAllData for 5,000 circuits on 500 boards three deep below the main
// board, each gathering cold (goal: under 150 ms).
#include "generated_project.h"

#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "document/record_store.h"
#include "upstream/install_upstream.h"
#include "upstream/upstream_walk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace fer;

namespace {

// The prot value tells the head of the tree from the rest: main passes 1 for TGBT and 15 for every
// board below it.
TRecTab Board(const QString& rep, const QString& amont, uint8_t prot)
{
    TRecTab t{};
    t.DebR.tRec = 26;
    t.TabData.RepTab.setText(rep);
    t.TabData.CircAmontN.setText(amont);
    t.TabData.UsTab = 400;
    t.TabData.TabNeutre = 3;
    t.TabData.ProtTabN = prot;
    t.TabData.ProtUCN = 1;
    t.NSData.CalProtN = 630;
    t.HorsData.ModeTab = 1;
    t.HorsData.ContenuTab = TContenu::tc3PNT;
    t.HorsData.TabPhase = TPhase::TetraPh;
    return t;
}

// A feeder names the board it feeds in aval, while a final circuit leaves it empty. ProtBase
// starts at 15 for both, and main sets it to 3 on the finals.
TRecCir Circuit(const QString& rep, const QString& tab, uint8_t kind, const QString& aval = {})
{
    TRecCir r{};
    r.DataSais.RepCir.setText(rep);
    r.DataSais.TabAmont.setText(tab);
    r.DataSais.TypRecepteur = kind;
    r.DataSais.ModeCir = 1;
    r.DataSais.ProtBase = 15;
    r.DataSais.ProtUC = 1;
    r.DataSais.CabContenu = TContenu::tc3PNT;
    r.CtrlX2.RepAval.setText(aval);
    return r;
}

} // namespace

// Builds the tree, sorts the finals by board, then times the upstream gathering alone. The
// optional argument sets the number of final circuits, to which the 499 feeders are added. The
// exit code is 0 whatever the time or the count found.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int circuits = argc > 1 ? std::atoi(argv[1]) : 5000;
    bench::TGeneratedProject project;
    bench::OpenGeneratedProject(project);
    TMDIChild& child = project.child;
    child.FNormale->FData.UTransfo = 400;
    TRecordStore store(child);
    // The main board (a breaker at its head), then 20, 80 and 399 boards below
    // it, each fed by a feeder without protection of its own: every walk goes
    // up to the main board.
    TRecTab main = Board(QStringLiteral("TGBT"), QStringLiteral("SOURCE"), 1);
    store.AddRecord(child.Tableaux(), &main);
    QStringList level{QStringLiteral("TGBT")}, boards{QStringLiteral("TGBT")};
    int n = 0;
    // With TGBT this makes 1 + 20 + 80 + 399 = 500 boards. Each of the 20 feeds 4 boards; each of
    // the 80 feeds 5, except the last, which feeds 4. The numbering runs on across levels, so
    // names never repeat: TD1 to TD20, TD21 to TD100, TD101 to TD499.
    for (int count : {20, 80, 399}) {
        QStringList next;
        for (int i = 0; i < count; ++i) {
            const QString parent = level[i % level.size()];
            const QString rep = QStringLiteral("TD%1").arg(++n);
            TRecCir feeder = Circuit(QStringLiteral("F%1").arg(n), parent, 6, rep);
            store.AddRecord(child.Circuits(), &feeder);
            TRecTab t = Board(rep, feeder.DataSais.RepCir.text(), 15);
            store.AddRecord(child.Tableaux(), &t);
            next << rep;
        }
        boards << next;
        level = next;
    }
    // The timed loop works on these copies, not on the records in the store. 5,000 circuits give
    // ten to each board.
    std::vector<TRecCir> ends;
    for (int c = 0; c < circuits; ++c) {
        TRecCir r = Circuit(QStringLiteral("C%1").arg(c + 1), boards[c % boards.size()], 2);
        r.DataSais.ProtBase = 3;
        store.AddRecord(child.Circuits(), &r);
        ends.push_back(r);
    }
    // The calculation goes distribution by distribution: the upstream record
    // is loaded once for the circuits of a distribution.
    std::stable_sort(ends.begin(), ends.end(), [](const TRecCir& a, const TRecCir& b) {
        return a.DataSais.TabAmont.text() < b.DataSais.TabAmont.text();
    });
    // Installed before the timer starts, so that its cost stays out of the figure.
    InstallUpstream();
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    QString loaded;
    for (TRecCir& r : ends) {
        const QString tab = r.DataSais.TabAmont.text();
        // Only the last board loaded is remembered, hence the need for the sort: unsorted, nearly
        // every circuit would load its board again. The 500 loads are part of the time measured.
        if (tab != loaded) {
            child.LitTabKan(tab, child.FRecFer.Amont);
            loaded = tab;
        }
        // Invalidated before each circuit, so that none profits from what the previous one
        // gathered. The test covers the first pass, where FAmont may not exist yet.
        if (child.FAmont)
            child.FAmont->Invalidate();
        child.MajAmont(&r, false);
        // The comparison adds 0 or 1, so found equals the number of circuits when every walk ends
        // at the main board.
        found += child.FAmont->FData.RepereA == QLatin1String("TGBT");
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    std::printf("GetAllData: %d circuits on %d boards, cold, in %.1f ms (goal 5000 / 500 under 150 ms); %d found "
                "the main board's head\n",
                circuits, int(boards.size()), ms, found);
    return 0;
}
