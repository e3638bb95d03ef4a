#pragma once
// The supply's part of a phase-to-PE (or phase-to-earth) fault loop: the
// resistance and reactance (Ω) a loop takes from the supply's loops, by the
// supply's contents, the earthing system, a UPS or an LV/LV transformer on the
// way, and the multiplier of the least currents (the double fault in IT).
#include "calculation/upstream_records.h"
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecSource;

struct SourcePart {
    double g = 0, h = 0; // resistance, reactance
};

// What decides the supply's part of one loop.
struct LoopCase {
    bool aMin, normal, battery, useTerre, viaAsi, delta;
    uint8_t s, typeLastTransfo, couplage; // earthing system; the last LV/LV transformer's kind and coupling
    double ku, m;                         // voltage ratio to the supply; multiplier of the least currents
    TContenu natureAlim;                  // the supply's conductors
};

SourcePart PartSource(const TProjectDocument& doc, const LoopCase& k, const TSrce& src);

// The multiplier of a least current's loop below the supply for earthing
// system `s`: 1 in TN; 2 otherwise, where two faults (IT) close the loop.
inline double MultiplicateurBoucleMin(uint8_t s) { return s == 3 ? 1 : 2; }

// The least fault loop at the main board of supply `g` (normal or backup),
// its circuits' loop at the board itself: the supply's loops as the board's
// circuits take them, the double fault's twice in IT. No loop in TT.
SourcePart BoucleDefautMinTableauPrincipal(const TProjectDocument& doc, const TRecSource& g, bool normal);

} // namespace fer
