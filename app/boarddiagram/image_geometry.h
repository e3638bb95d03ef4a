#pragma once
// The geometry of the pictures over the board diagram's columns: turned
// rectangles and their hit tests, the angle of the pointer about a picture,
// the grips of the selected picture, and a picture's move, resize or turn as
// the pointer drags it. Angles are in degrees, a positive angle turning
// clockwise on screen (y downwards). Rectangles hold Left <= x < Right.
#include "records/diagram_image.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

namespace fer {

// The centre of a rectangle: (Left + Width div 2, Top + Height div 2).
QPoint RectCentre(const QRect& r);
// A point turned about a centre; sine, cosine and differences taken to four
// decimals, the results truncated.
QPoint RotatePoint(const QPoint& p, const QPoint& centre, double angle);
// The corners: top-left, top-right, bottom-right, bottom-left (Right and
// Bottom being the first coordinates outside).
std::array<QPoint, 4> RectPoints(const QRect& r);
// The smallest rectangle holding every point (Right the largest x); an empty
// set gives the empty rectangle at 0, 0.
QRect PointsBounds(const std::vector<QPoint>& points);
// Points turned about the centre of their bounds.
std::vector<QPoint> RotatePoints(const std::vector<QPoint>& points, double angle);
// The bounds of a rectangle turned about its centre.
QRect RotatedRectBounds(const QRect& r, double angle);
// Whether a point lies in the bounds of a rectangle turned by `angle` (the
// rectangle itself for 0).
bool PtInRotatedRect(const QPoint& p, const QRect& r, double angle);
// The angle of a point about the centre of a rectangle, counter-clockwise from
// the right, 0 to 360; 0 at the centre.
int AngleOfPoint(const QPoint& p, const QRect& r);

// What a press on the selected picture starts.
enum TImageCaptureKind : uint8_t {
    icNone = 0,
    icMove = 1,
    icTopLeft = 2,
    icTopRight = 3,
    icBottomRight = 4,
    icBottomLeft = 5,
    icTop = 6,
    icBottom = 7,
    icRight = 8,
    icLeft = 9,
    icRotate = 10
};

// The hit rectangles of the grips, as last drawn (empty: not drawn).
struct TImageGrips {
    std::array<QRect, 11> rect{}; // by capture kind; [0] and [1] unused
    // The anchors (grip centres) of the drawn grips, for the drawing.
    std::array<QPoint, 11> anchor{};
};

// The grips of a picture's rectangle turned by `angle`: corner squares,
// edge squares for a picture that does not keep its proportions, the turning
// grip for a drawing that may turn. A grip's half-size is cellHeight div 10.
TImageGrips ImageGrips(const QRect& rect, double angle, int cellHeight, bool keepsProportions, bool turnable);
// The grip (or the body) under the pointer; icNone when none. Tested as the
// corners (bottom-left, bottom-right, top-left, top-right), the turning grip,
// the edges (top, bottom, left, right), then the body.
TImageCaptureKind GripHit(const TImageGrips& grips, const QPoint& p, const QRect& rect, double angle,
                          bool keepsProportions, bool turnable);

// A drag of the selected picture, from the press to the release. The record
// and its drawn rectangle are changed at each step.
class TImageCapture {
public:
    // The press: `kind` from the grip test, the picture's record, its drawn
    // rectangle, the cell height.
    void Start(TImageCaptureKind kind, const QPoint& p, const TInsertImgEx& image, const QRect& rect, int cellHeight);
    // One step of the drag; true when the record or the rectangle changed.
    bool Move(const QPoint& p, TInsertImgEx& image, QRect& rect);
    // The release; true when the drag changed the picture (a turn is given
    // to the record then).
    bool End(TInsertImgEx& image, const QRect& rect);

    TImageCaptureKind Kind() const { return m_kind; }
    bool Active() const { return m_kind != icNone; }
    bool Modified() const { return m_modified; }
    // The rectangle the picture had at the press, widened for its repaint.
    QRect SaveRect() const { return m_saveRect; }
    // The angle a release would give the picture (a turn).
    int PendingAngle(const QRect& rect) const;
    // The pointer during a turn.
    QPoint MovePoint() const { return m_movePoint; }

private:
    TImageCaptureKind m_kind = icNone;
    bool m_keeps = false;
    int m_cell = 30;
    QPoint m_delta, m_oldPos, m_originPoint, m_movePoint;
    int m_widthOrig = 0, m_heightOrig = 0;
    QRect m_pressRect, m_saveRect;
    bool m_modified = false;
};

// The status text of a picture: "Circuit:… Schéma:… X: Y: H: L: Px: Py:"; empty
// for an empty file name.
QString ImageStatusText(const QString& circuit, const QString& fileName, const QRect& rect, int x0, int y0,
                        float proportionX, float proportionY);

} // namespace fer
