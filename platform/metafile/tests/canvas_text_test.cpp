// A canvas's upright texts are drawn at their place under the painter's own
// transform: they land where a text drawn in its own moved frame lands, and
// the device is given no transform of its own for each text (a printed page
// of a thousand texts would push and pop a thousand).
#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/testing/test_application.h"

#include <QPainterPath>
#include <QPaintEngine>
#include <QPainter>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// An engine that counts the transforms it is given and notes where each text
// lands on the device.
class TCountingEngine : public QPaintEngine {
public:
    TCountingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    int transforms = 0, pens = 0;
    QTransform current;
    std::vector<QPointF> texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & DirtyTransform) {
            ++transforms;
            current = s.transform();
        }
        if (s.state() & DirtyPen)
            ++pens;
    }
    std::vector<QRectF> rects;
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF* r, int count) override
    {
        for (int i = 0; i < count; ++i)
            rects.push_back(current.mapRect(r[i]));
    }
    void drawTextItem(const QPointF& p, const QTextItem&) override { texts.push_back(current.map(p)); }
};

class TCountingDevice : public QPaintDevice {
public:
    mutable TCountingEngine engine;
    QPaintEngine* paintEngine() const override { return &engine; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight: return 2000;
        case PdmWidthMM:
        case PdmHeightMM: return 529;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 96;
        }
    }
};

QFont sans(int pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixels);
    return f;
}

struct TTextCase {
    uint32_t align;
    int bkMode;
    int x, y;
    QString text;
};

const TTextCase kCases[] = {
    {gdi::TA_LEFT | gdi::TA_TOP, gdi::TRANSPARENT, 40, 30, QStringLiteral("TGBT")},
    {gdi::TA_CENTER | gdi::TA_TOP, gdi::TRANSPARENT, 300, 60, QStringLiteral("Disjoncteur 4P 63 A")},
    {gdi::TA_RIGHT | gdi::TA_BOTTOM, gdi::OPAQUE, 590, 120, QStringLiteral("5G10 25 m")},
    {gdi::TA_LEFT | gdi::TA_BASELINE, gdi::OPAQUE, 20, 170, QStringLiteral("Câble 3G1,5 ΔU 2,1 %")},
};

// Where the cases land on a device, drawn under a page's scale and offset;
// `options` 0 (the text alone) or clipped to a box that holds the whole
// page, which draws the text in a frame of its own moved to its point.
struct TLanded {
    std::vector<QPointF> texts;
    std::vector<QRectF> backgrounds;
};

TLanded landed(uint32_t options)
{
    TCountingDevice device;
    QPainter p(&device);
    p.translate(7, 3);
    p.scale(0.12, 0.12);
    TCanvas c(p);
    c.SetFont(sans(71));
    c.SetTextColor(QColor(20, 60, 160));
    c.SetBkColor(Qt::yellow);
    const TRect page{-1000, -1000, 20000, 20000};
    for (const TTextCase& t : kCases) {
        c.SetTextAlign(t.align);
        c.SetBkMode(t.bkMode);
        c.ExtTextOut(t.x, t.y, options, options ? &page : nullptr, t.text);
    }
    p.end();
    return {device.engine.texts, device.engine.rects};
}

} // namespace

TEST(CanvasText, AnUprightTextLandsWhereItsOwnFrameWouldPutIt)
{
    test_support::app();
    const TLanded alone = landed(0), framed = landed(gdi::ETO_CLIPPED);
    // A text of several scripts or fonts comes in several items.
    ASSERT_GE(alone.texts.size(), std::size(kCases));
    ASSERT_EQ(framed.texts.size(), alone.texts.size());
    for (size_t i = 0; i < alone.texts.size(); ++i) {
        EXPECT_NEAR(alone.texts[i].x(), framed.texts[i].x(), 1e-9) << i;
        EXPECT_NEAR(alone.texts[i].y(), framed.texts[i].y(), 1e-9) << i;
    }
    // The opaque ones on their background, at the same place (the framed
    // texts' boxes are filled by nothing: a clip is no opaque box).
    ASSERT_EQ(alone.backgrounds.size(), 2u);
    ASSERT_EQ(framed.backgrounds.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(alone.backgrounds[i].left(), framed.backgrounds[i].left(), 1e-9) << i;
        EXPECT_NEAR(alone.backgrounds[i].top(), framed.backgrounds[i].top(), 1e-9) << i;
        EXPECT_NEAR(alone.backgrounds[i].width(), framed.backgrounds[i].width(), 1e-9) << i;
        EXPECT_NEAR(alone.backgrounds[i].height(), framed.backgrounds[i].height(), 1e-9) << i;
    }
    // Left-aligned at the top: the text's top at its point, its baseline an ascent below.
    EXPECT_NEAR(alone.texts[0].x(), 7 + 0.12 * 40, 1e-9);
    EXPECT_GT(alone.texts[0].y(), 3 + 0.12 * 30);
}

TEST(CanvasText, UprightTextsLeaveTheDeviceItsTransformAndThePainterItsState)
{
    test_support::app();
    TCountingDevice device;
    QPainter p(&device);
    p.translate(100, 50);
    p.scale(0.12, 0.12);
    const QPen line(Qt::red, 7);
    p.setPen(line);
    p.drawLine(0, 0, 10, 10);
    const int before = device.engine.transforms;
    TCanvas c(p);
    c.SetFont(sans(70));
    c.SetTextAlign(gdi::TA_LEFT | gdi::TA_TOP);
    const QFontMetricsF fm(sans(70), &device);
    for (int i = 0; i < 3; ++i)
        c.TextOut(1000 * i, 500, QStringLiteral("C%1").arg(i + 1));
    p.drawLine(0, 0, 20, 20);
    EXPECT_EQ(device.engine.transforms, before);
    EXPECT_EQ(p.pen(), line);
    EXPECT_EQ(p.worldTransform(), QTransform(0.12, 0, 0, 0.12, 100, 50));
    // Each text's top at its point: its baseline an ascent below, on the page's scale.
    ASSERT_EQ(device.engine.texts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(device.engine.texts[size_t(i)].x(), 100 + 0.12 * 1000 * i, 1e-6);
        EXPECT_NEAR(device.engine.texts[size_t(i)].y(), 50 + 0.12 * (500 + fm.ascent()), 1e-6);
    }
    // A turned text still turns in its own frame, and the painter's comes back.
    c.SetEscapement(900);
    c.TextOut(300, 300, QStringLiteral("C4"));
    p.drawLine(0, 0, 30, 30);
    EXPECT_GT(device.engine.transforms, before);
    EXPECT_EQ(p.worldTransform(), QTransform(0.12, 0, 0, 0.12, 100, 50));
    p.end();
}

TEST(CanvasText, AnUprightTextTakesItsOwnPenOnlyWhereTheDrawingPenWouldNotFillItInItsColour)
{
    test_support::app();
    struct Case {
        const char* name;
        QPen drawing;
        QColor text;
        bool ownPen;
    };
    QPen cosmetic(Qt::black, 0);
    QPen patterned(QBrush(Qt::black, Qt::Dense4Pattern), 3);
    const Case cases[] = {
        {"a thick line pen of the text's colour", QPen(Qt::black, 7), Qt::black, false},
        {"a dashed pen of the text's colour", QPen(Qt::black, 2, Qt::DashLine), Qt::black, false},
        {"a pen of another colour", QPen(Qt::red, 7), Qt::black, true},
        {"no pen", QPen(Qt::NoPen), Qt::black, true},
        {"a cosmetic pen", cosmetic, Qt::black, true},
        {"a patterned pen", patterned, Qt::black, true},
    };
    for (const Case& k : cases) {
        TCountingDevice device;
        QPainter p(&device);
        p.setPen(k.drawing);
        p.drawLine(0, 0, 10, 10);
        const int pens = device.engine.pens;
        TCanvas c(p);
        c.SetFont(sans(20));
        c.SetTextColor(k.text);
        c.TextOut(20, 20, QStringLiteral("TD1"));
        c.TextOut(20, 60, QStringLiteral("TD2"));
        p.drawLine(0, 0, 20, 20);
        // Drawn either way, and the drawing pen is the painter's after.
        EXPECT_EQ(device.engine.texts.size(), 2u) << k.name;
        EXPECT_EQ(p.pen(), k.drawing) << k.name;
        // Its own pen for each text, and the drawing pen back before the line.
        EXPECT_EQ(device.engine.pens - pens, k.ownPen ? 3 : 0) << k.name;
        p.end();
    }
}

TEST(CanvasText, ItsMetricsAreTheFontsOnItsDeviceForEveryFontAndResolution)
{
    test_support::app();
    struct Case {
        int dpi, pixels;
        bool bold, italic;
    };
    // The same font again at another resolution, size, weight or slant: a
    // font kept under too loose a key would measure for the wrong one.
    const Case cases[] = {{96, 12, false, false}, {600, 12, false, false}, {600, 24, false, false},
                          {600, 12, true, false}, {600, 12, false, true},  {300, 12, false, false},
                          {96, 12, false, false}, {600, 12, false, false}};
    for (const Case& k : cases) {
        QImage image(50, 50, QImage::Format_RGB32);
        image.setDotsPerMeterX(int(k.dpi / 0.0254));
        image.setDotsPerMeterY(int(k.dpi / 0.0254));
        QPainter p(&image);
        TCanvas c(p);
        QFont f = sans(k.pixels);
        f.setPointSizeF(k.pixels * 0.75);
        f.setBold(k.bold);
        f.setItalic(k.italic);
        c.SetFont(f);
        const QFontMetricsF fresh(p.font(), &image), kept = c.Metrics();
        const QString text = QStringLiteral("Disjoncteur 4P 63 A");
        EXPECT_EQ(kept.ascent(), fresh.ascent()) << k.dpi << " " << k.pixels;
        EXPECT_EQ(kept.descent(), fresh.descent()) << k.dpi << " " << k.pixels;
        EXPECT_EQ(kept.height(), fresh.height()) << k.dpi << " " << k.pixels;
        EXPECT_EQ(kept.horizontalAdvance(text), fresh.horizontalAdvance(text)) << k.dpi << " " << k.pixels;
        p.end();
    }
}
