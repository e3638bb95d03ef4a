#pragma once
// The minimum two-phase fault current at the end of a three-phase circuit
// fed through an LV/LV transformer or a UPS, for each supply.
namespace fer {

class TProjectDocument;
struct TRecCir;

// The minimum two-phase current (A) at the end of the circuit on the normal
// side (`mode` 1 or 2) and the backup side (2 or 3), from the circuit's
// conductors, the trunking it feeds, the reference impedances of the
// calculation record and each side's source seen through its LV/LV
// transformers; behind a UPS limited by what its units deliver. Values below
// 0.1 A count as 0; contents that are not three-phase give 0 on both sides.
// Results are rounded down to the breakers' tolerance step.
void CalculIk2MinBTBT(TProjectDocument& doc, const TRecCir& rec, int mode, double& backup, double& normal);

} // namespace fer
