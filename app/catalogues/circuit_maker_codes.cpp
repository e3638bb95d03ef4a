/*
 * Passes a circuit's two codes through the catalogues as local strings and stores them back in the
 * record.
 */
#include "catalogues/circuit_maker_codes.h"

#include "catalogues/catalogue_files.h"
#include "document/project_document.h"
#include "records/rec_cir.h"

namespace fer {

void MajCodesConstTKRCir(TProjectDocument& doc, TRecCir& rec, uint8_t kind, const QString& ficConst,
                         const QString* companion)
{
    if (!doc.FCatalogues)
        return;
    QString cde = rec.DataComplement.CdeCodeConstTKR.text();
    QString prot = rec.DataComplement.ProtCodeConstTKR.text();
    // The lookup edits both strings in place; true flags the auxiliaries.
    if (doc.FCatalogues->MajProtCodeConstTKR(kind, ficConst, cde, prot, companion))
        TProjectDocument::AuxiliairesModifies(rec.DataAuxiliaire);
    // Stored whatever the result, cut to five characters: "ABCDEFG" becomes "ABCDE".
    rec.DataComplement.CdeCodeConstTKR.setText(cde.left(5));
    rec.DataComplement.ProtCodeConstTKR.setText(prot.left(5));
}

} // namespace fer
