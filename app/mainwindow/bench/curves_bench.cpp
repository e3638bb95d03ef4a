// Benchmark of the curves and the arc-flash study: selectivity limits of
// 5,000 breaker pairs through the headless chart (goal 1 s), a circuit chart
// recorded on a page and played on an image (goal 16 ms), and the arc-flash
// rows of 50 three-phase boards with 3 cases each (goal 1 s), and 50
// arc-flash folios of two rows printed to PDF (goal 5 s). Prints the
// minimum, median and maximum of 5 runs. Not a test, run by hand.
#include "arcflash/arc_flash_study.h"
#include "curves/orvo_chart.h"
#include "folios/fer_composite_printer.h"
#include "folios/folio_study_pages.h"
#include "print/documents/document_model.h"
#include "services/folders.h"
#include "projectwindow/mdi_child.h"

#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/print/printer.h"
#include "platform/sql/sql_connection.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

using namespace fer;

namespace {

// Builds a curve from pairs of time and multiple of the rating: with a rating of 63, the pair {20,
// 2.4} becomes the point at time 20 and current 151.2. Points are numbered from 1 in PtData, and
// those not given keep their zeroed state.
TDataCourbe Curve(int role, double rating, std::initializer_list<std::pair<double, double>> ti)
{
    TDataCourbe c{};
    c.Num = 1;
    c.Nom.setText("C");
    c.Crbe = std::uint8_t(role);
    int k = 1;
    for (const auto& [t, multiple] : ti)
        c.PtData.set(k++, TPointCourbe{t, multiple * rating});
    return c;
}

// A curve-C non-tripping bound over a total-clearing one, in multiples of their ratings.
TDataCourbe Upstream(double rating)
{
    return Curve(0, rating, {{10000, 1.13}, {1000, 1.43}, {20, 2.4}, {5, 3.2}, {3, 5}, {0.01, 5}});
}
TDataCourbe Downstream(double rating)
{
    // Crosses the upstream curve for neighbouring ratings. With 16 over 10, the upstream one stays
    // at 80 from time 3 down, while this one goes from 50 at time 3 to 100 at 0.1, so there is a
    // limit to find between them.
    return Curve(5, rating, {{3600, 1.45}, {100, 2}, {30, 2.55}, {3, 5}, {0.1, 10}, {0.01, 10}});
}

// Times the whole of `run`, its preparation included, five times over. The goal is only printed:
// missing it changes neither the flow nor the exit status.
void Report(const char* what, const std::function<void()>& run, double goalMs)
{
    std::vector<double> ms;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // Sorted, so that the first, middle and last entries are the minimum, median and maximum;
    // index 2 is the middle of five and must follow the number of runs.
    std::sort(ms.begin(), ms.end());
    std::printf("%s: min %.2f / median %.2f / max %.2f ms (goal %.0f ms)\n", what, ms.front(), ms[2], ms.back(),
                goalMs);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TProtGraphData device;
    device.TypeProt = 2;
    device.Icu = 25;
    const double ratings[] = {10, 16, 20, 25, 32, 40, 50, 63, 80, 100};

    // Gathers results of the timed code, so that the work has a visible use; the exit status
    // depends on it.
    double sink = 0;
    Report("selectivity limits of 5,000 circuits", [&] {
        for (int i = 0; i < 5000; ++i) {
            TOrvoChart chart;
            chart.FExtrapoler = true;
            // i % 9 stays within 0 to 8, so the upstream index i % 9 + 1 ends at 9, the last of
            // the ten ratings. The pairs go from 10 under 16 to 80 under 100, then start again.
            const double down = ratings[i % 9];
            chart.Add(2, device, Upstream(ratings[i % 9 + 1]), TAttributsCrbe{});
            chart.Add(2, device, Downstream(down), TAttributsCrbe{});
            chart.BuildCourbes();
            sink += chart.GetLimSelCC().X;
        }
    }, 1000);

    Report("a circuit chart recorded and played", [&] {
        platform::TMetafile page(800, 500);
        {
            // This inner block destroys the canvas before PlayMetafile reads the page, so the
            // recording has ended by then.
            platform::TMetafileCanvas mc(page);
            TChartTarget target;
            target.Canvas = &mc.canvas();
            TAttributsGril a;
            a.FontName = QStringLiteral("Arial");
            TOrvoChart chart(target, a, false, false, QPoint(0, 0), false, 40, 10, 60, 120, true,
                             platform::TRect{0, 0, 800, 500});
            TProtGraphData up = device, cir = device;
            up.Repere = QStringLiteral("Q1");
            up.IrthMin = up.Calibre = 63;
            cir.Repere = QStringLiteral("C4");
            cir.IrthMin = cir.Calibre = 40;
            chart.Add(2, up, Upstream(63), TAttributsCrbe{});
            chart.Add(2, cir, Downstream(40), TAttributsCrbe{});
            chart.ResizeGrille();
            chart.PaintGraph(400, 250);
        }
        // A new white image for each run: the time covers recording, image creation and playing
        // together.
        QImage image(800, 500, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        platform::PlayMetafile(p, page, QRectF(0, 0, 800, 500));
    }, 16);

    // Declared before the connection, so it is destroyed after it: the folder is removed once the
    // database object is gone.
    QTemporaryDir dir;
    const QString cfg = dir.filePath(QStringLiteral("afr.cfg"));
    if (!QFile::copy(QStringLiteral(FERLAN_STAGE_DIR "/bin/ModelAfr.cfg"), cfg)) {
        std::fprintf(stderr, "ModelAfr.cfg not found under %s/bin\n", FERLAN_STAGE_DIR);
        return 1;
    }
    // QFile::copy carries the source's permissions over; a read-only staged file would give a copy
    // the study could not write to.
    QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner);
    platform::SqlConnection db(cfg);
    db.open();
    TMDIChild doc;
    doc.DB_CFG = &db;
    // A fixed answer in place of a search through protection curves, which the timing therefore
    // leaves out. The comparison is strict: a current of 5000 gives 0.1, anything above it 0.02.
    ArcFlashServices().GetTempsCoupureArc = [](TProjectDocument&, const TRecCir&, double current, double& s) {
        s = current > 5000 ? 0.02 : 0.1;
        return true;
    };
    Report("arc-flash rows of 50 boards, 3 cases each", [&] {
        // Each run works in its own transaction, rolled back at its end, so the five runs start
        // from the same database content and leave no rows for the printing below.
        db.beginTransaction();
        TArcFlashStudy study(doc);
        study.InitEngine(3001, 4001);
        for (int b = 0; b < 50; ++b)
            for (int c = 0; c < 3; ++c) {
                TRecArcFlash r{};
                r.TabGUID.setText(QStringLiteral("{B-%1}").arg(b));
                r.TabRep.setText(QStringLiteral("TD%1").arg(b));
                // The three cases of a board: 0 is tdaf_Amont, 1 is tdaf_Tab and 2 is tdaf_HT, the
                // last one also with its own TypeProtCan below.
                r.ProtectionAFS = std::uint8_t(c == 0 ? tdaf_Amont : c == 1 ? tdaf_Tab : tdaf_HT);
                r.ModeAlimAFS = 1;
                r.Context = 2;
                r.Voltage = 400;
                // Goes from 10 for the first board to 34.5 for the last, so the boards do not all
                // repeat one calculation.
                r.SCC = 10 + b * 0.5;
                r.GroundingCan = 2;
                r.TypeProtCan = std::int16_t(c == 2 ? 1 : 2);
                r.ProtRating = 63;
                r.ContenuTab = TContenu::tc3PNT;
                r.EnergyUnit = 1;
                r.ArcEnergyLimit = 5;
                r.CalcStandard = 1;
                r.SafetyStandard = 1;
                // Reset for each row, so nothing set for the previous one carries over;
                // CurveSource must then be set again before InitParam.
                study.Element() = TArcFlashStudyElement{};
                study.Element().CurveSource = 1;
                study.InitParam(r, false);
                study.SetRec(r);
                // Ei starts at zero in the new record, so what is added here is what the two calls
                // above left in it.
                sink += r.Ei;
            }
        db.rollback();
    }, 1000);

    // 100 calculated and selected rows, two a folio.
    {
        // Outside any transaction of this function, unlike the timed rows, so these remain for the
        // printing. Their results are given ready-made: InitParam is not called, and the printing
        // is timed without the calculation.
        TArcFlashStudy study(doc);
        for (int n = 1; n <= 100; ++n) {
            TRecArcFlash r{};
            r.Num = n;
            r.TabGUID.setText(QStringLiteral("{B-%1}").arg(n));
            r.TabRep.setText(QStringLiteral("TD%1").arg(n));
            r.Device.setText(QStringLiteral("DZCX63"));
            r.Voltage = 400;
            r.SCC = 21.16;
            r.Ia = 10.08;
            r.ArcingTime = 100;
            r.Ei = 8.88;
            r.Wd = 610;
            r.WdLimit = 901;
            r.PPE = 1;
            r.ckCalc = true;
            r.Selection = true;
            study.SetRec(r);
        }
    }
    Folders().SetRepFolios(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Folios/"));
    SetDocumentModelDatabase(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.fbt"));
    TModeleDoc model;
    if (!LoadDocModelLang(28, 1036, model)) {
        std::fprintf(stderr, "no arc-flash model in the staged program database\n");
        return 1;
    }
    // An empty list keeps the run independent of the printers installed on the machine; the output
    // goes to PdfFile.
    platform::Printer().ListPrinters = [] { return QStringList(); };
    platform::Printer().PdfFile = dir.filePath(QStringLiteral("arcflash.pdf"));
    TFerCompositePrinterOut dossier;
    dossier.SetDocAff(&doc);
    int folios = 0;
    Report("50 arc-flash folios printed to PDF", [&] {
        // Lives for one run only, while the dossier outlives it and holds its address: the
        // ClearItems at the end must come before this object is destroyed.
        TPrintEAF printer(&dossier, model);
        dossier.ClearItems();
        dossier.AddItem(&printer);
        dossier.UpdatePrinterFontDPI();
        // Counted first, as the dossier's preparation counts every printer.
        printer.GetPageCount();
        folios = printer.PageCount;
        dossier.Print(false, false);
        dossier.ClearItems();
    }, 5000);
    // The five runs print to the same path, so the size is that of the file left by the last one.
    std::printf("  (%d folios, %lld bytes)\n", folios,
                static_cast<long long>(QFileInfo(platform::Printer().PdfFile).size()));
    // Detached before the locals are destroyed: the connection belongs to this function, not to
    // the document.
    doc.DB_CFG = nullptr;
    // 2 tells that the limits and energies added up to nothing, 1 above that a staged file or
    // model was not found.
    return sink > 0 ? 0 : 2;
}
