#pragma once
// The pictures of a circuit's symbols on the circuit sheet's complementary
// page: its protection, the second device of its protection kind, a third
// device (an accessory of the second device's line) and its receiver, each the
// library symbol at its place in the circuit's symbol line. No widget.
#include <array>
#include <cstdint>

namespace fer {

class TBaseDAO;
struct TRecCir;

// Which picture is which.
enum TSymbolImage { siProtection = 0, siAppareil2 = 1, siAppareil3 = 2, siRecepteur = 3 };

// The symbol ids of the four pictures, in that order; 0 where the line has
// none (a blank picture).
std::array<uint8_t, 4> SymbolesImages(const TBaseDAO& dao, const TRecCir& rec);

} // namespace fer
