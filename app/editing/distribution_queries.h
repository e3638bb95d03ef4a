#pragma once
// Questions about the project's distributions that the project window answers
// for the other parts of the program: the chain of distributions above a
// circuit, the possible upstream boards of a distribution and the loop check
// they carry, whether a reference is taken, and circuits and distributions
// found by their GUID.
#include <QString>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
union TTRec;

// The boards then the busbar trunkings that may feed `distribution` in supply
// mode `modeDist` (1 normal, 2 both, 3 backup): all but the distribution
// itself and those it feeds, each followed by CR. A loop among the boards
// raises "Bouclage de tableaux (C104)".
QString AmontsPossibles(TProjectDocument& doc, const QString& distribution, uint8_t modeDist);

// The distributions above circuit `repCir`, the top-most first, each line
// preceded by CR (empty for an unknown circuit). A board fed from both sides by
// different circuits gives the normal chain, then the backup one, then itself;
// a busbar trunking continues through its own upstream circuit.
QString AmontOf(TProjectDocument& doc, const QString& repCir);

// Raises the loop error when the possible upstreams of a distribution cannot
// be listed: those of the distribution `cir` feeds, in the circuit's mode;
// without a circuit, a board's in mode 1 (normal upstream) and 3 (backup
// upstream), another distribution's in mode 2. False when nothing was raised.
bool CtrlBouclageDist(TProjectDocument& doc, const QString& distribution, const TRecCir* cir);

// 1 when `repere` is the normal supply's (or the backup's, when there is
// one); else the board's 1-based position when it is a board, else the busbar
// trunking's (below 1 when unknown).
int NwRepDistExist(TProjectDocument& doc, const QString& repere);

// The circuit's position by GUID; an associated circuit's position plus
// 32767; 0 when unknown (also for an empty GUID).
int NumCirByGUID(TProjectDocument& doc, const QString& guid);
// The circuit of a GUID, zero-filled first; false when none.
bool CirByGUID(TProjectDocument& doc, const QString& guid, TRecCir& rec);
// The board, else the busbar trunking, of a GUID, zero-filled first; false when none.
bool DistByGUID(TProjectDocument& doc, const QString& guid, TTRec& rec);

} // namespace fer
