/*
 * Encodes the classes to hide as a bit mask, chosen by whether the code is one of four.
 */
#include "calcrules/harmonic_classes.h"

namespace fer {

uint64_t ClassesHarmoMasquees(int codeNorme)
{
    const bool cei = codeNorme == 122 || codeNorme == 123 || codeNorme == 234 || codeNorme == 235;
    return cei ? uint64_t(1) << 3 : (uint64_t(1) << 4) | (uint64_t(1) << 5);
}

} // namespace fer
