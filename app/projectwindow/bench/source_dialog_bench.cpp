// Times the supply dialog on the shipped sample (offscreen): the dialog
// filled and shown on the normal supply (goal: 150 ms, median of 11), and
// 100 nature changes 1 -> 2 -> 3 -> 1 with their layouts (goal: 2 s).
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/bench/sample_window.h"
#include "projectwindow/bench/bench_goals.h"
#include "helpers/message_dialogs.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_window.h"
#include "services/folders.h"
#include "sources/source.h"
#include "sources/source_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace fer;
using namespace fer::bench;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The staged catalogues and tables, not those of the build root.
    bench::UseStagedFolders(QStringLiteral(FERLAN_STAGE_DIR));
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrNo, std::nullopt, QString()}; });
    QTemporaryDir dir;
    TProjectWindow window;
    if (!OpenSampleCopy(dir, window))
        return 2;
    TMDIChild& w = window.Document();
    if (!w.FNormale) {
        std::printf("the sample has no normal supply\n");
        return 2;
    }
    TSource& s = *w.FNormale;

    // The dialog filled and shown, then cancelled.
    std::vector<double> shows;
    for (int i = 0; i < 11; ++i) {
        const auto t0 = Clock::now();
        double shown = 0;
        ExecGenForm = [&](TGenForm& form) {
            form.show();
            QApplication::processEvents();
            shown = Ms(Clock::now() - t0);
            return false;
        };
        s.Show(false);
        shows.push_back(shown);
    }
    std::sort(shows.begin(), shows.end());
    Report("supply dialog filled and shown on the sample (median)", shows[shows.size() / 2], 150);

    // 100 nature changes with their layouts.
    double changes = 0;
    ExecGenForm = [&](TGenForm& form) {
        form.show();
        QComboBox* nature = form.Nature();
        const auto t0 = Clock::now();
        for (int i = 0; i < 100; ++i) {
            const int code = (i % 3 == 0) ? 2 : (i % 3 == 1) ? 3 : 1;
            nature->setCurrentIndex(nature->findData(code));
            emit nature->activated(nature->currentIndex());
        }
        changes = Ms(Clock::now() - t0);
        return false;
    };
    s.Show(false);
    ExecGenForm = nullptr;
    Report("100 nature changes 1 -> 2 -> 3 -> 1", changes, 2000);
    return failures == 0 ? 0 : 1;
}
