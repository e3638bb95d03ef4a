// Times the verification of 5,000 sized circuits (the PE check, the thermal
// stress of the phases and the final results and checks; goal: under 200 ms
// for the three) and 100,000 long-name queries of the coordination-name file
// on 2,000 records (goal: under 50 ms). The routines the verification asks of
// the rest of the calculation (clearing times, k factors, fault currents) are
// fixed stand-ins here, so that the figures are those of the verification.
#include "calcrules/standards_file.h"
#include "calculation/c_amont.h"
#include "calculation/coordination_names.h"
#include "projectwindow/mdi_child.h"
#include "sizing/final_results.h"
#include "sizing/pe_checks.h"
#include "sizing/thermal_stress.h"
#include "sizing/verification_services.h"
#include "sources/source.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace fer;

namespace {

using Clock = std::chrono::steady_clock;

void InstallStandIns()
{
    TVerifServices& s = VerifServices();
    s.KCond = [](TProjectDocument&, const TRecCir&, int, double) { return 143.0; };
    s.RapportZTerre = [](TProjectDocument&, const TRecCir&, int n, int, double section, double i) {
        // The squared ratio is a time, capped at 5: one conductor of section 1.5 at 500 A gives
        // 143 * 1.5 / 500 = 0.429, hence 0.184. A zero or negative current skips the division and
        // ends at the cap.
        const double r = i > 0 ? 143 * section * n / i : 1e9;
        return std::min(5.0, r * r);
    };
    // The time is written even when the function returns false. A current of exactly 2000 still
    // gets 0.1; only above it does the time drop to 0.010.
    s.TempsCoupure = [](TProjectDocument&, const TRecCir&, int, double i, double& t) {
        t = i > 2000 ? 0.010 : 0.1;
        return i > 0;
    };
    s.I2tLimite = [](TProjectDocument&, int, const TRecCir&, double t, QString&, double i) { return i * i * t; };
    s.IccMinProtection = [](TProjectDocument&, TRecCir& rec, int32_t& kind, bool) {
        kind = 1;
        return double(rec.CtrlX1.ICC2Min);
    };
    s.CalculIDefautCir = [](TProjectDocument&, TRecCir&, int32_t, double, int32_t, double) {};
    s.ZAmontTab = [](TProjectDocument&, const TRecCir&, int) { return 15000.0f; };
    s.TensionContact = [](TProjectDocument&, TRecCir&) { return 230.0; };
    s.CalculZAmontCir = [](TProjectDocument&, const TRecCir&) {};
    s.VerifSectionNeutre = [](TProjectDocument&, TRecCir&, TErreursSignalees&) { return true; };
    s.KDesequilibre = [](TProjectDocument&, const TRecCir&) { return 1.0f; };
    s.IzSection = [](TProjectDocument&, const TRecCir&, int n, double section) { return 6.0 * n * section; };
    s.CalculIccMaxCir = [](TProjectDocument&, TRecCir& rec, int32_t& code) {
        code = 1;
        return rec.CtrlX1.ICC3;
    };
}

// Keeps the shortest run, since other activity on the machine can only lengthen one. The function
// is called once per run, so a counter it changes adds up over the runs unless it resets it. With
// no runs the result is 1e9.
double BestOf(int runs, const std::function<void()>& f)
{
    double best = 1e9;
    for (int r = 0; r < runs; ++r) {
        const auto t0 = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return best;
}

} // namespace

// Prepares a document by hand, times the three checks on generated circuits, then the name queries
// on a generated file. A missed goal prints TOO SLOW but leaves the exit code at 0; only failure
// to open the temporary file for writing returns 1.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TMDIChild doc;
    doc.FNormale = TSource::CreateNormale();
    doc.FIgnorerAlerte = true;
    InitNormeDefaut(doc.FRecCan, &doc);
    doc.FRecCan.DefVar.CODE_NORME = 13;
    InitParamNorme(doc.FRecCan, 0);
    CopieCoefNorme(doc.FRecCan);
    doc.FAmont = std::make_unique<TCAmont>();
    doc.FAmont->FSchemaA = 3;
    doc.FRecCan.ProtFictiveCir = 1;
    doc.FRecCan.TolCCDisj = 1.2;
    InstallStandIns();

    constexpr int kCircuits = 5000;
    std::vector<TRecCir> circuits(kCircuits);
    const float sections[] = {1.5f, 2.5f, 4, 6, 10, 16, 25, 35, 50, 70, 95, 120};
    for (int i = 0; i < kCircuits; ++i) {
        TRecCir& c = circuits[std::size_t(i)];
        c.DataSais.RepCir.setText(QStringLiteral("C%1").arg(i));
        c.DataSais.TypRecepteur = uint8_t(1 + i % 5);
        c.DataSais.ModeCir = 1;
        c.DataSais.Longueur = int16_t(10 + i % 190);
        c.DataSais.CabContenu = i % 3 == 0 ? TContenu::tcPNT : TContenu::tc3PNT;
        c.DataSais.CabMode = TModePol::MULTI;
        c.DataSais.Pose.setText("13");
        c.DataSais.AmeCable = 1;
        c.DataSais.ProtBase = 1;
        c.DataSais.ProtUC = uint8_t(i % 4 == 0 ? 2 : 1);
        c.DataResult.IBC = float(5 + i % 100);
        // No calculation is run here: the results below are written directly, and these flags mark
        // them as calculated.
        c.IsCalcCC = c.IsCalcCI = c.IsCalcSI = c.IsCalcDU = true;
        // The divisor must stay equal to the number of entries in sections.
        const float sec = sections[i % 12];
        c.DataForc.NBCPH = c.DataForc.NBCN = c.DataForc.NBCPE = 1;
        c.DataForc.SPH = c.DataForc.SN = c.DataForc.SPE = sec;
        c.DataForc.SPHForce = c.DataForc.SPEForce = true;
        c.DataForc.INSUR = float(10 + i % 60);
        c.DataForc.INCC = 10 * c.DataForc.INSUR;
        c.CtrlX1.ID = c.CtrlX1.ICC1 = c.CtrlX1.ICC2Min = float(500 + 20 * (i % 200));
        c.CtrlX1.ICC3 = 2 * c.CtrlX1.ICC2Min;
    }

    int fails = 0;
    const double tPE = BestOf(5, [&] {
        fails = 0;
        TErreursSignalees deja;
        // Each circuit is taken by value, so that whatever a check writes into it is gone by the
        // next run and all five runs start from the same input. The copying is part of the time,
        // here and in the two loops below. The list deja is shared by all the circuits of a run.
        for (TRecCir c : circuits)
            fails += !VerifSectionPE(doc, c, false, true, deja);
    });
    // Not reset between runs, so the figure printed is the sum over all five, unlike fails, which
    // holds the last run only.
    long states = 0;
    const double tStress = BestOf(5, [&] {
        for (TRecCir c : circuits)
            states += EtatContrainteThermique(doc, c, c.DataForc.NBCPH, 4, kConducteurPhase, c.DataForc.SPH);
    });
    const double tFinal = BestOf(5, [&] {
        for (TRecCir c : circuits) {
            // Unlike deja above, this list starts empty for every circuit, so nothing signalled
            // for one affects the next.
            TErreursSignalees neutre;
            int32_t kind = 0;
            double imin = 0;
            VerifNeutreEtDDR(doc, c, neutre, kind, imin, {}, nullptr);
        }
    });
    // Adds the best time of each check, which may come from different runs.
    const double total = tPE + tStress + tFinal;
    std::printf("VerifSectionPE, %d circuits: %.1f ms\n", kCircuits, tPE);
    std::printf("(the stand-ins fail %d of the PE checks of the last run; the figures time the checks all the same)\n",
                fails);
    std::printf("EtatContrainteThermique, %d circuits: %.1f ms\n", kCircuits, tStress);
    std::printf("VerifNeutreEtDDR, %d circuits: %.1f ms\n", kCircuits, tFinal);
    std::printf("the three: %.1f ms (goal: under 200 ms) %s  [states %ld]\n", total, total < 200 ? "ok" : "TOO SLOW",
                states);

    // The coordination-name file: 2,000 records, 100,000 queries on a spread of names.
    QTemporaryDir dir;
    const QString bin = dir.filePath(QString::fromLatin1(kCoordFileName));
    {
        std::vector<TNomLong> records(2000);
        for (int i = 0; i < 2000; ++i) {
            TNomLong& r = records[std::size_t(i)];
            r = TNomLong{};
            // Names repeat every 500 records and the extension follows the parity, so each name
            // has four records with one extension: T7 is always cor and T8 always sel. Of the 520
            // names queried below, all ending in .cor, only the 250 odd ones under 500 have
            // records.
            r.FileName.setText(QStringLiteral("T%1").arg(i % 500));
            r.Extension.setText(i % 2 ? QStringLiteral("cor") : QStringLiteral("sel"));
            r.Lien.setText(QStringLiteral("TO"));
            r.UnMinMin = 220;
            r.UnMaxMax = int16_t(400 + i % 300);
            r.IsTri = true;
            r.LongFileName.setText(QStringLiteral("Table longue %1").arg(i));
        }
        // The file is closed when f leaves this block, so the records are written out before
        // TCoordFile is given the path.
        QFile f(bin);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // The file is the raw memory image of the records, so its layout follows any change to
        // TNomLong.
        f.write(reinterpret_cast<const char*>(records.data()), qint64(records.size() * sizeof(TNomLong)));
    }
    TCoordFile coord(bin, [](const QString&) { return false; }, [](const QString&) {});
    std::vector<QString> names;
    for (int n = 0; n < 520; ++n)
        names.push_back(QStringLiteral("T%1.cor").arg(n));
    int found = 0;
    const double tNames = BestOf(3, [&] {
        found = 0;
        for (int q = 0; q < 100000; ++q)
            found += coord.GetNomLong(names[size_t((q * 7) % 520)], int16_t(400 + q % 3), 400, TContenu::tc3PT,
                                      TContenu::tc3PN) != QLatin1String("$$$");
    });
    std::printf("GetNomLong, 100,000 queries on 2,000 records: %.1f ms (goal: under 50 ms) %s  [%d found]\n", tNames,
                tNames < 50 ? "ok" : "TOO SLOW", found);
    return 0;
}
