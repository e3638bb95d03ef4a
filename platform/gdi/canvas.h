#pragma once
// A drawing surface as the program's drawing code expects of a canvas, over
// a QPainter: a pen position (MoveTo / LineTo), texts placed at a reference
// point by a text alignment, figures with the painter's pen and brush, a
// font with a GDI height and escapement, clipping and saved states. On a
// painter that records a page (platform/metafile) every call becomes the
// record of its GDI call; on any other painter it is drawn.
#include "platform/metafile/gdi_types.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QVector>
#include <cstdint>

namespace platform {

class TMetafileRecorder;

class TCanvas {
public:
    explicit TCanvas(QPainter& painter);

    QPainter& painter() { return m_painter; }
    // The recorder when the painter records a page, else none.
    TMetafileRecorder* Recorder() const { return m_recorder; }

    QPoint PenPos() const { return m_penPos; }
    void MoveTo(int x, int y);
    // Draws to (x, y), the end point excluded as the system's lines do; the pen moves there.
    void LineTo(int x, int y);
    void SetPixel(int x, int y, const QColor& color);
    QColor PenColor() const { return m_painter.pen().color(); }

    // Text state: alignment (gdi::TA_*), colour, background mode (gdi::TRANSPARENT, OPAQUE).
    uint32_t TextAlign() const { return m_textAlign; }
    void SetTextAlign(uint32_t align) { m_textAlign = align; }
    QColor TextColor() const { return m_textColor; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    uint32_t BkMode() const { return m_bkMode; }
    void SetBkMode(uint32_t mode) { m_bkMode = mode; }
    QColor BkColor() const { return m_bkColor; }
    void SetBkColor(const QColor& color) { m_bkColor = color; }

    QFont Font() const { return m_painter.font(); }
    void SetFont(const QFont& font);
    // GDI heights: negative, the character height; positive, the cell height; in logical units.
    int FontHeight() const;
    void SetFontHeight(int height);
    // Tenths of a degree, counter-clockwise.
    int Escapement() const { return m_escapement; }
    void SetEscapement(int tenths) { m_escapement = tenths; }
    uint8_t CharSet() const { return m_charSet; }
    void SetCharSet(uint8_t charSet) { m_charSet = charSet; }
    // The font as a GDI font, and back.
    TLogFont LogFont() const;
    void SetLogFont(const TLogFont& font);
    // Metrics of the font in logical units.
    QFontMetricsF Metrics() const;

    void TextOut(int x, int y, const QString& text);
    // options: gdi::ETO_CLIPPED clips to rect, gdi::ETO_OPAQUE fills it first.
    void ExtTextOut(int x, int y, uint32_t options, const TRect* rect, const QString& text);
    // Width and height (ascent + descent) of a text in the font.
    QSize TextExtent(const QString& text) const;
    int TextWidth(const QString& text) const { return TextExtent(text).width(); }
    int TextHeight(const QString& text) const { return TextExtent(text).height(); }
    // A text in a rectangle by gdi::DT_* flags; with DT_CALCRECT only the
    // rectangle is fitted to the text (right and bottom). Answers the height of the text.
    int DrawText(const QString& text, TRect& rect, uint32_t flags);

    void Rectangle(const TRect& box);
    void FillRect(const TRect& box, const QColor& color);
    void FrameRect(const TRect& box, const QColor& color);
    void Ellipse(const TRect& box);
    void RoundRect(const TRect& box, int cornerWidth, int cornerHeight);
    // The arc of the ellipse in `box` from the direction of `start` to that of `end`, counter-clockwise.
    void Arc(const TRect& box, const QPoint& start, const QPoint& end);
    void Chord(const TRect& box, const QPoint& start, const QPoint& end);
    void Pie(const TRect& box, const QPoint& start, const QPoint& end);
    void Polyline(const QVector<QPoint>& points);
    void Polygon(const QVector<QPoint>& points);
    void StretchDraw(const TRect& dest, const QImage& image);

    // A comment of the page being recorded; nothing on other painters.
    void Comment(const QByteArray& data);
    void Comment(const QString& singleByteText);

    void SaveDC();
    void RestoreDC();
    void SetClipRect(const TRect& rect);
    void IntersectClipRect(const TRect& rect);
    void RemoveClip();

    // The width of `text` in the font, as `fm` (Metrics()) measures it; kept
    // for the same text and font while a TextWidthScope lives.
    double TextWidth(const QFontMetricsF& fm, const QString& text) const;

private:
    QPointF textOrigin(const QString& text, const QFontMetricsF& fm) const;

    QPainter& m_painter;
    TMetafileRecorder* m_recorder = nullptr;
    QPoint m_penPos;
    uint32_t m_textAlign = 0;
    QColor m_textColor = Qt::black;
    uint32_t m_bkMode = 2;
    QColor m_bkColor = Qt::white;
    int m_escapement = 0;
    uint8_t m_charSet = 1;
    struct TSaved {
        QPoint penPos;
        uint32_t textAlign, bkMode;
        QColor textColor, bkColor;
        int escapement;
        uint8_t charSet;
    };
    QVector<TSaved> m_saved;
};

} // namespace platform
