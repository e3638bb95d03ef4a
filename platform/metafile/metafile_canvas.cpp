/*
 * Turns painter drawing and direct GDI-like calls into metafile records. TMetafileCanvas opens a
 * QPainter on a TMetafileDevice, whose paint engine maps coordinates through the painter's
 * combined transform, rounds them and hands them to the TMetafileRecorder. The recorder holds two
 * states: the one the next drawing wants, and m_cur, the one the records written so far leave
 * behind. A drawing call first writes records for the differences that matter to it, then its own
 * record, so m_cur has to stay in step with the stream. Pens, brushes and fonts are created once
 * per distinct value and selected again by handle.
 */
#include "platform/metafile/metafile_canvas.h"

#include "platform/metafile/gdi_constants.h"
#include "platform/rtl/cp1252.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// Beyond this many objects, those no drawing selects are deleted.
constexpr int kObjectCacheLimit = 1024;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int rnd(double v) { return int(std::lround(v)); }

QPoint mapPoint(const QTransform& t, const QPointF& p) { return t.map(p).toPoint(); }

// True for identity, translation and scaling, mirroring included. A quarter turn counts as a
// rotation here, so its rectangles are recorded as polygons.
bool axisAligned(const QTransform& t) { return t.type() <= QTransform::TxScale; }

// The four edges are rounded, not the size, so two rectangles that share an edge still share it
// after rounding. A left edge of 0.4 and a width of 1 give 0 and 1.
TRect mapRect(const QTransform& t, const QRectF& r)
{
    const QRectF m = t.mapRect(r.normalized());
    return {rnd(m.left()), rnd(m.top()), rnd(m.right()), rnd(m.bottom())};
}

// One factor for lengths such as pen widths and font heights, taken as the square root of the area
// scale. Scaling by 2 across and 8 down gives 4; a pure rotation gives 1.
double transformScale(const QTransform& t) { return std::sqrt(std::abs(t.determinant())); }

// The rectangle a closed outline traces when it is one, upright.
std::optional<QRect> uprightRect(const QPolygonF& outline)
{
    // A closed rectangle has its four corners plus the first one repeated.
    if (outline.size() != 5 || outline.first() != outline.last())
        return std::nullopt;
    const QRectF box = outline.boundingRect();
    constexpr double eps = 1e-6;
    const auto near = [](double a, double b) { return std::abs(a - b) < eps; };
    for (qsizetype i = 0; i < 4; ++i) {
        const QPointF& a = outline[i];
        const QPointF& b = outline[i + 1];
        // Each point must be a corner of the bounding box, and each side must keep x or y
        // constant, which rules out an outline that crosses over the diagonal.
        const bool corner = (near(a.x(), box.left()) || near(a.x(), box.right())) &&
                            (near(a.y(), box.top()) || near(a.y(), box.bottom()));
        if (!corner || !(near(a.x(), b.x()) || near(a.y(), b.y())))
            return std::nullopt;
    }
    // QRect includes its last pixel, hence the minus one: edges at 10 and 20 become pixels 10 to
    // 19, a width of 10.
    return QRect(QPoint(rnd(box.left()), rnd(box.top())), QPoint(rnd(box.right()) - 1, rnd(box.bottom()) - 1));
}

// A painter's clip in the page's units. The painter gives its clip in its
// own units: under a turning transform as a region of one rectangle per scan
// line, which maps back to the page as many more. A clip that is one upright
// rectangle on the page is taken from its outline instead, at once.
QRegion clipInPage(const QPainter& painter, const QTransform& t)
{
    // isRotating is also true for shearing, where the outline usually fails the test in
    // uprightRect and the region is mapped instead.
    if (t.isRotating())
        if (const std::optional<QRect> r = uprightRect(painter.clipPath().toFillPolygon(t)))
            return QRegion(*r);
    return t.map(painter.clipRegion());
}

// Tenths of a degree, counter-clockwise, of the rotation of a transform.
int rotationTenths(const QTransform& t)
{
    if (t.type() < QTransform::TxRotate)
        return 0;
    const double deg = std::atan2(t.m12(), t.m11()) * 180.0 / M_PI;
    int e = rnd(-deg * 10.0);
    e %= 3600;
    // The remainder keeps the sign of its operand, so a negative angle is lifted into the range 0
    // to 3599.
    if (e < 0)
        e += 3600;
    return e;
}

// Builds the pen in page units. A result with bits outside PS_STYLE_MASK makes selectPen create an
// extended pen; a plain style makes a simple one.
TLogPen toLogPen(const QPen& pen, double scale)
{
    TLogPen p;
    p.Color = ColorRef(pen.color());
    switch (pen.style()) {
    case Qt::NoPen:
        p.Style = gdi::PS_NULL;
        return p;
    // A custom dash pattern is recorded as the ordinary dash; its own lengths are not carried
    // over.
    case Qt::DashLine:
    case Qt::CustomDashLine:
        p.Style = gdi::PS_DASH;
        break;
    case Qt::DotLine:
        p.Style = gdi::PS_DOT;
        break;
    case Qt::DashDotLine:
        p.Style = gdi::PS_DASHDOT;
        break;
    case Qt::DashDotDotLine:
        p.Style = gdi::PS_DASHDOTDOT;
        break;
    default:
        p.Style = gdi::PS_SOLID;
        break;
    }
    // A fully transparent colour has no counterpart in a pen record, so the pen becomes the null
    // pen, whatever its style.
    if (pen.color().alpha() == 0) {
        p.Style = gdi::PS_NULL;
        return p;
    }
    // A cosmetic pen keeps its width under any transform; other widths grow with the scale. A
    // width of 0.5 at scale 4 gives 2 and so a geometric pen, while 0.5 at scale 1 gives width 0.
    const double w = pen.isCosmetic() ? pen.widthF() : pen.widthF() * scale;
    p.Width = w <= 1.0 ? 0 : rnd(w);
    // Caps and joins are added only for widths above 1. Round caps and round joins add no bits,
    // being what a geometric pen has by default.
    if (p.Width > 1) {
        p.Style |= gdi::PS_GEOMETRIC;
        if (pen.capStyle() == Qt::FlatCap)
            p.Style |= gdi::PS_ENDCAP_FLAT;
        else if (pen.capStyle() == Qt::SquareCap)
            p.Style |= 0x100;
        if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
            p.Style |= gdi::PS_JOIN_MITER;
        else if (pen.joinStyle() == Qt::BevelJoin)
            p.Style |= 0x1000;
    }
    return p;
}

// NoBrush and a fully transparent colour both give the null brush, so the figure gets an outline
// and no filling.
TLogBrush toLogBrush(const QBrush& brush)
{
    TLogBrush b;
    b.Color = ColorRef(brush.color());
    if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0) {
        b.Style = gdi::BS_NULL;
        return b;
    }
    switch (brush.style()) {
    case Qt::HorPattern:
        b.Style = gdi::BS_HATCHED;
        b.Hatch = gdi::HS_HORIZONTAL;
        break;
    case Qt::VerPattern:
        b.Style = gdi::BS_HATCHED;
        b.Hatch = gdi::HS_VERTICAL;
        break;
    case Qt::CrossPattern:
        b.Style = gdi::BS_HATCHED;
        b.Hatch = gdi::HS_CROSS;
        break;
    case Qt::BDiagPattern:
        b.Style = gdi::BS_HATCHED;
        b.Hatch = gdi::HS_BDIAGONAL;
        break;
    case Qt::FDiagPattern:
        b.Style = gdi::BS_HATCHED;
        b.Hatch = gdi::HS_FDIAGONAL;
        break;
    case Qt::DiagCrossPattern:
        b.Style = gdi::BS_HATCHED;
        b.Hatch = gdi::HS_DIAGCROSS;
        break;
    // Styles without a hatch counterpart, such as dense patterns and gradients, are recorded as a
    // solid fill in the brush's colour.
    default:
        b.Style = gdi::BS_SOLID;
        break;
    }
    return b;
}

QVector<TRect> regionRects(const QRegion& region)
{
    QVector<TRect> out;
    for (const QRect& r : region)
        out << TRect::fromQRect(r);
    return out;
}

} // namespace

// ---- recorder

TMetafileRecorder::TMetafileRecorder(TMetafile& target) : m_mf(target)
{
    // The state of a device context before any record.
    m_cur.pen = gdi::STOCK_FLAG | gdi::BLACK_PEN;
    m_cur.brush = gdi::STOCK_FLAG | gdi::WHITE_BRUSH;
    m_cur.font = gdi::STOCK_FLAG | gdi::SYSTEM_FONT;
    m_want = m_cur;
    // Differs from the opaque mode of a fresh device context, so the first text writes a SETBKMODE
    // record unless opaque mode has been asked for by then.
    m_want.bkMode = gdi::TRANSPARENT;
}

TMetaRecord& TMetafileRecorder::add(uint32_t type) { return m_mf.Add(type); }

// Returns the handle of an object equal to proto, writing a create record only when the cache has
// none. The caller still has to select the handle.
uint32_t TMetafileRecorder::objectFor(uint32_t createType, const TMetaRecord& proto)
{
    for (int i = 0; i < m_objects.size(); ++i) {
        const TMetaRecord& o = m_objects[i];
        if (o.Type != createType)
            continue;
        // Only the part that belongs to createType is compared; the other parts of proto are left
        // at their defaults.
        const bool same = (createType == emr::CREATEBRUSHINDIRECT) ? o.Brush == proto.Brush
                          : (createType == emr::EXTCREATEFONTINDIRECTW) ? o.Font == proto.Font
                                                                        : o.Pen == proto.Pen;
        if (same)
            return m_objectHandles[i];
    }
    // Nothing is deleted while a SaveDC is open: a saved state may name a handle that RestoreDC
    // brings back into use.
    if (m_objects.size() >= kObjectCacheLimit && m_saved.isEmpty()) {
        // Objects no drawing selects any longer go.
        for (int i = m_objects.size() - 1; i >= 0; --i) {
            // Walking backwards keeps the indexes still to visit valid after removeAt. Both lists
            // are cut at the same index, since they are matched by position.
            const uint32_t h = m_objectHandles[i];
            if (h == m_cur.pen || h == m_cur.brush || h == m_cur.font)
                continue;
            add(emr::DELETEOBJECT).Handle = h;
            m_objects.removeAt(i);
            m_objectHandles.removeAt(i);
        }
    }
    // The lowest handle that no object holds.
    uint32_t handle = 1;
    // Handles freed by deletion are used again: with 1, 2 and 4 taken, the new object gets 3.
    // Counting starts at 1 because handle 0 belongs to the metafile itself.
    for (;; ++handle)
        if (!m_objectHandles.contains(handle))
            break;
    TMetaRecord& r = add(createType);
    r.Handle = handle;
    r.Pen = proto.Pen;
    r.Brush = proto.Brush;
    r.Font = proto.Font;
    m_objects << r;
    m_objectHandles << handle;
    return handle;
}

void TMetafileRecorder::selectPen()
{
    uint32_t h;
    // The null pen is a stock object, so it needs neither a create record nor a place in the
    // cache.
    if ((m_wantPen.Style & gdi::PS_STYLE_MASK) == gdi::PS_NULL) {
        h = gdi::STOCK_FLAG | gdi::NULL_PEN;
    } else {
        TMetaRecord proto;
        proto.Pen = m_wantPen;
        // Any width type, cap or join bit beside the line style calls for EXTCREATEPEN; a bare
        // line style is a CREATEPEN.
        h = objectFor(m_wantPen.Style & ~gdi::PS_STYLE_MASK ? emr::EXTCREATEPEN : emr::CREATEPEN, proto);
    }
    // Comparing handles is enough, because equal values lead to the same handle while the object
    // is cached.
    if (h != m_cur.pen) {
        add(emr::SELECTOBJECT).Handle = h;
        m_cur.pen = h;
    }
}

void TMetafileRecorder::selectBrush()
{
    uint32_t h;
    if (m_wantBrush.Style == gdi::BS_NULL) {
        h = gdi::STOCK_FLAG | gdi::NULL_BRUSH;
    } else {
        TMetaRecord proto;
        proto.Brush = m_wantBrush;
        h = objectFor(emr::CREATEBRUSHINDIRECT, proto);
    }
    if (h != m_cur.brush) {
        add(emr::SELECTOBJECT).Handle = h;
        m_cur.brush = h;
    }
}

void TMetafileRecorder::selectFont()
{
    TMetaRecord proto;
    proto.Font = m_wantFont;
    const uint32_t h = objectFor(emr::EXTCREATEFONTINDIRECTW, proto);
    if (h != m_cur.font) {
        add(emr::SELECTOBJECT).Handle = h;
        m_cur.font = h;
    }
}

// Writes the modes that differ from m_cur. Figures pass false, so text settings wait in m_want
// until a text needs them.
void TMetafileRecorder::flushModes(bool text)
{
    if (m_want.polyFill != m_cur.polyFill) {
        add(emr::SETPOLYFILLMODE).Value = m_want.polyFill;
        m_cur.polyFill = m_want.polyFill;
    }
    if (!text)
        return;
    if (m_want.textColor != m_cur.textColor) {
        add(emr::SETTEXTCOLOR).Value = m_want.textColor;
        m_cur.textColor = m_want.textColor;
    }
    if (m_want.bkMode != m_cur.bkMode) {
        add(emr::SETBKMODE).Value = m_want.bkMode;
        m_cur.bkMode = m_want.bkMode;
    }
    // The background colour has no effect on transparent text, so a change is held back until
    // opaque text comes; m_cur keeps the old colour until then and the difference is not lost.
    if (m_want.bkMode == gdi::OPAQUE && m_want.bkColor != m_cur.bkColor) {
        add(emr::SETBKCOLOR).Value = m_want.bkColor;
        m_cur.bkColor = m_want.bkColor;
    }
    if (m_want.textAlign != m_cur.textAlign) {
        add(emr::SETTEXTALIGN).Value = m_want.textAlign;
        m_cur.textAlign = m_want.textAlign;
    }
}

// Called ahead of the drawing's own record, which would otherwise be played under the previous
// clip.
void TMetafileRecorder::flushClip()
{
    if (m_want.clip == m_cur.clip && m_wantClipped == m_cur.clipped)
        return;
    TMetaRecord& r = add(emr::EXTSELECTCLIPRGN);
    r.Value = gdi::RGN_COPY;
    // An empty list removes the clip. A clip that hides everything therefore has to be written as
    // one rectangle without area, to keep the two cases apart.
    r.Region = m_wantClipped ? m_want.clip : QVector<TRect>{};
    if (m_wantClipped && r.Region.isEmpty())
        r.Region << TRect(0, 0, 0, 0); // clipped to nothing
    m_cur.clip = m_want.clip;
    m_cur.clipped = m_wantClipped;
}

// Copies the painter's state into the wanted state and writes no record. Pen, brush and clip are
// converted again only when they changed, as the engine calls this for every drawing.
void TMetafileRecorder::SyncFrom(const QPainter& painter)
{
    const QTransform t = painter.combinedTransform();
    const double scale = transformScale(t);
    const QPen& pen = painter.pen();
    // The scale counts as well as the pen, because the recorded width depends on it. m_synced
    // forces the first conversion: a default pen or brush equals the remembered one, and the
    // wanted object would stay unset.
    if (!m_synced || scale != m_lastScale || pen != m_lastPen) {
        m_lastPen = pen;
        m_wantPen = toLogPen(pen, scale);
    }
    const QBrush& brush = painter.brush();
    if (!m_synced || brush != m_lastBrush) {
        m_lastBrush = brush;
        m_wantBrush = toLogBrush(brush);
    }
    m_lastScale = scale;
    m_synced = true;
    const bool clipped = painter.hasClipping();
    if (!clipped) {
        if (m_lastHasClip) {
            m_lastHasClip = false;
            m_lastClip = QRegion();
        }
        m_wantClipped = false;
        m_want.clip.clear();
    } else {
        const QRegion region = clipInPage(painter, t);
        // The comparison is made in page units, so a moved transform that leaves the clip in place
        // on the page does not rebuild the rectangle list.
        if (!m_lastHasClip || region != m_lastClip) {
            m_lastHasClip = true;
            m_lastClip = region;
            m_want.clip = regionRects(region);
        }
        m_wantClipped = true;
    }
    m_want.bkMode = painter.backgroundMode() == Qt::OpaqueMode ? gdi::OPAQUE : gdi::TRANSPARENT;
    if (m_want.bkMode == gdi::OPAQUE)
        m_want.bkColor = ColorRef(painter.background().color()) & 0xFFFFFF;
}

// Remembers the last font only. The device is not part of the test, so callers need to pass the
// same one each time, as the paint engine does. A height of 0 or less is measured again on the
// next call.
double TMetafileRecorder::CharacterHeight(const QFont& font, const QPaintDevice* device)
{
    if (font == m_lastFont && m_lastFontHeight > 0)
        return m_lastFontHeight;
    m_lastFont = font;
    m_lastFontHeight = FontPixelHeight(font, device);
    return m_lastFontHeight;
}

void TMetafileRecorder::MoveTo(const QPoint& p)
{
    flushClip();
    add(emr::MOVETOEX).P1 = p;
}

void TMetafileRecorder::LineTo(const QPoint& p)
{
    flushClip();
    selectPen();
    add(emr::LINETO).P1 = p;
}

void TMetafileRecorder::Polyline(const QVector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    flushClip();
    selectPen();
    add(emr::POLYLINE).Points = points;
}

void TMetafileRecorder::PolyBezier(const QVector<QPoint>& points)
{
    // The shortest Bézier curve takes four points: a start, two control points and an end.
    if (points.size() < 4)
        return;
    flushClip();
    selectPen();
    add(emr::POLYBEZIER).Points = points;
}

// The fill mode is flushed along with pen and brush, since it decides which parts of a
// self-crossing outline are filled.
void TMetafileRecorder::Polygon(const QVector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    flushClip();
    selectPen();
    selectBrush();
    flushModes(false);
    add(emr::POLYGON).Points = points;
}

// The points of all lines stand one after another and counts splits them: a line of three points
// and one of two give five points and the counts 3 and 2.
void TMetafileRecorder::PolyPolyline(const QVector<QPoint>& points, const QVector<int>& counts)
{
    if (points.isEmpty())
        return;
    flushClip();
    selectPen();
    TMetaRecord& r = add(emr::POLYPOLYLINE);
    r.Points = points;
    r.Counts = counts;
}

void TMetafileRecorder::PolyPolygon(const QVector<QPoint>& points, const QVector<int>& counts)
{
    if (points.isEmpty())
        return;
    flushClip();
    selectPen();
    selectBrush();
    flushModes(false);
    TMetaRecord& r = add(emr::POLYPOLYGON);
    r.Points = points;
    r.Counts = counts;
}

void TMetafileRecorder::Rectangle(const TRect& box)
{
    flushClip();
    selectPen();
    selectBrush();
    add(emr::RECTANGLE).Box = box;
}

void TMetafileRecorder::RoundRect(const TRect& box, const QSize& corner)
{
    flushClip();
    selectPen();
    selectBrush();
    TMetaRecord& r = add(emr::ROUNDRECT);
    r.Box = box;
    // P1 carries the size of the corner ellipse here, not a position.
    r.P1 = QPoint(corner.width(), corner.height());
}

void TMetafileRecorder::Ellipse(const TRect& box)
{
    flushClip();
    selectPen();
    selectBrush();
    add(emr::ELLIPSE).Box = box;
}

// An arc is an open line, so no brush is selected, unlike for Chord and Pie.
void TMetafileRecorder::Arc(const TRect& box, const QPoint& start, const QPoint& end)
{
    flushClip();
    selectPen();
    TMetaRecord& r = add(emr::ARC);
    r.Box = box;
    r.P1 = start;
    r.P2 = end;
}

void TMetafileRecorder::Chord(const TRect& box, const QPoint& start, const QPoint& end)
{
    flushClip();
    selectPen();
    selectBrush();
    TMetaRecord& r = add(emr::CHORD);
    r.Box = box;
    r.P1 = start;
    r.P2 = end;
}

void TMetafileRecorder::Pie(const TRect& box, const QPoint& start, const QPoint& end)
{
    flushClip();
    selectPen();
    selectBrush();
    TMetaRecord& r = add(emr::PIE);
    r.Box = box;
    r.P1 = start;
    r.P2 = end;
}

void TMetafileRecorder::TextOut(const QPoint& reference, const QString& text, uint32_t options, const TRect& rect,
                                const QVector<int>& dx)
{
    // An empty text still counts when ETO_OPAQUE is set, because the record then fills the
    // rectangle.
    if (text.isEmpty() && !(options & gdi::ETO_OPAQUE))
        return;
    flushClip();
    selectFont();
    flushModes(true);
    TMetaRecord& r = add(emr::EXTTEXTOUTW);
    r.P1 = reference;
    r.Text = text;
    r.Value = options;
    r.Box = rect;
    // Spacing is kept only when there is one advance for each UTF-16 unit of the text; otherwise
    // the record's default spacing stays.
    if (dx.size() == text.size())
        r.Dx = dx;
}

void TMetafileRecorder::StretchImage(const TRect& dest, const QImage& image, const TRect& source)
{
    if (image.isNull() || dest.IsEmpty())
        return;
    flushClip();
    TMetaRecord& r = add(emr::STRETCHDIBITS);
    r.Box = dest;
    r.Image = image;
    // An empty source rectangle stands for the whole image.
    r.Source = source.IsEmpty() ? TRect(0, 0, image.width(), image.height()) : source;
}

void TMetafileRecorder::Comment(const QByteArray& data) { add(emr::GDICOMMENT).Data = data; }

// Keeps a copy of m_cur beside the SAVEDC record, so that RestoreDC knows what the stream returns
// to. The wanted state is not saved.
void TMetafileRecorder::SaveDC()
{
    add(emr::SAVEDC);
    m_saved << m_cur;
}

void TMetafileRecorder::RestoreDC()
{
    if (m_saved.isEmpty())
        return;
    // Minus one names the state saved last, which matches taking the last entry of m_saved. The
    // next drawing then writes whatever differs between the wanted state and the restored one. A
    // call without a matching SaveDC is ignored.
    add(emr::RESTOREDC).Value = uint32_t(-1);
    m_cur = m_saved.takeLast();
}

void TMetafileRecorder::IntersectClipRect(const TRect& rect)
{
    // The wanted clip has to be in the stream first, as the new rectangle cuts down the clip in
    // force when the record is played.
    flushClip();
    add(emr::INTERSECTCLIPRECT).Box = rect;
    // What the stream holds is no longer a known region: the next clip of a painter is written whole.
    m_cur.clip = {rect};
    m_cur.clipped = true;
}

// The record goes in as it is: no pending clip or object is flushed before it and m_cur does not
// learn of it. State it changes has to be put back before the next drawing call.
void TMetafileRecorder::Append(const TMetaRecord& record) { m_mf.Records().append(record); }

// ---- paint engine

namespace {

// Claims all features, so QPainter hands over figures in its own units and leaves transform, clip
// and brushes to this engine.
class TMetafilePaintEngine : public QPaintEngine {
public:
    TMetafilePaintEngine(TMetafileRecorder& recorder, QPaintDevice* device)
        : QPaintEngine(QPaintEngine::AllFeatures), m_rec(recorder), m_device(device)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing to do on a change of state: the drawing functions fetch the current state through
    // sync().
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawLines(const QLineF* lines, int count) override
    {
        const QTransform t = sync();
        for (int i = 0; i < count; ++i) {
            m_rec.MoveTo(mapPoint(t, lines[i].p1()));
            m_rec.LineTo(mapPoint(t, lines[i].p2()));
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        const QTransform t = sync();
        for (int i = 0; i < count; ++i) {
            m_rec.MoveTo(mapPoint(t, lines[i].p1()));
            m_rec.LineTo(mapPoint(t, lines[i].p2()));
        }
    }
    void drawRects(const QRectF* rects, int count) override
    {
        const QTransform t = sync();
        for (int i = 0; i < count; ++i) {
            if (axisAligned(t))
                m_rec.Rectangle(mapRect(t, rects[i]));
            else
                m_rec.Polygon(t.map(QPolygonF(rects[i])).toPolygon());
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            // QRectF keeps the width of the QRect, so a rectangle of width 10 at 0 has its right
            // edge at 10, not at pixel 9.
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        const QTransform t = sync();
        if (axisAligned(t)) {
            m_rec.Ellipse(mapRect(t, rect));
            return;
        }
        // An ellipse record can only be upright, so a turned ellipse is flattened into a polygon
        // in page units.
        QPainterPath path;
        path.addEllipse(rect);
        m_rec.Polygon(path.toFillPolygon(t).toPolygon());
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawPath(const QPainterPath& path) override
    {
        const QTransform t = sync();
        // The transform is applied while flattening, so curves are divided into lines at page
        // scale.
        const QList<QPolygonF> polys = path.toSubpathPolygons(t);
        QVector<QPoint> points;
        QVector<int> counts;
        for (const QPolygonF& p : polys) {
            const QPolygon ip = p.toPolygon();
            if (ip.size() < 2)
                continue;
            points += ip;
            counts << int(ip.size());
        }
        if (points.isEmpty())
            return;
        const bool filled = painter()->brush().style() != Qt::NoBrush;
        m_rec.SetPolyFillMode(path.fillRule() == Qt::WindingFill ? gdi::WINDING : gdi::ALTERNATE);
        if (counts.size() == 1) {
            // An unfilled path goes out as lines, because a polygon record would join the end of
            // an open subpath to its start.
            if (filled)
                m_rec.Polygon(points);
            else
                m_rec.Polyline(points);
        } else if (filled) {
            // All subpaths share one record so that the fill mode works across them: two nested
            // circles under ALTERNATE leave a ring, while separate polygons would fill the hole.
            m_rec.PolyPolygon(points, counts);
        } else {
            m_rec.PolyPolyline(points, counts);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        const QTransform t = sync();
        QVector<QPoint> pts;
        pts.reserve(count);
        for (int i = 0; i < count; ++i)
            pts << mapPoint(t, points[i]);
        // An open line gets no filling, so neither the fill mode nor the brush is touched.
        if (mode == PolylineMode) {
            m_rec.Polyline(pts);
            return;
        }
        // Odd-even and convex polygons both use ALTERNATE; for a convex outline the two modes fill
        // the same area.
        m_rec.SetPolyFillMode(mode == WindingMode ? gdi::WINDING : gdi::ALTERNATE);
        m_rec.Polygon(pts);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QVector<QPointF> pts;
        pts.reserve(count);
        for (int i = 0; i < count; ++i)
            pts << QPointF(points[i]);
        drawPolygon(pts.constData(), count, mode);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        const QTransform t = sync();
        for (int i = 0; i < count; ++i) {
            const QPoint p = mapPoint(t, points[i]);
            m_rec.MoveTo(p);
            // GDI leaves out the end point of a line, so a line one unit long marks a single pixel
            // with a thin pen, where a line of no length would draw nothing.
            m_rec.LineTo(p + QPoint(1, 0));
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        drawImage(r, pm.toImage(), sr, Qt::AutoColor);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        const QTransform t = sync();
        m_rec.StretchImage(mapRect(t, r), image,
                           {rnd(sr.left()), rnd(sr.top()), rnd(sr.right()), rnd(sr.bottom())});
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& s) override
    {
        // A null pixmap has size 0, and the loops below would then never advance.
        if (pixmap.isNull())
            return;
        const QImage image = pixmap.toImage();
        const double w = pixmap.width(), h = pixmap.height();
        for (double y = r.top() - s.y(); y < r.bottom(); y += h)
            for (double x = r.left() - s.x(); x < r.right(); x += w) {
                // Tiles are cut to the target. With a target from 0 to 10, a width of 8 and an
                // offset of 3, the first tile starts at -3 and shows 0 to 5 from source columns 3
                // to 8; the second shows 5 to 10 from columns 0 to 5.
                const QRectF tile = QRectF(x, y, w, h).intersected(r);
                if (tile.isEmpty())
                    continue;
                drawImage(tile, image, tile.translated(-x, -y), Qt::AutoColor);
            }
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QTransform t = sync();
        const QFont font = item.font();
        // The height is measured unscaled and multiplied afterwards, so the cached value stays
        // usable when only the transform changes.
        const double height = m_rec.CharacterHeight(font, m_device) * transformScale(t);
        TLogFont lf = TLogFont::fromQFont(font, height);
        lf.Escapement = lf.Orientation = rotationTenths(t);
        m_rec.SetFont(lf);
        // SyncFrom does not set the text colour, so it is taken from the painter's pen here.
        m_rec.SetTextColor(ColorRef(painter()->pen().color()));
        // Qt gives the left end of the baseline as the text position, so the reference point must
        // mean the same in the record.
        m_rec.SetTextAlign(gdi::TA_BASELINE | gdi::TA_LEFT);
        m_rec.TextOut(mapPoint(t, p), item.text());
    }

private:
    // Has to run before anything is recorded for a drawing. The transform it returns is the one
    // SyncFrom used for pen width and clip, which keeps coordinates and state in agreement.
    QTransform sync()
    {
        m_rec.SyncFrom(*painter());
        return painter()->combinedTransform();
    }
    TMetafileRecorder& m_rec;
    QPaintDevice* m_device;
};

} // namespace

// ---- device

TMetafileDevice::TMetafileDevice(TMetafile& metafile, double dpiX, double dpiY)
    : m_mf(metafile), m_dpiX(dpiX > 0 ? dpiX : metafile.DpiX()), m_dpiY(dpiY > 0 ? dpiY : metafile.DpiY()),
      m_recorder(metafile), m_engine(std::make_unique<TMetafilePaintEngine>(m_recorder, this))
{
}

// Defined here because the header only forward-declares QPaintEngine, and deleting the engine
// needs the complete type.
TMetafileDevice::~TMetafileDevice() = default;

QPaintEngine* TMetafileDevice::paintEngine() const { return m_engine.get(); }

TMetafileRecorder* TMetafileDevice::RecorderOf(QPaintDevice* device)
{
    // The device type stands in for a dynamic cast: the static_cast below is valid only as long as
    // no other device class reports kDevType.
    if (!device || device->devType() != kDevType)
        return nullptr;
    return &static_cast<TMetafileDevice*>(device)->m_recorder;
}

TMetafileRecorder* TMetafileDevice::RecorderOf(const QPainter& painter) { return RecorderOf(painter.device()); }

int TMetafileDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        // An empty page still reports a size of 1, as a size of 0 could lead to a division by zero
        // in resolution arithmetic.
        return std::max(1, m_mf.Width());
    case PdmHeight:
        return std::max(1, m_mf.Height());
    case PdmWidthMM:
        // The page's size is divided down to whole millimetres: 21000 becomes 210.
        return std::max(1, m_mf.MMWidth() / 100);
    case PdmHeightMM:
        return std::max(1, m_mf.MMHeight() / 100);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return rnd(m_dpiX);
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return rnd(m_dpiY);
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

// ---- canvas

TMetafileCanvas::TMetafileCanvas(TMetafile& metafile, double dpiX, double dpiY)
    : m_device(metafile, dpiX, dpiY), m_painter(&m_device), m_canvas(m_painter)
{
}

// Ends the painter while the device and its engine still exist; the device is declared before the
// painter and so outlives it too.
TMetafileCanvas::~TMetafileCanvas() { End(); }

void TMetafileCanvas::End()
{
    // The check lets End() be called by hand and again by the destructor.
    if (m_painter.isActive())
        m_painter.end();
}

void GdiComment(QPainter& painter, const QByteArray& data)
{
    // A painter on any other device yields no recorder, so the same drawing code can run on a
    // screen without effect here.
    if (TMetafileRecorder* rec = TMetafileDevice::RecorderOf(painter))
        rec->Comment(data);
}

void GdiComment(QPainter& painter, const QString& text) { GdiComment(painter, toCp1252(text)); }

} // namespace platform
