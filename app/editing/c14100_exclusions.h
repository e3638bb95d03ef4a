#pragma once
// The protection kinds a circuit or a board may not take inside the utility's
// domain of a monitored-power connection (NF C 14-100): the circuit feeding a
// board or a busbar there, and the incoming device of a board it feeds. The
// callers fill the mask with their own exclusions first; a member of the set
// is a kind the choice list does not offer.
#include <QChar>
#include <QString>
#include <bitset>
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

using TProtMask = std::bitset<256>;

// The kinds from..to (both included) as a mask.
TProtMask ProtKinds(int from, int to);

// The mask of a circuit of receiver kind `kind` (6 board, 10 busbar) with
// protection `b`, under an upstream requirement `p`; `fedBoardC14100`: the
// fed board's circuits lie in the domain (kind 6); `busbarFed`: the busbar
// has a feeding circuit (kind 10). `mask` is left for another kind, or when p is 1 or 10.
void CircuitExclusions(TProtMask& mask, uint8_t kind, uint8_t b, uint8_t p, bool fedBoardC14100, bool busbarFed);
// The board's incoming device under a utility-domain feeder: `protTabN` the
// board's normal protection, `boardC14100` its circuits lie in the domain.
void BoardExclusions(TProtMask& mask, uint8_t protTabN, uint8_t p, bool boardC14100);

// The rules on a project: nothing changes outside the domain.
void ExclusionProtCircuitC14100(TProjectDocument& doc, TProtMask& mask, const TRecCir& rec);
// `feeder`: the circuit that feeds the board, none to look it up.
void ExclusionProtTableauC14100(TProjectDocument& doc, TProtMask& mask, const TRecTab& rec, const TRecCir* feeder);

// A busbar of network type `busbarType` takes a circuit of network type
// `circuitType` (protection kind `protBase`, receiver kind `receiverKind`).
bool C14100BusbarAccepts(uint8_t busbarType, uint8_t circuitType, uint8_t protBase, uint8_t receiverKind);
// Removes from `list` (one busbar mark per line, or tab-separated when
// `separator` is a tab) the busbars of the circuit's board the circuit may
// not hang on; nothing outside the domain. A mark without a busbar item is
// judged by the board's network type; empty marks stay.
void ListJdbForC14100(TProjectDocument& doc, QString& list, const TRecCir& rec, QChar separator);

} // namespace fer
