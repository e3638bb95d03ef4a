#pragma once
// The breaking-capacity compliance flags of a circuit's protection, set once
// its device and the short-circuit currents at its place are known.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Sets PdC_Ik, PdCFilia_Ik, PdCMono_Ik and ConformiteIcuUniAsso (each true when
// the device does not comply) and, with `report`, warns when the breaking
// capacity could not be verified. A breaking capacity of 0 is one that the
// catalogue does not give: the flags keep their rules and the circuit is
// reported as not verified, whatever its device kind.
void VerifPouvoirCoupure(TProjectDocument& doc, TRecCir& rec, bool report);
// True when the second byte of a code array is 1.
bool IsDeuxiemeCode1(const uint8_t* codes);
// The warning of a breaking capacity that was not verified.
const char* TextePdCNonVerifie();

} // namespace fer
