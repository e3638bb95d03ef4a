#pragma once
// The time-current chart of protective devices without a canvas: the curves
// of one or two devices laid on a logarithmic current/time grid as at most
// twelve integer window points each, and the questions the calculation asks
// of them (the operating time at a current, particular points of a curve,
// the selectivity limits between an upstream and a downstream curve).
// Currents are kA inside the chart (curve records carry A), times seconds.
#include "curves/chart_target.h"
#include "curves/prot_graph_data.h"
#include "records/curve_record.h"

#include "platform/metafile/gdi_types.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class TCanvas;
}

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

// The drawing attributes of a chart's grid (colours as 0x00BBGGRR values).
struct TAttributsGril {
    std::int32_t EpDiv = 1, EpAxes = 1;
    std::uint32_t CoulDiv = 0x808080, CoulSubDiv = 0xC0C0C0, CoulAxes = 0, CoulCont = 0;
    std::uint32_t GrafBackColor = 0xFFFFFF, BackColor = 0xFFFFFF;
    QString FontName;
    std::int32_t FontSize = 8;
    std::uint8_t FontStyle = 0; // bit 0 bold, bit 1 italic
    std::int32_t DecDiv = 5;    // length of the ticks outside the graph
    bool IsTransparent = false;
    bool WithQuadrilSec = false; // full lines for every subdivision
    std::int32_t MaxOrdonnee = 5000;
    double MinOrdonnee = 0;
    std::int32_t MinAbcisse = 0;
    double MaxAbcisse = 0;
};

class TOrvoChart;

// The logarithmic current/time grid of a chart. A chart without canvas has
// the fixed virtual grid: 1 A to 500 kA over 800000 window units and 0.001 s
// to 10000 s over 400000. A drawn chart chooses its decades from its curves
// at every paint and draws the lines, the value labels and the axis titles.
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
    // The scales of a box of `width` × `height` window units for the bounds
    // asked (FPosXMin..FPosXMax, FPosYMin..FPosYMax), each bound rounded to its
    // grid; false, nothing set, when the bounds give no span.
    bool ScaleToBox(double width, double height);

    double FEchX = 0, FEchY = 0;   // window units per decade
    double FDecadesX = 0, FDecadesY = 0; // the decades the box spans, as its scale was built for
    double FCoefX = 0, FCoefY = 0; // value at the left edge (A) and at the bottom edge (s)
    double FFactEchX = 1000, FFactEchY = 1;
    double FPosXMin = 0, FPosXMax = 0, FPosYMin = 0, FPosYMax = 0;
    std::int32_t Left = 0, Top = 0, Right = 800000, Bottom = 400000; // graph rectangle
    bool FFataleError = false;

    // Drawn grids.
    std::int32_t FMargeG = 0, FMargeH = 0, FMargeB = 0, FMargeD = 0;
    platform::TRect FClientRect;
    double FLastAxisX = 0, FLastAxisY = 0, FFirstAxisX = 0, FFirstAxisY = 0;
    bool FPassX = true, FPassY = true;
    TAttributsGril FAttributs;
    bool FToDrawGrid = false; // draw the lines
    bool FCopyGrid = false;   // paint the grid only
    double FFactZoomH = 1, FFactZoomV = 1;
    std::int32_t FCoefMultX = 1000; // divisor of HV relay currents (A to kA)

    platform::TRect GraphRect() const { return {Left, Top, Right, Bottom}; }
    // The grid of a drawn chart: its margins, attributes and default decades.
    void Initialise(TOrvoChart& chart, const TAttributsGril& attributes, bool displayGrid, double lastPtX,
                    bool fixedScale, int margeD, int margeB, int margeH, int margeG);
    // The decades asked for by default: a fixed scale (5 A to 85 kA), or up to
    // a last point (A).
    void SetDefaultGrid(bool fixedScale, double lastPtX);
    // The scale codes of the chart's curves: ordinate (0 up to 1000 s, 1 up
    // to 10000 s, 2 above), the smallest and the largest current; they set
    // the attributes' bounds.
    void SetGridScale(TOrvoChart& chart, bool locked, int& minAbscissa, int& ordinate, int& abscissa);
    // Lays the graph in the chart's client rectangle and builds the scale,
    // drawn on the chart's canvas (when asked) unless `draw` is false.
    void Resize(TOrvoChart& chart, const platform::TRect& clientRect, bool draw = true);
    // The window units per decade and the edges of the scale from the decades
    // asked; the lines, labels and titles drawn on a canvas when given.
    void BuildGrid(TOrvoChart* chart, platform::TCanvas* canvas);

private:
    // The scale worked out; the default constructor copies it, worked out once.
    struct FixedScale {};
    explicit TChartGrid(FixedScale);
    static const TChartGrid& Fixed();
    std::int32_t ComputeXToWinX(double currentKA) const;
    std::int32_t ComputeYToWinY(double seconds) const;
};

// The corner of a label its link line leaves from.
enum class TCornerPos { psTopLeft, psTopRight, psBottomLeft, psBottomRight };

// A label of a chart: lines of text in a box, with an optional dashed link
// line (and arrow) to a target point. Coordinates are the chart's window
// units (pixels of its canvas).
class TChartText {
public:
    explicit TChartText(TOrvoChart& parent);

    QStringList Lines;
    bool FIsTranparent = false, FWithBorder = false;
    QPoint FPosition;
    QPoint FDeltaPos{15, 10};
    bool FAligned = false;
    platform::TRect FRectgle;
    QPoint FCible;
    TCornerPos FCorner = TCornerPos::psTopLeft;
    std::uint32_t FFormat = 0; // flags of the text drawing (gdi::DT_*)
    std::uint32_t FBackColor = 0xFFFFFF, FColor = 0;
    std::uint8_t FFontStyle = 0; // bit 0 bold, bit 1 italic
    int FFontSize = 7;
    platform::TRect FLineRect; // the link line, from (Left, Top) to (Right, Bottom)
    TPtCrbe FRealPos{-1000, -1000};
    bool FWithArrow = false, FWithLinking = false, FMouseIsDown = false;
    platform::TRect FRectSelectEndLine, FEndLineRect;
    bool FIsEndLine = false, FIsLineSelect = false, FIsRectSelect = false;

    bool IsEmpty() const { return Lines.isEmpty(); }
    // Draws the label on the chart's canvas.
    void DrawEtiquette();
    // Whether (x, y) falls on the label's end handle, link line or box.
    bool PtInEtiquette(int x, int y);

private:
    TOrvoChart* FParent;
};

// The free labels of a chart.
class TTextsChartList {
public:
    explicit TTextsChartList(TOrvoChart& parent) : FParent(&parent) {}
    // Appends a new empty label.
    TChartText& Add();
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    // An index outside 0..Count-1 throws std::out_of_range("Index hors limite liste Courbes").
    TChartText& Items(int index);

private:
    TOrvoChart* FParent;
    std::vector<std::unique_ptr<TChartText>> FItems;
};

// One curve of a chart: the device data, the curve record, its input points
// (kA) and its window points, rebuilt by every build.
class TCourbes {
public:
    TCourbes(const TOrvoChart& parent, const TAttributsCrbe& attributes, const TDataCourbe& curve,
             const TProtGraphData& device);
    TCourbes(const TOrvoChart& parent, const TGraphData& conductor, const TAttributsCrbe& attributes,
             const TDataCourbe& curve);
    // An HV dependent-time relay (kind 200): its points computed from the
    // device's settings, currents divided by `divisor`.
    TCourbes(const TOrvoChart& parent, const TAttributsCrbe& attributes, const TProtGraphData& device, int divisor);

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
    // Builds the window points again and draws the curve on the chart's canvas.
    void Paint();
    // Whether (x, y) falls on the curve or its label; the label, when hit,
    // is the object hit (`onLabel`).
    bool HitTest(int x, int y, bool& onLabel);

    TAttributsCrbe& Attributs() { return FAttributs; }
    void SetAttributs(const TAttributsCrbe& a) { FAttributs = a; }
    TChartText& Etiquette() { return *FEtiquette; }
    const TChartText* EtiquettePtr() const { return FEtiquette.get(); }
    TDataCourbe& DataCrbes() { return FDataCrbes; }
    // The last work point (from 12 down) with a current and a time above 0; 1 when none.
    int GetLastPointData() const;

    int FTypeOfCourbe = 0;
    int FPartClicked = 0;
    bool FClicked = false;
    bool FWithCoordPts = false;
    std::vector<platform::TRect> FListOfPoints; // the point markers

private:
    void PlainMapping(int instantCut);
    // The constructions of the curve functions in multiples of the settings.
    void BuildModular();
    void BuildAdjustable();
    // Carries the curve's end to the breaking capacity, or cuts it there.
    void EndAtBreakingCapacity();
    double Slope(int k) const;
    void MovePoint(int p, int q, double r);
    void WorkToInput();
    void DrawPolyline();
    void DrawBoxes();
    void DrawConductorLine();
    void PlaceLabel();

    void MakeLabel();
    void MakeConductorLabel();

    const TOrvoChart* FParent;
    TProtGraphData FDataProt{};
    TGraphData FGraphData{};
    TDataCourbe FDataCrbes{};
    std::array<TWinPoint, 12> FSerieWin{};
    std::array<TPtCrbe, 12> FSerieIn{};
    TAttributsCrbe FAttributs{};
    bool FIInstOn = true;
    bool FIsConductor = false;
    bool FLisser = false;
    std::unique_ptr<TChartText> FEtiquette;
    // The box of the rounded knee of a modular curve (window units).
    QPoint FHauGau, FBasDroit;
    bool FWithArc = false;
    TWinPoint FSavedP3{}; // point 3 of an adjustable curve before its knee moved
};

// The HV dependent-time relay: time at a multiple of the setting by the
// inverse-time formula of its characteristic (types 0 to 10, constants of the
// IEC 60255-151 form), or the RI formula (type 11).
struct THTDependant {
    double FK = 0, FIrs = 0, FL = 0, FA = 0, FIrLR = 0, FTLR = 0, FIRCR = 0, FTCR = 0, FIrInst = 0, FTInst = 0;
    std::uint8_t FTypeCrbe = 0;
    QString FFamille;

    void SetParam();
    // The time (s) at a multiple `x` of the pickup (M = x / FIrs); 0 when it cannot be evaluated.
    double TimeAt(double x) const;
    // The 12-point curve of the relay (times s, currents A), Num 1, fnc 0.
    TDataCourbe Curve() const;
};

class TOrvoChart {
public:
    // A chart without canvas (the grid is built at once on the virtual rectangle).
    explicit TOrvoChart(bool isGraphic = false);
    // A drawn chart on a target's canvas, in `chartRect`; a folio printer
    // target draws in Arial 7 scaled to the folio.
    TOrvoChart(const TChartTarget& target, const TAttributsGril& attributes, bool fixedScale, bool isPrinting,
               QPoint posChartRec, bool lisser, int margeB, int margeD, int margeH, int margeG, bool displayGrid,
               const platform::TRect& chartRect);
    ~TOrvoChart();
    // Its curves refer to it: a chart is neither copied nor moved.
    TOrvoChart(const TOrvoChart&) = delete;
    TOrvoChart& operator=(const TOrvoChart&) = delete;

    // Removes every curve.
    void Clear();
    // Appends a device curve (its record's currents in A, or in kA for curve
    // functions 4 and 5) and a conductor curve.
    void Add(int protType, const TProtGraphData& device, const TDataCourbe& curve, const TAttributsCrbe& attributes);
    void Add(const TDataCourbe& curve, const TAttributsCrbe& attributes, const TGraphData& conductor);
    // Appends an HV dependent-time relay (kind 200), its points from its settings.
    void AddTDep(int protType, const TProtGraphData& device, const TAttributsCrbe& attributes);
    // Builds the window points of every curve in list order; queries need it first.
    void BuildCourbes();

    // Drawing (a chart with a canvas): the scale chosen from the curves, the
    // grid laid in the client rectangle (and drawn when asked); laid only,
    // nothing drawn, when `draw` is false (the scale that places the labels
    // before the chart is painted).
    void ResizeGrille(bool draw = true);
    // Paints the grid, the curves in list order, the labels and the cursor lines at (x, y).
    void PaintGraph(int x, int y);
    // The red cursor lines and their values at (x, y) inside the graph.
    void TraceReticule(int x, int y);
    // Exchanges the first and the last curve; the one now in front (or at the
    // back) becomes the selection, drawn red.
    void Swap(bool avantPlan);
    // Selects the curve or label under (x, y).
    void MouseDown(int x, int y);
    // The current (kA) or time (s) under a window position, as a text.
    QString GetCursorPosX(int x) const;
    QString GetCursorPosY(int y) const;
    static QString FormatVal(const QString& ident, const QString& unit, double value);
    // The lowest time set to 0.005 s when at or below 0.1 ms.
    void SetMinOrd();
    TAttributsGril GetAttributs() const { return FChartGrid.FAttributs; }
    void SetAttributs(const TAttributsGril& a) { FChartGrid.FAttributs = a; }
    TChartGrid& GridMut() { return FChartGrid; }
    TTextsChartList& Etiquettes() { return *FEtiquettes; }
    platform::TCanvas* Canvas() const { return FTarget.Canvas; }
    const TChartTarget& Target() const { return FTarget; }
    TChartFolio* Folio() const { return FTarget.Folio; }
    // A pen width and a font size as the target draws them.
    int PenSize(int size) const;
    double FontSize(double size) const;
    bool IsPrinting() const { return FIsPrinting; }
    const platform::TRect& ClientRect() const { return FClientRect; }
    const platform::TRect& RecGrid() const { return FRecGrid; }
    const platform::TRect& RectGraph() const { return FRectGraph; }
    bool IsFixedScale() const { return FIsFixedScale; }

    // Drawn charts.
    bool FWithReticule = false;
    bool FCopyOnlyAllCrbe = false; // paint without recomputing the scale
    int FMagnetisme = 2;           // hit tolerance, window units
    double FUReference = 0;        // reference voltage of HV relay curves
    int FLasPosYH = 0, FLasPosYB = 0;
    QPoint FPosChartRec;
    TCourbes* FElemSelect = nullptr;
    void* FObjSelect = nullptr; // the label or the curve selected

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
    // (app/curves/chart_selectivity_limits.cpp). Where the curves do not
    // cross but end before a prospective current, the short-circuit limit is
    // the current at which the upstream curve falls to 0.1 s (its
    // instantaneous threshold) and FWithLimit is set.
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
    std::vector<std::unique_ptr<TCourbes>> FRecus; // the room of curves cleared, for the next ones
    TChartTarget FTarget;
    platform::TRect FClientRect, FRectGraph, FRecGrid;
    bool FIsFixedScale = true;
    bool FIsPrinting = false;
    std::unique_ptr<TTextsChartList> FEtiquettes;
};

} // namespace fer
