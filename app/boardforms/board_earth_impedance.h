#pragma once
// The upstream earth-fault impedance a board's supply shows on its
// impedance page.
#include "records/cir_parts.h"

#include <QString>

namespace fer {

// The display format of the board's upstream impedances.
QString UpstreamImpedanceFormat();
// The text of a supply's upstream earth-fault impedance: with a measured earth
// network the measured impedance, else that of the loop's resistance `r1` and
// reactance `x`, both in `format`.
QString ZPhTeAmText(const TResTerre& earth, float r1, float x, const QString& format);

} // namespace fer
