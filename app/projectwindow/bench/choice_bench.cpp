// Times the protection choice of a circuit: 5,000 automatic choices on the
// shipped catalogues (modular and moulded-case breakers, currents from 6 to
// 250 A) and single choices through a generated 2,000-record breaker file;
// and 100,000 clearing times read on the tripping curves of a fuse and a
// breaker (GetTempsCoupureArc), and on a time-current chart. Targets: the
// 5,000 choices under 250 ms, one choice through the large file under 5 ms,
// the 100,000 clearing times under 200 ms. Run from the build tree (it reads
// the staged catalogues).
#include "calcrules/manufacturer_files.h"
#include "catalogues/catalogue_header.h"
#include "curves/clearing_time.h"
#include "curves/orvo_chart.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "protection/pole_arrangements.h"
#include "protection/protection_choice.h"
#include "records/device_records.h"
#include "services/folders.h"
#include "sizing/clearing_time.h"
#include "platform/files/disk_lookups.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace fer;

namespace {

TRecCir Feeder(int kind, const QString& file, float ib)
{
    TRecCir rec{};
    rec.DataSais.RepCir.setText(QStringLiteral("C1"));
    rec.DataSais.TabAmont.setText(QStringLiteral("TD1"));
    rec.DataSais.TypRecepteur = 5;
    rec.DataSais.CabContenu = TContenu::tc3PNT;
    rec.DataSais.ProtBase = std::uint8_t(kind);
    rec.DataSais.ProtUC = 1;
    rec.CtrlX1.FicConst.setText(file);
    rec.CtrlX1.ProtNeutre = pc4P4D;
    rec.CirConformite.ColPdCNominal = rec.CirConformite.ColPdCIT = 4;
    rec.DataResult.IBC = ib;
    rec.DataHors.KSurC = 1;
    rec.IsVerifIcu = true;
    return rec;
}

double Run(TMDIChild& doc, int kind, const QString& file, int count, int& chosen)
{
    TChoixProtArgs a;
    a.PolesPossibles.set(1, pc4P4D);
    a.PolesPossibles.set(2, pc4P3D);
    a.ProtBase = std::uint8_t(kind);
    a.IkMax = 4340;
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        TRecCir rec = Feeder(kind, file, float(6 + (i * 37) % (kind == 1 ? 240 : 58)));
        TRecTab noBoard{};
        double tol = 0;
        if (!ChoixProtection(doc, a, rec, noBoard, tol).isEmpty())
            ++chosen;
    }
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main()
{
    platform::test_support::app();
    TMDIChild doc;
    TRecTab board{};
    board.DebR.tRec = 26;
    board.TabData.RepTab.setText(QStringLiteral("TD1"));
    board.TabData.UsTab = 400;
    board.HorsData.TabPhase = TPhase::TetraPh;
    doc.FRecFer.Amont = TTRec::from(board);
    doc.FOptCalc.OptCalcProt.AutomatProt = true;
    doc.FIgnorerAlerte = true; // the messages of the choices are not what is timed

    Folders().SetRepBase(QStringLiteral(FERLAN_STAGE_DIR) + QStringLiteral("/share/ferlan/Base/"));
    int chosen = 0;
    const double shipped = Run(doc, 2, QStringLiteral("DiziModulaires.dmi"), 2500, chosen) +
                           Run(doc, 1, QStringLiteral("DiziBoitiers.dug"), 2500, chosen);
    std::printf("5000 automatic choices on the shipped catalogues: %.1f ms (%d chosen; target < 250 ms)\n", shipped,
                chosen);

    // Clearing times: a gG 63 A fuse and a C 16 A breaker, currents 0.1 to 2 kA.
    doc.FOptCalc.NameCons.PdjFichier.setText(QStringLiteral("DiziModulaires.dmi"));
    doc.FOptCalc.NameCons.FusFichier.setText(QStringLiteral("DiziGG.fsb"));
    VerifFichiersConstructeurDoc(doc, Folders().RepBase());
    TRecCir fuse = Feeder(7, QStringLiteral("DiziGG.fsb"), 50);
    fuse.DataForc.ProtCalibre = 63;
    TRecCir breaker = Feeder(2, QStringLiteral("DiziModulaires.dmi"), 16);
    breaker.DataForc.RefInterne.setText(QStringLiteral("DZC16"));
    breaker.DataForc.ProtCalibre = 16;
    // Read as the sizing reads them: within a calculation run's look-ups,
    // each device's times through the clearing-time cache of its checks; five
    // passes, each with a cache of its own. The same reads without the cache
    // follow, for comparison.
    constexpr int kReads = 100000;
    int known = 0;
    double sum = 0;
    const auto reads = [&] {
        known = 0;
        sum = 0;
        for (int i = 0; i < kReads; ++i) {
            double s = 0;
            const TRecCir& rec = i % 2 ? breaker : fuse;
            if (GetTempsCoupureArc(doc, rec, 0, false, 100.0 + (i % 1900), s))
                ++known, sum += s;
        }
    };
    std::vector<double> cached;
    for (int pass = 0; pass < 5; ++pass) {
        const platform::DiskLookupScope run;
        const TTempsCoupureScope times;
        QElapsedTimer t;
        t.start();
        reads();
        cached.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(cached.begin(), cached.end());
    std::printf("100000 clearing times on the tripping curves, through the sizing's cache: min %.1f / median %.1f / "
                "max %.1f ms of 5 (%d known, sum %.1f s; target < 200 ms)\n",
                cached.front(), cached[2], cached.back(), known, sum);
    const bool timesMet = cached[2] < 200;
    QElapsedTimer t;
    t.start();
    reads();
    std::printf("  the same without the cache: %.1f ms (%d known, sum %.1f s)\n", double(t.nsecsElapsed()) / 1e6,
                known, sum);
    TProtGraphData device;
    TAttributsCrbe attributes;
    TOrvoChart chart;
    chart.FExtrapoler = true;
    const TCurveFiles files = CurveFilesOf(doc);
    TCurveRequest request;
    double rating = 0;
    if (files.Dta && TrippingCurveRequest(fuse, *files.Dta, request, rating)) {
        const TProtGraphData g = GetProtGraphData(*files.Courbes, files.Folder, request, rating);
        chart.Add(7, device, g.Upper, attributes);
    }
    t.restart();
    chart.BuildCourbes();
    sum = 0;
    for (int i = 0; i < kReads; ++i)
        sum += chart.GetATFonc((100.0 + (i % 1900)) / 1000);
    std::printf("100000 times read on a time-current chart: %.1f ms (sum %.1f s)\n", double(t.nsecsElapsed()) / 1e6,
                sum);

    // A generated file of 2,000 moulded-case breakers, ratings 10 to 2000 A.
    QTemporaryDir dir;
    std::vector<TTypDIS> records(2000);
    for (int i = 0; i < 2000; ++i) {
        TTypDIS& d = records[size_t(i)];
        d = TTypDIS{};
        const double in = 10 + i;
        d.RefInterne.setText(QStringLiteral("GEN%1").arg(i));
        d.RefCoupure.setText(QStringLiteral("GEN"));
        d.Technologie = 1;
        d.Calibre = d.CaliBlocCoupure = d.IrThMin = in;
        for (int c = 1; c <= 11; ++c)
            d.CalibreDec.set(c, in);
        d.Poles.set(6, Bool8{1});
        d.IrmgMin = 5 * in;
        d.IrmgMax = 10 * in;
        d.TypeDecl = 1;
        for (int c = 1; c <= 8; ++c)
            d.PdcNom.set(c, 50), d.PdcIT.set(c, 50);
    }
    TEnTeteDis h;
    h.Fabricant = "DIZI";
    h.FormatType = 1;
    h.Signature = kIdFicBaseSignature;
    h.Version = NumVersionDe(".dug");
    QByteArray bytes(int(records.size() * sizeof(TTypDIS)), '\0');
    std::memcpy(bytes.data(), records.data(), size_t(bytes.size()));
    if (!WriteCatalogueFile(dir.path() + "/Gen.dug", h, bytes))
        return 1;
    Folders().SetRepBase(dir.path() + "/");
    chosen = 0;
    Run(doc, 1, QStringLiteral("Gen.dug"), 1, chosen); // loads the file
    const int n = 50;
    const double large = Run(doc, 1, QStringLiteral("Gen.dug"), n, chosen);
    std::printf("one choice through a 2000-record file: %.2f ms (mean of %d, %d chosen; target < 5 ms)\n", large / n,
                n, chosen);
    return timesMet ? 0 : 1;
}
