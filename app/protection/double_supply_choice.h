#pragma once
// Whether a circuit fed by both supplies is sized twice (once per supply,
// the worst case kept).
namespace fer {

class TProjectDocument;
struct TRecCir;

// `defaut`, unless the circuit is in supply mode 2 and the supplies separate
// upstream before a common protection: then whether the walks for a
// protection upstream give the same answer on the normal and on the backup side.
bool IsCalculDoubleNS(TProjectDocument& doc, const TRecCir& rec, bool defaut);

} // namespace fer
