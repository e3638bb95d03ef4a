#pragma once
// Drawing into a recorded page (metafile.h).
//
// TMetafileCanvas opens a QPainter on a page: whatever is drawn with it (the
// painter's lines, rectangles, ellipses, polygons, paths, texts and images,
// or platform::TCanvas's GDI-like calls on the same painter) becomes records,
// in logical units of the page, with the transform of the painter applied.
// GdiComment adds a comment record. The recorder selects pens, brushes and
// fonts into the record stream only when the next drawing needs another one.
#include "platform/gdi/canvas.h"
#include "platform/metafile/metafile.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QSize>
#include <memory>

class QPaintEngine;

namespace platform {

class TMetafileRecorder {
public:
    explicit TMetafileRecorder(TMetafile& target);
    TMetafile& Metafile() { return m_mf; }

    // The state that the next drawing takes.
    void SetPen(const TLogPen& pen) { m_wantPen = pen; }
    void SetBrush(const TLogBrush& brush) { m_wantBrush = brush; }
    void SetFont(const TLogFont& font) { m_wantFont = font; }
    void SetTextColor(uint32_t color) { m_want.textColor = color; }
    void SetBkColor(uint32_t color) { m_want.bkColor = color; }
    void SetBkMode(uint32_t mode) { m_want.bkMode = mode; }
    void SetTextAlign(uint32_t align) { m_want.textAlign = align; }
    void SetPolyFillMode(uint32_t mode) { m_want.polyFill = mode; }
    // In logical units; no rectangle: no clip.
    void SetClip(const QVector<TRect>& region) { m_want.clip = region; }
    // The pen, brush, font, text colour (the pen's), background and clip of a
    // painter recording into this page, in the page's units.
    void SyncFrom(const QPainter& painter);

    void MoveTo(const QPoint& p);
    void LineTo(const QPoint& p);
    void Polyline(const QVector<QPoint>& points);
    void Polygon(const QVector<QPoint>& points);
    void PolyBezier(const QVector<QPoint>& points);
    void PolyPolyline(const QVector<QPoint>& points, const QVector<int>& counts);
    void PolyPolygon(const QVector<QPoint>& points, const QVector<int>& counts);
    void Rectangle(const TRect& box);
    void RoundRect(const TRect& box, const QSize& corner);
    void Ellipse(const TRect& box);
    // The figures of the ellipse in `box` from the direction of `start` to that of `end`, counter-clockwise.
    void Arc(const TRect& box, const QPoint& start, const QPoint& end);
    void Chord(const TRect& box, const QPoint& start, const QPoint& end);
    void Pie(const TRect& box, const QPoint& start, const QPoint& end);
    // A text at its reference point, placed by the text alignment.
    void TextOut(const QPoint& reference, const QString& text, uint32_t options = 0, const TRect& rect = {},
                 const QVector<int>& dx = {});
    void StretchImage(const TRect& dest, const QImage& image, const TRect& source);
    void Comment(const QByteArray& data);
    void SaveDC();
    void RestoreDC();
    void IntersectClipRect(const TRect& rect);
    // A record of a kind that the calls above do not make (its objects are its own).
    void Append(const TMetaRecord& record);

    // The font metrics of the fonts recorded, by font (cached).
    double CharacterHeight(const QFont& font, const QPaintDevice* device);

private:
    struct TDcState {
        uint32_t pen = 0, brush = 0, font = 0;
        uint32_t textColor = 0, bkColor = 0xFFFFFF, bkMode = 2, textAlign = 0, polyFill = 1;
        QVector<TRect> clip;
        bool clipped = false;
    };
    void selectPen();
    void selectBrush();
    void selectFont();
    void flushModes(bool text);
    void flushClip();
    uint32_t objectFor(uint32_t createType, const TMetaRecord& proto);
    TMetaRecord& add(uint32_t type);

    TMetafile& m_mf;
    TLogPen m_wantPen;
    TLogBrush m_wantBrush;
    TLogFont m_wantFont;
    TDcState m_want;
    TDcState m_cur;
    QVector<TDcState> m_saved;
    bool m_wantClipped = false;
    // Created objects: their handle by their values.
    QVector<TMetaRecord> m_objects;
    QVector<uint32_t> m_objectHandles;
    uint32_t m_nextHandle = 1;
    // What SyncFrom saw last (a painter changes little between drawings).
    QPen m_lastPen;
    QBrush m_lastBrush;
    QFont m_lastFont;
    double m_lastScale = -1;
    double m_lastFontHeight = 0;
    int m_lastEscapement = 0;
    QRegion m_lastClip;
    bool m_lastHasClip = false;
    bool m_synced = false;

    friend class TMetafileDevice;
};

// A paint device whose painters record into a page.
class TMetafileDevice : public QPaintDevice {
public:
    // The page's size is the device's; dpi 0 takes the page's own resolution.
    explicit TMetafileDevice(TMetafile& metafile, double dpiX = 0, double dpiY = 0);
    ~TMetafileDevice() override;
    TMetafileDevice(const TMetafileDevice&) = delete;
    TMetafileDevice& operator=(const TMetafileDevice&) = delete;

    QPaintEngine* paintEngine() const override;
    int devType() const override { return kDevType; }
    TMetafileRecorder& Recorder() { return m_recorder; }
    // The recorder of a painter open on such a device; none for any other painter.
    static TMetafileRecorder* RecorderOf(const QPainter& painter);
    static TMetafileRecorder* RecorderOf(QPaintDevice* device);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    // The device type that tells a recording device from the others.
    static constexpr int kDevType = 0x4D4600;
    TMetafile& m_mf;
    double m_dpiX, m_dpiY;
    TMetafileRecorder m_recorder;
    std::unique_ptr<QPaintEngine> m_engine;
};

// A painter recording into a page from its creation to its destruction (or End()).
class TMetafileCanvas {
public:
    explicit TMetafileCanvas(TMetafile& metafile, double dpiX = 0, double dpiY = 0);
    ~TMetafileCanvas();
    TMetafileCanvas(const TMetafileCanvas&) = delete;
    TMetafileCanvas& operator=(const TMetafileCanvas&) = delete;

    QPainter& painter() { return m_painter; }
    TCanvas& canvas() { return m_canvas; }
    TMetafileRecorder& Recorder() { return m_device.Recorder(); }
    TMetafileDevice& device() { return m_device; }
    // Ends the recording (the page is complete).
    void End();

private:
    TMetafileDevice m_device;
    QPainter m_painter;
    TCanvas m_canvas;
};

// A comment record in a recording painter's page; nothing on any other painter.
void GdiComment(QPainter& painter, const QByteArray& data);
// The text as single-byte characters (code page 1252), without a terminating zero.
void GdiComment(QPainter& painter, const QString& text);

} // namespace platform
