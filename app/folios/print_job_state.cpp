/*
 * Holds the single hooks object that every caller of GeneralDiagramPrinting shares.
 */
#include "folios/print_job_state.h"

namespace fer {

TGeneralDiagramPrinting& GeneralDiagramPrinting()
{
    static TGeneralDiagramPrinting hooks;
    return hooks;
}

} // namespace fer
