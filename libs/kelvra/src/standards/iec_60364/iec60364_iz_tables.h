// Admissible-current tables of IEC 60364-5-52 as the engine publishes them.
#pragma once

#include <cstdint>

#include "kelvra/qve_conductor_size.h"

namespace qv::elec::detail::iec60364 {

// Part 1 (in air): columns 2 to 13 of the simplified table; part 2 (in the
// ground): columns 3 to 6. Null for any other part, column or material.
const QVCableIzData* IzTable(uint16_t part, uint16_t column, uint16_t material);

} // namespace qv::elec::detail::iec60364
