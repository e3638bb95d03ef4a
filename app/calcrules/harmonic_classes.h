#pragma once
// The harmonic classes of a circuit that a standard does not offer.
#include <cstdint>

namespace fer {

// Bit n set: harmonic class n is not offered under the standard `codeNorme`
// (class 3 under the standards 122, 123, 234 and 235; classes 4 and 5 under
// every other one).
uint64_t ClassesHarmoMasquees(int codeNorme);

} // namespace fer
