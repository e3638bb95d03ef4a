#pragma once
// What the status glyphs of a quick-entry row show.
#include <cstdint>

namespace fer {

struct TRowGlyph {
    uint8_t state = 0;   // the circuit's calculation state (0: compliant)
    bool locked = false; // the circuit is locked
    bool operator==(const TRowGlyph&) const = default;
};

} // namespace fer
