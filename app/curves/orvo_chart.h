#pragma once
// The time-current chart of protective devices without a canvas: the curves
// of one or two devices laid on a logarithmic current/time grid as at most
// twelve integer window points each, and the questions the calculation asks
// of them (the operating time at a current, particular points of a curve,
// the selectivity limits between an upstream and a downstream curve).
// Currents are kA inside the chart (curve records carry A), times seconds.
#include "curves/prot_graph_data.h"
#include "records/curve_record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace fer {

// A point of a curve: time (s) and current.
struct TPtCrbe {
    double Tfnc = 0;
    double Ifnc = 0;
};

// A current (kA) in X and a time (s) in Y, or a code in X (0, -1, -2).
struct TPointD {
    double X = 0;
    double Y = 0;
};

// A window point of the grid: X grows with the current, Y grows downwards
// (a longer time has a smaller Y). Present when both are non-zero, usable
// when both are above 0.
struct TWinPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// The drawing attributes of one curve; a headless chart reads only IsGeneric
// (the curve was computed from the settings: its curve function is ignored).
struct TAttributsCrbe {
    std::int32_t LineWidth = 1;
    std::uint32_t BaseColor = 0, Color = 0;
    std::uint8_t LineStyle = 0;
    std::int32_t StylePt = 0;
    bool WithLine = true;
    std::uint32_t PtColor = 0;
    bool IsGeneric = false;
    bool AffEtiq = false;
    std::int32_t PtWidth = 0;
    std::uint32_t BackColor = 0;
    bool IsTransparent = false;
    std::uint8_t PenMode = 0;
};

// The logarithmic grid of a chart without canvas: a fixed scale from 1 A to
// 500 kA over 800000 window units and from 0.001 s to 10000 s over 400000.
class TChartGrid {
public:
    TChartGrid();
    // Window X of a current (kA), window Y of a time (s); 0 for a value not above 0.
    std::int32_t GetXToWinX(double currentKA) const;
    std::int32_t GetYToWinY(double seconds) const;
    // The current (kA) at a window X, the time (s) at a window Y.
    double GetWinXToX(std::int32_t x) const;
    double GetWinYToY(std::int32_t y) const;
    // The time (s) at a window Y rounded to five decimals, as a chart reports it.
    double GetWinYToSeconds5(std::int32_t y) const;
    // On the fixed scale (the one every grid starts on) the conversions of a
    // value asked before are answered from a memo of the thread: they depend
    // on that value and the scale alone.
    bool OnFixedScaleX() const;
    bool OnFixedScaleY() const;

    double FEchX = 0, FEchY = 0;   // window units per decade
    double FCoefX = 0, FCoefY = 0; // value at the left edge (A) and at the bottom edge (s)
    double FFactEchX = 1000, FFactEchY = 1;
    double FPosXMin = 0, FPosXMax = 0, FPosYMin = 0, FPosYMax = 0;
    std::int32_t Left = 0, Top = 0, Right = 800000, Bottom = 400000; // graph rectangle
    bool FFataleError = false;

private:
    // The scale worked out; the default constructor copies it, worked out once.
    struct FixedScale {};
    explicit TChartGrid(FixedScale);
    static const TChartGrid& Fixed();
    std::int32_t ComputeXToWinX(double currentKA) const;
    std::int32_t ComputeYToWinY(double seconds) const;
};

class TOrvoChart;

// One curve of a chart: the device data, the curve record, its input points
// (kA) and its window points, rebuilt by every build.
class TCourbes {
public:
    TCourbes(const TOrvoChart& parent, const TAttributsCrbe& attributes, const TDataCourbe& curve,
             const TProtGraphData& device);
    TCourbes(const TOrvoChart& parent, const TGraphData& conductor, const TAttributsCrbe& attributes,
             const TDataCourbe& curve);

    // Window point k (1..12).
    TWinPoint Win(int k) const { return FSerieWin[std::size_t(k - 1)]; }
    void SetWin(int k, TWinPoint p) { FSerieWin[std::size_t(k - 1)] = p; }
    // Input point k (1..12), current in kA.
    TPtCrbe In(int k) const { return FSerieIn[std::size_t(k - 1)]; }
    const TDataCourbe& DataCrbes() const { return FDataCrbes; }
    const TProtGraphData& DataProt() const { return FDataProt; }
    const TGraphData& GraphData() const { return FGraphData; }
    const TAttributsCrbe& Attributs() const { return FAttributs; }
    bool IsGeneric() const { return FAttributs.IsGeneric; }
    bool IsConductor() const { return FIsConductor; }
    // The curve function used: 0 for a generic curve, else the record's.
    int Fonction() const;
    // The first present point, the last usable point (1..12); -1 when none.
    int GetFirstPoint() const;
    int GetLastPointWin() const;
    // Window Y of the curve at window X (first time left of the curve, last
    // time right of it, linear between window points); 0 when it has none.
    std::int32_t WinYAt(std::int32_t x) const;
    // Time (s) at a current (kA) on this curve; 0 for a current not above 0.
    double TimeAt(double currentKA) const;
    // Recomputes the window points from the input points.
    void Build();

private:
    void PlainMapping(int instantCut);

    const TOrvoChart* FParent;
    TProtGraphData FDataProt{};
    TGraphData FGraphData{};
    TDataCourbe FDataCrbes{};
    std::array<TWinPoint, 12> FSerieWin{};
    std::array<TPtCrbe, 12> FSerieIn{};
    TAttributsCrbe FAttributs{};
    bool FIInstOn = true;
    bool FIsConductor = false;
};

class TOrvoChart {
public:
    // A chart without canvas (the grid is built at once on the virtual rectangle).
    explicit TOrvoChart(bool isGraphic = false);
    // Its curves refer to it: a chart is neither copied nor moved.
    TOrvoChart(const TOrvoChart&) = delete;
    TOrvoChart& operator=(const TOrvoChart&) = delete;

    // Removes every curve.
    void Clear();
    // Appends a device curve (its record's currents in A, or in kA for curve
    // functions 4 and 5) and a conductor curve.
    void Add(int protType, const TProtGraphData& device, const TDataCourbe& curve, const TAttributsCrbe& attributes);
    void Add(const TDataCourbe& curve, const TAttributsCrbe& attributes, const TGraphData& conductor);
    // Builds the window points of every curve in list order; queries need it first.
    void BuildCourbes();

    int Count() const { return int(FItems.size()); }
    // The curve at a list index; an index outside 0..Count-1 throws
    // std::out_of_range("Index hors limite liste Courbes").
    TCourbes& Items(int index);
    const TCourbes& Items(int index) const;
    const TChartGrid& Grid() const { return FChartGrid; }

    // Queries, currents in kA, times in s.
    // The list index of the first curve of role `role` (TDataCourbe::Crbe), -1 when none.
    int GetNumCrbe(int role) const;
    // The operating time of the chart's device at a current: the smaller time
    // of the first two curves (a device and its separate relay); 0 when empty.
    double GetATFonc(double currentKA) const;
    // The larger time of the curve of a role and of its relay partner.
    double GetTfonc(int role, double currentKA) const;
    double GetIFoncThermMax(int role) const;
    double GetIFoncCRMax(int role) const;
    double GetIFoncAtPoint(int role, int point) const;
    TPointD GetTCCR(int role) const;
    TPointD GetTCInst(int role) const;
    // 1 when the curve of that role starts at its point 1, else -1.
    int GetFirstPoint(int role) const;

    // Selectivity limits between the upstream minimum curve (role 0) and the
    // circuit's maximum curve (role 5), and the composite relay curves
    // (app/curves/chart_selectivity_limits.cpp).
    TPointD GetLimSelTh();
    TPointD GetLimSelCC();
    void FusionCrbeComposites(int thermalRole, int deviceRole);
    void RogneCrbeComposites(int thermalRole, int deviceRole);
    // The crossing searches are kept on the thread for the same window points
    // and bounds (they depend on nothing else); this forgets them.
    static void ForgetCrossings();

    bool FExtrapoler = false; // carry each curve's end to the device's breaking capacity
    bool FIsGraphic = false;
    bool FLisser = false;
    int FNatureCrbe = 0; // 0 time-current, 4 and 12 let-through energy, 5 peak current
    // State of the running selectivity test.
    int FAmont = -1, FAval = -1;
    int FBadSegmentAv = 0, FBadSegmentAm = 0;
    TWinPoint FPtFirstSegment{};
    bool FWithLimit = false;

private:
    TChartGrid FChartGrid;
    std::vector<std::unique_ptr<TCourbes>> FItems;
};

} // namespace fer
