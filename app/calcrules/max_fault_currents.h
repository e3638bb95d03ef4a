#pragma once
// A circuit's earth-fault current at its full length and its maximum
// short-circuit currents.
//
// Sections in mm², currents in A.
#include <cstdint>

namespace fer {

class TConducteursCir;
class TProjectDocument;
struct TRecCir;

// Writes the circuit's earth-fault current ID and largest fault current
// IfMax for `nbPh` phase conductors of `sPh` and `nbPe` protective conductors
// of `sPe`; both 0 when no earth-fault current is taken for the circuit.
void CalculIDefautCir(TProjectDocument& doc, TRecCir& rec, int32_t nbPh, double sPh, int32_t nbPe, double sPe);
// The same with the circuit's conductors `k` already taken for `rec`.
void CalculIDefautCir(TProjectDocument& doc, TRecCir& rec, int32_t nbPh, double sPh, int32_t nbPe, double sPe,
                      const TConducteursCir& k);

// The circuit's largest short-circuit current, with `code` 1 three-phase or
// two-phase, 2 phase to neutral, 3 fault current; writes ICC3, Ik2Max,
// ICC1max, the non-limited peak (IpNonLimAval, kA), the minimum currents, ID
// and IfMax, and the peak of a busbar trunking it feeds. 0 (code 1) for a
// circuit fed through a variable-speed drive.
float CalculIccMaxCir(TProjectDocument& doc, TRecCir& rec, int32_t& code);

} // namespace fer
