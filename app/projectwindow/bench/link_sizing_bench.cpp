// The link sizing of 5,000 generated circuits (contents, 1 to 6 conductors in
// parallel) by all its criteria, with stand-ins for the fault loops and the
// protection's curves (goal: under 250 ms).
#include "calcrules/cable_state.h"
#include "calcrules/install_tables.h"
#include "calcrules/standards_file.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_cir.h"
#include "sizing/link_sizing.h"
#include "sizing/sizing_services.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace fer;

// Loads the standard's tables and the cables, installs simple sizing services, then times the loop
// over the circuits. The first argument replaces the count of 5,000. The goal is only printed: the
// exit code is 1 when the installation tables are missing and 0 otherwise, whatever the time.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString config = QDir(QStringLiteral(FERLAN_STAGE_DIR)).filePath(QStringLiteral("share/ferlan/Config"));
    SetCatalogueDatabasesFolder(config);
    TMDIChild child;
    child.FIgnorerAlerte = true;
    InitNormeDefaut(child.FRecCan, &child);
    InitParamNorme(child.FRecCan, 0);
    CopieCoefNorme(child.FRecCan);
    QString norme = QStringLiteral("C1510002");
    if (!ChargeTablesModesPose(child, norme, config + QLatin1Char('/'))) {
        std::printf("installation tables not found under %s\n", qPrintable(config));
        return 1;
    }
    TFerCables::RelitFerCables(&child, QStringLiteral("DIZI"), QString());
    TSizingServices& s = SizingServices();
    // The state depends only on section times conductors: one conductor of 10 gives about 0.009
    // and state 2, one of 16 gives about 0.023 and state 0.
    s.EtatContrainteThermique = [](TProjectDocument&, TRecCir&, int n, int, int, double section) {
        return std::pow(143 * section * n / 15000.0, 2) < 0.01 ? 2 : 0;
    };
    s.TypeProtDefaut = [](TProjectDocument&, const TRecCir&) { return 4; };
    s.IsTensionSupUL = [](TProjectDocument&, const TRecCir&, uint8_t) { return true; };
    // Writes the current that TensionContact reads back below. A phase section of 16 gives 320,
    // and a length of 30 then gives a contact voltage of 12.
    s.CalculIDefautCir = [](TProjectDocument&, TRecCir& rec) { rec.CtrlX1.ID = 20 * rec.DataForc.SPH; };
    s.CalculIccMinCir = [](TProjectDocument&, TRecCir&) {};
    s.GetTempsCoupureArc = [](TProjectDocument&, const TRecCir&, int, bool, double, double& t) {
        t = 0.01;
        return true;
    };
    s.TensionContact = [](TProjectDocument&, const TRecCir& rec) { return 0.02 * rec.DataSais.Longueur / 16.0 * rec.CtrlX1.ID; };
    const int kCircuits = argc > 1 ? std::atoi(argv[1]) : 5000;
    const TContenu contents[] = {TContenu::tc3PNT, TContenu::tc3PN, TContenu::tcPNT, TContenu::tc3PT, TContenu::tc3P,
                                 TContenu::tcPN};
    const char* poses[] = {"C", "E", "B1", "D1"};
    child.FRecCan.MaxCondParalManu = 20;
    child.FRecCan.MaxCondParalAuto = 6;
    QElapsedTimer timer;
    // Started after the tables and cables are loaded, so file reading there is not counted;
    // filling each record inside the loop is.
    timer.start();
    int sized = 0, conductors = 0;
    for (int i = 0; i < kCircuits; ++i) {
        TRecCir rec{};
        rec.DataSais.RepCir.setText(QStringLiteral("C%1").arg(i));
        rec.DataSais.TypCable.setText(QStringLiteral("XLPE-1KV (90°C)"));
        rec.DataSais.Pose.setText(QString::fromLatin1(poses[i % 4]));
        rec.DataSais.AmeCable = 1;
        rec.DataSais.CabMode = TModePol::MULTI;
        rec.DataSais.CabContenu = contents[i % 6];
        rec.DataSais.ProtBase = 1;
        rec.DataSais.ProtUC = 1;
        // 37 and 180 share no factor, so the lengths take each value from 20 to 199 once before
        // repeating; circuit 5 gets 25.
        rec.DataSais.Longueur = int16_t(20 + (i * 37) % 180);
        rec.DataSais.KT = rec.DataSais.KN = rec.DataSais.KexP = 1;
        rec.DataSais.DUmax = 5;
        rec.DataSais.CosPhi = 0.9f;
        rec.DataSais.TypeHarmoniq = 1;
        rec.DataHors.KDesequil = 1;
        rec.DataHors.KSurC = 1;
        // 10 A to about 2,400 A: one to six conductors in parallel.
        const double ib = 10 * std::pow(1.6, i % 12);
        rec.DataResult.IBC = float(ib);
        rec.DataForc.INSUR = float(ib);
        rec.DataForc.INCC = float(ib * 10);
        rec.CirConformite.I2Prot = float(1.45 * ib);
        rec.PosThermique = 1;
        rec.IsCalcSI = rec.IsCalcDU = rec.IsCalcCC = rec.IsCalcCI = true;
        InitEtatCalculCir(child, rec);
        // FRecCan belongs to the window and is shared by all the circuits, so these inputs are set
        // again for each one.
        child.FRecCan.ProtFictiveCir = 1;
        child.FRecCan.IErrDon = 0;
        child.FRecCan.ToleranceIth = 1;
        bool choix = false;
        // Fresh for each circuit, so that errors already reported for one do not carry over to the
        // next.
        TErreursSignalees deja;
        uint8_t critere = 0;
        if (CalculSectionsLiaison(child, rec, choix, deja, critere, 0, 0))
            ++sized;
        // Added whether or not the sizing succeeded, because the printed average divides by all
        // the circuits.
        conductors += child.FRecCan.NBCPHX;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    std::printf("link sizing: %d circuits in %.1f ms (%d sized, %.2f conductors per phase on average; goal 5000 in "
                "250 ms)\n",
                kCircuits, ms, sized, double(conductors) / kCircuits);
    return 0;
}
