#pragma once
// The calculation of circuits in a monitored-power (yellow tariff) project:
// a circuit's network type and calculation kind follow its place (inside the
// utility's domain the link is not calculated under the installation's
// standard), and the board a circuit feeds takes its check flags from it.
#include <cstdint>

namespace fer {

class TProjectDocument;
struct TRecCir;
struct TRecTab;

// Sets the circuit's network type and calculation kind from the network of
// its supply (`converting`: an older project is being converted, the link
// keeps its cable forcing only); true when the network type changed.
bool MajOptCalculTarifJaune(TProjectDocument& doc, TRecCir& rec, bool converting);
// For a board feeder: the board's checks follow the feeder's network type.
// `sheetBoard`: the downstream record of the circuit sheet, saved with the
// sheet; none: the board is read by the circuit's downstream reference and
// written back.
void MajOptCalculTableau(TProjectDocument& doc, const TRecCir& rec, TRecTab* sheetBoard);
// Both, the board only when the network type changed; true when it changed.
bool ControleTarifJaune(TProjectDocument& doc, TRecCir& rec);

} // namespace fer
