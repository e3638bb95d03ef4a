/*
 * Fills the phase-to-phase, phase-to-neutral and phase-to-PE loops of a supply from its record.
 * Each set is chosen on its own, and the phase-to-PE choice is then partly overwritten at the end.
 * R0 and X0 values serve the largest currents, the others the least.
 */
#include "calcrules/supply_loop_sets.h"

#include "records/rec_source.h"

#include <cmath>

namespace fer {

namespace {

uint8_t C(TContenu c) { return static_cast<uint8_t>(c); }
bool Mono(TContenu c) { return C(c) == 5 || C(c) == 6 || C(c) == 10 || C(c) == 11; }

} // namespace

TSrce BouclesSourceVues(const TRecSource& g, bool viaTransfo, TContenu polesPrim, bool delta)
{
    const uint8_t p = C(polesPrim);
    const bool triPrim = viaTransfo && !Mono(polesPrim);
    const uint8_t nat = C(g.NatureAlim);
    TSrce s;
    // 1. Phase-phase.
    if (!viaTransfo || (p >= 1 && p <= 4) || (p >= 7 && p <= 9)) {
        const float k = (nat == 8 || nat == 9) ? float(std::sqrt(3.0) / 2) : 1.0f;
        s.R0PhPh = g.NatSource == 8 ? g.R0PhPhG : k * g.R0PhPhG;
        // XPhG covers one phase and the loop takes two: 0.010 Ω gives 0.020, or about 0.0173 for
        // contents 8 and 9.
        s.X0PhPh = 2 * k * g.XPhG;
        s.R1PhPh = g.R1PhPhG;
        s.XPhPh = g.XPhPhG;
    } else {
        s.R0PhPh = g.R0PhNG, s.X0PhPh = g.XPhNGMin, s.R1PhPh = g.R1PhNG, s.XPhPh = g.XPhNG;
    }
    // 2. Phase-neutral: behind a delta transformer the neutral is its own.
    if (triPrim && delta)
        s.R0PhNe = g.R0PhPhG, s.X0PhNe = 2 * g.XPhG, s.R1PhNe = g.R1PhPhG, s.XPhNe = g.XPhPhG;
    else
        s.R0PhNe = g.R0PhNG, s.X0PhNe = g.XPhNGMin, s.R1PhNe = g.R1PhNG, s.XPhNe = g.XPhNG;
    // 3. Phase-PE.
    enum { PE, NE, PH } set;
    // The first match wins, so the order counts: without a transformer, contents 2 take the PE set
    // under Schema 3 but the neutral set under Schema 1.
    if (!viaTransfo && nat != 7 && g.Schema != 1 && g.Schema != 4)
        set = PE;
    else if ((nat == 2 || (nat >= 4 && nat <= 7)) && !triPrim)
        set = NE;
    else if ((nat == 1 || nat == 2 || nat == 5 || nat == 9 || nat == 11) && !delta)
        set = PE;
    else if (nat == 7 && !delta)
        set = NE;
    else
        set = PH;
    switch (set) {
    case PE: s.R0PhPe = g.R0PhPeG, s.X0PhPe = g.XPhPeMinG, s.R1PhPe = g.R1PhPeG, s.X1PhPe = g.XPhPeG; break;
    case NE: s.R0PhPe = g.R0PhNG, s.X0PhPe = g.XPhNGMin, s.R1PhPe = g.R1PhNG, s.X1PhPe = g.XPhNG; break;
    case PH: s.R0PhPe = g.R0PhPhG, s.X0PhPe = 2 * g.XPhG, s.R1PhPe = g.R1PhPhG, s.X1PhPe = g.XPhPhG; break;
    }
    // A protective conductor of the supply's own outside IT: its reactances.
    if (!viaTransfo && (nat == 1 || nat == 2 || nat == 5 || nat == 7 || nat == 9 || nat == 11) && g.Schema != 1 &&
        g.Schema != 4) {
        // This changes contents 7 only, which keep the neutral's resistances but take the PE
        // reactances; the other contents listed already have the PE set.
        s.X1PhPe = g.XPhPeG;
        s.X0PhPe = g.XPhPeMinG;
    }
    return s;
}

} // namespace fer
