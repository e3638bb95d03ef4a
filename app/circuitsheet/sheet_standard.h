#pragma once
// The standard the circuit sheet reads its rules from (the touch-voltage
// limit, the factors' reference temperatures): the normal supply's, loaded
// when no calculation loaded it yet (a project just opened).
namespace fer {

class TProjectDocument;
struct TRecCir;

// Loads the normal supply's standard and its method tables when none is
// loaded; a missing table is told as a warning on circuit `rec`.
void ChargeNorme(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
