#pragma once
// Currents and loops of a supply from its impedances, and the loop of a
// supply given by its short-circuit currents.
namespace fer {

class TProjectDocument;

// U / √(R² + X²) (A for V and Ω); 0 when both parts are at most 1e-6 or the
// result is not finite.
double IkDepuisRX(double x, double r, double u);

// The loop (x, r) of a network that gives the current `ik` (A) at voltage
// `u` with the factor `c`: from the peak factor ip / ik under a marine
// standard (`kappa` receives it), else from the short-circuit power factor
// of ik. Both 0 unless ik > 0.
void RXDepuisIk(const TProjectDocument& doc, bool marine, double& kappa, double& x, double& r, double ip, double ik,
                double u, double c);

} // namespace fer
