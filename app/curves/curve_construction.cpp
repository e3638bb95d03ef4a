// The constructions of the curves whose points are multiples of a device's
// settings (modular breakers, adjustable trip units), worked in the chart's
// window units; the end of a curve at the breaking capacity; the HV
// dependent-time relay's curve from its formula.
#include "curves/orvo_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fer {

namespace {

// Rounds to a whole window unit, halves going to the even neighbour in the default rounding mode
// (2.5 gives 2). The limits are tested before the cast because converting a double beyond the
// 32-bit range is undefined.
std::int32_t Rnd(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (r >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(r);
}

} // namespace

// Searches backwards for a point with both time and current above zero. It also gives 1 when there
// is none, so a result of 1 does not prove that point 1 is filled.
int TCourbes::GetLastPointData() const
{
    for (int k = 12; k >= 1; --k) {
        const TPointCourbe p = FDataCrbes.PtData.at(k);
        if (p.x > 0 && p.y > 0)
            return k;
    }
    return 1;
}

// The drop in window units per unit to the right between points k-1 and k, taken from `In` and not
// from the window points the constructions move. Y grows downwards, so a falling curve has a
// positive slope. 0 means no usable slope, as when the current does not rise.
double TCourbes::Slope(int k) const
{
    if (k < 2 || k > 12)
        return 0;
    const TPtCrbe a = In(k - 1), b = In(k);
    if (!(b.Tfnc > 0) || !(b.Ifnc > a.Ifnc))
        return 0;
    const TChartGrid& g = FParent->Grid();
    const double run = double(g.GetXToWinX(b.Ifnc)) - g.GetXToWinX(a.Ifnc);
    if (run == 0)
        return 0;
    const double s = (double(g.GetYToWinY(b.Tfnc)) - g.GetYToWinY(a.Tfnc)) / run;
    return std::isfinite(s) ? s : 0;
}

// Moves point p towards point q by r window units along their straight line. From (10, 10) towards
// (40, 50), 50 units away, r = 5 gives (13, 14). A vertical or empty segment leaves p in place,
// and r is not limited to the distance.
void TCourbes::MovePoint(int p, int q, double r)
{
    const TWinPoint a = Win(p), b = Win(q);
    const double l = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
    if (l == 0 || b.X == a.X)
        return;
    SetWin(p, TWinPoint{a.X + Rnd(r * (double(b.X) - a.X) / l), a.Y - Rnd(r * (double(a.Y) - b.Y) / l)});
}

// A capacity below the last point's current pulls that point back; one at or above it adds a
// point, if extrapolation is on and a slot is free. Otherwise the curve stays as it is.
void TCourbes::EndAtBreakingCapacity()
{
    const TChartGrid& g = FParent->Grid();
    const int a = GetLastPointWin();
    if (a < 1 || a > 12)
        return;
    const TWinPoint pa = Win(a), pb = a > 1 ? Win(a - 1) : TWinPoint{};
    if (pa.X < pb.X)
        return;
    const double icu = FDataProt.Icu;
    const double ia = FDataCrbes.PtData.at(a).x;
    if (FParent->FExtrapoler && icu >= ia && a < 12) {
        TWinPoint n;
        n.X = std::max(g.GetXToWinX(icu), pa.X);
        // The height is counted from the point before the last, along the last segment's slope:
        // from (100, 200) with slope 0.5, X = 180 gives Y = 240.
        const std::int32_t h = Rnd((double(n.X) - pb.X) * Slope(a));
        n.Y = h < 1 ? pa.Y : pb.Y + h;
        SetWin(a + 1, n);
        for (int k = a + 2; k <= 12; ++k)
            SetWin(k, TWinPoint{});
    } else if (icu < ia) {
        TWinPoint n = pa;
        n.X = std::max(g.GetXToWinX(icu), pb.X);
        const std::int32_t h = Rnd((double(n.X) - pb.X) * Slope(a));
        if (h >= 1)
            n.Y = pb.Y + h;
        SetWin(a, n);
        for (int k = a + 1; k <= 12; ++k)
            SetWin(k, TWinPoint{});
    }
}

// Modular circuit-breaker (curve function 6): points 1 to 6 in multiples of
// the thermal setting, 7 to 12 of the magnetic base.
void TCourbes::BuildModular()
{
    const TChartGrid& g = FParent->Grid();
    TProtGraphData& d = FDataProt;
    const auto T = [this](int k) { return FDataCrbes.PtData.at(k).y; };
    const auto I = [this](int k) { return FDataCrbes.PtData.at(k).x; };
    const auto setT = [this](int k, double v) {
        TPointCourbe p = FDataCrbes.PtData.at(k);
        p.y = v;
        FDataCrbes.PtData.set(k, p);
    };
    const auto setI = [this](int k, double v) {
        TPointCourbe p = FDataCrbes.PtData.at(k);
        p.x = v;
        FDataCrbes.PtData.set(k, p);
    };
    const bool minimum = FDataCrbes.MinMax == 1;
    const bool modularKind = d.TypeProt >= 2 && d.TypeProt <= 4;
    // Must run while I(7) is still a multiple: I(7) = 5 with a rating of 16 sets the magnetic
    // threshold to 80. The scaling loops below overwrite the points.
    if (modularKind && minimum && I(7) > 0)
        d.IrCC = FDataCrbes.Num < 1 ? I(7) : I(7) * d.Calibre;
    // Heights of points 8 and 7 before tolerance and delay shift their times; their difference
    // later serves as the drop between the two and as the knee's radius.
    const std::int32_t a = g.GetYToWinY(T(8)), e = g.GetYToWinY(T(7));
    if (!modularKind && minimum)
        for (int k = 7; k <= 12; ++k)
            if (T(k) > 0)
                setT(k, T(k) * (1 - std::abs(FDataCrbes.TolTInst) / 100.0));
    // Only times below that of point 5 take the added delay: 0.02 becomes 0.1 when RetardCC is 0.1
    // and RetardMin 0.02.
    if (FDataCrbes.TypCrbe == 0)
        for (int k = 7; k <= 12; ++k)
            if (T(k) > 0 && T(k) < T(5))
                setT(k, T(k) + d.RetardCC - d.RetardMin);
    const double base = (d.ReglINIr == 0 || d.ReglINIr == 2) ? d.IrthMin : d.Calibre;
    if (d.IrCC < base / 1000)
        d.IrCC = base / 1000;
    // The multiples are replaced by currents in the stored points themselves, so a second run on
    // the same data would scale them twice.
    for (int k = 1; k <= 6; ++k)
        setI(k, I(k) * d.IrthMin);
    for (int k = 7; k <= 12 && I(k) > 0; ++k)
        setI(k, I(k) * base);
    // A threshold of 160 with a 20 % tolerance stands at 128 on the minimum curve and 192 on the
    // maximum one, but never beyond a filled point 9.
    const double tol = (minimum ? d.TolCRMin : d.TolCRMax) / 100.0;
    double l = d.IrCC * (minimum ? 1 - tol : 1 + tol);
    if (I(9) > 0 && I(9) < l)
        l = I(9);
    const std::int32_t o = l > 0 ? g.GetXToWinX(l) : 0;
    PlainMapping(7);
    if (Win(7).X < 1 || Win(7).Y < 1)
        return;
    // Finds the first thermal point to the right of the magnetic threshold, or else point 6. It is
    // pulled back to the threshold along its segment, and the points after it up to 6 are stacked
    // on it, so that point 6 is the knee whichever segment was cut.
    int i = 6;
    for (int k = 1; k <= 5; ++k)
        if (Win(k).X > o) {
            i = k;
            break;
        }
    TWinPoint pi = Win(i);
    if (i > 1 && Win(i - 1).X > 0)
        pi.Y = Win(i - 1).Y + Rnd((double(o) - Win(i - 1).X) * Slope(i));
    pi.X = o;
    SetWin(i, pi);
    for (int k = i + 1; k <= 6; ++k)
        SetWin(k, pi);
    if (Win(6).X < Win(9).X) {
        SetWin(7, TWinPoint{Win(6).X, Win(7).Y});
        SetWin(8, TWinPoint{Win(6).X, Win(8).Y});
    }
    if (!FIInstOn) {
        for (int k = 8; k <= 12; ++k)
            SetWin(k, TWinPoint{});
        return;
    }
    FWithArc = false;
    if (Win(6).Y < Win(7).Y) {
        if (Win(6).X < Win(9).X) {
            TWinPoint p8 = Win(8);
            // Point 8 is placed by running the segment to point 9 backwards; point 7 then goes
            // above it by the drop measured earlier.
            p8.Y = Win(9).Y - Rnd((double(Win(9).X) - p8.X) * Slope(9));
            SetWin(8, p8);
            SetWin(7, TWinPoint{Win(7).X, p8.Y + e - a});
            // The knee rounded with the radius of the instantaneous drop.
            const double r = double(a) - e;
            if (r > 0) {
                MovePoint(8, 9, r);
                const TWinPoint p7 = Win(7), q8 = Win(8);
                // Point 7 is the centre of the arc's box and point 8 its lower right corner: (100,
                // 200) and (110, 210) put the upper left corner at (90, 190).
                FHauGau = QPoint(2 * p7.X - q8.X, 2 * p7.Y - q8.Y);
                FBasDroit = QPoint(q8.X, q8.Y);
                FWithArc = true;
            }
        } else {
            for (int k = 6; k <= 8; ++k)
                SetWin(k, TWinPoint{Win(9).X, Win(k).Y});
        }
    }
    // Keeps the curve from turning back left or up. The order must be ascending, as each point is
    // held against its corrected predecessor; a zero coordinate means no point and is left alone.
    for (int k = 9; k <= 12; ++k) {
        TWinPoint p = Win(k);
        const TWinPoint q = Win(k - 1);
        if (p.X > 0 && p.X < q.X)
            p.X = q.X;
        if (p.Y > 0 && p.Y < q.Y)
            p.Y = q.Y;
        SetWin(k, p);
    }
    // From the rating in `Reflex` upwards the curve keeps its own last point instead of ending at
    // the breaking capacity.
    if (FDataCrbes.Reflex > 0 && d.Calibre >= FDataCrbes.Reflex) {
        const int last = GetLastPointWin();
        for (int k = last + 1; last > 0 && k <= 12; ++k)
            SetWin(k, TWinPoint{});
    } else {
        EndAtBreakingCapacity();
    }
    if (Win(4).X == 0 && Win(4).Y == 0)
        SetWin(5, TWinPoint{});
}

// Adjustable circuit-breaker (curve functions 1 and 7): points 1 to 5 the
// long-time part in multiples of the thermal setting, 6 to 9 the short-time
// part and 8 to 12 the instantaneous part in multiples of the rating.
void TCourbes::BuildAdjustable()
{
    const TChartGrid& g = FParent->Grid();
    TProtGraphData& d = FDataProt;
    const auto T = [this](int k) { return FDataCrbes.PtData.at(k).y; };
    const auto I = [this](int k) { return FDataCrbes.PtData.at(k).x; };
    // The time comes first in the braces, while the readers above take time from y and current
    // from x.
    const auto setP = [this](int k, double t, double i) { FDataCrbes.PtData.set(k, TPointCourbe{t, i}); };
    const auto XW = [&g](double ka) { return g.GetXToWinX(ka); };
    const auto YW = [&g](double s) { return g.GetYToWinY(s); };
    const int f = Fonction();
    // Restored on the last line, because the flag may be forced on below; a return added in
    // between would have to restore it too.
    const bool savedInstOn = FIInstOn;
    const bool minimum = FDataCrbes.MinMax == 1;
    if (FDataCrbes.NoInstant != 0 && !FParent->FIsGraphic) {
        FIInstOn = true;
        d.IInstOnOff = true;
    }
    if (!FIInstOn) {
        if ((I(10) > 0 && T(10) > 0) || d.RetardCC - d.RetardMin > 0.01)
            setP(10, 0.001, I(9));
        // The 0 makes the test further down take the threshold from point 8; the 1000 moves it far
        // to the right instead.
        d.IInst = d.IInstOnOff ? 0 : 1000;
    }
    const bool hasP4 = I(4) > 0 && T(4) > 0;
    const bool noTherm = I(1) == 0 && I(2) == 0 && I(3) == 0;
    if (d.IrthMin > d.Calibre)
        d.IrthMin = d.Calibre;
    const double base = d.ReglINIr == 2 ? d.IrthMin : d.Calibre;
    double tolCR = (minimum ? d.TolCRMin : d.TolCRMax) / 100.0;
    double tolI = (minimum ? d.TolIMin : d.TolIMax) / 100.0;
    // Equal times would leave segment 2 to 3 flat, so point 2 is raised by a fifth: 10 becomes 12.
    if (hasP4 && T(3) == T(2))
        setP(2, T(3) * 1.2, I(2));
    const TGraphData& gd = FGraphData;
    // With no setting, or a range whose two ends round to the same value, the curve's own
    // threshold applies: I(8) = 10 with a rating of 250 gives 2500.
    if (d.IInst <= 0 || (gd.IInstMin > 0 && gd.IInstMax > 0 && Rnd(gd.IInstMin) == Rnd(gd.IInstMax)))
        d.IInst = I(8) * d.Calibre;
    if (d.IrCC < base / 1000)
        d.IrCC = base / 1000;
    // Once the short-time threshold reaches the instantaneous one, both take the wider tolerance.
    if (d.IrCC >= d.IInst)
        tolCR = tolI = std::max(tolCR, tolI);
    double iInst = d.IInst * (minimum ? 1 - tolI : 1 + tolI);
    double iCR = d.IrCC * (minimum ? 1 - tolCR : 1 + tolCR);
    // Read before point 8 is rewritten: without a thermal part, the later points that stood at
    // this current are recognised by it and follow point 8.
    const double in8 = In(8).Ifnc;
    if (d.IInstOnOff) {
        iInst = std::max(iInst, iCR);
        if (d.Calibre > 0)
            setP(8, T(8), iInst / d.Calibre);
        if (I(9) > 0)
            setP(9, T(9), I(8));
    } else {
        // The instantaneous part trips first here, so the short-time points collapse onto the
        // current of point 8 and the time of point 9.
        if (iCR > iInst) {
            iCR = iInst;
            for (int k = 6; k <= 9; ++k)
                if (I(k) > 0)
                    setP(k, T(9), I(8));
        } else {
            if (d.Calibre > 0)
                setP(8, T(8), iInst / d.Calibre);
            if (I(9) > 0)
                setP(9, T(9), I(8));
        }
        if (noTherm)
            for (int k = 9; k <= 12; ++k)
                if (I(k) > 0 && In(k).Ifnc == in8)
                    setP(k, T(k), I(8));
    }
    if (FDataCrbes.TypCrbe == 0)
        for (int k = 6; k <= 8; ++k)
            if (T(k) > 0 && T(k) < T(5))
                setP(k, T(k) + d.RetardCC - d.RetardMin, I(k));
    if (!d.IInstOnOff && iCR > iInst)
        iCR = iInst;
    PlainMapping(9);
    if (hasP4 && !noTherm) {
        // The long-time delay scales the time of point 4: a setting of 8 out of 16 halves it.
        // Points 2 and 3 then shift by the same window distance, which keeps the shape between
        // them.
        const double r = d.RetardLR > 0 && d.TMaxLR > 0 ? d.RetardLR / d.TMaxLR : 1;
        const double t4 = T(4) * r;
        setP(4, t4, I(4));
        setP(5, t4, I(5));
        const std::int32_t y4 = YW(t4);
        const std::int32_t dy = y4 - Win(4).Y;
        SetWin(4, TWinPoint{Win(4).X, y4});
        SetWin(5, TWinPoint{Win(5).X, y4});
        SetWin(3, TWinPoint{Win(3).X, Win(3).Y + dy});
        SetWin(2, TWinPoint{Win(2).X, Win(2).Y + dy});
    }
    // Taken before point 5 moves; without a thermal part, point 7 is set at this distance from it
    // again.
    const std::int32_t dX = Win(7).X - Win(5).X;
    SetWin(5, TWinPoint{XW(iCR), Win(5).Y});
    SetWin(4, TWinPoint{XW(iCR), Win(4).Y});
    if (d.IInstOnOff)
        SetWin(8, TWinPoint{std::max(XW(iInst), Win(5).X), Win(8).Y});
    if (hasP4) {
        if (noTherm) {
            const std::int32_t lo = Rnd((double(XW(I(5) * d.IrthMin)) - Win(5).X) * Slope(5));
            SetWin(5, TWinPoint{Win(5).X, Win(5).Y - lo});
            SetWin(4, TWinPoint{Win(4).X, Win(4).Y - lo});
        } else {
            SetWin(1, TWinPoint{XW(I(1) * d.IrthMin), Win(1).Y});
            TWinPoint p2{XW(I(2) * d.IrthMin), Win(2).Y};
            if (p2.Y < Win(1).Y)
                p2.Y = Win(1).Y;
            SetWin(2, p2);
            // Point 5 was moved sideways to the short-time threshold, so its height has to follow
            // the thermal slope: 40 units to the left at slope 0.5 raise it by 20.
            const std::int32_t lo = Rnd((double(XW(I(5) * d.IrthMin)) - Win(5).X) * Slope(4));
            SetWin(5, TWinPoint{Win(5).X, Win(5).Y - lo});
            SetWin(4, TWinPoint{Win(4).X, Win(5).Y});
            SetWin(3, TWinPoint{XW(I(3) * d.IrthMin), Win(3).Y});
            FSavedP3 = Win(3);
            // Points 4 and 5 share one X here, so `l` comes to the height between points 3 and 4.
            // If point 2 stands 50 above point 3 and point 4 only 30 below it, point 2 comes down
            // to 30 above.
            if (Win(4).Y > Win(3).Y && Win(4).X != Win(1).X) {
                const double k = (double(Win(4).X) - Win(1).X) / (double(Win(4).Y) - Win(3).Y);
                const std::int32_t l = k != 0 ? Rnd((double(Win(5).X) - Win(1).X) / k) : 0;
                if (l < Win(3).Y - Win(2).Y)
                    SetWin(2, TWinPoint{Win(2).X, Win(3).Y - l});
            }
            MovePoint(3, 5, double(Win(3).Y) - Win(2).Y);
            // The short-time threshold cuts the curve before point 3, which is drawn back along
            // its segment from point 2.
            if (Win(4).X < Win(3).X) {
                const double s = Win(3).X > Win(2).X
                                     ? (double(Win(3).Y) - Win(2).Y) / (double(Win(3).X) - Win(2).X)
                                     : 0;
                const std::int32_t oldX3 = Win(3).X;
                SetWin(3, TWinPoint{Win(4).X, Win(3).Y - Rnd((double(oldX3) - Win(4).X) * s)});
                SetWin(4, Win(5));
            }
            if (Win(2).X > Win(3).X)
                SetWin(2, TWinPoint{Win(3).X, Win(2).Y});
            if (Win(2).X < Win(1).X)
                for (int k = 2; k <= 5; ++k)
                    SetWin(k, TWinPoint{Win(1).X, Win(k).Y});
        }
        SetWin(6, TWinPoint{Win(5).X, Win(6).Y});
    } else if (!noTherm) {
        // A long-time part shorter than four points: its multiples of the
        // thermal setting laid on the setting, like the longer ones.
        for (int k = 1; k <= 3; ++k)
            if (I(k) > 0 && T(k) > 0)
                SetWin(k, TWinPoint{XW(I(k) * d.IrthMin), Win(k).Y});
    }
    // These cases give the short-time part an upright front; the others give it the sloping one
    // built in the last branch.
    if ((f != 7 && d.IsI2tOn == 1) || I(7) == I(6) || noTherm) {
        if (noTherm) {
            SetWin(6, TWinPoint{Win(5).X, Win(6).Y});
            SetWin(7, TWinPoint{Win(5).X + dX, Win(7).Y});
        } else {
            SetWin(7, TWinPoint{Win(5).X, Win(7).Y});
            setP(6, T(7) * 1.1, I(6));
            SetWin(6, TWinPoint{Win(6).X, YW(T(6))});
            // Cuts the corner: point 7 slides towards point 8 by the height that point 6, at 1.1
            // times its time, stands above it.
            MovePoint(7, 8, double(Win(7).Y) - Win(6).Y);
        }
    } else {
        const double s = Slope(7);
        SetWin(7, TWinPoint{XW(I(7) * base), Win(7).Y});
        SetWin(6, TWinPoint{Win(6).X, Win(7).Y - Rnd((double(Win(7).X) - Win(6).X) * s)});
        // The slope stops at the instantaneous threshold when that comes first: with I(7) at 1600
        // and I(8) at 1250, point 7 moves back to 1250.
        if (I(8) * d.Calibre < I(7) * base) {
            const std::int32_t x7 = XW(I(8) * d.Calibre);
            SetWin(7, TWinPoint{x7, Win(6).Y + Rnd((double(x7) - Win(6).X) * s)});
        }
    }
    if (!noTherm && Win(7).Y < Win(5).Y) {
        // The thermal part's crossing with the short-time part.
        std::int32_t x5 = Win(5).X;
        // Looks for the thermal segment that spans the height of point 7 and interpolates on it:
        // from (100, 200) to (160, 260), height 230 gives X = 130. A nearly level segment gives
        // its left end, which avoids dividing by zero.
        for (int k = 2; k <= 5; ++k) {
            const TWinPoint p = Win(k - 1), q = Win(k);
            if (q.Y >= Win(7).Y && p.Y <= Win(7).Y && p.Y > 0) {
                x5 = q.Y - p.Y < 1 ? p.X : p.X + Rnd((double(Win(7).Y) - p.Y) * (double(q.X) - p.X) / (q.Y - p.Y));
                break;
            }
        }
        SetWin(5, TWinPoint{x5, Win(7).Y});
        SetWin(4, TWinPoint{x5, Win(7).Y});
    }
    TWinPoint p6 = Win(6), p7 = Win(7);
    if (p7.X < p6.X)
        p7.X = p6.X;
    if (p6.Y < Win(5).Y)
        p6.Y = Win(5).Y;
    if (p7.Y < Win(5).Y)
        p7.Y = Win(5).Y;
    if (p6.X < 1)
        p6.X = Win(8).X;
    // Applied after the limits from point 5, so the instantaneous level wins where the two
    // disagree.
    if (Win(8).Y > 0) {
        p6.Y = std::min(p6.Y, Win(8).Y);
        p7.Y = std::min(p7.Y, Win(8).Y);
    }
    SetWin(6, p6);
    SetWin(7, p7);
    if (FIInstOn) {
        if (d.IInstOnOff) {
            SetWin(9, TWinPoint{Win(8).X, Win(9).Y});
            for (int k = 10; k <= 12 && I(k) != 0 && T(k) != 0; ++k)
                SetWin(k, TWinPoint{std::max(Win(9).X, Win(k - 1).X), Win(k).Y});
        } else {
            for (int k = 8; k <= 12 && I(k) != 0 && T(k) != 0; ++k) {
                TWinPoint p{std::max(XW(I(k) * d.Calibre), Win(k - 1).X), Win(k).Y};
                if (FDataCrbes.NoInstant != 0 && !FParent->FIsGraphic) {
                    setP(k, 0.001, I(k));
                    p.Y = YW(0.001);
                }
                SetWin(k, p);
            }
        }
    } else {
        // Clearing comes before point 7 is set again, which then ends the curve as a vertical
        // below point 6.
        for (int k = 7; k <= 12; ++k)
            SetWin(k, TWinPoint{});
        SetWin(7, TWinPoint{Win(6).X, YW(0.0001)});
    }
    if (FDataCrbes.Reflex < 1 || d.Calibre < FDataCrbes.Reflex)
        EndAtBreakingCapacity();
    if (noTherm)
        for (int k = 1; k <= 4; ++k)
            SetWin(k, TWinPoint{});
    FIInstOn = savedInstOn;
}

// ---------------------------------------------------------------- HV relay

void THTDependant::SetParam()
{
    // The constants of the formula in `TimeAt`, one row for each type from 0 to 10.
    struct Row {
        double k, a, l;
    };
    static constexpr Row rows[] = {{0.05, 0.04, 0},        {0.14, 0.02, 0},        {13.5, 1.0, 0},
                                   {80, 2.0, 0},           {120, 1.0, 0},          {315.2, 2.5, 0},
                                   {0.00342, 0.02, 0.00242}, {0.0515, 0.02, 0.114}, {5.95, 2.0, 0.18},
                                   {19.61, 2.0, 0.491},    {28.2, 2.0, 0.1215}};
    if (FTypeCrbe <= 10) {
        FK = rows[FTypeCrbe].k;
        FA = rows[FTypeCrbe].a;
        FL = rows[FTypeCrbe].l;
    } else {
        // RI: the time multiplier is the formula's constant.
        FK = FTLR;
        // `FK` is a copy of `FTLR` here, so a later change of `FTLR` needs another call.
        FA = 0;
        FL = 0;
    }
}

// Takes the current on the scale of `FIrs` and uses the constants left by `SetParam`. With K = 80,
// A = 2, L = 0, FTLR = 0.5 and a ratio of 3, the time is 80 / 8 x 0.5 = 5. A ratio of 1 makes the
// denominator zero and gives 0, as does a negative or infinite time.
double THTDependant::TimeAt(double x) const
{
    if (!(FIrs > 0))
        return 0;
    double t = 0;
    if (FTypeCrbe <= 10) {
        const double m = x / FIrs;
        const double den = std::pow(m, FA) - 1;
        if (den == 0)
            return 0;
        t = (FK / den + FL) * FTLR;
    } else {
        const double tms = std::clamp(FK, 0.1, 10.0);
        // The lower limit keeps the denominator positive: at 1.1 it is about 0.12.
        const double m = std::clamp(x / FIrs, 1.1, 20.0);
        t = tms / (0.339 - 0.236 / m);
    }
    return std::isfinite(t) && t > 0 ? t : 0;
}

TDataCourbe THTDependant::Curve() const
{
    TDataCourbe c{};
    int last = 0;
    if (FIrLR > 0) {
        static constexpr double multiples[] = {1.005, 1.03, 1.2, 2, 5, 10, 20, 200};
        last = 8;
        for (int k = 1; k <= 8; ++k) {
            double a = multiples[k - 1];
            bool end = false;
            // The long-time part ends at the first threshold reached: with FIrLR = 100 and FIRCR =
            // 800, the multiple 10 is cut to 8 and the point becomes the last.
            if (FIRCR > 0 && FIRCR <= a * FIrLR) {
                a = FIRCR / FIrLR;
                end = true;
            } else if (FIrInst > 0 && FIrInst <= a * FIrLR) {
                a = FIrInst / FIrLR;
                end = true;
            }
            c.PtData.set(k, TPointCourbe{TimeAt(a), a * FIrLR});
            if (end) {
                last = k;
                break;
            }
        }
    } else {
        c.PtData.set(5, TPointCourbe{1000, FIRCR});
        last = 5;
    }
    // Four points follow the long-time part: down to the short-time delay, across to the
    // instantaneous threshold, down to its time, then out to the far right. After eight long-time
    // points they fill slots 9 to 12 exactly.
    const auto set = [&c](int k, double t, double i) {
        if (k <= 12)
            c.PtData.set(k, TPointCourbe{t, i});
    };
    set(last + 1, FTCR / 1000, FIRCR);
    set(last + 2, FTCR / 1000, FIrInst);
    set(last + 3, FTInst / 1000, FIrInst);
    set(last + 4, FTInst / 1000, 100000);
    // A stage without a current or a time takes the value of the point before it and so folds onto
    // it. Going upwards carries a value over several gaps.
    for (int k = 2; k <= 12; ++k) {
        TPointCourbe p = c.PtData.at(k);
        const TPointCourbe q = c.PtData.at(k - 1);
        if (!(p.x > 0))
            p.x = q.x;
        if (!(p.y > 0))
            p.y = q.y;
        c.PtData.set(k, p);
    }
    c.fnc = 0;
    c.Num = 1;
    return c;
}

} // namespace fer
