#pragma once
// The tripping characteristic of one protection as the curve readers need it:
// the total-clearing curve scaled to amperes and the time read on it at a
// current, log-log between its points. A protection without a curve has no
// time, which is told apart from a time of 0.
#include "protection/device_curves.h"

#include <QString>

namespace fer {

struct TProtGraphData {
    bool HasCurve = false;
    TDataCourbe Lower{}; // non-tripping or pre-arcing bound, in amperes
    TDataCourbe Upper{}; // total-clearing bound, in amperes
};

// The curves of a protection: breaker curves (read in multiples of In) are
// scaled by the rating, fuse curves are in amperes already.
TProtGraphData GetProtGraphData(TCourbesEnMemoire& curves, const QString& folder, const TCurveRequest& request,
                                double rating);

// The clearing time (s) at a current on the total-clearing curve; `hasTime`
// is false when the protection has no curve or the current is not above 0.
double TempsCoupureCourbe(const TProtGraphData& data, double current, bool& hasTime);
// The same in whole milliseconds, 0 without a curve.
int GetTempsCoupureCourbeMs(const TProtGraphData& data, double current, bool& hasTime);

} // namespace fer
