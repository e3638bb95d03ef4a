#pragma once
// The neutral and PEN conductors of a circuit kept consistent with its
// phases while it is sized: forcings the contents make meaningless, a forced
// neutral or PEN section, the PEN carried over to the neutral and PE slots,
// and the proximity factor of conductors in parallel.
#include "calcrules/voltage_drop_sizing.h"
#include "records/rec_cir.h"

namespace fer {

class TProjectDocument;

// The total phase section exceeds the total neutral section (a reduced neutral).
bool NeutreSuperieurPhase(const TRecCir& rec);
// Clears the neutral and PE forcings that the contents do not use.
void RazForcageNPE(TCirResultForc& forc, TContenu contenu);
// Checks a forced neutral or PEN section and carries the PEN over to the
// neutral and PE slots; `skipNeutral` leaves the neutral part out. Returns
// the verdict (`verdict` when nothing refused the sections).
bool VerifSectionPENForcee(TProjectDocument& doc, TRecCir& rec, bool skipNeutral, bool verdict,
                           TErreursSignalees& deja);
// Warns when the entered proximity factor is above the reference of the
// number of conductors per phase (method 13).
void VerifCoefProximite(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
