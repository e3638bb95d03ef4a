#pragma once
// The commands that balance the phases of a project: the current
// distribution with its window, the whole project without it, and the silent
// run of a save. Each is one undo step "Equilibrage des phases" and keeps the
// window object alive for exactly the run.
#include <functional>

namespace fer {

class TEquilPhase;
class TProjectDocument;

// Balances the current distribution (board, transformer or busbar trunking)
// in its window; a window closed without OK undoes everything the command
// changed. Nothing happens without a document.
void EquilibrageDistrib(TProjectDocument* doc);

// The whole project without the distribution window: the global balancing
// command (with its dialog), the end of a global calculation and the power
// balance (`bilan`: the feeding circuits and the current distribution's power
// factor). The project's modified flag stays as it was.
void EquilibrerPhases(TProjectDocument* doc, bool avecDialogue, bool bilan, bool fromBP);

// The run of a save: every option off, no window; its result is the
// balancing-pending flag.
bool EquilibreSilencieux(TProjectDocument& doc);

// Shows the window of a distribution modally; true when it closed with OK.
// The window of the suite by default; tests answer in its place.
std::function<bool(TEquilPhase&)>& EquilPhaseShowHook();

} // namespace fer
