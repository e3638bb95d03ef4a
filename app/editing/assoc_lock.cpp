/*
 * Copies a lock state onto the associated circuits GetCirAssoOf returns for a base reference; a
 * blank reference, a failed read or an already matching state writes nothing.
 */
#include "editing/assoc_lock.h"

#include "circuits/list_circuits.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

void VerrouCirAsso(TProjectDocument& doc, const QString& repCir, bool verrou)
{
    if (repCir.trimmed().isEmpty())
        return;
    for (const uint16_t i : doc.CircuitsAsso().GetCirAssoOf(repCir)) {
        TRecCir rec{};
        if (!doc.LitCirAss(i, rec) || bool(rec.DataSais.Verrou) == verrou)
            continue;
        rec.DataSais.Verrou = verrou;
        doc.EcritCirAss(i, rec);
    }
}

} // namespace fer
