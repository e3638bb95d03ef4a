#pragma once
// The limits read on the chart of a circuit's protection and its upstream
// protection, kept during a calculation run: the circuits of a board share
// their upstream device, and many of them their own device's curves and
// fault current, so the same chart comes back again and again.
#include "curves/circuit_chart.h"
#include "sizing/selectivity_evaluation.h"

#include <functional>

namespace fer {

// The limits of the chart `courbes` at the fault current `ikLimMax` (kA):
// within the calculation run of this thread (a platform::DiskLookupScope),
// those kept for the same chart (the same devices and curves, compared whole)
// and the same current; else those `lis` reads, kept for the rest of the run.
TLimitesCourbes LimitesCourbesDuCalcul(const TCourbesCirChart& courbes, double ikLimMax,
                                       const std::function<TLimitesCourbes()>& lis);
// The limits kept for that chart and current, none.
const TLimitesCourbes* LimitesCourbesGardees(const TCourbesCirChart& courbes, double ikLimMax);

} // namespace fer
