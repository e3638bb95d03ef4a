#pragma once
// The loops of a supply that a distribution's fault loops start from: its
// phase-to-phase, phase-to-neutral and phase-to-PE impedances (Ω, minimum and
// maximum currents), chosen from the supply's record by its conductors, its
// earthing system and an LV/LV transformer on the way.
#include "calculation/upstream_records.h"
#include "records/shared_enums.h"

namespace fer {

struct TRecSource;

// The three sets of `g`'s loops as a distribution sees them. `viaTransfo`: an
// LV/LV transformer stands between the supply and the distribution, its
// primary taking `polesPrim`; `delta`: that transformer (or the one being
// calculated) is delta-connected. The phase-to-earth loops are left at 0.
// Behind no transformer, in IT a fault to the PE at the main board closes
// through the neutral (or the phases when there is none): the double fault.
TSrce BouclesSourceVues(const TRecSource& g, bool viaTransfo, TContenu polesPrim, bool delta);

} // namespace fer
