/*
 * Replays a recorded page on a QPainter by walking its records and turning each into painter or
 * canvas calls. The constructor saves the painter and fixes the base and page transforms; the
 * destructor undoes it. Records that change the mapping, pen, brush or font first update a member
 * and then push it to the painter or canvas, so the members can rebuild the drawing state after a
 * restore. Text colour, alignment and background live in the canvas. Without a filter or a
 * recorder, consecutive line records are gathered and drawn together; otherwise records are played
 * one by one.
 */
#include "platform/metafile/metafile_player.h"

#include "platform/metafile/gdi_constants.h"

#include <QPolygon>

namespace platform {

// Style packs three choices into one number, each read through its own mask: the line style, the
// cap (0xF00) and the join (0xF000). A style with 0x1100 set gives a square cap and a bevel join;
// zero in both fields gives round ones.
QPen ToQPen(const TLogPen& pen)
{
    const uint32_t style = pen.Style & gdi::PS_STYLE_MASK;
    if (style == gdi::PS_NULL)
        return QPen(Qt::NoPen);
    QPen p(FromColorRef(pen.Color));
    // Widths 0 and 1 become a cosmetic pen, one device pixel wide at whatever scale the page is
    // played. A width of 3 stays 3 logical units and grows with the transform.
    p.setWidthF(pen.Width <= 1 ? 0.0 : double(pen.Width));
    p.setCosmetic(pen.Width <= 1);
    switch (style) {
    case gdi::PS_DASH:
        p.setStyle(Qt::DashLine);
        break;
    case gdi::PS_DOT:
        p.setStyle(Qt::DotLine);
        break;
    case gdi::PS_DASHDOT:
        p.setStyle(Qt::DashDotLine);
        break;
    case gdi::PS_DASHDOTDOT:
        p.setStyle(Qt::DashDotDotLine);
        break;
    default:
        p.setStyle(Qt::SolidLine);
        break;
    }
    const uint32_t cap = pen.Style & 0xF00;
    p.setCapStyle(cap == gdi::PS_ENDCAP_FLAT ? Qt::FlatCap : cap == 0x100 ? Qt::SquareCap : Qt::RoundCap);
    const uint32_t join = pen.Style & 0xF000;
    p.setJoinStyle(join == gdi::PS_JOIN_MITER ? Qt::MiterJoin : join == 0x1000 ? Qt::BevelJoin : Qt::RoundJoin);
    return p;
}

// An unlisted style falls back to a solid brush, and an unlisted hatch to the diagonal cross, so a
// record with an odd value still fills.
QBrush ToQBrush(const TLogBrush& brush)
{
    const QColor c = FromColorRef(brush.Color);
    switch (brush.Style) {
    case gdi::BS_NULL:
        return QBrush(Qt::NoBrush);
    case gdi::BS_HATCHED:
        switch (brush.Hatch) {
        case gdi::HS_HORIZONTAL:
            return QBrush(c, Qt::HorPattern);
        case gdi::HS_VERTICAL:
            return QBrush(c, Qt::VerPattern);
        case gdi::HS_FDIAGONAL:
            return QBrush(c, Qt::FDiagPattern);
        case gdi::HS_BDIAGONAL:
            return QBrush(c, Qt::BDiagPattern);
        case gdi::HS_CROSS:
            return QBrush(c, Qt::CrossPattern);
        default:
            return QBrush(c, Qt::DiagCrossPattern);
        }
    default:
        return QBrush(c);
    }
}

namespace {

// An index other than NULL_PEN or WHITE_PEN gets TLogPen's own defaults, so changing those
// defaults changes the stock pen too.
TLogPen stockPen(uint32_t index)
{
    TLogPen p;
    if (index == gdi::NULL_PEN)
        p.Style = gdi::PS_NULL;
    else if (index == gdi::WHITE_PEN)
        p.Color = 0xFFFFFF;
    return p;
}

TLogBrush stockBrush(uint32_t index)
{
    TLogBrush b;
    switch (index) {
    case gdi::NULL_BRUSH:
        b.Style = gdi::BS_NULL;
        break;
    case gdi::BLACK_BRUSH:
        b.Color = 0;
        break;
    case 1:
        b.Color = 0xC0C0C0;
        break;
    case 2:
        b.Color = 0x808080;
        break;
    case 3:
        b.Color = 0x404040;
        break;
    // Index 0 ends here as well, as do values without a case of their own.
    default:
        b.Color = 0xFFFFFF;
        break;
    }
    return b;
}

TLogFont defaultFont()
{
    TLogFont f;
    f.Height = -12;
    f.FaceName = QStringLiteral("Arial");
    return f;
}

QPolygon polygonOf(const QVector<QPoint>& pts) { return QPolygon(pts); }

} // namespace

// The player keeps references to the painter and the metafile, so both must outlive it.
TMetafilePlayer::TMetafilePlayer(QPainter& painter, const TMetafile& metafile, const QRectF& dest)
    : m_painter(painter), m_mf(metafile), m_canvas(painter)
{
    m_painter.save();
    // Read before the player changes anything. Later transforms are rebuilt on top of this one
    // rather than added to the painter's current one, so they don't accumulate.
    m_base = m_painter.worldTransform();
    m_outerClipped = m_painter.hasClipping();
    if (m_outerClipped)
        m_outerClip = m_painter.clipPath();
    // A page of zero width or height counts as 1 unit, which keeps the divisions below defined.
    const double w = std::max(1, metafile.Width()), h = std::max(1, metafile.Height());
    // Example: a 200 × 100 page played into a 400 × 200 rectangle at the origin gets scale 2, so x
    // = 100 lands at 200, before the painter's own transform is added.
    m_page = QTransform(dest.width() / w, 0, 0, dest.height() / h, dest.left(), dest.top());
    m_font = defaultFont();
    // The viewport starts as the whole page, so a page that sets just a window extent has that
    // window stretched over its full size.
    m_vpExt = QPoint(metafile.Width(), metafile.Height());
    // From here on the defaults are pushed out, so the page starts from its own pen, brush, font
    // and text settings and not from whatever the caller had left in the painter.
    applyTransform();
    m_canvas.SetLogFont(m_font);
    m_canvas.SetTextColor(Qt::black);
    m_canvas.SetBkMode(gdi::OPAQUE);
    m_canvas.SetBkColor(Qt::white);
    m_canvas.SetTextAlign(gdi::TA_TOP | gdi::TA_LEFT);
    applyPen();
    applyBrush();
}

TMetafilePlayer::~TMetafilePlayer()
{
    // A page may end with saves it never restored. They are popped before the painter's restore,
    // which then pairs with the save in the constructor.
    while (!m_saved.isEmpty()) {
        m_canvas.RestoreDC();
        m_saved.removeLast();
    }
    m_painter.restore();
}

void TMetafilePlayer::applyTransform()
{
    QTransform mapping;
    // The scales divide by the window extent, so a zero on either axis leaves the mapping as
    // identity.
    if ((m_mapMode == gdi::MM_ANISOTROPIC || m_mapMode == gdi::MM_ISOTROPIC) && m_winExt.x() && m_winExt.y()) {
        double sx = double(m_vpExt.x()) / m_winExt.x();
        double sy = double(m_vpExt.y()) / m_winExt.y();
        // Both axes take the smaller scale but keep their own sign, so a flipped axis stays
        // flipped: sx = 2 and sy = -1 become 1 and -1.
        if (m_mapMode == gdi::MM_ISOTROPIC) {
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = sx < 0 ? -s : s;
            sy = sy < 0 ? -s : s;
        }
        // The offset puts the window origin on the viewport origin. With window origin 10, scale 2
        // and viewport origin 50 it is 50 - 20 = 30, and x = 10 lands on 50.
        mapping = QTransform(sx, 0, 0, sy, m_vpOrg.x() - m_winOrg.x() * sx, m_vpOrg.y() - m_winOrg.y() * sy);
    }
    // QTransform applies the left factor first: the world transform, then window to viewport, then
    // page to destination, then the caller's own transform. Swapping factors would scale the
    // offsets wrongly.
    m_painter.setWorldTransform(m_world * mapping * m_page * m_base);
}

void TMetafilePlayer::applyPen() { m_painter.setPen(ToQPen(m_pen)); }

void TMetafilePlayer::applyBrush() { m_painter.setBrush(ToQBrush(m_brush)); }

// Stock handles carry a flag and are told apart by index range: 0 to 5 brushes, 6 to 8 pens, 10 to
// 17 without 15 fonts. Other stock indexes change nothing. The remaining handles index m_objects,
// and the selected value is copied, so deleting the object later doesn't affect what is already
// selected.
void TMetafilePlayer::select(uint32_t handle)
{
    if (handle & gdi::STOCK_FLAG) {
        const uint32_t index = handle & ~gdi::STOCK_FLAG;
        if (index <= 5) {
            m_brush = stockBrush(index);
            applyBrush();
        } else if (index <= 8) {
            m_pen = stockPen(index);
            applyPen();
        } else if (index >= 10 && index <= 17 && index != 15) {
            m_font = defaultFont();
            m_canvas.SetLogFont(m_font);
        }
        return;
    }
    // Compared as unsigned before the cast to int, so a huge handle can't turn into a negative
    // index.
    if (handle >= uint32_t(m_objects.size()))
        return;
    const TObject& o = m_objects[int(handle)];
    switch (o.type) {
    case emr::CREATEPEN:
    case emr::EXTCREATEPEN:
        m_pen = o.pen;
        applyPen();
        break;
    case emr::CREATEBRUSHINDIRECT:
        m_brush = o.brush;
        applyBrush();
        break;
    case emr::EXTCREATEFONTINDIRECTW:
        m_font = o.font;
        m_canvas.SetLogFont(m_font);
        break;
    // A slot that was never filled, or was deleted, has type 0 and leaves the current selection
    // alone.
    default:
        break;
    }
}

// Region rectangles are in page units, untouched by the world transform and the window mapping, so
// the clip is set under the page transform alone and the drawing transform is put back at the end.
void TMetafilePlayer::setClip(const QVector<TRect>& rects, uint32_t mode)
{
    const QTransform current = m_painter.worldTransform();
    // A copy drops the page's earlier clip but goes back to the caller's, which the new rectangles
    // then narrow. With no rectangles, the caller's clip alone remains. That clip was read under
    // m_base, so it has to be set under m_base too.
    if (mode == gdi::RGN_COPY) {
        m_painter.setWorldTransform(m_base);
        if (m_outerClipped)
            m_painter.setClipPath(m_outerClip);
        else
            m_painter.setClipping(false);
    }
    if (!rects.isEmpty()) {
        QPainterPath path;
        for (const TRect& r : rects)
            path.addRect(r.toQRectF());
        m_painter.setWorldTransform(m_page * m_base);
        m_painter.setClipPath(path, m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    m_painter.setWorldTransform(current);
}

// The values must follow the order of TState's fields. A new field needs adding in the struct,
// here and in setState.
TMetafilePlayer::TState TMetafilePlayer::state() const
{
    return {m_pen, m_brush, m_font, m_polyFill, m_winOrg, m_winExt, m_vpOrg, m_vpExt, m_mapMode, m_vpExtSet, m_world};
}

// Fills the members but doesn't touch the painter; the caller has to apply the transform, pen,
// brush and font afterwards.
void TMetafilePlayer::setState(const TState& s)
{
    m_pen = s.pen;
    m_brush = s.brush;
    m_font = s.font;
    m_polyFill = s.polyFill;
    m_winOrg = s.winOrg;
    m_winExt = s.winExt;
    m_vpOrg = s.vpOrg;
    m_vpExt = s.vpExt;
    m_mapMode = s.mapMode;
    m_vpExtSet = s.vpExtSet;
    m_world = s.world;
}

void TMetafilePlayer::Play(const TEnumRecordProc& filter)
{
    TMetaRecord header;
    header.Type = emr::HEADER;
    m_index = -1;
    if (filter)
        filter(*this, header);
    const QVector<TMetaRecord>& records = m_mf.Records();
    // A filter must be offered each record and a recording canvas gets them one at a time, so
    // neither can take the gathered path.
    if (!filter && !m_canvas.Recorder()) {
        // The runs of MOVETOEX and LINETO records go out as one drawLines with the
        // pen in force (no record of a run changes the pen, the transform or the
        // clip), the lines wholly outside the painter's clip left out; every other
        // record plays as it is, the canvas's current position brought up to date
        // before it.
        QVector<QLine> lines;
        // A page may begin with a LINETO, so the run starts from the canvas's own position.
        QPoint pos = m_canvas.PenPos();
        bool moved = false;
        QRectF visible;     // the clip in the page's logical units, once per run
        bool visibleKnown = false;
        bool clipped = false;
        // Ends a run. The visible area is forgotten as well, since the record that follows may
        // change the pen, the transform or the clip it was worked out from.
        const auto flush = [&] {
            if (!lines.isEmpty()) {
                m_painter.drawLines(lines);
                lines.clear();
            }
            if (moved) {
                m_canvas.MoveTo(pos.x(), pos.y());
                moved = false;
            }
            visibleKnown = false;
        };
        for (m_index = 0; m_index < records.size(); ++m_index) {
            const TMetaRecord& r = records[m_index];
            if (r.Type == emr::MOVETOEX) {
                pos = r.P1;
                moved = true;
                continue;
            }
            if (r.Type == emr::LINETO) {
                if (!visibleKnown) {
                    visibleKnown = true;
                    clipped = false;
                    bool invertible = false;
                    const QTransform toPage = m_painter.combinedTransform().inverted(&invertible);
                    QRectF device;
                    // The clip's bounds come in logical units and are taken to pixels first,
                    // because part of the margin below is counted in pixels.
                    if (m_painter.hasClipping())
                        device = m_painter.transform().map(m_painter.clipBoundingRect()).boundingRect();
                    else if (m_painter.device())
                        device = QRectF(0, 0, m_painter.device()->width(), m_painter.device()->height());
                    // With a transform that can't be inverted, or an empty device area, clipped
                    // stays false and all lines of the run are drawn.
                    if (invertible && !device.isEmpty()) {
                        // Margins for the pen's width and its caps: pixels for a
                        // cosmetic pen, the page's units for the others.
                        const QPen& pen = m_painter.pen();
                        // A cosmetic pen of width 0 gives a margin of 3 pixels and 0 units; a
                        // scaled pen of width 3 gives 3 pixels and 4 units.
                        const double px = (pen.isCosmetic() ? std::max(1.0, pen.widthF()) : 1.0) + 2;
                        const double units = pen.isCosmetic() ? 0.0 : pen.widthF() + 1;
                        visible = toPage.mapRect(device.adjusted(-px, -px, px, px)).adjusted(-units, -units, units, units);
                        clipped = true;
                    }
                }
                const QLine line(pos, r.P1);
                // The added 1 gives horizontal and vertical lines an area, since
                // QRectF::intersects answers false for an empty rectangle. A line from (10, 10) to
                // (390, 10) is tested as 381 × 1.
                if (!clipped || visible.intersects(QRectF(QPointF(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
                                                          QPointF(std::max(line.x1(), line.x2()) + 1,
                                                                  std::max(line.y1(), line.y2()) + 1))))
                    lines << line;
                // The position advances even when the line was left out, as the next LINETO starts
                // from there.
                pos = r.P1;
                moved = true;
                continue;
            }
            // Gathered lines must be drawn before the next record plays, to keep the painting
            // order and the settings they were meant for.
            flush();
            PlayRecord(r);
        }
        flush();
    } else {
        for (m_index = 0; m_index < records.size(); ++m_index) {
            if (!filter) {
                PlayRecord(records[m_index]);
                continue;
            }
            // The filter gets a copy, so its changes last for this record and leave the metafile
            // as it was.
            TMetaRecord r = records[m_index];
            if (filter(*this, r))
                PlayRecord(r);
        }
    }
    TMetaRecord eof;
    eof.Type = emr::EOF_;
    if (filter)
        filter(*this, eof);
}

void TMetafilePlayer::PlayRecord(const TMetaRecord& r)
{
    switch (r.Type) {
    case emr::CREATEPEN:
    case emr::EXTCREATEPEN:
    case emr::CREATEBRUSHINDIRECT:
    case emr::EXTCREATEFONTINDIRECTW: {
        // The upper limit bounds the table: without it, one record with a wild handle could ask
        // for billions of slots.
        if (r.Handle == 0 || r.Handle > 65535)
            return;
        if (m_objects.size() <= int(r.Handle))
            m_objects.resize(int(r.Handle) + 1);
        TObject& o = m_objects[int(r.Handle)];
        o.type = r.Type;
        o.pen = r.Pen;
        o.brush = r.Brush;
        o.font = r.Font;
        return;
    }
    case emr::SELECTOBJECT:
        select(r.Handle);
        return;
    case emr::DELETEOBJECT:
        // The slot is cleared, not removed, so the other handles keep their indexes.
        if (r.Handle < uint32_t(m_objects.size()))
            m_objects[int(r.Handle)] = TObject{};
        return;
    case emr::SETTEXTCOLOR:
        m_canvas.SetTextColor(FromColorRef(r.Value));
        return;
    case emr::SETBKCOLOR:
        m_canvas.SetBkColor(FromColorRef(r.Value));
        return;
    case emr::SETBKMODE:
        m_canvas.SetBkMode(r.Value);
        return;
    case emr::SETTEXTALIGN:
        m_canvas.SetTextAlign(r.Value);
        return;
    case emr::SETPOLYFILLMODE:
        m_polyFill = r.Value;
        return;
    case emr::SETMAPMODE:
        m_mapMode = r.Value;
        applyTransform();
        return;
    case emr::SETWINDOWORGEX:
        m_winOrg = r.P1;
        applyTransform();
        return;
    case emr::SETWINDOWEXTEX:
        m_winExt = r.P1;
        applyTransform();
        return;
    case emr::SETVIEWPORTORGEX:
        m_vpOrg = r.P1;
        applyTransform();
        return;
    case emr::SETVIEWPORTEXTEX:
        m_vpExt = r.P1;
        m_vpExtSet = true;
        applyTransform();
        return;
    case emr::SETWORLDTRANSFORM:
        m_world = r.Transform;
        applyTransform();
        return;
    case emr::MODIFYWORLDTRANSFORM:
        // Left multiplication applies the record's transform before the current one. With a
        // current shift of 100, a scale of 2 takes x = 10 to 120 when multiplied on the left, and
        // to 220 on the right.
        if (r.Value == gdi::MWT_IDENTITY)
            m_world = QTransform();
        else if (r.Value == gdi::MWT_LEFTMULTIPLY)
            m_world = r.Transform * m_world;
        else
            m_world = m_world * r.Transform;
        applyTransform();
        return;
    case emr::MOVETOEX:
        m_canvas.MoveTo(r.P1.x(), r.P1.y());
        return;
    case emr::LINETO:
        m_canvas.LineTo(r.P1.x(), r.P1.y());
        return;
    case emr::POLYLINE:
        m_canvas.Polyline(r.Points);
        return;
    case emr::POLYGON:
        m_canvas.Polygon(r.Points);
        return;
    case emr::POLYBEZIER: {
        // One start point, then three points per curve: 7 points give two curves, and an eighth
        // would be ignored.
        if (r.Points.size() < 4)
            return;
        QPainterPath path(r.Points[0]);
        for (int i = 1; i + 2 < r.Points.size(); i += 3)
            path.cubicTo(r.Points[i], r.Points[i + 1], r.Points[i + 2]);
        // drawPath would also fill the area under the open curve, so the brush is taken away for
        // the call and put back.
        const QBrush brush = m_painter.brush();
        m_painter.setBrush(Qt::NoBrush);
        m_painter.drawPath(path);
        m_painter.setBrush(brush);
        return;
    }
    case emr::POLYPOLYLINE:
    case emr::POLYPOLYGON: {
        // Counts cuts Points into consecutive parts: counts 3 and 4 take points 0 to 2 and 3 to 6.
        // A negative count, or one running past the points, ends the loop, and the parts before it
        // are still drawn.
        int at = 0;
        QPainterPath path;
        path.setFillRule(m_polyFill == gdi::WINDING ? Qt::WindingFill : Qt::OddEvenFill);
        for (int count : r.Counts) {
            if (count < 0 || at + count > r.Points.size())
                break;
            const QVector<QPoint> part = r.Points.mid(at, count);
            at += count;
            if (r.Type == emr::POLYPOLYLINE) {
                m_canvas.Polyline(part);
            } else {
                // The polygons share one path so that the fill rule works across them: under
                // odd-even, a ring inside another leaves a hole.
                path.addPolygon(QPolygonF(polygonOf(part)));
                path.closeSubpath();
            }
        }
        if (r.Type == emr::POLYPOLYGON)
            m_painter.drawPath(path);
        return;
    }
    case emr::RECTANGLE:
        m_canvas.Rectangle(r.Box);
        return;
    case emr::ROUNDRECT:
        m_canvas.RoundRect(r.Box, r.P1.x(), r.P1.y());
        return;
    case emr::ELLIPSE:
        m_canvas.Ellipse(r.Box);
        return;
    case emr::ARC:
        m_canvas.Arc(r.Box, r.P1, r.P2);
        return;
    case emr::CHORD:
        m_canvas.Chord(r.Box, r.P1, r.P2);
        return;
    case emr::PIE:
        m_canvas.Pie(r.Box, r.P1, r.P2);
        return;
    case emr::EXTTEXTOUTW: {
        // The box is handed over just when a flag gives it a use and it has an area; otherwise the
        // text is drawn without one.
        const bool withRect = (r.Value & (gdi::ETO_CLIPPED | gdi::ETO_OPAQUE)) && !r.Box.IsEmpty();
        m_canvas.ExtTextOut(r.P1.x(), r.P1.y(), r.Value, withRect ? &r.Box : nullptr, r.Text);
        return;
    }
    case emr::STRETCHDIBITS:
        if (!r.Image.isNull() && !r.Box.IsEmpty())
            m_painter.drawImage(r.Box.toQRectF(), r.Image, r.Source.toQRectF());
        return;
    case emr::GDICOMMENT:
        m_canvas.Comment(r.Data);
        return;
    case emr::SAVEDC:
        // Pushed together with the canvas's own save; RESTOREDC and the destructor pop the two in
        // pairs, so they must stay equally deep.
        m_saved << state();
        m_canvas.SaveDC();
        return;
    case emr::RESTOREDC: {
        // The count is stored as a negative number: -2 pops two levels. The loop stops early when
        // fewer levels were saved.
        int n = -int32_t(r.Value);
        if (n <= 0)
            n = 1;
        while (n-- > 0 && !m_saved.isEmpty()) {
            m_canvas.RestoreDC();
            setState(m_saved.takeLast());
        }
        applyTransform();
        applyPen();
        applyBrush();
        m_canvas.SetLogFont(m_font);
        return;
    }
    case emr::INTERSECTCLIPRECT:
        // This box is in the current logical units, unlike the region rectangles of setClip.
        m_painter.setClipRect(r.Box.toQRectF(), m_painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        return;
    case emr::EXTSELECTCLIPRGN:
        setClip(r.Region, r.Value);
        return;
    default:
        return;
    }
}

void PlayMetafile(QPainter& painter, const TMetafile& metafile, const QRectF& dest, const TEnumRecordProc& filter)
{
    // The painter gets its state back when player goes out of scope, also if the filter throws.
    TMetafilePlayer player(painter, metafile, dest);
    player.Play(filter);
}

} // namespace platform
