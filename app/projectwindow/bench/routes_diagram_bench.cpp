// Times the route network diagram on a generated network of 2,000 routes (a
// tree: route n starts where route n / 2 ends): the diagram prepared and
// recorded into the screen's page, and a screenful of it played: as a plain
// play of the page (what a folio or a PDF does), and as the screen plays it
// (its point names laid out at the first paint and kept for the next ones,
// a scroll included), and as the diagram's page paints it in a window of the
// screen's size (the play kept: a repaint with nothing changed copies it).
#include "projectwindow/bench/bench_goals.h"

#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_chem.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_diagram.h"
#include "studies/routes/forms/route_diagram_view.h"
#include "studies/routes/route_screen_play.h"

#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace fer;
using namespace fer::bench;

namespace {

constexpr int kRuns = 5;
constexpr int kRoutes = 2000;

QString Point(int n) { return n == 0 ? QStringLiteral("TGBT") : QStringLiteral("P%1").arg(n); }

void Generate(TMDIChild& w)
{
    TRecordStore store(w);
    for (int n = 1; n <= kRoutes; ++n) {
        TRecChem rec{};
        rec.ChemData.Tenant.setText(Point(n / 2));
        rec.ChemData.Aboutissant.setText(Point(n));
        rec.ChemData.CoordX = int16_t((n % 50) * 4);
        rec.ChemData.CoordY = int16_t((n / 50) * 4);
        rec.ChemData.CoordZ = int16_t(n % 7);
        rec.ChemData.NumTenant = int16_t(n / 2);
        rec.ChemData.AfficheRep = true;
        store.AddRecord(w.Chemins(), &rec);
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    TMDIChild w;
    w.SetTmpFileName(dir.filePath("afr.tmp"));
    {
        QFile f(w.TmpFileName());
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(fixedpart::kFixedPartSize, '\0'));
    }
    w.SetDocState(tsOperational);
    Generate(w);
    w.FRecCan.Origine = QStringLiteral("TGBT");
    w.FOptCalc.OptChemin.FactZoom = 40;
    w.FOptCalc.OptChemin.AvecLieux = true;
    w.FOptCalc.OptChemin.AvecNiveaux = true;
    w.FOptCalc.OptChemin.VueComplete = true;
    std::printf("network: %d routes\n", w.Chemins().Count());

    const QSize screen(1280, 1024);
    const QRectF dest(QPointF(0, 0), QSizeF(screen));
    std::vector<double> recorded, played, firstPaint, repaint, scrolled, partPlain, partScreen;
    std::vector<double> viewFirst, viewAgain;
    int records = 0;
    for (int run = 0; run < kRuns; ++run) {
        TTraceChem d;
        platform::TMetafile page;
        auto t0 = Clock::now();
        d.InitSchema(w, QRect(QPoint(0, 0), screen));
        d.RecordPage(page, screen, true);
        recorded.push_back(Ms(Clock::now() - t0));
        records = int(page.Records().size());

        QImage image(screen, QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&](const auto& play) {
            image.fill(Qt::white);
            QPainter painter(&image);
            const auto start = Clock::now();
            play(painter);
            return Ms(Clock::now() - start);
        };
        played.push_back(paint([&](QPainter& p) { platform::PlayMetafile(p, page, dest); }));
        TRouteScreenPlay screenPlay;
        firstPaint.push_back(paint([&](QPainter& p) { screenPlay.Play(p, page, dest); }));
        repaint.push_back(paint([&](QPainter& p) { screenPlay.Play(p, page, dest); }));
        // The zoom rectangle being drawn: a part of 300 x 200 pixels painted again.
        const QRect part(400, 300, 300, 200);
        partPlain.push_back(paint([&](QPainter& p) {
            p.setClipRect(part);
            platform::PlayMetafile(p, page, dest);
        }));
        partScreen.push_back(paint([&](QPainter& p) {
            p.setClipRect(part);
            screenPlay.Play(p, page, dest);
        }));
        // Scrolled by 40 pixels each way: the page recorded again, its names kept.
        TOptCalcul k = w.FOptCalc;
        k.OptChemin.xOrg = int16_t(k.OptChemin.xOrg - 40);
        k.OptChemin.zOrg = int16_t(k.OptChemin.zOrg - 40);
        w.SetOptCalcTemp(k);
        d.RecordPage(page, screen, true);
        scrolled.push_back(paint([&](QPainter& p) { screenPlay.Play(p, page, dest); }));
        k.OptChemin.xOrg = int16_t(k.OptChemin.xOrg + 40);
        k.OptChemin.zOrg = int16_t(k.OptChemin.zOrg + 40);
        w.SetOptCalcTemp(k);
    }
    // The page that shows the diagram, its paint area of the screen's size:
    // painted through its paint event, as the window system asks for it.
    TRouteDiagramView view;
    view.SetDocument(&w);
    view.PaintBox1->setFixedSize(screen);
    view.show();
    QApplication::processEvents();
    view.InitSchema();
    QImage shown(screen, QImage::Format_ARGB32_Premultiplied);
    const auto render = [&] {
        const auto start = Clock::now();
        view.PaintBox1->render(&shown);
        return Ms(Clock::now() - start);
    };
    for (int run = 0; run < kRuns; ++run) {
        view.InitSchema();
        viewFirst.push_back(render());
        viewAgain.push_back(render());
    }

    std::printf("page: %d records\n", records);
    PrintRuns("diagram prepared and recorded", recorded);
    PrintRuns("a screenful played (plain play, as a folio)", played);
    PrintRuns("a screenful painted by the screen, first paint", firstPaint);
    PrintRuns("a screenful painted again by the screen", repaint);
    PrintRuns("a screenful painted by the screen after a scroll", scrolled);
    PrintRuns("300 x 200 pixels played again (plain play)", partPlain);
    PrintRuns("300 x 200 pixels painted again by the screen", partScreen);
    PrintRuns("a screenful painted by the diagram's page, first paint", viewFirst);
    PrintRuns("a screenful painted again by the diagram's page (nothing changed)", viewAgain);
    Report("route diagram of 2,000 routes recorded (median)", Median(recorded), 50);
    Report("a screenful of it painted by the screen (median)", Median(repaint), 16);
    Report("a screenful painted again by the diagram's page (median)", Median(viewAgain), 16);
    return failures == 0 ? 0 : 1;
}
