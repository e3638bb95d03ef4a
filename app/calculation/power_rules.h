#pragma once
// Phase coefficients, compensated currents and the power of a current in the
// project's balance unit.
#include "records/shared_enums.h"

#include <cstdint>

namespace fer {

class TProjectDocument;

// 3 for three-phase contents (0-4, 7), √3 for two phases (8, 9), 1 otherwise.
double CoefPuissancePhases(TContenu contenu);
// The current without the reactive compensation (kvar) installed.
double CalculCourantCosPhi(double u, TContenu contenu, double cosPhi, double compensation, double i);
// Reactive power (kvar) that brings current `i` at voltage `u` from power
// factor `cosPhi1` to `cosPhi2`; 0 when either factor lies outside (0, 1]
// (no compensation can be computed from it).
double CalculCompensation(TContenu contenu, double u, double i, double cosPhi1, double cosPhi2);
// True when the project's normal supply gives direct current (a battery, or
// the direct-current frequency): the frequency of the standard a calculation
// loads, known whether a calculation runs or not.
bool SourceNormaleContinue(const TProjectDocument& doc);
// The power of current `i` in the project's balance unit (UniteElecBilan: 1
// the current itself, 2 kW, 3 W, 4 kVA, 5 VA, 6 kVA without cos φ); a
// direct-current project's power has no power factor.
double CalculIPhaseEquil(const TProjectDocument& doc, double u, TContenu contenu, bool monophase, double i, double cosPhi);

} // namespace fer
