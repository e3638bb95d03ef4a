#pragma once
// The calculation log's notices of a circuit whose calculation criteria are
// switched off ("Hors Avis Technique"), including the circuits fed by a
// variable-speed drive, and where its overload protection stands.
namespace fer {

class TProjectDocument;
struct TRecCir;

// Writes the notices through the document's `Warning` under the circuit's
// mark, then says where the overload protection stands (`VerifPosThermique`
// mode 0, called once).
void WarnCircuitHorsAvisTechnique(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
