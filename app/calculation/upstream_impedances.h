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

// Before a record is shown or exported: its stored upstream impedances stand
// (the calculation wrote them); these leave the record unchanged.
void CalculZSourceTab(TProjectDocument& document, TRecTab& rec);
void AjouteZAmontBTBT(TProjectDocument& document, TRecKan& rec);

// The upstream impedances of board or LV/LV transformer `rec` fed in `mode`
// (1 normal, 2 both, 3 backup): the supplies' loop impedances × the ratio of
// the LV/LV transformer on the way, plus the base blocks `base` and
// `baseAsi`, on each side used. The ratios used come back in kuN and kuS
// (a side not used keeps its values and its ratio).
void CalculZSourceTab(TProjectDocument& document, const TCalculASI& baseAsi, double& kuS, double& kuN,
                      const TTabInfoData& base, int mode, TRecTab& rec);
// The same for a busbar trunking: the base block plus the trunking's own
// impedances; its PE and earth reactances take the maximum-current source values.
void AjouteZAmontBTBT(TProjectDocument& document, TRecKan& rec, int mode, const TCalculASI& baseAsi,
                      const TKanInfoData& base);

} // namespace fer
