/*
 * The method's kind is compared with the asked mode's numeric value.
 */
#include "calcrules/pose_match.h"

namespace fer {

bool IsPosesOk(const TProjectDocument&, TModePol asked, uint8_t methodKind)
{
    return methodKind == 0 || methodKind == static_cast<uint8_t>(asked);
}

} // namespace fer
