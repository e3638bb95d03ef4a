// Shorthands to write admissible-current tables as constant data.
#pragma once

#include "kelvra/qve_conductor_size.h"

// One row: a metric section in mm² and its admissible current in A.
#define QVE_MM2(section, iz) ::qv::elec::QVCableIzData{::qv::elec::MetricSize(section), 0u, (iz)}
// The end marker of a table.
#define QVE_IZ_END ::qv::elec::QVCableIzData{0u, 0u, 0.0}
