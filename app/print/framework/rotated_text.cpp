/*
 * Sizes, places and draws text and images turned by an angle. The text functions derive an origin
 * from the measured width and height, so that the turned text starts from the right edge of its
 * box, then hand over to drawAt, which sets up the canvas and puts its state back. GdipDrawText
 * can first resize the font against the length given by GetRotatedTextSpace. GdipDrawImageFile
 * goes straight to the QPainter, fitting the picture with FitImageRect and shrinking it until its
 * turned outline lies within a limit.
 */
#include "print/framework/rotated_text.h"

#include "platform/files/picture_file.h"
#include "platform/metafile/gdi_constants.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace fer {

namespace {

constexpr double kDeg = M_PI / 180.0;
// The most reductions of an image that does not fit its limit.
constexpr int kMaxImageReductions = 200;

// The canvas font's size in points and back.
double pointSize(TCanvas& canvas)
{
    const QFont f = canvas.Font();
    if (f.pointSizeF() > 0)
        return f.pointSizeF();
    // A font set in pixels has no point size and is converted with the device's resolution: 16
    // pixels at 96 dpi are 12 points.
    const double dpi = canvas.painter().device() ? canvas.painter().device()->logicalDpiY() : 96.0;
    return f.pixelSize() * 72.0 / dpi;
}

void setPointSize(TCanvas& canvas, double pt)
{
    QFont f = canvas.Font();
    f.setPointSizeF(pt);
    canvas.SetFont(f);
}

QColor withOpacity(QColor c, int opacity)
{
    c.setAlpha(std::clamp(opacity, 0, 255));
    return c;
}

void drawAt(TCanvas& canvas, const QPointF& origin, const QString& text, double angle, const QColor& color,
            int opacity)
{
    canvas.SaveDC();
    canvas.SetTextAlign(platform::gdi::TA_TOP | platform::gdi::TA_LEFT);
    // The escapement is counted in tenths of a degree, so 45 degrees is passed as 450.
    canvas.SetEscapement(int(std::lround(angle * 10)));
    canvas.SetTextColor(withOpacity(color, opacity));
    canvas.SetBkMode(platform::gdi::TRANSPARENT);
    canvas.TextOut(int(std::lround(origin.x())), int(std::lround(origin.y())), text);
    canvas.RestoreDC();
}

} // namespace

// A 200 × 100 image in a 100 × 100 target keeps the full width and gets height 100 * 100 / 200 =
// 50; centred, it moves down by 25. An empty image or a target of zero height returns the target
// unchanged.
TPageRect FitImageRect(const QSize& image, const TPageRect& target, bool centre)
{
    TPageRect r = target;
    if (image.width() <= 0 || image.height() <= 0 || target.Height() == 0)
        return r;
    const double tw = target.Width(), th = target.Height();
    if (tw / th >= double(image.width()) / image.height()) {
        const int w = int(std::lround(th * image.width() / image.height()));
        r.Right = r.Left + w;
        if (centre)
            r.Left += (target.Width() - w) / 2, r.Right += (target.Width() - w) / 2;
    } else {
        const int h = int(std::lround(tw * image.height() / image.width()));
        r.Bottom = r.Top + h;
        if (centre)
            r.Top += (target.Height() - h) / 2, r.Bottom += (target.Height() - h) / 2;
    }
    return r;
}

// Shallow angles are limited by the width, less the part taken by the font height, and steep ones
// by the height. In a 200 × 100 rectangle at 0,0 with font height 10, 20 degrees gives
// trunc(212.8) - 3.4, so 208, and 45 degrees gives trunc(100 / 0.707) = 141. Angles outside the
// listed ranges, such as 180, take the width, and a negative result becomes 0.
int GetRotatedTextSpace(const TPageRect& r, double a, int h)
{
    const double W = r.Width(), H = r.Height();
    double result;
    if (a == 0 || a == 360) {
        result = W;
    } else if (a == 90 || a == 270) {
        result = H;
    } else {
        // The angle at which the limit changes from width to height depends on which of the right
        // and bottom coordinates is larger.
        const double L = r.Right > r.Bottom ? 30.0 : 54.74;
        const double s = std::sin(a * kDeg), c = std::cos(a * kDeg);
        if (a > 0 && a < L)
            result = std::trunc(W / c) - std::abs(h * s);
        else if (a > L && a < 90)
            result = std::trunc(H / s);
        else if (a > 360 - L && a < 360)
            result = std::abs(std::trunc(W / c)) - std::abs(h * s);
        else if (a > 270 && a < 360 - L)
            result = std::abs(std::trunc(H / s));
        else
            result = W;
    }
    return std::max(0, int(result));
}

void GdipDrawText(TCanvas& canvas, const TPageRect& r, const QString& text, double a, const QColor& color, int opacity,
                  bool fit)
{
    if (text.isEmpty())
        return;
    const QFont saved = canvas.Font();
    auto measure = [&](double& w, double& t) {
        const QFontMetricsF fm = canvas.Metrics();
        w = fm.horizontalAdvance(text);
        t = fm.height();
    };
    double w, t;
    int space = GetRotatedTextSpace(r, a, std::abs(canvas.FontHeight()));
    measure(w, t);
    if (fit) {
        double pt = pointSize(canvas);
        if (space < w) {
            // Shrinks by whole points and stops before going under 1 point, so a very long text
            // may still be wider than the space. The space is computed again after each step
            // because it depends on the font height.
            while (space < w && pt - 1 >= 1) {
                pt -= 1;
                setPointSize(canvas, pt);
                measure(w, t);
                space = GetRotatedTextSpace(r, a, std::abs(canvas.FontHeight()));
            }
        } else {
            // Grows until the width reaches the space (bounded by the page's size).
            for (int guard = 0; w < space && guard < 2000; ++guard) {
                pt += 1;
                setPointSize(canvas, pt);
                measure(w, t);
                space = GetRotatedTextSpace(r, a, std::abs(canvas.FontHeight()));
            }
        }
    }
    // The origin is the text's own top-left corner, which moves as the text turns. Below 90
    // degrees the far end rises, so the start is lowered by w * sin(a): a width of 100 at 30
    // degrees starts 50 below Top. Past 270 degrees the text's height leans to the left, so the
    // start moves right by t * sin(a).
    QPointF origin;
    const double s = std::abs(std::sin(a * kDeg));
    if (a == 0 || a == 360)
        origin = QPointF(r.Left, r.Top);
    else if (a == 90)
        origin = QPointF(r.Left, r.Top + w);
    else if (a == 270)
        origin = QPointF(r.Left + t, r.Top);
    else if (a > 0 && a < 90)
        origin = QPointF(r.Left, r.Top + std::abs(w * s));
    else
        origin = QPointF(r.Left + std::abs(t * s), r.Top);
    drawAt(canvas, origin, text, a, color, opacity);
    canvas.SetFont(saved);
}

// Unlike GdipDrawText, the font is left alone and at 90 degrees the text is anchored to the bottom
// edge instead of ending at the top one.
void GdipDrawTextRotated(TCanvas& canvas, const TPageRect& r, const QString& text, double a, const QColor& color,
                         int opacity)
{
    if (text.isEmpty())
        return;
    const QFontMetricsF fm = canvas.Metrics();
    const double w = fm.horizontalAdvance(text), t = fm.height();
    const double s = std::abs(std::sin(a * kDeg));
    QPointF origin;
    if (a == 0 || a == 360)
        origin = QPointF(r.Left, r.Top);
    else if (a == 90)
        origin = QPointF(r.Left, r.Bottom);
    else if (a == 270)
        origin = QPointF(r.Left + t, r.Top);
    else if (a > 0 && a < 90)
        origin = QPointF(r.Left, r.Top + std::abs(w * s));
    else
        origin = QPointF(r.Left + std::abs(t * s), r.Top);
    drawAt(canvas, origin, text, a, color, opacity);
}

void GdipDrawImageFile(TCanvas& canvas, TPageRect& r, const TPageRect& limit, const QString& fileName, double a,
                       int transparency)
{
    const QImage image = platform::ReadImageFile(fileName);
    if (image.isNull() || image.width() < 1 || image.height() < 1)
        return;
    const double s = std::abs(std::sin(a * kDeg)), c = std::abs(std::cos(a * kDeg));
    TPageRect placed;
    QPointF origin;
    bool fits = false;
    // The turned outline measures w * c + h * s across and w * s + h * c down, and both must end
    // inside the limit. A failed round shortens r and fits the image again, up to
    // kMaxImageReductions times.
    for (int round = 0;; ++round) {
        placed = FitImageRect(image.size(), r, false);
        const double X = placed.Left, Y = placed.Top, w = placed.Width(), h = placed.Height();
        // A height under one pixel counts as fitting merely to end the loop; the size check below
        // it then draws nothing.
        if (h < 1) {
            fits = true;
            origin = QPointF(X, Y);
        } else if (a <= 90) {
            fits = Y + w * s + h * c <= limit.Bottom && X + w * c + h * s <= limit.Right;
            origin = QPointF(X, Y + w * s);
        } else {
            fits = X + w * c + h * s <= limit.Right && Y + w * s + h * c <= limit.Bottom;
            origin = QPointF(X + h * s, Y);
        }
        if (fits || round >= kMaxImageReductions)
            break;
        // The step is 2% of the edge's coordinate, not of the width: Right 500 becomes 490. The
        // minimum of 1 keeps small coordinates moving. The caller sees the reduced r even when
        // nothing is drawn.
        r.Right -= std::max(1, platform::MulDiv(r.Right, 2, 100));
        r.Bottom -= std::max(1, platform::MulDiv(r.Bottom, 2, 100));
    }
    // A limit that no reduction satisfies (it misses the rectangle's corner)
    // draws nothing rather than an image outside it.
    if (!fits || placed.Width() < 1 || placed.Height() < 1)
        return;
    QPainter& p = canvas.painter();
    p.save();
    p.translate(origin);
    // QPainter turns clockwise for positive angles, hence the minus sign for a counter-clockwise
    // angle.
    p.rotate(-a);
    // Transparency runs opposite to QPainter's opacity: 0 gives 1.0, 51 gives 0.8 and 255 gives 0.
    p.setOpacity(1.0 - std::clamp(transparency, 0, 255) / 255.0);
    p.drawImage(QRectF(0, 0, placed.Width(), placed.Height()), image);
    p.restore();
}

// One character replaces one character, so the length stays the same: "A/B:1" with '_' becomes
// "A_B_1".
QString ReplaceInvalidFileChars(const QString& text, QChar c)
{
    QString out = text;
    for (QChar bad : {u'\\', u'/', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        out.replace(bad, c);
    return out;
}

} // namespace fer
