// Benchmark (run by hand, not a test): the record dump of a generated project
// of 5,000 final circuits (and their boards' feeders) and the comparison of
// its reference and test dumps, with their lines kept (the comparison
// window's) and read side by side without them (the batch run's). Goals: each
// within 2 s (min / median / max of 5 rounds printed with the number of lines
// of the dump).
//   compare_bench [finals [rounds]]
#include "generated_project.h"

#include "compare/dump_comparison.h"
#include "compare/export_rec.h"
#include "circuits/list_circuits.h"
#include "document/cfg_side_files.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace fer;

namespace {

void Print(const char* what, std::vector<double> ms, double goal)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("%-32s min %8.1f  median %8.1f  max %8.1f ms  (goal %.0f ms: %s)\n", what, ms.front(), median,
                ms.back(), goal, median <= goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int messages = 0;
    platform::DialogTestHook::setHandler([&](const platform::DialogSnapshot& s) {
        if (++messages <= 3)
            std::fprintf(stderr, "message: %s %s\n", qPrintable(s.instruction), qPrintable(s.content));
        return platform::DialogAnswer{mrOk, std::nullopt, QString()};
    });
    const int finals = argc > 1 ? std::atoi(argv[1]) : 5000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::UseStagedFolders(QStringLiteral(FERLAN_STAGE_DIR));
    bench::TGeneratedProject p;
    bench::OpenGeneratedProject(p);
    // The project's configuration database, from the program's model: each
    // circuit's Joule-loss study is looked up there (none is stored).
    const QString cfg = GetCfgFileName(p.child.TmpFileName());
    QFile::remove(cfg);
    QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg);
    QFile::setPermissions(cfg, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bench::GenerateBoards(p, finals);
    TMDIChild& doc = p.child;
    doc.FOrigineVersion = doc.FAutentic;
    const QString project = p.dir.filePath(QStringLiteral("tree.afr"));
    const QString testDump = p.dir.filePath(QStringLiteral("tree.Tst"));

    std::vector<double> dump, compare, streamed;
    QElapsedTimer clock;
    for (int round = 0; round < rounds; ++round) {
        clock.start();
        ExportRecords(nullptr, project, true, &doc, false);
        dump.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    ExportRecords(nullptr, project, false, &doc, false);
    for (int round = 0; round < rounds; ++round) {
        TFenFerlanComp window;
        clock.start();
        window.CompareVersions(testDump);
        compare.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (round == 0)
            std::printf("%d circuits, %d boards: %lld lines compared (the detail lines left out), %d differences\n", doc.Circuits().Count(),
                        p.boards, static_cast<long long>(window.FListV512.size()), window.DifferencesCount());
    }
    for (int round = 0; round < rounds; ++round) {
        TFenFerlanComp window;
        window.KeepLines = false;
        clock.start();
        window.CompareVersions(testDump);
        streamed.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    if (messages > 0)
        std::printf("%d messages shown during the dumps\n", messages);
    Print("dump (reference)", dump, 2000);
    Print("comparison of two dumps", compare, 2000);
    Print("the same, read side by side", streamed, 2000);
    // The conversion of a generated older project is timed by convert513_bench.
    return 0;
}
