/*
 * Turns what a QPainter draws into a list of ops and paints that list again later on another
 * painter. A painter open on the page calls TDeferredEngine, which appends one TOp per figure or
 * state change; AddPlay appends to the same list directly, without going through the painter.
 * PaintOn walks the list and paintOp turns each op back into painter calls, so the order of the
 * list is the order of painting. The own* helpers run at recording time, so that the ops don't
 * share fonts, paths, regions or textures with the thread that drew them.
 */
#include "platform/print/deferred_page.h"

#include "platform/metafile/metafile_player.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// A font of its own: a copy that shares nothing with the font it copies (a
// shared font keeps the engines it found, which two threads must not both fill).
QFont copiedFont(const QFont& font)
{
    // Writing the font to bytes and reading it back yields a QFont built from its description
    // alone, where a plain copy would share its private data. Both streams are set to the same
    // version so that they agree on the format.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_4);
        out << font;
    }
    QFont copy;
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    in >> copy;
    return copy;
}

// The copies are kept by the font they copy, for the thread that draws: a
// page sets the same few fonts again and again. The copies go only to the
// pages, whose thread alone paints with them.
QFont ownFont(const QFont& font)
{
    // One cache for each drawing thread, so it needs no lock.
    thread_local QHash<QFont, QFont> copies;
    if (const auto found = copies.constFind(font); found != copies.cend())
        return *found;
    // Bounds the cache by emptying it whole. Ops already recorded keep their fonts, since each
    // holds its own QFont handle on the copy.
    if (copies.size() >= 512)
        copies.clear();
    const QFont copy = copiedFont(font);
    // The key is a second, separate copy. Lookups on this thread compare against the key, while
    // the value goes to the pages, so the two must not share data either.
    copies.insert(copiedFont(font), copy);
    return copy;
}

// A path of its own (a path keeps its bounds as it computes them).
QPainterPath ownPath(const QPainterPath& path)
{
    QPainterPath copy;
    // The fill rule isn't part of the elements, so rebuilding from them alone would lose it.
    copy.setFillRule(path.fillRule());
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: copy.moveTo(e.x, e.y); break;
        case QPainterPath::LineToElement: copy.lineTo(e.x, e.y); break;
        // A curve takes three elements: this one holds the first control point, the next two hold
        // the second control point and the end. For a moveTo followed by a cubicTo there are 4
        // elements: at i = 1 the code reads 2 and 3, i becomes 3, and the loop ends at 4.
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            copy.cubicTo(e.x, e.y, c2.x, c2.y, end.x, end.y);
            i += 2;
            break;
        }
        default: break;
        }
    }
    return copy;
}

// An empty region stays a default one. Otherwise the rectangles come from an existing region, so
// they are already in the order setRects needs.
QRegion ownRegion(const QRegion& region)
{
    QRegion copy;
    if (region.rectCount() > 0)
        copy.setRects(region.begin(), region.rectCount());
    return copy;
}

// A pen or a brush with a pattern of its own.
QBrush ownBrush(const QBrush& brush)
{
    // Only a texture carries pixels that need a copy; reading it as an image here also keeps
    // pixmap work on the drawing thread. The new brush starts without a transform, so the old one
    // is set again. Other brushes are returned as they are.
    if (brush.style() == Qt::TexturePattern) {
        QBrush copy(brush.textureImage().copy());
        copy.setTransform(brush.transform());
        return copy;
    }
    return brush;
}

// A pen can be stroked with a textured brush, so its brush goes through ownBrush too.
QPen ownPen(const QPen& pen)
{
    QPen copy(pen);
    copy.setBrush(ownBrush(pen.brush()));
    return copy;
}

// What the painter's state was, all of it, to paint with it again.
struct TFullState {
    QTransform transform;
    // The clip path below has a meaning only when this is true; applyFull turns clipping off
    // otherwise.
    bool clipped = false;
    QPainterPath clip;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QFont font;
    qreal opacity = 1;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
};

// The hints setHints can switch off. One that is not listed here would stay on in the target once
// it was set there.
constexpr QPainter::RenderHints kAllHints = QPainter::Antialiasing | QPainter::TextAntialiasing |
                                            QPainter::SmoothPixmapTransform | QPainter::VerticalSubpixelPositioning |
                                            QPainter::LosslessImageRendering | QPainter::NonCosmeticBrushPatterns;

// Setting hints only adds to those already on, so the unwanted ones are cleared first. If the op
// holds Antialiasing and the target has SmoothPixmapTransform, the first call clears everything
// but Antialiasing and the second sets it.
void setHints(QPainter& p, QPainter::RenderHints hints)
{
    p.setRenderHints(kAllHints & ~hints, false);
    p.setRenderHints(hints, true);
}

// One thing drawn, or a change of state, as the engine was given it.
struct TOp {
    // The kind decides which fields count; the others keep their defaults. Some are shared between
    // kinds: rect serves Ellipse, Image, Tiled and Play, and at is the offset in a tile or the
    // position of a text.
    enum Kind { State, Rects, Lines, Ellipse, Path, Points, Polygon, Image, Tiled, Text, Play } kind = State;
    // State: what changed.
    QPaintEngine::DirtyFlags dirty;
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
    QFont font;
    QTransform transform;
    Qt::ClipOperation clipOperation = Qt::NoClip;
    QRegion clipRegion;
    QPainterPath clipPath;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    bool clipEnabled = false;
    qreal opacity = 1;
    // Figures.
    QVector<QRectF> rects;
    QVector<QLineF> lines;
    QVector<QPointF> points;
    QPaintEngine::PolygonDrawMode polygonMode = QPaintEngine::OddEvenMode;
    QPainterPath path;
    QRectF rect, source;
    QImage image;
    Qt::ImageConversionFlags imageFlags;
    QPointF at;
    QString text;
    // Play.
    std::shared_ptr<TMetafile> page;
    TFullState full;
};

class TDeferredEngine : public QPaintEngine {
public:
    // Claiming all features makes QPainter hand over figures as they were asked for, without first
    // breaking them down into simpler ones for a limited engine.
    TDeferredEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<TOp> ops;

    bool begin(QPaintDevice*) override { return true; }
    // Ending the painter leaves the ops in place, as a page is painted after its own painter has
    // closed.
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // QPainter calls this before a figure, with the changes gathered since the last one, so
    // several setPen calls between two figures come as a single op. Only the fields flagged dirty
    // are read and copied.
    void updateState(const QPaintEngineState& s) override
    {
        TOp op;
        op.kind = TOp::State;
        op.dirty = s.state();
        const QPaintEngine::DirtyFlags f = op.dirty;
        if (f & DirtyPen)
            op.pen = ownPen(s.pen());
        if (f & DirtyBrush)
            op.brush = ownBrush(s.brush());
        if (f & DirtyBrushOrigin)
            op.brushOrigin = s.brushOrigin();
        if (f & DirtyBackground)
            op.background = ownBrush(s.backgroundBrush());
        if (f & DirtyBackgroundMode)
            op.backgroundMode = s.backgroundMode();
        if (f & DirtyFont)
            op.font = ownFont(s.font());
        if (f & DirtyTransform)
            op.transform = s.transform();
        // The region and the path share one operation, so either flag is enough to keep it.
        if (f & (DirtyClipRegion | DirtyClipPath))
            op.clipOperation = s.clipOperation();
        if (f & DirtyClipRegion)
            op.clipRegion = ownRegion(s.clipRegion());
        if (f & DirtyClipPath)
            op.clipPath = ownPath(s.clipPath());
        if (f & DirtyHints)
            op.hints = s.renderHints();
        if (f & DirtyCompositionMode)
            op.composition = s.compositionMode();
        if (f & DirtyClipEnabled)
            op.clipEnabled = s.isClipEnabled();
        if (f & DirtyOpacity)
            op.opacity = s.opacity();
        ops.push_back(std::move(op));
    }

    // A new step of the page, of its kind.
    TOp& add(TOp::Kind kind)
    {
        // The reference returned is good only until the next op is added, since the vector may
        // move its elements. Callers fill it at once.
        ops.emplace_back();
        ops.back().kind = kind;
        return ops.back();
    }
    // Integer figures are kept in floating point, as the painter draws them.
    template <class F, class I>
    static QVector<F> Floating(const I* items, int count)
    {
        QVector<F> out;
        out.reserve(count);
        for (int i = 0; i < count; ++i)
            out << F(items[i]);
        return out;
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // The array belongs to the caller and is only good during the call, so its items are
        // copied; the other figures given as arrays do the same.
        add(TOp::Rects).rects = QVector<QRectF>(rects, rects + count);
    }
    void drawRects(const QRect* rects, int count) override { add(TOp::Rects).rects = Floating<QRectF>(rects, count); }
    void drawLines(const QLineF* lines, int count) override
    {
        add(TOp::Lines).lines = QVector<QLineF>(lines, lines + count);
    }
    void drawLines(const QLine* lines, int count) override { add(TOp::Lines).lines = Floating<QLineF>(lines, count); }
    void drawEllipse(const QRectF& r) override { add(TOp::Ellipse).rect = r; }
    void drawEllipse(const QRect& r) override { drawEllipse(QRectF(r)); }
    void drawPath(const QPainterPath& path) override { add(TOp::Path).path = ownPath(path); }
    void drawPoints(const QPointF* points, int count) override
    {
        add(TOp::Points).points = QVector<QPointF>(points, points + count);
    }
    void drawPoints(const QPoint* points, int count) override
    {
        add(TOp::Points).points = Floating<QPointF>(points, count);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        TOp& op = add(TOp::Polygon);
        op.points = QVector<QPointF>(points, points + count);
        // The mode has to be kept: the same points may be a filled polygon or an open line, and
        // paintOp picks the call from it.
        op.polygonMode = mode;
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        TOp& op = add(TOp::Polygon);
        op.points = Floating<QPointF>(points, count);
        op.polygonMode = mode;
    }
    // Pixmaps stay on the thread that made them: the page keeps their image.
    void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF& sr) override
    {
        TOp op;
        op.kind = TOp::Image;
        op.rect = r;
        op.image = pm.toImage();
        op.source = sr;
        ops.push_back(std::move(op));
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pm, const QPointF& s) override
    {
        TOp op;
        op.kind = TOp::Tiled;
        op.rect = r;
        op.image = pm.toImage();
        op.at = s;
        ops.push_back(std::move(op));
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags flags) override
    {
        TOp op;
        op.kind = TOp::Image;
        op.rect = r;
        // Shares the pixels with the caller's image; QImage makes its own copy before either side
        // is written to through it.
        op.image = image;
        op.source = sr;
        op.imageFlags = flags;
        ops.push_back(std::move(op));
    }
    void drawTextItem(const QPointF& p, const QTextItem& ti) override
    {
        TOp op;
        op.kind = TOp::Text;
        op.at = p;
        op.text = ti.text();
        // The painter draws the lines of an underlined or struck-out text
        // itself, as figures of their own: the text is painted without them.
        QFont font = ti.font();
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        // The cache is asked with the font already cleared of its lines, so the decorated and
        // plain forms of a font share one copy here.
        op.font = ownFont(font);
        ops.push_back(std::move(op));
    }
};

void applyState(QPainter& p, const TOp& op)
{
    const QPaintEngine::DirtyFlags f = op.dirty;
    // The transform comes first because a clip is given in logical coordinates and is mapped with
    // the transform in force when it is set. It replaces the target's world transform and is not
    // combined with it.
    if (f & QPaintEngine::DirtyTransform)
        p.setWorldTransform(op.transform);
    if (f & QPaintEngine::DirtyPen)
        p.setPen(op.pen);
    if (f & QPaintEngine::DirtyBrush)
        p.setBrush(op.brush);
    if (f & QPaintEngine::DirtyBrushOrigin)
        p.setBrushOrigin(op.brushOrigin);
    if (f & QPaintEngine::DirtyBackground)
        p.setBackground(op.background);
    if (f & QPaintEngine::DirtyBackgroundMode)
        p.setBackgroundMode(op.backgroundMode);
    if (f & QPaintEngine::DirtyFont)
        p.setFont(op.font);
    if (f & QPaintEngine::DirtyClipRegion)
        p.setClipRegion(op.clipRegion, op.clipOperation);
    if (f & QPaintEngine::DirtyClipPath)
        p.setClipPath(op.clipPath, op.clipOperation);
    // Comes after the clip itself: setting a clip also turns clipping on, which would undo a
    // recorded "off".
    if (f & QPaintEngine::DirtyClipEnabled)
        p.setClipping(op.clipEnabled);
    if (f & QPaintEngine::DirtyHints)
        setHints(p, op.hints);
    if (f & QPaintEngine::DirtyCompositionMode)
        p.setCompositionMode(op.composition);
    if (f & QPaintEngine::DirtyOpacity)
        p.setOpacity(op.opacity);
}

// Sets every field, whatever the target held before. As in applyState, the transform precedes the
// clip, whose path was read in that transform's coordinates. Callers save and restore the painter
// around it.
void applyFull(QPainter& p, const TFullState& s)
{
    p.setWorldTransform(s.transform);
    if (s.clipped)
        p.setClipPath(s.clip);
    else
        p.setClipping(false);
    p.setPen(s.pen);
    p.setBrush(s.brush);
    p.setBrushOrigin(s.brushOrigin);
    p.setBackground(s.background);
    p.setBackgroundMode(s.backgroundMode);
    p.setFont(s.font);
    p.setOpacity(s.opacity);
    setHints(p, s.hints);
    p.setCompositionMode(s.composition);
}

void paintOp(QPainter& p, const TOp& op)
{
    switch (op.kind) {
    case TOp::State: applyState(p, op); return;
    case TOp::Rects: p.drawRects(op.rects.constData(), int(op.rects.size())); return;
    case TOp::Lines: p.drawLines(op.lines.constData(), int(op.lines.size())); return;
    case TOp::Ellipse: p.drawEllipse(op.rect); return;
    case TOp::Path: p.drawPath(op.path); return;
    case TOp::Points: p.drawPoints(op.points.constData(), int(op.points.size())); return;
    case TOp::Polygon:
        switch (op.polygonMode) {
        case QPaintEngine::WindingMode:
            p.drawPolygon(op.points.constData(), int(op.points.size()), Qt::WindingFill);
            break;
        case QPaintEngine::ConvexMode: p.drawConvexPolygon(op.points.constData(), int(op.points.size())); break;
        case QPaintEngine::PolylineMode: p.drawPolyline(op.points.constData(), int(op.points.size())); break;
        default: p.drawPolygon(op.points.constData(), int(op.points.size()), Qt::OddEvenFill); break;
        }
        return;
    case TOp::Image: p.drawImage(op.rect, op.image, op.source, op.imageFlags); return;
    case TOp::Tiled: {
        // The tile is painted as a textured rectangle. The pen and brush changed for it must not
        // reach the next ops, which count on the recorded ones still being set.
        p.save();
        p.setPen(Qt::NoPen);
        // Makes the tile's point `at` fall on the rectangle's corner. For a rectangle at 100,50
        // and an offset of 10,5 the origin is 90,45, so pixel 10,5 of the tile lands on 100,50.
        p.setBrushOrigin(op.rect.topLeft() - op.at);
        p.setBrush(QBrush(op.image));
        p.drawRect(op.rect);
        p.restore();
        return;
    }
    case TOp::Text: {
        // The opaque background of a text, like its lines, came as a figure of its own.
        const QFont kept = p.font();
        // The font and mode are put back after the text because State ops hold only changes: no
        // later op would set them again if the page's painter never changed them.
        const Qt::BGMode mode = p.backgroundMode();
        p.setFont(op.font);
        p.setBackgroundMode(Qt::TransparentMode);
        p.drawText(op.at, op.text);
        p.setBackgroundMode(mode);
        p.setFont(kept);
        return;
    }
    case TOp::Play:
        // The state of a Play op is complete and its own. Restoring afterwards matters because the
        // State ops that follow are differences from the state before it.
        p.save();
        applyFull(p, op.full);
        PlayMetafile(p, *op.page, op.rect);
        p.restore();
        return;
    }
}

} // namespace

// The table is indexed by Qt's metric numbers, so metric() can answer with a plain lookup and the
// device needn't exist any more.
TDeviceMetrics TDeviceMetrics::Of(const QPaintDevice& device)
{
    TDeviceMetrics m;
    m.values[QPaintDevice::PdmWidth] = device.width();
    m.values[QPaintDevice::PdmHeight] = device.height();
    m.values[QPaintDevice::PdmWidthMM] = device.widthMM();
    m.values[QPaintDevice::PdmHeightMM] = device.heightMM();
    m.values[QPaintDevice::PdmNumColors] = device.colorCount();
    m.values[QPaintDevice::PdmDepth] = device.depth();
    m.values[QPaintDevice::PdmDpiX] = device.logicalDpiX();
    m.values[QPaintDevice::PdmDpiY] = device.logicalDpiY();
    m.values[QPaintDevice::PdmPhysicalDpiX] = device.physicalDpiX();
    m.values[QPaintDevice::PdmPhysicalDpiY] = device.physicalDpiY();
    // The ratio is kept twice, as a whole number and in fixed point. A ratio of 1.5 gives 2 here
    // and 98304 (1.5 x 65536) below, which is where the fraction survives.
    m.values[QPaintDevice::PdmDevicePixelRatio] = int(std::lround(device.devicePixelRatio()));
    m.values[QPaintDevice::PdmDevicePixelRatioScaled] =
        int(std::lround(device.devicePixelRatio() * QPaintDevice::devicePixelRatioFScale()));
    return m;
}

struct TDeferredPage::TImpl {
    TDeviceMetrics metrics;
    // The page owns the engine and with it the ops; paintEngine() lends a bare pointer, so a
    // painter on the page must end before the page goes.
    std::unique_ptr<TDeferredEngine> engine = std::make_unique<TDeferredEngine>();
};

TDeferredPage::TDeferredPage(const TDeviceMetrics& metrics) : d(std::make_unique<TImpl>()) { d->metrics = metrics; }

TDeferredPage::~TDeferredPage() = default;

QPaintEngine* TDeferredPage::paintEngine() const { return d->engine.get(); }

// A metric outside the table answers 0.
int TDeferredPage::metric(PaintDeviceMetric metric) const
{
    const int i = int(metric);
    return i >= 0 && i < int(d->metrics.values.size()) ? d->metrics.values[size_t(i)] : 0;
}

// The cast is made only once devType() has matched. A painter that isn't open on a device gives
// null as well.
TDeferredPage* TDeferredPage::Of(const QPainter& painter)
{
    QPaintDevice* device = painter.device();
    return device && device->devType() == kDevType ? static_cast<TDeferredPage*>(device) : nullptr;
}

// The painter is only read, and the op goes straight into this page's list. QPainter may not yet
// have passed its latest changes to the engine, as it does so before a figure, so the State ops
// recorded so far can be behind. That's why the whole state is read from the painter here.
void TDeferredPage::AddPlay(QPainter& painter, TMetafile page, const QRectF& dest)
{
    TOp op;
    op.kind = TOp::Play;
    op.page = std::make_shared<TMetafile>(std::move(page));
    op.rect = dest;
    TFullState& s = op.full;
    s.transform = painter.worldTransform();
    s.clipped = painter.hasClipping();
    if (s.clipped)
        s.clip = ownPath(painter.clipPath());
    s.pen = ownPen(painter.pen());
    s.brush = ownBrush(painter.brush());
    s.brushOrigin = painter.brushOrigin();
    s.background = ownBrush(painter.background());
    s.backgroundMode = painter.backgroundMode();
    s.font = ownFont(painter.font());
    s.opacity = painter.opacity();
    s.hints = painter.renderHints();
    s.composition = painter.compositionMode();
    d->engine->ops.push_back(std::move(op));
}

// The ops are left as they are, so the same page can be painted more than once.
void TDeferredPage::PaintOn(QPainter& target) const
{
    target.save();
    for (const TOp& op : d->engine->ops)
        paintOp(target, op);
    target.restore();
}

// Ops of every kind count, a lone state change included.
bool TDeferredPage::IsEmpty() const { return d->engine->ops.empty(); }

} // namespace platform
