#pragma once
// Upstream impedances of a board, LV/LV transformer or busbar trunking before
// it is shown or exported. The calculation procedures fill them; until they
// do, these leave the record unchanged.
#include "document/records/rec_kan.h"
#include "document/records/rec_tab.h"

namespace fer {

class TMDIChild;

// The source impedances seen by a board or LV/LV transformer.
void CalculZSourceTab(TMDIChild& document, TRecTab& rec);
// The upstream impedances of a busbar trunking.
void AjouteZAmontBTBT(TMDIChild& document, TRecKan& rec);

} // namespace fer
