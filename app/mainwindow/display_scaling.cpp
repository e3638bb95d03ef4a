/*
 * Converts sizes and fonts between 96 dots per inch and another density, with no state kept
 * between calls. Density ratios go through MulDiv, fractional factors through RoundEven.
 * ScaleZoomTrackBar changes its sizes in place and returns a shrink factor; ScaledSymbolSizes and
 * GridFontFromLogFont take such a factor as an argument.
 */
#include "mainwindow/display_scaling.h"

#include "controls/start_pictures.h"
#include "records/win_types.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>

namespace fer {

QFont FontForDpiChange(const QFont& font, int newDpi, int oldDpi)
{
    QFont scaled = font;
    // Qt gives a pixel size of -1 for a font set in points, so that font passes through unchanged;
    // the floor of 1 is there because Qt refuses a pixel size of 0.
    if (newDpi != oldDpi && oldDpi > 0 && font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, MulDiv(font.pixelSize(), newDpi, oldDpi)));
    return scaled;
}

QSize ScaledImageSize(const QSize& base, int dpi)
{
    if (dpi == 96 || dpi <= 0)
        return base;
    return {MulDiv(base.width(), dpi, 96), MulDiv(base.height(), dpi, 96)};
}

int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

double ScaleZoomTrackBar(TZoomTrackBarSizes& s, int barHeight, int numerator, int denominator)
{
    if (numerator == denominator || denominator == 0)
        return 1.0;
    int* sizes[] = {&s.sliderSize, &s.sliderOffset, &s.thumbSize, &s.thumbWidth, &s.buttonSize};
    for (int* v : sizes)
        *v = MulDiv(*v, numerator, denominator);
    double correction = 1.0;
    if (s.buttonSize > 0 && s.buttonSize >= barHeight) {
        // Equals barHeight / buttonSize. From 96 to 144 with a bar of 24, a button of 18 becomes
        // 27, the factor is 24/27, and the button ends at 24 and a thumb of 12 at 18, then 16.
        correction = 1.0 - static_cast<double>(s.buttonSize - barHeight) / s.buttonSize;
        for (int* v : sizes)
            *v = RoundEven(*v * correction);
    }
    return correction;
}

TSymbolSizes ScaledSymbolSizes(const TSymbolSizes& sizes, double correction)
{
    if (correction == 1.0)
        return sizes;
    return {static_cast<int16_t>(RoundEven(sizes.small * correction)),
            static_cast<int16_t>(RoundEven(sizes.large * correction))};
}

TUndoGalleryMetrics UndoGalleryMetrics(const QFontMetrics& metrics, int ppi)
{
    TUndoGalleryMetrics m;
    m.itemWidth = metrics.horizontalAdvance(QStringLiteral("Annuler 9999 Actions"));
    m.itemHeight = std::max(metrics.height(), RoundEven(21.0 * ppi / 96.0));
    return m;
}

QFont GridFontFromLogFont(const tagLOGFONTW& d, int ppi, double correction)
{
    QFont font;
    const QString face = d.lfFaceName.text();
    if (!face.isEmpty())
        font.setFamily(face);
    int height = d.lfHeight;
    // At 144 with a correction of 0.9, a height of -12 becomes -18, then -16; the sign is dropped
    // below, as Qt wants a positive size.
    if (ppi != 96 && height != 0)
        height = RoundEven(MulDiv(height, ppi, 96) * correction);
    if (height != 0)
        font.setPixelSize(std::abs(height));
    if (d.lfWeight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp(int(d.lfWeight), 1, 1000)));
    font.setItalic(d.lfItalic != 0);
    font.setUnderline(d.lfUnderline != 0);
    font.setStrikeOut(d.lfStrikeOut != 0);
    return font;
}

tagLOGFONTW LogFontFromGridFont(const QFont& font, int ppi)
{
    tagLOGFONTW d{};
    int pixels = font.pixelSize();
    // A font set in points has no pixel size: 10 points at 144 make 20 pixels, stored as -13.
    if (pixels <= 0)
        pixels = RoundEven(font.pointSizeF() * ppi / 72.0);
    d.lfHeight = -pixels;
    if (ppi != 96 && ppi > 0)
        d.lfHeight = MulDiv(d.lfHeight, 96, ppi);
    d.lfWeight = font.weight();
    d.lfItalic = font.italic() ? 1 : 0;
    d.lfUnderline = font.underline() ? 1 : 0;
    d.lfStrikeOut = font.strikeOut() ? 1 : 0;
    d.lfCharSet = 1; // the default character set
    d.lfFaceName.setText(font.family());
    return d;
}

} // namespace fer
