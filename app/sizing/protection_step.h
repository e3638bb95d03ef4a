#pragma once
// The rules of the protection choice step of a circuit's sizing that follow
// the device choice: residual-current protection of socket-outlet circuits,
// the coordination advice and the single-pole breaking capacity in TN.
namespace fer {

class TProjectDocument;
struct TRecCir;

// Socket-outlet circuits (receiver kind 2) under the standards that ask for
// it: a 30 mA residual-current device on the circuit or upstream, or the
// dispensation notice of a circuit above 32 A; "Différentiel 30 mA
// obligatoire (C47)" otherwise.
void VerifDDRPriseCourant(TProjectDocument& doc, const TRecCir& rec);
// The advice to check the association of an upstream breaker or fuse with the
// circuit's switch or breaker when the circuit relies on cascading.
void ConseilCoordination(TProjectDocument& doc, const TRecCir& rec);
// A single-pole breaker chosen by hand on a single-phase TN circuit of 240 V
// at most must break the upstream earth-fault current, alone or by
// association; false with error 51 when it does not.
bool VerifPdCMonoTN(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
