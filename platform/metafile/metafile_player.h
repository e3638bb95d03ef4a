#pragma once
// Playing a recorded page (metafile.h) on any QPainter: the screen, a
// printer, a PDF writer, an image, or another page being recorded.
//
// The page's logical units are mapped onto a destination rectangle of the
// painter; the records are played in order, each first offered to a filter
// that may change it (a pen colour, a width, a text), play something else
// through the player's canvas, or skip it. The filter also sees a HEADER
// record before the first record and an EOF record after the last. The
// painter's state is the same after the play as before.
#include "platform/gdi/canvas.h"
#include "platform/metafile/metafile.h"

#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <functional>

namespace platform {

class TMetafilePlayer;

// Answers whether the record (which it may change) is played.
using TEnumRecordProc = std::function<bool(TMetafilePlayer& player, TMetaRecord& record)>;

class TMetafilePlayer {
public:
    TMetafilePlayer(QPainter& painter, const TMetafile& metafile, const QRectF& dest);
    ~TMetafilePlayer();
    TMetafilePlayer(const TMetafilePlayer&) = delete;
    TMetafilePlayer& operator=(const TMetafilePlayer&) = delete;

    void Play(const TEnumRecordProc& filter = {});
    // Plays one record as the format means it.
    void PlayRecord(const TMetaRecord& record);

    // The painter, with the page's logical units as its coordinates and the
    // objects and modes of the records played so far (pen, brush, font, text
    // colour and alignment, background) in its canvas.
    TCanvas& Canvas() { return m_canvas; }
    QPainter& Painter() { return m_painter; }
    const TMetafile& Metafile() const { return m_mf; }
    // The index of the record being played (-1 for the HEADER, Records().size() for the EOF).
    int RecordIndex() const { return m_index; }
    // From the page's logical units to the painter's coordinates at the start of the play.
    QTransform PageTransform() const { return m_page; }
    const TLogFont& SelectedFont() const { return m_font; }
    const TLogPen& SelectedPen() const { return m_pen; }
    const TLogBrush& SelectedBrush() const { return m_brush; }

private:
    struct TObject {
        uint32_t type = 0;
        TLogPen pen;
        TLogBrush brush;
        TLogFont font;
    };
    struct TState {
        TLogPen pen;
        TLogBrush brush;
        TLogFont font;
        uint32_t polyFill;
        QPoint winOrg, winExt, vpOrg, vpExt;
        uint32_t mapMode;
        bool vpExtSet;
        QTransform world;
    };
    void select(uint32_t handle);
    void applyPen();
    void applyBrush();
    void applyTransform();
    void setClip(const QVector<TRect>& rects, uint32_t mode);
    TState state() const;
    void setState(const TState& s);

    QPainter& m_painter;
    const TMetafile& m_mf;
    TCanvas m_canvas;
    QTransform m_base;
    QTransform m_page;
    bool m_outerClipped = false;
    QPainterPath m_outerClip;
    QVector<TObject> m_objects; // by handle
    TLogPen m_pen;
    TLogBrush m_brush;
    TLogFont m_font;
    uint32_t m_polyFill = 1;
    QPoint m_winOrg, m_winExt{1, 1}, m_vpOrg, m_vpExt{1, 1};
    uint32_t m_mapMode = 1;
    bool m_vpExtSet = false;
    QTransform m_world;
    QVector<TState> m_saved;
    int m_index = -1;
};

// Plays a page into the destination rectangle of a painter.
void PlayMetafile(QPainter& painter, const TMetafile& metafile, const QRectF& dest,
                  const TEnumRecordProc& filter = {});

// The Qt pen, brush and colour of the records' values.
QPen ToQPen(const TLogPen& pen);
QBrush ToQBrush(const TLogBrush& brush);

} // namespace platform
