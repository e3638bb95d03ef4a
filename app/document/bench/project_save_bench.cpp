// Benchmark (run by hand, not a test): opening a generated project of 5,000
// circuits, then a fast and a compacting save in place, against copying the
// same file in its folder with cp and flushing it with sync. Target: opening
// plus a save in place within twice the copy.
#include "projectwindow/mdi_child.h"
#include "document/project_file_container.h"
#include "document/record_types.h"
#include "records/fixed_part.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"
#include "document/side_files.h"
#include "services/folders.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace fer;

namespace {

// The record comes by value, so stamping its header leaves the caller's own untouched; the packed
// bytes then go into the project as they lie in memory.
template <typename R>
QByteArray Bytes(R rec, uint8_t type)
{
    rec.DebR = MakeDebRec(type);
    return QByteArray(reinterpret_cast<const char*>(&rec), sizeof rec);
}

QByteArray GeneratedProject(int circuits, const QString& cfgFile)
{
    // One main board and 49 sub-boards. Circuits C1 to C49 feed TD1 to TD49, so both loops below
    // must agree on this number.
    const int boards = 50;
    TProjectFileWriter w;
    QByteArray fixed(int(fixedpart::kFixedPartSize), '\0');
    TCertify c{};
    c.Signature = fixedpart::kSignatureKW5;
    c.Version = 5;
    c.Revision = 16;
    std::memcpy(fixed.data(), &c, sizeof c);
    // The counters must match what the loops append: the circuit count stands first, the board
    // count third.
    WriteInfoCounters(fixed, {circuits, 0, boards, 0, 0, 0, 0});
    w.SetFixedPart(fixed);
    for (int b = 0; b < boards; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(b == 0 ? QStringLiteral("TGBT") : QStringLiteral("TD%1").arg(b));
        t.TabData.CircAmontN.setText(b == 0 ? QStringLiteral("SOURCE") : QStringLiteral("C%1").arg(b));
        w.AppendRecord(Bytes(t, kRecTab));
    }
    for (int i = 1; i <= circuits; ++i) {
        TRecCir r{};
        r.DataSais.RepCir.setText(QStringLiteral("C%1").arg(i));
        // The first 50 circuits hang on the main board; the others go round TD1 to TD49. C51 gives
        // 51 % 49 + 1 = 3, so TD3; C98 gives 0 + 1, so TD1.
        r.DataSais.TabAmont.setText(i <= boards ? QStringLiteral("TGBT")
                                                : QStringLiteral("TD%1").arg(i % (boards - 1) + 1));
        // Kind 6 goes to C1 to C49, the circuits that the sub-boards name as their upstream one;
        // C50 is an ordinary load on the main board.
        r.DataSais.TypRecepteur = i < boards ? 6 : 1;
        // A circuit's header carries its receiver kind as the record type, so the two cannot
        // differ.
        w.AppendRecord(Bytes(r, r.DataSais.TypRecepteur));
    }
    w.AppendChunk(TChunkTag::Bib, QByteArray(4096, 'b'));
    w.AppendChunk(TChunkTag::Sty, EmptyStyleFile());
    // Removed first so that the tables are made in a new database, whose bytes are then read back
    // as the configuration chunk.
    QFile::remove(cfgFile);
    EnsureProjectCfgTables(cfgFile);
    QFile cfg(cfgFile);
    cfg.open(QIODevice::ReadOnly);
    w.AppendChunk(TChunkTag::Cfg, cfg.readAll());
    return w.Data();
}

double Ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed; the run
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A message that reaches the hook is printed and given a default answer, so that none waits
    // for a user during a timing.
    platform::DialogTestHook::setHandler([](const platform::DialogSnapshot& s) {
        std::fprintf(stderr, "message: %s %s\n", qPrintable(s.instruction), qPrintable(s.content));
        return platform::DialogAnswer{};
    });
    // The optional argument names the folder to measure in, and so the disk; without it the
    // system's temporary folder is used, which may lie in memory.
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/benchXXXXXX") : QString());
    Folders().SetFolder(QStringLiteral("CFG"), dir.path() + QLatin1Char('/'));
    const QString file = dir.filePath(QStringLiteral("Bench.afr"));
    {
        // The inner block closes the file, so its bytes are written out before the size is read
        // and cp starts.
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(GeneratedProject(5000, dir.filePath(QStringLiteral("model.cfg"))));
    }
    const qint64 size = QFileInfo(file).size();

    // The reference time includes starting the two processes.
    QElapsedTimer t;
    t.start();
    QProcess::execute(QStringLiteral("cp"), {file, dir.filePath(QStringLiteral("Copy.afr"))});
    QProcess::execute(QStringLiteral("sync"), {dir.filePath(QStringLiteral("Copy.afr"))});
    const double copy = Ms(t);

    // Each run opens the project in a new window object and gives the opening and saving times;
    // -1.0 stands for a step that failed or was not reached. Destroying the window is not timed.
    auto run = [&](bool fast) {
        QElapsedTimer timer;
        timer.start();
        TMDIChild child;
        QString name = file;
        bool readOnly = false;
        if (!child.OpenDocument(name, readOnly, false))
            return std::make_pair(-1.0, -1.0);
        child.SetDocState(tsOperational);
        const double open = Ms(timer);
        timer.restart();
        child.FSaveSettings.fastSave = fast;
        QString inPlace;
        if (!child.WriteFile(inPlace))
            return std::make_pair(open, -1.0);
        return std::make_pair(open, Ms(timer));
    };
    // Both runs use the same file, so the second opens what the fast save left.
    const auto [openFast, fastSave] = run(true);
    const auto [openCompact, compactSave] = run(false);
    std::printf("project of 5000 circuits: %lld bytes\n", static_cast<long long>(size));
    std::printf("cp + sync:                 %8.1f ms\n", copy);
    std::printf("open + fast save:          %8.1f + %8.1f ms  (%.2f x the copy)\n", openFast, fastSave,
                (openFast + fastSave) / copy);
    std::printf("open + compacting save:    %8.1f + %8.1f ms  (%.2f x the copy)\n", openCompact, compactSave,
                (openCompact + compactSave) / copy);
    // The target is only printed: the exit code is 0 whatever the times are.
    std::printf("target: open + save in place within 2 x the copy\n");
    return 0;
}
