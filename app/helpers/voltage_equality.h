#pragma once
// Whether two distribution voltages count as the same.
#include <cstdint>

namespace fer {

// Equal, or within 0.3 % of each other measured on either voltage.
bool TensionsEgales(int16_t u1, int16_t u2);

} // namespace fer
