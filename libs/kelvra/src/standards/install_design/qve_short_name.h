// Reading of the French installation-method short names: a number read by
// the atoi rules and the text's last character (a letter counts as uppercase).
#pragma once

#include <cstdint>

namespace qv::elec::detail {

struct FrenchShortName {
    uint8_t number;
    char last; // last character of the short name: a digit or a letter
};

// The index of the first entry matching the text, or -1.
int FindFrenchShortName(const char* text, const FrenchShortName* names, int count, long lowest, long highest);

} // namespace qv::elec::detail
