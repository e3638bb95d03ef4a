#include "curves/orvo_chart.h"

#include "helpers/number_helpers.h"


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace fer {

namespace {

constexpr double kMinCurveTime = 0.001; // a point faster than 1 ms ends a curve's input points

// Rounding half to even into the window's integer range; 0 when not finite.
std::int32_t RoundWin(double v)
{
    if (!std::isfinite(v))
        return 0;
    constexpr double lo = double(std::numeric_limits<std::int32_t>::min());
    constexpr double hi = double(std::numeric_limits<std::int32_t>::max());
    const double r = std::nearbyint(v);
    if (r <= lo)
        return std::numeric_limits<std::int32_t>::min();
    if (r >= hi)
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(r);
}

int StepUp(int mode, long long k)
{
    if (mode == 0) {
        if (k >= 1 && k <= 4)
            return 5;
        if (k >= 5 && k <= 9)
            return 10;
        return 1;
    }
    if (k == 5)
        return 5;
    if (k >= 6 && k <= 9)
        return 10;
    return 1;
}

// The round value of a grid bound: upwards (mode 0) or to the nearest (mode 1)
// of 1, 5 and 10 times a power of ten.
double Nice(int mode, double x)
{
    if (x > 1) {
        double d = 1;
        for (double c : {1e6, 1e5, 1e4, 1e3, 100.0, 10.0})
            if (x / c >= 1) {
                d = c;
                break;
            }
        const long long k = std::llrint(x / d);
        return StepUp(mode, k) * d;
    }
    for (double d : {10.0, 100.0, 1e3, 1e4, 1e5, 1e6})
        if (x * d >= 1) {
            const long long k = std::llrint(x * d);
            return StepUp(mode, k) / d;
        }
    return 0;
}

bool IsSettingsMultipleCurve(int f)
{
    return f == 1 || f == 6 || f == 7;
}

} // namespace

// ---------------------------------------------------------------- grid

const TChartGrid& TChartGrid::Fixed()
{
    static const TChartGrid fixed{FixedScale{}};
    return fixed;
}

TChartGrid::TChartGrid()
{
    // The scale depends on no chart: every grid starts as a copy of it.
    *this = Fixed();
}

bool TChartGrid::OnFixedScaleX() const
{
    const TChartGrid& f = Fixed();
    return FCoefX == f.FCoefX && FFactEchX == f.FFactEchX && FEchX == f.FEchX && Left == f.Left;
}

bool TChartGrid::OnFixedScaleY() const
{
    const TChartGrid& f = Fixed();
    return FCoefY == f.FCoefY && FFactEchY == f.FFactEchY && FEchY == f.FEchY && Bottom == f.Bottom;
}

namespace {

// A memo of one conversion on the fixed scale: a value has one place, found
// from its bits, and a newer value takes the place over.
template <typename Key, typename Value>
struct TMemoEchelle {
    struct Place {
        Key key{};
        Value value{};
        bool set = false;
    };
    std::array<Place, 1024> places{};

    static std::size_t Of(std::uint64_t bits) { return std::size_t(((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> 54); }

    template <typename Compute>
    Value Get(Key key, std::uint64_t bits, Compute compute)
    {
        Place& p = places[Of(bits)];
        if (p.set && p.key == key)
            return p.value;
        const Value v = compute();
        p = Place{key, v, true};
        return v;
    }
};

std::uint64_t BitsOf(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

} // namespace

TChartGrid::TChartGrid(FixedScale)
{
    // A fixed scale from 5 A to 85 kA asked, 5 ms to 5000 s.
    FFactEchX = 1000;
    FFactEchY = 1;
    FPosXMin = 5;
    FPosXMax = 85000;
    FPosYMax = 5000;
    FPosYMin = 0.005;
    const double width = Right - Left;
    const double height = Bottom - Top;
    if (!ScaleToBox(width, height))
        FFataleError = true;
}

bool TChartGrid::ScaleToBox(double width, double height)
{
    const double spanX = std::log10(Nice(0, 1.2 * FPosXMax)) - std::log10(Nice(1, FPosXMin / 2));
    const double spanY = std::log10(Nice(0, 1.4 * FPosYMax)) - std::log10(Nice(1, FPosYMin / 2));
    if (!(spanX > 0) || !(spanY > 0) || !std::isfinite(spanX) || !std::isfinite(spanY))
        return false;
    FEchX = std::fabs(std::nearbyint(width / spanX));
    FEchY = std::fabs(std::nearbyint(height / spanY));
    FDecadesX = spanX;
    FDecadesY = spanY;
    FPosXMax = Nice(0, FPosXMax / 1.2) + 1;
    FCoefX = Nice(1, FPosXMin / 2);
    FCoefY = Nice(1, FPosYMin / 2);
    return true;
}

std::int32_t TChartGrid::GetXToWinX(double currentKA) const
{
    if (!(currentKA > 0) || !OnFixedScaleX())
        return ComputeXToWinX(currentKA);
    thread_local TMemoEchelle<std::uint64_t, std::int32_t> memo;
    const std::uint64_t bits = BitsOf(currentKA);
    return memo.Get(bits, bits, [&] { return ComputeXToWinX(currentKA); });
}

std::int32_t TChartGrid::GetYToWinY(double seconds) const
{
    if (!(seconds > 0) || !OnFixedScaleY())
        return ComputeYToWinY(seconds);
    thread_local TMemoEchelle<std::uint64_t, std::int32_t> memo;
    const std::uint64_t bits = BitsOf(seconds);
    return memo.Get(bits, bits, [&] { return ComputeYToWinY(seconds); });
}

double TChartGrid::GetWinYToSeconds5(std::int32_t y) const
{
    if (!OnFixedScaleY())
        return RoundDecimals5(GetWinYToY(y));
    thread_local TMemoEchelle<std::int32_t, double> memo;
    return memo.Get(y, std::uint64_t(std::uint32_t(y)), [&] { return RoundDecimals5(GetWinYToY(y)); });
}

std::int32_t TChartGrid::ComputeXToWinX(double currentKA) const
{
    if (FCoefX <= 0 || !(currentKA > 0))
        return 0;
    const double l = std::log10(currentKA * FFactEchX / FCoefX);
    if (!std::isfinite(l))
        return 0;
    return RoundWin(l * FEchX) + Left;
}

std::int32_t TChartGrid::ComputeYToWinY(double seconds) const
{
    if (FCoefY <= 0 || !(seconds > 0))
        return 0;
    const double l = std::log10(seconds * FFactEchY / FCoefY);
    if (!std::isfinite(l))
        return 0;
    return Bottom - RoundWin(l * FEchY);
}

double TChartGrid::GetWinXToX(std::int32_t x) const
{
    if (FEchX <= 0 || FPosXMin <= 0)
        return 0;
    const auto compute = [&] { return std::pow(10.0, (double(x) - Left) / FEchX) * FCoefX / FFactEchX; };
    if (!OnFixedScaleX())
        return compute();
    thread_local TMemoEchelle<std::int32_t, double> memo;
    return memo.Get(x, std::uint64_t(std::uint32_t(x)), compute);
}

double TChartGrid::GetWinYToY(std::int32_t y) const
{
    if (FEchY <= 0)
        return 0;
    return std::pow(10.0, (double(Bottom) - y) / FEchY) * FCoefY / FFactEchY;
}

// ---------------------------------------------------------------- curves

TCourbes::TCourbes(const TOrvoChart& parent, const TAttributsCrbe& attributes, const TDataCourbe& curve,
                   const TProtGraphData& device)
    : FParent(&parent), FDataProt(device), FDataCrbes(curve), FAttributs(attributes), FLisser(parent.FLisser)
{
    const int rawFnc = curve.fnc;
    const double divisor = (rawFnc == 4 || rawFnc == 5) ? 1 : 1000;
    FIInstOn = parent.FIsGraphic || curve.NoInstant == 0;
    for (int k = 1; k <= 12; ++k) {
        const TPointCourbe p = curve.PtData.at(k);
        const double t = p.y;
        if (t > 0 && t < kMinCurveTime)
            break;
        FSerieIn[std::size_t(k - 1)] = TPtCrbe{t, p.x / divisor};
    }
    if (rawFnc == 6 && !attributes.IsGeneric) {
        TPtCrbe& p7 = FSerieIn[6];
        const TPtCrbe p8 = FSerieIn[7];
        if (p7.Tfnc > 0 && p8.Tfnc > 0 && p7.Tfnc == p8.Tfnc)
            p7.Tfnc *= 1.2;
    }
    if (parent.Canvas())
        MakeLabel();
}

TCourbes::TCourbes(const TOrvoChart& parent, const TAttributsCrbe& attributes, const TProtGraphData& device,
                   int divisor)
    : FParent(&parent), FDataProt(device), FAttributs(attributes), FLisser(parent.FLisser)
{
    FIInstOn = true;
    // The relay's curve from its settings, the currents carried to the chart's voltage.
    THTDependant r;
    const double ratio = parent.FUReference > 0 && device.Tension > 0 ? device.Tension / parent.FUReference : 1;
    r.FIrLR = device.IrthMin * ratio;
    r.FTLR = device.RetardLR;
    r.FIrs = device.Irs;
    r.FIRCR = device.IrCC * ratio;
    r.FTCR = device.RetardCC;
    r.FIrInst = device.IInst * ratio;
    r.FTInst = device.TfInst;
    r.FFamille = device.Familles;
    r.FTypeCrbe = device.TypeCrbeTI;
    r.SetParam();
    FDataCrbes = r.Curve();
    const double d = divisor > 0 ? divisor : 1;
    for (int k = 1; k <= 12; ++k) {
        const TPointCourbe p = FDataCrbes.PtData.at(k);
        FSerieIn[std::size_t(k - 1)] = TPtCrbe{p.y, p.x / d};
    }
    if (parent.Canvas())
        MakeLabel();
}

TCourbes::TCourbes(const TOrvoChart& parent, const TGraphData& conductor, const TAttributsCrbe& attributes,
                   const TDataCourbe& curve)
    : FParent(&parent), FGraphData(conductor), FDataCrbes(curve), FAttributs(attributes), FIInstOn(false),
      FIsConductor(true)
{
    for (int k = 1; k <= 12; ++k) {
        TPointCourbe p = curve.PtData.at(k);
        FSerieIn[std::size_t(k - 1)] = TPtCrbe{p.y, p.x / 1000};
        p.x /= 1000;
        FDataCrbes.PtData.set(k, p);
    }
    if (parent.Canvas())
        MakeConductorLabel();
}

int TCourbes::Fonction() const
{
    return FAttributs.IsGeneric ? 0 : FDataCrbes.fnc;
}

int TCourbes::GetFirstPoint() const
{
    for (int k = 1; k <= 12; ++k) {
        const TWinPoint p = Win(k);
        if (p.X != 0 && p.Y != 0)
            return k;
    }
    return -1;
}

int TCourbes::GetLastPointWin() const
{
    for (int k = 12; k >= 1; --k) {
        const TWinPoint p = Win(k);
        if (p.X > 0 && p.Y > 0)
            return k;
    }
    return -1;
}

void TCourbes::PlainMapping(int instantCut)
{
    const TChartGrid& grid = FParent->Grid();
    FSerieWin.fill(TWinPoint{});
    for (int k = 1; k <= 12; ++k) {
        const TPointCourbe p = FDataCrbes.PtData.at(k);
        TWinPoint w;
        if (p.x != 0)
            w.X = grid.GetXToWinX(p.x);
        if (p.y != 0)
            w.Y = grid.GetYToWinY(p.y);
        if (!FIInstOn && k >= instantCut)
            w.Y = grid.GetYToWinY(0.001);
        if (w.X > 0 && w.Y <= 0)
            w.Y = 1;
        SetWin(k, w);
    }
}

void TCourbes::Build()
{
    bool anyPoint = false;
    for (int k = 1; k <= 12; ++k) {
        const TPtCrbe in = In(k);
        FDataCrbes.PtData.set(k, TPointCourbe{in.Tfnc, in.Ifnc});
        anyPoint = anyPoint || (in.Tfnc != 0 && in.Ifnc != 0);
    }
    FSerieWin.fill(TWinPoint{});
    if (!anyPoint)
        return;
    // Breaker curves whose points are multiples of the settings are laid on
    // the device's settings in window units.
    if (!FIsConductor && IsSettingsMultipleCurve(Fonction())) {
        // Without settings its multiples give no currents, and no points.
        if (!(FDataProt.Calibre > 0) && !(FDataProt.IrthMin > 0))
            return;
        if (Fonction() == 6)
            BuildModular();
        else
            BuildAdjustable();
        return;
    }
    const TChartGrid& grid = FParent->Grid();
    if (!grid.OnFixedScaleX() || !grid.OnFixedScaleY()) {
        PlainMapping(12);
        return;
    }
    // The window points depend on the input points and the instantaneous
    // part alone: the same curve on the fixed scale, chart after chart, is
    // mapped once on the thread.
    struct Mapped {
        std::array<TPtCrbe, 12> in{};
        bool instOn = false;
        bool set = false;
        std::array<TWinPoint, 12> win{};
    };
    thread_local std::array<Mapped, 256> memo{};
    std::uint64_t h = FIInstOn ? 0x51ull : 0x15ull;
    for (const TPtCrbe& p : FSerieIn) {
        h = (h ^ BitsOf(p.Tfnc)) * 0x100000001B3ull;
        h = (h ^ BitsOf(p.Ifnc)) * 0x100000001B3ull;
    }
    Mapped& m = memo[std::size_t((h * 0x9E3779B97F4A7C15ull) >> 56)];
    if (m.set && m.instOn == FIInstOn && std::memcmp(m.in.data(), FSerieIn.data(), sizeof FSerieIn) == 0) {
        FSerieWin = m.win;
        return;
    }
    PlainMapping(12);
    m.in = FSerieIn;
    m.instOn = FIInstOn;
    m.win = FSerieWin;
    m.set = true;
}

std::int32_t TCourbes::WinYAt(std::int32_t a) const
{
    const TWinPoint p1 = Win(1);
    if (p1.X >= a && p1.X > 0)
        return p1.Y;
    int e = -1, p = -1;
    for (int k = 2; k <= 12; ++k) {
        const TWinPoint pk = Win(k);
        const TWinPoint pp = Win(k - 1);
        if (pk.Y > 0) {
            if (e < 0)
                e = k;
            p = k;
        }
        if (pk.X > a && pp.X <= a && pp.X > 0) {
            const double run = double(pk.X) - pp.X;
            const std::int32_t y =
                run < 1 ? pp.Y : pp.Y + RoundWin((double(a) - pp.X) * (double(pk.Y) - pp.Y) / run);
            if (y != 0)
                return y;
            break;
        }
    }
    if (p > 0 && Win(p).X <= a)
        return Win(p).Y;
    if (e > 0 && Win(e).X >= a)
        return Win(e).Y;
    return 0;
}

double TCourbes::TimeAt(double currentKA) const
{
    if (!(currentKA > 0))
        return 0;
    const TChartGrid& grid = FParent->Grid();
    const std::int32_t a = grid.GetXToWinX(currentKA);
    // A time rounded to five decimals as the chart reports it.
    return grid.GetWinYToSeconds5(WinYAt(a));
}

// ---------------------------------------------------------------- chart

TOrvoChart::TOrvoChart(bool isGraphic) : FIsGraphic(isGraphic) {}

TOrvoChart::~TOrvoChart() = default;

void TOrvoChart::Clear()
{
    // The curves' room is kept for the curves laid next: a chart laid again
    // and again allocates its few curves once.
    for (auto& c : FItems)
        FRecus.push_back(std::move(c));
    FItems.clear();
}

void TOrvoChart::AddTDep(int /*protType*/, const TProtGraphData& device, const TAttributsCrbe& attributes)
{
    FItems.push_back(std::make_unique<TCourbes>(*this, attributes, device, FChartGrid.FCoefMultX));
}

void TOrvoChart::Add(int /*protType: the kind is the device's TypeProt*/, const TProtGraphData& device,
                     const TDataCourbe& curve, const TAttributsCrbe& attributes)
{
    // A chart holds a device's few curves: one allocation for them.
    if (FItems.capacity() == 0)
        FItems.reserve(4);
    if (FRecus.empty()) {
        FItems.push_back(std::make_unique<TCourbes>(*this, attributes, curve, device));
        return;
    }
    std::unique_ptr<TCourbes> c = std::move(FRecus.back());
    FRecus.pop_back();
    *c = TCourbes(*this, attributes, curve, device);
    FItems.push_back(std::move(c));
}

void TOrvoChart::Add(const TDataCourbe& curve, const TAttributsCrbe& attributes, const TGraphData& conductor)
{
    FItems.push_back(std::make_unique<TCourbes>(*this, conductor, attributes, curve));
}

void TOrvoChart::BuildCourbes()
{
    for (auto& c : FItems)
        c->Build();
}

TCourbes& TOrvoChart::Items(int index)
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("Index hors limite liste Courbes");
    return *FItems[std::size_t(index)];
}

const TCourbes& TOrvoChart::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("Index hors limite liste Courbes");
    return *FItems[std::size_t(index)];
}

int TOrvoChart::GetNumCrbe(int role) const
{
    for (int i = 0; i < Count(); ++i)
        if (FItems[std::size_t(i)]->DataCrbes().Crbe == role)
            return i;
    return -1;
}

double TOrvoChart::GetATFonc(double currentKA) const
{
    if (FItems.empty())
        return 0;
    const double t0 = FItems[0]->TimeAt(currentKA);
    if (FItems.size() == 1)
        return t0;
    return std::min(t0, FItems[1]->TimeAt(currentKA));
}

double TOrvoChart::GetTfonc(int role, double currentKA) const
{
    if (FItems.empty())
        return 0;
    const int m = GetNumCrbe(role);
    int partner = 0;
    switch (role) {
    case 0: partner = GetNumCrbe(3); break;
    case 1: partner = GetNumCrbe(2); break;
    case 4: partner = GetNumCrbe(7); break;
    case 5: partner = GetNumCrbe(6); break;
    default: partner = 0; break;
    }
    const double tm = m >= 0 ? FItems[std::size_t(m)]->TimeAt(currentKA) : 0;
    const double tp = partner >= 0 ? FItems[std::size_t(partner)]->TimeAt(currentKA) : 0;
    return std::max(tm, tp);
}

namespace {

// The current (kA) of a window point, 0 for an absent point.
double CurrentOfPoint(const TOrvoChart& chart, const TCourbes& c, int k)
{
    if (k < 1 || k > 12)
        return 0;
    const TWinPoint p = c.Win(k);
    return p.X == 0 ? 0 : chart.Grid().GetWinXToX(p.X);
}

TPointD PointOf(const TOrvoChart& chart, const TCourbes& c, int k)
{
    if (k < 1 || k > 12)
        return {};
    const TWinPoint p = c.Win(k);
    if (p.X == 0 && p.Y == 0)
        return {};
    return TPointD{p.X == 0 ? 0 : chart.Grid().GetWinXToX(p.X), p.Y == 0 ? 0 : chart.Grid().GetWinYToY(p.Y)};
}

} // namespace

double TOrvoChart::GetIFoncThermMax(int role) const
{
    const int n = GetNumCrbe(role);
    if (n < 0)
        return 0;
    const TCourbes& c = *FItems[std::size_t(n)];
    const int f = c.Fonction();
    int k = -1;
    if (f == 1 || f == 7) {
        k = 7;
    } else if (f == 6) {
        k = 6;
    } else if (f == 3 || f == 9 || f == 10) {
        const int first = c.GetFirstPoint();
        k = c.GetLastPointWin();
        if (first > 0)
            for (int j = 12; j >= first; --j)
                if (c.In(j).Tfnc >= 0.1) {
                    k = j;
                    break;
                }
    } else {
        k = c.GetLastPointWin();
    }
    return k <= 0 ? 0 : CurrentOfPoint(*this, c, k);
}

double TOrvoChart::GetIFoncCRMax(int role) const
{
    const int n = GetNumCrbe(role);
    if (n < 0)
        return 0;
    const TCourbes& c = *FItems[std::size_t(n)];
    const int f = c.Fonction();
    return CurrentOfPoint(*this, c, (f == 1 || f == 7) ? 8 : 5);
}

double TOrvoChart::GetIFoncAtPoint(int role, int point) const
{
    const int n = GetNumCrbe(role);
    if (n < 0 || point <= 0)
        return 0;
    return CurrentOfPoint(*this, *FItems[std::size_t(n)], point);
}

TPointD TOrvoChart::GetTCCR(int role) const
{
    const int n = GetNumCrbe(role);
    if (n < 0)
        return {};
    const TCourbes& c = *FItems[std::size_t(n)];
    const int f = c.Fonction();
    return PointOf(*this, c, (f == 1 || f == 7) ? 8 : 5);
}

TPointD TOrvoChart::GetTCInst(int role) const
{
    const int n = GetNumCrbe(role);
    if (n < 0)
        return {};
    const TCourbes& c = *FItems[std::size_t(n)];
    const int f = c.Fonction();
    return PointOf(*this, c, (f == 1 || f == 7) ? 7 : 5);
}

int TOrvoChart::GetFirstPoint(int role) const
{
    const int n = GetNumCrbe(role);
    if (n < 0)
        return -1;
    return FItems[std::size_t(n)]->GetFirstPoint() == 1 ? 1 : -1;
}

} // namespace fer
