/*
 * Fills in a circuit's pole code while it is still 0 or 20. The early return leaves the earlier
 * list in place, whereas a false result after the calculation can still come with a refreshed
 * list.
 */
#include "circuitsheet/protection_poles.h"

#include "circuitsheet/circuit_form_model.h"
#include "protection/reduced_neutral.h"
#include "records/rec_cir.h"
#include "sizing/protection_step.h"

namespace fer {

bool UpdatePolesPossibles(TCirFormModel& m)
{
    TRecCir& r = m.RecCir;
    const int kind = r.DataSais.ProtBase;
    const std::uint8_t actuel = r.CtrlX1.ProtNeutre;
    if (kind == 15 || (actuel != 0 && actuel != 20))
        return false;
    m.FLstPolesPossible = CalculINSurch(r, kind, false, EntreePoles(m.CurDoc), TReducedNeutralRules{});
    const std::uint8_t premier = m.FLstPolesPossible[0];
    // No allowed arrangement: the code held stays.
    if (premier == 0 || premier == actuel)
        return false;
    r.CtrlX1.ProtNeutre = premier;
    return true;
}

} // namespace fer
