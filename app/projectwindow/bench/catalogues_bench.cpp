// Section choice of 10,000 mixed circuits (goal: under 5 s) and the design
// current of 100,000 circuits (goal: under 1 s), against the staged databases.
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "catalogues/puis_std.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>

using namespace fer;

// Runs two timed loops and turns their times into the exit status. The first takes each circuit
// through one shared TMDIChild: its FRecCan is emptied, FerCables is read again, a section is
// selected and then set into the record. The second needs no window: one TPuisStd, given its
// upstream voltages once, works out the current of 100,000 fresh records. The catalogue folder has
// to be set before the first loop reads cables from it.
int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetCatalogueDatabasesFolder(QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config")));
    TMDIChild child;
    child.FIgnorerAlerte = true;
    const int kCircuits = argc > 1 ? std::atoi(argv[1]) : 10000;
    const double sections[] = {1.5, 2.5, 4, 6, 10, 16, 25, 35, 47.5, 70, 95, 120, 150, 185, 240, 300};
    const char* families[] = {"XLPE-1KV (90°C)", "PVC-1KV (70°C)"};
    const TContenu contents[] = {TContenu::tc3PNT, TContenu::tc3PN, TContenu::tcPNT, TContenu::tc3PT};
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    for (int i = 0; i < kCircuits; ++i) {
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QStringLiteral("C%1").arg(i));
        const uint8_t metal = i % 3 == 0 ? 2 : 1;
        QString label = QString::fromUtf8(families[i % 2]);
        rec.DataSais.CabContenu = contents[i % 4];
        rec.DataSais.AmeCable = metal;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.Longueur = 30;
        // 7 and 16 share no factor, so any 16 consecutive circuits go through all 16 sections: i =
        // 0, 1, 2 give 1.5, 35 and 240.
        const double s = sections[(i * 7) % 16];
        rec.DataForc.SPH = rec.DataForc.SN = rec.DataForc.SPE = float(s);
        rec.DataForc.NBCPH = rec.DataForc.NBCN = rec.DataForc.NBCPE = 1;
        // The window is shared by all circuits, so this clears what the previous one left in
        // FRecCan.
        child.FRecCan = TRecCan{};
        TFerCables::RelitFerCables(&child, QStringLiteral("DIZI"), rec.DataSais.RepCir.text());
        child.FerCables->SelectSections(rec.DataSais.CabContenu, label, metal, false, 0, 0, false, 400);
        rec.DataSais.TypCable.setText(label);
        child.FerCables->SetSections(rec, false, false, false, false);
        found += child.FerCables->DataPh().HasCable() ? 1 : 0;
    }
    const double choice = timer.elapsed() / 1000.0;
    std::printf("section choice: %d circuits in %.2f s (%d with a cable; goal 10000 in 5 s)\n", kCircuits, choice, found);

    TPuisStd std(nullptr, 1, 0);
    std.SetUpstream(400, 231, TContenu::tc3PNT);
    const char* consos[] = {"30kW", "16A", "2.5kVA", "750W", "7.5kW"};
    timer.restart();
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        TRecCir rec{};
        rec.DataSais.Consommation.setText(QString::fromUtf8(consos[i % 5]));
        rec.DataSais.CabContenu = i % 2 ? TContenu::tc3PNT : TContenu::tcPN;
        rec.ContenuRecepteur = i % 2 ? TContenu::tc3PN : TContenu::tcPN;
        rec.DataSais.CosPhi = 0.85f;
        rec.DataSais.KFoison = 1;
        rec.DataSais.NbRecept = 1;
        rec.DataSais.TypRecepteur = 5;
        std.SetIB(rec, false);
        sum += rec.DataResult.IBC;
    }
    const double ib = timer.elapsed() / 1000.0;
    std::printf("design current: 100000 circuits in %.2f s (sum %.1f A; goal 1 s)\n", ib, sum);
    // child lives until main returns, so its FerCables is released by hand before the databases
    // are closed.
    child.FerCables.reset();
    CloseCatalogueDatabases();
    // The limits are fixed: a smaller count given on the command line is still held to 5 s.
    return choice < 5 && ib < 1 ? 0 : 1;
}
