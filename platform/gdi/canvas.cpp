#include "platform/gdi/canvas.h"

namespace platform {

void TCanvas::LineTo(int x, int y)
{
    m_painter.drawLine(m_penPos, QPoint(x, y));
    m_penPos = QPoint(x, y);
}

void TCanvas::SetPixel(int x, int y, const QColor& color)
{
    const QPen saved = m_painter.pen();
    m_painter.setPen(QPen(color, 0));
    m_painter.drawPoint(x, y);
    m_painter.setPen(saved);
}

} // namespace platform
