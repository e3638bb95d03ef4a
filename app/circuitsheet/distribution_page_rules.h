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

// What the buttons "Distribution aval" and "Distribution amont" of the sheet
// are given to decide (the project window answers them once the sheet closed).
struct TDistribButtonsContext {
    bool CircuitInList = false;   // the circuit's mark is one of the project's circuits
    bool GeneralDiagram = false;  // the general diagram is the view shown
    bool AmontEdited = false;     // the upstream page is being edited
    bool SynopticActive = false;  // the synoptic is shown
    bool FromWorkView = true;     // the sheet was opened from a work view
    uint8_t Kind = 0;             // the circuit's receiver kind
    QString RepAval;              // the receiver mark (the distribution fed)
    bool AvalHasCircuits = false; // the distribution fed has circuits
    bool BusbarFed = false;       // a circuit feeds this busbar (kind 10)
    // Upstream: the current distribution found, the supply selected, the
    // distribution's feeders and the supplies' marks.
    bool DistribFound = false;
    bool NormalSelected = true;
    QString AmontN, AmontS, SourceN, SourceS;
    QString JdbAmont;                   // the circuit's own upstream busbar
    QString FeederBoardN, FeederBoardS; // the boards the feeders hang on
};

struct TDistribButtonState {
    bool Enabled = false;
    QString Hint;
};

// The context of the sheet on `rec` in project `doc` (`amontEdited`: the
// upstream page is being edited).
TDistribButtonsContext DistribButtonsContext(TProjectDocument& doc, const TRecCir& rec, bool amontEdited);

// "Distribution aval": enabled for a feeder whose distribution has circuits
// (or, in the general diagram, for a busbar fed by a circuit); its hint
// names the distribution fed.
TDistribButtonState DistribAvalButton(const TDistribButtonsContext& c);
// "Distribution amont": enabled when the current distribution is fed by a
// circuit on the supply selected; its hint names the busbar or the feeder
// ("board/feeder").
TDistribButtonState DistribAmontButton(const TDistribButtonsContext& c);

} // namespace fer
