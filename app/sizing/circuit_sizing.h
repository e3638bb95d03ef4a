#pragma once
// The per-circuit sizing procedure and the verification passes run after a
// feeder is calculated (protections of a board feeder, fault currents of a
// busbar-trunking feeder, upstream of an LV/LV transformer feeder). The
// procedure itself is not built yet: each marks the circuit "to recalculate"
// (state 2) and changes nothing else, so that no circuit passes for sized.
namespace fer {

class TProjectDocument;
struct TRecCir;

// Sizes the circuit record in place (protection choice and conductors).
void DimensionneCircuit(TProjectDocument& doc, TRecCir& rec, bool choixProt, bool choixCable);
// The verification pass of a board feeder's protections and of the board it feeds.
void VerifProtectionsCir(TProjectDocument& doc, TRecCir& rec, bool avecTableau);
// The verification pass of the short-circuit and fault currents at the end of a circuit.
void VerifCourantsDefautCir(TProjectDocument& doc, TRecCir& rec, bool flag);
// Copies the upstream earth-fault current data into the circuit for its supply mode.
void CopieIDefautAmont(TProjectDocument& doc, TRecCir& rec);
// The verification pass upstream of a circuit (an LV/LV transformer feeder).
void VerifAmontCir(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
