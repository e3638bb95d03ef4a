#include "editing/protection_kinds_offered.h"

#include "calcrules/overload_position.h"
#include "catalogues/catalogue_files_of.h"
#include "catalogues/fic_const.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "protection/manufacturer_file.h"
#include "records/rec_cir.h"

namespace fer {

TProtMask ProtectionKindsHidden(TProjectDocument& doc, const TRecCir& rec)
{
    // 1. The kinds without a catalogue file installed.
    TProtMask mask;
    for (const int kind : GetProtMasqueFromDat(CatalogueFilesOf(doc)))
        mask.set(size_t(kind));
    // 2. A receiver (kinds 1 to 9) is offered neither kind 0 nor kinds 11 to
    // 14, but a switch (11) when an overload protection is upstream, and "no
    // device" (15) only where its protection may be left without one.
    const uint8_t receiver = rec.DataSais.TypRecepteur;
    if (receiver >= 1 && receiver <= 9) {
        mask |= ProtKinds(11, 14);
        mask.set(0);
        mask.reset(15);
        if (ChercheProtSurchargeAmont(doc, rec, false, false))
            mask.reset(11);
        if (!IsProtBaseModifiable(doc, rec))
            mask.set(15);
    }
    // 3. A direct-current supply (a battery) takes none of the kinds below;
    // elsewhere the utility's domain has its own exclusions.
    const TSourceData* normal = doc.SourceNormale();
    if (normal && normal->FData.NatSource == 8) {
        for (const int kind : {5, 8, 9, 16, 18, 19, 20})
            mask.set(size_t(kind));
    } else {
        ExclusionProtCircuitC14100(doc, mask, rec);
    }
    return mask;
}

} // namespace fer
