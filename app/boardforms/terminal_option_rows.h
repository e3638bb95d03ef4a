#pragma once
// The terminal-block options of a distribution's "Schématique" page (board,
// LV/LV transformer and busbar trunking forms): default terminal type, power,
// associated-circuit and PE blocks, numbering, earth bar, maximum section.
#include <QObject>

#include <functional>

namespace platform {
class TcxCustomRow;
class TcxDBVerticalGrid;
} // namespace platform

namespace fer {

// The option rows added to `grid` under `parent`, each bound to its field of
// the distribution's record; a change of any of them calls `changed` (they
// only mark the form: the drawing, not the calculation).
void AddTerminalOptionRows(platform::TcxDBVerticalGrid& grid, platform::TcxCustomRow& parent,
                           const std::function<void(QObject*)>& changed);

} // namespace fer
