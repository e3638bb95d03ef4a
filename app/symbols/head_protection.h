#pragma once
// The cell of a symbol line that holds its head protection: the first
// protection symbol of a device kind 1 to 21; 0 when none.
#include <cstdint>

namespace fer {

class TBaseDAO;
struct TSymbolLine;

uint8_t HeadProtectionCell(const TBaseDAO& dao, const TSymbolLine& line);

} // namespace fer
