/*
 * Draws GDI-style text and figures by one of two routes, chosen by whether the painter has a
 * recorder. On the recording route a figure's points are mapped through the painter's combined
 * transform, SyncFrom is called, and the record is made in device coordinates; a box figure under
 * a rotation goes to the painter instead. Text funnels into ExtTextOut: DrawText breaks and places
 * lines, and textOrigin turns the alignment into a baseline offset. What a QPainter has no place
 * for (pen position, alignment, background mode, escapement, character set) lives in the canvas,
 * so SaveDC and RestoreDC must move both states together.
 */
#include "platform/gdi/canvas.h"

#include "platform/gdi/text_widths.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/rtl/cp1252.h"

#include <QHash>
#include <QPaintDevice>
#include <QPainterPath>
#include <QStringList>
#include <cmath>

namespace platform {

namespace {

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int rnd(double v) { return int(std::lround(v)); }

// A font at a device's resolution, as its metrics on that device read it.
struct TDeviceFontKey {
    QFont font;
    int dpi = 0;
    bool operator==(const TDeviceFontKey&) const = default;
};

size_t qHash(const TDeviceFontKey& k, size_t seed = 0) { return qHashMulti(seed, k.font, k.dpi); }

// One copy of each font at each resolution for the thread: the copy keeps
// the font engines its metrics found, so the next measure in that font finds
// them at once instead of asking the font database again (a font set anew on
// a painter, at another resolution than its own, has none).
QFont deviceFont(const QFont& font, const QPaintDevice& device)
{
    // Held per thread, so no lock is needed. The key uses the vertical resolution, so devices of
    // equal vertical dpi share an entry.
    thread_local QHash<TDeviceFontKey, QFont> fonts;
    TDeviceFontKey key{font, device.logicalDpiY()};
    if (const auto found = fonts.constFind(key); found != fonts.cend())
        return *found;
    // The whole cache is dropped at 256 fonts, which bounds it without tracking use; the fonts
    // still wanted are simply made again.
    if (fonts.size() >= 256)
        fonts.clear();
    const QFont copy(font, &device);
    fonts.insert(std::move(key), copy);
    return copy;
}

// The opaque background of a text line drawn from `origin` (its baseline's start).
void FillBehindText(QPainter& painter, const QPointF& origin, const QFontMetricsF& fm, double width, const QColor& color)
{
    // Covers the full line height, not just the glyphs: with a baseline at 100, ascent 12 and
    // height 15 the band runs from 88 to 103.
    painter.fillRect(QRectF(origin.x(), origin.y() - fm.ascent(), width, fm.height()), color);
}

// Relies on the order of Qt's transform types: none, translate and scale pass, while rotate, shear
// and project do not. A quarter turn counts as a rotation here, and a mirroring scale still
// passes.
bool axisAligned(const QTransform& t) { return t.type() <= QTransform::TxScale; }

// Each edge is rounded by itself rather than as a position and a size, so boxes that share an edge
// still share it afterwards. At scale 1.25, 0..10 and 10..20 become 0..13 and 13..25.
TRect mapRect(const QTransform& t, const TRect& r)
{
    const QRectF m = t.mapRect(r.toQRectF().normalized());
    return {rnd(m.left()), rnd(m.top()), rnd(m.right()), rnd(m.bottom())};
}

// The turn the painter itself applies, in GDI's counter-clockwise tenths. Qt's angles grow
// clockwise with y pointing down, hence the minus: after rotate(-90), m11 is 0 and m12 is -1,
// which gives 900.
int rotationTenths(const QTransform& t)
{
    if (t.type() < QTransform::TxRotate)
        return 0;
    return rnd(-std::atan2(t.m12(), t.m11()) * 1800.0 / M_PI);
}

// The angle (degrees, counter-clockwise) of a direction from the centre of a box.
double directionAngle(const QRectF& box, const QPoint& p)
{
    const QPointF c = box.center();
    return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / M_PI;
}

// Start angle and span, in Qt's sixteenths of a degree, of a counter-clockwise arc.
void arcAngles(const QRectF& box, const QPoint& start, const QPoint& end, int& a16, int& span16)
{
    const double a = directionAngle(box, start);
    double span = directionAngle(box, end) - a;
    // The span is kept above 0 and at most 360, so equal directions give the full ellipse. From 90
    // degrees to 0 the difference is -90, which becomes 270, or 4320 sixteenths.
    while (span <= 0)
        span += 360.0;
    a16 = rnd(a * 16);
    span16 = rnd(span * 16);
}

} // namespace

// The recorder is looked up once, here, and the painter is held by reference, so the painter must
// outlive the canvas.
TCanvas::TCanvas(QPainter& painter) : m_painter(painter), m_recorder(TMetafileDevice::RecorderOf(painter))
{
    m_bkMode = gdi::TRANSPARENT;
}

// Kept in logical units and not mapped yet: the transform in force at LineTo applies to both ends
// of the line.
void TCanvas::MoveTo(int x, int y) { m_penPos = QPoint(x, y); }

void TCanvas::LineTo(int x, int y)
{
    const QTransform t = m_painter.combinedTransform();
    if (m_recorder) {
        m_recorder->SyncFrom(m_painter);
        // The start is recorded anew for each line, so the record does not depend on where an
        // earlier one left the recorder's position.
        m_recorder->MoveTo(t.map(m_penPos));
        m_recorder->LineTo(t.map(QPoint(x, y)));
    } else {
        m_painter.drawLine(m_penPos, QPoint(x, y));
    }
    m_penPos = QPoint(x, y);
}

void TCanvas::SetPixel(int x, int y, const QColor& color)
{
    const QPen saved = m_painter.pen();
    // Width 0 makes a cosmetic pen, one device pixel wide at any scale.
    m_painter.setPen(QPen(color, 0));
    m_painter.drawPoint(x, y);
    m_painter.setPen(saved);
}

void TCanvas::SetFont(const QFont& font) { m_painter.setFont(font); }

// Negative to mark a character height, so the result can be passed back to SetFontHeight, which
// then takes its character height branch.
int TCanvas::FontHeight() const { return -rnd(FontPixelHeight(m_painter.font(), m_painter.device())); }

void TCanvas::SetFontHeight(int height)
{
    QFont f = m_painter.font();
    if (height < 0) {
        f.setPixelSize(-height);
    } else if (height > 0) {
        f.setPixelSize(height);
        // A cell height is reached by measuring a trial font and scaling it: for height 20, if the
        // trial's cell measures 25, the size becomes 20 * 20 / 25 = 16. The lower bound of 1 is
        // there because Qt rejects a pixel size of 0. A height of 0 leaves the size as it is.
        const QFontMetricsF fm(f, m_painter.device());
        if (fm.height() > 0)
            f.setPixelSize(std::max(1, rnd(height * double(height) / fm.height())));
    }
    m_painter.setFont(f);
}

TLogFont TCanvas::LogFont() const
{
    TLogFont f = TLogFont::fromQFont(m_painter.font(), FontPixelHeight(m_painter.font(), m_painter.device()));
    // A QFont carries neither value, so both come from the canvas. Orientation is not stored apart
    // and repeats the escapement.
    f.Escapement = f.Orientation = m_escapement;
    f.CharSet = m_charSet;
    return f;
}

void TCanvas::SetLogFont(const TLogFont& font)
{
    m_painter.setFont(font.toQFont());
    m_escapement = font.Escapement;
    m_charSet = font.CharSet;
}

QFontMetricsF TCanvas::Metrics() const
{
    // deviceFont needs a real device for its resolution; a painter without one is measured
    // directly and bypasses the cache.
    const QPaintDevice* device = m_painter.device();
    return device ? QFontMetricsF(deviceFont(m_painter.font(), *device))
                  : QFontMetricsF(m_painter.font(), device);
}

double TCanvas::TextWidth(const QFontMetricsF& fm, const QString& text) const
{
    return TextAdvance(fm, m_painter.font(), m_painter.device(), text);
}

QSize TCanvas::TextExtent(const QString& text) const
{
    const QFontMetricsF fm = Metrics();
    // Both sides round up, so the size is not smaller than the measured text: a width of 41.2
    // gives 42.
    return QSize(int(std::ceil(TextWidth(fm, text))), int(std::ceil(fm.ascent() + fm.descent())));
}

// The offset from the reference point to the start of the baseline, before any escapement. With
// width 40, ascent 12 and descent 3, right and bottom alignment gives (-40, -3), left and top
// gives (0, 12).
QPointF TCanvas::textOrigin(const QString& text, const QFontMetricsF& fm) const
{
    double dx = 0, dy = 0;
    switch (m_textAlign & gdi::TA_HORZ_MASK) {
    case gdi::TA_CENTER:
        dx = -TextWidth(fm, text) / 2.0;
        break;
    case gdi::TA_RIGHT:
        dx = -TextWidth(fm, text);
        break;
    default:
        break;
    }
    switch (m_textAlign & gdi::TA_VERT_MASK) {
    case gdi::TA_BASELINE:
        break;
    case gdi::TA_BOTTOM:
        dy = -fm.descent();
        break;
    default:
        dy = fm.ascent();
        break;
    }
    return {dx, dy};
}

void TCanvas::TextOut(int x, int y, const QString& text) { ExtTextOut(x, y, 0, nullptr, text); }

void TCanvas::ExtTextOut(int x, int y, uint32_t options, const TRect* rect, const QString& text)
{
    const TRect box = rect ? *rect : TRect();
    // Without a rectangle there is nothing to clip to or fill, so both flags are dropped and the
    // text can take the plain path below.
    if (!rect)
        options &= ~(gdi::ETO_CLIPPED | gdi::ETO_OPAQUE);
    if (m_recorder) {
        const QTransform t = m_painter.combinedTransform();
        // One factor for the font height, the geometric mean of the two axes: scales of 2 and 8
        // give 4. A rotation does not change it.
        const double scale = std::sqrt(std::abs(t.determinant()));
        m_recorder->SyncFrom(m_painter);
        TLogFont f =
            TLogFont::fromQFont(m_painter.font(), m_recorder->CharacterHeight(m_painter.font(), m_painter.device()) * scale);
        // The record has no transform of its own, so the painter's rotation is added to the text's
        // escapement. Adding 3600 first keeps a small negative sum out of the remainder: -900
        // becomes 2700.
        f.Escapement = f.Orientation = (m_escapement + rotationTenths(t) + 3600) % 3600;
        f.CharSet = m_charSet;
        m_recorder->SetFont(f);
        m_recorder->SetTextColor(ColorRef(m_textColor));
        m_recorder->SetBkMode(m_bkMode);
        m_recorder->SetBkColor(ColorRef(m_bkColor) & 0xFFFFFF);
        // With TA_UPDATECP GDI would place the text at its current position and ignore the point
        // given, so the flag is kept out of the record.
        m_recorder->SetTextAlign(m_textAlign & ~gdi::TA_UPDATECP);
        m_recorder->TextOut(t.map(QPoint(x, y)), text, options, rect ? mapRect(t, box) : TRect());
        return;
    }
    if (!text.isEmpty() && !(options & (gdi::ETO_CLIPPED | gdi::ETO_OPAQUE)) && m_escapement == 0) {
        // An upright text without a box is placed by its point under the
        // painter's own transform: the device keeps its transform (a printed
        // page's texts do not each push and pop one).
        const QFontMetricsF fm = Metrics();
        const QPointF origin = textOrigin(text, fm) + QPointF(x, y);
        if (m_bkMode == gdi::OPAQUE)
            FillBehindText(m_painter, origin, fm, TextWidth(fm, text), m_bkColor);
        // A text is filled with its pen's colour alone: a drawing pen of the
        // text's colour draws it as the text's own pen would.
        const QPen pen = m_painter.pen();
        const bool ownPen = pen.style() == Qt::NoPen || pen.isCosmetic() || pen.brush().style() != Qt::SolidPattern ||
                            pen.color() != m_textColor;
        if (ownPen)
            m_painter.setPen(QPen(m_textColor));
        m_painter.drawText(origin, text);
        if (ownPen)
            m_painter.setPen(pen);
        return;
    }
    // The clip, pen, translation and rotation set below are all undone by the one restore at the
    // end.
    m_painter.save();
    // The box is filled before the clip and the text, and also when the text is empty.
    if (options & gdi::ETO_OPAQUE)
        m_painter.fillRect(box.toQRectF(), m_bkColor);
    if (options & gdi::ETO_CLIPPED)
        m_painter.setClipRect(box.toQRectF(), Qt::IntersectClip);
    if (!text.isEmpty()) {
        const QFontMetricsF fm = Metrics();
        const QPointF origin = textOrigin(text, fm);
        m_painter.setPen(QPen(m_textColor));
        // Moving to the reference point before turning makes the text rotate about that point,
        // with the alignment offset measured along the turned axes. Qt turns clockwise, so an
        // escapement of 900 becomes rotate(-90) and reads upwards.
        m_painter.translate(x, y);
        if (m_escapement)
            m_painter.rotate(-m_escapement / 10.0);
        if (m_bkMode == gdi::OPAQUE)
            FillBehindText(m_painter, origin, fm, TextWidth(fm, text), m_bkColor);
        m_painter.drawText(origin, text);
    }
    m_painter.restore();
}

int TCanvas::DrawText(const QString& text, TRect& rect, uint32_t flags)
{
    const QFontMetricsF fm = Metrics();
    const double lineHeight = fm.ascent() + fm.descent();
    const double width = rect.Width();
    // The lines: at the line breaks, and, with word break, where the next word passes the width.
    QStringList lines;
    const QStringList paragraphs =
        (flags & gdi::DT_SINGLELINE) ? QStringList{QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))}
                                     : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        // A paragraph that fits is kept exactly as it is. One that is broken loses its leading
        // spaces, because an empty line takes the next word without a separator.
        if (!(flags & gdi::DT_WORDBREAK) || TextWidth(fm, para) <= width) {
            lines << para;
            continue;
        }
        QString line;
        const QStringList words = para.split(QLatin1Char(' '));
        for (const QString& word : words) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A line must already hold something before it can break, so a single word wider than
            // the rectangle gets a line of its own and runs past the width.
            if (!line.isEmpty() && TextWidth(fm, candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    double widest = 0;
    for (const QString& l : lines)
        widest = std::max(widest, TextWidth(fm, l));
    // Empty text still yields one empty line, and so the height of one line. Three lines of 15.4
    // make 46.2, answered as 47.
    const int textHeight = int(std::ceil(lineHeight * lines.size()));
    if (flags & gdi::DT_CALCRECT) {
        // With word break the rectangle keeps its width, unless a word that could not be broken is
        // wider than it.
        if (!(flags & gdi::DT_WORDBREAK) || widest > width)
            rect.Right = rect.Left + int(std::ceil(widest));
        rect.Bottom = rect.Top + textHeight;
        return textHeight;
    }
    double y = rect.Top;
    // Text taller than the rectangle gets a negative offset and starts above the top: 47 in a
    // height of 40 starts 3.5 higher. Centring wins when both flags are set.
    if (flags & gdi::DT_VCENTER)
        y += (rect.Height() - textHeight) / 2.0;
    else if (flags & gdi::DT_BOTTOM)
        y += rect.Height() - textHeight;
    const uint32_t savedAlign = m_textAlign;
    // The positions below are top left corners, while ExtTextOut reads the canvas's alignment; the
    // caller's alignment is put back after the loop.
    m_textAlign = gdi::TA_TOP | gdi::TA_LEFT;
    const uint32_t options = (flags & gdi::DT_NOCLIP) ? 0u : uint32_t(gdi::ETO_CLIPPED);
    for (const QString& l : lines) {
        double x = rect.Left;
        const double w = TextWidth(fm, l);
        if (flags & gdi::DT_CENTER)
            x += (width - w) / 2.0;
        else if (flags & gdi::DT_RIGHT)
            x += width - w;
        // y stays fractional and is rounded only for each line, so the error does not add up:
        // lines of 15.4 from 0 land at 0, 15, 31 and 46.
        ExtTextOut(rnd(x), rnd(y), options, &rect, l);
        y += lineHeight;
    }
    m_textAlign = savedAlign;
    return textHeight;
}

void TCanvas::Rectangle(const TRect& box)
{
    const QTransform t = m_painter.combinedTransform();
    if (m_recorder && axisAligned(t)) {
        m_recorder->SyncFrom(m_painter);
        m_recorder->Rectangle(mapRect(t, box));
        return;
    }
    // The right and bottom edges of the box are excluded, as in GDI: a box from 0 to 10 has its
    // outline at 0 and 9.
    m_painter.drawRect(QRectF(box.Left, box.Top, box.Width() - 1, box.Height() - 1));
}

// Goes through Rectangle with the painter's own pen and brush changed, so the fill is recorded or
// painted by the same choice as an outlined box.
void TCanvas::FillRect(const TRect& box, const QColor& color)
{
    const QPen pen = m_painter.pen();
    const QBrush brush = m_painter.brush();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(color);
    Rectangle(box);
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
}

void TCanvas::FrameRect(const TRect& box, const QColor& color)
{
    const QPen pen = m_painter.pen();
    const QBrush brush = m_painter.brush();
    m_painter.setPen(QPen(color, 0));
    m_painter.setBrush(Qt::NoBrush);
    Rectangle(box);
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
}

void TCanvas::Ellipse(const TRect& box)
{
    const QTransform t = m_painter.combinedTransform();
    if (m_recorder && axisAligned(t)) {
        m_recorder->SyncFrom(m_painter);
        m_recorder->Ellipse(mapRect(t, box));
        return;
    }
    m_painter.drawEllipse(box.toQRectF());
}

void TCanvas::RoundRect(const TRect& box, int cornerWidth, int cornerHeight)
{
    const QTransform t = m_painter.combinedTransform();
    if (m_recorder && axisAligned(t)) {
        m_recorder->SyncFrom(m_painter);
        m_recorder->RoundRect(mapRect(t, box), QSize(rnd(cornerWidth * t.m11()), rnd(cornerHeight * t.m22())));
        return;
    }
    // Corner sizes are the full width and height of the corner ellipse, while Qt takes radii,
    // hence the halves.
    m_painter.drawRoundedRect(box.toQRectF(), cornerWidth / 2.0, cornerHeight / 2.0);
}

void TCanvas::Arc(const TRect& box, const QPoint& start, const QPoint& end)
{
    const QTransform t = m_painter.combinedTransform();
    // A mirrored axis would reverse the counter-clockwise sense of the recorded points, so only
    // positive scales are recorded; otherwise the painter draws from angles. Chord and Pie follow
    // the same rule.
    if (m_recorder && axisAligned(t) && t.m11() > 0 && t.m22() > 0) {
        m_recorder->SyncFrom(m_painter);
        m_recorder->Arc(mapRect(t, box), t.map(start), t.map(end));
        return;
    }
    int a, span;
    // Only the directions of start and end from the box's centre matter, so the points need not
    // lie on the ellipse.
    arcAngles(box.toQRectF(), start, end, a, span);
    m_painter.drawArc(box.toQRectF(), a, span);
}

void TCanvas::Chord(const TRect& box, const QPoint& start, const QPoint& end)
{
    const QTransform t = m_painter.combinedTransform();
    if (m_recorder && axisAligned(t) && t.m11() > 0 && t.m22() > 0) {
        m_recorder->SyncFrom(m_painter);
        m_recorder->Chord(mapRect(t, box), t.map(start), t.map(end));
        return;
    }
    int a, span;
    arcAngles(box.toQRectF(), start, end, a, span);
    m_painter.drawChord(box.toQRectF(), a, span);
}

void TCanvas::Pie(const TRect& box, const QPoint& start, const QPoint& end)
{
    const QTransform t = m_painter.combinedTransform();
    if (m_recorder && axisAligned(t) && t.m11() > 0 && t.m22() > 0) {
        m_recorder->SyncFrom(m_painter);
        m_recorder->Pie(mapRect(t, box), t.map(start), t.map(end));
        return;
    }
    int a, span;
    arcAngles(box.toQRectF(), start, end, a, span);
    m_painter.drawPie(box.toQRectF(), a, span);
}

void TCanvas::Polyline(const QVector<QPoint>& points)
{
    // No axis check is needed here: each point is mapped by itself, so a rotated figure is still a
    // list of points.
    if (m_recorder) {
        const QTransform t = m_painter.combinedTransform();
        m_recorder->SyncFrom(m_painter);
        m_recorder->Polyline(t.map(QPolygon(points)));
        return;
    }
    m_painter.drawPolyline(QPolygon(points));
}

void TCanvas::Polygon(const QVector<QPoint>& points)
{
    if (m_recorder) {
        const QTransform t = m_painter.combinedTransform();
        m_recorder->SyncFrom(m_painter);
        m_recorder->Polygon(t.map(QPolygon(points)));
        return;
    }
    m_painter.drawPolygon(QPolygon(points));
}

void TCanvas::StretchDraw(const TRect& dest, const QImage& image)
{
    if (image.isNull() || dest.IsEmpty())
        return;
    m_painter.drawImage(dest.toQRectF(), image);
}

void TCanvas::Comment(const QByteArray& data)
{
    if (m_recorder)
        m_recorder->Comment(data);
}

void TCanvas::Comment(const QString& singleByteText) { Comment(toCp1252(singleByteText)); }

void TCanvas::SaveDC()
{
    m_painter.save();
    // The painter's own save does not cover these members. The painter, this list and the recorder
    // are pushed together, and RestoreDC pops them together.
    m_saved << TSaved{m_penPos, m_textAlign, m_bkMode, m_textColor, m_bkColor, m_escapement, m_charSet};
    if (m_recorder)
        m_recorder->SaveDC();
}

void TCanvas::RestoreDC()
{
    // A restore without a matching SaveDC does nothing, so it cannot pop a state that the
    // painter's owner saved before handing it to the canvas.
    if (m_saved.isEmpty())
        return;
    m_painter.restore();
    const TSaved s = m_saved.takeLast();
    m_penPos = s.penPos;
    m_textAlign = s.textAlign;
    m_bkMode = s.bkMode;
    m_textColor = s.textColor;
    m_bkColor = s.bkColor;
    m_escapement = s.escapement;
    m_charSet = s.charSet;
    if (m_recorder)
        m_recorder->RestoreDC();
}

// Replaces the painter's whole clip, including one set before the canvas was made; SaveDC
// beforehand lets RestoreDC bring that clip back.
void TCanvas::SetClipRect(const TRect& rect) { m_painter.setClipRect(rect.toQRectF(), Qt::ReplaceClip); }

void TCanvas::IntersectClipRect(const TRect& rect) { m_painter.setClipRect(rect.toQRectF(), Qt::IntersectClip); }

void TCanvas::RemoveClip() { m_painter.setClipping(false); }

} // namespace platform
