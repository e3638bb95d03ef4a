#pragma once
// The contactor and thermal relay that go with a device of a contactor
// coordination code for a current.
#include <cstdint>

namespace fer {

class TProjectDocument;

// The 1-based row of the loaded contactor and thermal-relay table of the
// breakers with thermal relay for coordination code `codeCoordination`: the
// one whose relay setting is the least that covers `current` (A); 0 when none
// (no table ships with the catalogues: a breaker with contactor and thermal
// relay, kind 6, then ends on its error code).
int ChoixContacteurRelais(const TProjectDocument& doc, int codeCoordination, double current);

} // namespace fer
