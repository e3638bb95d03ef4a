#include "platform/metafile/gdi_types.h"

#include "platform/metafile/gdi_constants.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const int64_t product = int64_t(number) * numerator;
    int64_t q = product / denominator;
    const int64_t r = product % denominator;
    if (std::llabs(r) * 2 >= std::llabs(int64_t(denominator)))
        q += ((product < 0) != (denominator < 0)) ? -1 : 1;
    return int(q);
}

uint32_t ColorRef(const QColor& color)
{
    const QColor c = color.toRgb();
    // The high byte holds the transparency of the in-memory pages (0: opaque);
    // the files leave it out.
    const uint32_t transparency = uint32_t(255 - c.alpha());
    return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16) | (transparency << 24);
}

QColor FromColorRef(uint32_t ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF), 255 - int((ref >> 24) & 0xFF));
}

double FontPixelHeight(const QFont& font, const QPaintDevice* device)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const double dpi = device ? device->logicalDpiY() : 96.0;
    return font.pointSizeF() * dpi / 72.0;
}

namespace {

// The average character width of `font` unstretched at `pixelHeight` units;
// 0 without a graphical application, whose fonts alone can be measured.
double NaturalCharWidth(QFont font, int pixelHeight)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    font.setStretch(QFont::Unstretched);
    font.setPixelSize(std::max(1, pixelHeight));
    return QFontMetricsF(font).averageCharWidth();
}

} // namespace

TLogFont TLogFont::fromQFont(const QFont& font, double pixelHeight)
{
    TLogFont f;
    f.Height = -std::max(1, int(std::lround(pixelHeight)));
    // A stretched font keeps its stretch as its average character width.
    const int stretch = font.stretch();
    if (stretch > 0 && stretch != QFont::Unstretched) {
        const double natural = NaturalCharWidth(font, -f.Height);
        if (natural > 0)
            f.Width = std::max(1, int(std::lround(natural * stretch / 100.0)));
    }
    f.Weight = font.bold() ? gdi::FW_BOLD : (font.weight() >= QFont::DemiBold ? gdi::FW_BOLD : gdi::FW_NORMAL);
    f.Italic = font.italic() ? 1 : 0;
    f.Underline = font.underline() ? 1 : 0;
    f.StrikeOut = font.strikeOut() ? 1 : 0;
    f.FaceName = font.family().left(31);
    const bool symbol = f.FaceName.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
    f.CharSet = symbol ? gdi::SYMBOL_CHARSET : gdi::DEFAULT_CHARSET;
    return f;
}

namespace {

// What the Qt font of a logical font is made from.
struct TFontKey {
    QString face;
    double dpi = 0; // the screen's, which measures a font without a device
    int32_t height = 0, width = 0, weight = 0;
    uint8_t italic = 0, underline = 0, strikeOut = 0;
    bool operator==(const TFontKey&) const = default;
};

size_t qHash(const TFontKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.face, k.dpi, k.height, k.width, k.weight, k.italic, k.underline, k.strikeOut);
}

QFont makeQFont(const TLogFont& f);

} // namespace

// A page plays its few fonts at every text: each is made once (a cell
// height or a width measures the font to make it).
QFont TLogFont::toQFont() const
{
    thread_local QHash<TFontKey, QFont> made;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const TFontKey key{FaceName, screen ? screen->logicalDotsPerInchY() : 0.0, Height, Width, Weight, Italic, Underline,
                       StrikeOut};
    if (const auto it = made.constFind(key); it != made.cend())
        return *it;
    if (made.size() >= 4096)
        made.clear();
    const QFont font = makeQFont(*this);
    made.insert(key, font);
    return font;
}

namespace {

QFont makeQFont(const TLogFont& f)
{
    QFont font(f.FaceName.isEmpty() ? QStringLiteral("Arial") : f.FaceName);
    const int h = f.Height == 0 ? 12 : std::abs(f.Height);
    font.setPixelSize(std::max(1, h));
    if (f.Height > 0) {
        // A positive height is the cell (ascent + descent): the character height is smaller.
        const QFontMetricsF fm(font);
        if (fm.height() > 0)
            font.setPixelSize(std::max(1, int(std::lround(h * double(h) / fm.height()))));
    }
    font.setWeight(f.Weight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(f.Italic != 0);
    font.setUnderline(f.Underline != 0);
    font.setStrikeOut(f.StrikeOut != 0);
    font.setStyleStrategy(QFont::PreferOutline);
    // A width: the characters stretched to that average width.
    if (f.Width > 0) {
        const double natural = NaturalCharWidth(font, font.pixelSize());
        if (natural > 0) {
            const int stretch = std::clamp(int(std::lround(100.0 * f.Width / natural)), 1, 4000);
            if (stretch != QFont::Unstretched)
                font.setStretch(stretch);
        }
    }
    return font;
}

} // namespace

} // namespace platform
