#pragma once
// The contactor and thermal relay that go with a device of a contactor
// coordination code for a current.
#include <cstdint>

namespace fer {

class TProjectDocument;

// The 1-based row of the contactor and thermal-relay table for coordination
// code `codeCoordination` and the current `current` (A); 0 when none. No such
// table ships with the catalogues: the answer is then always 0, and a breaker
// or fuse with thermal relay (kinds 6, 8, 9) ends on its error code.
int ChoixContacteurRelais(const TProjectDocument& doc, int codeCoordination, double current);

} // namespace fer
