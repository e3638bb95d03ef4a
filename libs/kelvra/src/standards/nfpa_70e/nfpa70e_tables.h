// Tables of NFPA 70E: PPE category codes and shock-protection approach boundaries.
#pragma once

#include <cstdint>

#include "kelvra/qve_approach_boundary.h"
#include "kelvra/qve_result_codes.h"

namespace qv::elec::detail {

// Category code of an incident energy in cal/cm2 (10, 11, 12, 13, 14, 19).
QVResult ClassifyIncidentEnergyNfpa70e(double energyCal, uint16_t& category);

// Fills rec.distance for the record's kind, voltage and unit.
QVResult ComputeApproachBoundaryNfpa70e2012(ApproachBoundary& rec);
QVResult ComputeApproachBoundaryNfpa70e2015(ApproachBoundary& rec);

} // namespace qv::elec::detail
