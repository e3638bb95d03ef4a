#pragma once
// While a TBreakerDataScope is open on the thread (a calculation run), the
// upstream walk keeps the breaker records and the tripping curves it reads
// for the base protection upstream of a circuit, with every input they were
// read from: the circuits of one board all find the same protection upstream,
// and read it once. What is kept goes when the outermost scope ends.
#include "protection/protection_curves.h"
#include "records/device_records.h"

#include <QString>

namespace fer {

struct TCurveFiles;

// A breaker record read by its catalogue file, kind and internal reference
// under a battery supply or not: whether one was kept, and then whether it
// was found and its record.
bool KeptUpstreamBreaker(const TCurveFiles& files, const QString& file, int kind, const QString& ref, bool battery,
                         bool& found, TTypDIS& dis);
void KeepUpstreamBreaker(const TCurveFiles& files, const QString& file, int kind, const QString& ref, bool battery,
                         bool found, const TTypDIS& dis);

// The curves read for `in` on `files`: whether they were kept (then in `curves`).
bool KeptUpstreamCurves(const TCurveFiles& files, const TProtCurvesInput& in, TProtCurves& curves);
void KeepUpstreamCurves(const TCurveFiles& files, const TProtCurvesInput& in, const TProtCurves& curves);

} // namespace fer
