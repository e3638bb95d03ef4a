/*
 * Brings the sections held in FRecCan back into the circuit's own record, respecting forced
 * values.
 */
#include "calcrules/cable_results.h"

#include "document/mdi_child.h"
#include "document/records/rec_cir.h"

namespace fer {

void CopieResultatsCable(TMDIChild& doc, TRecCir& rec)
{
    const TRecCan& can = doc.FRecCan;
    const bool phForced = bool(rec.DataForc.SPHForce);
    if (!phForced)
        rec.DataForc.SPH = can.SPHX;
    // SNForce counts only beside a forced phase section; if the phase is free, a forced neutral is
    // overwritten too.
    if (!phForced || !bool(rec.DataForc.SNForce))
        rec.DataForc.SN = can.SNX;
    if (!phForced || !bool(rec.DataForc.SPEForce))
        rec.DataForc.SPE = can.SPEX;
}

} // namespace fer

namespace fer {

void EcritCableCalcul(TMDIChild& doc, TRecCir& rec, bool etendu) { (void)doc, (void)rec, (void)etendu; }

} // namespace fer
