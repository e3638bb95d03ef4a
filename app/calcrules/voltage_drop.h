#pragma once
// Voltage drops: the standard's limits, the drop at a circuit's origin, the
// drop along its cable or the busbar trunking it feeds (the exact phasor drop
// of a series impedance, on the phase-to-neutral voltage Uo with the factor b
// of the contents), at motor starting, and the circuit's total.
// Drops in % of the voltage at the origin, voltages in V, currents in A.
#include <QString>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The standard's limit for a receiver kind (public or private supply); `defaut` without a supply.
double GetDUMaxOption(const TProjectDocument* doc, int typRecepteur, double defaut);
// Drop along the busbar trunking upstream of the circuit (FRecFer.Amont).
double CalculDUKana(const TProjectDocument& doc);
// Drop at the circuit's origin; 0 when its drop is not checked.
double DUAmontCir(const TProjectDocument& doc, const TRecCir& rec);
// The circuit's total drop; writes DeltaUFinLig and DeltaUV (0 without the check).
double CalculDUCir(TProjectDocument& doc, TRecCir& rec, bool flag);
// Warns when the diversity factor is below the one of a single receiver at the end.
void VerifDURepartie(TProjectDocument& doc, const TRecCir& rec, bool dialog);

// Voltage U of the calculation and the phase-to-neutral voltage Uo of the drops.
void GetTensionsDU(const TProjectDocument& doc, const TRecCir& rec, double& u, double& uo);
// Distribution factor of receivers spread along the line.
double CoefRepartitionRecepteurs(const TRecCir& rec);
// sin(acos(cosPhi)) with cosPhi clamped to [-1, 1], the sine the drops use.
double SinusPhi(double cosPhi);
// The drop of `n` conductors in parallel of section `s` at current `i` and power factor `cosPhi`.
double CalculChuteTension(TProjectDocument& doc, const TRecCir& rec, int n, bool forcedPE, bool trunking, double& u,
                          double cosPhi, double i, double s);
double ChuteTensionConducteurs(TProjectDocument& doc, int n, const TRecCir& rec, bool trunking, double& u, double factor,
                               double cosPhi, double s);
// The running drop of the circuit, stored into CtrlX2.DUCir.
double ChuteTensionCir(TProjectDocument& doc, int n, TRecCir& rec, double s);
// The drop at motor starting (receiver kinds 1, 3 and 5), with its warning.
double ChuteTensionDemarrage(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
