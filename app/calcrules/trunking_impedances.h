#pragma once
// Impedances of the busbar trunking a circuit feeds: taken from its catalogue
// type into the calculation record, and the one a fault loop goes through.
// Resistances and reactances in Ω.

namespace fer {

class TProjectDocument;
struct TRecCir;

// A trunking type's impedances per km, as its catalogue gives them: 0 at
// 20 °C, 1 and 2 at the second and third temperature cases.
struct TImpedKan {
    float R0Ph = 0, R0PhPh = 0, R0PhN = 0, R0PhPe = 0;
    float R1Ph = 0, R1PhPh = 0, R1PhN = 0, R1PhPE = 0;
    float R2PhPh = 0, R2PhN = 0, R2PhPe = 0;
    float XPh = 0, XPhPh = 0, XPhN = 0, XPhPE = 0;
};

// Clears the trunking impedances of the calculation record and, for a
// catalogue type above 0, fills them for the length of the downstream
// trunking (FRecFer.Aval), the reactances by the supply frequency.
void CalculRXKana(TProjectDocument& doc, int type, const TImpedKan& perKm);
// The impedances of catalogue item `index` (1-based, of the ".kas" catalogue
// for distribution type 5) for the downstream trunking's length; index 0
// clears them. With `pen` (3P+PEN contents) the PE loop goes through the
// item's PEN bar.
void CalculZKana(TProjectDocument& doc, int index, bool pen, int type = 1);
// The trunking resistance of a fault loop of `kind` (3 phase to PE, 11 phase
// to phase, 12 phase to neutral, 13 phase to neutral at 20 °C, others phase
// to phase at 20 °C); 0 unless the circuit feeds a busbar trunking.
double CalculZBoucleKana(const TProjectDocument& doc, const TRecCir& rec, int kind);

} // namespace fer
