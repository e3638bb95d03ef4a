// The selectivity limits between the upstream and the downstream curve of a
// chart, and the composite curves of a device and its separate relay: the
// crossing of two curves searched segment by segment on their window points.
#include "curves/orvo_chart.h"
#include "helpers/protection_kinds.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace fer {

namespace {

int Round(double v) { return int(std::nearbyint(v)); }

bool Present(TWinPoint p) { return p.X != 0 || p.Y != 0; }

// Y of a curve at window X: 0 outside its segments.
std::int32_t YAtX(const TCourbes& c, std::int32_t x)
{
    if (x <= 0)
        return 0;
    for (int k = 2; k <= 12; ++k) {
        const TWinPoint p = c.Win(k - 1), q = c.Win(k);
        if (q.X >= x && p.X <= x && p.X > 0) {
            if (q.X - p.X < 1)
                return p.Y;
            const double r = double(q.Y - p.Y) / double(q.X - p.X);
            return p.Y + Round((x - p.X) * r);
        }
    }
    return 0;
}

// The device kinds whose overload curves are compared.
// The device kinds whose short-circuit curves are compared.
bool KindCourtCircuit(int k) { return (k >= 1 && k <= 10) || (k >= 16 && k <= 20); }

// The last point of A's overload part, bounded by B's curve function.
int DernierPointThermique(const TCourbes& a, const TCourbes& b)
{
    for (const int f : {a.Fonction(), b.Fonction()}) {
        if (f == 1 || f == 7)
            return 5;
        if (f == 6)
            return 6;
    }
    return std::min(a.GetLastPointWin(), 6);
}

// The crossing on segment k of curve i against curve j, by halving the
// segment's width; `d` tells which side to move to.
TWinPoint Bissection(const TCourbes& i, const TCourbes& j, int k, bool d)
{
    if (k < 2)
        return {};
    std::int32_t g = Round((i.Win(k).X - i.Win(k - 1).X) / 2.0);
    std::int32_t x = i.Win(k).X - g;
    std::int32_t e = 0, f = 0;
    do {
        e = YAtX(i, x);
        f = YAtX(j, x);
        if (std::abs(f - e) <= 1)
            return {x, f};
        g /= 2;
        if ((d && f < e) || (!d && e < f))
            x += g;
        else
            x -= g;
    } while (g >= 1);
    if (f - e == 2)
        f -= 1;
    return {x - g, f};
}

// The time below which a release is instantaneous (s): a breaker's
// magnetic band starts where its non-tripping bound falls to it.
constexpr double kTempsInstantane = 0.1;

// Where curve c, from its first point rightwards, first comes down to the
// window row y (times at or below the row's): its first point when it starts
// there, else the point of the segment that reaches the row (log-log); (0, 0)
// when it never does.
TWinPoint SeuilInstantane(const TCourbes& c, std::int32_t y)
{
    const int first = c.GetFirstPoint(), last = c.GetLastPointWin();
    if (first < 1 || last < first || y <= 0)
        return {};
    for (int k = first; k <= last; ++k) {
        const TWinPoint q = c.Win(k);
        if (!Present(q) || q.Y < y)
            continue;
        const TWinPoint p = k > first ? c.Win(k - 1) : TWinPoint{};
        if (!Present(p) || q.Y <= p.Y)
            return q;
        const double r = double(y - p.Y) / double(q.Y - p.Y);
        return {p.X + Round((q.X - p.X) * r), y};
    }
    return {};
}

} // namespace

namespace {

// One segment by segment search kept: the window points of the two curves
// and the bounds it was asked for, what it found and the counters it left.
struct TRechercheRetenue {
    std::array<TWinPoint, 12> u{}, d{};
    std::array<int, 5> bornes{};
    bool set = false;
    TWinPoint res{}, first{};
    std::int32_t badAv = 0, badAm = 0;
};

std::array<TRechercheRetenue, 256>& RecherchesRetenues()
{
    thread_local std::array<TRechercheRetenue, 256> memo{};
    return memo;
}

} // namespace

void TOrvoChart::ForgetCrossings()
{
    RecherchesRetenues().fill(TRechercheRetenue{});
}

// The state of one crossing search: the chart's counters of segments where
// one curve lies wholly on the wrong side, and the start of the first one.
struct TRechercheCroisement {
    TOrvoChart& chart;

    TWinPoint Segment(const TCourbes& i, const TCourbes& j, int k, bool av)
    {
        TWinPoint res{};
        const TWinPoint p = i.Win(k - 1), q = i.Win(k);
        const std::int32_t e = YAtX(j, p.X);
        std::int32_t g = YAtX(j, q.X);
        const bool mauvais = av ? (e > 0 && g > 0 && e >= p.Y && g >= q.Y) : (e > 0 && g > 0 && p.Y >= e && q.Y >= g);
        if (mauvais) {
            if (!Present(chart.FPtFirstSegment))
                chart.FPtFirstSegment = p;
            ++(av ? chart.FBadSegmentAv : chart.FBadSegmentAm);
        }
        std::int32_t h = q.Y;
        if (g == 0 && k < i.GetLastPointWin() && k + 1 <= 12 && i.Win(k + 1).X == 0 && q.X > j.Win(k).X) {
            for (int m = 12; m >= 1; --m) {
                const TWinPoint s = j.Win(m);
                if (s.X > 0 && s.X <= j.Win(k).X) {
                    h = g = YAtX(i, s.X);
                    break;
                }
            }
        }
        if (e > 0 && g > 0) {
            if (e >= p.Y && h >= g)
                res = Bissection(i, j, k, false);
            if (p.Y >= e && g >= h)
                res = Bissection(i, j, k, true);
        }
        if (res.Y == 0)
            res.X = 0;
        return res;
    }

    // The crossing of the upstream curve (points af..al) and the downstream
    // curve (df..dl): a window point, (0, 0) for none, or a code in X (−1
    // not determined, −2 not selective).
    TWinPoint Croisement(bool composite, int af, int al, int df, int dl)
    {
        if (af == -1 || al == -1 || df == -1 || dl == -1)
            return {-1, 0};
        const TCourbes& u = chart.Items(chart.FAmont);
        const TCourbes& d = chart.Items(chart.FAval);
        if (!composite && df <= 1) {
            const TWinPoint pd = d.Win(df), pu = u.Win(af);
            if (pd.X >= pu.X && pu.X > 0 && pd.Y > 0 && pd.Y <= pu.Y)
                return {-2, 0};
        }
        if (u.DataCrbes().Num == 0 && d.DataCrbes().Num == 0 && !composite && df + 1 <= 12 && af + 1 <= 12) {
            const TWinPoint pd = d.Win(df), pu = u.Win(af);
            if (pd.X >= pu.X && pd.Y >= pu.Y && d.Win(df + 1).X >= pu.X && u.Win(af + 1).Y >= d.Win(df + 1).Y)
                return pu;
        }
        return RechercheRetenue(u, d, composite, af, al, df, dl);
    }

    // The segment by segment search of Croisement; it depends on the window
    // points of the two curves and the bounds alone, and leaves the chart's
    // counters as they stand at its end. The same search on the thread
    // (curves and devices come back circuit after circuit) is done once.
    TWinPoint RechercheRetenue(const TCourbes& u, const TCourbes& d, bool composite, int af, int al, int df, int dl)
    {
        std::array<TRechercheRetenue, 256>& memo = RecherchesRetenues();
        TRechercheRetenue asked;
        asked.bornes = {composite ? 1 : 0, af, al, df, dl};
        std::uint64_t h = 0xCBF29CE484222325ull;
        const auto mix = [&h](std::int32_t v) { h = (h ^ std::uint32_t(v)) * 0x100000001B3ull; };
        for (int k = 1; k <= 12; ++k) {
            asked.u[size_t(k - 1)] = u.Win(k);
            asked.d[size_t(k - 1)] = d.Win(k);
            mix(u.Win(k).X), mix(u.Win(k).Y), mix(d.Win(k).X), mix(d.Win(k).Y);
        }
        for (const int b : asked.bornes)
            mix(b);
        TRechercheRetenue& m = memo[size_t((h * 0x9E3779B97F4A7C15ull) >> 56)];
        const auto same = [](const std::array<TWinPoint, 12>& a, const std::array<TWinPoint, 12>& b) {
            for (size_t k = 0; k < a.size(); ++k)
                if (a[k].X != b[k].X || a[k].Y != b[k].Y)
                    return false;
            return true;
        };
        if (m.set && m.bornes == asked.bornes && same(m.u, asked.u) && same(m.d, asked.d)) {
            chart.FBadSegmentAv = m.badAv;
            chart.FBadSegmentAm = m.badAm;
            chart.FPtFirstSegment = m.first;
            return m.res;
        }
        asked.res = Parcourt(u, d, composite, af, al, df, dl);
        asked.badAv = chart.FBadSegmentAv;
        asked.badAm = chart.FBadSegmentAm;
        asked.first = chart.FPtFirstSegment;
        asked.set = true;
        m = asked;
        return asked.res;
    }

    TWinPoint Parcourt(const TCourbes& u, const TCourbes& d, bool composite, int af, int al, int df, int dl)
    {
        chart.FBadSegmentAv = 0;
        chart.FPtFirstSegment = {};
        TWinPoint q{};
        std::int32_t n = 0;
        for (int k = df + 1; k <= dl; ++k) {
            const TWinPoint c = Segment(d, u, k, true);
            if (c.X > 0 && c.Y > 0) {
                q = c;
                n = d.Win(k).X;
                break;
            }
        }
        chart.FBadSegmentAm = 0;
        TWinPoint r{};
        for (int k = af + 1; k <= al; ++k) {
            if (n != 0 && u.Win(k).X > n)
                continue;
            const TWinPoint c = Segment(u, d, k, false);
            if (c.X > 0 && c.Y > 0) {
                r = c;
                break;
            }
        }
        const TWinPoint first = chart.FPtFirstSegment;
        if (composite || (first.X > 0 && ((q.X > 0 && first.X >= q.X) || (r.X > 0 && first.X >= r.X))))
            chart.FBadSegmentAv = chart.FBadSegmentAm = 0;
        if (chart.FBadSegmentAv > 1 || chart.FBadSegmentAm > 1)
            return {-2, 0};
        return (r.X != 0 && (q.X == 0 || r.X < q.X)) ? r : q;
    }
};

TPointD TOrvoChart::GetLimSelTh()
{
    FAmont = GetNumCrbe(0);
    FAval = GetNumCrbe(5);
    if (FAmont == -1 || FAval == -1)
        return {-1, -1};
    const TCourbes& u = Items(FAmont);
    const TCourbes& d = Items(FAval);
    if (u.DataCrbes().Num == 0 || d.DataCrbes().Num == 0)
        return {-1, -1};
    TPointD res{-1, 0};
    if (IsOverloadKind(u.DataProt().TypeProt) && IsOverloadKind(d.DataProt().TypeProt)) {
        TRechercheCroisement s{*this};
        const TWinPoint c = s.Croisement(false, u.GetFirstPoint(), DernierPointThermique(u, d), d.GetFirstPoint(),
                                         DernierPointThermique(d, u));
        res.X = c.X <= 0 ? double(c.X) : Grid().GetWinXToX(c.X);
    }
    return res;
}

TPointD TOrvoChart::GetLimSelCC()
{
    FWithLimit = false;
    FAmont = GetNumCrbe(0);
    FAval = GetNumCrbe(5);
    if (FAmont == -1 || FAval == -1)
        return {-1, -1};
    const TCourbes& u = Items(FAmont);
    const TCourbes& d = Items(FAval);
    TWinPoint w{};
    int a = 1;
    if (!KindCourtCircuit(u.DataProt().TypeProt) || !KindCourtCircuit(d.DataProt().TypeProt)) {
        w.X = -1;
    } else {
        a = d.GetFirstPoint();
        TRechercheCroisement s{*this};
        w = s.Croisement(false, u.GetFirstPoint(), u.GetLastPointWin(), d.GetFirstPoint(), d.GetLastPointWin());
        if (w.X == 0) {
            // No crossing, but a prospective current beyond the end of a
            // curve: a curve that ends is no crossing (past its last point a
            // device keeps its last time). The pair is selective up to the
            // upstream's instantaneous threshold, where both may trip at once.
            const int lu = u.GetLastPointWin(), ld = d.GetLastPointWin();
            const bool auDela = (lu > 0 && u.DataProt().IkMaxAm / 1000 > Grid().GetWinXToX(u.Win(lu).X)) ||
                                (ld > 0 && d.DataProt().IkMaxAm / 1000 > Grid().GetWinXToX(d.Win(ld).X));
            if (auDela) {
                FWithLimit = true;
                w = SeuilInstantane(u, Grid().GetYToWinY(kTempsInstantane));
                if (w.X <= 0 && lu > 0)
                    w = u.Win(lu); // never that fast: the selectivity is known up to its last point
            }
        }
    }
    if (w.X > 0) {
        if (a >= 1 && a <= 12 && d.Win(a).X >= w.X && w.Y >= YAtX(d, w.X - 2))
            w.X = -2;
        if (w.X > 0)
            return {Grid().GetWinXToX(w.X), Grid().GetWinYToY(w.Y)};
    }
    return {double(w.X), 0};
}

namespace {

// The crossing of a relay curve and its device curve (composite mode), or a
// negative X when either is missing.
TWinPoint CroisementComposite(TOrvoChart& chart, int t, int c)
{
    if (t == -1 || c == -1)
        return {-1, -1};
    const TCourbes& tc = chart.Items(t);
    const TCourbes& cc = chart.Items(c);
    int df = cc.GetFirstPoint();
    if (df == 5 && cc.DataProt().TypeProt == 10)
        df = 6;
    const int amont = chart.FAmont, aval = chart.FAval;
    chart.FAmont = t;
    chart.FAval = c;
    TRechercheCroisement s{chart};
    TWinPoint cr{};
    try {
        cr = s.Croisement(true, tc.GetFirstPoint(), 6, df, 12);
    } catch (...) {
        chart.FAmont = amont, chart.FAval = aval;
        throw;
    }
    chart.FAmont = amont, chart.FAval = aval;
    return cr;
}

} // namespace

void TOrvoChart::FusionCrbeComposites(int thermalRole, int deviceRole)
{
    const int t = GetNumCrbe(thermalRole), c = GetNumCrbe(deviceRole);
    const TWinPoint cr = CroisementComposite(*this, t, c);
    if (cr.X < 0 || cr.Y < 0)
        return;
    const TCourbes& relay = Items(t);
    TCourbes& device = Items(c);
    std::array<TWinPoint, 12> serie{};
    bool passe = false;
    for (int k = 1; k <= 12; ++k) {
        if (!passe && relay.Win(k).X < cr.X) {
            serie[size_t(k - 1)] = relay.Win(k);
        } else if (!passe) {
            serie[size_t(k - 1)] = cr;
            passe = true;
        } else {
            serie[size_t(k - 1)] = device.Win(k);
        }
    }
    for (int k = 1; k <= 12; ++k)
        device.SetWin(k, serie[size_t(k - 1)]);
}

void TOrvoChart::RogneCrbeComposites(int thermalRole, int deviceRole)
{
    const int t = GetNumCrbe(thermalRole), c = GetNumCrbe(deviceRole);
    const TWinPoint cr = CroisementComposite(*this, t, c);
    if (cr.X < 0 || cr.Y < 0)
        return;
    TCourbes& relay = Items(t);
    for (int k = 1; k <= 12 && relay.Win(k).X > 0; ++k) {
        if (relay.Win(k).X >= cr.X) {
            relay.SetWin(k, cr);
            for (int m = k + 1; m <= 12; ++m)
                relay.SetWin(m, TWinPoint{});
            break;
        }
    }
    TCourbes& device = Items(c);
    for (int k = 1; k <= 12; ++k) {
        if (device.Win(k).X < cr.X) {
            device.SetWin(k, TWinPoint{});
            continue;
        }
        device.SetWin(k == 1 ? 1 : k - 1, cr);
        break;
    }
}

} // namespace fer
