#pragma once
// The circuit's feeding mode on the circuit sheet ("Mode d'alimentation du
// circuit": 1 normal, 2 normal and backup, 3 backup): the modes its upstream
// allows, and a mode chosen, with the board it feeds following it.
#include <QString>

#include <utility>
#include <vector>

namespace fer {

class TCirFormModel;
struct TRecTab;

// The modes offered with their labels.
std::vector<std::pair<int, QString>> ModesAlimentationOfferts(TCirFormModel& model);

// The feeding sides of a board fed by circuit `mark` in mode `mode`: the
// feeder marks, the protection kinds brought into range and aligned for both
// sides, and the board's own mode.
void AppliqueModeAuTableau(TRecTab& tab, int mode, const QString& mark, const QString& lieu);

// The mode chosen; false when nothing changed.
bool SetModeCir(TCirFormModel& model, int mode);

} // namespace fer
