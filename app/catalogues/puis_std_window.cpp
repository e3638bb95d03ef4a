// The project window's design current of a circuit through its standard powers.
#include "catalogues/puis_std.h"
#include "document/mdi_child.h"

namespace fer {

bool TMDIChild::SetIBPuisStd(TRecCir& rec)
{
    if (!PuisStd)
        return false;
    PuisStd->SetIB(rec, false);
    return true;
}

} // namespace fer
