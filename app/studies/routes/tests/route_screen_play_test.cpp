// The route diagram as the screen plays its page: the same pixels as the
// plain play of the page (a whole screen, a clipped repaint, texts the cache
// leaves to the player, lines of every pen), each point name laid out once and kept over a
// scroll.
#include "document/project_file_layout.h"
#include "document/record_store.h"
#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/testing/test_application.h"
#include "projectwindow/mdi_child.h"
#include "records/rec_chem.h"
#include "studies/routes/list_chemins.h"
#include "studies/routes/route_diagram.h"
#include "studies/routes/route_screen_play.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

using namespace fer;

namespace {

constexpr int kRoutes = 300;
const QSize kScreen(640, 480);

QString Point(int n) { return n == 0 ? QStringLiteral("TGBT") : QStringLiteral("P%1").arg(n); }

class RouteScreenPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::test_support::app();
        child = std::make_unique<TMDIChild>();
        child->SetTmpFileName(dir.filePath(QStringLiteral("afr.tmp")));
        QFile f(child->TmpFileName());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(fixedpart::kFixedPartSize, '\0'));
        f.close();
        child->SetDocState(tsOperational);
        // A tree (route n starts where route n / 2 ends) on seven levels.
        for (int n = 1; n <= kRoutes; ++n) {
            TRecChem rec{};
            rec.ChemData.Tenant.setText(Point(n / 2));
            rec.ChemData.Aboutissant.setText(Point(n));
            rec.ChemData.CoordX = int16_t((n % 20) * 3);
            rec.ChemData.CoordY = int16_t((n / 20) * 3);
            rec.ChemData.CoordZ = int16_t(n % 7);
            rec.ChemData.NumTenant = int16_t(n / 2);
            rec.ChemData.AfficheRep = true;
            ASSERT_GT(TRecordStore(*child).AddRecord(child->Chemins(), &rec), 0);
        }
        child->FRecCan.Origine = Point(0);
        TOptChem& o = child->FOptCalc.OptChemin;
        o.FactZoom = 80;
        o.AvecLieux = true;
        o.AvecNiveaux = true;
        o.VueComplete = true;
        o.Vue3D = 1;
        o.zProjection = 30;
        o.xOrg = 20;
        o.zOrg = 60;
    }
    QImage Paint(const std::function<void(QPainter&)>& play, const QRect& clip = QRect())
    {
        QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        if (!clip.isNull())
            painter.setClipRect(clip);
        play(painter);
        return image;
    }
    static int Differing(const QImage& a, const QImage& b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // A page of the screen's size, drawn by `draw` through a canvas.
    static platform::TMetafile DrawnPage(const std::function<void(QPainter&, platform::TCanvas&)>& draw)
    {
        platform::TMetafile page;
        page.SetSize(kScreen.width(), kScreen.height());
        platform::TMetafileDevice device(page);
        QPainter painter(&device);
        platform::TCanvas c(painter);
        draw(painter, c);
        painter.end();
        return page;
    }
    void Record(platform::TMetafile& page)
    {
        diagram.InitSchema(*child, QRect(QPoint(0, 0), kScreen));
        diagram.RecordPage(page, kScreen, true);
    }
    QTemporaryDir dir;
    std::unique_ptr<TMDIChild> child;
    TTraceChem diagram;
    const QRectF dest{QPointF(0, 0), QSizeF(kScreen)};
};

TEST_F(RouteScreenPlay, TheScreenShowsThePixelsOfThePlainPlay)
{
    platform::TMetafile page;
    Record(page);
    const QImage plain = Paint([&](QPainter& p) { platform::PlayMetafile(p, page, dest); });
    TRouteScreenPlay screen;
    const QImage first = Paint([&](QPainter& p) { screen.Play(p, page, dest); });
    const QImage again = Paint([&](QPainter& p) { screen.Play(p, page, dest); });
    // Something was drawn: the names are there.
    EXPECT_GT(Differing(plain, Paint([](QPainter&) {})), 1000);
    EXPECT_EQ(Differing(plain, first), 0);
    EXPECT_EQ(Differing(plain, again), 0);

    // A repaint of part of the screen: the same pixels inside, what lies
    // outside left alone.
    const QRect part(150, 40, 200, 160);
    const QImage plainPart = Paint([&](QPainter& p) { platform::PlayMetafile(p, page, dest); }, part);
    const QImage screenPart = Paint([&](QPainter& p) { screen.Play(p, page, dest); }, part);
    EXPECT_EQ(Differing(plainPart, screenPart), 0);
}

TEST_F(RouteScreenPlay, EachNameIsLaidOutOnceAndKeptOverAScroll)
{
    platform::TMetafile page;
    Record(page);
    std::set<QString> names;
    for (const platform::TMetaRecord& r : page.Records())
        if (r.Type == platform::emr::EXTTEXTOUTW && !r.Text.isEmpty())
            names.insert(r.Text);
    ASSERT_GT(names.size(), size_t(kRoutes / 2));
    TRouteScreenPlay screen;
    Paint([&](QPainter& p) { screen.Play(p, page, dest); });
    const int kept = screen.Kept();
    EXPECT_GT(kept, 0);
    EXPECT_LE(kept, int(names.size()));

    // Scrolled a little: the page recorded again holds the same names.
    TOptCalcul k = child->FOptCalc;
    k.OptChemin.xOrg = int16_t(k.OptChemin.xOrg - 30);
    child->SetOptCalcTemp(k);
    platform::TMetafile scrolled;
    Record(scrolled);
    const QImage plain = Paint([&](QPainter& p) { platform::PlayMetafile(p, scrolled, dest); });
    const QImage shown = Paint([&](QPainter& p) { screen.Play(p, scrolled, dest); });
    EXPECT_EQ(Differing(plain, shown), 0);
    EXPECT_LE(screen.Kept(), int(names.size()));
    EXPECT_GE(screen.Kept(), kept);

    // Another zoom is another font: its names are laid out anew.
    k.OptChemin.FactZoom = 200;
    child->SetOptCalcTemp(k);
    platform::TMetafile zoomed;
    Record(zoomed);
    const int before = screen.Kept();
    const QImage plainZoomed = Paint([&](QPainter& p) { platform::PlayMetafile(p, zoomed, dest); });
    const QImage shownZoomed = Paint([&](QPainter& p) { screen.Play(p, zoomed, dest); });
    EXPECT_EQ(Differing(plainZoomed, shownZoomed), 0);
    EXPECT_GT(screen.Kept(), before);
    screen.Clear();
    EXPECT_EQ(screen.Kept(), 0);
}

TEST_F(RouteScreenPlay, TextsTheCacheDoesNotCoverArePlayedAsTheyAre)
{
    // An opaque text, a rotated one, a clipped one and a centred one beside a
    // plain one, on a painter that scales (the page played into a larger rectangle).
    const platform::TMetafile page = DrawnPage([](QPainter&, platform::TCanvas& c) {
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(10);
        c.SetFont(font);
        c.SetBkMode(platform::gdi::OPAQUE);
        c.SetBkColor(Qt::yellow);
        c.TextOut(30, 30, QStringLiteral("Opaque"));
        c.SetBkMode(platform::gdi::TRANSPARENT);
        c.SetEscapement(900);
        c.TextOut(200, 200, QStringLiteral("Rotated"));
        c.SetEscapement(0);
        const platform::TRect box{300, 40, 340, 60};
        c.ExtTextOut(300, 40, platform::gdi::ETO_CLIPPED, &box, QStringLiteral("Clipped text"));
        c.SetTextAlign(platform::gdi::TA_CENTER | platform::gdi::TA_BASELINE);
        for (int i = 0; i < 6; ++i)
            c.TextOut(400, 260 + 20 * i, QStringLiteral("Centred %1").arg(QString(i + 1, QLatin1Char('w'))));
        c.SetTextAlign(platform::gdi::TA_BOTTOM | platform::gdi::TA_RIGHT);
        c.TextOut(500, 400, QStringLiteral("Plain"));
    });
    TRouteScreenPlay screen;
    for (const QRectF& target : {dest, QRectF(0, 0, kScreen.width() * 1.5, kScreen.height() * 1.5)}) {
        const QImage plain = Paint([&](QPainter& p) { platform::PlayMetafile(p, page, target); });
        const QImage shown = Paint([&](QPainter& p) { screen.Play(p, page, target); });
        EXPECT_EQ(Differing(plain, shown), 0) << target.width();
    }
    // Only the plain texts drawn without a scale went through the cache.
    EXPECT_GE(screen.Kept(), 1);
    EXPECT_LE(screen.Kept(), 7);
}

TEST_F(RouteScreenPlay, LinesOfEveryPenAndThoseLeavingTheScreenKeepTheirPixels)
{
    // Solid, dotted and dashed lines of several colours, lines that leave the
    // screen on each side or lie wholly outside it, and a line of one pixel.
    const platform::TMetafile page = DrawnPage([](QPainter& painter, platform::TCanvas& c) {
        const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DotLine, Qt::DashLine, Qt::DashDotLine};
        const QColor colours[] = {Qt::black, Qt::red, QColor(0, 128, 0), Qt::blue};
        for (int i = 0; i < 160; ++i) {
            QPen pen(colours[i % 4]);
            pen.setWidth(0);
            pen.setStyle(styles[(i / 4) % 4]);
            painter.setPen(pen);
            const int x = (i * 37) % 900 - 130, y = (i * 53) % 700 - 110;
            c.MoveTo(x, y);
            c.LineTo(x + (i * 71) % 600 - 300, y + (i * 29) % 500 - 250);
        }
        c.MoveTo(-50, 240);
        c.LineTo(kScreen.width() + 50, 241);
        c.MoveTo(320, -400);
        c.LineTo(321, kScreen.height() + 400);
        c.MoveTo(-300, -300);
        c.LineTo(-10, -20);
        c.MoveTo(10, 10);
        c.LineTo(11, 10);
    });
    TRouteScreenPlay screen;
    for (const double ratio : {1.0, 2.0}) {
        const auto paint = [&](const std::function<void(QPainter&)>& play) {
            QImage image(kScreen * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            QPainter painter(&image);
            play(painter);
            // The play leaves the painter without a clip, as it found it.
            EXPECT_FALSE(painter.hasClipping());
            return image;
        };
        const QImage plain = paint([&](QPainter& p) { platform::PlayMetafile(p, page, dest); });
        const QImage shown = paint([&](QPainter& p) { screen.Play(p, page, dest); });
        EXPECT_GT(Differing(plain, paint([](QPainter&) {})), 5000) << ratio;
        EXPECT_EQ(Differing(plain, shown), 0) << ratio;
    }
}

} // namespace
