// The widths a canvas measures while a run keeps them: the same as measured
// afresh for every font, size and device resolution, so that nothing drawn
// moves.
#include "platform/gdi/canvas.h"
#include "platform/gdi/text_widths.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/testing/test_application.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QImage page(int dpi)
{
    QImage image(600, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dpi / 0.0254));
    image.setDotsPerMeterY(int(dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

// Right-aligned, centred and word-wrapped texts: each placed by its width.
QImage drawn(int dpi, const QFont& font)
{
    QImage image = page(dpi);
    QPainter p(&image);
    TCanvas c(p);
    c.SetFont(font);
    c.SetTextAlign(gdi::TA_RIGHT | gdi::TA_TOP);
    c.TextOut(590, 5, QStringLiteral("5G10 25 m"));
    c.SetTextAlign(gdi::TA_CENTER | gdi::TA_TOP);
    c.TextOut(300, 40, QStringLiteral("Disjoncteur 4P 63 A"));
    TRect box{10, 80, 260, 190};
    c.DrawText(QStringLiteral("Câble 3G1,5 posé sur chemin de câbles perforé"), box,
               gdi::DT_WORDBREAK | gdi::DT_RIGHT);
    return image;
}

} // namespace

TEST(TextWidths, KeptWidthsAreTheFreshOnesForEachFontSizeAndResolution)
{
    test_support::app();
    struct Case {
        int dpi;
        int pixels;
        bool bold;
        QString text;
    };
    // The same texts again in another size, weight and resolution: a width
    // kept under too loose a key would come back for the wrong font.
    const Case cases[] = {
        {96, 12, false, QStringLiteral("TGBT")},          {96, 24, false, QStringLiteral("TGBT")},
        {96, 12, true, QStringLiteral("TGBT")},           {300, 12, false, QStringLiteral("TGBT")},
        {96, 12, false, QStringLiteral("2X3X(1X240)")},   {1200, 40, false, QStringLiteral("2X3X(1X240)")},
        {96, 12, false, QStringLiteral("Δ U circuit")},   {96, 12, false, QString()},
        {96, 24, false, QStringLiteral("TGBT")},          {300, 12, false, QStringLiteral("TGBT")},
    };
    const TextWidthScope scope;
    for (const Case& k : cases) {
        QImage image = page(k.dpi);
        QPainter p(&image);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(k.pixels);
        font.setBold(k.bold);
        p.setFont(font);
        TCanvas c(p);
        const QFontMetricsF fresh(font, &image);
        EXPECT_DOUBLE_EQ(c.TextWidth(c.Metrics(), k.text), fresh.horizontalAdvance(k.text))
            << k.dpi << " dpi, " << k.pixels << " px, " << k.text.toStdString();
    }
}

TEST(TextWidths, TextsPlacedByTheirWidthDrawTheSameWhileWidthsAreKept)
{
    test_support::app();
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(14);
    QFont large = small;
    large.setPixelSize(22);
    const QImage plainSmall = drawn(96, small), plainLarge = drawn(150, large);
    const TextWidthScope scope;
    // Twice each, the second time from the kept widths, the other font between.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(drawn(96, small), plainSmall) << pass;
        EXPECT_EQ(drawn(150, large), plainLarge) << pass;
    }
    EXPECT_TRUE(TextWidthScope::active());
}
