#pragma once
// The route diagram's recorded page played on the screen. A diagram of a
// large network carries thousands of point names, and laying a text out
// costs far more than drawing its glyphs: here each name is laid out once
// per font (a QStaticText) and kept while the diagram's texts and zoom stay
// the same, so that a repaint (a scroll, the zoom rectangle being drawn, a
// highlighted route) draws the glyphs only. Lines and names wholly outside
// the painter's clip or device are left out. What the screen shows is the
// page as the plain play draws it; records the cache does not cover (an
// opaque or clipped text, a rotated one, a painter that scales or rotates)
// are played as they are.
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QStaticText>
#include <QString>

class QPainter;

namespace platform {
class TMetafile;
class TMetafilePlayer;
struct TMetaRecord;
}

namespace fer {

class TRouteScreenPlay {
public:
    // Plays `page` into `dest` of `painter` (as platform::PlayMetafile does).
    void Play(QPainter& painter, const platform::TMetafile& page, const QRectF& dest);
    // Forgets the laid-out texts.
    void Clear()
    {
        m_fonts.clear();
        m_font = nullptr;
        m_kept = 0;
    }
    // The texts laid out and kept.
    int Kept() const { return m_kept; }
    // The most texts kept: beyond, the cache starts again.
    static constexpr int kMaxTexts = 20000;

private:
    bool filter(platform::TMetafilePlayer& player, platform::TMetaRecord& record);
    // Draws a text record from the cache; false when the record is left to the player.
    bool drawText(platform::TMetafilePlayer& player, const platform::TMetaRecord& record);
    // The part of the page that shows, in the page's units (empty when unknown).
    const QRectF& visible(platform::TMetafilePlayer& player);
    struct TText {
        QStaticText text;
        double width = 0;
    };
    // The texts of one font at one resolution, with the font's metrics.
    struct TFontTexts {
        double ascent = 0, descent = 0, height = 0;
        QHash<QString, TText> texts;
    };
    QHash<QString, TFontTexts> m_fonts;
    // The font of the last text drawn and its entry.
    QFont m_lastFont;
    int m_fontDpi = 0;
    TFontTexts* m_font = nullptr;
    int m_kept = 0;
    QPoint m_pos;
    QRectF m_visible;
    bool m_visibleKnown = false;
};

} // namespace fer
