#pragma once
// The main window's commands of the project-wide studies: the phase balancing
// of the current distribution ("Bilan des intensités/Equilibrage des phases")
// and of the whole project ("Equilibrage global"), and the power balance
// ("Bilan de puissance").
namespace fer {

class TMainFerlan5;
class TMDIChild;

void InstallStudyCommands(TMainFerlan5& main);

// The power balance of a project window in one undo step "Bilan de
// puissance", undone when the window is not kept; true when it is kept.
bool PowerBalanceStep(TMDIChild& child);

} // namespace fer
