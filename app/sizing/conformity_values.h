#pragma once
// The compliance values of a sized circuit: the overload setting that counts
// and the overload conditions, the voltage-drop thresholds, the touch voltage
// and disconnection times, and the thermal stress of its conductors.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;

// The device that counts for the overload protection of a circuit.
struct TDonneesSurcharge {
    int kind = 0;
    double rating = 0, setting = 0, incc = 0, derated = 0;
};
// For a circuit without an overload device of its own: the upstream device
// (thermal position 2), the fed board's forced incoming device (position 3),
// the drive's current, else Ib × KSurC. `d` holds the circuit's own data in.
void DonneesProtSurcharge(const TProjectDocument& doc, const TRecCir& rec, TDonneesSurcharge& d);
// The forced incoming device of the board a board feeder feeds (FRecFer.Aval),
// normal side for supply modes 1 and 2, backup for 3; kind 15 when none counts.
void DonneesProtArriveeTab(const TProjectDocument& doc, int typRecepteur, int modeCir, TDonneesSurcharge& d);
// Fills the circuit's compliance record; `kanIndex` is the trunking the sizing chose.
void CalculConformiteCir(TProjectDocument& doc, TRecCir& rec, int kanIndex);

// One conductor's thermal stress (energies in A²s, times in s, currents in A):
// `i2tMax` in and out, the flags out. An unknown time (negative) counts as
// failing. A fuse flags its minimum-current stress only beyond 5 s.
struct TContrainteConducteur {
    bool fusible = false;
    bool etatCalcule = false; // the circuit's state is not 0
    double ks2 = 0;
    double tMax = 0, tMin = 0, tAmont = 0;
    double iMax = 0, iMag = 0, iMin = 0, iAmont = 0;
    double i2tMax = 0, i2tMin = 0;
    bool flagMin = false, flagMag = false, flagMax = false;
};
void CompareContrainteThermique(TContrainteConducteur& c);

} // namespace fer
