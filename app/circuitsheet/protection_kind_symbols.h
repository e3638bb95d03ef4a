#pragma once
// The protection symbols of a circuit's symbol line after a change of its
// protection kind or of its indirect-contact kind.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The line's protection symbols replaced for the circuit's kind (it was
// `oldProtBase`, indirect contacts `oldProtUC`), and the second device the
// line gives the new kind. Nothing without the symbol library.
void SymbolesApresProtBase(TProjectDocument& doc, TRecCir& rec, uint8_t oldProtBase, uint8_t oldProtUC);
// The line's protection symbols replaced after the indirect-contact kind was `oldProtUC`.
void SymbolesApresProtUC(TProjectDocument& doc, TRecCir& rec, uint8_t oldProtUC);

} // namespace fer
