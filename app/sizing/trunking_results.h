#pragma once
// The results a busbar trunking takes from the circuit that feeds it: the
// voltage drop at its end, its overload and peak-current conditions and the
// thermal stress of its bars.
namespace fer {

class TProjectDocument;
struct TRecCir;

// The voltage drop (%) at the end of the busbar trunking the circuit feeds
// (FRecFer.Aval): the circuit's own drop and the drop upstream (a drive's
// when there is one) make the trunking's upstream drop; 0 when the circuit
// feeds no trunking.
double ChuteTensionFinKan(TProjectDocument& doc, TRecCir& rec);
// The compliance results of the fed trunking (FRecFer.Aval) of a trunking
// feeder, `kanIndex` being the trunking type chosen: voltage drop (state 4
// with its error when above the limits), overload values, peak current and
// the thermal stress of the phase, neutral and PE bars. `withLimitation`
// adds the protection's let-through energy. Nothing for another circuit.
void ResultatsKanCir(TProjectDocument& doc, TRecCir& rec, int kanIndex, bool withLimitation);

} // namespace fer
