#pragma once
// The cable family of the circuit sheet ("Type de câble utilisé"): the
// families the project's cable catalogue offers for the circuit's pole mode,
// and a family chosen, with the metal, pole mode, temperature factor, fire
// class and fire-resistance type that follow it.
#include "records/shared_enums.h"

#include <QString>
#include <QStringList>

namespace fer {

class TCirFormModel;

// The families offered for the circuit's pole mode (the circuit's own first
// when the catalogue does not list it).
QStringList FamillesDuCircuit(const TCirFormModel& model);

// The family `famille` chosen. `error` receives the message to show when the
// ambient temperature of the circuit's factor lies outside the new cable's
// range (the family is taken all the same). False when nothing changed (the
// sheet not editable, or the same family).
bool SetTypCable(TCirFormModel& model, const QString& famille, QString& error);

// The pole mode chosen: a family that does not suit it gives way to the
// project's default family or the maker's first family for the mode; coming
// back from single-core to multi-core releases the forced cable. False when
// nothing changed.
bool SetCabMode(TCirFormModel& model, TModePol mode);

} // namespace fer
