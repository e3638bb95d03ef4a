/*
 * These predicates only read the record, combining the receiver type, the count and the
 * charging-point test, so they must be asked again after an edit.
 */
#include "circuitsheet/receiver_count.h"

#include "helpers/cir_predicates.h"
#include "records/rec_cir.h"

namespace fer {

bool NbReceptModifiable(const TRecCir& rec) { return !IsCirType5Attr10(rec); }

bool ContenuRecepteurModifiable(const TRecCir& rec)
{
    if (rec.DataSais.TypRecepteur == 9)
        return false;
    return !IsCirType5Attr10(rec) || !rec.UsePStd;
}

bool Dist1erRecepVisible(const TRecCir& rec) { return rec.DataSais.NbRecept > 1 && rec.DataSais.TypRecepteur != 7; }

} // namespace fer
