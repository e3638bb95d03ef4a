#include "calcrules/earth_presence.h"

#include "document/project_document.h"

namespace fer {

bool PresenceReseauTerre(const TProjectDocument& doc, bool)
{
    const TOptCalcCab& o = doc.FOptCalc.OptCalcCab;
    return o.PresenceReseauTerre && o.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
}

} // namespace fer
