#pragma once
// Checks that depend on the supply feeding a circuit: what a UPS upstream
// holds at the protection's operating time, and the codes a source kind allows.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecSource;
struct TRecTab;


// A UPS holding point passes when the protection's operating time `seconds`
// × 999.999, rounded, does not exceed the holding time `holdingMs`; an
// unknown time (negative) never passes.
bool PointMaintienASIPasse(double seconds, double holdingMs);
// The holding points of the UPS of each side for the fault currents the
// circuit's contents allow (three-phase, two-phase, phase-to-neutral, earth
// fault) against the operating time of its protection, as the UPS's
// operating mode asks: 0 no UPS, 1 a warning was raised, 2 selective. The
// selectivity current and time go into DataASI.
int VerifSelectiviteASI(TProjectDocument& doc, TRecCir& rec);
// The overload points A to E of the UPS of each side against the operating
// time of the circuit's protection: 0 no UPS, 1 a warning was raised, 2 selective.
int VerifSurchargeASI(TProjectDocument& doc, TRecCir& rec);
// The short-time withstand of the UPS against the operating time at its Icw;
// state 8 when the UPS does not hold (or the time cannot be read).
void VerifIcwASI(TProjectDocument& doc, TRecCir& rec);
// The generator checks of the incoming device of side `side` (1 normal, 3
// backup) of `board` fed by generator `src`: its short-circuit threshold below
// the alternator's transient current I'd, its trip time at I'd below the
// holding time T' (an unknown trip time fails), a delayed device with T'
// unknown. A failing check is warned and marks the source for recalculation.
void VerifTempsMaintienGenerateur(TProjectDocument& doc, TRecSource& src, const TRecTab& board, int side,
                                  double delayMs, double threshold, int protKind);
// A source characteristic code kept when the source kind allows it, else the kind's default.
uint8_t ValideCaractSource(uint8_t code, uint8_t sourceKind, bool hasName);
// The three flags of the calculation guide's UPS rules for a circuit.
void ParamGuideC15500(const TProjectDocument& doc, bool& f1, bool& f2, bool& f3, int value, int kind, int& subKind,
                      TContenu contenu);

} // namespace fer
