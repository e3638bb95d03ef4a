#pragma once
// The time-current curves of a circuit's protection and of its upstream
// protection laid on a chart without canvas, for the selectivity between them.
#include "curves/prot_graph_data.h"
#include "records/curve_record.h"

#include <array>
#include <cstdint>

namespace fer {

class TProjectDocument;
class TOrvoChart;
struct TRecCir;

// What the chart of a circuit is drawn from: the data of the two devices as
// the chart reads them and the curves laid for each, in the order they are
// laid, each with its role (TDataCourbe::Crbe) set. Two equal sets give the
// same chart.
struct TCourbesCirChart {
    struct TCourbe {
        TDataCourbe Courbe{};
        bool Amont = false;     // a curve of the upstream device, else of the circuit's
        bool Generique = false; // computed from the device's settings
    };
    TProtGraphData Amont, Cir;
    std::array<TCourbe, 8> Courbes{};
    int Nombre = 0;

    bool operator==(const TCourbesCirChart& o) const;
};

// The devices and curves DrawCourbesCir lays (see there), read from the
// project's upstream data, its calculation record and the circuit.
// `withCaption` reads what only a drawn chart shows (the upstream's caption,
// mark, designation and maker); without it, two circuits under upstream
// devices of the same figures get equal sets.
TCourbesCirChart CourbesCirChart(TProjectDocument& doc, const TRecCir& rec, bool limitesSeules, bool withCaption);

// Lays `courbes` on `chart` (cleared first), builds it and merges a device
// with its separate thermal relay; the answer of DrawCourbesCir.
bool PoseCourbesCir(TOrvoChart& chart, const TCourbesCirChart& courbes);

// Fills `chart` (cleared first) with the upstream device's curves (roles 0 to
// 3, from the upstream data) and the circuit's device curves (roles 4 to 7,
// the curves of the calculation record), builds it and merges a device with
// its separate thermal relay (kinds 6, 8 and 9); true when both the upstream
// minimum and the circuit's maximum curve are on the chart. A device with no
// curve read leaves its roles empty: the limits then answer "not determined".
// `limitesSeules` draws only the roles the selectivity limits and the times
// of the two devices read (0 and 3 upstream, 5 and 6 of the circuit): those
// answers are the same as on the whole chart, which costs twice the work.
bool DrawCourbesCir(TOrvoChart& chart, TProjectDocument& doc, const TRecCir& rec, bool limitesSeules = false);

} // namespace fer
