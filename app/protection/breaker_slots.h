#pragma once
// Which table of the constructor data holds the breakers of a protection kind.
#include "catalogues/dta_cons.h"

namespace fer {

// The breaker table of protection kind `kind`: general (1, 17), modular (2 to
// 4), motor (5) or with thermal relay (6, 10); none for another kind.
inline const TConsSlot<TTypDIS>* BreakerSlot(const TDtaCons& dta, int kind)
{
    switch (kind) {
    case 1:
    case 17: return &dta.Dis;
    case 2:
    case 3:
    case 4: return &dta.Pdj;
    case 5: return &dta.Djm;
    case 6:
    case 10: return &dta.Dma;
    default: return nullptr;
    }
}

} // namespace fer
