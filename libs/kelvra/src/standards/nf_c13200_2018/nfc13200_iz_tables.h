// Admissible-current tables of NF C 13-200 as the engine publishes them.
#pragma once

#include <cstdint>

#include "kelvra/qve_conductor_size.h"

namespace qv::elec::detail::nfc13200 {

// Parts 1 to 3 (multi-core cables): columns 1 to 4 (copper in air, copper in
// the ground, aluminium in air, aluminium in the ground); part 4 (single-core
// cables): columns 1 to 8. Null for any other part or column.
const QVCableIzData* IzTable(uint16_t part, uint16_t column);

} // namespace qv::elec::detail::nfc13200
