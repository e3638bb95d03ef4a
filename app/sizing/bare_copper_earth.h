#pragma once
// A circuit whose protective path is a bare-copper earth network: the
// section one earth conductor would need for the short-circuit and
// indirect-contact criteria (searched on two impedance models of the
// network), the time the network withstands a current, and whether it
// withstands the earth-fault currents of the circuit.
#include "records/cir_parts.h"

namespace fer {

class TProjectDocument;
struct TRecCir;

// Rte and Xte (Ω) of a bare-copper network whose conductors all take the
// trial section SteTheo: the runs' lengths in series over their mean number
// of conductors. Other kinds are left as they are.
void CalculRXResTerreMoyen(const TProjectDocument& doc, TResTerre& res);
// Rte and Xte (Ω) of a bare-copper network whose limiting run (the least
// number × section, CP before CPP2 before CPP1) takes the trial section.
void CalculRXResTerreTheo(const TProjectDocument& doc, TResTerre& res);

// Time (s, at most 5) the circuit's earth network withstands `current` A:
// (k × S / I)² with the options' k of bare copper and the network's copper
// section; 5 without current; 0 when k or the section is not known (the
// network then withstands nothing).
double TempsAdmTerre(TProjectDocument& doc, const TRecCir& rec, double current);

// Sets ReseauTerre.SteTheo of a bare-copper network: the least section of one
// earth conductor that passes the short-circuit and indirect-contact criteria
// (0 when none is needed or none was found, which the log tells). Nothing
// else of the circuit changes.
void CalculSectionTerreTheo(TProjectDocument& doc, TRecCir& rec);

// Thermal check of the circuit's earth network: 0 it withstands, 5 not the
// circuit's earth-fault current, 2 not the upstream earth-fault current. The
// sizing passes mode 4 (the circuit's clearing time is read).
int VerifContrainteTerre(TProjectDocument& doc, TRecCir& rec, int mode);

} // namespace fer
