#pragma once
// The cost of the Joule losses of a circuit from its cumulated loss curve.
#include "records/joule_losses.h"
#include "records/shared_enums.h"

#include <cstdint>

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

// Resistance (Ω) of `n` conductors in parallel of `s` mm² over `l` m for the
// Joule losses: copper (metals 1 and 3) 18.51, aluminium (2 and 4) 29.41
// Ω·mm²/km, times 1.28; 0 without length, conductor or section.
float ResistanceConducteurPJ(float l, int n, uint8_t ame, float s);
// The losses (Wh) of years 1 to `annees` at current `i` (A) with the loss
// factor `f` (%) and the yearly growth `taux` (%) of the load, for the
// conductors of the contents (phase resistance `rp`, neutral `rn`, Ω): yearly
// with `parAn`, else cumulated.
void CalculPertesJouleAnnees(TContenu contenu, int typeHarmoniq, bool neCharge, TDataCourbeEfficaciteEnergetique& out,
                             bool parAn, int annees, float taux, float rn, float rp, float f, float i);
void RazCourbePJ(TDataCourbeEfficaciteEnergetique& curve);
// Clears the four curves, both mean powers, the decrease and the alternative's name.
void RazPertesJoule(TPertesJoule& rec);

} // namespace fer
