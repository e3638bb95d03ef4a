#pragma once
// Resistance, reactance, zero-sequence and phase-to-PE reactance of a
// transformer or generator supply from its rated data or a catalogue item.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;

struct TZGroupe {
    double R = 0, X = 0, Xpe = 0, X0 = 0; // Ω
};

// `caract` how the characteristics are given (1 catalogue, 4 losses, 5 the
// impedances entered in `z`), `u` the voltage (V), `numCatalogue` the 1-based
// transformer of the project's catalogue (0 none), `s` the rated power (kVA),
// `ucc` and `ukr0` per cent, `pkrt` load losses (kW), `couplage` 1 Dyn, 2 Yyn,
// 3 Dzn, 4 with a zero-sequence voltage (forced to 1 where it cannot apply).
// False, with R = X = Xpe = 0, when the data give no impedance (a loss
// resistance above the short-circuit impedance): the supply stays to
// recalculate. No power or voltage: zero impedances and true.
bool CalculZGroupe(TProjectDocument& doc, uint8_t caract, int16_t u, int numCatalogue, double s, double ucc,
                   double pkrt, bool forceCouplage1, TContenu contenu, uint8_t& couplage, TZGroupe& z, double ukr0);

} // namespace fer
