// The drawing records of the page writer: polylines, polygons and Bézier
// curves, rectangles, lines, ellipses and arcs, and the entity rule that
// places each of them on the page or in the open block.
#include "dxfexport/dxf_page_writer.h"

#include <cmath>

namespace fer {

using platform::TDxfEntity;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;

// Null for a missing position or another type, which lets a record with incomplete parameters be
// passed over.
template <class T>
const T* param(const TElementDessin& e, size_t i = 0)
{
    return i < e.ListParams.size() ? std::get_if<T>(&e.ListParams[i]) : nullptr;
}

int entityColour(int c) { return c < 0 ? 256 : c; }

// The points of a Bézier run (start point, then three points per segment)
// along the curve, the start point included.
std::vector<TCoordinate> flattenBezier(const std::vector<TCoordinate>& p)
{
    std::vector<TCoordinate> out;
    if (p.empty())
        return out;
    out.push_back(p[0]);
    size_t i = 0;
    // Consecutive segments share a point, hence the step of 3. With 7 points there are two
    // segments and nothing left; with 9 points, the last two are left for the straight joins
    // below.
    for (; i + 3 < p.size(); i += 3) {
        const TCoordinate &a = p[i], &b = p[i + 1], &c = p[i + 2], &d = p[i + 3];
        const double length = std::hypot(b.X - a.X, b.Y - a.Y) + std::hypot(c.X - b.X, c.Y - b.Y) +
                              std::hypot(d.X - c.X, d.Y - c.Y);
        // One step per 20 units of the control polygon, which is never shorter than the curve,
        // kept within 2 to 64: a length of 10 gives 2 steps, 100 gives 5, 5000 gives 64.
        const int n = std::max(2, std::min(64, int(std::ceil(length / 20.0))));
        // Starts at 1 because the point at t = 0 is already in the list; at k = n the weights are
        // 0, 0, 0, 1, so the segment ends exactly on its last point.
        for (int k = 1; k <= n; ++k) {
            const double t = double(k) / n, u = 1 - t;
            const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
            out.push_back({w0 * a.X + w1 * b.X + w2 * c.X + w3 * d.X, w0 * a.Y + w1 * b.Y + w2 * c.Y + w3 * d.Y});
        }
    }
    // Points that do not make a whole segment are joined straight.
    for (++i; i < p.size(); ++i)
        out.push_back(p[i]);
    return out;
}

} // namespace

// The colour of an entity inside a block: 0 is BYBLOCK and 256 BYLAYER in DXF; without a mode the
// given colour is used.
int TDxfPageWriter::blockColour(int colour) const
{
    if (S.BlockColorMode == 1)
        return 0;
    if (S.BlockColorMode == 2)
        return 256;
    return entityColour(colour);
}

// Adds an empty entity to the page or the open block and tells which through `inBlock`, which the
// caller needs for place(). Null means nothing must be drawn: a DoNothing stretch, or the repeated
// content of a block already defined. The caller still has to set the type and coordinates.
TDxfEntity* TDxfPageWriter::newEntity(bool& inBlock, bool fill)
{
    if (S.DoNothing)
        return nullptr;
    if (S.OpenBlock == 0) {
        inBlock = false;
        m_dxf.AddEntity(QString(), -1);
        TDxfEntity& e = m_dxf.Entities.Item(m_dxf.Entities.Count());
        e.Color = entityColour(fill ? S.BrushColor : S.PenColor);
        e.LayerName = m_dxf.CurrentLayer;
        return &e;
    }
    if (S.SkipBlockContent || S.OpenBlock > m_dxf.Blocks.Count())
        return nullptr;
    inBlock = true;
    platform::TDxfBlock& b = m_dxf.Blocks.Item(S.OpenBlock);
    b.Entities.Add();
    TDxfEntity& e = b.Entities.Item(b.Entities.Count());
    e.Color = blockColour(S.PenColor);
    // Entities on layer "0" of a block take the layer of each insert in DXF, so one block can
    // serve on several layers.
    e.LayerName = QStringLiteral("0");
    return &e;
}

// Turns a point of the page into one relative to the open block's insertion point: with a
// BlockOffset of (110, 70), the point (115, -72) becomes (5, -2). Points on the page stay as they
// are.
TCoordinate TDxfPageWriter::place(const TCoordinate& p, bool inBlock) const
{
    if (!inBlock)
        return p;
    return {p.X - S.BlockOffset.X, p.Y + S.BlockOffset.Y};
}

// `p` must already be transformed; place() is applied here and must not be applied by the caller
// too. `layer` has an effect inside a block only.
void TDxfPageWriter::addVertex(TDxfEntity& entity, bool inBlock, const TCoordinate& p, bool bulge, bool layer)
{
    platform::TDxfVertex& v = entity.Vertexes.Add();
    const TCoordinate at = place(p, inBlock);
    v.X0 = at.X;
    v.Y0 = at.Y;
    // Start and end width of the segment are equal; a negative LineWidth is written as 0.
    v.g40 = v.g41 = S.LineWidth > 0 ? S.LineWidth : 0;
    if (bulge)
        v.g42 = 0;
    if (inBlock) {
        v.Color = blockColour(S.PenColor);
        if (layer)
            v.LayerName = QStringLiteral("0");
    }
}

// ---- polylines, polygons and Bézier curves

void TDxfPageWriter::polyRecord(TElementDessin& e)
{
    // The numbers are the EMF record types, each kind in its 32-bit form and its 16-bit form (2
    // and 85 are both EMR_POLYBEZIER).
    const uint32_t t = e.iType;
    const bool bezier = t == 2 || t == 5 || t == 85 || t == 88;
    const bool to = t == 5 || t == 6 || t == 88 || t == 89;
    const bool poly = t == 7 || t == 8 || t == 90 || t == 91;
    const bool polygon = t == 3 || t == 86 || t == 8 || t == 91;
    // Clears FigureClosed on every way out, early returns included, so that a closed figure cannot
    // close the polyline of a later record.
    struct TEnd {
        TDxfDrawingState& s;
        ~TEnd() { s.FigureClosed = false; }
    } end{S};
    if (S.DoNothing || (S.OpenBlock != 0 && S.SkipBlockContent))
        return;
    auto start = [&](bool& inBlock) -> TDxfEntity* {
        TDxfEntity* ent = newEntity(inBlock);
        if (!ent)
            return nullptr;
        ent->EntityType = QStringLiteral("POLYLINE");
        ent->X0 = ent->Y0 = 0;
        // A g70 of 1 marks the POLYLINE as closed, so the first point is not repeated at the end.
        // Polygons are closed in any case, other shapes only after a path record set FigureClosed.
        if (polygon)
            ent->g70 = 1;
        else if (bezier) {
            if (S.FigureClosed)
                ent->g70 = 1;
        } else
            ent->g70 = S.FigureClosed ? 1 : 0;
        ent->LineType = m_dxf.CurrentLineType;
        ent->LineTypeScale = S.LineTypeScale;
        return ent;
    };
    if (poly) {
        // Each part becomes a POLYLINE of its own, since joined in one they would be linked by
        // lines that the page does not have.
        for (const TDxfParam& p : e.ListParams) {
            const TPolyline* pl = std::get_if<TPolyline>(&p);
            if (!pl)
                continue;
            bool inBlock = false;
            TDxfEntity* ent = start(inBlock);
            if (!ent)
                return;
            for (const TCoordinate& c : pl->TabCoord)
                addVertex(*ent, inBlock, Transform(c.X, c.Y), false, true);
        }
        return;
    }
    std::vector<TCoordinate> pts;
    pts.reserve(e.ListParams.size() + 1);
    // The "to" records begin at the current position. It is kept with Y up while record points
    // have Y down: (10, -20) is put back as (10, 20) before Transform.
    if (to)
        pts.push_back({S.CurrentPos.X, -S.CurrentPos.Y});
    for (const TDxfParam& p : e.ListParams)
        if (const TCoordinate* c = std::get_if<TCoordinate>(&p))
            pts.push_back(*c);
    // More than one point means the record brought points of its own; otherwise the position
    // stays.
    if (to && pts.size() > 1)
        S.CurrentPos = {pts.back().X, -pts.back().Y};
    // A Bézier is written as straight vertices along its curve.
    if (bezier)
        pts = flattenBezier(pts);
    bool inBlock = false;
    TDxfEntity* ent = start(inBlock);
    if (!ent)
        return;
    for (const TCoordinate& c : pts)
        addVertex(*ent, inBlock, Transform(c.X, c.Y), bezier, !(t == 2 || t == 85));
}

// ---- rectangles, rounded rectangles and lines

void TDxfPageWriter::rectangle(TElementDessin& e, bool rounded)
{
    const TRectangle* box = param<TRectangle>(e);
    if (!box || S.DoNothing)
        return;
    // Each corner goes through Transform by itself, none being derived from the others, so a
    // transform that turns the box keeps its shape.
    const TCoordinate lb = Transform(box->Left, box->Bottom), rb = Transform(box->Right, box->Bottom),
                      lt = Transform(box->Left, box->Top), rt = Transform(box->Right, box->Top);
    if (rounded || (S.BrushColor != -1 && !S.BkTransparent)) {
        bool inBlock = false;
        if (TDxfEntity* s = newEntity(inBlock, true)) {
            s->EntityType = QStringLiteral("SOLID");
            const TCoordinate a = place(lb, inBlock), b = place(rb, inBlock), c = place(lt, inBlock),
                              d = place(rt, inBlock);
            // DXF expects the corners of a SOLID in zigzag order, the third one above the first;
            // in outline order the fill would come out as two crossed triangles.
            s->X0 = a.X, s->Y0 = a.Y, s->X1 = b.X, s->Y1 = b.Y, s->X2 = c.X, s->Y2 = c.Y, s->X3 = d.X, s->Y3 = d.Y;
            s->Z0 = s->Z1 = s->Z2 = s->Z3 = 0;
        }
    }
    const TCoordinate lines[4][2] = {{lb, rb}, {rb, rt}, {lt, lb}, {rt, lt}};
    for (const auto& l : lines) {
        bool inBlock = false;
        TDxfEntity* ent = newEntity(inBlock);
        // The answer would be the same for the remaining sides, so the loop stops.
        if (!ent)
            return;
        ent->EntityType = QStringLiteral("LINE");
        const TCoordinate a = place(l[0], inBlock), b = place(l[1], inBlock);
        ent->X0 = a.X, ent->Y0 = a.Y, ent->X1 = b.X, ent->Y1 = b.Y;
    }
}

void TDxfPageWriter::lineTo(TElementDessin& e)
{
    const TCoordinate* p = param<TCoordinate>(e);
    if (!p)
        return;
    // Y is turned up here, as CurrentPos is kept; TransformPos takes points in that form, whereas
    // Transform takes those of the record.
    const TCoordinate end{p->X, -p->Y};
    bool inBlock = false;
    if (TDxfEntity* ent = newEntity(inBlock)) {
        ent->LineType = m_dxf.CurrentLineType;
        ent->LineTypeScale = S.LineTypeScale;
        ent->EntityType = QStringLiteral("LINE");
        const TCoordinate a = place(TransformPos(S.CurrentPos), inBlock), b = place(TransformPos(end), inBlock);
        ent->X0 = a.X, ent->Y0 = a.Y, ent->X1 = b.X, ent->Y1 = b.Y;
    }
    // Moved even when no entity was made, so that the next line starts at the right place after a
    // stretch kept out of the drawing.
    S.CurrentPos = end;
}

void TDxfPageWriter::deleteObject(TElementDessin& e)
{
    const TObjetRef* o = param<TObjetRef>(e);
    if (!o || !ObjectTable)
        return;
    for (auto it = ObjectTable->begin(); it != ObjectTable->end(); ++it)
        if (it->hd == o->hd) {
            // Removes the first object with this handle and leaves at once, as the iterator no
            // longer holds after the erase.
            ObjectTable->erase(it);
            return;
        }
}

// ---- ellipses and arcs

namespace {

// The end of the major axis relative to the centre, the axis ratio g40 as DXF wants it, and `r`,
// the height over the width, which also tells arc() which axis is the major one.
struct TEllipseAxes {
    double X1, Y1, g40;
    float r;
};

TEllipseAxes axes(const TRectangle& b, const TDxfDrawingState& s)
{
    const double h = (double(b.Left) - b.Right) / 2, v = (double(b.Bottom) - b.Top) / 2;
    const double sx = double(s.eM12) * s.eM12 + double(s.eM11) * s.eM11;
    const double sy = double(s.eM21) * s.eM21 + double(s.eM22) * s.eM22;
    float r = 0;
    // Leaves r at 0 for a box without width or a transform without X scale, which avoids a
    // division by zero.
    if (b.Left != b.Right && sx > 0 && sy >= 0)
        r = float(std::sqrt(std::pow(v, 2) * sy) / std::sqrt(std::pow(h, 2) * sx));
    const double scale = std::sqrt(sx);
    const double halfW = std::fabs(double(b.Left) - b.Right) / 2 * scale;
    const double halfH = std::fabs(double(b.Bottom) - b.Top) / 2 * scale;
    // DXF wants the ratio of minor to major axis, at most 1, so a tall box uses its vertical axis.
    // Without scaling, a box 40 wide and 80 high gives r = 2, an axis of 40 upwards and a ratio of
    // 0.5.
    if (r > 1)
        return {1e-10, halfH, 1.0 / r, r};
    if (std::pow(h, 2) * sx == 0)
        return {1e-10, halfH, double(r), r};
    return {halfW, 1e-10, double(r), r};
}

// The angle of a radial point around the centre, counter-clockwise with Y up.
double radialAngle(double px, double py, double cx, double cy)
{
    // The result lies between -pi and pi. Around a centre (0, 0) with Y down, the point (-1, -1)
    // at the upper left gives 45 + 90 = 135 degrees, and (-1, 1) gives -45 - 90 = -135.
    if (px > cx)
        return std::atan((cy - py) / (px - cx));
    if (px < cx) {
        if (py < cy)
            return std::atan((px - cx) / (py - cy)) + kHalfPi;
        if (py == cy)
            return kPi;
        return std::atan((px - cx) / (py - cy)) - kHalfPi;
    }
    // Straight above or below the centre.
    if (py < cy)
        return kHalfPi;
    if (py > cy)
        return -kHalfPi;
    // A point on the centre has no direction and counts as angle 0.
    return 0;
}

} // namespace

void TDxfPageWriter::ellipse(TElementDessin& e)
{
    const TRectangle* b = param<TRectangle>(e);
    if (!b)
        return;
    bool inBlock = false;
    TDxfEntity* ent = newEntity(inBlock);
    if (!ent)
        return;
    ent->EntityType = QStringLiteral("ELLIPSE");
    const TCoordinate c = place(Transform((double(b->Left) + b->Right) / 2, (double(b->Top) + b->Bottom) / 2), inBlock);
    ent->X0 = c.X;
    ent->Y0 = c.Y;
    // The parameters run over a full turn, from almost 0 to 2 pi, which makes the ellipse
    // complete.
    ent->g41 = 1e-9;
    ent->g42 = 2 * kPi;
    ent->LineType = m_dxf.CurrentLineType;
    const TEllipseAxes a = axes(*b, S);
    ent->X1 = a.X1;
    ent->Y1 = a.Y1;
    ent->g40 = a.g40;
}

void TDxfPageWriter::arc(TElementDessin& e, bool to)
{
    const TRectangle* b = param<TRectangle>(e);
    // The record holds the box first, then the start and the stop point; with one of them absent
    // nothing is drawn or moved.
    const TCoordinate* start = param<TCoordinate>(e, 1);
    const TCoordinate* stop = param<TCoordinate>(e, 2);
    if (!b || !start || !stop)
        return;
    if (to)
        S.CurrentPos = {start->X, -start->Y};
    const double cx = (double(b->Left) + b->Right) / 2, cy = (double(b->Top) + b->Bottom) / 2;
    bool inBlock = false;
    if (TDxfEntity* ent = newEntity(inBlock)) {
        ent->EntityType = QStringLiteral("ELLIPSE");
        const TCoordinate c = place(Transform(cx, cy), inBlock);
        ent->X0 = c.X;
        ent->Y0 = c.Y;
        ent->LineType = m_dxf.CurrentLineType;
        double g41 = radialAngle(start->X, start->Y, cx, cy), g42 = radialAngle(stop->X, stop->Y, cx, cy);
        // Equal directions mean the whole ellipse. The end is then set a full turn after the
        // start, as two equal parameters would give no length.
        const bool whole = g41 == g42;
        const TEllipseAxes a = axes(*b, S);
        ent->X1 = a.X1;
        ent->Y1 = a.Y1;
        ent->g40 = a.g40;
        // The directions become the ellipse's parameters: measured from the
        // major axis and through the axis ratio (a circle keeps its angles).
        const double major = a.r > 1 ? kHalfPi : 0.0;
        const double ratio = a.g40 > 0 ? a.g40 : 1.0;
        auto parameter = [&](double angle) {
            const double rel = angle - major;
            // In a box 40 wide and 80 high the major axis is at 90 degrees and the ratio 0.5: a
            // direction of 45 degrees is -45 from that axis and becomes a parameter of about -63.4
            // degrees.
            return std::atan2(std::sin(rel), ratio * std::cos(rel));
        };
        g41 = parameter(g41);
        g42 = whole ? g41 + 2 * kPi : parameter(g42);
        ent->g41 = g41;
        ent->g42 = g42;
    }
    S.CurrentPos = {stop->X, -stop->Y};
}

} // namespace fer
