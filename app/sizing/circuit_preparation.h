#pragma once
// Brings a circuit's input data into a state the sizing rules rely on before
// its protection is chosen and its sections computed.
#include "records/shared_enums.h"

namespace fer {

class TProjectDocument;
struct TRecCir;

// True when the sizing of the circuit may go on; the first data error that
// makes it impossible is left in the calculation record's IErrDon. A locked
// circuit that was sized (state neither 2 nor 16) comes back byte for byte as
// it was given. `cabMode` follows the cable mode the preparation settles.
bool PrepareDimensionnementCir(TProjectDocument& doc, TRecCir& rec, TModePol& cabMode);
// The contents of a circuit by the phases of its supply when it has none.
TContenu ContenuDefautPhase(TPhase phase);

} // namespace fer
