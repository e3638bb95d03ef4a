#pragma once
// Derived fields of a circuit record kept consistent after its protection or
// its second device changed: the derating factors and the control device.
#include "records/rec_cir.h"

namespace fer {

// Resets the fuse derating factor where it does not apply and recomputes the
// cumulated factor KT x KN x KexP x KDesequil x KNeuCharge (single precision).
void UpdateKCumule(TRecCir& cir);
// The cumulated factor KT x KN x KexP x KDesequil x KNeuCharge of the record (single precision).
float KCumuleCir(const TRecCir& cir);
// Derives the control-device data from the protection base and the second
// device; true when any byte of the record changed.
bool UpdateCirCdeData(TRecCir& cir);
// Clears the second device and the control-device data.
void ClearCirCdeData(TRecCir& cir);

} // namespace fer
