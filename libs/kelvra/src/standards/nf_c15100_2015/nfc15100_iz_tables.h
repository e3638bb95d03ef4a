// Admissible-current tables of NF C 15-100 as the engine publishes them.
#pragma once

#include <cstdint>

#include "kelvra/qve_conductor_size.h"

namespace qv::elec::detail::nfc15100 {

// Part 1 (methods B, C, E, F): columns 1 to 9; part 2 (method D): columns 1 to 4.
const QVCableIzData* IzTable(uint16_t part, uint16_t column, uint16_t material);

} // namespace qv::elec::detail::nfc15100
