// SigmaIComplet over 500 boards and 10,000 circuits (goal: under 1 s).
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "projectwindow/mdi_child.h"
#include "document/project_file_layout.h"
#include "document/record_store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

using namespace fer;

// Takes the board count, then the circuit count, from the command line, 500 and 10,000 by default.
// The exit code is 0 whatever the time, so the goal has to be read off the printed line.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int boards = argc > 1 ? std::atoi(argv[1]) : 500;
    const int circuits = argc > 2 ? std::atoi(argv[2]) : 10000;
    QTemporaryDir dir;
    TMDIChild child;
    child.FIgnorerAlerte = true;
    child.SetTmpFileName(dir.filePath(QStringLiteral("afr.tmp")));
    {
        // The inner scope closes the file, and so flushes the zero-filled fixed part to disk,
        // before the record store adds its first record.
        QFile f(child.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(kFixedPartSize, '\0'));
    }
    child.FNormale = TSource::CreateNormale(&child);
    child.FNormale->FData.Repere.setText(QStringLiteral("SOURCE"));
    child.SetDocState(tsOperational);
    child.FRecCan.DefVar.NrmFrequence = 50;
    TRecordStore store(child);
    for (int b = 0; b < boards; ++b) {
        TRecTab t{};
        t.TabData.RepTab.setText(QStringLiteral("TD%1").arg(b + 1));
        t.TabData.CircAmontN.setText(QStringLiteral("SOURCE"));
        t.TabData.UsTab = 400;
        t.TabData.kFoistT = 1;
        // Every third board from TD1 on gets mode 2: 167 of the default 500.
        t.HorsData.ModeTab = b % 3 == 0 ? 2 : 1;
        t.HorsData.ContenuTab = TContenu::tc3PNT;
        t.BilanData.IAutoriseTab = 400;
        store.AddRecord(child.Tableaux(), &t);
    }
    for (int c = 0; c < circuits; ++c) {
        TRecCir r{};
        r.DataSais.RepCir.setText(QStringLiteral("C%1").arg(c + 1));
        // Deals the circuits out in turn, so the names must match the RepTab texts above: with 500
        // boards, circuits 0, 500, 1000 and so on go to TD1, 20 to each board.
        r.DataSais.TabAmont.setText(QStringLiteral("TD%1").arg(c % boards + 1));
        r.DataSais.TypRecepteur = 5;
        r.DataSais.ModeCir = 1 + c % 3;
        r.DataSais.CabContenu = c % 2 ? TContenu::tc3PNT : TContenu::tcPN;
        r.DataSais.CosPhi = 0.85f;
        r.DataSais.kUtil = 1;
        r.DataSais.KSimult = 1;
        // Runs from 10 to 59. By default TD1's circuits have indexes that are multiples of 500, so
        // each of them carries 10.
        r.DataResult.IBC = 10 + c % 50;
        store.AddRecord(child.Circuits(), &r);
    }
    QElapsedTimer timer;
    timer.start();
    // The only call timed; filling the lists stays outside the measure.
    child.Tableaux().SigmaIComplet();
    const double s = timer.elapsed() / 1000.0;
    TRecTab first{};
    child.Tableaux().GetItems(1, first);
    std::printf("SigmaIComplet: %d boards, %d circuits in %.3f s (goal 500 / 10000 under 1 s); TD1 %.1f A\n", boards,
                circuits, s, double(first.BilanData.SigmaITab));
    return 0;
}
