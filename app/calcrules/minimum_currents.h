#pragma once
// The minimum short-circuit currents at a circuit's end (phase to neutral,
// two-phase, three-phase) and the least current its protective device must
// clear.
//
// Currents in A.
#include <cstdint>

namespace fer {

class TConducteursCir;
class TProjectDocument;
struct TRecCir;

// The minimum currents of both networks.
struct TIccMin {
    float I1MinN = 0, I1MinS = 0; // phase to neutral
    float I2MinN = 0, I2MinS = 0; // two-phase
    float I3MinN = 0, I3MinS = 0; // three-phase
};

// Minimum three-phase currents from the two-phase ones (2 / √3 of them) for
// three-phase contents, 0 otherwise.
void CalculIcc3Min(const TProjectDocument& doc, const TRecCir& rec, bool store, float i2MinN, float i2MinS,
                   float& i3MinN, float& i3MinS);

// The minimum currents at the circuit's full length for the networks it uses
// (values in `io` not finite or below 0.1 are cleared first), each replaced by
// what a UPS found upstream on that side can deliver; the phase-to-neutral and
// two-phase ones rounded down to the step TolCCDisj (1 when 0) plus 0.001.
// `store` passes on to the UPS rule (its code goes into the circuit).
void CalculIccMinASI(TProjectDocument& doc, TRecCir& rec, bool store, TIccMin& io);
// The same with the circuit's conductors `k` already taken for `rec`.
void CalculIccMinASI(TProjectDocument& doc, TRecCir& rec, bool store, TIccMin& io, const TConducteursCir& k);

// Writes ICC1, ICC2Min and DataASI.Ik3Min of the circuit for its supply mode
// (both networks: the smaller of each).
void CalculIccMinCir(TProjectDocument& doc, TRecCir& rec);

// The least current the protection must clear (also writes the minimum
// currents, ID and IfMax of the circuit): the two-phase or three-phase
// minimum (code 1), the phase-to-neutral minimum (code 2) or, with `withID`
// or under a DC battery, the earth-fault current when smaller and the circuit
// is not protected by a residual-current device (code 3).
double IccMinProtection(TProjectDocument& doc, TRecCir& rec, int32_t& code, bool withID);

} // namespace fer
