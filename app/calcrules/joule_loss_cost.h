#pragma once
// The cost of the Joule losses of a circuit from its cumulated loss curve.
#include "records/joule_losses.h"

namespace fer {

// The number of years 1 to 40 whose value in Curve is positive.
int NbAnneesPertes(const TDataCourbeEfficaciteEnergetique& curve);

// The cost curve of a cumulated loss curve: with n := NbAnneesPertes (Input),
// the yearly losses D(j) := Input(j) - Input(j - 1) for j = 1..n cost
// C(j) := round((1 + A/100)^(j - 1) x E / 1000 x D(j)) (half to even), A the
// yearly price increase in percent and E the price of one kWh. Output gets C
// itself when Yearly is set, else its sums cumulated over j = 1..n; its
// other values are 0.
void CalculPertesJoule(const TDataCourbeEfficaciteEnergetique& input, bool yearly,
                       TDataCourbeEfficaciteEnergetique& output, float a, float e);

} // namespace fer
