// Shorthands to write admissible-current tables as constant data.
#pragma once

#include "kelvra/qve_conductor_size.h"

// One row: a metric section in mm² and its admissible current in A.
#define QVE_MM2(section, iz) \
    ::qv::elec::QVCableIzData { ::qv::elec::MetricSize(section), 0u, (iz) }
// A row after sizes whose figure the table does not hold (see QV_IZROW_GAP_BELOW).
#define QVE_MM2_GAP(section, iz) \
    ::qv::elec::QVCableIzData { ::qv::elec::MetricSize(section), ::qv::elec::QV_IZROW_GAP_BELOW, (iz) }
// The end marker of a table.
#define QVE_IZ_END \
    ::qv::elec::QVCableIzData { 0u, 0u, 0.0 }
// The end marker of a table that stops before the standard's last row.
#define QVE_IZ_END_CUT \
    ::qv::elec::QVCableIzData { 0u, ::qv::elec::QV_IZROW_CUT_SHORT, 0.0 }

namespace qv::elec::detail {
// A column of the standard whose figures the engine does not hold: no row,
// and the standard's table goes on.
inline constexpr QVCableIzData kIzNoFigures[] = {QVE_IZ_END_CUT};
} // namespace qv::elec::detail
