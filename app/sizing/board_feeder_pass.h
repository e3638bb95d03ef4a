#pragma once
// The pass run after a circuit feeding a board is sized: the board's feeder
// references against the circuit's supply mode, its contents, voltages,
// impedances and short-circuit currents from the circuit's end, the check of
// a board fed by two incompatible circuits, then the choice or check of the
// board's incoming device on the side the circuit feeds, and the board's
// balance.
namespace fer {

class TProjectDocument;
struct TRecCir;

// Updates the board fed by `rec` (FRecFer.Aval, a board record; the caller
// writes it back) and the circuit's state and neutral sections. `actif`
// passes on to the contents rule of a board fed on both sides. The board's
// forced-device flags come back as they were on every exit.
void VerifProtectionsCir(TProjectDocument& doc, TRecCir& rec, bool actif);

} // namespace fer
