/*
 * Adds up the capacitor current of one distribution, from the rows when they are given or else
 * from its circuits that run in the mode, and takes it off the reactive part of the phases that
 * pass the threshold test; the active part stays as it came in.
 */
#include "studies/phasebalance/compense_reactif.h"
#include "document/balance_state.h"

#include "document/idx.h"
#include "document/project_document.h"
#include "studies/common/distribution_fields.h"
#include "studies/phasebalance/equil_run.h"
#include "studies/phasebalance/phase_rows.h"

#include <cmath>

namespace fer {

TCumulLig CompenseReactif(TProjectDocument& doc, const TTRec& distrib, const std::vector<TRepPhCir*>* rows,
                          uint8_t mode, const TCumulLig& in)
{
    TCumulLig out = in;
    float q = 0;
    if (rows) {
        for (const TRepPhCir* r : *rows)
            if (r->TypeRec == 8 && r->IbAff > 0.01f)
                q += r->IbAff;
    } else {
        TDistRec d;
        d.R = distrib;
        if (d.Mode() == 2 || d.Mode() == mode)
            PourCircuitsDe(doc, d.Repere(), [&](int no, const TIdx& e) {
                if (e.Recept != 8 || (e.Cir.ModeCir != 2 && e.Cir.ModeCir != mode))
                    return true;
                TRecCir cir{};
                if (doc.LitCir(no, cir))
                    q += cir.DataResult.IBC;
                return true;
            });
    }
    if (q <= 0.01f)
        return out;
    for (int p = 0; p < 3; ++p) {
        if (BalanceState(doc).CumulITab[p].ISinPhi < q)
            continue;
        out[p].ISinPhi = in[p].ISinPhi - q;
        // The magnitude follows the reduced reactive part: 8 A active with 9 A reactive less 3 A
        // gives sqrt(64 + 36) = 10 A.
        if (rows)
            out[p].Iabs = std::sqrt(in[p].ICosPhi * in[p].ICosPhi + out[p].ISinPhi * out[p].ISinPhi);
    }
    return out;
}

} // namespace fer
