#pragma once
// The main window's commands of the project-wide studies: the phase balancing
// of the current distribution ("Bilan des intensités/Equilibrage des phases")
// and of the whole project ("Equilibrage global"), and the power balance
// ("Bilan de puissance").
namespace fer {

class TMainFerlan5;

void InstallStudyCommands(TMainFerlan5& main);

} // namespace fer
