// Times the data-bound controls where a user waits on them: a vertical grid
// over every field of the circuit datasets (FerCirs and CirConf) following a
// change of row, shown and painted (target: 20 ms, median of 101 changes);
// and the breaker choice list of the first sample's pump circuit C3 met in a
// calculation with the automatic choice off, its 20 visible rows simulated
// when the selectivity is shown (target: 100 ms, median of 5). Run from the
// build tree (it reads the staged sample, configuration and catalogues).
#include "catalogues/catalogue_databases.h"
#include "circuits/list_circuits.h"
#include "controls/record_dataset_definitions.h"
#include "globalcalc/calc_global.h"
#include "helpers/message_dialogs.h"
#include "platform/dbcontrols/data_source.h"
#include "platform/dbcontrols/vertical_grid.h"
#include "platform/dialogs/dialog_test_hook.h"
#include "projectwindow/mdi_child.h"
#include "protection/breaker_auto_choice.h"
#include "protection/breaker_list.h"
#include "services/folders.h"
#include "sizing/candidate_simulation_install.h"
#include "upstream/install_upstream.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace fer;

namespace {

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Report(const char* what, double ms, double target)
{
    std::printf("%s: %.2f ms (target <= %.0f ms: %s)\n", what, ms, target, ms <= target ? "met" : "NOT met");
}

// Fifty circuits that differ in every part the grids show.
void FillCircuits(TJvKprFerDataset& cirs, TJvKprFerDataset& conf)
{
    for (int i = 0; i < 50; ++i) {
        auto rec = std::make_unique<TRecCir>();
        rec->DataSais.RepCir.setText(QStringLiteral("C%1").arg(i + 1));
        rec->DataSais.zDesiCir.setText(QStringLiteral("Départ %1").arg(i + 1));
        rec->DataSais.ProtBase = std::uint8_t(1 + i % 6);
        rec->DataSais.Longueur = float(10 + i);
        rec->DataForc.ProtCalibre = 10 + i;
        rec->DataResult.IBC = float(5 + i);
        rec->DataResult.ICCMaxAm = float(i) / 3;
        rec->CtrlX1.PCProtection = 6 + i % 5;
        rec->CirConformite.IccMonoIT = float(i) / 7;
        rec->CirEx.PdFDisj = float(i);
        SetCirRec(cirs, -1, *rec);
        SetCirConfRec(conf, -1, *rec);
    }
}

double GridRowChange()
{
    auto cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    auto conf = CreateRecordDataset(QStringLiteral("CirConf"));
    cirs->Open();
    conf->Open();
    FillCircuits(*cirs, *conf);
    platform::TDataSource srcCirs(cirs.get()), srcConf(conf.get());
    platform::TcxDBVerticalGrid gridCirs, gridConf;
    gridCirs.DataController().SetDataSource(&srcCirs);
    gridConf.DataController().SetDataSource(&srcConf);
    for (auto [grid, ds] : {std::pair{&gridCirs, cirs.get()}, std::pair{&gridConf, conf.get()}}) {
        for (int f = 0; f < ds->FieldCount(); ++f)
            grid->AddEditorRow(ds->Field(f).FieldName, ds->Field(f).DisplayName());
        grid->resize(400, 800);
        grid->show();
    }
    std::printf("fields: FerCirs %d, CirConf %d; rows %d\n", cirs->FieldCount(), conf->FieldCount(),
                cirs->RecordCount());
    QApplication::processEvents();
    std::vector<double> times;
    for (int i = 0; i < 101; ++i) {
        const int row = 1 + (i * 17) % cirs->RecordCount();
        QElapsedTimer t;
        t.start();
        cirs->SetRecNo(row);
        conf->SetRecNo(row);
        gridCirs.viewport()->repaint();
        gridConf.viewport()->repaint();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return Median(times);
}

// The list of C3: the selectivity shown (the visible rows simulated) and hidden again, five
// times.
double ListSimulation(int& rows, bool& met)
{
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("cfg"));
    QDir().mkpath(cfg);
    const QDir stage(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config"));
    for (const QString& f : stage.entryList(QDir::Files))
        QFile::copy(stage.filePath(f), QDir(cfg).filePath(f));
    Folders().SetFolder(QStringLiteral("CFG"), cfg + QLatin1Char('/'));
    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Base/"));
    SetCatalogueDatabasesFolder(stage.path());
    InstallUpstream();
    InstallCandidateSimulation();
    const QString project = dir.filePath(QStringLiteral("Exemple.afr"));
    QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Samples/Exemple.afr"), project);
    QFile::setPermissions(project, QFile::ReadOwner | QFile::WriteOwner);
    std::vector<double> times;
    {
        TMDIChild doc;
        doc.SetFileName(project);
        doc.FOptCalc.OptCalcProt.AutomatProt = false;
        BreakerChoiceListService() = [&](TProjectDocument& d, TBreakerListRequest& r, bool&) {
            if (r.Params.RepereOrigine != QLatin1String("C3") || !times.empty())
                return false;
            TBreakerChoiceList list(d, r.Poles, r.IsTab, r.IsSecours, *r.Cir, r.Params);
            list.VisibleRows = 20;
            if (!list.Open())
                return false;
            list.OpeningSimulation();
            rows = list.RowCount();
            if (list.SelectivityChecked())
                list.ExecuteSelectivite();
            for (int i = 0; i < 5; ++i) {
                list.TopRow = 1;
                QElapsedTimer t;
                t.start();
                list.ExecuteSelectivite(); // shown: the visible rows simulated
                times.push_back(double(t.nsecsElapsed()) / 1e6);
                met = met || !list.Cell(1, kColSelIk).isEmpty();
                list.ExecuteSelectivite(); // hidden: the texts emptied
            }
            return false;
        };
        CalculGlobalAffaire(doc, false, false);
        BreakerChoiceListService() = nullptr;
    }
    RetireCandidateSimulation();
    CloseCatalogueDatabases();
    return Median(times);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::DialogTestHook::setHandler(
        [](const platform::DialogSnapshot&) { return platform::DialogAnswer{mrYes, std::nullopt, QString()}; });
    Report("vertical grids over FerCirs and CirConf follow a row change (median of 101)", GridRowChange(), 20);
    int rows = 0;
    bool filled = false;
    const double list = ListSimulation(rows, filled);
    std::printf("C3's list: %d candidates, selectivity texts %s\n", rows, filled ? "filled" : "EMPTY");
    Report("the 20 visible rows of C3's breaker list simulated (median of 5)", list, 100);
    return 0;
}
