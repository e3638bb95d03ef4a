#pragma once
// The pass run after a circuit feeding a busbar trunking is sized: the
// trunking's catalogue header, upstream impedances and drop, phase and earthing
// flags, short-circuit and fault currents at its head and end for each supply
// side and its allowed and available current; then the copy of its earth-fault
// currents back into the circuit.
namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecCan;
struct TRecKan;

// Updates the trunking fed by `rec` (FRecFer.Aval, a trunking record).
// `conseilHarmoniques`: the information for a harmonic-rich receiver is given.
void VerifCourantsDefautCir(TProjectDocument& doc, TRecCir& rec, bool conseilHarmoniques);
// The upstream values of one side (`secours`) of trunking `k` from the
// circuit's conductors and that side's upstream references in `can`, with the
// circuit's earth network (`rte`, `r1te`, `xte`, Ω); both sides take the
// two-phase reactance as a fed board does (the phase conductor twice).
void ImpedancesAmontKana(const TRecCan& can, TRecKan& k, bool secours, double rte, double r1te, double xte);
// The trunking's head fault current and earth-fault current into the circuit
// (IfMax, ID) by its supply mode: on both sides the larger IfMax, the smaller ID.
void CopieIDefautAmont(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
