// Loads a generated 20,000-record breaker file and a 5,000-curve curve file
// and times the loading, the look-ups by reference, the curve look-ups and the
// trip-unit step fitting. Targets: loading under 50 ms, 1,000 look-ups of the
// last reference under 1 s, 1,000 curve look-ups under 1 s, 200,000 step
// fittings per second.
#include "catalogues/catalogue_header.h"
#include "protection/device_curves.h"
#include "protection/device_files.h"
#include "protection/trip_steps.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

using namespace fer;

// Exits with 1 when a test file cannot be written, otherwise with 0: a missed target shows in the
// printed figures only. The test files live in a temporary folder that is removed when main ends.
int main()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    const int kBreakers = 20000, kCurves = 5000;
    std::vector<TTypDIS> breakers(kBreakers);
    for (int i = 0; i < kBreakers; ++i) {
        breakers[size_t(i)] = TTypDIS{};
        // The number is padded to six digits, so the references run from REF000000 to REF019999.
        breakers[size_t(i)].RefInterne.setText(QStringLiteral("REF%1").arg(i, 6, 10, QLatin1Char('0')));
        breakers[size_t(i)].Calibre = 100;
        // Curve numbers run from 1 to 5,000, as in the curve file below, so four breakers share
        // each number.
        breakers[size_t(i)].CrbesDecl = i % kCurves + 1;
    }
    TEnTeteDis h;
    h.Fabricant = "DIZI";
    h.Signature = kIdFicBaseSignature;
    h.Version = NumVersionDe(".dug");
    // The records are written as their memory image, so the file layout is that of TTypDIS itself.
    QByteArray bytes(int(breakers.size() * sizeof(TTypDIS)), '\0');
    std::memcpy(bytes.data(), breakers.data(), size_t(bytes.size()));
    if (!WriteCatalogueFile(folder + "bench.dug", h, bytes))
        return 1;
    {
        // The block closes the file, and so flushes it, before anything reads it.
        QFile f(folder + "bench.crb");
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // Two records per number, one for each bound, make 10,000 records. At 3600 the first point
        // is 1.05 for bound 0 and 1.30 for bound 1.
        for (int i = 0; i < kCurves; ++i)
            for (int bound : {0, 1}) {
                TDataCourbe c{};
                c.Num = i + 1;
                c.MinMax = bound;
                c.PtData.set(1, TPointCourbe{3600, 1.05 + bound * 0.25});
                c.PtData.set(2, TPointCourbe{0.01, 20});
                f.write(reinterpret_cast<const char*>(&c), sizeof c);
            }
    }

    TDtaCons dta;
    TProtFiles pf;
    // Only a pointer is kept, so `dta` must live as long as `pf` is used.
    pf.DtaCons = &dta;
    pf.RepBase = folder;
    TEnTeteDis header;
    QElapsedTimer t;
    t.start();
    const int count = ChargeFicConst(pf, "bench.dug", 1, header);
    const double loadMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("ChargeFicConst: %d records in %.1f ms (target < 50)\n", count, loadMs);

    TTypDIS d;
    const QString last = QStringLiteral("REF%1").arg(kBreakers - 1, 6, 10, QLatin1Char('0'));
    t.restart();
    int found = 0;
    // Successful look-ups are counted so that the printed figure shows whether the time was spent
    // on records really found; 1000 is expected.
    for (int i = 0; i < 1000; ++i)
        found += GetTypDisByRef(pf, "bench.dug", 1, false, d, header, last) > 0;
    std::printf("1,000 GetTypDisByRef of the last reference: %.0f ms, %d found (target < 1000)\n",
                double(t.nsecsElapsed()) / 1e6, found);

    TCourbesEnMemoire curves;
    TCurveRequest r;
    r.Kind = 1;
    r.File = "bench.dug";
    r.Delay = 0;
    t.restart();
    int curvesFound = 0;
    for (int i = 0; i < 1000; ++i) {
        // Asks for numbers 5000 down to 4991 in turn, so each of the ten is requested a hundred
        // times.
        r.Number = kCurves - (i % 10);
        TDataCourbe a, b;
        curvesFound += LitProtFichier(curves, folder, r, a, b) > 0;
    }
    std::printf("1,000 LitProtFichier near the end of 5,000 curves: %.0f ms, %d found (target < 1000)\n",
                double(t.nsecsElapsed()) / 1e6, curvesFound);

    // Steps: a table of values in multiples and its fine step.
    {
        // This block too must end before TCrans is given the file.
        QFile f(folder + "Crans2014.cra");
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        TFileCrans a{}, b{};
        a.IDFabricant.setText("DIZI");
        a.IDFichDisj = 1;
        a.ModeReglage = 1;
        a.ChampCrans.setText("0.4|0.5|0.6|0.7|0.8|0.9|0.95|1");
        b.IDFabricant.setText("DIZI");
        b.IDFichDisj = 2;
        b.ModeReglage = 2;
        b.ChampCrans.setText("0.01");
        f.write(reinterpret_cast<const char*>(&a), sizeof a);
        f.write(reinterpret_cast<const char*>(&b), sizeof b);
    }
    TTypDIS e{};
    e.Calibre = 250;
    e.IrThMin = 100;
    // These numbers match IDFichDisj of the two records written above: the table of multiples,
    // then the fine step.
    e.NoCranLRI = 1;
    e.NoCransLRiFin = 2;
    TCrans crans(folder + "Crans2014.cra", "DIZI", "bench.dug", e);
    const int kSteps = 1000000;
    double sum = 0, step, primary, fine;
    t.restart();
    // The requested values cycle from 100 to 249, below the 250 passed as last argument. The
    // results are summed and printed, so the calls cannot be dropped as unused.
    for (int i = 0; i < kSteps; ++i)
        sum += crans.GetValues(ccLRi, step, false, primary, fine, 100 + (i % 150), 250);
    const double s = double(t.nsecsElapsed()) / 1e9;
    std::printf("TCrans.GetValues: %.0f per second (target >= 200,000; checksum %.1f)\n", kSteps / s, sum);
    return 0;
}
