#pragma once
// Whether a protection chosen by hand (choice mode 3) still fits its circuit
// or the board side it protects: rating against the design current, settings
// against each other, breaking capacity and limitation values.
namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// True when the hand-chosen protection of the circuit does not conform: the
// circuit is then marked (state 8) and warned. Clears the compliance flags
// that do not apply to what the circuit computes. False for a protection
// chosen by the program and for a circuit that did not size.
bool VerifParamProtManuelle(TProjectDocument& doc, TRecCir& rec);
// True when the limitation and coordination values of the circuit's
// protection are acceptable (the limited peak upstream does not exceed what
// a switch or fuse withstands).
bool VerifLimitationProtManuelle(const TProjectDocument& doc, const TRecCir& rec);
// A circuit image of the incoming protection of side `side` (1 normal, 3
// backup) of board `tab`, carrying design current `current`.
void ImageProtTableau(const TRecTab& tab, int side, TRecCir& image, double current);
// The hand-chosen incoming protection of side `side` of the fed board
// (FRecFer.Aval) checked through its image; the board record is not changed.
bool VerifParamProtTableau(TProjectDocument& doc, int side, double current);

} // namespace fer
