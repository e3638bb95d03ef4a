// Ampacity tables of NEC 2014 Article 310 as the engine publishes them.
#pragma once

#include <cstdint>

#include "kelvra/qve_conductor_size.h"

namespace qv::elec::detail::nec2014 {

// Parts 1 to 5: Tables 310.15(B)(16) to (B)(20); columns as the tables order
// their metal and temperature columns. Null for an unknown part or column.
const QVCableIzData* AmpacityTable(uint16_t part, uint16_t column);

} // namespace qv::elec::detail::nec2014
