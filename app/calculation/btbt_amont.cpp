/*
 * Picks the stored ratio by side and by single-phase or other contents; a value under 0.001 counts
 * as 1.
 */
#include "calculation/btbt_amont.h"

namespace fer {

double TCBTBTAmont::GetKuPrimSec(bool normal, TContenu pole) const
{
    const uint8_t p = static_cast<uint8_t>(pole);
    const bool mono = p == 5 || p == 6 || p == 10 || p == 11;
    const float ku = normal ? (mono ? FKuMonoPrimSecN : FKuPrimSecN) : (mono ? FKuMonoPrimSecS : FKuPrimSecS);
    return ku < 0.001f ? 1.0 : double(ku);
}

} // namespace fer
