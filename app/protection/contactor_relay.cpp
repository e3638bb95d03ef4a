#include "protection/contactor_relay.h"

#include "catalogues/dta_cons.h"
#include "document/project_document.h"
#include "platform/dataset/real48.h"

namespace fer {

int ChoixContacteurRelais(const TProjectDocument& doc, int codeCoordination, double current)
{
    const TDtaCons* dta = doc.FRecCan.DtaCons.get();
    if (!dta)
        return 0;
    // The row of the coordination code whose relay setting is the least that covers the current.
    int best = 0;
    double bestSetting = 0;
    for (int n = 1; n <= dta->Dth.nb; ++n) {
        const TypDth* row = dta->Dth.At(n);
        if (!row || row->noCoord != codeCoordination)
            continue;
        const double setting = platform::real48ToDouble(row->Iemax.bytes);
        if (!(setting >= current))
            continue;
        if (best == 0 || setting < bestSetting) {
            best = n;
            bestSetting = setting;
        }
    }
    return best;
}

} // namespace fer
