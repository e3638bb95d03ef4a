#pragma once
// A drawing surface with a pen position, as the program's drawing code
// expects of a canvas: MoveTo / LineTo and single pixels over a QPainter.
#include <QPainter>
#include <QPoint>

namespace platform {

class TCanvas {
public:
    explicit TCanvas(QPainter& painter) : m_painter(painter) {}

    QPainter& painter() { return m_painter; }
    QPoint PenPos() const { return m_penPos; }
    void MoveTo(int x, int y) { m_penPos = QPoint(x, y); }
    // Draws to (x, y), the end point excluded as the system's lines do; the pen moves there.
    void LineTo(int x, int y);
    void SetPixel(int x, int y, const QColor& color);
    QColor PenColor() const { return m_painter.pen().color(); }

private:
    QPainter& m_painter;
    QPoint m_penPos;
};

} // namespace platform
