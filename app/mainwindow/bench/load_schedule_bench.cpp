// Times the load schedule of a generated project of 5,000 circuits on 50
// boards three deep written as CSV by the shipped model "ZED IVE" (all the
// project's circuits), against its goal; five runs, min, median and max.
#include "projectwindow/bench/bench_goals.h"
#include "projectwindow/bench/generated_project.h"
#include "projectwindow/bench/three_deep_project.h"

#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "document/project_file_layout.h"
#include "exchange/exchange_project.h"
#include "exchange/impexp_models.h"
#include "folios/exchange_printed_text.h"
#include "mainwindow/program_modules.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/project_exchange.h"
#include "sources/source.h"
#include "studies/loadschedule/load_schedule_csv.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace fer;
using namespace fer::bench;

// Builds a project in memory, exports it five times through one export model and holds the median
// time against 200 ms. The setup has an order: the program modules exist before the print module
// is fetched, the exchange factory is installed before the export, and the program database is
// open before the model is looked up in it. No print module or no such model ends the run with
// code 1 before anything is timed.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseStagedFolders(QStringLiteral(FERLAN_STAGE_DIR));
    CreateProgramModules();
    // The printed texts as the main window gives them to the exports.
    InstallExchangePrintedText();
    // Yields null for a document that is not a TMDIChild, as TProjectExchange can only be built on
    // one.
    ExchangeProjectFactory() = [](TProjectDocument& doc) -> std::unique_ptr<TExchangeProject> {
        auto* child = qobject_cast<TMDIChild*>(&doc);
        return child ? std::make_unique<TProjectExchange>(*child) : nullptr;
    };
    QTemporaryDir dir;
    TMDIChild w;
    w.SetTmpFileName(dir.filePath("afr.tmp"));
    {
        // Gives the project a working file of kFixedPartSize zero bytes. The inner scope closes
        // the file, so its bytes are written out before the project goes on.
        QFile f(w.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    w.FNormale = TSource::CreateNormale(&w);
    w.FNormale->FData.Repere.setText("SRC");
    w.FNormale->FData.UTransfo = 400;
    w.SetDocState(tsOperational);
    // Held true only while the circuits are generated, then put back to false before the export.
    w.FConserverRepere = true;
    GenerateThreeDeep(w);
    w.FConserverRepere = false;
    TPrintModule1* module = PrintModule1();
    if (!module) {
        std::printf("no print module\n");
        return 1;
    }
    // The program database of the staged tree, copied beside the project.
    const QString fbt = dir.filePath(QStringLiteral("Pravelo.fbt"));
    // The module works on this copy in the temporary folder, so the staged database is not the one
    // opened.
    QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"), fbt);
    module->Folders.mainWindow = true;
    // QTemporaryDir gives its path without a closing slash, so one is added to make repCFG a
    // folder prefix.
    module->Folders.repCFG = dir.path() + QLatin1Char('/');
    module->InitTranslateDataBase();
    if (!module->TranslateDataBase.isOpen())
        module->TranslateDataBase.open();
    TImpExpModels models(module->TranslateDataBase, module->FCurrentLanguage);
    const std::optional<TImpExpModel> model = models.ModelNamed(LoadScheduleModelName());
    if (!model) {
        std::printf("no model \"%s\" in the program database\n", qPrintable(LoadScheduleModelName()));
        return 1;
    }
    std::printf("project: %d circuits\n", w.Circuits().Count());
    TExportParModele options;
    options.Kinds = {QStringLiteral("CI"), QStringLiteral("CONF")};
    options.Folder = dir.path();
    options.ShowMessage = [](const QString& m) { std::printf("  %s\n", qPrintable(m)); };
    std::vector<double> ms;
    QString file;
    for (int run = 0; run < 5; ++run) {
        const auto t0 = Clock::now();
        // Each run exports into the same folder, and file keeps the path of the last one, whose
        // size is printed below.
        file = ExportParModele(w, *model, options);
        ms.push_back(Ms(Clock::now() - t0));
    }
    std::printf("  (%lld bytes in %s)\n", static_cast<long long>(QFileInfo(file).size()), qPrintable(file));
    PrintRuns("load schedule of 5,000 circuits as CSV", ms);
    Report("load schedule of 5,000 circuits written as CSV (median)", Median(ms), 200);
    FreeProgramModules();
    return failures == 0 ? 0 : 1;
}
