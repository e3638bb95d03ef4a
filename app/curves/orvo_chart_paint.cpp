// A drawn time-current chart: its grid laid in the chart's rectangle and
// drawn (lines, value labels, axis titles), the painting of the curves and
// labels, the cursor lines, the labels themselves, and the selection of a
// curve by the mouse.
#include "curves/orvo_chart.h"

#include "curves/chart_axis.h"

#include "helpers/message_dialogs.h"

#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"
#include "platform/rtl/format.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace fer {

namespace {

int Rnd(double v) { return std::isfinite(v) ? int(std::nearbyint(v)) : 0; }

QColor Col(std::uint32_t c) { return platform::FromColorRef(c); }

// The canvas state a drawing step changes, put back when it ends.
class TCanvasState {
public:
    // Reads the pen, brush, font, text colour and background mode at construction; the destructor
    // writes these five back. A clip region is not among them: the painting methods pair SaveDC
    // with RestoreDC for that.
    explicit TCanvasState(platform::TCanvas& c)
        : m_c(c), m_pen(c.painter().pen()), m_brush(c.painter().brush()), m_font(c.Font()),
          m_textColor(c.TextColor()), m_bkMode(c.BkMode())
    {
    }
    ~TCanvasState()
    {
        m_c.painter().setPen(m_pen);
        m_c.painter().setBrush(m_brush);
        m_c.SetFont(m_font);
        m_c.SetTextColor(m_textColor);
        m_c.SetBkMode(m_bkMode);
    }
    // A copy would restore the same state a second time, at the end of its own scope.
    TCanvasState(const TCanvasState&) = delete;
    TCanvasState& operator=(const TCanvasState&) = delete;

private:
    platform::TCanvas& m_c;
    QPen m_pen;
    QBrush m_brush;
    QFont m_font;
    QColor m_textColor;
    std::uint32_t m_bkMode;
};

// Starts from the canvas's current font, so an empty family changes only size and style. The size
// is held at 1 point or more because Qt rejects a point size of zero or below.
void SetFontPoints(platform::TCanvas& c, const QString& family, double points, std::uint8_t style)
{
    QFont f = c.Font();
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPointSizeF(std::max(points, 1.0));
    f.setBold((style & 1) != 0);
    f.setItalic((style & 2) != 0);
    c.SetFont(f);
}

// A width of 0, or a negative one raised to 0, gives Qt's cosmetic pen: one pixel wide whatever
// the painter's scale.
void SetPen(platform::TCanvas& c, std::uint32_t color, int width, Qt::PenStyle style = Qt::SolidLine)
{
    QPen p(Col(color));
    p.setWidth(std::max(width, 0));
    p.setStyle(style);
    c.painter().setPen(p);
}

} // namespace

// ---------------------------------------------------------------- grid

void TChartGrid::SetDefaultGrid(bool fixedScale, double lastPtX)
{
    FFactEchX = 1000;
    FFactEchY = 1;
    // Here `lastPtX` is multiplied by 1000 further down to give the bound in A. A value from 98 to
    // 130 is first raised to 150, so 100 ends at 150 * 1000 / 1.5 = 100000.
    if (lastPtX >= 98 && lastPtX <= 130)
        lastPtX = 150;
    FPosXMin = 1;
    FPosYMax = 5000;
    FPosYMin = 0.005;
    if (fixedScale) {
        FPosXMax = 85000;
        FPosXMin = 5;
    } else {
        FPosXMax = lastPtX * 1000 / 1.5;
        // Keeps the axis from becoming too short: 30 gives 20000 and so 42500, while 50 keeps its
        // 33333. A `lastPtX` of 0, which the drawn chart's constructor passes, also ends at 42500.
        if (FPosXMax <= 20000)
            FPosXMax = 42500;
    }
}

void TChartGrid::Initialise(TOrvoChart& chart, const TAttributsGril& attributes, bool displayGrid, double lastPtX,
                            bool fixedScale, int margeD, int margeB, int margeH, int margeG)
{
    SetDefaultGrid(fixedScale, lastPtX);
    FFataleError = false;
    FPassX = FPassY = true;
    FAttributs = attributes;
    FMargeD = margeD;
    FMargeB = margeB;
    FMargeH = margeH;
    FMargeG = margeG;
    if (platform::TCanvas* c = chart.Canvas()) {
        // On screen the left and top margins passed in are replaced by ones measured from the
        // text: 1.6 times the width of "10000" and three line heights. The font must be set before
        // measuring. When printing, the caller's margins stand.
        if (!chart.IsPrinting()) {
            SetFontPoints(*c, attributes.FontName, chart.FontSize(attributes.FontSize), attributes.FontStyle);
            FMargeG = Rnd(1.6 * c->TextWidth(QStringLiteral("10000")));
            FMargeH = std::abs(Rnd(3 * c->Metrics().height()));
        }
    } else {
        // Without a canvas nobody lays the graph out later, so the virtual rectangle is set and
        // its scale built at once.
        Left = Top = 0;
        Right = 800000;
        Bottom = 400000;
        BuildGrid(nullptr, nullptr);
    }
    FToDrawGrid = displayGrid;
}

void TChartGrid::SetGridScale(TOrvoChart& chart, bool locked, int& minAbscissa, int& ordinate, int& abscissa)
{
    double a = 1e8;
    int ord = -1;
    double e = 0;
    for (int i = 0; i < chart.Count(); ++i) {
        const TCourbes& c = chart.Items(i);
        if (c.DataProt().IrthMin > 0 && c.DataProt().IrthMin < a)
            a = c.DataProt().IrthMin;
        for (int k = 1; k <= 12; ++k) {
            // The first positive time met, in curve order and then point order, fixes the ordinate
            // code; later points leave it alone. -1 means none found yet.
            const TPointCourbe p = c.DataCrbes().PtData.at(k);
            if (ord < 0 && p.y > 0)
                ord = p.y <= 1000 ? 0 : p.y <= 10000 ? 1 : 2;
            if (p.x != 0)
                e = p.x / 1000;
        }
    }
    // When locked, and the chart has curves, the caller's three codes are kept and only turned
    // into bounds below. Otherwise they are overwritten here, or set to 1, 4 and 0 for a chart
    // without curves.
    if (chart.Count() > 0 && !locked) {
        if (ord < 0)
            ord = 1;
        // Turns the smallest thermal setting into a code from 1 to 7: 3 gives 4, and 50 gives 6.
        // With no positive setting `a` is still 1e8, which gives 7.
        minAbscissa = a < 0.01 ? 1 : a < 0.1 ? 2 : a < 1 ? 3 : a < 5 ? 4 : a < 10 ? 5 : a < 100 ? 6 : 7;
        abscissa = e <= 100 ? 0 : e <= 500 ? 1 : 2;
        ordinate = ord;
    } else if (chart.Count() == 0) {
        minAbscissa = 1;
        ordinate = 4;
        abscissa = 0;
    }
    // An ordinate code other than 0 or 1, such as the 4 of an empty chart, gives 10000.
    FAttributs.MaxOrdonnee = ordinate == 0 ? 500 : ordinate == 1 ? 5000 : 10000;
    FAttributs.MinAbcisse = minAbscissa - 1;
    FAttributs.MaxAbcisse = abscissa == 0 ? 50000 : abscissa == 1 ? 85000 : 5000000;
}

void TChartGrid::Resize(TOrvoChart& chart, const platform::TRect& r, bool draw)
{
    platform::TCanvas* c = draw ? chart.Canvas() : nullptr;
    FFataleError = false;
    // The margins are in unzoomed units and are scaled here, so FFactZoomH and FFactZoomV must be
    // set before this call, as ResizeGrille does.
    Left = Rnd(r.Left + FMargeG * FFactZoomH);
    Top = Rnd(r.Top + FMargeH * FFactZoomV) - 1;
    Right = Rnd(r.Right - FMargeD * FFactZoomH - 5);
    Bottom = Rnd(r.Bottom - FMargeB * FFactZoomV + 1);
    FClientRect = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    // Laying out only: the edges and the scale are updated, which is enough to convert values to
    // window positions, and nothing is drawn.
    if (!c) {
        BuildGrid(&chart, nullptr);
        return;
    }
    TCanvasState keep(*c);
    SetFontPoints(*c, FAttributs.FontName, chart.FontSize(FAttributs.FontSize), 0);
    if (FToDrawGrid && !FAttributs.IsTransparent) {
        c->FillRect(FClientRect, Col(FAttributs.GrafBackColor));
        SetPen(*c, FAttributs.CoulCont, 0);
        c->painter().setBrush(Col(FAttributs.BackColor));
        c->Rectangle(GraphRect());
    }
    // Comes after the background fill, which would otherwise cover the lines and labels.
    BuildGrid(&chart, c);
    if (FToDrawGrid) {
        // Rearms the first-label flags that BuildGrid's labels cleared, so the next build records
        // its first axis values afresh.
        FPassX = FPassY = true;
        SetPen(*c, FAttributs.CoulAxes, chart.PenSize(FAttributs.EpAxes > 0 ? FAttributs.EpAxes : 1));
        // The frame is drawn again over the ends of the grid lines; a filled rectangle here would
        // wipe out the grid just drawn.
        c->painter().setBrush(Qt::NoBrush);
        c->Rectangle(GraphRect());
    }
}

void TChartGrid::BuildGrid(TOrvoChart* chart, platform::TCanvas* c)
{
    const int width = Right - Left, height = Bottom - Top;
    // Full-length subdivision lines need a graph more than 300 units wide and high; a smaller one
    // would be crowded by them.
    const bool quadril = width >= 301 && height > 300;
    // In a small graph a subdivision is a short mark instead, 1.5 % of the height on both axes: 3
    // units for a height of 200.
    const int subLength = quadril ? height : Rnd(0.015 * height);
    // A logarithmic axis has no place for zero or a negative value, so such bounds are replaced
    // before the scale is computed.
    if (FPosYMin <= 0)
        FPosYMin = 0.0001;
    if (FPosYMax <= 0)
        FPosYMax = 5000;
    bool failed = !ScaleToBox(width, height);
    // Written as `!(v > 0)` rather than `v <= 0` so that a NaN also counts as a failure.
    if (!failed)
        failed = !(FEchX > 0) || !(FEchY > 0) || !(FCoefX > 0) || !(FCoefY > 0);
    // Without a canvas the outcome is only recorded in FFataleError. With one, a failure also
    // shows a message, at the end of the method.
    if (!c) {
        FFataleError = failed;
        return;
    }
    TCanvasState keep(*c);
    c->painter().setBrush(Qt::NoBrush);
    c->SetBkMode(platform::gdi::TRANSPARENT);
    // True only when a chart was given, which is why `chart->PenSize` below needs no null check of
    // its own.
    const bool folio = chart && chart->Folio();
    // The gaps between the grid and its texts, in pixels of the screen (the
    // folio's zoom scales them to its page).
    const auto gapX = [this](int pixels) { return Rnd(pixels * FFactZoomH); };
    const auto gapY = [this](int pixels) { return Rnd(pixels * FFactZoomV); };
    // Draws one value centred on its tick and records it. An empty text is neither drawn nor
    // recorded. The first value drawn on an axis goes to the "first" field and later ones to
    // "last", so an axis with a single label leaves "last" as it was.
    const auto label = [&](bool onX, double value, const QString& text, int at) {
        if (text.isEmpty())
            return;
        c->SetTextColor(Col(FAttributs.CoulAxes));
        const QSize sz = c->TextExtent(text);
        // Starting one text height lower leaves a row between the graph and the values, where the
        // X axis title goes.
        if (onX)
            c->TextOut(at - sz.width() / 2, Bottom + sz.height() + gapY(3), text);
        else
            c->TextOut(Left - sz.width() - gapX(10), at - sz.height() / 2, text);
        double& first = onX ? FFirstAxisX : FFirstAxisY;
        double& last = onX ? FLastAxisX : FLastAxisY;
        bool& pass = onX ? FPassX : FPassY;
        if (pass) {
            first = value;
            pass = false;
        } else {
            last = value;
        }
    };
    if (!failed && FToDrawGrid) {
        const int pen = folio ? chart->PenSize(FAttributs.EpDiv) : FAttributs.EpDiv;
        // The lines of the range the scale was built for, from the value at
        // the left (bottom) edge over the decades of the box: a line that the
        // rounding of the scale puts just past the graph's edge stands on it.
        const int tickMajor = FAttributs.DecDiv, tickMinor = FAttributs.DecDiv / 2;
        // Vertical lines, currents in kA.
        const double minX = FCoefX / FFactEchX;
        // FCoefX is in A and the ticks are in kA, hence the division above: a left edge of 5 A
        // gives 0.005. The right end is that value times ten to the number of decades.
        for (const TAxisTick& t : LogAxisTicks(minX, minX * std::pow(10.0, FDecadesX), TAxisLabelStyle::Plain)) {
            // The position counts decades from the left edge: with 100 units per decade and an
            // edge at 0.001 kA, the tick at 0.1 kA lies two decades in, at 200.
            const int x = Left + AxisOffset(std::log10(t.Value / minX) * FEchX, width);
            SetPen(*c, t.Major ? FAttributs.CoulDiv : FAttributs.CoulSubDiv, pen);
            // The line starts outside the graph, so its outer end forms the tick. With DecDiv at 5
            // a major tick sticks out by 5 and a minor one by 2, by integer division.
            c->MoveTo(x, Bottom + (t.Major ? tickMajor : tickMinor));
            c->LineTo(x, (t.Major || quadril) ? Top : Bottom - subLength);
            label(true, t.Value, t.Label, x);
        }
        // Horizontal lines, times in s.
        const double minY = FCoefY / FFactEchY;
        // Same construction as the vertical lines, but subtracted from Bottom, since window Y
        // grows downwards while time grows upwards.
        for (const TAxisTick& t : LogAxisTicks(minY, minY * std::pow(10.0, FDecadesY), TAxisLabelStyle::Plain)) {
            const int y = Bottom - AxisOffset(std::log10(t.Value / minY) * FEchY, height);
            SetPen(*c, t.Major ? FAttributs.CoulDiv : FAttributs.CoulSubDiv, pen);
            c->MoveTo(Left - (t.Major ? tickMajor : tickMinor), y);
            c->LineTo((t.Major || quadril) ? Right : Left + subLength, y);
            label(false, t.Value, t.Label, y);
        }
    }
    // The axis titles, also without the grid.
    const int kind = chart ? chart->FNatureCrbe : 0;
    const QString xTitle = (kind == 0 || kind == 4 || kind == 5 || kind == 12) ? QStringLiteral("Ik(kA)")
                                                                                 : QStringLiteral("X");
    const QString yTitle = kind == 0                    ? QStringLiteral("T(s)")
                           : (kind == 4 || kind == 12) ? QStringLiteral("kA²s")
                           : kind == 5                 ? QStringLiteral("Ip(kA)")
                                                       : QStringLiteral("Y");
    // Bold is set only now, so the tick values above stay in the normal weight; `keep` puts the
    // font back.
    QFont bold = c->Font();
    bold.setBold(true);
    c->SetFont(bold);
    c->SetTextColor(Col(FAttributs.CoulAxes));
    const QSize sx = c->TextExtent(xTitle), sy = c->TextExtent(yTitle);
    c->TextOut(Right - sx.width() - gapX(3), Bottom + gapY(3), xTitle);
    c->TextOut(Left - sy.width() - gapX(10), Top - sy.height() - gapY(7), yTitle);
    if (failed) {
        // Resize clears FFataleError before building, so a direct caller that finds it already set
        // gets no second message.
        const bool told = FFataleError;
        FFataleError = true;
        if (!told)
            ShowMessageEx(QStringLiteral("Erreur: Les échelles X et/ou Y sont trop grandes."));
    }
}

// ---------------------------------------------------------------- labels

TChartText::TChartText(TOrvoChart& parent) : FParent(&parent) {}

void TChartText::DrawEtiquette()
{
    platform::TCanvas* c = FParent->Canvas();
    if (!c || Lines.isEmpty())
        return;
    TCanvasState keep(*c);
    const TChartGrid& g = FParent->Grid();
    SetFontPoints(*c, QString(), FParent->FontSize(FFontSize), FFontStyle);
    c->SetTextColor(Col(FColor));
    SetPen(*c, FColor, 0);
    // An aligned label without border is bare text placed exactly at FPosition. Any other is
    // shifted by 5 to the right and one line height down, and gets side padding.
    const bool plain = FAligned && !FWithBorder;
    const int m = plain ? 0 : 3;
    const QFontMetricsF fm = c->Metrics();
    const QPoint origin = plain ? FPosition : QPoint(FPosition.x() + 5, FPosition.y() + Rnd(std::fabs(fm.height())));
    const QString text = Lines.join(QLatin1Char('\n'));
    platform::TRect box{origin.x(), origin.y(), origin.x() + 1, origin.y() + 1};
    // DT_CALCRECT draws nothing: it grows the one-unit box to the size of the text, so the font
    // must already be set.
    c->DrawText(text, box, platform::gdi::DT_CALCRECT | platform::gdi::DT_NOPREFIX);
    int anchor = 0;
    // A label that would cross the right edge is moved left at unchanged width. With the edge at
    // 400 and zoom 1, a box from 380 to 450 becomes 325 to 395. FCorner is a member, so the
    // bottom-left corner chosen here is kept for later draws.
    if (box.Right > g.Right) {
        FCorner = TCornerPos::psBottomLeft;
        const int w = box.Width();
        box.Right = g.Right - Rnd(5 * g.FFactZoomH);
        box.Left = box.Right - w;
        anchor = box.Bottom;
    } else {
        anchor = (box.Top + box.Bottom) / 2;
    }
    // Kept for PtInEtiquette as well: the padded box is what the mouse hits.
    FRectgle = {box.Left - m, box.Top - 3, box.Right + m + 2, box.Bottom + 2};
    const QPoint target = FCible;
    QPoint end;
    if (!plain) {
        // Except for bare text, the link ends on the left or right side of the box: at mid-height
        // normally, at the bottom when the label was moved left.
        const bool left = FCorner == TCornerPos::psTopLeft || FCorner == TCornerPos::psBottomLeft;
        end = left ? QPoint(box.Left, anchor) : QPoint(box.Right, anchor);
    } else {
        switch (FCorner) {
        case TCornerPos::psBottomLeft: end = QPoint(box.Left, box.Bottom); break;
        case TCornerPos::psTopRight: end = QPoint(box.Right, box.Top); break;
        case TCornerPos::psBottomRight: end = QPoint(box.Right, box.Bottom); break;
        default: end = QPoint(box.Left, box.Top); break;
        }
    }
    FLineRect = {target.x(), target.y(), end.x(), end.y()};
    const int penWidth = FParent->Folio() ? FParent->PenSize(1) : 0;
    SetPen(*c, FColor, penWidth);
    if (FIsTranparent)
        c->painter().setBrush(Qt::NoBrush);
    else {
        c->painter().setBrush(Col(FBackColor));
        c->FillRect(FRectgle, Col(FBackColor));
    }
    if (FWithBorder) {
        c->painter().setBrush(Qt::NoBrush);
        c->Rectangle(FRectgle);
    }
    c->SetBkMode(platform::gdi::TRANSPARENT);
    c->DrawText(text, box, FFormat | platform::gdi::DT_NOPREFIX);
    // A target coordinate of 0 or below counts as no target, and neither link nor arrow is drawn.
    if (FWithLinking && target.x() > 0 && target.y() > 0) {
        // An aligned label gets a strictly vertical link. The change is made in FLineRect itself,
        // so the hit test follows the line as drawn.
        if (FAligned && FLineRect.Left != FLineRect.Right)
            FLineRect.Right = FLineRect.Left;
        SetPen(*c, FColor, penWidth, Qt::DashLine);
        c->MoveTo(FLineRect.Left, FLineRect.Top);
        c->LineTo(FLineRect.Right, FLineRect.Bottom);
        SetPen(*c, FColor, penWidth);
        if (FWithArrow) {
            const int w = std::max(penWidth, 1);
            // The angle points from the target towards the label, so the arrow's tip is on the
            // target and its two barbs lie back along the link. For a pen of 1 and a label
            // straight below, they fall about 9 units down and 3 to either side.
            const double theta = std::atan2(double(FLineRect.Bottom - FLineRect.Top),
                                            double(FLineRect.Right - FLineRect.Left));
            const double half = 18.0 * w * std::numbers::pi / 180;
            const double len = 9.0 * w;
            const QVector<QPoint> head{target,
                                       QPoint(target.x() + Rnd(len * std::cos(theta - half)),
                                              target.y() + Rnd(len * std::sin(theta - half))),
                                       QPoint(target.x() + Rnd(len * std::cos(theta + half)),
                                              target.y() + Rnd(len * std::sin(theta + half)))};
            c->painter().setPen(QPen(Qt::black, 0));
            c->painter().setBrush(Qt::black);
            c->Polygon(head);
        }
    }
}

// Works on the rectangles and link line left by the last DrawEtiquette, so a label must be drawn
// before it can be hit. The end handles are tried first, then the link, then the box, and the
// matching flag tells which part was hit.
bool TChartText::PtInEtiquette(int x, int y)
{
    FIsRectSelect = false;
    const auto in = [x, y](const platform::TRect& r) {
        // The right and bottom edges are excluded, so an empty rectangle contains no point.
        return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
    };
    if (in(FEndLineRect) || in(FRectSelectEndLine)) {
        FIsEndLine = true;
        return true;
    }
    // The distance to the link line segment.
    const double ax = FLineRect.Left, ay = FLineRect.Top, bx = FLineRect.Right, by = FLineRect.Bottom;
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    // Position of the nearest point along the link, 0 at the target and 1 at the label, clamped to
    // stay on the segment. For a link from (0,0) to (10,0), the point (13,0) gives 1.3, clamped to
    // 1, at distance 3: still a hit. A link of zero length is measured as a single point.
    double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    FIsLineSelect = FWithLinking && std::hypot(x - (ax + t * dx), y - (ay + t * dy)) <= 3;
    if (FIsLineSelect)
        return true;
    FIsRectSelect = in(FRectgle);
    return FIsRectSelect;
}

TChartText& TTextsChartList::Add()
{
    // Labels are held by pointer, so a reference returned here survives later additions; it ends
    // with Clear.
    FItems.push_back(std::make_unique<TChartText>(*FParent));
    return *FItems.back();
}

TChartText& TTextsChartList::Items(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("Index hors limite liste Courbes");
    return *FItems[std::size_t(index)];
}

// ---------------------------------------------------------------- chart

TOrvoChart::TOrvoChart(const TChartTarget& target, const TAttributsGril& attributes, bool fixedScale,
                       bool isPrinting, QPoint posChartRec, bool lisser, int margeB, int margeD, int margeH,
                       int margeG, bool displayGrid, const platform::TRect& chartRect)
    : FTarget(target), FIsFixedScale(fixedScale), FIsPrinting(isPrinting)
{
    FIsGraphic = true;
    FLisser = lisser;
    FPosChartRec = posChartRec;
    FEtiquettes = std::make_unique<TTextsChartList>(*this);
    // The font is set before the grid is initialised because, when printing, Initialise leaves the
    // canvas font alone.
    if (isPrinting && FTarget.Canvas)
        SetFontPoints(*FTarget.Canvas, QStringLiteral("Arial"), FontSize(7), 0);
    // Initialise asks this chart for its canvas, folio and printing flag, so those members must
    // already be set; the initialiser list does that. The graph itself is laid out only by
    // ResizeGrille.
    FChartGrid.Initialise(*this, attributes, displayGrid, 0, fixedScale, margeD, margeB, margeH, margeG);
    FChartGrid.FCoefMultX = 1000;
    FClientRect = chartRect;
}

int TOrvoChart::PenSize(int size) const
{
    return FTarget.Folio ? FTarget.Folio->ComputeSize(size) : size;
}

double TOrvoChart::FontSize(double size) const
{
    return FTarget.Folio ? size * FTarget.Folio->FontScale() : size;
}

void TOrvoChart::SetMinOrd()
{
    // The small excess over 1e-4 lets a bound of 0.0001 match despite floating-point rounding.
    if (FChartGrid.FPosYMin <= 1.00001e-4)
        FChartGrid.FPosYMin = 0.005;
}

void TOrvoChart::ResizeGrille(bool draw)
{
    TChartGrid& g = FChartGrid;
    // A free scale is derived anew from the curves at every call, overwriting the bounds left by
    // Initialise. The time range runs from 0.005 s to the attributes' maximum.
    if (!FIsFixedScale) {
        g.FPosYMax = g.FAttributs.MaxOrdonnee > 0 ? g.FAttributs.MaxOrdonnee : 5000;
        g.FPosYMin = 0.005;
        double icu = 0, a = 1e8;
        for (const auto& c : FItems) {
            const TProtGraphData& d = c->DataProt();
            if (d.Icu > icu)
                icu = d.Icu;
            if (d.IrthMin > 0 && d.IrthMin < a)
                a = 0.8 * d.IrthMin;
            SetMinOrd();
        }
        g.FPosXMax = icu <= 100 ? 50000 : 85000;
        // The left bound is one of five fixed steps below the lowest thermal setting, reduced by a
        // fifth: a single curve set at 100 gives 80 and so 50. With no positive setting the bound
        // is 1200.
        g.FPosXMin = a < 1 ? 0.5 : a <= 10 ? 5 : a < 100 ? 50 : a < 1000 ? 200 : 1200;
    } else {
        g.SetDefaultGrid(true, 0);
    }
    // Resize and the gaps in BuildGrid use these factors, so they come first.
    g.FFactZoomH = FTarget.Folio ? FTarget.Folio->RatioX() : 1;
    g.FFactZoomV = FTarget.Folio ? FTarget.Folio->RatioY() : 1;
    g.Resize(*this, FClientRect, draw);
    FRecGrid = {g.Left + FPosChartRec.x(), g.Top + FPosChartRec.y() - 2, g.Right + FPosChartRec.x(),
                g.Bottom + FPosChartRec.y()};
}

void TOrvoChart::PaintGraph(int x, int y)
{
    platform::TCanvas* c = FTarget.Canvas;
    if (!c)
        return;
    TCanvasState keep(*c);
    // ResizeGrille also draws the grid, so when it is skipped the curves are painted on the scale
    // of an earlier call.
    if (!FCopyOnlyAllCrbe)
        ResizeGrille();
    if (FChartGrid.FCopyGrid)
        return;
    FRectGraph = FChartGrid.GraphRect();
    FLasPosYH = FLasPosYB = 0;
    c->SaveDC();
    // Keeps curves and labels inside the graph. The clip is shifted by the chart's own position
    // and starts 2 units higher, so a line along the top edge is not cut.
    c->SetClipRect({FRectGraph.Left + FPosChartRec.x(), FRectGraph.Top + FPosChartRec.y() - 2,
                    FRectGraph.Right + FPosChartRec.x(), FRectGraph.Bottom + FPosChartRec.y()});
    // List order is depth order: the last curve is painted on top, and the labels come after the
    // curves.
    for (auto& curve : FItems)
        curve->Paint();
    for (int i = 0; i < FEtiquettes->Count(); ++i)
        FEtiquettes->Items(i).DrawEtiquette();
    // The clip must be lifted before the cursor values are written, since they stand outside the
    // graph.
    c->RestoreDC();
    if (FChartGrid.FToDrawGrid && FWithReticule)
        TraceReticule(x, y);
}

namespace {

// Below 10 the precision counts significant digits, unlike FormatVal, which counts decimals:
// 0.0456 gives "0.046" here and "0.05" there, and 5.7 gives "6" here and "5.7" there.
QString ReticuleText(double v)
{
    if (v <= 0.001)
        return QString::asprintf("%.4g", v);
    if (v < 0.01)
        return QString::asprintf("%.3g", v);
    if (v < 1)
        return QString::asprintf("%.2g", v);
    if (v < 10)
        return QString::asprintf("%.1g", v);
    return QString::asprintf("%.0f", v);
}

} // namespace

void TOrvoChart::TraceReticule(int x, int y)
{
    platform::TCanvas* c = FTarget.Canvas;
    if (!c)
        return;
    const TChartGrid& g = FChartGrid;
    const platform::TRect clip{g.Left + FPosChartRec.x(), g.Top + FPosChartRec.y() - 2, g.Right + FPosChartRec.x(),
                               g.Bottom + FPosChartRec.y()};
    if (x < clip.Left || x >= clip.Right || y < clip.Top || y >= clip.Bottom)
        return;
    TCanvasState keep(*c);
    c->SaveDC();
    c->SetClipRect(clip);
    // Colours are 0x00BBGGRR, so 255 is pure red.
    SetPen(*c, 255, 0);
    // The lines start from 0, and the clip trims them to the graph.
    c->MoveTo(x, 0);
    c->LineTo(x, g.Bottom);
    c->MoveTo(0, y);
    c->LineTo(g.Right, y);
    c->RestoreDC();
    // The values are written on an opaque white ground so that they stay readable over the axis
    // labels they may cover.
    c->SetBkMode(platform::gdi::OPAQUE);
    c->SetBkColor(Qt::white);
    c->SetTextColor(Qt::red);
    const QString xs = ReticuleText(g.GetWinXToX(x)), ys = ReticuleText(g.GetWinYToY(y));
    const QSize zero = c->TextExtent(QStringLiteral("0"));
    c->TextOut(x - zero.height() / 2, g.Bottom + zero.height() + 3, xs);
    const QSize sy = c->TextExtent(ys);
    // Held at 1 or more so that a long value does not start beyond the left edge.
    c->TextOut(std::max(g.Left - sy.width() - 10, 1), y - sy.height() / 2, ys);
}

void TOrvoChart::Swap(bool avantPlan)
{
    if (FItems.size() < 2)
        return;
    // Only the owning pointers change places; the curves stay where they are in memory, so
    // pointers to them remain valid. With fewer than two curves the selection is left untouched.
    std::swap(FItems.front(), FItems.back());
    // The last curve is painted on top, so it is the one in front.
    TCourbes* selected = avantPlan ? FItems.back().get() : FItems.front().get();
    FElemSelect = selected;
    FObjSelect = selected;
    for (auto& c : FItems) {
        TAttributsCrbe& a = c->Attributs();
        a.Color = c.get() == selected ? 255u : a.BaseColor;
        c->Etiquette().FColor = a.Color;
    }
}

void TOrvoChart::MouseDown(int x, int y)
{
    // Curves of type 100 have priority: the first pass tries them alone, and the second, over the
    // whole list, runs only when it found nothing. If both miss, the two selection pointers end up
    // null.
    for (bool restricted : {true, false}) {
        FObjSelect = nullptr;
        FElemSelect = nullptr;
        // Goes backwards so that, where curves overlap, the one painted on top is hit first.
        for (int i = Count() - 1; i >= 0; --i) {
            TCourbes& c = *FItems[std::size_t(i)];
            if (restricted && c.FTypeOfCourbe != 100)
                continue;
            c.Attributs().Color = c.Attributs().BaseColor;
            c.Etiquette().FColor = c.Attributs().BaseColor;
            bool onLabel = false;
            // Only the first hit counts, but the loop goes on, so the curves still to be visited
            // get their base colour back.
            if (FElemSelect == nullptr && c.HitTest(x, y, onLabel)) {
                c.Attributs().Color = 255;
                c.Etiquette().FColor = 255;
                c.Etiquette().FMouseIsDown = true;
                // FObjSelect holds either the label or the curve without saying which; it has to
                // be compared with known addresses. FElemSelect is the curve in both cases.
                FObjSelect = onLabel ? static_cast<void*>(&c.Etiquette()) : static_cast<void*>(&c);
                FElemSelect = &c;
            }
        }
        if (FElemSelect)
            return;
    }
}

QString TOrvoChart::FormatVal(const QString& ident, const QString& unit, double value)
{
    // Smaller values get more decimals, from 4 at or below 0.001 to none from 10 up. For 0.5 the
    // format becomes "%s%.2f%s" and the number "0.50".
    const int n = value <= 0.001 ? 4 : value < 0.01 ? 3 : value < 1 ? 2 : value < 10 ? 1 : 0;
    const QString format = QStringLiteral("%s%.") + QString::number(n) + QStringLiteral("f%s");
    return platform::Format(format, {ident, value, unit});
}

QString TOrvoChart::GetCursorPosX(int x) const
{
    return FormatVal(QString(), QString(), FChartGrid.GetWinXToX(x + 2));
}

QString TOrvoChart::GetCursorPosY(int y) const
{
    return FormatVal(QString(), QString(), FChartGrid.GetWinYToY(y + 2));
}

} // namespace fer
