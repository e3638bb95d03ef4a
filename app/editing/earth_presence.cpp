/*
 * Combines two calculation options: the enabling flag does not count while the earth network's
 * kind is rt_SansResTe.
 */
#include "editing/earth_presence.h"

#include "document/mdi_child.h"

namespace fer {

bool PresenceReseauTerre(const TMDIChild& doc, bool)
{
    const TOptCalcCab& o = doc.FOptCalc.OptCalcCab;
    return o.PresenceReseauTerre && o.TypeResTerre != TTypeReseauTerre::rt_SansResTe;
}

} // namespace fer
