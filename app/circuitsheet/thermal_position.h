#pragma once
// The position of the overload protection chosen on the circuit sheet and
// the thermal relay's symbol it keeps in the circuit's symbol line: the
// circuit's own relay (position 1) has one relay symbol, any other position
// none. No widget.
#include <cstdint>

namespace fer {

class TCirFormModel;
class TSymboles;
struct TRecCir;

// The relay symbol of protection bases 6, 8, 9 and 15 follows the thermal
// position: added once in the first free place (a vertical line) for
// position 1, taken away for another. True when the symbol line changed.
bool MajSymboleRelaisTh(TRecCir& rec, const TSymboles& bib);

// The thermal position chosen; `bib` the project's symbol library.
void SetPosThermique(TCirFormModel& model, uint8_t position, const TSymboles& bib);

} // namespace fer
