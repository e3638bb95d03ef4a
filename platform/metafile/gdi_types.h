#pragma once
// The drawing objects of a metafile as the files hold them: rectangles with
// exclusive right and bottom edges, pens, brushes and fonts, and colours as
// 0x00BBGGRR values.
#include <QColor>
#include <QRect>
#include <QString>
#include <cstdint>

class QFont;
class QPaintDevice;

namespace platform {

// A rectangle by its four edges; Right and Bottom lie outside it.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    constexpr TRect() = default;
    constexpr TRect(int l, int t, int r, int b) : Left(l), Top(t), Right(r), Bottom(b) {}
    static TRect fromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
    QRect toQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    QRectF toQRectF() const { return QRectF(Left, Top, Right - Left, Bottom - Top); }
    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool operator==(const TRect&) const = default;
};

// GDI's MulDiv: number × numerator / denominator rounded half away from zero; -1 for a zero denominator.
int MulDiv(int number, int numerator, int denominator);

// Colours of the files: red in the low byte, then green and blue.
uint32_t ColorRef(const QColor& color);
QColor FromColorRef(uint32_t ref);

struct TLogPen {
    uint32_t Style = 0; // gdi::PS_* with the end-cap and join flags
    int32_t Width = 0;  // 0: one device pixel
    uint32_t Color = 0;
    bool operator==(const TLogPen&) const = default;
};

struct TLogBrush {
    uint32_t Style = 0; // gdi::BS_*
    uint32_t Color = 0xFFFFFF;
    uint32_t Hatch = 0;
    bool operator==(const TLogBrush&) const = default;
};

struct TLogFont {
    int32_t Height = 0; // negative: the character height; positive: the cell height
    int32_t Width = 0;
    int32_t Escapement = 0; // tenths of a degree, counter-clockwise
    int32_t Orientation = 0;
    int32_t Weight = 400;
    uint8_t Italic = 0, Underline = 0, StrikeOut = 0, CharSet = 1;
    uint8_t OutPrecision = 0, ClipPrecision = 0, Quality = 0, PitchAndFamily = 0;
    QString FaceName;
    bool operator==(const TLogFont&) const = default;

    // The font of a painter's text at `pixelHeight` units (its character height).
    static TLogFont fromQFont(const QFont& font, double pixelHeight);
    // The Qt font that draws it (the escapement is the caller's).
    QFont toQFont() const;
};

// The character height in device units of a font drawn on a device.
double FontPixelHeight(const QFont& font, const QPaintDevice* device);

} // namespace platform
