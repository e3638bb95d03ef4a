#pragma once
// The current a short circuit downstream of a UPS really draws: the UPS's
// own capability (its units × the multiples of the kind), the current
// through the UPS impedance and the network (bypass) current, with the code
// of the rule that decided stored for the kind.
#include "records/cir_parts.h"
#include "records/rec_cir.h"
#include "records/tt_rec.h"

#include <cstdint>

namespace fer {

class TProjectDocument;

// Rule codes stored per short-circuit kind.
enum TCodeModeASI : uint8_t { maUPSMax = 1, maUPSMin = 2, maImpedanceASI = 3, maReseau = 4 };

// The UPS rules of the C15 500 editions apply: `passer`, the project's
// calculation guide, or its option CalculsSuivantC15500.
bool IsASI15500(const TProjectDocument& doc, bool passer);

// Stores `code` in the slot of short-circuit kind 1-8 (other kinds: nothing).
void StockeModeASI(int kind, uint8_t code, TModeFncASI& modes);

// Fills the project's UPS check values of kind 1-8 for a path (1 or 2 the
// normal one, other the backup one).
void StockeResASI(TProjectDocument& doc, int kind, int path, float inet, float ilim, float r, float x);

// Short-circuit current of kind 1-8 downstream of the UPS of `path` (1
// normal, 3 backup; other: one unit) from its multiples nMax, nMin (A per
// unit), the network current `inet`, the UPS-impedance current `ilim` and its
// loop r, x. Without inet, nMax or nMin nothing changes; otherwise `ik` is
// written and the rule's code stored in the circuit (`inCircuit`) or in the
// distribution record's side.
void CalculIkASI(TProjectDocument& doc, bool inCircuit, int kind, TTRec& distribution, TRecCir& circuit, float nMax,
                 float nMin, int path, float inet, float ilim, float r, float x, float& ik);

} // namespace fer
