#pragma once
// Which conductors a circuit's contents carry, as the cable catalogue reads them.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

// A protective conductor: a PE or a PEN.
inline bool ContenuHasPE(TContenu c)
{
    const auto v = uint8_t(c);
    return v == 1 || v == 2 || v == 5 || v == 7 || v == 9 || v == 11;
}
// A protective conductor of its own (not a PEN).
inline bool ContenuSeparatePE(TContenu c)
{
    const auto v = uint8_t(c);
    return v == 1 || v == 2 || v == 5 || v == 9 || v == 11;
}
// A neutral, a PEN included.
inline bool ContenuHasNeutral(TContenu c)
{
    const auto v = uint8_t(c);
    return v == 2 || v == 4 || v == 5 || v == 6 || v == 7;
}
// A neutral conductor of its own (not a PEN).
inline bool ContenuNeutralConductor(TContenu c)
{
    const auto v = uint8_t(c);
    return v == 2 || v == 4 || v == 5 || v == 6;
}

} // namespace fer
