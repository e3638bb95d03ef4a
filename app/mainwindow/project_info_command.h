#pragma once
// The project's information shown in "Informations sur l'affaire" and its
// changes stored: the information record in one undo step, a logo in the
// project's preferences, the study office as the default one on request.
namespace fer {

class TMDIChild;

// The command: the dialog on the project, run modally (not in the comparison mode).
void ShowInfos(TMDIChild& child);

} // namespace fer
