/*
 * An unforced conductor without a section borrows count, section and name from the next: the
 * protective one from the neutral, the neutral from the phases.
 */
#include "sources/link_neutral.h"

#include "records/rec_source.h"

namespace fer {

TConducteurLiaison NeutreLiaison(const TRecSource& rec)
{
    if (!rec.NbNEGforce && !rec.SNEGForce && !(rec.SNEG > 0))
        return {rec.NbPHG, rec.SPHG, rec.SPhNorme.text()};
    return {rec.NbNEG, rec.SNEG, rec.SNeNorme.text()};
}

TConducteurLiaison PELiaison(const TRecSource& rec)
{
    if (!rec.STGForce && !(rec.STG > 0))
        return NeutreLiaison(rec);
    return {rec.NBTG, rec.STG, rec.SPeNorme.text()};
}

} // namespace fer
