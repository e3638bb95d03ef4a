#pragma once
// The contactor and thermal relay that go with a device of a contactor
// coordination code for a current.
#include <cstdint>

namespace fer {

class TProjectDocument;

// The 1-based row of the contactor and thermal-relay table for coordination
// code `codeCoordination` and the current `current` (A); 0 when none. No such
// table ships with the catalogues: the answer is then always 0, and a breaker
// with contactor and thermal relay (kind 6) ends on its error code (the fuses
// with thermal relay, kinds 8 and 9, have their own tables).
int ChoixContacteurRelais(const TProjectDocument& doc, int codeCoordination, double current);

} // namespace fer
