#pragma once
// The results of a sized circuit that depend on its final conductors and
// protection, and its last checks: neutral overload, short-circuit currents
// at its end, voltage drop, highest magnetic setting, admissible current and
// its tolerance, neutral current, times, the RCD required in TT, the
// disconnection time on indirect contact and the derated rating.
#include "calcrules/voltage_drop_sizing.h"
#include "records/device_records.h"
#include "records/rec_cir.h"
#include "records/rec_tab.h"

namespace fer {

class TProjectDocument;

// Computes the final results into `rec` and reports the last checks.
// `neutre` is the set of the neutral overload test; `typeIccMin` and
// `iccMin` receive the kind and the value (A) of the smallest fault current;
// `device` is the chosen breaker's catalogue record (none for another kind).
void VerifNeutreEtDDR(TProjectDocument& doc, TRecCir& rec, TErreursSignalees& neutre, int32_t& typeIccMin,
                      double& iccMin, TErreursSignalees dimensionnement, const TTypDIS* device);

// Links the board or LV/LV transformer `aval` fed by the circuit to it, by
// the circuit's supply mode.
void AffecteCircAmontAval(TRecTab& aval, const TRecCir& rec);

} // namespace fer
