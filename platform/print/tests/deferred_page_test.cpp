// A page kept to be painted later paints what was drawn on it as the painter
// would have drawn it directly, on whichever thread paints it.
#include "platform/gdi/canvas.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/print/deferred_page.h"
#include "platform/testing/test_application.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace platform;

namespace {

// A recorded page: a frame, a filled box and two texts, one turned.
TMetafile RecordedPage()
{
    TMetafile page(400, 300);
    TMetafileCanvas recording(page);
    TCanvas& c = recording.canvas();
    c.painter().setPen(QPen(Qt::blue, 3));
    c.Rectangle({10, 10, 390, 290});
    c.painter().setBrush(QColor(200, 30, 30));
    c.Rectangle({40, 40, 140, 120});
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    c.SetFont(f);
    c.TextOut(160, 60, QStringLiteral("Folio 3/12"));
    c.SetEscapement(900);
    c.TextOut(60, 260, QStringLiteral("C3 5G10"));
    recording.End();
    return page;
}

// What the printer-out draws around its pages: state changes that stay from
// one figure to the next, a clip, a transform, a half-transparent text, an
// underlined text, an opaque background, an image, and a recorded page
// played in the middle with the state of that moment.
void DrawScene(QPainter& p, const std::function<void(QPainter&, const TMetafile&, const QRectF&)>& play)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRect(0, 0, 600, 500), Qt::white);
    p.setPen(QPen(Qt::darkGreen, 2));
    p.drawLine(5, 5, 595, 5);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(18);
    p.setFont(f);
    p.drawText(20, 40, QStringLiteral("Fichier : Exemple.afr"));
    p.save();
    p.translate(50, 60);
    p.setClipRect(QRect(0, 0, 420, 330));
    play(p, RecordedPage(), QRectF(10, 10, 400, 300));
    p.setBrush(QColor(0, 0, 255, 90));
    p.drawEllipse(QRectF(300, 200, 150, 90));
    p.restore();
    // A page played under a transform set just before it (nothing drawn in between).
    p.save();
    p.translate(330, 330);
    p.scale(0.4, 0.4);
    play(p, RecordedPage(), QRectF(0, 0, 400, 300));
    p.restore();
    p.setPen(QColor(255, 0, 0, 100));
    f.setPixelSize(40);
    p.setFont(f);
    p.save();
    p.rotate(-20);
    p.drawText(60, 460, QStringLiteral("PROVISOIRE"));
    p.restore();
    f.setPixelSize(16);
    f.setUnderline(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::yellow);
    p.drawText(400, 470, QStringLiteral("Souligné"));
    p.setBackgroundMode(Qt::TransparentMode);
    QImage logo(30, 20, QImage::Format_RGB32);
    logo.fill(Qt::magenta);
    p.drawImage(QPointF(540, 440), logo);
    QPainterPath path;
    path.moveTo(500, 20);
    path.cubicTo(560, 20, 560, 90, 500, 90);
    p.drawPath(path);
}

QImage Blank()
{
    QImage image(600, 500, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

} // namespace

TEST(DeferredPage, PaintsOnAnotherThreadWhatThePainterDrawsDirectly)
{
    test_support::app();
    QImage direct = Blank();
    {
        QPainter p(&direct);
        DrawScene(p, [](QPainter& painter, const TMetafile& page, const QRectF& dest) {
            PlayMetafile(painter, page, dest);
        });
    }
    QImage later = Blank();
    TDeferredPage page(TDeviceMetrics::Of(later));
    {
        QPainter p(&page);
        EXPECT_EQ(TDeferredPage::Of(p), &page);
        DrawScene(p, [](QPainter& painter, const TMetafile& recorded, const QRectF& dest) {
            TDeferredPage::Of(painter)->AddPlay(painter, recorded, dest);
        });
    }
    EXPECT_FALSE(page.IsEmpty());
    std::thread painting([&] {
        QPainter p(&later);
        page.PaintOn(p);
    });
    painting.join();
    EXPECT_TRUE(later == direct) << "the page painted later differs from the page drawn directly";
}

TEST(DeferredPage, LeavesThePainterAsItWasAndMeasuresAsItsDevice)
{
    test_support::app();
    QImage image = Blank();
    TDeferredPage page(TDeviceMetrics::Of(image));
    EXPECT_EQ(page.width(), 600);
    EXPECT_EQ(page.height(), 500);
    EXPECT_EQ(page.logicalDpiY(), image.logicalDpiY());
    {
        QPainter p(&page);
        p.setPen(QPen(Qt::red, 5));
        p.translate(30, 30);
        p.setClipRect(0, 0, 10, 10);
        p.drawLine(0, 0, 100, 100);
    }
    QPainter target(&image);
    const QPen pen(Qt::blue, 2);
    target.setPen(pen);
    page.PaintOn(target);
    EXPECT_EQ(target.pen(), pen);
    EXPECT_TRUE(target.worldTransform().isIdentity());
    EXPECT_FALSE(target.hasClipping());
}
