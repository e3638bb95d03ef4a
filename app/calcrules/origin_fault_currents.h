#pragma once
// The fault currents of a circuit's phase-to-PE (or phase-to-earth) loop at
// one length along it, normal and backup network, maximum and minimum: the
// circuit's earth-fault current ID and its largest fault current IfMax.
//
// Lengths in m, sections in mm², currents in A.
#include <QString>
#include <cstdint>

namespace fer {

class TConducteursCir;
class TProjectDocument;
struct TRecCir;

// The loop currents of both networks: maximum (cold conductors, c max) with
// their peak factor and peak, and minimum (hot conductors, c min).
struct TIccAmont {
    float IfMaxN = 0, IfMaxS = 0; // maximum fault currents
    float IdN = 0, IdS = 0;       // minimum fault currents
    float KappaN = 0, IpN = 0, KappaS = 0, IpS = 0;
};

// The currents of the loop from the supply to `length` m along circuit `rec`
// for `nbPh` phase conductors of `sPh` and `nbPe` protective conductors of
// `sPe` (`noKan`: without the busbar trunking the circuit feeds;
// `secondBTBT`: the loop at the secondary of the LV/LV transformer it feeds).
// A network the circuit does not use keeps its values in `io` (values not
// finite or at most 0.1 are cleared first). ID, the smallest positive minimum,
// is rounded down to the calculation record's step (TolCCDisj) plus 0.001, as
// are the minimum currents of the networks used. With `store` ID and IfMax go
// into the circuit. The circuit's contents lose their PE when an earth
// network carries the fault; the calculation record keeps the largest peak
// (IpFaultAval).
void CalculIccAmont(TProjectDocument& doc, TRecCir& rec, int32_t length, bool noKan, int32_t nbPh, double sPh,
                    int32_t nbPe, double sPe, TIccAmont& io, bool secondBTBT, bool store);
// The same with the circuit's conductors `k` already taken for `rec`.
void CalculIccAmont(TProjectDocument& doc, TRecCir& rec, int32_t length, bool noKan, int32_t nbPh, double sPh,
                    int32_t nbPe, double sPe, TIccAmont& io, bool secondBTBT, bool store, const TConducteursCir& k);

// True when busbar trunking `repKan` exists and the circuit feeding it exists
// and has an earth network.
bool IsKanaAmontResTerre(TProjectDocument& doc, const QString& repKan);

// `value` rounded to the nearest multiple of `step` (1 when 0; halves to the
// even multiple), plus 0.001; values at most 0.1 stay.
double ArrondiCourantDefaut(double value, double step);

} // namespace fer
