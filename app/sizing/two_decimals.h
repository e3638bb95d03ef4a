#pragma once
// A number written with two decimals as QString::number(v, 'f', 2) writes it,
// without going through the locale's conversion: the selectivity limit of
// each circuit is written so.
#include <QString>

namespace fer {

// Appends to `out` the characters QString::number(v, 'f', 2) gives for `v`:
// the exact binary value rounded to the hundredth, a half going up.
void AjouteDeuxDecimales(QString& out, double v);

} // namespace fer
