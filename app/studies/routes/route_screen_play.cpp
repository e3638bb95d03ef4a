#include "studies/routes/route_screen_play.h"

#include "platform/gdi/text_widths.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile.h"
#include "platform/metafile/metafile_player.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fer {

namespace gdi = platform::gdi;
namespace emr = platform::emr;

void TRouteScreenPlay::Play(QPainter& painter, const platform::TMetafile& page, const QRectF& dest)
{
    m_font = nullptr;
    m_visibleKnown = false;
    m_pos = QPoint();
    // Qt's raster engine sends the pixels of an aliased cosmetic line one by
    // one through its span functions unless the painter holds a rectangular
    // clip, and writes them directly when it does. The lines are stepped the
    // same way in both cases (against the device's bounds, whatever the
    // clip), so a clip of the whole device leaves every pixel as it was and
    // plays a screenful of lines about five times faster.
    const bool clipToDevice = !painter.hasClipping() && painter.device() && painter.paintEngine() &&
                              painter.paintEngine()->type() == QPaintEngine::Raster;
    if (clipToDevice) {
        painter.save();
        const QTransform world = painter.worldTransform();
        painter.resetTransform();
        // The device's size in its pixels covers its logical size too.
        painter.setClipRect(QRect(0, 0, painter.device()->width(), painter.device()->height()));
        painter.setWorldTransform(world);
    }
    platform::PlayMetafile(painter, page, dest, [this](platform::TMetafilePlayer& player, platform::TMetaRecord& r) {
        return filter(player, r);
    });
    if (clipToDevice)
        painter.restore();
}

const QRectF& TRouteScreenPlay::visible(platform::TMetafilePlayer& player)
{
    if (m_visibleKnown)
        return m_visible;
    m_visibleKnown = true;
    m_visible = QRectF();
    const QPainter& p = player.Painter();
    bool invertible = false;
    const QTransform toPage = p.combinedTransform().inverted(&invertible);
    QRectF device;
    if (p.hasClipping())
        device = p.transform().map(p.clipBoundingRect()).boundingRect();
    else if (p.device())
        device = QRectF(0, 0, p.device()->width(), p.device()->height());
    // A margin of a few pixels for the pen's width and the text's antialiasing.
    const double px = std::max(1.0, p.pen().widthF()) + 2;
    if (invertible && !device.isEmpty())
        m_visible = toPage.mapRect(device.adjusted(-px, -px, px, px));
    return m_visible;
}

bool TRouteScreenPlay::filter(platform::TMetafilePlayer& player, platform::TMetaRecord& r)
{
    switch (r.Type) {
    case emr::HEADER:
    case emr::EOF_:
        return true;
    case emr::MOVETOEX:
        m_pos = r.P1;
        return true;
    case emr::LINETO: {
        const QPoint from = m_pos;
        m_pos = r.P1;
        const QRectF& shown = visible(player);
        const QRectF box(QPointF(std::min(from.x(), r.P1.x()), std::min(from.y(), r.P1.y())),
                         QPointF(std::max(from.x(), r.P1.x()) + 1, std::max(from.y(), r.P1.y()) + 1));
        // A line that does not show only moves the pen.
        if (!shown.isEmpty() && !shown.intersects(box))
            r.Type = emr::MOVETOEX;
        return true;
    }
    case emr::EXTTEXTOUTW:
        return !drawText(player, r);
    default:
        // Any other record may change the transform or the clip.
        m_visibleKnown = false;
        return true;
    }
}

bool TRouteScreenPlay::drawText(platform::TMetafilePlayer& player, const platform::TMetaRecord& r)
{
    platform::TCanvas& canvas = player.Canvas();
    QPainter& painter = player.Painter();
    const bool withRect = (r.Value & (gdi::ETO_CLIPPED | gdi::ETO_OPAQUE)) && !r.Box.IsEmpty();
    if (withRect || canvas.BkMode() == gdi::OPAQUE || canvas.Escapement() != 0 ||
        painter.transform().type() > QTransform::TxTranslate)
        return false;
    if (r.Text.isEmpty())
        return true;
    // Placed as the canvas places a text at its reference point, with the
    // metrics of the font and the text's width kept with it.
    const QFont& font = painter.font();
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    if (!m_font || m_fontDpi != dpi || !(m_lastFont == font)) {
        m_lastFont = font;
        m_fontDpi = dpi;
        TFontTexts& f = m_fonts[font.key() + QLatin1Char('\x1f') + QString::number(dpi)];
        if (f.height == 0) {
            const QFontMetricsF fm(font, painter.device());
            f.ascent = fm.ascent();
            f.descent = fm.descent();
            f.height = std::max(fm.height(), 1.0);
        }
        m_font = &f;
    }
    TFontTexts& f = *m_font;
    auto found = f.texts.find(r.Text);
    if (found == f.texts.end()) {
        if (m_kept >= kMaxTexts) {
            // Started again: the font entry itself stays.
            for (TFontTexts& other : m_fonts)
                other.texts.clear();
            m_kept = 0;
        }
        TText t;
        t.text = QStaticText(r.Text);
        t.text.setTextFormat(Qt::PlainText);
        t.text.prepare(QTransform(), font);
        t.width = platform::TextAdvance(QFontMetricsF(font, painter.device()), font, painter.device(), r.Text);
        found = f.texts.insert(r.Text, t);
        ++m_kept;
    }
    const double width = found->width;
    double dx = 0, dy = 0;
    switch (canvas.TextAlign() & gdi::TA_HORZ_MASK) {
    case gdi::TA_CENTER:
        dx = -width / 2.0;
        break;
    case gdi::TA_RIGHT:
        dx = -width;
        break;
    default:
        break;
    }
    switch (canvas.TextAlign() & gdi::TA_VERT_MASK) {
    case gdi::TA_BASELINE:
        break;
    case gdi::TA_BOTTOM:
        dy = -f.descent;
        break;
    default:
        dy = f.ascent;
        break;
    }
    // A text centred on half of a 1/64 pixel is placed by its own rounding
    // when drawn at its origin: it is left to the player.
    if (dx * 64 != std::floor(dx * 64))
        return false;
    const QPointF topLeft(r.P1.x() + dx, r.P1.y() + dy - f.ascent);
    const QRectF& shown = visible(player);
    if (!shown.isEmpty() && !shown.intersects(QRectF(topLeft, QSizeF(std::max(width, 1.0), f.height))))
        return true;
    const QPen pen = painter.pen();
    painter.setPen(QPen(canvas.TextColor()));
    painter.drawStaticText(topLeft, found->text);
    painter.setPen(pen);
    return true;
}

} // namespace fer
