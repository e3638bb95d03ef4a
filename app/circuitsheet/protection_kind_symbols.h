#pragma once
// The protection symbols of a circuit's symbol line after a change of its
// protection kind or of its indirect-contact kind.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Whether the circuit's symbol line was ever built. The board diagram builds
// a line never drawn (no symbol in it) whole from the circuit's data when it
// first shows the circuit: its protection block from the kind, its second
// device from the flag. A sheet's edit leaves such a line empty: a symbol or
// two written into it would leave the builder blanks around them, and the
// column would be drawn without its conductor.
bool SymbolLineBuilt(const TRecCir& rec);

// The line's protection symbols replaced for the circuit's kind (it was
// `oldProtBase`, indirect contacts `oldProtUC`), and the second device the
// line gives the new kind (a line never built stays empty). Nothing without
// the symbol library.
void SymbolesApresProtBase(TProjectDocument& doc, TRecCir& rec, uint8_t oldProtBase, uint8_t oldProtUC);
// The line's protection symbols replaced after the indirect-contact kind was `oldProtUC`.
void SymbolesApresProtUC(TProjectDocument& doc, TRecCir& rec, uint8_t oldProtUC);

} // namespace fer
