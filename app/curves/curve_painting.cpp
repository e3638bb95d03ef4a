// The drawing of one curve of a chart: its polyline (with the knee arcs and
// greyed parts of the breaker curves), the boxes and the conductor withstand
// lines, the placing of its label, and the hit test of the mouse.
#include "curves/orvo_chart.h"

#include "platform/gdi/canvas.h"
#include "platform/metafile/gdi_constants.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace fer {

namespace {

constexpr std::uint32_t kGrey = 0x808080;

// Halves go to the even neighbour in the default rounding mode (2.5 gives 2); an infinite or NaN
// value gives 0.
int Rnd(double v) { return std::isfinite(v) ? int(std::nearbyint(v)) : 0; }

QColor Col(std::uint32_t c) { return platform::FromColorRef(c); }

Qt::PenStyle StyleOf(std::uint8_t s)
{
    switch (s) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Works on a copy of the current pen, so that the width, line style and join set by Paint survive
// the change of colour.
void PenColor(platform::TCanvas& c, std::uint32_t color)
{
    QPen p = c.painter().pen();
    p.setColor(Col(color));
    c.painter().setPen(p);
}

// Projects p on the segment and clamps the projection to its ends. From (0,0) to (10,0), the point
// (3,4) has t = 0.3 and distance 4, while (13,4) is clamped to t = 1 and has distance 5. A segment
// of no length keeps t = 0 and gives the distance to a.
double SegmentDistance(QPointF p, QPointF a, QPointF b)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y(), l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x() - (a.x() + t * dx), p.y() - (a.y() + t * dy));
}

} // namespace

void TCourbes::MakeLabel()
{
    auto& chart = const_cast<TOrvoChart&>(*FParent);
    // The old label is replaced before the test below, so an early return leaves a new label
    // without lines rather than a stale text.
    FEtiquette = std::make_unique<TChartText>(chart);
    if (!FAttributs.AffEtiq || FDataProt.Familles.isEmpty())
        return;
    TChartText& e = *FEtiquette;
    e.FIsTranparent = true;
    e.FWithBorder = false;
    e.FWithLinking = false;
    e.FFontSize = 7;
    e.FFontStyle = 0;
    e.FColor = FAttributs.Color;
    e.Lines << FDataProt.Repere << FDataProt.Familles;
    // A factor of exactly 1 changes nothing and gets no line. The comma is put in by hand,
    // whatever the program's separator: 0.85 reads "Kp = 0,85".
    if (FParent->FNatureCrbe == 4) {
        if (FDataProt.KpI2t != 1)
            e.Lines << QString::asprintf("Kp = %0.2f", double(FDataProt.KpI2t)).replace(u'.', u',');
        if (FDataProt.KUI2t != 1)
            e.Lines << QString::asprintf("Ku = %0.2f", double(FDataProt.KUI2t)).replace(u'.', u',');
    }
}

void TCourbes::MakeConductorLabel()
{
    auto& chart = const_cast<TOrvoChart&>(*FParent);
    FEtiquette = std::make_unique<TChartText>(chart);
    const int f = FDataCrbes.fnc;
    // Curves with fnc 22 are labelled however many the chart holds, those with fnc 21 only while
    // the chart has at most one curve.
    if (!FAttributs.AffEtiq || FGraphData.Repere.isEmpty() || !(f == 22 || (f == 21 && chart.Count() <= 1)))
        return;
    TChartText& e = *FEtiquette;
    e.FWithBorder = true;
    e.FFontStyle = 1;
    e.FColor = 0;
    e.Lines << FGraphData.Repere;
}

// Copies the twelve working points back into FDataCrbes. Paint does this before any drawing,
// because DrawConductorLine takes its two currents from PtData and not from In.
void TCourbes::WorkToInput()
{
    for (int k = 1; k <= 12; ++k) {
        const TPtCrbe in = In(k);
        FDataCrbes.PtData.set(k, TPointCourbe{in.Tfnc, in.Ifnc});
    }
}

// Sets the pen, fills the window points and then draws, in that order: DrawBoxes and DrawPolyline
// read the points through Win, and the drawing methods take their line width from the painter's
// pen. DrawConductorLine is the exception for the points, as it computes its own and stores them
// with SetWin.
void TCourbes::Paint()
{
    platform::TCanvas* c = FParent->Canvas();
    if (!c)
        return;
    WorkToInput();
    bool anyPoint = false;
    // A point counts only when both its coordinates are non-zero. A curve without one returns
    // here, before the pen is touched and before its label is drawn.
    for (int k = 1; k <= 12; ++k)
        anyPoint = anyPoint || (In(k).Tfnc != 0 && In(k).Ifnc != 0);
    if (!anyPoint)
        return;
    QPen pen(Col(FAttributs.Color));
    pen.setStyle(StyleOf(FAttributs.LineStyle));
    pen.setWidth(FParent->PenSize(FAttributs.LineWidth));
    pen.setJoinStyle(Qt::RoundJoin);
    c->painter().setPen(pen);
    const TChartGrid& g = FParent->Grid();
    // An Icu beyond the right edge is brought back to the value at that edge. The assignment
    // changes FDataProt itself, and it comes before the Build methods run.
    if (g.GetXToWinX(FDataProt.Icu) > g.Right)
        FDataProt.Icu = g.GetWinXToX(g.Right);
    // The choice of mapping goes by Fonction() for a curve that is not a conductor, whereas
    // DrawPolyline tests FDataCrbes.fnc directly; a new kind of curve has to be considered in both
    // places.
    const int f = FIsConductor ? FDataCrbes.fnc : Fonction();
    if (f == 21) {
        PlainMapping(12);
        DrawBoxes();
        return;
    }
    if (f == 22) {
        DrawConductorLine();
        return;
    }
    if (!FIsConductor && (f == 1 || f == 7))
        BuildAdjustable();
    else if (!FIsConductor && f == 6)
        BuildModular();
    else
        PlainMapping(12);
    DrawPolyline();
}

// Draws in layers: the curve number, the knee arc, the smoothed start, then the remaining points
// as runs of one colour, and the label last. The pen colour found on entry is put back before the
// label is placed.
void TCourbes::DrawPolyline()
{
    platform::TCanvas& c = *FParent->Canvas();
    const QColor penColor = c.PenColor();
    const int fnc = FDataCrbes.fnc;
    const bool noInstant = FDataCrbes.NoInstant != 0;
    const TChartGrid& g = FParent->Grid();
    // The curve number, on screen, of a let-through curve or beside conductor lines.
    bool withConductor = false;
    for (int i = 0; i < FParent->Count(); ++i)
        withConductor = withConductor || FParent->Items(i).DataCrbes().fnc == 22;
    if (!FParent->IsPrinting() && FDataCrbes.Num > 0 && (fnc == 4 || fnc == 5 || withConductor)) {
        // Font and text colour belong to the shared canvas, so both are saved here and put back
        // after the number is written.
        const QFont keep = c.Font();
        QFont f = keep;
        f.setItalic(true);
        f.setPointSizeF(FParent->FontSize(8));
        c.SetFont(f);
        const QColor text = c.TextColor();
        c.SetTextColor(Col(kGrey));
        c.SetBkMode(platform::gdi::TRANSPARENT);
        c.TextOut(g.Left + 5, c.TextHeight(QStringLiteral("A")) + 20, QString::asprintf("N° %d", FDataCrbes.Num));
        c.SetTextColor(text);
        c.SetFont(keep);
    }
    if (fnc == 6 && FWithArc && Win(7).Y > 0 && Win(8).Y > 0 && Win(8).Y != Win(7).Y) {
        if (noInstant)
            PenColor(c, kGrey);
        // FHauGau and FBasDroit may lie either way round on screen; taking the smaller and larger
        // coordinates gives the arc a well-ordered box. Points 7 and 8 mark where it begins and
        // ends.
        const platform::TRect box{std::min(FHauGau.x(), FBasDroit.x()), std::min(FHauGau.y(), FBasDroit.y()),
                                  std::max(FHauGau.x(), FBasDroit.x()), std::max(FHauGau.y(), FBasDroit.y())};
        c.Arc(box, QPoint(Win(7).X, Win(7).Y), QPoint(Win(8).X, Win(8).Y));
        c.painter().setPen(QPen(penColor, c.painter().pen().widthF(), c.painter().pen().style()));
    }
    bool lisser = FLisser && !(fnc == 1 || fnc == 7);
    // Smoothing needs points 1 and 2 in place, which also gives the filling of gaps below a valid
    // point to copy from.
    const bool bezier = lisser && Win(1).X > 0 && Win(1).Y > 0 && Win(2).X > 0 && Win(2).Y > 0 &&
                        !((fnc >= 2 && fnc <= 5) || (fnc >= 8 && fnc <= 11));
    const int s = (fnc == 1 || fnc == 7) ? 5 : 6;
    int start = (lisser && (fnc == 1 || fnc == 6 || fnc == 7)) ? s : GetFirstPoint();
    if (bezier) {
        // Points 1 to 7 smoothed as two cubic segments; the polyline goes on from point 7.
        std::array<TWinPoint, 8> p{};
        for (int k = 1; k <= 7; ++k) {
            p[std::size_t(k)] = Win(k);
            // A missing point takes the place of the one before it, so a control point at 0 cannot
            // pull the curve to the window's corner. If point 4 is missing, it becomes a second
            // point 3.
            if (p[std::size_t(k)].X == 0 || p[std::size_t(k)].Y == 0)
                p[std::size_t(k)] = p[std::size_t(k - 1)];
        }
        p[7] = p[6];
        QPainterPath path(QPointF(p[1].X, p[1].Y));
        path.cubicTo(p[2].X, p[2].Y, p[3].X, p[3].Y, p[4].X, p[4].Y);
        path.cubicTo(p[5].X, p[5].Y, p[6].X, p[6].Y, p[7].X, p[7].Y);
        c.painter().save();
        c.painter().setBrush(Qt::NoBrush);
        c.painter().drawPath(path);
        c.painter().restore();
        start = 7;
    }
    // Without a usable starting point there is no polyline, but the label is still tried;
    // PlaceLabel makes its own check for a first point.
    if (start < 1 || start > 12 || Win(start).X <= 0 || Win(start).Y <= 0) {
        PlaceLabel();
        return;
    }
    // Runs of one colour drawn as polylines.
    QVector<QPoint> run{QPoint(Win(start).X, Win(start).Y)};
    std::uint32_t runColor = platform::ColorRef(penColor);
    // Draws the run collected so far and keeps its last point as the start of the next, so that
    // two colours meet without a gap. A run of a single point draws nothing.
    const auto flush = [&] {
        if (run.size() >= 2) {
            PenColor(c, runColor);
            c.Polyline(run);
        }
        run = {run.back()};
    };
    for (int k = start + 1; k <= 12; ++k) {
        const TWinPoint p = Win(k);
        // The first point with a zero coordinate ends the curve; points after it are not drawn
        // even if they are set.
        if (p.X == 0 || p.Y == 0)
            break;
        // The colour chosen for k is that of the segment from k - 1 to k. With fnc 8 and a start
        // at point 1, segments 1-2 and 2-3 are grey and segment 3-4 is back in the curve's colour.
        std::uint32_t color = FAttributs.Color;
        if (fnc == 8 && k <= 3)
            color = kGrey;
        if (noInstant && fnc == 6 && k >= 8)
            color = kGrey;
        if (noInstant && (fnc == 1 || fnc == 7) && ((k == 7 && Win(7).Y < Win(8).Y) || k >= 9))
            color = kGrey;
        if (color != runColor) {
            flush();
            runColor = color;
        }
        if (fnc == 6 && k == 8 && FWithArc) {
            // The arc fills the gap between points 7 and 8.
            flush();
            // The run restarts at point 8 alone; keeping point 7 in it would draw a straight chord
            // across the arc.
            run = {QPoint(p.X, p.Y)};
            continue;
        }
        run << QPoint(p.X, p.Y);
    }
    flush();
    PenColor(c, platform::ColorRef(penColor));
    PlaceLabel();
}

void TCourbes::PlaceLabel()
{
    if (!FEtiquette || FEtiquette->IsEmpty() || !FAttributs.AffEtiq)
        return;
    auto& chart = const_cast<TOrvoChart&>(*FParent);
    const TChartGrid& g = chart.Grid();
    TChartText& e = *FEtiquette;
    const int first = GetFirstPoint(), last = GetLastPointWin();
    if (first < 1)
        return;
    const TWinPoint pf = Win(first);
    const double zh = g.FFactZoomH, zv = g.FFactZoomV;
    // With a single point there is no next one to align with, so the label is set off from the
    // first point only and stays out of the stacking below.
    if (last - first < 1 || FDataCrbes.fnc == 12) {
        e.FPosition = QPoint(pf.X + Rnd(e.FDeltaPos.x() * zh), pf.Y + Rnd(e.FDeltaPos.y() * zv));
    } else {
        const TWinPoint pn = Win(first + 1);
        const int x = pn.X + Rnd(e.FDeltaPos.x() * zh);
        // Labels are stacked in two columns, one for curves starting at points 1 to 4 and one for
        // later starts; 0 means that the column is still empty. With a zoom of 1, no offset, pf.Y
        // = 100 and a first label 20 high, the labels get Y = 105, then 143 (stack 140), then 178
        // (stack 175). The 3 extra pixels are not carried into the stack.
        int& stack = first < 5 ? chart.FLasPosYH : chart.FLasPosYB;
        int y = 0;
        if (stack == 0) {
            y = Rnd(pf.Y + (5 + e.FDeltaPos.y()) * zv);
            stack = y;
        } else {
            // One label under the other: the height of the chart's first
            // label (in the target's own units) and a gap of 15 screen pixels
            // (the folio's zoom scales them, and the label's offset, to its
            // page; a fixed number of device pixels put a folio's second label
            // past the graph's bottom at a screen's resolution and over the
            // first at a printer's).
            const TChartText* firstLabel = chart.Count() > 0 ? &chart.Items(0).Etiquette() : nullptr;
            const double h = (firstLabel ? firstLabel->FRectgle.Height() : 0) + (15 + e.FDeltaPos.y()) * zv;
            stack = stack + Rnd(h);
            y = stack + Rnd(3 * zv);
        }
        e.FPosition = QPoint(x, y);
    }
    // Point 12 has no successor, so it stands in for its own next point and the target falls on
    // it.
    const TWinPoint pn = first < 12 ? Win(first + 1) : pf;
    // The pointer aims a third of the way down the first segment. Level and upright segments take
    // the X of the first point directly; for the others the inverse slope turns the vertical third
    // into a horizontal shift, and a slope that is not positive counts as 1. The third is a
    // whole-number division: a drop of 50 gives 16.
    if (last - first < 1 || pn.Y == pf.Y || pn.X == pf.X) {
        e.FCible = QPoint(pf.X, pf.Y + (pn.Y - pf.Y) / 3);
    } else {
        const double s = Slope(first + 1);
        const double v = s > 0 ? 1 / s : 1;
        e.FCible = QPoint(Win(1).X + Rnd((pn.Y - pf.Y) * v / 3), Win(1).Y + (pn.Y - pf.Y) / 3);
    }
    e.FCorner = TCornerPos::psBottomLeft;
    e.DrawEtiquette();
}

void TCourbes::DrawBoxes()
{
    platform::TCanvas& c = *FParent->Canvas();
    const QColor color = Col(FAttributs.Color);
    // Building a new pen from colour and width alone makes the outline solid, whatever line style
    // Paint had set.
    c.painter().setPen(QPen(color, c.painter().pen().widthF()));
    // Points 1 and 2 are opposite corners of the first box, 3 and 4 of the second. They may come
    // in any order, hence the minimum and maximum.
    const platform::TRect r1{std::min(Win(1).X, Win(2).X), std::min(Win(1).Y, Win(2).Y),
                             std::max(Win(1).X, Win(2).X), std::max(Win(1).Y, Win(2).Y)};
    const platform::TRect r2{std::min(Win(3).X, Win(4).X), std::min(Win(3).Y, Win(4).Y),
                             std::max(Win(3).X, Win(4).X), std::max(Win(3).Y, Win(4).Y)};
    for (const platform::TRect& r : {r1, r2}) {
        if (r.IsEmpty())
            continue;
        if (FAttributs.IsTransparent) {
            c.painter().setBrush(Qt::NoBrush);
            c.Rectangle(r);
        } else {
            c.FillRect(r, color);
        }
    }
    if (!FEtiquette || FEtiquette->IsEmpty() || !FAttributs.AffEtiq)
        return;
    TChartText& e = *FEtiquette;
    const TChartGrid& g = FParent->Grid();
    e.FPosition.setX(Win(2).X + Rnd(e.FDeltaPos.x() * g.FFactZoomH));
    int index = 0;
    for (int i = 0; i < FParent->Count(); ++i)
        if (&FParent->Items(i) == this)
            index = i;
    if (index == 0 || FParent->Count() < 1) {
        e.FPosition.setY(Win(1).Y - Rnd(e.FDeltaPos.y() * g.FFactZoomV));
    } else {
        const TChartText* first = FParent->Items(0).EtiquettePtr();
        const platform::TRect r = first ? first->FRectgle : platform::TRect{};
        // This is the top of the first curve's label less its height and one pixel: for a label
        // from 100 to 120 the result is 79. It depends on the rectangle that label holds at this
        // moment.
        e.FPosition.setY(2 * r.Top - r.Bottom - 1);
    }
    e.FCible = QPoint(Win(2).X, Win(1).Y);
    e.FCorner = TCornerPos::psBottomLeft;
    e.DrawEtiquette();
}

// Draws the line along which I²t equals K2S2, from the shortest time on the axis to 5 s, then a
// straight stretch on screen to 1.45 times IzWithTol at 3600 s when WithSurch is set. The part
// between the currents i1 and i2 is meant for the green pen, the rest for lime.
void TCourbes::DrawConductorLine()
{
    platform::TCanvas& c = *FParent->Canvas();
    const TChartGrid& g = FParent->Grid();
    const TGraphData& d = FGraphData;
    const double i1 = FDataCrbes.PtData.at(1).x, i2 = FDataCrbes.PtData.at(2).x;
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(i1 > 0) || !(i2 > 0) || !(d.K2S2 > 0))
        return;
    // The time is a divisor just below, so an axis without a positive minimum falls back to 0.001.
    const double tmin = g.FPosYMin > 0 ? g.FPosYMin : 0.001;
    QPoint p1(g.GetXToWinX(std::sqrt(d.K2S2 / tmin) / 1000), g.GetYToWinY(tmin));
    // K2S2 is in A²s and the axis in kA, hence the division by 1000: K2S2 = 5,000,000 at 5 s gives
    // a root of 1000 A, placed at 1 kA.
    QPoint p4(g.GetXToWinX(std::sqrt(d.K2S2 / 5) / 1000), g.GetYToWinY(5));
    QPoint p5(g.GetXToWinX(d.IzWithTol / 1000 * 1.45), g.GetYToWinY(3600));
    const double s = p4.x() != p5.x() ? double(p4.y() - p5.y()) / double(p4.x() - p5.x()) : 0;
    // Finds the height of the line at a current in kA. Left of p4 it follows the straight stretch;
    // from p4 on it uses t = K2S2 / I², so 2 kA with K2S2 = 5,000,000 gives 1.25 s.
    const auto onLine = [&](double ika) {
        QPoint p(g.GetXToWinX(ika), 0);
        if (p.x() < p4.x())
            p.setY(p5.y() + Rnd((p.x() - p5.x()) * s));
        else
            p.setY(g.GetYToWinY(d.K2S2 / ((ika * 1000) * (ika * 1000))));
        return p;
    };
    QPoint p2 = onLine(i1), p3 = onLine(i2);
    QPoint p6(p5.x(), 0);
    if (d.Decaler > 0 && (d.TypeCond == 2 || d.TypeCond == 3)) {
        // Moves the whole line sideways by the pen width plus 2, to the right for TypeCond 2 and
        // to the left for 3, so that coinciding lines can be told apart. It has to follow onLine,
        // which compares with the unshifted p4.
        const int shift = (c.painter().pen().width() + 2) * (d.TypeCond == 2 ? 1 : -1);
        for (QPoint* p : {&p1, &p2, &p3, &p4, &p5, &p6})
            if (p->x() != 0)
                p->setX(p->x() + shift);
    }
    const QColor lime(0, 255, 0), green(0, 128, 0);
    const qreal w = c.painter().pen().widthF();
    c.painter().setPen(QPen(lime, w));
    // Each LineTo goes on from where the last one ended, so the pen changes and the calls below
    // depend on their order.
    c.MoveTo(p1.x(), p1.y());
    if (p2.x() < p4.x())
        c.LineTo(p4.x(), p4.y());
    else
        c.LineTo(p2.x(), p2.y());
    if (p3.y() >= 0) {
        c.painter().setPen(QPen(green, w));
        if (p4.x() < p3.x()) {
            c.LineTo(p3.x(), p3.y());
            c.painter().setPen(QPen(lime, w));
            c.LineTo(p4.x(), p4.y());
        } else {
            c.LineTo(p4.x(), p4.y());
            if (d.WithSurch) {
                c.LineTo(p3.x(), p3.y());
                c.painter().setPen(QPen(lime, w));
            }
        }
    }
    if (d.WithSurch) {
        c.LineTo(p5.x(), p5.y());
        if (d.IzWithTol > 0) {
            c.painter().setPen(QPen(green, w));
            // p6 has Y = 0, so the upright line is cut off at the top of the graph.
            c.LineTo(p5.x(), std::max(p6.y(), g.Top));
        }
    }
    // The window points of the line, for the hit test and the label.
    SetWin(1, TWinPoint{p1.x(), p1.y()});
    SetWin(2, TWinPoint{p4.x(), p4.y()});
    SetWin(3, TWinPoint{p5.x(), p5.y()});
    if (!FEtiquette || FEtiquette->IsEmpty())
        return;
    TChartText& e = *FEtiquette;
    // These settings replace the border and the colour given by MakeConductorLabel, which stay in
    // force for curves drawn by DrawBoxes.
    e.FIsTranparent = true;
    e.FWithBorder = false;
    e.FColor = 0x008000;
    e.FFontStyle = 1;
    e.FAligned = false;
    const double zh = g.FFactZoomH, zv = g.FFactZoomV;
    // TypeCond 3 goes left of p4 by its text width, 1 goes right of the upright line, and the
    // others go further right and one text height lower, which keeps the labels apart.
    if (d.TypeCond == 3)
        e.FPosition = QPoint(p4.x() - c.TextWidth(QStringLiteral("PE")) - Rnd(35 * zh), p4.y() + Rnd(5 * zv));
    else if (d.TypeCond == 1)
        e.FPosition = QPoint(p6.x() + Rnd(35 * zh), p5.y());
    else
        e.FPosition = QPoint(c.TextWidth(QStringLiteral("Ph")) + p6.x() + Rnd(35 * zh),
                             c.TextHeight(QStringLiteral("Ph")) + p5.y());
    e.DrawEtiquette();
}

// Tests the label first, then the point rectangles, the smoothed part and last the segments; the
// first match wins. The result is also kept in FClicked and FPartClicked, which are reset on
// entry, so a miss clears the previous hit.
bool TCourbes::HitTest(int x, int y, bool& onLabel)
{
    onLabel = false;
    FPartClicked = 0;
    FClicked = false;
    int tol = FParent->FMagnetisme;
    // A tolerance outside 1 to 10 pixels is replaced by 2.
    if (tol < 1 || tol > 10)
        tol = 2;
    if (FEtiquette && !FEtiquette->IsEmpty() && FEtiquette->PtInEtiquette(x, y)) {
        FClicked = true;
        onLabel = true;
        return true;
    }
    for (const platform::TRect& r : FListOfPoints)
        if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) {
            FClicked = true;
            return true;
        }
    int startK = 1;
    if (FLisser) {
        const TWinPoint a = Win(1), b = Win(2), c = Win(3), d = Win(4);
        const bool all = a.X && a.Y && b.X && b.Y && c.X && c.Y && d.X && d.Y;
        // Samples the cubic through 513 values of t and accepts a horizontal plus vertical
        // distance of 2 at most, independent of tol. If one of the four points is missing the loop
        // is skipped, yet the segment search still starts at 5.
        for (int n = 0; all && n <= 512; ++n) {
            const double t = n / 512.0, u = 1 - t;
            const double bx = u * u * u * a.X + 3 * u * u * t * b.X + 3 * u * t * t * c.X + t * t * t * d.X;
            const double by = u * u * u * a.Y + 3 * u * u * t * b.Y + 3 * u * t * t * c.Y + t * t * t * d.Y;
            if (std::abs(bx - x) + std::abs(by - y) <= 2) {
                FClicked = true;
                FPartClicked = 1;
                return true;
            }
        }
        startK = 5;
    }
    for (int k = startK; k <= 11; ++k) {
        const TWinPoint p = Win(k), q = Win(k + 1);
        if (SegmentDistance(QPointF(x, y), QPointF(p.X, p.Y), QPointF(q.X, q.Y)) <= tol) {
            // A coordinate of 0 marks an unset point; a match on such a segment ends the search as
            // a miss.
            if (!(p.X && p.Y && q.X && q.Y))
                return false;
            FClicked = true;
            // Translates the segment number into the part of the curve, differently for each type:
            // segment 8 is part 5 for type 1 but part 4 for type 6. Part 0 means a hit on no
            // particular part.
            switch (FTypeOfCourbe) {
            case 1: FPartClicked = k <= 2 ? 1 : k <= 4 ? 2 : k <= 6 ? 3 : k == 7 ? 4 : k == 8 ? 5 : 0; break;
            case 6: FPartClicked = k <= 5 ? 1 : k <= 7 ? 3 : k == 8 ? 4 : k == 9 ? 5 : 0; break;
            case 0:
            case 21:
            case 22:
            case 100: FPartClicked = 0; break;
            default: break;
            }
            return true;
        }
    }
    return false;
}

} // namespace fer
