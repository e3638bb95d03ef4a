#pragma once
// The upstream data the device choice of the circuit sheet starts from: the
// voltage columns of the breaking capacities, the pole arrangements the
// circuit allows, its device files brought up to date, its voltage and the
// short-circuit data of the board or busbar trunking that supplies it. Also
// asked by the out-of-catalogue entry before it reads the circuit. No widget.
#include "protection/pole_arrangements.h"

namespace fer {

class TCirFormModel;
class TProjectDocument;
struct TRecCir;

struct TDonneesAmontProt {
    TPoleList PolesPossibles{}; // the allowed arrangements, the first one preferred
    float UnCir = 0;            // V, the circuit's voltage
};

// The voltage columns of the circuit's breaking capacities and the pole
// arrangements its protection may take under the supply upstream.
TPoleList PolesPossiblesCir(TProjectDocument& doc, TRecCir& rec);

// The voltage of a circuit from the distribution upstream that the document
// holds: phase-to-neutral, to the volt, for single-phase contents on a
// three-phase supply.
float TensionCircuit(const TProjectDocument& doc, const TRecCir& rec);

// Everything above on the sheet's circuit: a device neither forced nor locked
// nor out of the catalogues loses the family texts of its description, the
// device files are those of its kind, the upstream short-circuit data are
// read into the circuit.
TDonneesAmontProt SetDataAmontProt(TProjectDocument& doc, TRecCir& rec);
TDonneesAmontProt SetDataAmontProt(TCirFormModel& model);

} // namespace fer
