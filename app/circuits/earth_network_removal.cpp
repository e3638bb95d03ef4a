/*
 * Reads each circuit in turn, skips those that cannot be read or have no earth network, and
 * rewrites the others. Only a successful write adds to the count returned.
 */
#include "circuits/earth_network_removal.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

int SuppressionResTerre(TProjectDocument& doc)
{
    int changes = 0;
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir rec{};
        if (!doc.LitCir(i, rec) || rec.ReseauTerre.TypeResTerre == TTypeReseauTerre::rt_SansResTe)
            continue;
        rec.ReseauTerre.TypeResTerre = TTypeReseauTerre::rt_SansResTe;
        if (doc.EcritCir(i, rec, false, nullptr))
            ++changes;
    }
    return changes;
}

} // namespace fer
