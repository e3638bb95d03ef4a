#pragma once
// Correction factors set with a circuit's installation method and cable: the
// grouping coefficient of the method computed on default grouping data, the
// conductor arrangement deduced from the cable family, and the overload
// coefficient of a capacitor bank.
#include "records/cir_parts.h"
#include "records/shared_enums.h"

#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The grouping data under which a method's coefficient is given by default:
// `p` with its grouping fields set to those data.
TCirParal GroupementParDefaut(TCirParal p);

// The grouping coefficient (DataSais.KN) of the circuit's method and
// arrangement on default grouping data; the circuit's own grouping data are
// kept. Without the standard's coefficient file a modifiable project warns.
void ChargeCoefModePose(TProjectDocument& doc, TRecCir& rec);
// The same for a method alone (a style); `kn` is left as it is without the file.
void ChargeCoefModePoseStyle(TProjectDocument& doc, const QString& pose, float& kn);
// The proximity coefficient of an EV-charging link laid by `pose`, from the
// standard's coefficient file in automatic mode. Without the file `kn` stays
// and a modifiable project logs the warning.
void CoefProxiPoseKana(TProjectDocument& doc, const QString& pose, float& kn);
// The circuit's arrangement, else the one its cable family implies.
TModePol GetCabModeCir(const TProjectDocument& doc, const TRecCir& rec);
// The overload coefficient KSurC of a capacitor bank from its protection and power.
void InitKSurCCondensateur(TRecCir& rec);

} // namespace fer
