#pragma once
// The thermal-stress notices of a sized circuit: for each conductor and at
// two fault currents, the energy its protection lets through against what the
// conductor withstands, and the notice when the curve needed is missing.
#include <QString>

#include <bitset>

namespace fer {

class TProjectDocument;
struct TRecCir;

// Conductors of the checks.
enum : int { kCondPhase = 1, kCondNeutre = 2, kCondProtection = 3 };

// The notice for one conductor (`n` cables of `section` mm²) at fault current
// `current` (A) into `text`; empty when the conductor withstands the energy or
// the curve the comparison needs is there. A clearing time that cannot be read
// never passes: the comparison fails and the missing curve is named.
void VerifContrainteThermiqueCond(TProjectDocument& doc, TRecCir& rec, int n, QString& text, int conducteur,
                                  double section, double current);
// The notices of the phases, the neutral and the PE of a circuit protected by
// a breaker, at the fault currents of its origin and of its end, then
// "Vérifier le temps de fonctionnement ou la limitation du dispositif de
// protection." (help 264) when one was given.
void VerifContraintesThermiques(TProjectDocument& doc, TRecCir& rec);
// The short-circuit protection of the PE, the neutral and the phases in that
// order (IsPeProt, C10 notice, the neutral's pole code), then the thermal-stress
// notices of a circuit that computes short circuits. `codes` holds the pole
// codes the chosen device allows.
void VerifProtectionCC(TProjectDocument& doc, TRecCir& rec, const std::bitset<256>& codes);
// The short-circuit currents at the circuit's end (cleared downstream of a drive).
void CalculIkFinCir(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
