#pragma once
// The one rule by which every chart lays out an axis (the time-current
// charts of a circuit, the HV/LV chart, the Joule-loss chart): which values
// of its range get a grid line, which of those are major and carry a label,
// the label's text, and where a value stands on an axis of whole units.
//
// A logarithmic axis has a line at 1 to 9 times each power of ten within its
// range, the major ones (1 and 5 times a power of ten) labelled. A linear
// axis has a line at each multiple of a round step (1, 2 or 5 times a power
// of ten) within its range, each labelled. A value of the range stands on
// the axis even where the rounding of the scale to whole units would put it
// a few units past an end: the line at the top of a time axis is labelled
// at every resolution.
#include <QString>

#include <vector>

namespace fer {

enum class TAxisLabelStyle {
    Plain,       // "0.005", "10000": a point, no exponent
    Significant, // one significant digit in the program's decimal separator ("0,005")
    Grouped,     // an integer, its thousands apart by the program's separator ("12 500")
};

struct TAxisTick {
    double Value = 0;
    bool Major = false;
    QString Label; // empty: the line has no label
};

// The lines of a logarithmic axis from `min` to `max` (both above 0), lowest
// first; none for a range that has no span.
std::vector<TAxisTick> LogAxisTicks(double min, double max, TAxisLabelStyle style);

// The intervals a linear axis is cut in at most.
constexpr int kLinearIntervals = 8;

// The round step of a linear axis from `min` to `max` cut in at most
// `intervals` intervals; 0 for a range that has no span.
double LinearAxisStep(double min, double max, int intervals);
// The first multiple of that step at or above `max`: the end of an axis whose
// top line is labelled.
double LinearAxisEnd(double min, double max, int intervals);
// The lines of a linear axis: the multiples of its step above `min` up to
// `max`, each labelled.
std::vector<TAxisTick> LinearAxisTicks(double min, double max, int intervals, TAxisLabelStyle style);

// The text of a value in a style.
QString AxisLabel(double value, TAxisLabelStyle style);

// The offset of a value of the range on an axis of `length` whole units
// whose scale was rounded: `exact` (units from the axis's start) rounded and
// held within 0..length.
int AxisOffset(double exact, int length);

} // namespace fer
