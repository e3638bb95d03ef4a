#pragma once
// The conductors of a new circuit from what its upstream distribution gives.
#include "records/shared_enums.h"

namespace fer {

struct TRecCir;

// What the rule needs of the project's normal supply: its kind (8 a battery),
// whether a battery has a DC mid-point, and its earthing code.
struct TNormalSupplyKind {
    uint8_t NatSource = 0;
    bool WithPtMilieuDC = false;
    uint8_t Schema = 0;
};

// Adapts a new circuit's conductors to its upstream arrangement `phAm`: each
// arrangement gives the conductors it allows in place of those it cannot feed.
// A PEN upstream (`penAm`) keeps a PEN circuit; the earthing code `regNe` and
// the LV/LV transformer flag `trBTBTAm` do not change the result.
void AffectPolNwCir(TRecCir& polCir, TPhase phAm, uint8_t regNe, bool trBTBTAm, bool penAm,
                    const TNormalSupplyKind& normale = {});

// The phases and PEN flag of the busbar fed by a circuit of conductors `contenu`.
void PolariteJdbAval(TContenu contenu, TPhase& phAm, bool& penAm);

} // namespace fer
