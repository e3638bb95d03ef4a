#pragma once
// The powers the balance, the phase balancing and the distribution forms
// show, in the project's balance unit: computed from the currents of every
// board, busbar trunking and circuit; and the voltage of the distribution
// that feeds a circuit.
#include <cstdint>

class QString;

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecKan;
struct TRecTab;

// The service voltage (V) of distribution `name` (a board or busbar
// trunking), of the circuit's upstream distribution without a name, or of
// the source that supplies the circuit (the backup one for a circuit on the
// backup only) when no distribution has that name; divided by √3 and
// rounded for a single-phase circuit on a three-phase-and-neutral supply.
int GetUnDistrib(TProjectDocument& doc, const TRecCir& rec, const QString& name);
// The displayed powers of a board from its currents: per phase, the allowed,
// available, summed and uncompensated powers and the mean installed power,
// of the normal side and, when the project has a backup source, the backup side.
void TensionReseauTab(TProjectDocument& doc, TRecTab& tab);
// The same for a busbar trunking; its compensation powers are 0.
void TensionReseauKan(TProjectDocument& doc, TRecKan& kan);
// Every displayed power of the project again (after a change of the balance
// unit): boards, busbar trunkings and, unless the unit is the current, every
// circuit's power; each record written back. Shows the busy cursor meanwhile.
void RecalculAffichagePuissance(TProjectDocument& doc);
// The consumption unit allowed under a direct-current battery supply: 4 and
// 6 become 2, 5 becomes 3; unchanged otherwise.
uint8_t AdapteUConsomDC(const TProjectDocument& doc, uint8_t unit);

} // namespace fer
