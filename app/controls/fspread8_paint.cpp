// The grid's painting: the busy cursor during a repaint of nearly the whole
// client area, the host's decoration after the cells (OnPaint), owner-drawn
// cells (OnDrawItem) and the print of the client area.
#include "controls/fspread8.h"
#include "controls/grid_overlays.h"

#include "helpers/busy_cursor.h"

#include <QPainter>
#include <QTimer>

namespace fer {

using namespace platform::spread;

bool TCustomFSpread8::IsFullRepaint(const QRect& update, const QSize& client)
{
    return update.width() > client.width() * 9 / 10 && update.height() > client.height() * 9 / 10;
}

void TCustomFSpread8::DoPaint(QPainter& canvas, const QRect& rect)
{
    if (FUpdateCount > 0)
        return;
    if (OnPaint)
        OnPaint(this, canvas, rect);
}

void TCustomFSpread8::createPaintLayers()
{
    if (!m_view)
        return;
    FPaintLayer = new TGridPaintLayer(m_view->viewport(), [this](QPainter& p, const QRect& r) { paintOver(p, r); });
}

void TCustomFSpread8::beginGridPaint(const QRect& update)
{
    FGridPainting = true;
    if (!FPaintBusy && m_view && IsFullRepaint(update, m_view->viewport()->size())) {
        BeginBusyCursor();
        FPaintBusy = true;
        // Ends with the decoration, or at the next idle time when nothing is drawn over the cells.
        QTimer::singleShot(0, this, [this]() { endGridPaint(); });
    }
}

void TCustomFSpread8::paintOver(QPainter& painter, const QRect& rect)
{
    if (OnPaint)
        DoPaint(painter, rect.adjusted(-2, -2, 2, 2));
    FNoRepaint = false;
    endGridPaint();
}

void TCustomFSpread8::endGridPaint()
{
    if (FPaintBusy) {
        FPaintBusy = false;
        EndBusyCursor();
    }
    FGridPainting = false;
}

void TCustomFSpread8::PrintClient(QPainter& painter)
{
    HandleNeeded();
    if (m_view)
        m_view->render(&painter);
}

intptr_t TCustomFSpread8::drawItem(const SS_DrawItemPacket* p)
{
    if (!OnDrawItem || p == nullptr)
        return 0; // the library draws the cell itself
    try {
        const QRect rect(QPoint(p->Rect[0], p->Rect[1]), QPoint(p->Rect[2] - 1, p->Rect[3] - 1));
        const QString data = p->Data != nullptr ? QString::fromUtf16(p->Data) : QString();
        OnDrawItem(this, p->Col, p->Row, p->DC, rect, p->Style, data);
        return 1;
    } catch (...) {
        return 0; // the library draws the cell
    }
}

} // namespace fer
