/*
 * Compares upstream walks from two copies of the circuit, one forced to mode 1 and one to mode 3,
 * once the supplies are known to separate.
 */
#include "protection/double_supply_choice.h"

#include "calculation/scan_arbo.h"
#include "records/rec_cir.h"

namespace fer {

bool IsCalculDoubleNS(TProjectDocument& doc, const TRecCir& rec, bool defaut)
{
    if (rec.DataSais.ModeCir != 2)
        return defaut;
    if (TScanArbo(doc, rec).ScanUp(caCirSepareNS, 0) != 1)
        return defaut;
    TRecCir normal = rec, secours = rec;
    normal.DataSais.ModeCir = 1;
    secours.DataSais.ModeCir = 3;
    return TScanArbo(doc, normal).ScanUp(caCirProtection, 0) == TScanArbo(doc, secours).ScanUp(caCirProtection, 0);
}

} // namespace fer
