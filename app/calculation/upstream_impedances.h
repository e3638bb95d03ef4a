#pragma once
// Upstream impedances of a board, LV/LV transformer or busbar trunking before
// it is shown or exported. The calculation procedures fill them; until they
// do, these leave the record unchanged.
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/shared_enums.h"

#include <QString>

namespace fer {

class TProjectDocument;

// The source impedances seen by a board or LV/LV transformer.
void CalculZSourceTab(TProjectDocument& document, TRecTab& rec);
// The upstream impedances of a busbar trunking.
void AjouteZAmontBTBT(TProjectDocument& document, TRecKan& rec);
// Copies the upstream impedances, drops and PE resistances of the board or
// busbar trunking feeding the circuit (FRecCan.Amont) into the circuit's
// reference-upstream fields of the document's calculation record, normal and
// backup; the UPS references of a board come from its UPS block only on a
// side where the upstream data found a UPS.
void CalculZAmontCir(TProjectDocument& document, const QString& repCir, bool reseauTerre, TContenu contenu);

} // namespace fer
