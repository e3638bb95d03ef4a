#pragma once
// The current arithmetic of the phase balancing and of the power balance:
// loads are current magnitudes at a power factor, summed per phase as active
// and reactive parts (Single arithmetic).
#include "document/balance_state.h"
#include "records/shared_enums.h"

#include <QString>

namespace fer {

// Groups of conductor contents.
bool EstTriphase(TContenu c);   // 1 to 4 and 7
bool EstMonophase(TContenu c);  // 5, 6, 10, 11
bool EstBiphase(TContenu c);    // 8, 9
bool EstMonoOuBi(TContenu c);   // 5, 6, 8 to 11

// The reactive part of a current at power factor `cos`: I sin(arccos cos).
float PartReactive(float i, float cos);

// Adds the load (I at cos; a capacitor takes I off the reactive part) to `in`
// into `out`. The magnitude follows the parts; a reactive part that a
// capacitor made negative leaves the active part alone as the magnitude.
void AjouteCumul(bool capa, const TCumul& in, TCumul& out, float cos, float i);
// The same load on each of the three phases.
void AjouteTriphase(TCumulLig& cumul, bool capa, float i, float cos);
// Per phase, the vector sum of a and b.
void SommeCumulLig(const TCumulLig& a, const TCumulLig& b, TCumulLig& out);
// Per phase, (I[k] at cos[k]) plus cumul's phase k written back into I and cos.
void AjouteIPhases(const TCumulLig& cumul, float i[3], float cos[3]);
// The magnitudes and power factors of the three phases.
void CumulVersIPhases(const TCumulLig& cumul, float i[3], float cos[3]);
// Adds (I at cos) to (itot at costot), both given as magnitude and power factor.
void AjouteICos(float& itot, float& costot, float cos, float i);
// The load on the phases its text and contents give, in a cleared `out`.
void AjouteCharge(const QString& phases, TContenu contenu, bool capa, TCumulLig& out, float cos, float i);
// The most loaded phase (0-based); on a tie the higher phase number.
int PhaseLaPlusChargee(const TCumulLig& cumul);

} // namespace fer
