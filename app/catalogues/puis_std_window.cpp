// A project's design current of a circuit through its standard powers, and the smallest section of its cables.
#include "catalogues/puis_std_window.h"

#include "catalogues/fer_cables.h"
#include "catalogues/puis_std.h"
#include "document/project_document.h"

namespace fer {

bool SetIBPuisStd(TProjectDocument& doc, TRecCir& rec)
{
    if (!doc.PuisStd)
        return false;
    doc.PuisStd->SetIB(rec, false);
    return true;
}

float SMinNormeReel(const TProjectDocument& doc) { return doc.FerCables ? doc.FerCables->FSMinNormeReel : 1.5f; }

} // namespace fer
