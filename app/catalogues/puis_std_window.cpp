// The project window's design current of a circuit through its standard powers, and the smallest section of its cables.
#include "catalogues/fer_cables.h"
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

float TMDIChild::SMinNormeReel() const { return FerCables ? FerCables->FSMinNormeReel : 1.5f; }

} // namespace fer
