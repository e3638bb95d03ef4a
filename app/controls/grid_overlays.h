#pragma once
// Layers over a grid's cells: the host's paint decoration drawn after every
// repaint of the cells, and the mark of the point where panning started. Both
// let the mouse through and are no cell editors.
#include <QWidget>
#include <functional>

namespace fer {

class TGridPaintLayer : public QWidget {
public:
    // `paint` draws over the cells in the repainted rectangle.
    TGridPaintLayer(QWidget* viewport, std::function<void(QPainter&, const QRect&)> paint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    std::function<void(QPainter&, const QRect&)> m_paint;
};

class TPanMark : public QWidget {
public:
    explicit TPanMark(QWidget* viewport);
    // Shows the 24 x 24 mark with its top-left corner 11 pixels left of and above `start`.
    void ShowAt(const QPoint& start);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace fer
