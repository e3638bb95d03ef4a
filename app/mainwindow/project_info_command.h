#pragma once
// The project's information shown in "Informations sur l'affaire" and its
// changes stored: the information record in one undo step, a logo in the
// project's preferences, the study office as the default one on request.
namespace fer {

class TMDIChild;
class TInfoAff;
struct TInfoAffContext;

// What the dialog is given of the project.
TInfoAffContext InfoAffContextOf(TMDIChild& child);
// After the dialog closed with OK (or in the comparison mode): its changes stored.
void StoreInfoAffChanges(TMDIChild& child, const TInfoAff& form);
// The command: the dialog on the project, run modally (not in the comparison mode).
void ShowInfos(TMDIChild& child);

} // namespace fer
