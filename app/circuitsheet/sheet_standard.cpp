/*
 * Loads the standard's method tables only while the document's CODE_NORME is still 0, and turns an
 * EErrFichiersNormes exception into a project warning on the circuit.
 */
#include "circuitsheet/sheet_standard.h"

#include "calcrules/install_tables.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/rec_cir.h"

namespace fer {

void ChargeNorme(TProjectDocument& doc, const TRecCir& rec)
{
    if (doc.FRecCan.DefVar.CODE_NORME != 0)
        return;
    const TSourceData* src = doc.SourceNormale();
    // Without a normal source the name stays empty and the load is still attempted.
    QString name = src ? src->FData.NameNorme.text().trimmed() : QString();
    try {
        ChargeTablesModesPose(doc, name, DossierConfiguration());
    } catch (const EErrFichiersNormes& e) {
        doc.Warning(rec.DataSais.RepCir.text(), QString::fromUtf8(e.what()), 0, mtError);
    }
}

} // namespace fer
