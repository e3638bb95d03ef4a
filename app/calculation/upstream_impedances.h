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
struct TRecCan;

// The source impedances seen by a board or LV/LV transformer.
void CalculZSourceTab(TProjectDocument& document, TRecTab& rec);
// The upstream impedances of a busbar trunking.
void AjouteZAmontBTBT(TProjectDocument& document, TRecKan& rec);
// Copies the upstream impedances, drops and PE resistances of the board or
// busbar trunking feeding the circuit (can.Amont) into the circuit's
// reference-upstream fields of the calculation record, normal and backup.
void CalculZAmontCir(TRecCan& can, const QString& repCir, bool reseauTerre, TContenu contenu);

} // namespace fer
