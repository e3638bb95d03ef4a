#include "function_pictures.h"

#include "selectivity_model.h"

#include <QPainter>
#include <QPainterPath>

namespace gradimo {

namespace {

// A device on the line between y0 and y1 at x: its contact drawn open at
// 30 degrees, with the cross of a breaker's tripping or without it (a switch).
void DrawDevice(QPainter& p, double x, double y0, double y1, bool breaker, bool opens)
{
    const double h = y1 - y0;
    p.drawLine(QPointF(x, y0), QPointF(x, y0 + 0.3 * h));
    p.drawLine(QPointF(x, y0 + 0.7 * h), QPointF(x, y1));
    // The moving contact: closed on the line, or swung open when the device opens.
    const QPointF pivot(x, y0 + 0.7 * h);
    const QPointF tip = opens ? QPointF(x - 0.28 * h, y0 + 0.36 * h) : QPointF(x, y0 + 0.3 * h);
    p.drawLine(pivot, tip);
    if (breaker) {
        const double c = 0.07 * h;
        const QPointF m(x, y0 + 0.3 * h);
        p.drawLine(m + QPointF(-c, -c), m + QPointF(c, c));
        p.drawLine(m + QPointF(-c, c), m + QPointF(c, -c));
    }
}

// A fault below the line: a zigzag ending in an arrow head.
void DrawFault(QPainter& p, double x, double y, double s)
{
    QPainterPath path(QPointF(x - s, y));
    path.lineTo(QPointF(x + s, y + s));
    path.lineTo(QPointF(x - s, y + 2 * s));
    path.lineTo(QPointF(x + 0.2 * s, y + 3 * s));
    p.drawPath(path);
    p.drawLine(QPointF(x + 0.2 * s, y + 3 * s), QPointF(x - 0.6 * s, y + 2.6 * s));
    p.drawLine(QPointF(x + 0.2 * s, y + 3 * s), QPointF(x + 0.3 * s, y + 2.2 * s));
}

} // namespace

QPixmap FunctionPicture(int function, QSize size)
{
    if (function < kAssociation || function > kReinforced)
        function = kAssociation;
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double x = 0.55 * w;
    QPen line(Qt::black, std::max(1.5, w / 60.0));
    p.setPen(line);
    // The supply's bar at the top.
    p.drawLine(QPointF(0.3 * w, 0.06 * h), QPointF(0.8 * w, 0.06 * h));
    const double upTop = 0.06 * h, upBottom = 0.38 * h, downTop = 0.44 * h, downBottom = 0.76 * h;
    p.drawLine(QPointF(x, upBottom), QPointF(x, downTop));
    const bool selective = function == kSelectivity || function == kReinforced;
    // Only the downstream device opens on its fault when the pair is selective.
    DrawDevice(p, x, upTop, upBottom, true, false);
    DrawDevice(p, x, downTop, downBottom, function != kCoordination, selective);
    p.drawLine(QPointF(x, downBottom), QPointF(x, 0.82 * h));
    if (selective || function == kCoordination) {
        p.setPen(QPen(QColor(200, 0, 0), line.widthF()));
        DrawFault(p, x, 0.84 * h, 0.035 * h);
        p.setPen(line);
    }
    // Association: the upstream breaker backs the downstream one up, a brace
    // joining both devices.
    if (function == kAssociation || function == kReinforced || function == kCoordination) {
        QPen brace(QColor(0, 70, 160), line.widthF());
        p.setPen(brace);
        const double bx = 0.2 * w;
        QPainterPath path(QPointF(bx + 0.08 * w, 0.16 * h));
        path.quadTo(QPointF(bx, 0.16 * h), QPointF(bx, 0.3 * h));
        path.lineTo(QPointF(bx, 0.52 * h));
        path.quadTo(QPointF(bx, 0.66 * h), QPointF(bx + 0.08 * w, 0.66 * h));
        p.drawPath(path);
        p.drawLine(QPointF(bx + 0.08 * w, 0.66 * h), QPointF(bx + 0.03 * w, 0.63 * h));
        p.drawLine(QPointF(bx + 0.08 * w, 0.66 * h), QPointF(bx + 0.03 * w, 0.69 * h));
        p.setPen(line);
    }
    return picture;
}

} // namespace gradimo
