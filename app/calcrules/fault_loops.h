#pragma once
// The reference impedances at a circuit's origin and the current of one
// fault loop from the supply down to a point of the circuit.
//
// Resistances and reactances in Ω, voltages in V, currents in A.
#include "records/cir_parts.h"
#include "records/shared_enums.h"

#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;

// Fills the reference upstream impedances of the circuit `repCir` (normal and
// backup network) in the document's calculation record from the distribution
// that feeds it (FRecFer.Amont): a board's own values, with the earth
// conductor of its feeder on the PE and earth loops, or a busbar trunking's
// upstream values plus its own share up to the tap (KLongCana). `avecResTerre`:
// the circuit has its own earth network; `contenu`: its cable contents.
void CalculZAmontCir(TProjectDocument& doc, const QString& repCir, bool avecResTerre, TContenu contenu);

// The voltage that drives a loop under a battery supply: the end-of-discharge
// voltage for a minimum current; else, for a standard coded above 220, the
// upstream distribution's voltage; halved for a supply with a DC mid-point.
float ChoixTensionBoucle(const TProjectDocument& doc, bool aMin, float u);

// The current of one phase-to-PE (or phase-to-earth) fault loop fed from the
// normal (`backupSupply` false) or the backup supply: minimum (`aMin`, c min,
// hot conductors) or maximum. `rLoop`, `xLoop`: the loop from the reference
// point to the fault as the caller summed it; `fromBoard`: the circuit is fed
// from a board, else from a busbar trunking; `secondBTBT`: the loop at the
// secondary of the LV/LV transformer the circuit feeds; `contOrigine`: the
// contents at the loop's origin, `contCir` the circuit's; `viaAsi` forces the
// UPS source part; `schema` the network's earthing arrangement (1 IT, 2 TT,
// 3 TN, 4 IT with neutral). Gives ik (0 when no current flows: TT, no PE
// upstream, a modulus at most 1e-4), kappa (1 when none) and ip = kappa × ik;
// writes the loop's modulus into the calculation record (Zboucle).
void CalculZBoucleAmont(TProjectDocument& doc, bool aMin, bool fromBoard, float rLoop, float xLoop, bool secondBTBT,
                        bool backupSupply, TContenu contOrigine, TContenu contCir, float& ik, float& kappa, float& ip,
                        bool viaAsi, uint8_t schema, const TResTerre& resTerre);
// The least (`rMin`, `xMin`: the loop the caller summed for it) and the largest
// current of the same loop, as two calls of the above (aMin, then not; no
// forced UPS part) give them, the upstream part of the loop taken once:
// ikMin, and ikMax with its kappa and ip.
void CalculZBouclesAmont(TProjectDocument& doc, bool fromBoard, float rMin, float xMin, float rMax, float xMax,
                         bool secondBTBT, bool backupSupply, TContenu contOrigine, TContenu contCir, float& ikMin,
                         float& ikMax, float& kappa, float& ip, uint8_t schema, const TResTerre& resTerre);

} // namespace fer
