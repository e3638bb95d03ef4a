#pragma once
// The phase-to-PE loop of a distribution fed through an LV/LV transformer.
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// Corrects the loop (r, x in Ω) of the distribution upstream `repAmont`
// (contents `contenu`, earthing arrangement `schema`: 1 IT, 2 TT, 3 TN, 4 IT
// with neutral) fed from the normal (`backupSupply` false) or the backup
// supply: the parts of the supply, upstream of the transformer and of its PE
// are kept, the transformer's PE part and the downstream part weighted by the
// earthing arrangements, the whole halved. An IT transformer with neutral
// under a standard of the first family only halves the loop.
void AjusteZBoucleBTBT(TProjectDocument& doc, bool backupSupply, float& r, float& x, const QString& repAmont,
                       TContenu contenu, uint8_t schema);

} // namespace fer
