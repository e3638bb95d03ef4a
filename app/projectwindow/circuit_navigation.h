#pragma once
// Going from the circuit being edited to the circuit upstream of it, and from
// a view to the first circuit of the distribution downstream, in the circuit
// sheet: the main window's "Circuit amont" command and the sheet's upstream
// and downstream buttons (posted to the project window).
#include <cstdint>
#include <cstddef>

namespace fer {

class TMDIChild;

// The side an incoming column of the board diagram is fed from, by the type
// byte of that incoming supply: for a board its two low bits (1 or 2 normal,
// 0 or 3 backup), for a busbar trunking its bit of value 4 (set: normal).
bool IncomingColumnIsNormal(bool board, uint8_t columnType);

// The number of the circuit upstream of the current distribution (0 none):
// in the board diagram on an incoming column, the feeder of that column's
// side; elsewhere, the circuit feeding the busbar the edited circuit hangs on,
// else the normal or backup feeder after the supply shown.
int UpstreamCircuitNumber(TMDIChild& doc);

// "Circuit précédent" / "Circuit suivant": the active view moves its
// selection from the edited circuit; the view's answer (0: no move).
intptr_t CirPred(TMDIChild& doc);
intptr_t CirSucc(TMDIChild& doc);
// Whether the active view has a circuit before and after the edited one, as
// it answers: low 16 bits a previous one, high 16 bits a next one; 0 without
// an edited circuit or without a view.
uint32_t CirPredSuccAvailable(TMDIChild& doc);

// "Circuit amont": the circuit sheet opens on the upstream circuit; false
// when there is none (or no sheet).
bool CirAmont(TMDIChild& doc);

// The sheet's downstream button: the active view's downstream distribution
// gives the circuit to open (nothing for 0; the view's errors are ignored).
bool WMCirAval(TMDIChild& doc);
// The sheet's upstream button.
bool WMCirAmont(TMDIChild& doc);

} // namespace fer
