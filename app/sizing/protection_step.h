#pragma once
// The rules of the protection choice step of a circuit's sizing that follow
// the device choice: residual-current protection of socket-outlet circuits,
// the coordination advice and the single-pole breaking capacity in TN.
#include "protection/pole_arrangements.h"
#include "protection/voltage_columns.h"
#include "records/don_disj_cir.h"

#include <QString>

#include <bitset>
#include <cstdint>
#include <optional>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The voltage the current distribution's record gives its circuits (none
// when the record is neither a board, a transformer nor a busbar trunking).
std::optional<TSupplyVoltage> AlimentationAmont(const TProjectDocument& doc);
// What the voltage columns of breaking capacities are read with for the
// circuit `circuitMark` (its errors logged under that mark).
TVoltageColumnsEnv VoltageColumnsEnv(TProjectDocument& doc, const QString& circuitMark);

// What the pole choice reads of the upstream data, the standard and the
// options; the circuit's own inputs are left at their defaults.
TPolesInput EntreePoles(const TProjectDocument& doc);

// The design current and the first checks of a circuit before its protection
// is chosen; false when the sizing cannot go on (IErrDon says why).
bool InitCourantEtPolesCir(TProjectDocument& doc, TRecCir& rec, uint8_t mode);
// The protection choice step of a circuit: design current, allowed pole
// arrangements (into `poles`), the device chosen or checked through the
// protection choice, then the residual-current, coordination and single-pole
// rules. True when the sizing may go on. `codes` receives the pole codes the
// chosen device allows.
bool VerifDDRCoordination(TProjectDocument& doc, TRecCir& rec, TChampPoles& poles, int choix, uint8_t mode,
                          std::bitset<256>& codes);

// Socket-outlet circuits (receiver kind 2) under the standards that ask for
// it: a 30 mA residual-current device on the circuit or upstream, or the
// dispensation notice of a circuit above 32 A; "Différentiel 30 mA
// obligatoire (C47)" otherwise.
void VerifDDRPriseCourant(TProjectDocument& doc, const TRecCir& rec);
// The advice to check the association of an upstream breaker or fuse with the
// circuit's switch or breaker when the circuit relies on cascading.
void ConseilCoordination(TProjectDocument& doc, const TRecCir& rec);
// A three-phase circuit whose upstream single-phase fault current `ik1` (A)
// exceeds its three-phase one: the advice to check the breaker's breaking
// capacity under the phase-to-neutral voltage (`disj`, the chosen breaker),
// or a switch's making capacity against the upstream single-phase peak.
void ConseilIkMonoTri(TProjectDocument& doc, const TRecCir& rec, double ik1, const TDonDisjCir& disj);
// A single-pole breaker chosen by hand on a single-phase TN circuit of 240 V
// at most must break the upstream earth-fault current, alone or by
// association; false with error 51 when it does not.
bool VerifPdCMonoTN(TProjectDocument& doc, const TRecCir& rec);

} // namespace fer
