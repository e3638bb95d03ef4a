#pragma once
// What the circuit sheet does to the distributions around its circuit before
// it docks their forms in its pages "Amont" and "Aval": the board, LV/LV
// transformer or busbar trunking the circuit feeds takes the circuit's mark,
// location and feeding mode; the upstream board's feeding mode and feeder.
// No widget.
#include "records/rec_cir.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"

#include <QString>

namespace fer {

class TProjectDocument;

// Receiver kinds of a circuit that feed a distribution shown in "Aval".
constexpr bool FeedsDistribution(uint8_t kind) { return kind == 6 || kind == 7 || kind == 9; }

// The page "Aval" shows for a feeder of a board, trunking or transformer.
constexpr bool DistribAvalVisible(bool autorise, uint8_t kind) { return autorise && FeedsDistribution(kind); }

// The downstream board before its form is filled: unless the circuit is a
// backup-only feeder, its location and normal feeder (and backup feeder for
// a normal and backup circuit) are the circuit's. Returns the feeding mode
// the form is given: 3 for a backup-only feeder, 2 when the board already has
// a backup feeder, else the circuit's mode.
uint8_t PrepareTabAval(const TRecCir& cir, TRecTab& board);

// The downstream busbar trunking before its form is filled: its feeder is the
// circuit, a missing catalogue file is the project's default (`kanFile` for
// distribution kinds 1 to 4, else `kasFile`), zero factors and contents take
// their defaults. True when the trunking has a length.
bool PrepareKanAval(const TRecCir& cir, TRecKan& kan, const QString& kanFile, const QString& kasFile);

// The downstream LV/LV transformer before its form is filled. With `init`
// (an incomplete transformer): its mark is the circuit's, its power the
// smallest offered (`minPower`) and its short-circuit voltage 2 % (5 % for a
// kind 0) unless it is of kind 2, its neutral arrangement `neutre`. Always:
// its feeders and location are the circuit's.
void PrepareTrAval(bool init, const TRecCir& cir, TRecTab& transfo, float minPower, uint8_t neutre);

// An LV/LV transformer fed by a kind 9 circuit is incomplete without its voltages.
bool TrAvalIncomplet(const TRecCir& cir, const TRecTab& transfo);

// The feeding of the upstream board: 2 fed by both its feeders, 1 by its
// normal feeder only, 3 by its backup feeder only.
uint8_t ModeTabAmont(const TRecTab& board);
// The feeder circuit of the upstream board for that mode.
QString FeederOfTabAmont(const TRecTab& board, uint8_t mode);

} // namespace fer
