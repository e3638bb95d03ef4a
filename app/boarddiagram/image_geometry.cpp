/*
 * Places, turns and hit-tests a picture's rectangle in whole pixels, and turns a mouse drag into
 * changes of its record. ImageGrips lays out the grips, GripHit names the one under the pointer,
 * and that kind goes to TImageCapture::Start. Each Move then changes the record and the rectangle
 * together, while a turn stays pending until End writes its angle. Positions in the record are per
 * cent of three cell heights across and ten down; sizes are per cent of the reference size at a
 * cell height of 30.
 */
#include "boarddiagram/image_geometry.h"

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

int Round(double v) { return int(std::nearbyint(v)); }

constexpr double kPi = 3.14159265358979323846;

// A value in fixed point with four decimals.
int64_t Fixed4(double v) { return int64_t(std::nearbyint(v * 10000.0)); }

// The rectangle's Right and Bottom (the first coordinates outside).
int RightOf(const QRect& r) { return r.left() + r.width(); }
int BottomOf(const QRect& r) { return r.top() + r.height(); }

QRect FromEdges(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

QRect GripRect(const QPoint& c, int s) { return QRect(c.x() - s, c.y() - s, 2 * s, 2 * s); }

} // namespace

QPoint RectCentre(const QRect& r) { return QPoint(r.left() + r.width() / 2, r.top() + r.height() / 2); }

// With y downwards, (10, 0) turned by 90 about (0, 0) has sine 10000 and cosine 0, so x = 0 and y
// = 100000 * 10000 / 100000000 = 10: clockwise on screen.
QPoint RotatePoint(const QPoint& p, const QPoint& centre, double angle)
{
    const double rad = angle * kPi / 180.0;
    const int64_t s = Fixed4(std::sin(rad)), c = Fixed4(std::cos(rad));
    const int64_t dx = int64_t(p.x() - centre.x()) * 10000, dy = int64_t(p.y() - centre.y()) * 10000;
    // The products are in 10^-8; integer division truncates as Trunc does.
    const int64_t x = (dx * c - dy * s) / 100000000;
    const int64_t y = (dx * s + dy * c) / 100000000;
    return QPoint(centre.x() + int(x), centre.y() + int(y));
}

std::array<QPoint, 4> RectPoints(const QRect& r)
{
    const int right = RightOf(r), bottom = BottomOf(r);
    return {QPoint(r.left(), r.top()), QPoint(right, r.top()), QPoint(right, bottom), QPoint(r.left(), bottom)};
}

QRect PointsBounds(const std::vector<QPoint>& points)
{
    if (points.empty())
        return QRect(0, 0, 0, 0);
    int left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return FromEdges(left, top, right, bottom);
}

std::vector<QPoint> RotatePoints(const std::vector<QPoint>& points, double angle)
{
    const QPoint centre = RectCentre(PointsBounds(points));
    std::vector<QPoint> out;
    out.reserve(points.size());
    for (const QPoint& p : points)
        out.push_back(RotatePoint(p, centre, angle));
    return out;
}

// A 100 x 20 rectangle at 0, 0 turned by 90 about its centre (50, 10) gives left 40, top -40,
// width 20, height 100.
QRect RotatedRectBounds(const QRect& r, double angle)
{
    const QPoint centre = RectCentre(r);
    std::vector<QPoint> points;
    for (const QPoint& p : RectPoints(r))
        points.push_back(RotatePoint(p, centre, angle));
    return PointsBounds(points);
}

// The test is against the upright bounds, so a point beside a tilted picture but inside its bounds
// still counts as a hit.
bool PtInRotatedRect(const QPoint& p, const QRect& r, double angle)
{
    const QRect box = angle == 0 ? r : RotatedRectBounds(r, angle);
    return p.x() >= box.left() && p.x() < RightOf(box) && p.y() >= box.top() && p.y() < BottomOf(box);
}

int AngleOfPoint(const QPoint& p, const QRect& r)
{
    const QPoint c = RectCentre(r);
    if (p == c)
        return 0;
    double dx = double(Fixed4(p.x() - c.x())) / 10000.0;
    const double dy = double(Fixed4(c.y() - p.y())) / 10000.0;
    if (dx == 0)
        dx = 0.001;
    double theta = std::atan(std::fabs(dy / dx));
    // The arctangent of the absolute ratio lies in the first quadrant; the signs of dx and dy move
    // it to the right one. Straight below the centre, dx is 0.001 and dy negative: 360 - 90 = 270.
    if (dx < 0 && dy < 0)
        theta += kPi;
    else if (dx < 0)
        theta = kPi - theta;
    else if (dy < 0)
        theta = 2 * kPi - theta;
    return Round(theta * 180.0 / kPi);
}

TImageGrips ImageGrips(const QRect& rect, double angle, int cellHeight, bool keepsProportions, bool turnable)
{
    TImageGrips g;
    const int s = cellHeight / 10;
    const QPoint c = RectCentre(rect);
    const int right = RightOf(rect), bottom = BottomOf(rect);
    // Anchors are given on the unturned rectangle and turned here, so the grips follow the
    // picture. At a cell height of 30 the half-size is 3: a corner grip is 6 pixels wide, the
    // turning grip 8 and 9 pixels above the top edge. A grip not put keeps an empty rectangle,
    // which GripHit skips.
    const auto put = [&](TImageCaptureKind kind, const QPoint& anchor, int widen) {
        const QPoint at = RotatePoint(anchor, c, angle);
        g.anchor[kind] = at;
        g.rect[kind] = GripRect(at, s).adjusted(-widen, -widen, widen, widen);
    };
    put(icTopLeft, QPoint(rect.left(), rect.top()), 0);
    put(icBottomLeft, QPoint(rect.left(), bottom), 0);
    put(icTopRight, QPoint(right, rect.top()), 0);
    put(icBottomRight, QPoint(right, bottom), 0);
    if (!keepsProportions) {
        put(icTop, QPoint(c.x(), rect.top()), 0);
        put(icLeft, QPoint(rect.left(), c.y()), 0);
        put(icRight, QPoint(right, c.y()), 0);
        put(icBottom, QPoint(c.x(), bottom), 0);
    }
    if (turnable)
        put(icRotate, QPoint(c.x(), rect.top() - 3 * s), 1);
    return g;
}

TImageCaptureKind GripHit(const TImageGrips& grips, const QPoint& p, const QRect& rect, double angle,
                          bool keepsProportions, bool turnable)
{
    const auto in = [&](TImageCaptureKind k) {
        const QRect& r = grips.rect[k];
        return !r.isEmpty() && p.x() >= r.left() && p.x() < RightOf(r) && p.y() >= r.top() && p.y() < BottomOf(r);
    };
    for (const TImageCaptureKind k : {icBottomLeft, icBottomRight, icTopLeft, icTopRight})
        if (in(k))
            return k;
    if (turnable && in(icRotate))
        return icRotate;
    if (!keepsProportions)
        for (const TImageCaptureKind k : {icTop, icBottom, icLeft, icRight})
            if (in(k))
                return k;
    return PtInRotatedRect(p, rect, angle) ? icMove : icNone;
}

void TImageCapture::Start(TImageCaptureKind kind, const QPoint& p, const TInsertImgEx& image, const QRect& rect,
                          int cellHeight)
{
    m_kind = kind;
    m_keeps = bool(image.Proportional);
    m_cell = std::max(1, cellHeight);
    m_modified = false;
    m_pressRect = rect;
    const int w = m_cell / 10;
    m_saveRect = rect.adjusted(-w, -w, w, w);
    // The pointer's offset from the picture's position in pixels, so that a move does not jump to
    // the pointer. At a cell height of 30, x0 = 50 is 50 * 90 / 100 = 45 pixels and y0 = 10 is 30.
    m_delta = QPoint(p.x() - Round(image.x0 * m_cell * 3.0 / 100.0), p.y() - Round(image.y0 * m_cell * 10.0 / 100.0));
    m_widthOrig = image.Width;
    m_heightOrig = image.Height;
    m_oldPos = p;
    m_originPoint = m_movePoint = RectCentre(rect);
}

// AngleOfPoint runs counter-clockwise from the right, the record's angle clockwise from the top: a
// pointer straight above gives 0, to the right 90, to the left -90.
int TImageCapture::PendingAngle(const QRect& rect) const { return 90 - AngleOfPoint(m_movePoint, rect); }

bool TImageCapture::Move(const QPoint& p, TInsertImgEx& image, QRect& rect)
{
    if (m_kind == icNone)
        return false;
    if (m_kind == icRotate) {
        if (p == m_movePoint)
            return false;
        m_movePoint = p;
        m_modified = true;
        return true;
    }
    // A step counts when the pointer moved in X or in Y.
    if (p == m_oldPos)
        return false;
    // This relies on the order of the enum: kinds up to icBottomLeft are the body and the corners,
    // the ones after it the edges, which a proportional picture does not offer.
    const bool live = m_keeps ? m_kind <= icBottomLeft : m_kind <= icLeft;
    if (!live)
        return false;
    m_oldPos = p;
    const double colWidth = m_cell * 3.0, rowsHeight = m_cell * 10.0;
    if (m_kind == icMove) {
        const QPoint oldPx(Round(image.x0 * colWidth / 100.0), Round(image.y0 * rowsHeight / 100.0));
        image.x0 = int16_t(Round((p.x() - m_delta.x()) * 100.0 / colWidth));
        image.y0 = int16_t(Round((p.y() - m_delta.y()) * 100.0 / rowsHeight));
        const QPoint newPx(Round(image.x0 * colWidth / 100.0), Round(image.y0 * rowsHeight / 100.0));
        // The rectangle moves by the difference of the rounded record positions, not by the
        // pointer's own step, so it stays where the record would draw it.
        rect.translate(newPx - oldPx);
        m_modified = true;
        return true;
    }
    // Which edges follow the pointer; the others stay where the press found them.
    const bool left = m_kind == icTopLeft || m_kind == icBottomLeft || m_kind == icLeft;
    const bool right = m_kind == icTopRight || m_kind == icBottomRight || m_kind == icRight;
    const bool top = m_kind == icTopLeft || m_kind == icTopRight || m_kind == icTop;
    const bool bottom = m_kind == icBottomLeft || m_kind == icBottomRight || m_kind == icBottom;
    const int L = m_pressRect.left(), T = m_pressRect.top(), R = RightOf(m_pressRect), B = BottomOf(m_pressRect);
    const int wo = std::max(1, m_widthOrig), ho = std::max(1, m_heightOrig);
    const int minW = Round(wo * 2 / 100.0), maxW = Round(wo * 9500 / 100.0);
    const int minH = Round(ho * 2 / 100.0), maxH = Round(ho * 9500 / 100.0);
    // The pointer's distances from the fixed edges, kept within 2 % and 9500 % of the reference size.
    int w = R - L, h = B - T;
    if (left)
        w = std::clamp(R - p.x(), minW, maxW);
    if (right)
        w = std::clamp(p.x() - L, minW, maxW);
    if (top)
        h = std::clamp(B - p.y(), minH, maxH);
    if (bottom)
        h = std::clamp(p.y() - T, minH, maxH);
    // The zoom is taken out of the stored per cent: 400 pixels of a reference width of 800 are 50
    // % at a cell height of 30, but 25 % at 60.
    const double zoom = m_cell / 30.0;
    const bool corner = (left || right) && (top || bottom);
    int newW = w, newH = h;
    // The larger of the two distances leads and the other follows the reference ratio. With a
    // reference of 800 x 400 and a pointer at 200 x 50, the height becomes 200 * 400 / 800 = 100
    // and both proportions 25 %.
    if (corner && m_keeps) {
        if (h >= w)
            newW = Round(double(h) * wo / ho);
        else
            newH = Round(double(w) * ho / wo);
        const bool byHeight = m_kind == icBottomRight ? newW >= newH : h >= newH;
        const double pct = byHeight ? newH * 100.0 / ho : newW * 100.0 / wo;
        image.ProportionX = image.ProportionY = float(std::max(1.0, pct / zoom));
    } else {
        if (left || right)
            image.ProportionX = float(std::max(1.0, newW * 100.0 / wo / zoom));
        if (top || bottom)
            image.ProportionY = float(std::max(1.0, newH * 100.0 / ho / zoom));
    }
    const int nl = left ? R - newW : L, nr = left ? R : L + newW;
    const int nt = top ? B - newH : T, nb = top ? B : T + newH;
    // A moving left or top edge moves the picture's position with it.
    const int x0Press = Round(image.x0 * colWidth / 100.0), y0Press = Round(image.y0 * rowsHeight / 100.0);
    if (left)
        image.x0 = int16_t(Round((x0Press + nl - rect.left()) * 100.0 / colWidth));
    if (top)
        image.y0 = int16_t(Round((y0Press + nt - rect.top()) * 100.0 / rowsHeight));
    rect = FromEdges(nl, nt, nr, nb);
    m_modified = true;
    return true;
}

bool TImageCapture::End(TInsertImgEx& image, const QRect& rect)
{
    const bool changed = m_modified;
    // Until here a turn has changed nothing in the record. A press released without a move leaves
    // the old angle.
    if (m_kind == icRotate && m_modified)
        image.AngleRotation = int16_t(PendingAngle(rect));
    m_kind = icNone;
    m_modified = false;
    return changed;
}

QString ImageStatusText(const QString& circuit, const QString& fileName, const QRect& rect, int x0, int y0,
                        float proportionX, float proportionY)
{
    if (fileName.isEmpty())
        return {};
    // The names go in as they are: a "%" in a file name is no placeholder.
    return QStringLiteral("Circuit:") + circuit + QStringLiteral(" Schéma:") + fileName +
           QString::asprintf(" X:%4d Y:%4d H:%4d L:%4d Px:%4.1f%% Py:%4.1f%%", x0, y0, rect.width(), rect.height(),
                             double(proportionX), double(proportionY));
}

} // namespace fer
