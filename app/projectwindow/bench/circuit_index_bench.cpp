// Builds the circuit index of a generated project as the project reader does,
// and times it; prints apart the file read, the display order of one board and
// upkeep writes after loading.
#include "projectwindow/bench/bench_goals.h"
#include "circuits/current_distribution.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "document/project_file_container.h"
#include "document/project_file_layout.h"
#include "projectwindow/project_lists.h"
#include "document/record_store.h"
#include "document/record_types.h"

#include <QApplication>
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

// Generates a project file in memory, writes it out, reads it back and repeatedly builds the
// circuit index from its bytes. Generate lays the records end to end after the fixed part, and
// Load walks them at the same stride, sending each to the main or the associated list by its kind.
// Each build gets a new window; the last one is kept for the sort and write timings. The exit
// status depends on the best build time alone.
constexpr int kBoards = 50;
constexpr int kPerBoard = 100; // 4 busbars two deep, 96 items
constexpr int kAssociated = 500;

TRecCir Circuit(const QString& rep, const QString& tab, uint8_t kind, const QString& jdb)
{
    TRecCir c{};
    // The record header is made for the same kind as TypRecepteur below, so the two agree in the
    // file.
    const TDebRec h = MakeDebRec(kind, 0);
    std::memcpy(static_cast<void*>(&c.DebR), &h, sizeof h);
    c.DataSais.RepCir.setText(rep);
    c.DataSais.TabAmont.setText(tab);
    c.DataSais.TypRecepteur = kind;
    c.DataSais.ModeCir = 1;
    c.DataSais.JdbAmont.setText(jdb);
    c.CirEx.GUID.setText(QStringLiteral("{%1-%2}").arg(tab, rep));
    return c;
}

// The working copy: the fixed part, then the circuits of every board, then the associated circuits.
QByteArray Generate()
{
    QByteArray file(kFixedPartSize, '\0');
    // Records are appended as raw bytes, so sizeof(TRecCir) must equal kSizeRecCir, the stride
    // Load reads with.
    auto put = [&](const TRecCir& c) { file.append(reinterpret_cast<const char*>(&c), sizeof c); };
    // Numbering runs on across boards, so names do not repeat; n ends at 5,000 and bounds the
    // references of the associated circuits.
    int n = 0;
    for (int b = 1; b <= kBoards; ++b) {
        const QString tab = QStringLiteral("TD%1").arg(b);
        // Each pair is a busbar and its parent: J3 hangs under J1 and J4 under J2, and parents are
        // written before their children.
        const QString bars[4][2] = {{"J1", ""}, {"J2", ""}, {"J3", "J1"}, {"J4", "J2"}};
        for (const auto& bar : bars) {
            TRecCir c = Circuit(QStringLiteral("C%1").arg(++n), tab, 10, bar[1]);
            c.CtrlX2.JdBAval.setText(bar[0]);
            put(c);
        }
        for (int i = 0; i < kPerBoard - 4; ++i) {
            // Every fifth item has no busbar and the rest rotate over J1 to J4: item 6 goes on J3
            // with kind 2. That leaves 20 of the 96 items directly on the board.
            const QString jdb = i % 5 == 0 ? QString() : QStringLiteral("J%1").arg(1 + i % 4);
            put(Circuit(QStringLiteral("C%1").arg(++n), tab, uint8_t(1 + i % 5), jdb));
        }
    }
    for (int a = 1; a <= kAssociated; ++a) {
        TRecCir c = Circuit(QStringLiteral("A%1").arg(a), QStringLiteral("TD%1").arg(1 + a % kBoards), 11, {});
        // The associated circuits point at distinct main circuits: A1 at C8, A2 at C15, up to A500
        // at C3501.
        c.CtrlX2.RepAval.setText(QStringLiteral("C%1").arg(1 + (a * 7) % n));
        put(c);
    }
    return file;
}

struct Loaded {
    std::unique_ptr<TMDIChild> window;
    double buildMs;
};

// As the project reader does: each record is taken out of the file's bytes
// (the file read, not timed here) and handed to its list at once.
Loaded Load(const QString& path, const QByteArray& bytes)
{
    Loaded l{std::make_unique<TMDIChild>(), 0};
    l.window->SetTmpFileName(path);
    // The records are added in the initialising state; the window becomes operational after the
    // index is built and the clock read.
    l.window->SetDocState(tsInitialize);
    const int count = int((bytes.size() - kFixedPartSize) / kSizeRecCir);
    TListCircuits& main = l.window->Circuits();
    TListCircuits& asso = l.window->CircuitsAsso();
    TRecCir r{};
    Clock::duration adds{};
    for (int i = 0; i < count; ++i) {
        const int32_t offset = kFixedPartSize + i * kSizeRecCir;
        std::memcpy(static_cast<void*>(&r), bytes.constData() + offset, kSizeRecCir);
        // The clock starts after the copy out of the buffer, so taking the record from the bytes
        // is not counted.
        const auto t = Clock::now();
        TListCircuits& list = r.DataSais.TypRecepteur <= 10 ? main : asso;
        // Positions count from 1 within each list, while offset is the record's place in the whole
        // file.
        list.Add(list.Count() + 1, offset, r);
        adds += Clock::now() - t;
    }
    const auto t1 = Clock::now();
    // Names the board whose busbar tree is built, so it must be set before BuildIdxCir.
    l.window->FCurDistrib.FName = QStringLiteral("TD1");
    BuildIdxCir(*l.window); // with the busbar tree of the board
    l.buildMs = Ms(adds + (Clock::now() - t1));
    l.window->SetDocState(tsOperational);
    return l;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.tmp");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(Generate());
    }
    // The file read.
    const auto r0 = Clock::now();
    QByteArray bytes;
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        bytes = f.readAll();
    }
    const double readMs = Ms(Clock::now() - r0);

    // "--builds N": only the index builds, N times (for a profiler).
    const int runs = argc > 2 && QByteArray(argv[1]) == "--builds" ? std::max(1, atoi(argv[2])) : 7;
    std::vector<double> builds;
    Loaded last;
    for (int run = 0; run < runs; ++run) {
        // The previous window is destroyed by this assignment, outside the timed part of Load.
        last = Load(path, bytes);
        builds.push_back(last.buildMs);
    }
    std::sort(builds.begin(), builds.end());
    TMDIChild& w = *last.window;
    std::printf("circuit_index_bench: %d circuits on %d boards, %d associated circuits\n", w.Circuits().Count(),
                kBoards, w.CircuitsAsso().Count());
    std::printf("  file read (%lld bytes): %.2f ms\n", static_cast<long long>(bytes.size()), readMs);
    std::printf(
        "  index build (Add in load state, BuildIdxCir, CreateJdbTree): best %.2f ms, median %.2f ms "
        "(target 5 ms)\n",
        builds.front(), builds[builds.size() / 2]);
    if (runs != 7)
        return 0;
    std::printf("  busbar tree of TD1: %lld busbars\n", static_cast<long long>(w.Circuits().JdbTree()->size()));

    std::vector<int32_t> order;
    const auto s0 = Clock::now();
    const int n = w.Circuits().TriCircuit(QStringLiteral("TD1"), order);
    std::printf("  TriCircuit of a %d-item board: %.2f ms\n", n, Ms(Clock::now() - s0));

    TRecordStore store(w);
    const auto u0 = Clock::now();
    for (int i = 0; i < 1000; ++i) {
        // 37 shares no factor with 5,000, so the 1,000 writes fall on different circuits:
        // positions 1, 38, 75 and so on.
        const int p = 1 + (i * 37) % w.Circuits().Count();
        TRecCir rec{};
        // A write replaces the whole record, so it is read first and one field changed; the
        // printed time covers both.
        store.ReadRecord(w.Circuits(), p, &rec);
        rec.DataSais.NbRecept = int16_t(1 + i % 3);
        store.WriteRecord(w.Circuits(), p, &rec);
    }
    std::printf("  1000 upkeep writes after loading: %.2f ms\n", Ms(Clock::now() - u0));
    return builds.front() <= 5.0 ? 0 : 1;
}
