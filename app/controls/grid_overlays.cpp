/*
 * Provides two child widgets that draw over a grid's viewport while mouse input passes through to
 * the cells. One covers the viewport and hands its painting to a callback; the other is a small
 * mark, hidden until placed at a point.
 */
#include "controls/grid_overlays.h"

#include <QMoveEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>

namespace fer {

namespace {
void MakeOverlay(QWidget* w)
{
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    w->setAttribute(Qt::WA_NoSystemBackground);
    w->setAutoFillBackground(false);
    w->setFocusPolicy(Qt::NoFocus);
}
} // namespace

TGridPaintLayer::TGridPaintLayer(QWidget* viewport, std::function<void(QPainter&, const QRect&)> paint)
    : QWidget(viewport), m_paint(std::move(paint))
{
    MakeOverlay(this);
    setGeometry(viewport->rect());
    show();
}

void TGridPaintLayer::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    // The callback gets only the area due for repainting, in the layer's own coordinates.
    m_paint(p, event->rect());
}

void TGridPaintLayer::moveEvent(QMoveEvent* event)
{
    // The move back raises a second event at (0, 0), which fails the test and ends the recursion.
    QWidget::moveEvent(event);
    // Scrolling the cells moves the viewport's children: the layer stays over the whole viewport.
    if (event->pos() != QPoint(0, 0))
        move(0, 0);
}

TPanMark::TPanMark(QWidget* viewport) : QWidget(viewport)
{
    MakeOverlay(this);
    resize(24, 24);
    hide();
}

void TPanMark::ShowAt(const QPoint& start)
{
    // The offset of 11 puts the start point at the middle of the 24-pixel mark.
    move(start - QPoint(11, 11));
    raise();
    show();
}

void TPanMark::paintEvent(QPaintEvent*)
{
    // A ring with four arrow heads: scrolling goes every way from here.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
    p.setBrush(Qt::black);
    const QPoint c(12, 12);
    for (int k = 0; k < 4; ++k) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(90.0 * k);
        // One upward arrow head is turned in quarter steps; at k = 1 its tip lands at (20, 12), on
        // the right.
        p.drawPolygon(t.map(QPolygon({QPoint(0, -8), QPoint(-3, -4), QPoint(3, -4)})));
    }
    p.drawEllipse(c, 1, 1);
}

} // namespace fer
