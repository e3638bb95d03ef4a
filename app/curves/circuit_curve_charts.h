#pragma once
// The three charts of one circuit: its selectivity against the upstream
// device (with a circuit added on request), the thermal stress of its
// conductors, and its let-through energy or peak current. Each is drawn on a
// target (the curves panel's recorded page, a folio, a clipboard copy) or,
// without canvas, built for the questions of the calculation. The chart they
// leave is the shared chart GCourbesChart, which the caller frees after use
// (TCourbesChartScope frees it on every path).
#include "curves/chart_target.h"
#include "curves/orvo_chart.h"

#include "platform/metafile/gdi_types.h"

#include <QString>
#include <memory>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The shared chart of the compositions; none between uses.
std::unique_ptr<TOrvoChart>& GCourbesChart();
void FreeCourbesChart();

// Frees the shared chart when it ends, whatever happened meanwhile.
class TCourbesChartScope {
public:
    TCourbesChartScope() = default;
    ~TCourbesChartScope() { FreeCourbesChart(); }
    TCourbesChartScope(const TCourbesChartScope&) = delete;
    TCourbesChartScope& operator=(const TCourbesChartScope&) = delete;
};

// The default grid attributes of the circuit charts.
void InitGrilleAttributs(TAttributsGril& a, bool transparent, bool noSecondaryGrid);

// The compositions (their device records prepared by the entry points below).
void ComposeSelectivite(TProjectDocument& doc, const TChartTarget& target, const TProtGraphData& circuit, int modeSelI,
                        bool grey, bool copyOnlyAll, bool copyGrid, bool withReticule, bool onlyCircuit, int mouseY,
                        int mouseX, bool draw, const platform::TRect& rect, const TProtGraphData& added,
                        const TProtGraphData& upstream);
void AddIkLabels(bool grey);
void ComposeI2t(TProjectDocument& doc, const TChartTarget& target, const TProtGraphData& device, bool withReticule,
                int mouseY, int mouseX, const TRecCir& rec, const platform::TRect& rect);
void ComposeLimitation(TProjectDocument& doc, const TChartTarget& target, const TProtGraphData& circuit,
                       bool withReticule, bool isI2t, int mouseY, int mouseX, const platform::TRect& rect,
                       const TProtGraphData& upstream);
// The title at the top right of the chart's graph (`line` lines below its
// top), the message in red across its top.
void DrawChartTitle(const TChartTarget& target, const platform::TRect& rect, std::uint32_t format,
                    const QString& text, int line = 0);
void DrawChartMessage(const TChartTarget& target, const platform::TRect& rect, const QString& text);

// The HV/LV selectivity asks a build without drawing to hold the upstream
// maximum curves too, while it lasts.
class THVLVCurvesScope {
public:
    THVLVCurvesScope();
    ~THVLVCurvesScope();
    THVLVCurvesScope(const THVLVCurvesScope&) = delete;
    THVLVCurvesScope& operator=(const THVLVCurvesScope&) = delete;
};

// The dictionary texts of the charts, in the print language (the built-in
// French text when the dictionary has none).
QString TexteCourbes(const QString& key);

// The status texts of a circuit's selectivity: false (with the text) when the
// curves cannot show it; true with the by-tables text when its selectivity is
// given by the tables.
bool TexteSelectiviteCir(TProjectDocument& doc, const TRecCir& rec, QString& message);
bool TexteSelNonConforme(const TRecCir& rec, QString& message);
// Why the curves cannot show a circuit's selectivity against its upstream
// device (the "not dealt with" text says it cannot): the circuit without a
// tripping device of its own, none upstream (a board without an incoming
// device), an upstream switch, a breaking capacity not known. The drawn
// charts write the text followed by it.
QString RaisonSelNonTraitee(TProjectDocument& doc, const TRecCir& rec);

// The selectivity verdict a drawn chart of the circuit states under its
// title: the circuit's own results in words; empty when its diagnosis is
// hidden or not evaluated.
QString VerdictCourbesCir(const TRecCir& rec);

// The entry points. `draw` false builds the selectivity chart without canvas
// (roles 5, 6, 0 and 3 only). `numCirEx` the record number of an added
// circuit, 0 for none. The result is that of the status text.
bool DrawCourbesCir(TProjectDocument& doc, const TChartTarget& target, const platform::TRect& rect,
                    bool copyOnlyAll, bool copyGrid, bool withReticule, bool onlyCircuit, int numCirEx, int mouseY,
                    int mouseX, bool draw, const TRecCir& rec);
bool DrawCourbesI2t(TProjectDocument& doc, const TChartTarget& target, const platform::TRect& rect,
                    bool withReticule, int mouseY, int mouseX, const TRecCir& rec);
bool DrawCourbesSel(TProjectDocument& doc, const TChartTarget& target, const platform::TRect& rect,
                    bool withReticule, bool isI2t, int mouseY, int mouseX, const TRecCir& rec);

// The devices of the last composition (the labels read them).
const TProtGraphData& ComposedCircuitDevice();
const TProtGraphData& ComposedUpstreamDevice();

} // namespace fer
