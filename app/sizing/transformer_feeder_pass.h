#pragma once
// The pass run after a circuit feeding an LV/LV transformer is sized: the
// upstream network referred to the secondary voltage, the short-circuit and
// fault currents at the secondary of each supply side and the allowed and
// available current of the transformer (FRecFer.Aval).
namespace fer {

class TProjectDocument;
struct TRecCir;

// Updates the transformer fed by `rec` (FRecFer.Aval, a board record) and the
// calculation record's voltage ratios; a transformer voltage of 0 gives the
// circuit state 2, error 27. The supplies' source impedances of the upstream
// data are changed only while it runs (they come back on every exit).
void VerifAmontCir(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
