#pragma once
// The checks of the protective device of a circuit while it is calculated:
// the device retained applied to the circuit, its short-circuit setting and
// the check at switch-on, the current its limitation lets through, and the
// three-phase current a two-phase circuit takes in IT.
#include "calcrules/voltage_drop_sizing.h"
#include "protection/choice_dialog_params.h"
#include "records/curve_record.h"
#include "records/device_records.h"
#include "records/don_disj_cir.h"
#include "records/rec_cir.h"
#include "records/shared_enums.h"

#include <bitset>

namespace fer {

class TProjectDocument;

// Applies the device retained (`params`) to the circuit: reference, breaking
// capacity, settings fitted to its ranges, families, rating, poles and the
// residual-current settings; `mode` 1 brings a forced, undelayed delay into
// the device's range instead of keeping it.
void VerifPouvoirCoupure(TProjectDocument& doc, TRecCir& rec, const TParamDlg& params, int mode);

// The pole code the circuit's protection keeps once its conductors are sized
// (the caller stores it in CtrlX1.ProtNeutre): `poles` the ordered pole list
// of the circuit, `codes` the codes the chosen device allows (none: every code
// of the list), `previous` the code chosen before the sizing. A neutral too
// small for its current (a forced section) asks for a pole that detects
// overcurrent in the neutral; a code that cannot be kept is told in the log.
int VerifPolesProtection(TProjectDocument& doc, TRecCir& rec, const TChampPoles& poles, const std::bitset<256>& codes,
                         int previous);

// The short-circuit setting (A) to use for the breaker `dis` of the circuit,
// below the upstream breaker's threshold when it can be, and, when
// `verifierDemarrage`, the warning that the circuit may trip at switch-on.
double VerifDeclenchementDemarrage(TProjectDocument& doc, TRecCir& rec, const TTypDIS& dis, bool verifierDemarrage);

// The device under calculation brought into the circuit (families, rating,
// settings; the contactor and thermal relay of kinds 6, 8 and 9), its curves
// read into the calculation record, and the errors C11 and C50 reported once
// through `deja`. Returns `value`.
bool VerifIntensiteProtection(TProjectDocument& doc, TRecCir& rec, bool value, TErreursSignalees& deja);

// The current let through by a device of kind `kind` with limitation curve
// `curve` for the prospective current `ik` (in the unit of `ik`): limited
// when `forceLimitation`, or when the options ask for it (breakers, fuses);
// a breaker without curve (number 0) limits nothing.
double CorrigeCourantRecepteur(const TProjectDocument& doc, int kind, const TDataCourbe& curve, bool forceLimitation,
                               double bound, float ik);

// A two-phase circuit in IT takes the upstream three-phase maximum current
// (side 1 normal, 2 the larger of both, 3 backup); any other circuit `current`.
float GetIccTriAmontIT(const TProjectDocument& doc, int side, TContenu contenu, float current);

} // namespace fer
