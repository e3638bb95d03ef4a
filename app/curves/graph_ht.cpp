/*
 * Draws a chart with linear or logarithmic axes, its curves and its text tags, and lets the mouse
 * move the tags. Draw records the page in a metafile and plays it into FBuffer. The mouse methods
 * rebuild FShown from FBuffer plus whatever is passing: cursor lines, highlights or the tag being
 * dragged. FRectGraph is in page pixels, while curve pixels, tag anchors and tag boxes count from
 * its top left corner. A curve must be drawn before its tags, which anchor on the pixels it left
 * behind. The tag layout is saved as XML and read back as tags are added.
 */
#include "curves/graph_ht.h"

#include "curves/chart_axis.h"

#include "helpers/message_dialogs.h"

#include "platform/files/open_file.h"
#include "platform/metafile/metafile_canvas.h"
#include "platform/metafile/metafile_player.h"
#include "platform/rtl/float_text.h"
#include "platform/rtl/format_settings.h"

#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QDir>
#include "platform/files/save_file.h"
#include <QWidget>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace fer {

namespace {

// One flag for the whole program, not one per graph. InitGraph takes fonts from it once, while
// Draw reads it again for the pen widths.
bool g_jouleWindow = false;

// Serves both as the length of the arrow head's sides and as the shortest shaft allowed, so the
// shaft is never shorter than its head.
constexpr int kMinArrow = 9;
constexpr int kCorner = 5;
constexpr int kGap = 2;
constexpr int kMargin = 3;
const QColor kHighlight(0, 255, 0);

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
// Infinities and NaN give 0 because converting them to int is undefined.
int Rnd(double v) { return std::isfinite(v) ? int(std::nearbyint(v)) : 0; }

QColor Col(std::uint32_t c) { return platform::FromColorRef(c); }

// Converts points to pixels at a fixed 96 dpi, so the layout does not depend on the screen: size 8
// gives 10.67, hence 11 pixels, and size 10 gives 13.
QFont FontOf(int size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, Rnd(size * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

// A small tree of the document's elements.
struct TNode {
    QString Name, Text;
    std::vector<TNode> Children;
    const TNode* Child(const QString& name) const
    {
        // With duplicate names the first child wins.
        for (const TNode& c : Children)
            if (c.Name == name)
                return &c;
        return nullptr;
    }
};

// Builds the tree with a stack of the elements still open. On false, root may already be partly
// filled, so callers must not use it.
bool ParseDocument(const QByteArray& bytes, TNode& root)
{
    if (bytes.isEmpty())
        return false;
    QXmlStreamReader xml(bytes);
    std::vector<TNode*> stack;
    bool seenRoot = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (stack.empty()) {
                if (seenRoot)
                    return false;
                seenRoot = true;
                root = TNode{xml.name().toString(), {}, {}};
                stack.push_back(&root);
            } else {
                // Growing this vector may move the finished siblings but no element on the stack:
                // the stack holds only ancestors, and the parent itself stays where it is.
                stack.back()->Children.push_back(TNode{xml.name().toString(), {}, {}});
                stack.push_back(&stack.back()->Children.back());
            }
        } else if (xml.isCharacters() && !stack.empty()) {
            // The reader may deliver one text in several pieces, hence the append. The indentation
            // between elements is gathered too, which does no harm as Number trims its text.
            stack.back()->Text += xml.text().toString();
        } else if (xml.isEndElement() && !stack.empty()) {
            stack.pop_back();
        }
    }
    // atEnd is also true after a parse error, so leaving the loop does not by itself mean that the
    // document was complete.
    return !xml.hasError() && seenRoot;
}

// Accepts a decimal comma as well as a point: "0,5" gives 0.5. On failure value is overwritten
// with 0, so callers pass a temporary when the old value must survive.
bool Number(const QString& text, double& value)
{
    bool ok = false;
    value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    return ok;
}

} // namespace

bool JouleLossWindowExists() { return g_jouleWindow; }
void SetJouleLossWindowExists(bool exists) { g_jouleWindow = exists; }

// ---------------------------------------------------------------- tags

void TTag::Draw(QPainter& p, const QRect& clip)
{
    // The anchor is relative to the graph area, whose clip starts at 0. The +1 admits the far
    // edge: in an area 400 wide, right() is 399 and an anchor at 400 still draws.
    const int X = ScreenPoint.x(), Y = ScreenPoint.y();
    if (Text.isEmpty() || X < 0 || X > clip.right() + 1 || Y < 0 || Y > clip.bottom() + 1)
        return;
    const int penWidth = JouleLossWindowExists() ? 1 : 2;
    const QColor c = Col(Color);
    p.save();
    p.setPen(QPen(c, penWidth, Qt::SolidLine));
    p.setBrush(c);
    // The head.
    const double a = 18.0 * penWidth * std::numbers::pi / 180;
    const double t = Position * std::numbers::pi / 180;
    // The tip is the anchor and Position tells where the head points. For Position 0 and 36
    // degrees, cos gives 7 and sin gives 5, so the base corners are (X-7, Y-5) and (X-7, Y+5): the
    // head points right and the shaft runs left. Adding the sine to Y makes 90 point up on a
    // screen whose y grows downwards.
    const QPoint b1(X + Rnd(-std::cos(t - a) * kMinArrow), Y + Rnd(std::sin(t - a) * kMinArrow));
    const QPoint b2(X + Rnd(-std::cos(t + a) * kMinArrow), Y + Rnd(std::sin(t + a) * kMinArrow));
    const bool arrow = Position == 0 || Position == 90 || Position == 180 || Position == 270;
    if (arrow)
        p.drawPolygon(QPolygon({ScreenPoint, b1, b2}));
    // Width of the head across the shaft, 11 in the example above, so g is 5. RectArrow takes g on
    // either side to give the thin shaft a zone the mouse can hit.
    const int W = std::max(std::abs(b1.x() - b2.x()), std::abs(b1.y() - b2.y())) + 1;
    const int g = W / 2;
    const int L = ArrowLg;
    // End of the shaft, where the text box attaches. At an angle other than the four handled there
    // is no arrow and the text attaches to the anchor itself.
    QPoint E = ScreenPoint;
    switch (Position) {
    case 0:
        E = QPoint(X - L - 1, Y);
        RectArrow = QRect(QPoint(X - L, Y - g), QPoint(X - 1, Y + g));
        break;
    case 90:
        E = QPoint(X, Y + L + 1);
        RectArrow = QRect(QPoint(X - g, Y), QPoint(X + g, Y + L));
        break;
    case 180:
        E = QPoint(X + L + 1, Y);
        RectArrow = QRect(QPoint(X, Y - g), QPoint(X + L, Y + g));
        break;
    case 270:
        E = QPoint(X, Y - L - 1);
        RectArrow = QRect(QPoint(X - g, Y - L), QPoint(X + g, Y - 1));
        break;
    default: break;
    }
    if (arrow)
        p.drawLine(ScreenPoint, E);
    // The text box.
    const QRect measured = p.fontMetrics().boundingRect(QRect(0, 0, 500, 200), Qt::TextWordWrap, Text);
    const int w = measured.width(), h = measured.height();
    int top = 0, bottom = 0, left = 0, right = 0;
    const int f = E.x(), e = E.y();
    // The alignment names the side of the box that touches the shaft end: taAlignTop hangs the box
    // below e, taAlignBottom stands it above. With h = 13 and e = 100, taAlignBottom gives top 81
    // and bottom 101, so Height is 20.
    switch (AlignV) {
    case TAlignV::taAlignTop: top = e, bottom = e + h + 7; break;
    case TAlignV::taAlignBottom: top = e - h - 6, bottom = e + 1; break;
    default: top = e - Rnd(h / 2.0) - 3, bottom = e + Rnd(h / 2.0) + 4; break;
    }
    // taLeftJustify puts the box to the left of the shaft end and taRightJustify to its right,
    // which is why they go with Position 0 and 180.
    switch (AlignH) {
    case TAlignH::taRightJustify: left = f, right = f + w + 7; break;
    case TAlignH::taLeftJustify: left = f - w - 6, right = f + 1; break;
    default: left = f - Rnd(w / 2.0) - 3, right = f + Rnd(w / 2.0) + 4; break;
    }
    right = std::min(right, left + 500);
    // Width and Height are kept for MouseMove, which decides from them whether the tag has room on
    // a given side of its anchor.
    Width = right - left;
    Height = bottom - top;
    const QRect box(left + kMargin, top + kMargin, w, h);
    // The head needed a filled brush; the frame is hollow so that grid and curves show through it.
    p.setBrush(Qt::NoBrush);
    p.drawText(box, Qt::TextWordWrap, Text);
    Rect = box.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    p.drawRoundedRect(Rect, kCorner, kCorner);
    p.restore();
}

// ---------------------------------------------------------------- graph

TGraphHT::TGraphHT(QSize size, QByteArray* stream, bool logLog) : FSize(size), FStream(stream) { InitGraph(logLog); }

TGraphHT::TGraphHT(QSize size, const QString& fileName, bool logLog) : FSize(size), FFileName(fileName)
{
    InitGraph(logLog);
}

TGraphHT::~TGraphHT() = default;

void TGraphHT::InitGraph(bool logLog)
{
    // While this is true, AddCurve and the scale setters only store their values, so a graph can
    // be filled without being redrawn at each step.
    IsFirstDraw = true;
    isEdit = false;
    FModeCourbesLogLog = logLog;
    if (logLog) {
        // A logarithmic axis cannot start at 0. These defaults span five decades on each axis.
        xMin = 0.01, xMax = 1000, yMin = 0.01, yMax = 1000;
        UnitX = QStringLiteral("I(A)");
        UnitY = QStringLiteral("t(s)");
        FUnitsBold = true;
        FAxesBold = false;
        FontSize = 8;
    } else {
        xMin = 1, xMax = 50, yMin = 1, yMax = 200;
        UnitX.clear();
        UnitY.clear();
        FUnitsBold = true;
        FAxesBold = !JouleLossWindowExists();
        FontSize = JouleLossWindowExists() ? 8 : 10;
    }
    // Forgets the snapshot, so IsModified answers false until edit mode is entered again.
    FHasMemory = false;
    MemoryProperties.clear();
}

// Tags hold plain pointers to the records in FCurves, so the two lists are emptied together.
void TGraphHT::ClearList()
{
    FCurves.clear();
    FTags.clear();
}

// The rectangle sets the origin: FRectGraph gives page pixels, while a rectangle of the same size
// at (0, 0) gives pixels of the graph area. ScaleX must already have been set by ComputeLayout.
int TGraphHT::ValueToPixelX(const QRect& r, double v) const
{
    const int d = FModeCourbesLogLog ? LogValueToPixel(xMin, ScaleX, v) : LinValueToPixel(xMin, ScaleX, v);
    return r.left() + d;
}

int TGraphHT::ValueToPixelY(const QRect& r, double v) const
{
    const int d = FModeCourbesLogLog ? LogValueToPixel(yMin, ScaleY, v) : LinValueToPixel(yMin, ScaleY, v);
    // Values grow upwards and pixels downwards. An offset of 0 lands on top + height, one row
    // below r.bottom(): with top 0 and height 500, the minimum is at 500.
    return r.top() + r.height() - d;
}

double TGraphHT::PixelToValueX(const QRect& r, int p) const
{
    return FModeCourbesLogLog ? LogPixelToValue(p - r.left(), xMin, ScaleX) : LinPixelToValue(p - r.left(), xMin, ScaleX);
}

double TGraphHT::PixelToValueY(const QRect& r, int p) const
{
    // Undoes the flip made by ValueToPixelY, so that the conversion gets a distance from the
    // bottom.
    const int off = r.top() + r.height() - p;
    return FModeCourbesLogLog ? LogPixelToValue(off, yMin, ScaleY) : LinPixelToValue(off, yMin, ScaleY);
}

void TGraphHT::AddCurve(TCurve* curve, const QString& name, const QString& text, double x, double y, bool left,
                        TAlignV alignV, int arrowLg)
{
    // The checks come before anything is stored, so a refused curve leaves the graph unchanged. A
    // points curve needs two points to have a segment.
    if (!curve)
        throw std::invalid_argument("Curve nil forbidden");
    if (auto* pts = dynamic_cast<TCurvePoints*>(curve); pts && pts->Count() < 2)
        throw std::invalid_argument("number of Points < 2 forbidden");
    if (auto* fn = dynamic_cast<TCurveFunction*>(curve); fn && !fn->IsAssignedCalculate())
        throw std::invalid_argument("OnCalculate nil forbidden");
    // The record and its tag share the name, by which GetCurveHT, GetTag and the saved layout find
    // them.
    auto c = std::make_unique<TCurveHT>();
    c->Name = name;
    c->Curve = curve;
    TCurveHT* added = c.get();
    FCurves.push_back(std::move(c));
    if (!text.trimmed().isEmpty()) {
        auto t = std::make_unique<TTag>();
        t->Name = name;
        t->Text = text;
        t->Color = curve->Color;
        t->Id = int(FTags.size());
        t->CurveHT = added;
        // A tag on the left points right at the curve (0), a tag on the right points left (180).
        t->Position = left ? 0 : 180;
        t->ArrowLg = arrowLg <= kMinArrow ? kMinArrow : arrowLg;
        t->X = x;
        t->Y = y;
        t->AlignH = left ? TAlignH::taLeftJustify : TAlignH::taRightJustify;
        t->AlignV = alignV;
        TTag* tag = t.get();
        FTags.push_back(std::move(t));
        // Runs last, so that a saved layout overrides the defaults set above, including the
        // position and the curve's own colour. The index finds the saved entry when the tag has no
        // name.
        LoadTagProperties(*tag, int(FTags.size()) - 1);
    }
    if (!IsFirstDraw)
        Draw();
}

// Adds a mark standing on the X axis: 270 points the arrow down at pos, with the text above. No
// curve is attached, so PlaceAndDrawTag puts it exactly at its values. Nothing is redrawn here;
// the tag appears at the next Draw.
void TGraphHT::AddTag(const QString& name, const QString& text, std::uint32_t color, double pos, TAlignH alignH,
                      int arrowLg)
{
    auto t = std::make_unique<TTag>();
    t->Name = name;
    t->Text = text;
    t->Color = color;
    t->Id = int(FTags.size());
    t->Position = 270;
    t->AlignH = alignH;
    t->AlignV = TAlignV::taAlignBottom;
    t->ArrowLg = std::max(arrowLg, kMinArrow);
    t->X = pos;
    // The minimum is read at the time of the call, so a later SetScaleY does not bring the tag
    // along.
    t->Y = yMin;
    TTag* tag = t.get();
    FTags.push_back(std::move(t));
    LoadTagProperties(*tag, int(FTags.size()) - 1);
}

void TGraphHT::SetScaleX(double min, double max, const QString& unit)
{
    // Written as a negation so that NaN is refused too, every comparison with it being false. A
    // refused range keeps the old limits and the old unit.
    if (!(min >= 0 && max >= 0 && min < max))
        return;
    xMin = min, xMax = max, UnitX = unit;
    if (!IsFirstDraw)
        Draw();
}

void TGraphHT::SetScaleY(double min, double max, const QString& unit)
{
    if (!(min >= 0 && max >= 0 && min < max))
        return;
    yMin = min, yMax = max, UnitY = unit;
    if (!IsFirstDraw)
        Draw();
}

TTag* TGraphHT::GetTag(const QString& name)
{
    for (auto& t : FTags)
        if (t->Name == name)
            return t.get();
    return nullptr;
}

TCurveHT* TGraphHT::GetCurveHT(const QString& name)
{
    for (auto& c : FCurves)
        if (c->Name == name)
            return c.get();
    return nullptr;
}

// In logarithmic mode values are cut to two significant digits unless plain is asked for; linear
// values are written in full.
QString TGraphHT::Label(double v, bool plain) const
{
    if (FModeCourbesLogLog && !plain)
        return FormatSignificant(2, v);
    return platform::FloatToStr(v);
}

// Sets the margins, FRectGraph and the scales. It must run before any conversion between values
// and pixels.
void TGraphHT::ComputeLayout(QPainter& p)
{
    const QFontMetrics value(FontOf(FontSize, FAxesBold)), caption(FontOf(FontSize, FUnitsBold));
    // The labels and the unit are right-aligned in this margin, so the widest of them sets it.
    const int left = std::max({value.horizontalAdvance(Label(yMin, false)), value.horizontalAdvance(Label(yMax, false)),
                               caption.horizontalAdvance(UnitY)}) + 4;
    // The label of yMax is centred on the top line and half of it rises above the graph, with the
    // unit above that. The right margin holds half the label of xMax for the same reason.
    const int top = value.height() / 2 + caption.height() + 4;
    const int right = value.horizontalAdvance(Label(xMax, true)) / 2 + 2;
    const int bottom = value.height() + 4 + caption.height() + 2;
    // Both corners are inside the rectangle, hence the -1: on a page 600 wide with margins of 40
    // and 12, the columns run from 40 to 587 and the width is 548.
    FRectGraph = QRect(QPoint(left, top), QPoint(FSize.width() - right - 1, FSize.height() - bottom - 1));
    // yTextX is the top of the row of X labels and xTextY the right edge of the Y labels. The
    // cursor boxes of MouseMove use them too, and so cover the labels.
    yTextX = FSize.height() - value.height() - 2;
    xTextY = FRectGraph.left() - 2;
    const double w = FRectGraph.width(), h = FRectGraph.height();
    if (FModeCourbesLogLog) {
        // Pixels per decade. A graph 500 wide from 0.01 to 1000 has five decades, so ScaleX is
        // 100.
        ScaleX = w / (std::log10(xMax) - std::log10(xMin));
        ScaleY = h / (std::log10(yMax) - std::log10(yMin));
        if (ScaleX < 200)
            FontSize = std::max(1, Rnd(8 * ScaleX / 200));
        else
            FontSize = 8;
    } else {
        ScaleX = w / (xMax - xMin);
        ScaleY = h / (yMax - yMin);
    }
    (void)p;
}

void TGraphHT::DrawGridLine(QPainter& p, bool onX, const TAxisTick& tick, const QColor& color)
{
    const int pen = (!FModeCourbesLogLog && !JouleLossWindowExists()) ? 3 : 1;
    p.setPen(QPen(color, pen));
    const QFontMetrics fm(FontOf(FontSize, FAxesBold));
    p.setFont(FontOf(FontSize, FAxesBold));
    const QString& label = tick.Label;
    // A line of the range stands inside the graph whatever the rounding of
    // its scale; the frame is the line of either end.
    if (onX) {
        const int length = FRectGraph.width();
        const int exact = ValueToPixelX(FRectGraph, tick.Value) - FRectGraph.left();
        // Both offsets are measured from the axis minimum, so AxisOffset sees the same case for X
        // and for Y; the Y branch turns its pixel into a distance from the bottom and back.
        const int x = FRectGraph.left() + AxisOffset(exact, length);
        if (x != FRectGraph.left() && x != FRectGraph.left() + length)
            p.drawLine(x, FRectGraph.top(), x, FRectGraph.bottom());
        if (!label.isEmpty()) {
            p.setPen(Qt::black);
            // drawText takes a baseline, hence the ascent added to the top of the row. The label
            // is drawn even at the two ends, where the line is left to the frame.
            p.drawText(x - fm.horizontalAdvance(label) / 2, yTextX + fm.ascent(), label);
        }
    } else {
        const int length = FRectGraph.height();
        const int bottom = FRectGraph.top() + length;
        const int y = bottom - AxisOffset(bottom - ValueToPixelY(FRectGraph, tick.Value), length);
        if (y != bottom && y != FRectGraph.top())
            p.drawLine(FRectGraph.left(), y, FRectGraph.right(), y);
        if (!label.isEmpty()) {
            p.setPen(Qt::black);
            p.drawText(xTextY - fm.horizontalAdvance(label), y - fm.height() / 2 + fm.ascent(), label);
        }
    }
}

void TGraphHT::DrawGrid(QPainter& p)
{
    for (bool onX : {true, false}) {
        const double min = onX ? xMin : yMin, max = onX ? xMax : yMax;
        if (FModeCourbesLogLog) {
            const std::vector<TAxisTick> ticks = LogAxisTicks(min, max, TAxisLabelStyle::Significant);
            // The minor lines first: the major ones are drawn over them.
            for (const TAxisTick& t : ticks)
                if (!t.Major)
                    DrawGridLine(p, onX, t, QColor(0xC0, 0xC0, 0xC0));
            for (const TAxisTick& t : ticks)
                if (t.Major)
                    DrawGridLine(p, onX, t, QColor(0x80, 0x80, 0x80));
        } else {
            for (const TAxisTick& t : LinearAxisTicks(min, max, kLinearIntervals, TAxisLabelStyle::Grouped))
                DrawGridLine(p, onX, t, QColor(0x80, 0x80, 0x80));
        }
    }
}

// Appends the pixels of one segment to c.Pixels, the trace on which tags are anchored. It paints
// nothing.
void TGraphHT::RasterizeSegment(TCurveHT& c, const QRect& r, QPoint a, QPoint b)
{
    // One pixel of tolerance all round keeps the points that lie just on the edge of the area.
    const QRect grown = r.adjusted(-1, -1, 1, 1);
    const auto add = [&](QPoint q) {
        if (grown.contains(q))
            c.Pixels.push_back(q);
    };
    // Segments are chained, so the first pixel of this one is the last of the one before and would
    // be stored twice.
    bool skipFirst = !c.Pixels.empty();
    // Steps along the longer direction so that the trace has no gaps: from (0,0) to (2,5) it walks
    // the rows and visits six pixels, where walking the columns would give three.
    if (std::abs(a.x() - b.x()) < std::abs(a.y() - b.y())) {
        const int step = b.y() >= a.y() ? 1 : -1;
        for (int y = a.y();; y += step) {
            if (!skipFirst)
                add(QPoint(LineXAtY(y, a.x(), a.y(), b.x(), b.y()), y));
            skipFirst = false;
            if (y == b.y())
                break;
        }
    } else {
        const int step = b.x() >= a.x() ? 1 : -1;
        for (int x = a.x();; x += step) {
            if (!skipFirst)
                add(QPoint(x, LineYAtX(x, a.x(), a.y(), b.x(), b.y())));
            skipFirst = false;
            if (x == b.x())
                break;
        }
    }
}

// Paints the curve and rebuilds its pixels. r is the graph area at origin (0, 0), both on the page
// and on the image used while dragging.
void TGraphHT::DrawCurve(QPainter& p, TCurveHT& c, const QRect& r)
{
    c.Pixels.clear();
    TCurve* curve = c.Curve;
    if (!curve)
        return;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Col(curve->Color), 2));
    // A limit of 0 or less means that there is no limit on that side.
    const auto within = [](double v, double lo, double hi) { return (lo <= 0 || v >= lo) && (hi <= 0 || v <= hi); };
    if (auto* fn = dynamic_cast<TCurveFunction*>(curve)) {
        if (!fn->IsAssignedCalculate())
            return;
        QPoint pen(0, 0);
        bool havePen = false;
        const bool yOfX = fn->TypeParcours == TTypeParcours::psYfX;
        const int last = yOfX ? r.right() + 1 : r.bottom() + 1;
        // Starts one pixel before the area so that the first visible pixel already has a
        // predecessor to be joined to.
        for (int s = -1; s <= last; ++s) {
            double vx = 0, vy = 0;
            QPoint at;
            bool skipped = false;
            if (yOfX) {
                vx = PixelToValueX(r, s);
                // Calculate is not called more than 5% outside the limits. With MinX = 100,
                // columns under 95 are skipped; those from 95 to 100 are computed but not drawn,
                // which gives the pen a real point just before the curve begins. The first step is
                // always computed.
                if (s > -1 && ((fn->MinX > 0 && vx < 0.95 * fn->MinX) || (fn->MaxX > 0 && vx > 1.05 * fn->MaxX)))
                    skipped = true;
                else {
                    vy = fn->Calculate(vx);
                    at = QPoint(s, ValueToPixelY(r, vy));
                }
            } else {
                vy = PixelToValueY(r, s);
                if (s > -1 && ((fn->MinY > 0 && vy < 0.95 * fn->MinY) || (fn->MaxY > 0 && vy > 1.05 * fn->MaxY)))
                    skipped = true;
                else {
                    vx = fn->Calculate(vy);
                    at = QPoint(ValueToPixelX(r, vx), s);
                }
            }
            if (skipped) {
                // Keeps the pen level with the sweep; its other coordinate stays as it was.
                pen = yOfX ? QPoint(s, pen.y()) : QPoint(pen.x(), s);
                havePen = true;
                continue;
            }
            if (s > -1 && within(vx, fn->MinX, fn->MaxX) && within(vy, fn->MinY, fn->MaxY)) {
                const bool wasInside = havePen && r.contains(pen);
                RasterizeSegment(c, r, havePen ? pen : at, at);
                // The sweep stops the first time the curve leaves the area, so a part coming back
                // in further on would not be drawn.
                if (wasInside && !r.contains(at))
                    break;
            }
            pen = at;
            havePen = true;
        }
        // The polyline of the pixels: a point joined when it moved in both directions.
        if (!c.Pixels.empty()) {
            QPoint anchor = c.Pixels.front();
            for (std::size_t i = 1; i < c.Pixels.size(); ++i) {
                const QPoint q = c.Pixels[i];
                const bool lastPoint = i + 1 == c.Pixels.size();
                // Joining only where both coordinates have changed smooths the stairs: (0,5),
                // (1,5), (2,5), (3,4) become one line from (0,5) to (3,4). The last pixel is
                // always joined, or a final flat run would be lost.
                if ((q.x() != anchor.x() && q.y() != anchor.y()) || lastPoint) {
                    p.drawLine(anchor, q);
                    anchor = q;
                }
            }
        }
    } else if (auto* pts = dynamic_cast<TCurvePoints*>(curve)) {
        QPoint pen;
        for (int i = 0; i < pts->Count(); ++i) {
            const QPoint q(ValueToPixelX(r, pts->Get(i).X), ValueToPixelY(r, pts->Get(i).Y));
            if (i > 0) {
                // The rasterised pixels serve the tags; the visible line is painted directly from
                // point to point.
                RasterizeSegment(c, r, pen, q);
                p.drawLine(pen, q);
            }
            pen = q;
        }
    }
    // The painter goes on to other curves and to the tags, which are drawn without smoothing.
    p.setRenderHint(QPainter::Antialiasing, false);
    ComputeVisiblePart(c);
}

void TGraphHT::ComputeVisiblePart(TCurveHT& c)
{
    TVisiblePart v{FRectGraph.left(), 0, FRectGraph.top(), 0};
    for (const QPoint& q : c.Pixels) {
        // Pixels count from the graph area's corner, so they are shifted before being compared
        // with the page rectangle.
        const QPoint onCanvas = q + FRectGraph.topLeft();
        if (!FRectGraph.contains(onCanvas))
            continue;
        if (q.x() < v.Xmin)
            v.Xmin = q.x();
        else if (q.x() > v.Xmax)
            v.Xmax = q.x();
        if (q.y() < v.Ymin)
            v.Ymin = q.y();
        else if (q.y() > v.Ymax)
            v.Ymax = q.y();
    }
    c.VisiblePart = v;
}

// Moves the boxes of the tag's last drawing to the candidate anchor and asks that all four corners
// stay inside the area. The tag must therefore have been drawn once in its present shape.
bool TGraphHT::TagFitsAt(const TTag& t, QPoint candidate) const
{
    const QRect box = t.Rect.united(t.RectArrow).translated(candidate - t.ScreenPoint);
    const QRect area(0, 0, FRectGraph.width(), FRectGraph.height());
    return area.contains(box.topLeft()) && area.contains(QPoint(box.left(), box.bottom())) &&
           area.contains(box.bottomRight()) && area.contains(QPoint(box.right(), box.top()));
}

// Returns the pixel of the tag's curve nearest to target, the first one on a tie. If no pixel
// qualifies, or there is no curve, the tag stays where it is.
QPoint TGraphHT::FindTagAnchor(const TTag& t, QPoint target, bool fitTest) const
{
    QPoint best = t.ScreenPoint;
    double bestDistance = std::numeric_limits<double>::max();
    if (!t.CurveHT)
        return best;
    const QRect area(0, 0, FRectGraph.width(), FRectGraph.height());
    for (const QPoint& q : t.CurveHT->Pixels) {
        const double d = std::hypot(double(q.x() - target.x()), double(q.y() - target.y()));
        if (d >= bestDistance || !area.contains(q))
            continue;
        if (fitTest && !TagFitsAt(t, q))
            continue;
        bestDistance = d;
        best = q;
    }
    return best;
}

void TGraphHT::PlaceAndDrawTag(QPainter& p, TTag& t, const QRect& r)
{
    const QPoint target(ValueToPixelX(r, t.X), ValueToPixelY(r, t.Y));
    if (!t.CurveHT) {
        t.ScreenPoint = target;
    } else {
        QPoint aim = target;
        // The wanted point can fall outside after a change of scale. The tag then aims at the
        // middle of what is visible of its curve, while its X and Y keep the wanted values.
        if (!r.contains(target)) {
            const TVisiblePart& v = t.CurveHT->VisiblePart;
            aim = QPoint(r.left() + Rnd((v.Xmin + v.Xmax) / 2.0), r.top() + Rnd((v.Ymin + v.Ymax) / 2.0));
        }
        // No fit test here: staying nearest to the wanted point matters more than keeping the
        // whole text inside.
        t.ScreenPoint = FindTagAnchor(t, aim, false);
    }
    p.setFont(FontOf(FontSize, FAxesBold));
    t.Draw(p, r);
}

void TGraphHT::Draw()
{
    // Cleared before the size is checked, so later changes trigger a drawing even if this one had
    // no room.
    IsFirstDraw = false;
    if (FSize.width() <= 0 || FSize.height() <= 0)
        return;
    FPage = platform::TMetafile(FSize.width(), FSize.height());
    {
        platform::TMetafileCanvas mc(FPage);
        QPainter& p = mc.painter();
        ComputeLayout(p);
        p.fillRect(QRect(QPoint(0, 0), FSize), Qt::white);
        p.fillRect(FRectGraph, Qt::white);
        const int pen = (!FModeCourbesLogLog && !JouleLossWindowExists()) ? 3 : 1;
        p.setPen(QPen(Qt::black, pen));
        p.setBrush(Qt::NoBrush);
        // An outline covers one pixel more than its width, so the frame runs just outside the
        // graph: for columns 40 to 587 it stands at 39 and 588.
        p.drawRect(FRectGraph.adjusted(-1, -1, 0, 0));
        DrawGrid(p);
        // Measured again because ComputeLayout may have changed FontSize.
        const QFontMetrics caption(FontOf(FontSize, FUnitsBold)), value(FontOf(FontSize, FAxesBold));
        p.setFont(FontOf(FontSize, FUnitsBold));
        p.setPen(Qt::black);
        if (!UnitX.isEmpty())
            p.drawText(FRectGraph.right() - caption.horizontalAdvance(UnitX),
                       FRectGraph.bottom() + kGap + caption.ascent(), UnitX);
        if (!UnitY.isEmpty()) {
            if (!FModeCourbesLogLog && !JouleLossWindowExists())
                p.drawText(0, caption.ascent(), UnitY);
            else
                p.drawText(FRectGraph.left() - caption.horizontalAdvance(UnitY) - kGap,
                           FRectGraph.top() - value.height() / 2 - caption.height() - kGap + caption.ascent(), UnitY);
        }
        // Curves and tags on the graph area.
        p.save();
        // From here on, drawing uses the graph area's own coordinates, the ones in which pixels,
        // anchors and boxes are stored.
        p.translate(FRectGraph.topLeft());
        const QRect area(0, 0, FRectGraph.width(), FRectGraph.height());
        p.setClipRect(area);
        for (auto& c : FCurves) {
            // The dragged tag and its curve are left out of the buffer, so ShowWithDragged can
            // repaint them at each move without redrawing the rest.
            const bool dragged = (TagSelected && TagSelected->CurveHT == c.get()) ||
                                 (arrowSelected && arrowSelected->CurveHT == c.get());
            if (!dragged)
                DrawCurve(p, *c, area);
        }
        for (auto& t : FTags)
            if (t.get() != TagSelected && t.get() != arrowSelected)
                PlaceAndDrawTag(p, *t, area);
        p.restore();
        // The recording must be closed before it is played below.
        mc.End();
    }
    FBuffer = QImage(FSize, QImage::Format_RGB32);
    FBuffer.fill(Qt::white);
    QPainter b(&FBuffer);
    platform::PlayMetafile(b, FPage, QRectF(0, 0, FSize.width(), FSize.height()));
    b.end();
    FShown = FBuffer;
}

// ---------------------------------------------------------------- document

QByteArray TGraphHT::Document() const
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Graph"));
    xml.writeStartElement(QStringLiteral("scale"));
    const std::pair<const char*, double> scale[] = {
        {"MinX", Scale.MinX}, {"MaxX", Scale.MaxX}, {"MinY", Scale.MinY}, {"MaxY", Scale.MaxY}};
    for (const auto& [name, v] : scale) {
        xml.writeStartElement(QString::fromLatin1(name));
        AddValueChild(xml, QStringLiteral("Value"), v);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("tags"));
    for (const auto& t : FTags) {
        // The name becomes the XML element's name, so a tag without one cannot be written.
        if (t->Name.isEmpty())
            continue;
        xml.writeStartElement(t->Name);
        AddValueChild(xml, QStringLiteral("Position"), t->Position);
        AddValueChild(xml, QStringLiteral("AlignH"), int(t->AlignH));
        AddValueChild(xml, QStringLiteral("AlignV"), int(t->AlignV));
        AddValueChild(xml, QStringLiteral("X"), t->X);
        AddValueChild(xml, QStringLiteral("Y"), t->Y);
        AddValueChild(xml, QStringLiteral("ArrowLg"), t->ArrowLg);
        AddValueChild(xml, QStringLiteral("Color"), double(t->Color));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

void TGraphHT::SaveToStream()
{
    if (FStream)
        *FStream = Document();
}

bool TGraphHT::SaveToFile(QString* error)
{
    // Without a file name there is nothing to save, which counts as success.
    if (FFileName.isEmpty())
        return true;
    platform::TSaveFile f(FFileName);
    const QByteArray document = Document();
    // The tests run in order, so a failed or short write never reaches commit.
    if (f.open(QIODevice::WriteOnly) && f.write(document) == document.size() && f.commit())
        return true;
    if (error)
        *error = QStringLiteral("La mise en page du graphe n'a pas pu être enregistrée dans « %1 » : %2")
                     .arg(QDir::toNativeSeparators(FFileName), f.errorString());
    return false;
}

// The file comes first; the stream is used if there is no file name or the file cannot be opened.
// With neither, the result is empty and the defaults stand.
QByteArray TGraphHT::ReadDocument() const
{
    if (!FFileName.isEmpty()) {
        QFile f(FFileName);
        if (platform::OpenFile(f, QIODevice::ReadOnly))
            return f.readAll();
    }
    return FStream ? *FStream : QByteArray();
}

// Empties the caller's bytes, so the tags added afterwards find no layout and keep their defaults.
// A file is left untouched.
void TGraphHT::DropStream()
{
    if (FStream && !FStream->isEmpty())
        FStream->clear();
}

// Fills Scale only; the axes change through SetScaleX and SetScaleY. A value missing or unreadable
// keeps what it had, and a bad document is ignored without being dropped.
void TGraphHT::LoadScale()
{
    TNode root;
    if (!ParseDocument(ReadDocument(), root) || root.Name != QLatin1String("Graph"))
        return;
    const TNode* scale = root.Child(QStringLiteral("scale"));
    if (!scale)
        return;
    double* targets[] = {&Scale.MinX, &Scale.MaxX, &Scale.MinY, &Scale.MaxY};
    const char* names[] = {"MinX", "MaxX", "MinY", "MaxY"};
    for (int i = 0; i < 4; ++i)
        if (const TNode* n = scale->Child(QString::fromLatin1(names[i])))
            if (const TNode* v = n->Child(QStringLiteral("Value"))) {
                // A temporary, because Number writes 0 when it fails.
                double value = 0;
                if (Number(v->Text, value))
                    *targets[i] = value;
            }
}

// Overrides a new tag's defaults with its saved layout. Values are applied as they are read: if X
// is missing, the position, alignments, length and colour already taken stay, while X and Y keep
// the caller's values.
void TGraphHT::LoadTagProperties(TTag& t, int index)
{
    const QByteArray bytes = ReadDocument();
    if (bytes.isEmpty())
        return;
    TNode root;
    if (!ParseDocument(bytes, root)) {
        DropStream();
        return;
    }
    if (root.Name != QLatin1String("Graph"))
        return;
    const TNode* tags = root.Child(QStringLiteral("tags"));
    if (!tags)
        return;
    const TNode* e = nullptr;
    if (t.Name.isEmpty()) {
        if (index >= 0 && std::size_t(index) < tags->Children.size())
            e = &tags->Children[std::size_t(index)];
    } else {
        e = tags->Child(t.Name);
    }
    if (!e) {
        // A layout that lacks this tag belongs to another set of tags, so the stream is dropped
        // for those that follow too.
        DropStream();
        return;
    }
    const auto read = [&](const char* name, double& value) {
        const TNode* n = e->Child(QString::fromLatin1(name));
        return n && Number(n->Text, value);
    };
    double v = 0;
    if (!read("Position", v)) return DropStream();
    t.Position = int(v);
    if (!read("AlignH", v)) return DropStream();
    // Clamped because the number is cast to an enumeration: 7 becomes 2 and -1 becomes 0.
    t.AlignH = TAlignH(std::clamp(int(v), 0, 2));
    if (!read("AlignV", v)) return DropStream();
    t.AlignV = TAlignV(std::clamp(int(v), 0, 2));
    if (!read("ArrowLg", v)) return DropStream();
    t.ArrowLg = std::max(int(v), kMinArrow);
    if (!read("Color", v)) return DropStream();
    t.Color = std::uint32_t(v);
    // The curve follows its tag, so that both keep one colour.
    if (t.CurveHT && t.CurveHT->Curve)
        t.CurveHT->Curve->Color = t.Color;
    if (!read("X", v)) return DropStream();
    t.X = v;
    if (!read("Y", v)) return DropStream();
    t.Y = v;
}

void TGraphHT::InitMemoryProperties()
{
    // Taken once only: entering edit mode again keeps the first snapshot, and IsModified still
    // compares with the state before the first edit.
    if (!FHasMemory) {
        MemoryProperties = QString::fromUtf8(Document());
        FHasMemory = true;
    }
}

void TGraphHT::SetEditMode(bool value)
{
    isEdit = value;
    if (value)
        InitMemoryProperties();
}

// Compares the whole text, so a tag moved and then put back exactly counts as unmodified. Without
// a snapshot the answer is false.
bool TGraphHT::IsModified() const
{
    return FHasMemory && QString::fromUtf8(Document()) != MemoryProperties;
}

// ---------------------------------------------------------------- mouse

QImage TGraphHT::GraphArea(bool skipDragged)
{
    (void)skipDragged;
    return FBuffer.copy(FRectGraph);
}

void TGraphHT::ShowWithDragged()
{
    FShown = FBuffer;
    QImage area = GraphArea(true);
    QPainter p(&area);
    const QRect r(0, 0, area.width(), area.height());
    TTag* t = TagSelected ? TagSelected : arrowSelected;
    if (t) {
        // The curve goes first: this refreshes the pixels on which PlaceAndDrawTag looks for the
        // anchor.
        if (t->CurveHT)
            DrawCurve(p, *t->CurveHT, r);
        p.setFont(FontOf(FontSize, FAxesBold));
        // When the arrow is dragged, MouseMove has already chosen an anchor that fits.
        // PlaceAndDrawTag would search again without the fit test and could undo that choice.
        if (arrowSelected)
            t->Draw(p, r);
        else
            PlaceAndDrawTag(p, *t, r);
    }
    p.end();
    QPainter s(&FShown);
    s.drawImage(FRectGraph.topLeft(), area);
}

void TGraphHT::MouseMove(QWidget* sender, int x, int y)
{
    const QPoint rel = QPoint(x, y) - FRectGraph.topLeft();
    if (!isEdit) {
        if (!FRectGraph.contains(x, y)) {
            if (sender)
                sender->setCursor(Qt::ArrowCursor);
            // Outside the graph, the cursor lines are erased in logarithmic mode; in linear mode
            // the last ones stay.
            if (FModeCourbesLogLog)
                FShown = FBuffer;
            return;
        }
        if (sender)
            sender->setCursor(Qt::CrossCursor);
        // Starting again from the buffer wipes the lines of the previous move.
        FShown = FBuffer;
        QPainter p(&FShown);
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(FRectGraph.left(), y, FRectGraph.right(), y);
        p.drawLine(x, FRectGraph.top(), x, FRectGraph.bottom());
        p.setFont(FontOf(FontSize, FAxesBold));
        const QString xs = FModeCourbesLogLog ? FormatSignificant(2, PixelToValueX(FRectGraph, x))
                                              : platform::FloatToStr(PixelToValueX(FRectGraph, x));
        const double vy = PixelToValueY(FRectGraph, y);
        const QString ys = FModeCourbesLogLog ? FormatSignificant(2, vy) : FormatSignificantLinear(2, vy);
        const QFontMetrics fm(p.font());
        const auto boxed = [&](int bx, int by, const QString& text) {
            const int w = fm.horizontalAdvance(text), h = fm.height();
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRect(bx - 2, by, w + 4, h + 1);
            p.setPen(Qt::red);
            p.drawText(bx, by + fm.ascent(), text);
        };
        boxed(x - fm.horizontalAdvance(xs) / 2, yTextX, xs);
        boxed(xTextY - fm.horizontalAdvance(ys), y - fm.height() / 2, ys);
        return;
    }
    // The text is being dragged: its anchor A stays put and only the side, the alignment and the
    // arrow's length change.
    if (TagSelected) {
        TTag& t = *TagSelected;
        const QPoint A = t.ScreenPoint;
        const int H = t.Height, W = t.Width;
        const int G = FRectGraph.width(), V = FRectGraph.height();
        const int dx = x - MousePoint.x(), dy = y - MousePoint.y();
        const int mx = rel.x(), my = rel.y();
        if (t.CurveHT) {
            // The alignment follows the mouse once it is a third of the tag's height from the
            // anchor, provided the box fits there. With H = 21, more than 7 pixels above stands
            // the text above, if A.y is at least 21.
            if (my < A.y() - H / 3 && A.y() - H >= 0)
                t.AlignV = TAlignV::taAlignBottom;
            else if (my > A.y() + H / 3 && A.y() + H <= V - 1)
                t.AlignV = TAlignV::taAlignTop;
            else if (A.y() - H / 2 >= 0 && A.y() + H / 2 <= V - 1)
                t.AlignV = TAlignV::taVerticalCenter;
            if (mx < A.x() - kMinArrow && A.x() - W - kMinArrow >= 0) {
                // On changing sides the length restarts from the mouse's distance to the anchor;
                // on the same side it grows or shrinks with the movement.
                if (t.Position != 0) {
                    t.Position = 0;
                    t.AlignH = TAlignH::taLeftJustify;
                    t.ArrowLg = A.x() - mx;
                } else {
                    // Moving left lengthens an arrow whose text is on the left: 20 with dx = -5
                    // gives 25, while dx = 15 would give 5 and is held at 9.
                    t.ArrowLg = t.ArrowLg - dx <= kMinArrow ? kMinArrow : t.ArrowLg - dx;
                    // Stops at the edge: the box starts at A.x - ArrowLg - W, so this length puts
                    // it at 0.
                    if (t.Rect.left() + dx <= 0)
                        t.ArrowLg = A.x() - W;
                }
            } else if (mx > A.x() + kMinArrow && A.x() + W + kMinArrow > G - 1) {
                t.ArrowLg = kMinArrow;
            } else if (mx > A.x() + kMinArrow) {
                if (t.Position != 180) {
                    t.Position = 180;
                    t.AlignH = TAlignH::taRightJustify;
                    t.ArrowLg = mx - A.x();
                } else {
                    t.ArrowLg = t.ArrowLg + dx <= kMinArrow ? kMinArrow : t.ArrowLg + dx;
                    if (t.Rect.right() + dx > G)
                        t.ArrowLg = G - A.x() - W - 1;
                }
            } else if (std::abs(mx - A.x()) <= kMinArrow) {
                t.ArrowLg = kMinArrow;
            }
        } else {
            // An axis tag has a vertical arrow, so here the sideways movement picks the alignment
            // and the vertical one sets the length.
            if (mx < A.x() - W / 3 && A.x() - W >= 0)
                t.AlignH = TAlignH::taLeftJustify;
            else if (mx > A.x() + W / 3 && A.x() + W <= G - 1)
                t.AlignH = TAlignH::taRightJustify;
            else if (A.x() - W / 2 >= 0 && A.x() + W / 2 <= G - 1)
                t.AlignH = TAlignH::taCenter;
            t.ArrowLg = t.ArrowLg - dy <= kMinArrow ? kMinArrow : t.ArrowLg - dy;
            if (t.Rect.top() + dy < 1)
                t.ArrowLg = A.y() - H;
        }
        // The differences are counted from one move to the next, not from the start of the drag.
        MousePoint = QPoint(x, y);
        ShowWithDragged();
        return;
    }
    if (arrowSelected) {
        TTag& t = *arrowSelected;
        if (t.CurveHT) {
            // The arrow is being dragged: the anchor slides along the curve, to the nearest pixel
            // where the whole tag stays inside.
            t.ScreenPoint = FindTagAnchor(t, rel, true);
            const QRect r(0, 0, FRectGraph.width(), FRectGraph.height());
            // Stored back as values, so that the next Draw and the saved document find the new
            // place whatever the size of the window.
            t.X = PixelToValueX(r, t.ScreenPoint.x());
            t.Y = PixelToValueY(r, t.ScreenPoint.y());
        }
        ShowWithDragged();
        return;
    }
    // Hovering: the tags under the mouse light up.
    FShown = FBuffer;
    if (FTags.empty())
        return;
    QImage area = GraphArea(false);
    QPainter p(&area);
    p.setPen(QPen(kHighlight, 3));
    p.setBrush(Qt::NoBrush);
    bool flag = false;
    // Later tags are drawn over earlier ones, so the walk runs backwards to meet the topmost
    // first. TagActif, the last one moved by its text, stays lit wherever the mouse is.
    for (auto it = FTags.rbegin(); it != FTags.rend(); ++it) {
        TTag& t = **it;
        if (&t == TagActif || t.Rect.contains(rel)) {
            p.drawRoundedRect(t.Rect, kCorner, kCorner);
            if (sender)
                sender->setCursor(Qt::PointingHandCursor);
            if (&t != TagActif)
                flag = true;
        }
        if (t.CurveHT && t.RectArrow.contains(rel) && !flag) {
            p.drawRoundedRect(t.RectArrow, kCorner, kCorner);
            if (sender)
                sender->setCursor(Qt::PointingHandCursor);
            if (&t != TagActif)
                flag = true;
        }
    }
    p.end();
    if (!flag && sender)
        sender->setCursor(Qt::ArrowCursor);
    QPainter s(&FShown);
    s.drawImage(FRectGraph.topLeft(), area);
}

void TGraphHT::MouseDown(QWidget* sender, bool left, int x, int y)
{
    if (!isEdit) {
        TagActif = nullptr;
        return;
    }
    isMouseDown = left;
    const QPoint rel = QPoint(x, y) - FRectGraph.topLeft();
    TTag* label = nullptr;
    TTag* arrow = nullptr;
    // Texts are tried before arrows over the whole list, so a text wins even over the arrow of a
    // tag lying above it.
    for (auto it = FTags.rbegin(); it != FTags.rend() && !label; ++it)
        if ((*it)->Rect.contains(rel))
            label = it->get();
    if (!label)
        for (auto it = FTags.rbegin(); it != FTags.rend() && !arrow; ++it)
            if ((*it)->CurveHT && (*it)->RectArrow.contains(rel))
                arrow = it->get();
    if (!label && !arrow)
        return;
    if (sender)
        sender->setCursor(Qt::SizeAllCursor);
    MousePoint = QPoint(x, y);
    if (label)
        TagSelected = label;
    else
        arrowSelected = arrow;
    // Must follow the selection: Draw then leaves the chosen tag and its curve out of the buffer,
    // and ShowWithDragged puts them back on top.
    Draw();
    ShowWithDragged();
    FButtonRightClicked = !left;
}

void TGraphHT::MouseUp(QWidget* sender, int x, int y)
{
    (void)x, (void)y;
    if (!isEdit)
        return;
    isMouseDown = false;
    // Remembers the tag moved by its text for the highlight; after dragging an arrow it becomes
    // null.
    TagActif = TagSelected;
    TagSelected = arrowSelected = nullptr;
    if (sender)
        sender->setCursor(Qt::ArrowCursor);
    // With the selection cleared first, this drawing puts the tag and its curve back into the page
    // and the buffer.
    Draw();
}

} // namespace fer
